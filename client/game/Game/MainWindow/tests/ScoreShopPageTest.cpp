// The score shop opened from the lobby's shop button (and the level map's bottom bar) on the fake
// server's sample goods, driven through the page harness: its grid and paging, the rolling shop
// score, purchases with score or diamonds (1221) and the server's answers, the not-enough
// messages, the item detail and the gift-pack panel.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BuyShopImpl.h"
#include "IconPicture.h"
#include "LobbyTestSupport.h"
#include "PageTouch.h"
#include "PanelCenter.h"
#include "Player.h"
#include "PuzzleCommonDownImpl.h"
#include "PuzzleSystem.h"
#include "PuzzleWindowComp.h"
#include "ScoreShopBinder.h"
#include "ShoppingMallSystem.h"
#include "ShoppingMallUIImpl.h"
#include "SignedInPlayer.h"
#include "ZoGUIActorKeyCtrl.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUISwiper.h"

namespace LobbyTest {
namespace {

using namespace VeyGame;

// The request for the goods list, counted to see whether an opening asks the server again.
constexpr unsigned kCmdShopList = 1227;
constexpr unsigned kCmdShopBuy = 1221;
// The request for the stage list, which the way to the activity map sends when the list has not
// been loaded.
constexpr unsigned kCmdShopStageList = 681;
// The end of an activity that is over, in seconds; its start is set 1000 seconds earlier.
constexpr std::uint64_t kShopPast = 1600000000;

// Tests set the sample player and goods first, then open the shop, and check three things: the
// page's own fields, the controls read through a binder, and the requests sent to the fake server.
class ScoreShopPageTest : public LobbyScene {
protected:
    // Dereferences the page unchecked, so the shop has to be open or to have been opened before.
    static ShoppingMallUIImpl& Shop() { return *Page<ShoppingMallUIImpl>(PanelType_ShoppingMall); }
    // What the shop shows, read through its own binder.
    static ScoreShopBinder ShopShown() {
        // Bound anew on every call. A value is returned, so the failure can just be noted with
        // EXPECT and the caller goes on with whatever was bound; tests that go on to dereference
        // its controls assert the binding themselves first.
        ScoreShopBinder shown;
        EXPECT_TRUE(PageTest::Binds(shown, &Shop()));
        return shown;
    }
    // The goods ids the grid shows, page by page, -1 for a hidden slot.
    static std::vector<int> ShownIds() {
        const ScoreShopBinder shown = ShopShown();
        std::vector<int> ids;
        for (std::size_t p = 0; p < shown.ZoGUIPage_pan_product.size(); ++p) {
            // Each slot gives one entry, so page p and slot s stand at p * 6 + s: page 2, slot 0
            // is entry 12. Hidden slots give -1 instead of their mSlotGoods value, which keeps
            // leftovers there out of the comparison.
            for (std::size_t s = 0; s < shown.ZoGUIPage_pan_product[p].size(); ++s)
                ids.push_back(shown.ZoGUIPage_pan_product[p][s]->mVisible ? Shop().mSlotGoods[p][s] : -1);
        }
        return ids;
    }
    ::testing::AssertionResult Tap(ZoGUIControl* control, const std::string& what) {
        ::testing::AssertionResult touchable = PageTest::Touchable(control, what);
        // Tested first, so a control that cannot be touched fails here under its own description.
        // Taking a control instead of a name, as Press does, lets a test pick one slot's button
        // out of the binder's arrays.
        if (!touchable) return touchable;
        PageTest::Tap(control);
        Frames(1);
        return Settle();
    }
    // Pages right until the swiper shows page index `page`.
    void ToPage(int page) {
        // Goes right only: with the shop on that page or a later one nothing happens. A failed
        // ASSERT leaves this helper but not the calling test, which then runs on from the wrong
        // page with the failure recorded.
        while (Shop().mCurPage < page) {
            ASSERT_TRUE(Press("btn_right"));
            ASSERT_TRUE(Settle());
        }
    }
    // The answer of a sent purchase: frames until the box it opens (or the change it makes) is here.
    void AwaitAnswer() {
        Frames(4);
        ASSERT_TRUE(Settle());
    }
    std::vector<std::string> LastBoxTexts() const {
        const std::vector<PageTest::Box> boxes = Boxes();
        return boxes.empty() ? std::vector<std::string>{} : boxes.back().texts;
    }
    // Closes every queued box by its cancelling button, or its only one.
    ::testing::AssertionResult CloseBoxes() {
        // The queue is read again after each answer, since answering changes it. A negative kind2
        // marks a box with one button, answered with 0; otherwise button 1 is pressed. That button
        // can have an effect of its own, such as opening the score packages. An answer that fails
        // ends the loop.
        while (!Boxes().empty()) {
            if (auto r = AnswerBox(Boxes().front().kind2 < 0 ? 0 : 1); !r) return r;
        }
        return ::testing::AssertionSuccess();
    }
    static bool Playing(const ZoGUIControl* control) {
        // A control or its animation may be absent; both count as not playing.
        return control != nullptr && control->mAnimKeyCtrl != nullptr && control->mAnimKeyCtrl->mPlay;
    }
    static std::size_t Index(int page, int slot) { return static_cast<std::size_t>(page * 6 + slot); }
    // Null until the buy shop has been created, so callers compare with nullptr before using it.
    static BuyShopImpl* BuyShop() { return Page<BuyShopImpl>(PanelType_BuyShop); }
    // Seven plain goods with ids 1 to 7.
    void SevenGoods() {
        // Has to run before the shop opens, because the goods list is asked for then. Seven is one
        // more than a page holds: six goods on the first page, one on the second. Goods n cost 10
        // * n score, so the last costs 70.
        Sample().shopGoods.clear();
        for (std::uint32_t id = 1; id <= 7; ++id) {
            SampleShopGoods goods;
            goods.id = id;
            goods.kind = 5;
            goods.score = 10 * id;
            goods.name = "Goods " + std::to_string(id);
            Sample().shopGoods.push_back(goods);
        }
    }
};

// ---- The grid ----

TEST_F(ScoreShopPageTest, TheSampleGoodsFillThreePagesLeavingOutTheHiddenAndTheExpiredPack) {
    OpenScoreShop();
    ASSERT_TRUE(PageTest::Binds<ScoreShopBinder>(Page<ShoppingMallUIImpl>(PanelType_ShoppingMall)));
    const ScoreShopBinder shown = ShopShown();
    EXPECT_EQ(1u, Sent(kCmdShopList).size());
    // The page remembers who opened it: from the lobby the lobby is set and the level map's window
    // stays null.
    EXPECT_EQ(mLobby, Shop().mMainWindowComp);
    EXPECT_EQ(nullptr, Shop().mPuzzleWindowComp);
    EXPECT_TRUE(VeyGame::SignedInPlayer()->GetShoppingMallSystem()->GetHadEnterShoppingMall());
    EXPECT_EQ(kUIStatusShoppingMall, mLobby->TopUIStatus());
    // 25 goods announced, two not offered: 23 would need four pages; the grid has three.
    EXPECT_EQ(3, Shop().mPageCount);
    // 103 and 106 are absent, the two goods not offered. The goods after them move up without
    // leaving a gap. Three pages of six hold 18, so the last five of the 23 offered goods do not
    // appear.
    const std::vector<int> expected{101, 102, 104, 105, 107, 108, 109, 110, 111,
                                    112, 113, 114, 115, 116, 117, 118, 119, 120};
    EXPECT_EQ(expected, ShownIds());
    EXPECT_FALSE(Shown("btn_left"));
    EXPECT_TRUE(Shown("btn_right"));
    EXPECT_EQ("Extra time", shown.ZoGUIPage_pan_product_lab_productname[0][0]->GetTextA());
    EXPECT_TRUE(shown.ZoGUIPage_pan_product_pic_petall[0][3]->mVisible) << "a pet shows its avatar";
    // The avatar and the goods picture share the slot, so one has to be hidden when the other
    // shows.
    EXPECT_FALSE(shown.ZoGUIPage_pan_product_picc_product[0][3]->mVisible);
    EXPECT_EQ(17u, shown.ZoGUIPage_pan_product_picc_product[1][1]->mIndex) << "a pack with picture flag 1";
    EXPECT_EQ(16u, shown.ZoGUIPage_pan_product_picc_product[1][2]->mIndex) << "a pack with picture flag 0";
    EXPECT_EQ(8u, shown.ZoGUIPage_pan_product_picc_product[0][1]->mIndex) << "stage item 1";
    EXPECT_EQ(2u, shown.ZoGUIPage_pan_product_picc_product[0][0]->mIndex) << "prop 1";
    // The goods drawn as what they are at the slots' 120 pixels: the reward sheet's frame 2 was a heart, its
    // 8 a hammer and its 16 a golden heart.
    EXPECT_TRUE(PageTest::ShowsIcon(shown.ZoGUIPage_pan_product_picc_product[0][0], kIconShopSlotExtraTime));
    EXPECT_TRUE(PageTest::ShowsIcon(shown.ZoGUIPage_pan_product_picc_product[0][1], kIconOfferExtraMoves));
    EXPECT_TRUE(PageTest::ShowsIcon(shown.ZoGUIPage_pan_product_picc_product[0][4], kIconShopSlotHeart));
    // The picture flag changes the index, 17 against 16, but both packs are drawn with the same
    // gift.
    EXPECT_TRUE(PageTest::ShowsIcon(shown.ZoGUIPage_pan_product_picc_product[1][1], kIconShopSlotGift));
    EXPECT_TRUE(PageTest::ShowsIcon(shown.ZoGUIPage_pan_product_picc_product[1][2], kIconShopSlotGift));
    ASSERT_TRUE(Snapshot("score-shop"));

    // A second open shows the page as it was: nothing is asked for again.
    ASSERT_TRUE(Press("btn_back"));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(PageShown(PanelType_ShoppingMall));
    EXPECT_EQ(kUIStatusMain, mLobby->TopUIStatus());
    EXPECT_TRUE(Lobby().mVisible);
    ASSERT_TRUE(Press("btn_Shop"));
    ASSERT_TRUE(Settle());
    Frames(2);
    EXPECT_TRUE(PageShown(PanelType_ShoppingMall));
    // Still the one request from the first opening.
    EXPECT_EQ(1u, Sent(kCmdShopList).size());
    EXPECT_EQ(expected, ShownIds());
}

TEST_F(ScoreShopPageTest, PricesAndTagsFollowTheirTables) {
    // 100 means no discount. Fractions are not cut off: 150 at 85 is 127.5 and gives 128, 101 at
    // 99 is 99.99 and gives 100. A price of 0 stays 0.
    const struct {
        std::uint32_t price;
        std::uint32_t discount;
        std::uint32_t shown;
    } kPrices[] = {{150, 85, 128}, {150, 100, 150}, {80, 50, 40}, {101, 99, 100}, {0, 85, 0}};
    for (const auto& row : kPrices) {
        EXPECT_EQ(row.shown, ShoppingMallUIImpl::DiscountedPrice(row.price, row.discount))
            << row.price << " at " << row.discount;
    }
    OpenScoreShop();
    // The tag column is the index of the tag picture: goods tags 3, 4, 5 and 6 give 0, 1, 2 and 3.
    // Goods with tag 0 get picture 3 when they are discounted and no tag picture when they are
    // not.
    const struct {
        int page;
        int slot;
        const char* price;
        int costType;  // 1 score, 0 diamonds
        int tag;       // -1: no tag shown
        const char* count;
    } kSlots[] = {
        {0, 0, "128", 1, 0, nullptr},   // tag 3, 150 at 85
        {0, 1, "100", 1, -1, "x3"},     // no tag, no discount; three of them, the count after an x
        {0, 2, "500", 1, 1, nullptr},   // tag 4
        {0, 4, "12,345", 1, -1, "x5"},  // grouped by thousands
        {0, 5, "270", 1, 3, "x10"},     // tag 0 with a discount of 90: the discount tag
        {1, 0, "20", 0, 2, "x1000"},    // priced in diamonds, tag 5
        {1, 2, "200", 1, 3, nullptr},   // tag 6
        {1, 4, "40", 1, 3, nullptr},    // 80 at 50
    };
    ASSERT_TRUE(PageTest::Binds<ScoreShopBinder>(Page<ShoppingMallUIImpl>(PanelType_ShoppingMall)));
    const ScoreShopBinder shown = ShopShown();
    for (const auto& row : kSlots) {
        SCOPED_TRACE(testing::Message() << "page " << row.page << " slot " << row.slot);
        const auto p = static_cast<std::size_t>(row.page);
        const auto s = static_cast<std::size_t>(row.slot);
        EXPECT_EQ(row.price, shown.lab_scorenum[p][s]->GetTextA());
        EXPECT_EQ(static_cast<std::uint32_t>(row.costType), shown.picc_costtype[p][s]->mIndex);
        const ZoGUIPictureCondition* tag = shown.picc_tips[p][s];
        EXPECT_EQ(row.tag >= 0, tag->mVisible);
        // The index is compared for shown tags alone; for a hidden one it has no meaning to the
        // player.
        if (row.tag >= 0) {
            EXPECT_EQ(static_cast<std::uint32_t>(row.tag), tag->mIndex);
        }
        const ZoGUILabel* count = shown.lab_ItemNum[p][s];
        // A null count in the table stands for goods whose amount label is hidden.
        EXPECT_EQ(row.count != nullptr, count->mVisible);
        if (row.count != nullptr) {
            EXPECT_EQ(row.count, count->GetTextA());
        }
    }
    ASSERT_TRUE(Snapshot("score-shop-prices"));
}

TEST_F(ScoreShopPageTest, WithoutGoodsTheGridStaysHiddenAndEverySwipeComesBack) {
    // Emptied before the opening, so the server's list arrives without goods.
    Sample().shopGoods.clear();
    OpenScoreShop();
    ASSERT_TRUE(PageTest::Binds<ScoreShopBinder>(Page<ShoppingMallUIImpl>(PanelType_ShoppingMall)));
    const ScoreShopBinder shown = ShopShown();
    EXPECT_EQ(0, Shop().mPageCount);
    // All 3 * 6 slots are hidden.
    EXPECT_EQ(std::vector<int>(18, -1), ShownIds());
    EXPECT_FALSE(Shown("btn_right"));
    EXPECT_FALSE(Shown("btn_left"));
    ASSERT_TRUE(Swipe("swip_shop", -400, 0));
    ASSERT_TRUE(Settle());
    // The swiper and the shop each keep a page number. A swipe that is turned back must leave both
    // at 0, or the arrows and the visible page would disagree.
    EXPECT_EQ(0, shown.swip_shop->mCurrPage);
    EXPECT_EQ(0, Shop().mCurPage);
    // The page numbers alone would not show a page stuck halfway, so the first page's left edge is
    // compared with the swiper's.
    EXPECT_FLOAT_EQ(shown.swip_shop->GetRenderRealPTAbs().x, shown.ZoGUIPage_[0]->GetRenderRealPTAbs().x)
        << "the first page slid back into view";
    ASSERT_TRUE(Snapshot("score-shop-empty"));
}

TEST_F(ScoreShopPageTest, SevenGoodsTakeTwoPagesAndTheArrowsAndSwipesStopAtTheSecond) {
    SevenGoods();
    OpenScoreShop();
    ASSERT_TRUE(PageTest::Binds<ScoreShopBinder>(Page<ShoppingMallUIImpl>(PanelType_ShoppingMall)));
    const ScoreShopBinder shown = ShopShown();
    EXPECT_EQ(2, Shop().mPageCount);
    std::vector<int> expected{1, 2, 3, 4, 5, 6, 7};
    // Seven ids and eleven hidden slots make up the 18 entries ShownIds returns.
    expected.resize(18, -1);
    EXPECT_EQ(expected, ShownIds());
    EXPECT_TRUE(Shown("btn_right"));
    ASSERT_TRUE(Press("btn_right"));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(1, Shop().mCurPage);
    EXPECT_EQ(1, shown.swip_shop->mCurrPage);
    EXPECT_TRUE(Shown("btn_left"));
    // Page index 1 is the last of two, so the right arrow goes although the swiper itself has a
    // third page.
    EXPECT_FALSE(Shown("btn_right"));
    ASSERT_TRUE(Snapshot("score-shop-second-page"));
    // The third swiper page holds no goods: a swipe there comes back.
    ASSERT_TRUE(Swipe("swip_shop", -400, 0));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(1, Shop().mCurPage);
    EXPECT_EQ(1, shown.swip_shop->mCurrPage);
    EXPECT_FLOAT_EQ(shown.swip_shop->GetRenderRealPTAbs().x, shown.ZoGUIPage_[1]->GetRenderRealPTAbs().x);
    EXPECT_FALSE(Shown("btn_right"));
    ASSERT_TRUE(Press("btn_left"));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(0, Shop().mCurPage);
    EXPECT_FALSE(Shown("btn_left"));
    EXPECT_TRUE(Shown("btn_right"));
}

TEST_F(ScoreShopPageTest, ArrowsAndSwipesPageOverTheThreePagesOnly) {
    OpenScoreShop();
    // The rows build on each other: every step starts on the page where the one before ended, so a
    // row cannot be moved or removed without adjusting those after it. The other columns are the
    // state expected after the step.
    const struct {
        const char* step;
        int page;
        bool left;
        bool right;
    } kSteps[] = {
        {"right", 1, true, true},
        {"right", 2, true, false},
        {"right at the last", 2, true, false},
        {"swipe back", 1, true, true},
        {"swipe on", 2, true, false},
        {"left", 1, true, true},
        {"left", 0, false, true},
        {"swipe back at the first", 0, false, true},
    };
    for (const auto& row : kSteps) {
        SCOPED_TRACE(row.step);
        const std::string step = row.step;
        if (step == "right" || step == "left") {
            ASSERT_TRUE(Press(step == "right" ? "btn_right" : "btn_left"));
        } else if (step == "right at the last") {
            // The arrow is hidden; its click (as a lost touch would bring) moves nothing.
            ASSERT_TRUE(PageTest::Binds<ScoreShopBinder>(Page<ShoppingMallUIImpl>(PanelType_ShoppingMall)));
            // The click is handed straight to the page's handler, past the touch handling, so the
            // handler's own limit is what gets tested.
            ZoGUIEventArgs click(ShopShown().btn_right, 0, 0);
            Shop().OnEventButtonClick(click);
        } else {
            // A drag to the left, with a negative distance, goes to the next page; a drag to the
            // right goes back.
            ASSERT_TRUE(Swipe("swip_shop", step == "swipe on" ? -400.0f : 400.0f, 0));
        }
        ASSERT_TRUE(Settle());
        EXPECT_EQ(row.page, Shop().mCurPage);
        EXPECT_EQ(row.page, ShopShown().swip_shop->mCurrPage);
        EXPECT_EQ(row.left, Shown("btn_left"));
        EXPECT_EQ(row.right, Shown("btn_right"));
        if (step == "right at the last") {
            ASSERT_TRUE(Snapshot("score-shop-third-page"));
        }
    }
}

TEST_F(ScoreShopPageTest, TheShopScoreRollsAndFlashesOncePerChange) {
    // Set before the opening, so the label starts at this value and there is nothing to roll.
    Sample().storeScore = 1000;
    OpenScoreShop();
    ASSERT_TRUE(PageTest::Binds<ScoreShopBinder>(Page<ShoppingMallUIImpl>(PanelType_ShoppingMall)));
    const ScoreShopBinder shown = ShopShown();
    EXPECT_EQ("1,000", shown.lab_shopscore->GetTextA());
    ZoGUIPicture* flash = shown.pic_AniScoreChange;
    ASSERT_NE(nullptr, flash);
    // Counts the starts of the flash, the frames in which it plays after one in which it did not.
    // A flash already running at the call is not counted. Stepping one frame at a time catches a
    // start that a longer step could pass over.
    auto flashes = [&](int frames) {
        int starts = 0;
        bool was = Playing(flash);
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            if (Playing(flash) && !was) ++starts;
            was = Playing(flash);
        }
        return starts;
    };
    EXPECT_EQ(0, flashes(30)) << "no change, no flash";
    VeyGame::SignedInPlayer()->SetStoreScore(1500);
    // 40 frames leave room for the whole roll of 20 steps, so the label below has reached its
    // final value.
    EXPECT_EQ(1, flashes(40));
    EXPECT_EQ("1,500", shown.lab_shopscore->GetTextA());
    EXPECT_EQ(1500, Shop().mScoreTarget);
    ASSERT_TRUE(Snapshot("score-shop-score-rolled"));
    // The roll takes its 20 steps: half-way it is between both values.
    VeyGame::SignedInPlayer()->SetStoreScore(500);
    Frames(10);
    const std::string midway = shown.lab_shopscore->GetTextA();
    // Different from both ends after 10 frames: the label has left the old value and not yet
    // arrived at the new one.
    EXPECT_NE("1,500", midway);
    EXPECT_NE("500", midway);
    // The flash for this change began within the 10 frames above; finishing the roll must not
    // start another.
    EXPECT_EQ(0, flashes(30));
    EXPECT_EQ("500", shown.lab_shopscore->GetTextA());
}

TEST_F(ScoreShopPageTest, TheCurrencyBarsPlusHidesTheShopForTheBuyShopWhoseCloseBringsItBack) {
    OpenScoreShop();
    ASSERT_TRUE(Press("btn_adddiamond"));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(Shop().mVisible);
    EXPECT_EQ(4, Shop().mBackTarget) << "kept for the next hiding";
    ASSERT_NE(nullptr, BuyShop());
    EXPECT_TRUE(BuyShop()->mVisible);
    EXPECT_EQ(BuyShopImpl::kPageDiamond, BuyShop()->mOpenPage);
    ASSERT_TRUE(Snapshot("score-shop-currency-plus"));
    // Closes the buy shop, not the score shop, which is hidden at this point.
    ASSERT_TRUE(Press("btn_cancel"));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Shop().mVisible) << "the lobby's stack leads back to the shop";
    EXPECT_FALSE(BuyShop()->mVisible);
}

