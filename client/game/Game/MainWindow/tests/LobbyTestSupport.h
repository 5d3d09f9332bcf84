#pragma once

// The lobby's controller in the whole game, driven through the page harness: the sample player
// signed in against the fake game server, the lobby world entered as the log-in scene enters it,
// and the controller of its "MainWindow" entity at hand.

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Entity/Entity.h"
#include "Entity/EntityManager.h"
#include "GameNetHandlerBattle.h"
#include "GameNetHandlerBattleReport.h"
#include "GameNetHandlerMail.h"
#include "GameNetHandlerNotify.h"
#include "GameNetHandlerPet.h"
#include "GameNetHandlerSession.h"
#include "LBSRankBinder.h"
#include "MainWindow.h"
#include "MainWindowBG.h"
#include "MainWindowBGBinder.h"
#include "MainWindowBinder.h"
#include "MainWindowComp.h"
#include "MainWindowLBSRank.h"
#include "PageHarness.h"
#include "PageTouch.h"
#include "PanelCenter.h"
#include "Player.h"
#include "ShoppingMallUIImpl.h"
#include "VeyTutorial.h"
#include "WorldData.h"
#include "WorldLoader.h"
#include "ZoGUIPicture.h"

namespace LobbyTest {

// The round-start request the lobby's item page and PvP table send.
constexpr unsigned kCmdStartBattle = 600;

// Reaches the registry's page map, to hold a type the registry can give no page for.
struct RegistryAccess : VeyGame::PanelCenter {
    static std::map<VeyGame::PanelType, ZoGUIControl*>& Pages(VeyGame::PanelCenter& registry) {
        return registry.*(&RegistryAccess::mPanels);
    }
};

// What the lobby page shows, read through the page's own binder. A test asserts LobbyBinds before
// it reads the page through it, so that a missing control stops it by its name.
inline VeyGame::MainWindowBinder LobbyShown(VeyGame::MainWindow& page) {
    VeyGame::MainWindowBinder shown;
    EXPECT_TRUE(PageTest::Binds(shown, &page));
    return shown;
}
inline VeyGame::MainWindowBinder LobbyShown(VeyGame::MainWindow* page) { return LobbyShown(*page); }
inline ::testing::AssertionResult LobbyBinds(VeyGame::MainWindow* page) {
    return PageTest::Binds<VeyGame::MainWindowBinder>(page);
}
inline ::testing::AssertionResult LobbyBinds(VeyGame::MainWindow& page) { return LobbyBinds(&page); }

class LobbyScene : public PageTest::PageHarness {
protected:
    // The id of the lobby entity a test builds by hand for a second visit.
    static constexpr std::uint32_t kSecondVisitId = 6000;

    void SignIn() { ASSERT_TRUE(PageHarness::SignIn()); }

    // Enters the lobby world as the log-in scene does and takes its controller.
    void EnterLobby() {
        ASSERT_TRUE(EnterWorld(VeyGame::LOAD_MAINWINDOW));
        Talum::Entity* lobby = Talum::EntityManager::self->GetLiveEntity("MainWindow");
        ASSERT_NE(nullptr, lobby);
        mLobby = LobbyOf(lobby);
        ASSERT_NE(nullptr, mLobby);
    }
    // The lobby's entity goes (its controller is destroyed at the next update).
    void LeaveLobby() {
        Talum::Entity* lobby = Talum::EntityManager::self->GetLiveEntity("MainWindow");
        ASSERT_NE(nullptr, lobby);
        Talum::EntityManager::self->RemoveEntity(lobby->GetID(), true);
        Frames(1);
        mLobby = nullptr;
    }
    // Signed in, in the lobby, on the match lobby from the lobby's PvP button.
    void EnterMatchLobby() {
        SignIn();
        EnterLobby();
        ASSERT_TRUE(Settle());
        ASSERT_TRUE(Press(VeyGame::PanelType_MainWindow, "btn_PVP"));
        ASSERT_TRUE(Settle());
        ASSERT_TRUE(PageShown(VeyGame::PanelType_PvpNewMatch));
    }
    // On the match lobby, then the PvP page (42) on its rank panel, as the lobby's controller opens
    // it for the world match room.
    void EnterPvpPage() {
        EnterMatchLobby();
        if (HasFatalFailure()) return;
        mLobby->EnterMatchRoom();
        ASSERT_TRUE(Settle());
        ASSERT_TRUE(PageShown(VeyGame::PanelType_ChallengeRank));
    }
    // Signed in, in the lobby, on the score shop from the lobby's shop button: the store list first,
    // then the shop when its answer arrives; its score has rolled up from 0 as on a first opening.
    void OpenScoreShop() {
        SignIn();
        EnterLobby();
        ASSERT_TRUE(Settle());
        ASSERT_TRUE(Press("btn_Shop"));
        for (int i = 0; i < 200 && !PageShown(VeyGame::PanelType_ShoppingMall); ++i) Frames(1);
        ASSERT_TRUE(PageShown(VeyGame::PanelType_ShoppingMall));
        ASSERT_TRUE(Settle());
        Frames(VeyGame::ShoppingMallUIImpl::kScoreSteps);
    }
    // A second visit of the lobby in the same world: a new controller on a new entity.
    void EnterLobbyAgain() {
        auto* entity = new Talum::Entity(kSecondVisitId, "MainWindow", nullptr);
        mLobby = new VeyGame::MainWindowComp();
        ASSERT_TRUE(entity->AddComponent(mLobby));
        ASSERT_TRUE(Talum::EntityManager::self->AddEntity(entity));
    }

