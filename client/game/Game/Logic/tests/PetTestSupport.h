#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CommonEvent.h"
#include "ConfigCenter.h"
#include "Entity/Component/GUI/GUIComponent.h"
#include "GameNetHandlerPet.h"
#include "GameNetHandlerSession.h"
#include "HubTestSupport.h"
#include "PanelCenter.h"
#include "PopupGUI.h"
#include "RequestSerial.h"
#include "ServiceTestSupport.h"
#include "TalumTestSupport.h"

namespace LogicTest {

using HubTest::HeldPanels;

// One game event as a page or an entity component heard it.
struct HeardEvent {
    std::int32_t id;
    std::intptr_t data;
    bool common;
};

// A signed-in player with the pet tables of the "pets" fixture (kernel constants, pet-skill and
// shield tables, a translation), a message queue, a page registry, and the game events that a page
// heard (posted to the GUI manager or the entity manager) and that a plain entity component heard
// (posted to the entity manager). Request serials come from a clock the test sets.
class PetFixture : public TalumTest::FrameworkTest {
protected:
    class Page : public Talum::GUIComponent {
    public:
        explicit Page(PetFixture* owner) : mOwner(owner) {}
        Talum::Component* Clone() const override { return new Page(mOwner); }
        void OnEvent(Talum::Event* event) override { mOwner->Hear(event, mOwner->mHeard); }

    private:
        PetFixture* mOwner;
    };

    void SetUp() override {
        TalumTest::FrameworkTest::SetUp();
        HubTest::ReleaseHubAndSession();
        HubTest::EnterFixtureFolder("pets", mFormer);
        if (HasFatalFailure()) return;
        VeyGame::ConfigCenter::Create();
        VeyGame::ConfigCenter::self->LoadConfig(0x1 | 0x8 | 0x10000 | 0x800000);
        VeyGame::PopupGUI::Create();
        VeyGame::PanelCenter::self = mPanels = new HeldPanels();
        sClock = 5000;
        VeyGame::RequestSerial::SetClock(&Clock);
        auto* page = new Talum::Entity(900, "page", nullptr);
        ASSERT_TRUE(page->AddComponent(new Page(this)));
        ASSERT_TRUE(Entities().AddEntity(page));
        TalumTest::EventProbe::AddProbedEntity(901, [this](Talum::Event* event) { Hear(event, mEntityHeard); });
        HubTest::LogIn("petkeeper01");
    }
    void TearDown() override {
        HubTest::ReleaseHubAndSession();
        VeyGame::RequestSerial::SetClock(nullptr);
        HubTest::ReleaseServices(mFormer);
    }

    void Hear(Talum::Event* event, std::vector<HeardEvent>& heard) {
        heard.push_back(
            {event->mID, reinterpret_cast<std::intptr_t>(event->mData), VeyGame::CommonEvent::From(event) != nullptr});
        if (mOnEvent && &heard == &mHeard) mOnEvent(event);
    }
    // The ids a page heard, in order.
    std::vector<std::int32_t> Ids() const {
        std::vector<std::int32_t> ids;
        for (const HeardEvent& e : mHeard) ids.push_back(e.id);
        return ids;
    }

    static VeyGame::GameNetHandler& Hub() { return *VeyGame::GameNetHandler::GetInstance(); }

    static std::int64_t Clock() { return sClock; }
    static inline std::int64_t sClock = 5000;

    HeldPanels* mPanels = nullptr;
    std::vector<HeardEvent> mHeard;
    std::vector<HeardEvent> mEntityHeard;
    std::function<void(Talum::Event*)> mOnEvent;
    std::string mFormer;
};

}  // namespace LogicTest