// ---- Purchases ----

TEST_F(ScoreShopPageTest, ScoreOneShortOfTheDiscountedPriceAsksForMoreAndEnoughBuys) {
    // Exactly the first slot's price, 150 at 85. The player's score is then moved one below it and
    // back, to test both sides of the limit.
    Sample().storeScore = 128;
    OpenScoreShop();
    ASSERT_TRUE(PageTest::Binds<ScoreShopBinder>(Page<ShoppingMallUIImpl>(PanelType_ShoppingMall)));
    const ScoreShopBinder shown = ShopShown();
    VeyGame::SignedInPlayer()->SetStoreScore(127);
    // Longer than the 20 steps of the score's roll, so the label is at rest before the tap.
    Frames(25);
    ASSERT_TRUE(Tap(shown.pan_product_btn_buy[0][0], "the first slot's buy"));
    Frames(2);
    // The shop compares score and price itself and asks the server for nothing.
    EXPECT_TRUE(Sent(kCmdShopBuy).empty()) << "127 is short of 150 at 85";
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(std::vector<std::string>{Text(530377)}, Boxes().back().texts) << "the activity is open";
    ASSERT_TRUE(Settle());
    // The captions say where each button leads: the activity's stages, the score packages.
    EXPECT_EQ("Play stages", Label("btn_ConfirmQu"));
    EXPECT_EQ("Score packs", Label("btn_CancelQu"));
    // With the activity open, button 0 leads to its stages and button 1 to the score packages.
    ASSERT_TRUE(AnswerBox(1));
    EXPECT_TRUE(shown.pan_BuyScore->mVisible) << "the second button opens the score packages";
    ASSERT_TRUE(Tap(shown.pan_BuyScore_btn_Confirm, "the packages' confirm"));
    EXPECT_FALSE(shown.pan_BuyScore->mVisible);

    // A score equal to the price is enough.
    VeyGame::SignedInPlayer()->SetStoreScore(128);
    Frames(25);
    ASSERT_TRUE(Tap(shown.pan_product_btn_buy[0][0], "the first slot's buy"));
    AwaitAnswer();
    ASSERT_EQ(1u, Sent(kCmdShopBuy).size());
    // The request carries the goods id from the slot, 101, and not the slot's position.
    EXPECT_EQ(101u, Sent(kCmdShopBuy).front()->body.CSStoreScoreBuyReq.goodsId);
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(std::vector<std::string>{Text(530338)}, Boxes().back().texts);
    // Gives the score label time to roll down from 128 to 0.
    Frames(25);
    EXPECT_EQ(0, VeyGame::SignedInPlayer()->GetStoreScore()) << "the server took the price";
    EXPECT_EQ("0", shown.lab_shopscore->GetTextA());
    ASSERT_TRUE(Snapshot("score-shop-bought"));
    ASSERT_TRUE(AnswerBox(0));
}

