// The item page's controls: the repeated names the sample layout tells apart and the states it
// starts in, and a layout from an update that lacks a control: the page's load fails naming it.
#include <string>

#include <gtest/gtest.h>

#include "IconId.h"
#include "LeveltoolsBinder.h"
#include "PageTouch.h"
#include "StartPagesTestSupport.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"

namespace LevelModeTest {
namespace {

using VeyGame::PuzzlePropImpl;

class ItemPageBinder : public StartPages {};

TEST_F(ItemPageBinder, TheSampleLayoutTellsTheRepeatedNamesApartAndStartsWithItsStates) {
    ASSERT_TRUE(EnterLevelMode());
    PuzzlePropImpl* page = Items();
    ASSERT_NE(nullptr, page);
    VeyGame::LeveltoolsBinder shown;
    ASSERT_TRUE(shown.Bind(page));
    for (int i = 0; i < PuzzlePropImpl::kItemSlots; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(shown.pan_item[i], shown.pan_normal[i]->mParent);
        EXPECT_EQ(shown.pan_item[i], shown.pan_newguide_lab_itemname[i]->mParent->mParent);
        EXPECT_NE(shown.pan_normal_lab_itemname[i], shown.pan_newguide_lab_itemname[i]) << "the faces' names";
    }
    EXPECT_NE(shown.ItemSPFirst_Panel_pic_iconAniCri, shown.ItemSPSecond_Panel_pic_iconAniCri);
    // The draw's roll circles and the activity flower's burst rest at the sizes of their boxes.
    for (const ZoGUIPicture* circle :
         {shown.ItemSPFirst_Panel_pic_iconAniCri, shown.ItemSPSecond_Panel_pic_iconAniCri, shown.pic_AniCircle}) {
        EXPECT_TRUE(PageTest::ShowsIcon(circle, VeyGame::kIconRandomRollCircle));
    }
    EXPECT_TRUE(PageTest::ShowsIcon(shown.pic_AniFlowerbreak, VeyGame::kIconFlowerBurst));
    EXPECT_NE(shown.ItemSPFirst_Panel_pan_text, shown.ItemSPSecond_Panel_pan_text);
    EXPECT_EQ(shown.pan_buyflower, shown.pan_Box_lab_ItemNum->mParent->mParent) << "the ticket panel's own count";
    EXPECT_EQ("0", TextOfLabel(shown.lab_totalmoney1));
    EXPECT_EQ("0", TextOfLabel(shown.lab_totalmoney2));
    EXPECT_TRUE(shown.pan_Selectitem->mVisible);
    for (ZoGUIControl* hidden : std::initializer_list<ZoGUIControl*>{
             shown.ItemSP_Panel, shown.pan_Anistart, shown.pan_AnistartFlower, shown.pan_buyflower, shown.lab_cutinfo,
             shown.lab_cutmoney, shown.lab_Strikethrough, shown.pan_itemSP_pan_seleced}) {
        EXPECT_FALSE(hidden->mVisible) << hidden->mName;
    }
}

TEST_F(ItemPageBinder, ALayoutLackingAControlFailsThePagesLoadNamingIt) {
    ASSERT_TRUE(EnterLevelMode());
    // A tree from an update whose fitting panel lacks the ticket purchase panel and all after it.
    PuzzlePropImpl lacking;
    auto* fitting = new ZoGUIPanel();
    fitting->mName = "AdaptorPanel";
    lacking.AddChild(fitting, true);
    ZoGUIEventArgs load(&lacking, 0, 0);
    ::testing::internal::CaptureStderr();
    lacking.OnLoadChildren(load);
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(lacking.LoadFailed());
    EXPECT_NE(std::string::npos, log.find("Leveltools: no ZoGUIPanel AdaptorPanel/pan_buyflower")) << log;
    EXPECT_EQ(nullptr, lacking.mGiftController) << "nothing of the page is set up on a failed load";
}

}  // namespace
}  // namespace LevelModeTest