    // A plain game event to every GUI component; data is not owned.
    static void PostPlain(std::int32_t id, void* data = nullptr) {
        Talum::Event event(Talum::kEventTypeEntity, id, data);
        Talum::GUIManager::self->OnEvent(&event);
    }
    static void PostInt(std::int32_t id, std::int32_t value) { PostPlain(id, &value); }

    // How many requests of a command the server has received once the session had two frames to
    // send what is queued.
    std::size_t SentCount(std::uint32_t command) {
        Frames(2);
        return Sent(command).size();
    }

    template <class T>
    static T* Page(VeyGame::PanelType type) {
        return ZoDynamicCast<T>(VeyGame::PanelCenter::self->GetPanel(type, false));
    }
    static bool PageShown(VeyGame::PanelType type) {
        ZoGUIControl* page = VeyGame::PanelCenter::self->GetPanel(type, false);
        return page != nullptr && page->mVisible;
    }
    VeyGame::MainWindow& Lobby() const { return *mLobby->mMainWindow; }
    // The nearby rank page's controls, read through its own binder; a test asserts NearbyBinds
    // before it reads them.
    ::testing::AssertionResult NearbyBinds() const { return PageTest::Binds<VeyGame::LBSRankBinder>(mLobby->mLBSRank); }
    VeyGame::LBSRankBinder NearbyShown() const {
        VeyGame::LBSRankBinder shown;
        EXPECT_TRUE(PageTest::Binds(shown, mLobby->mLBSRank));
        return shown;
    }
    // The background's cat picture, read through the background page's own binder; null when the
    // lobby has no background page.
    ZoGUIPicture* Cat() const {
        VeyGame::MainWindowBGBinder shown;
        return mLobby->mMainWindowBG != nullptr && shown.Bind(mLobby->mMainWindowBG) ? shown.pic_cats : nullptr;
    }
    // The ids heard since the start (or ClearEvents), in order, from the given ones only.
    std::vector<std::int32_t> HeardOf(const std::vector<std::int32_t>& ids) const {
        std::vector<std::int32_t> out;
        for (std::int32_t id : EventIds()) {
            if (std::find(ids.begin(), ids.end(), id) != ids.end()) out.push_back(id);
        }
        return out;
    }
    static std::vector<VeyGame::UIStatus> Stack(const VeyGame::MainWindowComp& lobby) {
        return {lobby.GetUIStatus().begin(), lobby.GetUIStatus().end()};
    }

    VeyGame::MainWindowComp* mLobby = nullptr;

private:
    static VeyGame::MainWindowComp* LobbyOf(Talum::Entity* entity) {
        Talum::Component* component = entity->GetComponent(VeyGame::MainWindowComp::kFamily);
        return component != nullptr && component->GetRTTI()->IsKindOf(&VeyGame::MainWindowComp::sRTTI)
                   ? static_cast<VeyGame::MainWindowComp*>(component)
                   : nullptr;
    }
};

}  // namespace LobbyTest