TEST_F(ScoreShopPageTest, GoodsWithoutAPriceAndDiamondGoodsWithEnoughDiamondsAreSentAtOnce) {
    OpenScoreShop();
    // With no score at all, goods that cost nothing still have to pass the shop's check.
    VeyGame::SignedInPlayer()->SetStoreScore(0);
    ToPage(2);
    ASSERT_TRUE(PageTest::Binds<ScoreShopBinder>(Page<ShoppingMallUIImpl>(PanelType_ShoppingMall)));
    ASSERT_TRUE(Tap(ShopShown().pan_product_btn_buy[2][0], "the free goods' buy"));
    AwaitAnswer();
    ASSERT_EQ(1u, Sent(kCmdShopBuy).size());
    // Page 2, slot 0 is entry 12 of the shown ids, which is 115.
    EXPECT_EQ(115u, Sent(kCmdShopBuy).back()->body.CSStoreScoreBuyReq.goodsId);
    while (!Boxes().empty()) ASSERT_TRUE(AnswerBox(0));
    // ToPage cannot go back, so the left arrow leads to page 1.
    ASSERT_TRUE(Press("btn_left"));
    ASSERT_TRUE(Settle());
    // Read right before the tap, so that the difference of 20 below comes from this purchase
    // alone.
    const std::int32_t diamonds = VeyGame::SignedInPlayer()->GetDiamond();
    ASSERT_TRUE(Tap(ShopShown().pan_product_btn_buy[1][0], "the gold chest's buy"));
    AwaitAnswer();
    ASSERT_EQ(2u, Sent(kCmdShopBuy).size());
    EXPECT_EQ(109u, Sent(kCmdShopBuy).back()->body.CSStoreScoreBuyReq.goodsId);
    EXPECT_EQ(diamonds - 20, VeyGame::SignedInPlayer()->GetDiamond());
    ASSERT_TRUE(Snapshot("score-shop-diamond-goods-bought"));
}

