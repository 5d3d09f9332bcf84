#pragma once

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "App/App.h"
#include "AtomicFile.h"
#include "Entity/Component/AI/AIComponent.h"
#include "Entity/Entity.h"
#include "Entity/EntityManager.h"
#include "Event/Event.h"
#include "FrameWork.h"
#include "Game.h"
#include "Random.h"
#include "ResManager.h"
#include "ZoSystemInfo.h"
#include "ZoTestGLContext.h"
#include "ubxFile.h"

namespace GameTest {

// A stand-in for the log-in world's interface component: it keeps the ids of the entity events
// that reach it.
class EventLog : public Talum::AIComponent {
public:
    static const Talum::RTTI sRTTI;
    static std::vector<std::int32_t> sEvents;

    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    Talum::Component* Clone() const override { return new EventLog(); }
    void OnEvent(Talum::Event* event) override {
        if (event && event->mType == Talum::kEventTypeEntity) sEvents.push_back(event->mID);
    }
};

// Keeps the ids of the entity events that reach it in the test's list: as an AI component on a
// live entity it hears both the AI manager and the entity manager.
class EventIds : public Talum::AIComponent {
public:
    inline static const Talum::RTTI sRTTI{"TestEventIds", &Talum::AIComponent::sRTTI};

    explicit EventIds(std::vector<std::int32_t>* ids) : mIds(ids) {}
    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    Talum::Component* Clone() const override { return new EventIds(mIds); }
    void OnEvent(Talum::Event* event) override {
        if (event && event->mType == Talum::kEventTypeEntity) mIds->push_back(event->mID);
    }

    // Adds a live entity that lists into ids from the next event on.
    static void Listen(std::uint32_t id, std::vector<std::int32_t>* ids) {
        Talum::Entity* listener = new Talum::Entity(id, "EventIds" + std::to_string(id), nullptr);
        listener->AddComponent(new EventIds(ids));
        ASSERT_TRUE(Talum::EntityManager::self->AddEntity(listener));
        Talum::EntityManager::self->Update(0.0f);
        ids->clear();
    }

private:
    std::vector<std::int32_t>* mIds;
};

inline std::int64_t& ClockNow() {
    static std::int64_t now = 0;
    return now;
}

inline std::int64_t TestClock() { return ClockNow(); }

// The game started headless on the sample resources (a fresh data root, a GL context, OpenAL's
// null driver and a clock the test advances), shut down afterwards.
class GameRun : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("ALSOFT_DRIVERS", "null", 0);
        ASSERT_TRUE(mGL.Create(640, 960)) << mGL.GetError();
        if (!FillsPixels()) {
            ASSERT_TRUE(mGL.SetFillsPixels(false));
        }
        char* here = getcwd(nullptr, 0);
        mFormer = here ? here : ".";
        std::free(here);
        char folder[] = "/tmp/veygame-game-XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(folder));
        mDataRoot = folder;
        ubxSetUserDirectory(mDataRoot.c_str());
        PrepareDataRoot();
        ASSERT_EQ(0, chdir(VEYGAME_RESOURCES_DIR));
        ClockNow() = 1000000;
        ubxFrameWorkSetClock(&TestClock);
        ZoSystemInfo::SetAppVersion(BundleVersion());
        EventLog::sEvents.clear();
        VeyGame::SetFixedSeed(StartSeed());
        ubxFrameWorkInit(640, 960, 123);
        ASSERT_NE(nullptr, VeyGame::Game::self);
        Talum::EntityManager::self->AddComponentPrototype(new EventLog());
        VeyGame::ResManager::self->ProcessInitialLoad();
    }
    void TearDown() override {
        if (ubxFrameWorkIsStarted()) ubxFrameWorkDone();
        ubxFrameWorkSetClock(nullptr);
        VeyGame::SetFixedSeed(std::nullopt);
        EXPECT_EQ(0, chdir(mFormer.c_str()));
        // The stores' files still on their way (the keychain's at log-in) land before the folder goes.
        FinishBackgroundWrites();
        std::system(("rm -rf '" + mDataRoot + "'").c_str());
        mGL.Destroy();
    }

    // Whether the frames fill pixels. Most tests check what the game does, not what it looks like:
    // their frames make every draw call, but into a view of one pixel, which the software
    // rasteriser fills at no cost (its fill is most of a frame's). A fixture that reads what was
    // drawn says true; a single test calls FillPixels before the frames it reads.
    virtual bool FillsPixels() const { return false; }
    void FillPixels() { ASSERT_TRUE(mGL.SetFillsPixels(true)); }

    // The bundle version the shell would report.
    virtual std::string BundleVersion() const { return "1.0.0.0"; }
    // Lets a test place files under the data root before the start.
    virtual void PrepareDataRoot() {}
    // The fixed seed the shell would hand the game (its --seed); none by default.
    virtual std::optional<std::int32_t> StartSeed() const { return std::nullopt; }

    // One frame of ms milliseconds: update and drawing.
    void Frame(std::int32_t ms = 33) {
        ClockNow() += ms;
        ubxFrameWorkUpdate();
        ubxFrameWorkRender();
    }

    VeyGame::Game& TheGame() const { return *VeyGame::Game::self; }
    VeyGame::WorldLoader& Loader() const { return *VeyGame::Game::self->GetWorldLoader(); }
    static bool Alive(const char* name) {
        return Talum::EntityManager::self && Talum::EntityManager::self->GetLiveEntity(name) != nullptr;
    }

    ZoTestGLContext mGL;
    std::string mFormer;
    std::string mDataRoot;
};

}  // namespace GameTest
