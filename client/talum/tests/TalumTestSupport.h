#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "App/App.h"
#include "Entity/Component/Component.h"
#include "Entity/Entity.h"
#include "Entity/EntityManager.h"
#include "Event/Event.h"

namespace TalumTest {

// What recording components saw, in order.
struct Journal {
    struct Received {
        uint32_t entity;
        uint32_t type;
        int32_t id;
    };
    std::vector<std::string> hooks;
    std::vector<Received> events;
    int destructions = 0;
};

// A component of any family that writes its hooks ("Finalize 7") and events into a journal and
// can stop events. Its clones share the journal.
class Recorder : public Talum::Component {
public:
    static inline const Talum::RTTI sRTTI{"Recorder", &Talum::Component::sRTTI};

    explicit Recorder(Journal* journal, uint32_t family = 7, bool stopEvents = false)
        : mStopEvents(stopEvents), mJournal(journal), mFamily(family) {}
    ~Recorder() override { ++mJournal->destructions; }

    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    Talum::Component* Clone() const override { return new Recorder(mJournal, mFamily, mStopEvents); }
    uint32_t GetFamily() const override { return mFamily; }

    void OnFinalize() override { Note("Finalize"); }
    void OnRemove(bool destroy) override { Note(destroy ? "Remove destroy" : "Remove keep"); }
    void OnRelease() override { Note("Release"); }
    void OnDetached() override { Note("Detached"); }
    void OnDestroy() override { Note("Destroy"); }
    void OnUpdate(float) override { Note("Update"); }
    void OnEvent(Talum::Event* event) override {
        mJournal->events.push_back({Id(), event->mType, event->mID});
        if (mStopEvents) {
            event->mPropagate = false;
        }
    }

    bool mStopEvents;

private:
    uint32_t Id() const { return mEntity != nullptr ? mEntity->GetID() : 0; }
    void Note(const char* hook) { mJournal->hooks.push_back(std::string(hook) + " " + std::to_string(Id())); }

    Journal* mJournal;
    uint32_t mFamily;
};

// A component that hands every event it gets to a function, so that a test can read the event's
// data while it is delivered.
class EventProbe : public Talum::Component {
public:
    static inline const Talum::RTTI sRTTI{"EventProbe", &Talum::Component::sRTTI};
    using Handler = std::function<void(Talum::Event* event)>;

    explicit EventProbe(Handler handler) : mHandler(std::move(handler)) {}
    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    Talum::Component* Clone() const override { return new EventProbe(mHandler); }
    uint32_t GetFamily() const override { return 7; }
    void OnEvent(Talum::Event* event) override { mHandler(event); }

    // Adds a live entity with a probe to the entity manager.
    static void AddProbedEntity(uint32_t id, Handler handler) {
        Talum::Entity* entity = new Talum::Entity(id, "Probe" + std::to_string(id), nullptr);
        entity->AddComponent(new EventProbe(std::move(handler)));
        EXPECT_TRUE(Talum::EntityManager::self->AddEntity(entity));
    }

private:
    Handler mHandler;
};

// The framework's managers and built-in prototypes, released again by the application's
// destructor at the end of each test.
class FrameworkTest : public ::testing::Test {
protected:
    void SetUp() override {
        mApp.CreateManagers();
        mApp.RegisterComponentPrototypes();
    }

    Talum::EntityManager& Entities() { return *Talum::EntityManager::self; }

    // A live entity with one recorder per family given.
    Talum::Entity* AddRecorded(uint32_t id, const std::string& name, std::vector<uint32_t> families = {7},
                               bool stopEvents = false) {
        Talum::Entity* entity = new Talum::Entity(id, name, nullptr);
        for (uint32_t family : families) {
            entity->AddComponent(new Recorder(&mJournal, family, stopEvents));
        }
        EXPECT_TRUE(Entities().AddEntity(entity));
        return entity;
    }

    void EndFrame() { Entities().Update(0.0f); }

    // The journal outlives the application, whose destructor still destroys recorders.
    Journal mJournal;
    Talum::App mApp;
};

inline std::string TestData(const std::string& name) { return std::string(VEYGAME_TESTDATA_DIR) + "/talum/" + name; }

}  // namespace TalumTest