TEST_F(ScoreShopPageTest, TooFewDiamondsOpenTheBuyShopsDiamondPageAndDeactivateThePackagesConfirm) {
    OpenScoreShop();
    ASSERT_TRUE(PageTest::Binds<ScoreShopBinder>(Page<ShoppingMallUIImpl>(PanelType_ShoppingMall)));
    const ScoreShopBinder shown = ShopShown();
    EXPECT_TRUE(shown.pan_BuyScore_btn_Confirm->mEnable) << "the opening activates it";
    ToPage(2);
    ASSERT_TRUE(Tap(shown.pan_product_btn_buy[2][5], "the gold hoard's buy"));
    Frames(2);
    // The check for diamonds also happens before sending; the buy shop opens in place of a
    // message.
    EXPECT_TRUE(Sent(kCmdShopBuy).empty()) << "500 diamonds against 120";
    ASSERT_NE(nullptr, BuyShop());
    EXPECT_TRUE(BuyShop()->mVisible);
    EXPECT_EQ(BuyShopImpl::kPageDiamond, BuyShop()->mOpenPage);
    EXPECT_FALSE(shown.pan_BuyScore_btn_Confirm->mEnable);
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Snapshot("score-shop-too-few-diamonds"));
    // The next opening activates it again.
    mLobby->ShowShoppingMallWindow();
    // Opening the shop enables the button again, without the packages panel itself being opened.
    EXPECT_TRUE(shown.pan_BuyScore_btn_Confirm->mEnable);
}

