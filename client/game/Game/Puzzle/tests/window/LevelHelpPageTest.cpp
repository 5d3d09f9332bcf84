// The help page opened over the level map from its settings: the level map owns it, it shows the
// text table's blocks and its back button rolls the window stack back to the settings.
#include <vector>

#include <gtest/gtest.h>

#include "LevelModeTestSupport.h"
#include "QAGuideImpl.h"

namespace LevelModeTest {
namespace {

using VeyGame::PuzzleWindowComp;
using VeyGame::QAGuideImpl;

class LevelHelpPage : public LevelMode {};

TEST_F(LevelHelpPage, BackRollsTheLevelMapStackBackToTheSettings) {
    ASSERT_TRUE(EnterLevelMode());
    mComp->EnterPuzzleSetting(true);
    mComp->EnterPuzzleQA(true);
    ASSERT_TRUE(Settle());
    auto* help = Page<QAGuideImpl>(VeyGame::PanelType_QAGuide);
    ASSERT_NE(nullptr, help);
    EXPECT_TRUE(help->mVisible);
    EXPECT_EQ(mComp, help->mPuzzleWindowComp);
    EXPECT_EQ(nullptr, help->mMainWindowComp);
    EXPECT_EQ(9u, help->Blocks().size());
    EXPECT_EQ(SettingsStack(PuzzleWindowComp::kWndQA), mComp->mWndStack);

    ASSERT_TRUE(Press(VeyGame::PanelType_QAGuide, "btn_Back"));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(help->mVisible);
    ExpectBackAtTheSettings();
}

}  // namespace
}  // namespace LevelModeTest
