#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CommonEvent.h"
#include "ConfigCenter.h"
#include "Entity/Component/GUI/GUIComponent.h"
#include "GameNetHandlerActivity.h"
#include "GameNetHandlerBattle.h"
#include "GameNetHandlerBattleReport.h"
#include "GameNetHandlerChallenge.h"
#include "GameNetHandlerFriend.h"
#include "GameNetHandlerMail.h"
#include "GameNetHandlerMatch.h"
#include "GameNetHandlerNearby.h"
#include "GameNetHandlerNotify.h"
#include "GameNetHandlerPet.h"
#include "GameNetHandlerSession.h"
#include "GameNetHandlerSettings.h"
#include "GameNetHandlerShop.h"
#include "GameNetHandlerStage.h"
#include "GameNetHandlerStageReport.h"
#include "GameNetHandlerWeek.h"
#include "HubTestSupport.h"
#include "MainQueue.h"
#include "PanelCenter.h"
#include "PlayerData.h"
#include "PopupGUI.h"
#include "ServiceTestSupport.h"
#include "TalumTestSupport.h"
#include "TranslationConfig.h"
#include "ZoCSSocketService.h"

namespace HubTest {

// One game event as a page (GUI manager) or a component (entity manager) heard it: its id, its
// data pointer and its values read as integers and as texts.
struct Heard {
    std::int32_t id = 0;
    void* data = nullptr;
    bool flag = true;
    std::vector<int> ints;
    std::vector<std::string> texts;
};

// The hub with a fresh session, the small translation table of the "hub" fixture, the pop-up
// service's queue, a page registry, a manual session clock, and the game events heard by a page
// and by a component.
class HubFixture : public TalumTest::FrameworkTest {
protected:
    class Page : public Talum::GUIComponent {
    public:
        explicit Page(std::vector<Heard>* heard) : mHeard(heard) {}
        Talum::Component* Clone() const override { return new Page(mHeard); }
        void OnEvent(Talum::Event* event) override { Note(mHeard, event); }

    private:
        std::vector<Heard>* mHeard;
    };

    static void Note(std::vector<Heard>* heard, Talum::Event* event) {
        Heard seen;
        seen.id = event->mID;
        seen.data = event->mData;
        seen.flag = event->mFlag;
        if (const VeyGame::CommonEvent* common = VeyGame::CommonEvent::From(event)) {
            for (std::size_t i = 0; i < common->Count(); ++i) {
                seen.ints.push_back(common->Get<int>(i));
                seen.texts.push_back(common->Get<std::string>(i));
            }
        }
        heard->push_back(seen);
    }

    void SetUp() override {
        TalumTest::FrameworkTest::SetUp();
        ReleaseHubAndSession();
        EnterFixtureFolder("hub", mFormer);
        if (HasFatalFailure()) return;
        VeyGame::ConfigCenter::Create();
        VeyGame::ConfigCenter::self->LoadConfig(0x1);
        VeyGame::PopupGUI::Create();
        VeyGame::PanelCenter::self = mPanels = new HeldPanels();
        MainQueue::Get()->setManualClock(true);
        auto* page = new Talum::Entity(900, "page", nullptr);
        ASSERT_TRUE(page->AddComponent(new Page(&mPages)));
        ASSERT_TRUE(Entities().AddEntity(page));
        TalumTest::EventProbe::AddProbedEntity(901, [this](Talum::Event* event) { Note(&mComponents, event); });
        Hub().Init();
    }

    void TearDown() override {
        ReleaseHubAndSession();
        MainQueue::Get()->reset();
        ReleaseServices(mFormer);
    }

    // A signed-in player with no message box or game event left over from the log-in.
    void LogInQuietly(const std::string& openId) {
        LogIn(openId);
        ClearBoxes();
        mPages.clear();
        mComponents.clear();
    }

    static VeyGame::GameNetHandler& Hub() { return *VeyGame::GameNetHandler::GetInstance(); }
    static ZoCSSocketService& Session() { return *ZoCSSocketService::GetInstance(); }
    static std::string Text(int id) { return VeyGame::ConfigCenter::self->GetTranslationConfig()->GetTranslation(id); }

    // The ids a page heard, in order (and forgets them).
    std::vector<std::int32_t> PageIds() {
        std::vector<std::int32_t> ids;
        for (const Heard& e : mPages) ids.push_back(e.id);
        mPages.clear();
        return ids;
    }
    std::vector<std::int32_t> ComponentIds() {
        std::vector<std::int32_t> ids;
        for (const Heard& e : mComponents) ids.push_back(e.id);
        mComponents.clear();
        return ids;
    }

    // The queued message boxes.
    static const std::vector<VeyGame::MessageInfo>& Boxes() { return VeyGame::PopupGUI::self->GetQueue(); }
    // The front box's button is pressed (result 0).
    static void Press() { VeyGame::PopupGUI::self->OnConfirmClicked(0); }
    // Exactly one box with that text is queued (none for nullptr); the queue is emptied.
    static void ExpectOnlyBox(const char* text) {
        if (text == nullptr) {
            EXPECT_TRUE(Boxes().empty());
        } else {
            ASSERT_EQ(1u, Boxes().size());
            EXPECT_EQ(text, Boxes()[0].texts[0]);
        }
        ClearBoxes();
    }
    // Drops every queued box without calling it.
    static void ClearBoxes() {
        while (!Boxes().empty()) VeyGame::PopupGUI::self->ClearSpecialMsg();
    }

    // A reply record handed to a hub handler as the session would.
    template <typename Record>
    static unsigned char* Bytes(Record& record) {
        return reinterpret_cast<unsigned char*>(&record);
    }

    static void Advance(double seconds) { MainQueue::Get()->advance(static_cast<std::int64_t>(seconds * 1e6)); }

    HeldPanels* mPanels = nullptr;
    std::vector<Heard> mPages;
    std::vector<Heard> mComponents;
    std::string mFormer;
};

// The hub with a signed-in player and the round values of the game's player data.
class SignedInHub : public HubFixture {
protected:
    void SetUp() override {
        HubFixture::SetUp();
        VeyGame::PlayerData::Create();
        LogInQuietly("PLAYER0001");
    }
    void TearDown() override {
        HubFixture::TearDown();
        delete VeyGame::PlayerData::self;
        VeyGame::PlayerData::self = nullptr;
    }
    static VeyGame::UserGameVO& Round() { return VeyGame::PlayerData::self->userGameVO; }
};

}  // namespace HubTest