TEST_F(ScoreShopPageTest, AcceptedPurchasesShowTheirTextByFlagAndKind) {
    Sample().storeScore = 1000;
    OpenScoreShop();
    // With flag 0 the text depends on the goods: the pet, 105, has its own, while 101 and an id
    // not in the list share the general one. Flag 1 gives the pack's text. Flag 2 gives a box with
    // no text at all.
    const struct {
        int goodsId;
        int flag;
        std::vector<std::string> texts;
    } kRows[] = {
        {104, 1, {Text(530343)}},
        {105, 0, {Text(530346)}},
        {101, 0, {Text(530338)}},
        {999, 0, {Text(530338)}},  // no longer in the list: the general text
        {101, 2, {}},
    };
    for (const auto& row : kRows) {
        SCOPED_TRACE(row.goodsId);
        const std::size_t before = Boxes().size();
        // Stands in for the purchase's success message, with the goods id and the flag, so rows
        // can be tried that the fake server would not answer with.
        Post(747, row.goodsId, row.flag);
        // Boxes are left open during the loop, so each row has to add exactly one, and the newest
        // is at the back.
        ASSERT_EQ(before + 1, Boxes().size());
        EXPECT_EQ(row.texts, Boxes().back().texts);
        EXPECT_EQ(0, Boxes().back().kind1);
    }
    while (!Boxes().empty()) ASSERT_TRUE(AnswerBox(0));
    // Through the server: the starter pack's purchase carries flag 1.
    ASSERT_TRUE(PageTest::Binds<ScoreShopBinder>(Page<ShoppingMallUIImpl>(PanelType_ShoppingMall)));
    ASSERT_TRUE(Tap(ShopShown().pan_product_btn_buy[0][2], "the starter pack's buy"));
    AwaitAnswer();
    ASSERT_FALSE(Boxes().empty());
    // The queue was emptied before the tap, so here the purchase's box is the first one.
    EXPECT_EQ(std::vector<std::string>{Text(530343)}, Boxes().front().texts);
    ASSERT_TRUE(Snapshot("score-shop-pack-bought"));
}

