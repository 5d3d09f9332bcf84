#pragma once

// Level mode in the whole game, driven through the page harness: the sample player signed in
// against the fake game server, the lobby entered, level mode opened from it as its level button
// opens it, and the "PuzzleWindow" scene's window component at hand.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Entity/Entity.h"
#include "Entity/EntityManager.h"
#include "GameNetHandlerBattle.h"
#include "GameNetHandlerFriend.h"
#include "GameNetHandlerPet.h"
#include "GameNetHandlerSession.h"
#include "GameNetHandlerStage.h"
#include "MainWindowComp.h"
#include "MessageBoxGUIImpl.h"
#include "PageHarness.h"
#include "PanelCenter.h"
#include "Player.h"
#include "PopupGUI.h"
#include "PuzzleWindowComp.h"
#include "WorldLoader.h"
#include "ZoGUIDesktop.h"

namespace LevelModeTest {

class LevelMode : public PageTest::PageHarness {
protected:
    // The progress the map tests stand on, stated here because the sample player is further on:
    // stages 1 to 5 of map 1 passed with 3, 3, 2, 3 and 1 stars (12 in all), nothing beyond, only
    // map 1 reached and stage 5 the highest passed, so the player stands on stage 6 of map 1.
    // Before signing in.
    void OnStageSix() {
        Sample().levelWorld.stages = {{1, 3, 3200}, {2, 3, 3500}, {3, 2, 2800}, {4, 3, 8500}, {5, 1, 1400}};
        Sample().levelWorld.reachedMaps = 1;
        Sample().highestStage = 5;
    }

    // Signs in, enters the lobby and opens level mode through the lobby's level button.
    ::testing::AssertionResult EnterLevelMode() {
        if (auto signedIn = SignIn(); !signedIn) return signedIn;
        if (auto lobby = EnterWorld(VeyGame::LOAD_MAINWINDOW); !lobby) return lobby;
        VeyGame::MainWindowComp* lobbyComp = ComponentOf<VeyGame::MainWindowComp>("MainWindow");
        if (lobbyComp == nullptr) return ::testing::AssertionFailure() << "no lobby controller";
        lobbyComp->EnterPuzzle(0);
        for (int i = 0; i < 400; ++i) {
            Frames(1);
            mComp = ComponentOf<VeyGame::PuzzleWindowComp>("PuzzleWindow");
            if (mComp != nullptr && Loader().GetCurrentType() == VeyGame::LOAD_PUZZLEWINDOW && !Loader().IsScreened() &&
                mComp->mCurWndType == VeyGame::PuzzleWindowComp::kWndScrollMap) {
                // The map asks for its friends' ranks under the loading view: let the answers in.
                for (int j = 0; j < 60 && Shown("pic_LoadingBG"); ++j) Frames(1);
                return ::testing::AssertionSuccess();
            }
        }
        return ::testing::AssertionFailure() << "level mode did not open its scroll map";
    }

    template <class T>
    static T* ComponentOf(const char* entityName) {
        Talum::Entity* entity = Talum::EntityManager::self->GetLiveEntity(entityName);
        if (entity == nullptr) return nullptr;
        Talum::Component* component = entity->GetComponent(T::kFamily);
        return component != nullptr && component->GetRTTI()->IsKindOf(&T::sRTTI) ? static_cast<T*>(component) : nullptr;
    }
    template <class T>
    static T* Page(VeyGame::PanelType type) {
        return ZoDynamicCast<T>(VeyGame::PanelCenter::self->GetPanel(type, false));
    }
    static bool PageShown(VeyGame::PanelType type) {
        ZoGUIControl* page = VeyGame::PanelCenter::self->GetPanel(type, false);
        return page != nullptr && page->mVisible;
    }
    // Whether a message box is shown with no shown page in front of it on the desktop.
    static ::testing::AssertionResult BoxInFront() {
        VeyGame::PopupGUI* popup = VeyGame::PopupGUI::self;
        ZoGUIControl* box = popup != nullptr && popup->IsBoxOpen() ? popup->GetMessageBox() : nullptr;
        if (box == nullptr || !box->mVisible) return ::testing::AssertionFailure() << "no message box is shown";
        for (const ZoGUIControl* window : ZoGUIDesktop::sInstance->mChildren) {
            if (window == box) return ::testing::AssertionSuccess();
            if (window->mVisible) {
                return ::testing::AssertionFailure()
                       << "\"" << window->mName << "\" stands in front of the message box";
            }
        }
        return ::testing::AssertionFailure() << "the message box is not on the desktop";
    }
    // Whether game event id was posted since the start (or ClearEvents).
    bool Heard(std::int32_t id) const {
        const std::vector<std::int32_t> ids = EventIds();
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }
    // Frames until a game event is heard (at most n): a server's answer takes as many frames as
    // the loopback needs.
    bool Await(std::int32_t id, int n = 30) {
        for (int i = 0; i < n && !Heard(id); ++i) Frames(1);
        return Heard(id);
    }
    // The level map's window stack with its settings open and, when given, one of their sub-pages.
    static std::vector<VeyGame::WndType> SettingsStack(VeyGame::WndType subPage = 0) {
        std::vector<VeyGame::WndType> stack{VeyGame::PuzzleWindowComp::kWndScrollMap,
                                            VeyGame::PuzzleWindowComp::kWndSetting};
        if (subPage != 0) stack.push_back(subPage);
        return stack;
    }
    // A sub-page of the settings has closed: the stack is back at the settings, which show.
    void ExpectBackAtTheSettings() const {
        EXPECT_EQ(SettingsStack(), mComp->mWndStack);
        EXPECT_EQ(VeyGame::PuzzleWindowComp::kWndSetting, mComp->mCurWndType);
        EXPECT_TRUE(PageShown(VeyGame::PanelType_Setting));
    }
    // The page's recorded calls, and forgets them.
    template <class T>
    static std::vector<std::string> Calls(T* page) {
        std::vector<std::string> calls;
        if (page != nullptr) calls.swap(page->mCalls);
        return calls;
    }

    VeyGame::PuzzleWindowComp* mComp = nullptr;
};

}  // namespace LevelModeTest
