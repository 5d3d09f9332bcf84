// The item page's binder: what it finds and sets on the sample layout, and a layout from an update
// that lacks the parents (no slot panels, no faces, no random slot, no draw panel): the page binds
// nothing under them and still runs a visit, a choice and a start without touching a missing control.
#include <string>

#include <gtest/gtest.h>

#include "Player.h"
#include "SignedInPlayer.h"
#include "StartPagesTestSupport.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"

namespace LevelModeTest {
namespace {

using VeyGame::PuzzlePropImpl;

class ItemPageBinder : public StartPages {};

TEST_F(ItemPageBinder, TheSampleLayoutBindsFiveSlotsAndStartsWithItsInitialStates) {
    ASSERT_TRUE(EnterLevelMode());
    PuzzlePropImpl* page = Items();
    ASSERT_NE(nullptr, page);
    ASSERT_EQ(5u, page->m_ItemList.size());
    ASSERT_EQ(3u, page->m_ItemPicList.size());
    for (const PuzzlePropImpl::ItemDesign& slot : page->m_ItemList) {
        EXPECT_NE(nullptr, slot.m_pan_normal);
        EXPECT_NE(nullptr, slot.m_pan_newguide);
        EXPECT_NE(nullptr, slot.m_lab_itemname);
        EXPECT_NE(nullptr, slot.m_lab_itemname_guide);
        EXPECT_NE(slot.m_lab_itemname, slot.m_lab_itemname_guide) << "the faces' names are told apart";
        EXPECT_NE(nullptr, slot.m_picc_itemnewguide);
    }
    EXPECT_NE(page->m_First_pic_iconAniCri, page->m_Second_pic_iconAniCri);
    EXPECT_NE(page->m_First_pan_text, page->m_Second_pan_text);
    EXPECT_EQ(page->m_pan_buyflower, page->m_lab_ItemNum->mParent->mParent) << "the ticket panel's own count";
    EXPECT_EQ("0", TextOfLabel(page->m_lab_totalmoney1));
    EXPECT_EQ("0", TextOfLabel(page->m_lab_totalmoney2));
    EXPECT_TRUE(page->m_pan_Selectitem->mVisible);
    for (ZoGUIControl* hidden : std::initializer_list<ZoGUIControl*>{
             page->m_ItemSP_Panel, page->m_pan_Anistart, page->m_pan_AnistartFlower, page->m_pan_buyflower,
             page->m_lab_cutinfo, page->m_lab_cutmoney, page->m_lab_Strikethrough, page->m_SP_pan_seleced}) {
        EXPECT_FALSE(hidden->mVisible) << hidden->mName;
    }
}

TEST_F(ItemPageBinder, ALayoutWithoutTheParentsLeavesTheirChildrenUnboundAndThePageWorks) {
    ASSERT_TRUE(EnterLevelMode());
    // A bare window: no controls at all.
    PuzzlePropImpl bare;
    ZoGUIEventArgs load(&bare, 0, 0);
    bare.OnLoadChildren(load);
    ASSERT_EQ(5u, bare.m_ItemList.size());
    EXPECT_EQ(nullptr, bare.m_ItemList[0].m_pan_normal);
    EXPECT_EQ(nullptr, bare.m_ItemList[0].m_lab_waiting_guide);
    EXPECT_EQ(nullptr, bare.m_pan_Selectitem);
    EXPECT_EQ(nullptr, bare.m_btn_gotit);
    // A slot panel without its faces.
    ZoGUIPanel slot;
    const PuzzlePropImpl::ItemDesign record = PuzzlePropImpl::LoadItem(&slot);
    EXPECT_EQ(&slot, record.m_pan_item);
    EXPECT_EQ(nullptr, record.m_pic_right);
    EXPECT_EQ(nullptr, record.m_picc_itemnewguide);
    // A visit, the draw, a choice and the flight run over the missing controls.
    VeyGame::SignedInPlayer()->GetPuzzleSystem().mCurStageID = VeyGame::StageIDStruct{0, 6};
    bare.Enter();
    EXPECT_EQ(5u, bare.mProps.size());
    bare.OnItemSelect(0);
    bare.OpenGetRandomItemPanel();
    bare.ShowRandomItemResult();
    bare.CloseGetRandomItemPanel();
    bare.RefreshBuyActivityCoinPanel();
    bare.PlaySubHeartAct();
    bare.Update(1.0f);
    bare.Leave();
    EXPECT_FALSE(bare.mFlying);
}

}  // namespace
}  // namespace LevelModeTest