TEST_F(ScoreShopPageTest, RefusalsLeadWhereTheirCodeSays) {
    OpenScoreShop();
    ASSERT_TRUE(PageTest::Binds<ScoreShopBinder>(Page<ShoppingMallUIImpl>(PanelType_ShoppingMall)));
    const ScoreShopBinder shown = ShopShown();
    // Known codes have a reaction of their own; another code, or none, falls back to the general
    // failure text 530339. Too few diamonds, -101, opens the buy shop and shows no box.
    const struct {
        const char* what;
        bool withCode;
        int code;
        std::vector<std::string> texts;  // empty: no box
        bool buyShop;
    } kRows[] = {
        {"not enough score", true, -100, {Text(530377)}, false}, {"not enough diamonds", true, -101, {}, true},
        {"no longer sold", true, -105, {Text(530396)}, false},   {"time-out", true, 10001, {Text(530339)}, false},
        {"another refusal", true, -7, {Text(530339)}, false},    {"no code", false, 0, {Text(530339)}, false},
    };
    for (const auto& row : kRows) {
        SCOPED_TRACE(row.what);
        // The buy shop and the boxes of the row before are cleared away first, otherwise they
        // would be counted as this row's result.
        if (BuyShop() != nullptr) BuyShop()->Hide(false);
        ASSERT_TRUE(CloseBoxes());
        if (row.withCode) {
            Post(748, row.code);
        } else {
            // A refusal may come without its code argument, and the page has to take that too.
            Post(748);
        }
        if (row.texts.empty()) {
            EXPECT_TRUE(Boxes().empty());
        } else {
            ASSERT_EQ(1u, Boxes().size());
            EXPECT_EQ(row.texts, Boxes().front().texts);
        }
        // A buy shop not created yet counts as not shown, and the null check comes before mVisible
        // is read.
        EXPECT_EQ(row.buyShop, BuyShop() != nullptr && BuyShop()->mVisible);
    }
    if (BuyShop() != nullptr) BuyShop()->Hide(false);
    ASSERT_TRUE(CloseBoxes());
    // CloseBoxes answers the not-enough-score box with button 1, which opens the score packages.
    // The panel has to go before goods in the grid are tapped.
    if (shown.pan_BuyScore->mVisible) shown.pan_BuyScore->Hide(false);

    // The server's own refusal of goods no longer sold, and a purchase left unanswered.
    VeyGame::SignedInPlayer()->SetStoreScore(1000);
    ToPage(2);
    ASSERT_TRUE(Tap(shown.pan_product_btn_buy[2][4], "the striped candy's buy"));
    AwaitAnswer();
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(std::vector<std::string>{Text(530396)}, Boxes().front().texts);
    ASSERT_TRUE(AnswerBox(0));
    // From here on the server leaves purchases unanswered, so the failure has to come from waiting
    // too long.
    Server().ClearReply(kCmdShopBuy);
    ASSERT_TRUE(Tap(shown.pan_product_btn_buy[2][1], "the score boost's buy"));
    const std::vector<std::string> failed{Text(530339)};
    // Looks through all boxes, because the network's own time-out message may stand before or
    // after the shop's.
    auto failedShown = [&] {
        for (const PageTest::Box& box : Boxes()) {
            if (box.texts == failed) return true;
        }
        return false;
    };
    // Waits up to 90 seconds in steps of one and stops once the message is there.
    for (int i = 0; i < 90 && !failedShown(); ++i) Advance(1000);
    EXPECT_TRUE(failedShown()) << "after the network's own time-out message";
    ASSERT_TRUE(Snapshot("score-shop-buy-failed"));
}

