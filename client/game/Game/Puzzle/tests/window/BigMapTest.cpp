// The world overview page: built once by the registry, kept hidden by level mode, binding nothing
// and answering no press.
#include <gtest/gtest.h>

#include "LevelModeTestSupport.h"
#include "PuzzleBigMapImpl.h"
#include "ZoGUIButton.h"

namespace LevelModeTest {
namespace {

class BigMap : public LevelMode {};

TEST_F(BigMap, LevelModeKeepsTheOneOverviewHiddenAndItBindsAndAnswersNothing) {
    ASSERT_TRUE(EnterLevelMode());
    auto* page = Page<VeyGame::PuzzleBigMapImpl>(VeyGame::PanelType_PuzzleBigMap);
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(page, VeyGame::PanelCenter::self->GetPanel(VeyGame::PanelType_PuzzleBigMap, true))
        << "fetched again: the same page";
    EXPECT_FALSE(page->mVisible);
    EXPECT_EQ(mComp, page->mPuzzleWindowComp);
    // Its own load hook replaced the binder's: every member stayed null.
    EXPECT_EQ(nullptr, page->SCP_Bigmap);
    EXPECT_EQ(nullptr, page->btn_NormalMode);
    EXPECT_EQ(nullptr, page->pic_BigMapBG);
    EXPECT_EQ(nullptr, page->pic_BlackBG);
    EXPECT_EQ(nullptr, page->pic_Passuntouch);
    EXPECT_EQ(nullptr, page->pan_PuzzleGuide);
    for (const auto& entry : page->mMaps) {
        EXPECT_EQ(nullptr, entry.avatarPanel);
        EXPECT_EQ(nullptr, entry.enterButton);
        EXPECT_EQ(nullptr, entry.userPicture);
    }
    // A click on its buttons changes nothing.
    const auto stack = mComp->mWndStack;
    ClearEvents();
    for (const char* name : {"btn_NormalMode", "btn_EnterMaps1", "btn_EnterMaps12"}) {
        auto* button = ZoDynamicCast<ZoGUIButton>(page->RecChildByName(name));
        ASSERT_NE(nullptr, button) << name;
        ZoGUIEventArgs click(button, 0, 0);
        page->OnEventButtonClick(click);
    }
    EXPECT_EQ(stack, mComp->mWndStack);
    EXPECT_TRUE(EventIds().empty());
    // Leaving the overview for the scroll map hides it again.
    page->Show(false);
    mComp->LeaveWnd(VeyGame::PuzzleWindowComp::kWndBigMap, VeyGame::PuzzleWindowComp::kWndScrollMap);
    Frames(10);
    EXPECT_FALSE(page->mVisible);
}

TEST_F(BigMap, TheBinderFindsTwelveEntriesWhenItRuns) {
    // The design class itself, loaded as its own window, binds every entry.
    PuzzleBigMapDesign design;
    ZoGUIControl* loaded = VeyGame::VeyWindow::LoadTopWindow(PuzzleBigMapDesign::kLayout,
                                                             []() -> ZoGUIWindow* { return new PuzzleBigMapDesign(); });
    auto* binder = ZoDynamicCast<PuzzleBigMapDesign>(loaded);
    ASSERT_NE(nullptr, binder);
    EXPECT_NE(nullptr, binder->SCP_Bigmap);
    EXPECT_NE(nullptr, binder->pan_PuzzleGuide);
    for (int n = 0; n < PuzzleBigMapDesign::kMapCount; ++n) {
        SCOPED_TRACE(n + 1);
        const auto& entry = binder->mMaps[n];
        EXPECT_NE(nullptr, entry.lock);
        EXPECT_NE(nullptr, entry.cloud);
        EXPECT_NE(nullptr, entry.userPicture);
        EXPECT_NE(nullptr, entry.enterButton);
        EXPECT_NE(nullptr, entry.starCount);
        ASSERT_NE(nullptr, entry.avatarPanel);
        EXPECT_EQ(binder->mEmptyKeys, entry.avatarPanel->mAnimData[ZoGUIControl::kAnimShow])
            << "shows without animation";
    }
    EXPECT_NE(binder->mEmptyKeys, binder->mShowKeys) << "the last panel's show keys are kept";
    (void)design;
}

}  // namespace
}  // namespace LevelModeTest
