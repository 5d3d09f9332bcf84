// The world overview page: built once by the registry, kept hidden by level mode and answering no
// press.
#include <type_traits>

#include <gtest/gtest.h>

#include "IconId.h"
#include "LevelModeTestSupport.h"
#include "PageTable.h"
#include "PageTouch.h"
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
    static_assert(std::is_base_of<VeyGame::PuzzleBigMapDesign, VeyGame::PuzzleBigMapImpl>::value,
                  "the overview page derives from its binder");
    ASSERT_NE(nullptr, VeyGame::FindPageRow(VeyGame::PanelType_PuzzleBigMap));
    EXPECT_EQ(&VeyGame::MakePage<VeyGame::PuzzleBigMapDesign>,
              VeyGame::FindPageRow(VeyGame::PanelType_PuzzleBigMap)->make)
        << "the registry builds the overview through the binder's CreateInstance";
    // Each entry's lock is a padlock and a friend's face the default face, both drawn at the 56 pixels
    // of their places.
    for (const char* name : {"pic_lock1", "pic_lock12"})
        EXPECT_TRUE(PageTest::ShowsIcon(page->RecChildByName(name), VeyGame::kIconBigMapLock)) << name;
    EXPECT_TRUE(PageTest::ShowsIcon(page->RecChildByName("pic_Defaule"), VeyGame::kIconBigMapFace));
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

}  // namespace
}  // namespace LevelModeTest