TEST_F(ScoreShopPageTest, TheNotEnoughMessageLeadsToTheActivityMapThroughTheStageList) {
    OpenScoreShop();
    VeyGame::SignedInPlayer()->SetStoreScore(0);
    // Marks the stage list as not loaded, so the way to the map has to ask for it.
    VeyGame::SignedInPlayer()->GetPuzzleSystem().mEnterPuzzle = false;
    ASSERT_TRUE(PageTest::Binds<ScoreShopBinder>(Page<ShoppingMallUIImpl>(PanelType_ShoppingMall)));
    ASSERT_TRUE(Tap(ShopShown().pan_product_btn_buy[0][0], "the first slot's buy"));
    ASSERT_EQ(1u, Boxes().size());
    EXPECT_EQ(27, Boxes().front().kind1);
    EXPECT_EQ(29, Boxes().front().kind2);
    ASSERT_TRUE(Snapshot("score-shop-short"));
    // Requests sent earlier are counted first, so the check below sees the one this answer adds.
    const std::size_t lists = Sent(kCmdShopStageList).size();
    ASSERT_TRUE(AnswerBox(0));
    Frames(2);
    EXPECT_EQ(lists + 1, Sent(kCmdShopStageList).size());
    // The wanted map is kept here, so that it is known when the stage list arrives.
    EXPECT_EQ(6, VeyGame::SignedInPlayer()->GetPuzzleSystem().mRequestMap[0]);
    EXPECT_EQ(0, VeyGame::SignedInPlayer()->GetPuzzleSystem().mRequestMap[1]);
    EXPECT_EQ(6, Loader().GetEntryReason());
}

TEST_F(ScoreShopPageTest, TheNotEnoughMessageEntersTheLoadedActivityMapAtOnce) {
    OpenScoreShop();
    VeyGame::SignedInPlayer()->SetStoreScore(0);
    // The opposite of the test before: with the stage list loaded, the same button goes to the map
    // without a request.
    VeyGame::SignedInPlayer()->GetPuzzleSystem().mEnterPuzzle = true;
    ASSERT_TRUE(PageTest::Binds<ScoreShopBinder>(Page<ShoppingMallUIImpl>(PanelType_ShoppingMall)));
    ASSERT_TRUE(Tap(ShopShown().pan_product_btn_buy[0][0], "the first slot's buy"));
    const std::size_t lists = Sent(kCmdShopStageList).size();
    ASSERT_TRUE(AnswerBox(0));
    // Loading takes a varying number of frames, so the loop ends at the map window or after 600.
    // The check below then reports a load that did not finish.
    for (int i = 0; i < 600 && Loader().GetCurrentType() != LOAD_PUZZLEWINDOW; ++i) Frames(1);
    EXPECT_EQ(LOAD_PUZZLEWINDOW, Loader().GetCurrentType());
    EXPECT_EQ(6, VeyGame::SignedInPlayer()->GetPuzzleSystem().mRequestMap[0]);
    EXPECT_EQ(lists, Sent(kCmdShopStageList).size()) << "the stage list is here already";
    // The map draws once its opening has run.
    Frames(30);
    ASSERT_TRUE(Snapshot("score-shop-activity-map"));
}

TEST_F(ScoreShopPageTest, WithTheActivityClosedTheMessageOffersTheScorePackagesOrCloses) {
    // Set before the opening. Both times lie in the past, so the activity counts as closed and the
    // message has a different text and different buttons.
    Sample().levelWorld.activity.start = kShopPast - 1000;
    Sample().levelWorld.activity.end = kShopPast;
    OpenScoreShop();
    VeyGame::SignedInPlayer()->SetStoreScore(0);
    // Button 1 just closes the message and leaves the grid free for the second round. Button 0
    // opens the score packages over it, so it has to come last.
    for (int button : {1, 0}) {
        SCOPED_TRACE(button);
        ASSERT_TRUE(PageTest::Binds<ScoreShopBinder>(Page<ShoppingMallUIImpl>(PanelType_ShoppingMall)));
        ASSERT_TRUE(Tap(ShopShown().pan_product_btn_buy[0][0], "the first slot's buy"));
        ASSERT_EQ(1u, Boxes().size());
        EXPECT_EQ(std::vector<std::string>{Text(530336)}, Boxes().front().texts);
        EXPECT_EQ(28, Boxes().front().kind1);
        EXPECT_EQ(3, Boxes().front().kind2);
        const std::size_t lists = Sent(kCmdShopStageList).size();
        ASSERT_TRUE(AnswerBox(button));
        EXPECT_EQ(button == 0, ShopShown().pan_BuyScore->mVisible);
        // Neither button leads to the activity, so no stage list is asked for.
        EXPECT_EQ(lists, Sent(kCmdShopStageList).size());
        if (button == 0) {
            ASSERT_TRUE(Snapshot("score-shop-packages-offered"));
        }
    }
}

// ---- The detail and gift-pack panels ----

