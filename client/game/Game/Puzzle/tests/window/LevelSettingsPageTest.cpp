// The settings page opened from the level map's settings button: the level map owns it, the
// lobby-only buttons are hidden, and its close rolls the level-mode window stack back to the map.
#include <vector>

#include <gtest/gtest.h>

#include "LevelModeTestSupport.h"
#include "Player.h"
#include "VeyGameSettingUIImpl.h"
#include "VeyUI_SettingBinder.h"
#include "ZoGUIButton.h"

namespace LevelModeTest {
namespace {

using VeyGame::PuzzleWindowComp;
using VeyGame::VeyGameSettingUIImpl;

class LevelSettingsPage : public LevelMode {};

TEST_F(LevelSettingsPage, TheMapHidesTheLobbyButtonsAndCloseRollsTheStackBack) {
    ASSERT_TRUE(EnterLevelMode());
    VeyGame::GameNetHandler::GetInstance()->GetPlayer()->mLoginSwitch15 = true;
    ASSERT_TRUE(Press("btn_setting"));
    ASSERT_TRUE(Settle());
    auto* page = Page<VeyGameSettingUIImpl>(VeyGame::PanelType_Setting);
    ASSERT_NE(nullptr, page);
    VeyGame::VeyUI_SettingBinder shown;
    ASSERT_TRUE(shown.Bind(page));
    EXPECT_TRUE(page->mVisible);
    EXPECT_EQ(mComp, page->mPuzzleWindowComp);
    EXPECT_EQ(nullptr, page->mMainWindowComp);
    for (const ZoGUIButton* button :
         {shown.btn_Q_A, shown.btn_Change, shown.btn_About, shown.btn_FeedBack, shown.btn_IntegralWall}) {
        EXPECT_FALSE(button->mVisible) << button->mName;
    }
    EXPECT_TRUE(shown.btn_Static->mVisible);
    EXPECT_TRUE(shown.btn_Quit->mVisible);
    EXPECT_TRUE(Snapshot("level-settings"));
    EXPECT_EQ((std::vector<VeyGame::WndType>{PuzzleWindowComp::kWndScrollMap, PuzzleWindowComp::kWndSetting}),
              mComp->mWndStack);

    ASSERT_TRUE(Press(VeyGame::PanelType_Setting, "btn_Closed"));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(page->mVisible);
    EXPECT_EQ(std::vector<VeyGame::WndType>{PuzzleWindowComp::kWndScrollMap}, mComp->mWndStack);
    EXPECT_EQ(PuzzleWindowComp::kWndScrollMap, mComp->mCurWndType);
}

}  // namespace
}  // namespace LevelModeTest
