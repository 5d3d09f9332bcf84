// The traffic statistics page opened over the level map from its settings: the level map owns it
// and its close rolls the window stack back to the settings.
#include <vector>

#include <gtest/gtest.h>

#include "LevelModeTestSupport.h"
#include "StatisticImpl.h"

namespace LevelModeTest {
namespace {

using VeyGame::PuzzleWindowComp;
using VeyGame::StatisticImpl;

class LevelTrafficPage : public LevelMode {};

TEST_F(LevelTrafficPage, CloseRollsTheLevelMapStackBackToTheSettings) {
    ASSERT_TRUE(EnterLevelMode());
    mComp->EnterPuzzleSetting(true);
    mComp->EnterPuzzleNetData(true);
    ASSERT_TRUE(Settle());
    auto* traffic = Page<StatisticImpl>(VeyGame::PanelType_Statistic);
    ASSERT_NE(nullptr, traffic);
    EXPECT_TRUE(traffic->mVisible);
    EXPECT_EQ(mComp, traffic->mPuzzleWindowComp);
    EXPECT_EQ(nullptr, traffic->mMainWindowComp);
    EXPECT_FALSE(Label("lab_Number").empty());
    EXPECT_EQ(SettingsStack(PuzzleWindowComp::kWndNetData), mComp->mWndStack);

    ASSERT_TRUE(Press(VeyGame::PanelType_Statistic, "btn_Closed"));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(traffic->mVisible);
    ExpectBackAtTheSettings();
}

}  // namespace
}  // namespace LevelModeTest