TEST_F(ScoreShopPageTest, TheDetailShowsAStageItemAPropAndAPetAndNothingForFixedGoods) {
    OpenScoreShop();
    ASSERT_TRUE(PageTest::Binds<ScoreShopBinder>(Page<ShoppingMallUIImpl>(PanelType_ShoppingMall)));
    const ScoreShopBinder shown = ShopShown();
    ASSERT_TRUE(Tap(shown.btn_productdetail[0][1], "the extra moves' detail"));
    EXPECT_TRUE(shown.pan_Detail->mVisible);
    EXPECT_EQ("Extra moves", shown.pan_Detail_lab_productname->GetTextA());
    EXPECT_TRUE(PageTest::ShownUp(shown.lab_toolstips));
    EXPECT_EQ(Text(100310), shown.lab_toolstips->GetTextA());
    // The detail uses the same index as the goods' slot in the grid, 8 for the extra moves and 2
    // for the extra time, though the drawn icon is the detail's own.
    EXPECT_EQ(8u, shown.pan_toolsinfo_picc_product->mIndex);
    EXPECT_TRUE(PageTest::ShowsIcon(shown.pan_toolsinfo_picc_product, kIconShopDetailExtraMoves));
    EXPECT_FALSE(shown.pan_petinfo->mVisible);
    ASSERT_TRUE(Snapshot("score-shop-detail"));
    ASSERT_TRUE(Tap(shown.pan_Detail_btn_Confirm, "the detail's confirm"));
    EXPECT_FALSE(shown.pan_Detail->mVisible);

    ASSERT_TRUE(Tap(shown.btn_productdetail[0][0], "the extra time's detail"));
    EXPECT_EQ(Text(100280), shown.lab_toolstips->GetTextA());
    EXPECT_EQ(2u, shown.pan_toolsinfo_picc_product->mIndex);
    EXPECT_TRUE(PageTest::ShowsIcon(shown.pan_toolsinfo_picc_product, kIconShopDetailExtraTime));
    ASSERT_TRUE(Tap(shown.pan_Detail_btn_Confirm, "the detail's confirm"));

    ASSERT_TRUE(Tap(shown.btn_productdetail[0][3], "the pet's detail"));
    // The panel has one part for tools and one for pets, and showing the pet has to hide the tool
    // part left from the detail before.
    EXPECT_TRUE(shown.pan_petinfo->mVisible);
    EXPECT_FALSE(shown.pan_toolsinfo->mVisible);
    EXPECT_TRUE(PageTest::ShownUp(shown.pan_petinfo_pic_petall));
    // The star picture counts from 0: four stars are index 3.
    EXPECT_EQ(3u, shown.pan_petinfo_picc_Star->mIndex) << "four stars";
    EXPECT_EQ("4", shown.lab_Grow->GetTextA());
    EXPECT_EQ("45", shown.pan_petinfo_lab_Attack->GetTextA());
    ASSERT_TRUE(Snapshot("score-shop-pet"));
    ASSERT_TRUE(Tap(shown.pan_Detail_btn_Confirm, "the detail's confirm"));

    ASSERT_TRUE(Tap(shown.btn_productdetail[0][4], "the hearts' detail"));
    EXPECT_FALSE(shown.pan_Detail->mVisible) << "a good with a fixed picture has no detail";
}

TEST_F(ScoreShopPageTest, APackShowsItsFirstFourItemsAndASmallerPackKeepsTheSlotsAfterIt) {
    OpenScoreShop();
    ShoppingMallUIImpl& shop = Shop();
    ASSERT_TRUE(PageTest::Binds<ScoreShopBinder>(Page<ShoppingMallUIImpl>(PanelType_ShoppingMall)));
    const ScoreShopBinder shown = ShopShown();
    ASSERT_TRUE(Tap(shown.btn_productdetail[0][2], "the starter pack's detail"));
    EXPECT_TRUE(shown.pan_package->mVisible);
    EXPECT_EQ("Starter pack", shown.pan_package_lab_Title->GetTextA());
    const char* kCounts[] = {"x2", "x3", "x5", "x100"};
    // Extra time and hearts both have index 2, so the index cannot tell them apart; the icon check
    // in the loop does.
    const std::uint32_t kFrames[] = {2, 8, 2, 1};
    // Extra time, extra moves, hearts and gold at the slots' 100 pixels.
    const IconId kIcons[] = {kIconReceiptExtraTime, kIconBuyToolThreeSteps, kIconReceiptHeart, kIconReceiptGold};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(kCounts[i], shown.lab_numpackage[i]->GetTextA());
        EXPECT_EQ(kFrames[i], shown.pan_scorepackage_picc_product[i]->mIndex);
        EXPECT_TRUE(PageTest::ShowsIcon(shown.pan_scorepackage_picc_product[i], kIcons[i]));
        EXPECT_TRUE(shown.pan_scorepackage_picc_product[i]->mVisible);
    }
    // Slot 4 holds the gold, the pack's fourth item. Items after it are dropped and do not
    // overwrite a slot.
    EXPECT_EQ(4, shop.mPackageItems[3].kind) << "the pet and the sixth item are not shown";
    ASSERT_TRUE(Snapshot("score-shop-pack"));
    ASSERT_TRUE(Tap(shown.btn_Closed, "the pack's close"));
    EXPECT_FALSE(shown.pan_package->mVisible);

    ToPage(1);
    // Opened before the mini pack on purpose: it puts a pet into slot 4, which the smaller pack
    // then leaves standing.
    ASSERT_TRUE(Tap(shown.btn_productdetail[1][1], "the weekend pack's detail"));
    EXPECT_TRUE(shown.pan_scorepackage_pic_petall[3]->mVisible) << "its fourth item is a pet";
    EXPECT_FALSE(shown.pan_scorepackage_picc_product[3]->mVisible);
    ASSERT_TRUE(Tap(shown.btn_Closed, "the pack's close"));
    ASSERT_TRUE(Tap(shown.btn_productdetail[1][2], "the mini pack's detail"));
    EXPECT_EQ("Mini pack", shown.pan_package_lab_Title->GetTextA());
    EXPECT_EQ("x200", shown.lab_numpackage[0]->GetTextA());
    EXPECT_EQ("x3", shown.lab_numpackage[1]->GetTextA());
    // The mini pack has three items and writes slots 1 to 3, so slot 4's count, picture and item
    // stay as they were.
    EXPECT_EQ("x1", shown.lab_numpackage[3]->GetTextA()) << "slot 4 keeps the weekend pack's pet";
    EXPECT_TRUE(shown.pan_scorepackage_pic_petall[3]->mVisible);
    EXPECT_EQ("Bomb start", shop.mPackageItems[2].name);
    // The button opens the detail of whatever the slot holds, here the pet from the weekend pack,
    // so the kept item is complete and not just a picture.
    ASSERT_TRUE(Tap(shown.btn_package[3], "the fourth item's button"));
    EXPECT_TRUE(shown.pan_Detail->mVisible);
    EXPECT_EQ("Flame Cub", shown.pan_Detail_lab_productname->GetTextA());
    EXPECT_TRUE(shown.pan_petinfo->mVisible);
    EXPECT_EQ("20", shown.pan_petinfo_lab_Attack->GetTextA());
}

}  // namespace
}  // namespace LobbyTest
