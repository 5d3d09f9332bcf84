// The buy shop and the mailbox opened from the level map, through the page harness: the shop's
// pages from the top bar's "+" buttons, a discounted heart offer, its return to the map, and the
// mailbox from the bottom bar.
#include <algorithm>
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "ActivityData.h"
#include "BuyShopImpl.h"
#include "ConfigCenter.h"
#include "ControlLookup.h"
#include "LevelModeTestSupport.h"
#include "MailBoxWnd.h"
#include "PageTouch.h"
#include "SignedInPlayer.h"
#include "TextId.h"
#include "UIText.h"
#include "VeyGameConfig.h"
#include "ZoGUILabel.h"
#include "ZoGUIListBox.h"
#include "buyBinder.h"

namespace LevelModeTest {
namespace {

using VeyGame::BuyShopImpl;
using VeyGame::PuzzleWindowComp;

// Drives the shop and mailbox by pressing the level map's named buttons, then checks both the page
// that opens and the window state kept in mComp. SetUp enters level mode and settles it, so each
// test starts on the scroll map. The shop test first plants an offer and a running discount, then
// follows them from the row's labels into the purchase request. Both tests end by closing the page
// and expecting mCurWndType to be back at kWndScrollMap.
class ShopAndMailFromLevelMap : public LevelMode {
protected:
    void SetUp() override {
        LevelMode::SetUp();
        ASSERT_TRUE(EnterLevelMode());
        ASSERT_TRUE(Settle());
    }
    // Matches on the row's own index rather than its position in the list, and skips null entries.
    // Returns nullptr when no row has index 0, so callers must check before using it.
    static ZoGUIListBoxAdvItem* FirstRow(ZoGUIListBoxBase* list) {
        for (unsigned long k = 0; k < list->GetItemCount(); ++k) {
            ZoGUIListBoxAdvItem* row = list->GetItem(k);
            if (row != nullptr && row->GetIndex() == 0) return row;
        }
        return nullptr;
    }
    // A missing label gives "(none)", so the comparison fails with readable text instead of
    // dereferencing null.
    static std::string RowText(ZoGUIControl* row, const char* name) {
        auto* label = VeyGame::FindControl<ZoGUILabel>(row, name);
        return label != nullptr ? label->GetTextA() : "(none)";
    }
};

TEST_F(ShopAndMailFromLevelMap, TheShopOpensOnItsPagesShowsADiscountAndRollsBackToTheMap) {
    // Heart offer 11 gives 10 hearts, and a discount of 5 more runs for it.
    VeyGame::ShopDiamondData offer{11, 10, 0, 10, 1};
    VeyGame::ConfigCenter::self->GetVeyGameConfig()->SetShopDiamondInfo(11, offer);
    VeyGame::ActivityDiscountInfo discount;
    const auto now = VeyGame::SignedInPlayer()->GetServerMoniTime();
    // The window runs from 100 seconds before the server's time to 3600 after, so the discount is
    // already running when the shop opens. The 777 is a marker that the purchase request must
    // carry back.
    discount.base = {now - 100, now + 3600, 777, 0, 1000, 100};
    discount.discount = 5;
    VeyGame::GameNetHandler::GetInstance()->GetActivityData().InsertShopActivity(11, discount);

    ASSERT_TRUE(Press("btn_addheart"));
    auto* shop = Page<BuyShopImpl>(VeyGame::PanelType_BuyShop);
    ASSERT_NE(nullptr, shop);
    // The page must belong to the level map's component and not to the main window's, because
    // closing it rolls back the window state of that component.
    EXPECT_EQ(mComp, shop->mPuzzleWindowComp);
    EXPECT_EQ(nullptr, shop->mMainWindowComp);
    EXPECT_EQ(PuzzleWindowComp::kWndBuyHeart, mComp->mCurWndType);
    EXPECT_EQ(BuyShopImpl::kPageHeart, shop->mOpenPage);
    ASSERT_TRUE(Settle());
    VeyGame::buyBinder shown;
    ASSERT_TRUE(shown.Bind(shop));
    ZoGUIListBoxAdvItem* row = FirstRow(shown.ListBoxCol_Heart);
    ASSERT_NE(nullptr, row);
    EXPECT_TRUE(row->RecChildByName("Pan_buydiscount")->mVisible);
    EXPECT_FALSE(row->RecChildByName("Pan_buyheart")->mVisible);
    // The row shows the total, 10 hearts of the offer plus 5 of the discount, while the gift label
    // names only the extra 5.
    EXPECT_EQ("x15", RowText(row, "Lab_heartnow"));
    EXPECT_EQ(VeyGame::UIText(VeyGame::kTextBonus) + "5", RowText(row, "lab_heartgift"));
    Frames(1);
    EXPECT_TRUE(Snapshot("buyshop-discount"));
    PageTest::Tap(row->RecChildByName("btn_buyheart"));
    Frames(3);
    // Asserted rather than expected, because back() on an empty list is undefined.
    ASSERT_FALSE(Sent(PkgCS::kCmdDiamondPurchaseReq).empty());
    EXPECT_EQ(777u, Sent(PkgCS::kCmdDiamondPurchaseReq).back()->body.CSDiamondPurchaseReq.discountEnd)
        << "the running activity's key";
    // The request carries the offer's own 10 hearts, not the 15 shown on the row.
    EXPECT_EQ(10u, Sent(PkgCS::kCmdDiamondPurchaseReq).back()->body.CSDiamondPurchaseReq.entry.hearts);
    while (!Boxes().empty()) ASSERT_TRUE(AnswerBox(0));

    // The gold "+" switches the open shop; the close rolls the map's stack back.
    ASSERT_TRUE(Press("btn_addcoin"));
    // Checked through the pointer taken at the first opening, so the page has to change on that
    // same shop object.
    EXPECT_EQ(BuyShopImpl::kPageGold, shop->mOpenPage);
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Press("btn_cancel"));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(shop->mVisible);
    EXPECT_EQ(PuzzleWindowComp::kWndScrollMap, mComp->mCurWndType);
}

TEST_F(ShopAndMailFromLevelMap, TheBottomBarsMailButtonOpensTheMailbox) {
    ASSERT_TRUE(Press("btn_mailbox"));
    Frames(5);
    ASSERT_TRUE(Settle());
    auto* box = Page<VeyGame::MailBoxWnd>(VeyGame::PanelType_MailBox);
    ASSERT_NE(nullptr, box);
    EXPECT_TRUE(box->mVisible);
    EXPECT_EQ(mComp, box->mPuzzleWindowComp);
    EXPECT_EQ(PuzzleWindowComp::kWndMail, mComp->mCurWndType);
    // At least one list request is enough; the test does not fix how many are sent while the page
    // opens.
    EXPECT_GE(Sent(PkgCS::kCmdMailGetListReq).size(), 1u);
    ASSERT_TRUE(Press("btn_Closed"));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(box->mVisible);
    EXPECT_EQ(PuzzleWindowComp::kWndScrollMap, mComp->mCurWndType);
}

}  // namespace
}  // namespace LevelModeTest
