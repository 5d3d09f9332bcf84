// The lobby's item page in the whole game: choosing items and what they cost in gold, the slots'
// looks, the choice marks and cost bars, the information list, and the round start it sends.

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "BuyShopImpl.h"
#include "ChallengeSystem.h"
#include "ControlLookup.h"
#include "FakePackages.h"
#include "Game.h"
#include "IconPicture.h"
#include "Ledger.h"
#include "LoadedTextures.h"
#include "LobbyTestSupport.h"
#include "PageTouch.h"
#include "PlayerData.h"
#include "SignedInPlayer.h"
#include "TimedTables.h"
#include "UIText.h"
#include "VeyGameConfig.h"
#include "WorldLoader.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIListBox.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUISwiper.h"

namespace LobbyTest {
namespace {

using namespace VeyGame;

// Fixture for the item page. Every test starts with nothing in stock and 10000 gold, so an item
// costs gold unless the test stocks it. Tests change Sample() before Open(), which signs in, while
// the price tables may also be changed later. Slots count from 0 and item ids from 1: outside PvP,
// slot 2 is item 3.
class ItemPageTest : public LobbyScene {
protected:
    void SetUp() override {
        // The base goes first and the sample is adjusted after it, still ahead of any sign-in.
        LobbyScene::SetUp();
        Sample().stock = {0, 0, 0, 0, 0};
        Sample().gold = 10000;
    }
    void TearDown() override {
        // The rows were changed in the game's own table, which the fixture does not own, so they
        // are put back here. Otherwise a price of 100 set by one test could still stand in the
        // next.
        if (mSavedItems) Tables().shopItems = mItems;
        LobbyScene::TearDown();
    }
    // Casts the const away so that tests can write to the same tables the page reads. Whatever is
    // changed through it has to be restored, which today covers shopItems only.
    static VeyGameConfig& Tables() { return *const_cast<VeyGameConfig*>(TimedTables()); }
    // Sets an item's normal and repeat price (kept until the test ends).
    void SetPrices(int item, int normal, int repeat) {
        // The copy is taken once, before the first change. Tests call this in a loop, and a second
        // copy would already hold the changed prices.
        if (!mSavedItems) {
            mItems = Tables().shopItems;
            mSavedItems = true;
        }
        for (VeyGameConfig::ShopItemData& row : Tables().shopItems) {
            if (row.propId == item) {
                // Index 0 is the normal price and index 1 the repeat price, the same indices the
                // tests pass to GetPropPrice. An id with no row changes nothing and gives no
                // error.
                row.prices[0] = normal;
                row.prices[1] = repeat;
            }
        }
    }
    void SetUnlockLevel(int item, int level) {
        // Shares the saved copy and its flag with SetPrices, so the two may be called in any order
        // and the untouched rows are still the ones restored.
        if (!mSavedItems) {
            mItems = Tables().shopItems;
            mSavedItems = true;
        }
        for (VeyGameConfig::ShopItemData& row : Tables().shopItems) {
            if (row.propId == item) row.unlockValues[0] = level;
        }
    }
    // A fatal assertion in a helper leaves only the helper. Tests that must stop wrap the call in
    // ASSERT_NO_FATAL_FAILURE, as they do with ToItemPage.
    void Open() {
        SignIn();
        EnterLobby();
        ASSERT_TRUE(Settle());
    }
    // The main page's start button does not start a round: it moves the swiper from page 0 to page
    // 1, the item page. The binding is checked before the swiper is read, since LobbyShown's
    // controls are dereferenced directly.
    void ToItemPage() {
        ASSERT_TRUE(PressOn(Lobby().mPages[0].start, "main page btn_start"));
        ASSERT_TRUE(Settle());
        ASSERT_TRUE(LobbyBinds(Lobby()));
        ASSERT_EQ(1, LobbyShown(Lobby()).swip_main->mCurrPage);
    }
    ::testing::AssertionResult PressOn(ZoGUIControl* control, const std::string& what) {
        ::testing::AssertionResult touchable = PageTest::Touchable(control, what);
        // The tap is sent only when the control can be touched, so a press on something that
        // cannot be reached fails with its name instead of passing as a press without effect.
        if (touchable) PageTest::Tap(control);
        return touchable;
    }
    ::testing::AssertionResult PressSlot(int slot) {
        // Slots are tapped on their right-hand picture. The argument is the slot's position, not
        // the item's id: PressSlot(4) is item 5 outside PvP.
        return PressOn(LobbyShown(Lobby()).pan_item_pan_item_pan_Selectitem_pic_right[static_cast<std::size_t>(slot)],
                       "slot " + std::to_string(slot));
    }
    // Going through a signed 32-bit value lets a balance below zero show as negative: the bits of
    // 4294967286 read as -10. The wider result keeps the differences the tests take from
    // overflowing.
    static std::int64_t Gold() { return static_cast<std::int32_t>(VeyGame::SignedInPlayer()->GetGold()); }
    // This is the live list, which changes with every press. BoughtIds copies the ids out, in the
    // order they were chosen, for comparing.
    static std::vector<PropBuy>& Bought() { return PlayerData::self->userGameVO.boughtProps; }
    static std::vector<int> BoughtIds() {
        std::vector<int> ids;
        for (const PropBuy& entry : Bought()) ids.push_back(entry.propId);
        return ids;
    }
    ZoGUIControl* SlotChild(int slot, const char* name) const {
        return FindControl<ZoGUIControl>(
            LobbyShown(Lobby()).pan_item_pan_item_pan_Selectitem[static_cast<std::size_t>(slot)], name);
    }
    // The marker text keeps a missing label apart from one that is there but empty when a
    // comparison fails.
    std::string SlotLabel(int slot, const char* name) const {
        auto* label = ZoDynamicCast<ZoGUILabel>(SlotChild(slot, name));
        return label != nullptr ? label->GetTextA() : "<none>";
    }
    // A label of the item page's cost bar.
    ZoGUILabel* CostBar(const char* name) const {
        // Looks for the bar first and for the label only inside it, so a label of the same name
        // elsewhere on the page is not picked up.
        return FindControl<ZoGUILabel>(FindControl<ZoGUIControl>(LobbyShown(Lobby()).ZoGUIPage2_pan_item, "pan_bottom"),
                                       name);
    }
    // False means hidden or not there at all, so an EXPECT_FALSE on it does not prove that the
    // control exists. It reads the control's own flag and not those of its parents.
    bool SlotShown(int slot, const char* name) const {
        ZoGUIControl* control = SlotChild(slot, name);
        return control != nullptr && control->mVisible;
    }
    // Reads the last text of the newest box. With no box, or a box without texts, the result is
    // empty, so tests that expect a message also fail when none came up.
    std::string LastBoxText() const {
        std::vector<PageTest::Box> boxes = Boxes();
        return boxes.empty() || boxes.back().texts.empty() ? std::string() : boxes.back().texts.back();
    }
    // A choice the gold does not cover: undone, and the prompt's buy button opens the shop's tab.
    void NotEnoughGold(std::uint32_t diamonds, int text, std::int32_t tab);
    // The item discount activity (762, kind 0) for every level, from an hour ago to an hour ahead,
    // as the request hub hands it to the activity model.
    static void SetDiscount(std::uint32_t percent) {
        // The activity's window is placed around the server's time as the player knows it. With
        // now = 10000 it runs from 6400 to 13600, so it is open for the whole test.
        const std::uint64_t now = VeyGame::SignedInPlayer()->GetServerMoniTime();
        auto ntf = std::make_unique<PkgCS::CSActivityCenterAddOldActNtf>();
        ntf->construct();
        ntf->activityCount = 1;
        PkgCS::CSActivityData& activity = ntf->activities[0];
        activity.elem.activityType = 0;
        // The record is prepared for kind 0 before its discount is written, and the number has to
        // agree with activityType above. Another kind would need both changed, and another member
        // filled.
        activity.elem.activity.construct(0);
        activity.elem.activity.VeyPurchaseDiscount.value2 = percent;
        activity.longValue1 = now - 3600;
        activity.longValue2 = now + 3600;
        activity.longValue3 = 71;
        activity.value2 = 1000;
        // As the session hands it over: the decoded record.
        GameNetHandler::GetInstance()->GetActivityData().NotifyAddOldActivity(*ntf);
    }

private:
    // Holds something only while mSavedItems is true. The flag, not an empty list, decides whether
    // TearDown restores.
    std::vector<VeyGameConfig::ShopItemData> mItems;
    bool mSavedItems = false;
};

// ---- Costs ----

TEST_F(ItemPageTest, LastRoundsSetCostsItsRepeatPriceAndTakingOneBackTheNormalPrice) {
    for (int item = 1; item <= 3; ++item) SetPrices(item, 100, 60);
    Open();
    ASSERT_NO_FATAL_FAILURE(ToItemPage());
    // Last round's set is items 1, 2 and 3, all paid with gold. The repeat price applies only when
    // the chosen items make up this set again.
    PlayerData::self->backupProps = {
        {1, PropBuy::kPaidWithGold}, {2, PropBuy::kPaidWithGold}, {3, PropBuy::kPaidWithGold}};
    const std::int64_t start = Gold();
    std::vector<std::int64_t> charges;
    for (int slot = 0; slot < 3; ++slot) {
        const std::int64_t before = Gold();
        ASSERT_TRUE(PressSlot(slot));
        charges.push_back(before - Gold());
    }
    // The first two items cost 100 each, so 200 is taken. The third completes last round's set,
    // whose price is 3 x 60 = 180, so that press gives 20 back instead of charging.
    EXPECT_EQ((std::vector<std::int64_t>{100, 100, -20}), charges);
    EXPECT_EQ(180, start - Gold());
    // The cost bar: the total and, struck through beside it, what last round's set costs.
    EXPECT_EQ("300", CostBar("lab_totalmoney")->GetTextA());
    EXPECT_TRUE(CostBar("lab_cutmoney")->mVisible);
    EXPECT_EQ("180", CostBar("lab_cutmoney")->GetTextA());
    // The stored item cost is the normal total of 300, even though the player has paid 180.
    EXPECT_EQ(300, PlayerData::self->userGameVO.itemCost);
    ASSERT_TRUE(PressSlot(2));
    // Without item 3 the set is broken and the other two return to 100 each. The player had paid
    // 180 and now owes 200.
    EXPECT_EQ(200, start - Gold()) << "taking C back costs 20 more";
    EXPECT_EQ((std::vector<int>{1, 2}), BoughtIds());
    EXPECT_EQ("200", CostBar("lab_totalmoney")->GetTextA());
    EXPECT_FALSE(CostBar("lab_cutmoney")->mVisible) << "no repeat price any more";
    // Choosing and taking back are told to the lobby entity, whose sound plays their effects.
}

TEST_F(ItemPageTest, DiscountsTruncateTheirPrices) {
    Open();
    ASSERT_NO_FATAL_FAILURE(ToItemPage());
    // The cost is price x percent / 100 with the fraction cut off: 7 at 50 percent is 3.5 and
    // becomes 3, and 35 at 80 percent is 28. 50000 at 200000 percent passes through
    // 10,000,000,000, which needs 64 bits, before it comes down to 100,000,000. The last two
    // percents are negative when read as signed, and the cost expected for them is 0.
    const struct {
        std::uint32_t percent;
        int price;
        int cost;
    } kCases[] = {{100, 7, 7},
                  {50, 7, 3},
                  {80, 35, 28},
                  // Hostile percents: the product leaves 32 bits, or the percent reads negative.
                  {200000, 50000, 100000000},
                  {2147483648u, 7, 0},
                  {4294967295u, 7, 0}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.percent);
        // Both prices are set alike, so the result does not depend on which of the two the page
        // picks.
        SetPrices(2, c.price, c.price);
        SetDiscount(c.percent);
        // The percent comes back signed, so 2147483648 is expected here as -2147483648.
        EXPECT_EQ(static_cast<int>(c.percent), mLobby->GetPropDiscount());
        EXPECT_EQ(c.cost, mLobby->GetItemCost(2, true));
        // The slot is redrawn by hand after each change. Position 1 is item 2, the one priced
        // above.
        Lobby().SetPropItem(false, 1);
        EXPECT_EQ(std::to_string(c.cost), SlotLabel(1, "lab_pricenumse"));
        // At 100 percent there is nothing to strike through, so the discount label and the strike
        // line show only for other percents.
        EXPECT_EQ(c.percent != 100, SlotShown(1, "lab_discount"));
        EXPECT_EQ(c.percent != 100, SlotShown(1, "lab_Strikey"));
        if (c.percent != 100) {
            EXPECT_EQ(std::to_string(c.cost), SlotLabel(1, "lab_discount"));
        }
    }
}

TEST_F(ItemPageTest, AFourthItemIsRefusedAndAStockedItemIsFree) {
    // Stock is listed by item from 1, so the fourth entry gives two of item 4. The others have to
    // be bought.
    Sample().stock = {0, 0, 0, 2, 0};
    Open();
    ASSERT_NO_FATAL_FAILURE(ToItemPage());
    for (int slot = 0; slot < 3; ++slot) ASSERT_TRUE(PressSlot(slot));
    const std::int64_t gold = Gold();
    const std::size_t boxes = Boxes().size();
    // Slot 4 is item 5, which is not in stock. An unchanged balance therefore shows that the
    // refusal came without a charge.
    ASSERT_TRUE(PressSlot(4));
    EXPECT_EQ(gold, Gold());
    ASSERT_EQ(boxes + 1, Boxes().size());
    EXPECT_EQ(Text(100009), LastBoxText());
    EXPECT_EQ((std::vector<int>{1, 2, 3}), BoughtIds());

    // Item 4 is held twice: it costs nothing and is taken from the stock.
    ASSERT_TRUE(AnswerBox(0));
    ASSERT_TRUE(Settle());
    // Pressing a chosen slot again takes its item back. This makes room under the limit of three,
    // without which item 4 would be refused as well.
    ASSERT_TRUE(PressSlot(0));
    // Read after the refund for item 1, so that only the press on the stocked item is measured.
    const std::int64_t before = Gold();
    ASSERT_TRUE(PressSlot(3));
    EXPECT_EQ(before, Gold());
    ASSERT_EQ(3u, Bought().size());
    EXPECT_EQ(PropBuy::kFromStock, Bought().back().method);
    EXPECT_EQ(0, mLobby->GetItemCost(4, true));
    EXPECT_TRUE(SlotShown(3, "pic_free"));
    EXPECT_FALSE(SlotShown(3, "lab_pricenumse"));
}

// Runs one whole case with 50 gold, too little for slot 4. The number of diamonds decides the
// prompt: with 5 the player is sent to the diamond tab, with 50 to the gold tab. The sample is
// filled before Open() because the values arrive with the sign-in.
void ItemPageTest::NotEnoughGold(std::uint32_t diamonds, int text, std::int32_t tab) {
    Sample().diamonds = diamonds;
    Sample().gold = 50;
    Open();
    ToItemPage();
    ASSERT_TRUE(PressSlot(4));
    EXPECT_TRUE(Bought().empty());
    EXPECT_EQ(50, Gold());
    std::string expected = Text(text);
    const ShopDiamondData offer = Tables().GetShopDiamondData(0, 2);
    // The marker is 6 characters long and is replaced by the offer's gold, as the page does it. A
    // text without the marker is compared as it stands, so one check serves both prompts.
    const std::size_t at = expected.find("$coin$");
    if (at != std::string::npos) expected.replace(at, 6, std::to_string(offer.goldCount));
    EXPECT_EQ(expected, LastBoxText());
    // Button 0 of the prompt is the one that buys, and it must open the shop on the tab that fits
    // what is lacking.
    ASSERT_TRUE(AnswerBox(0));
    auto* shop = Page<BuyShopImpl>(PanelType_BuyShop);
    ASSERT_NE(nullptr, shop);
    EXPECT_EQ(tab, shop->mOpenPage);
}

TEST_F(ItemPageTest, TooLittleGoldWithFewDiamondsOffersDiamonds) {
    NotEnoughGold(5, 530029, BuyShopImpl::kPageDiamond);
}

TEST_F(ItemPageTest, TooLittleGoldOffersGold) { NotEnoughGold(50, 100035, BuyShopImpl::kPageGold); }

TEST_F(ItemPageTest, GoldBelowZeroAfterARefundTakesEveryItemBack) {
    for (int item = 1; item <= 3; ++item) SetPrices(item, 100, 60);
    Open();
    ASSERT_NO_FATAL_FAILURE(ToItemPage());
    PlayerData::self->backupProps = {
        {1, PropBuy::kPaidWithGold}, {2, PropBuy::kPaidWithGold}, {3, PropBuy::kPaidWithGold}};
    for (int slot = 0; slot < 3; ++slot) ASSERT_TRUE(PressSlot(slot));
    // Prices changed meanwhile: taking C back would cost more gold than there is.
    VeyGame::SignedInPlayer()->SetGold(10);
    // The set cost 180, and taking item 3 back raises the other two to 200, so 20 is due from a
    // balance of 10. That leaves -10, below zero, and the page answers by returning items 1 and 2
    // at 100 each: the balance ends at 190 with nothing chosen.
    ASSERT_TRUE(PressSlot(2));
    EXPECT_TRUE(Bought().empty());
    EXPECT_EQ(10 - 20 + 100 + 100, Gold());
}

// ---- Slots ----

TEST_F(ItemPageTest, PvpSlotsShowItsOwnTwoItemsFirst) {
    Open();
    // A pending action with a friend's id is what puts the slots in PvP order. Items 6 and 7 then
    // come first and the five usual ones move back by two, so slot 2 holds item 1. The empty
    // record set below brings the usual order back.
    VeyGame::SignedInPlayer()->GetChallengeSystem()->GetPendingAction() = LocalRecord{0, 0, "FRIEND0001"};
    std::vector<int> items;
    for (int slot = 0; slot < 7; ++slot) items.push_back(PlayerData::GetPropIdOfSlot(slot));
    EXPECT_EQ((std::vector<int>{6, 7, 1, 2, 3, 4, 5}), items);
    VeyGame::SignedInPlayer()->GetChallengeSystem()->GetPendingAction() = LocalRecord{};
    items.clear();
    for (int slot = 0; slot < 5; ++slot) items.push_back(PlayerData::GetPropIdOfSlot(slot));
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4, 5}), items);
}

TEST_F(ItemPageTest, TheFirstEntryChoosesNothingAndLastRoundsSetTakenAgainCostsItsRepeatPrice) {
    Open();
    PlayerData::self->backupProps = {{2, PropBuy::kPaidWithGold}, {4, PropBuy::kPaidWithGold}};
    // The chosen list is filled on purpose before the page opens. Only then does the empty list
    // below show that opening the page clears it, rather than that it was empty all along.
    PlayerData::self->userGameVO.boughtProps = PlayerData::self->backupProps;  // as a round leaves it
    // Read before the page opens, so a charge made on entry would show.
    const std::int64_t gold = Gold();
    ASSERT_NO_FATAL_FAILURE(ToItemPage());
    EXPECT_TRUE(Bought().empty()) << "nothing is chosen for the player";
    EXPECT_EQ(gold, Gold()) << "nothing is charged before a tap";
    for (int slot = 0; slot < 5; ++slot) {
        EXPECT_FALSE(SlotShown(slot, "picc_itemselect")) << slot;
    }
    EXPECT_EQ(0u, Lobby().m_piccon_item[0]->mIndex);
    EXPECT_EQ("0", CostBar("lab_totalmoney")->GetTextA());
    // The player takes last round's two items again: the set costs its repeat price.
    ASSERT_TRUE(PressSlot(1));
    ASSERT_TRUE(PressSlot(3));
    // Taken from the tables as they are, with index 1 for the repeat price. Pressing both items
    // rebuilds last round's set, so the sum of these two is all the player pays.
    const int repeat = Tables().GetPropPrice(2, 1) + Tables().GetPropPrice(4, 1);
    EXPECT_EQ(repeat, gold - Gold());
    EXPECT_EQ(std::to_string(repeat), CostBar("lab_cutmoney")->GetTextA());
    // Leaving the item page gives back what the taps took.
    ASSERT_TRUE(PressOn(Lobby().m_itemClose[0], "btn_close"));
    ASSERT_TRUE(Settle());
    // The gold taken by the taps is only reserved while the page is open. Closing it without a
    // start has to bring the balance back to exactly where it was.
    EXPECT_EQ(gold, Gold());
}

TEST_F(ItemPageTest, ThePvpItemPageChoosesNothingAndChargesNothingBeforeATap) {
    Open();
    VeyGame::SignedInPlayer()->GetChallengeSystem()->GetPendingAction() = LocalRecord{0, 0, "FRIEND0001"};
    // Item 6 is one of the two that only PvP slots show, so this set could be carried over only by
    // the PvP page.
    PlayerData::self->backupProps = {{6, PropBuy::kPaidWithGold}};
    PlayerData::self->userGameVO.boughtProps = PlayerData::self->backupProps;
    const std::int64_t gold = Gold();
    // Goes to the item page directly, without the main page's start button, so ToItemPage and its
    // checks are not used here.
    Lobby().ChallToItemPage();
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(LobbyBinds(Lobby()));
    ASSERT_TRUE(LobbyShown(Lobby()).pan_item_PVP->mVisible);
    EXPECT_TRUE(Bought().empty());
    EXPECT_EQ(gold, Gold());
    EXPECT_EQ("0", CostBar("lab_totalmoney")->GetTextA());
    // The pending action decides the order of the slots, so it is cleared once the test is done
    // with it.
    VeyGame::SignedInPlayer()->GetChallengeSystem()->GetPendingAction() = LocalRecord{};
}

TEST_F(ItemPageTest, LockedSlotsShowTheirLevelAndAnOwnedItemIsDrawnAvailable) {
    // One of item 3 is held, which is slot 2. With every item locked until level 50 below, being
    // owned is the only thing that can make a slot available.
    Sample().stock = {0, 0, 1, 0, 0};
    for (int item = 1; item <= 7; ++item) SetUnlockLevel(item, 50);
    Open();
    ASSERT_NO_FATAL_FAILURE(ToItemPage());
    // Counts what the level has unlocked. The owned item is drawn as available but does not add to
    // this number.
    EXPECT_EQ(0, PlayerData::self->unlockedPropSlots);
    ASSERT_TRUE(LobbyBinds(Lobby()));
    for (int slot = 0; slot < 5; ++slot) {
        SCOPED_TRACE(slot);
        const bool owned = slot == 2;
        const ZoColor colour =
            LobbyShown(Lobby()).pan_item_pan_item_pan_Selectitem[static_cast<std::size_t>(slot)]->mColor;
        EXPECT_FLOAT_EQ(owned ? 1.0f : 0.5f, colour.r);
        EXPECT_EQ(!owned, SlotShown(slot, "lab_locked"));
        EXPECT_EQ(!owned, SlotShown(slot, "picc_itemlock"));
        EXPECT_EQ(owned, SlotShown(slot, "picc_itemunlock"));
        // The slot's pictures show its item drawn as what it is, at the size they show it, dimmed while locked.
        constexpr VeyGame::IconId kIcons[] = {VeyGame::kIconExtraTime, VeyGame::kIconBombStart, VeyGame::kIconLineStart,
                                              VeyGame::kIconScoreBoost, VeyGame::kIconSuperStart};
        for (const char* name : {"picc_itemunlock", "picc_itemlock"}) {
            SCOPED_TRACE(name);
            const ZoGUIControl* picture = SlotChild(slot, name);
            ASSERT_NE(nullptr, picture);
            ASSERT_EQ(1u, picture->mBackFrames.size());
            // The icon is the picture's only background frame. Its frame id has to be the icon's
            // own number, and equal widths mean that it is drawn without scaling.
            const ZoGUIFrameRefWrap& icon = picture->mBackFrames[0];
            EXPECT_EQ(static_cast<std::uint32_t>(kIcons[slot]), icon.mFrame.mFrameID);
            EXPECT_EQ(picture->GetOwnRealRTAbs().Width(), icon.mFrame.GetFrameBounding().Width());
            // The dimming sits on the frame of the locked picture itself, apart from the half
            // colour of the slot around it.
            EXPECT_EQ(std::string(name) == "picc_itemlock", icon.mColor.r < 1.0f);
        }
        if (!owned) {
            EXPECT_EQ("Lv.50", SlotLabel(slot, "lab_locked"));
        }
    }
    EXPECT_EQ("1", SlotLabel(2, "lab_ItemNum"));
    EXPECT_TRUE(SlotShown(2, "pic_free"));
    // The held item's price is a FREE tag wide enough for its word, drawn at the size it is shown.
    EXPECT_TRUE(PageTest::ShowsIcon(SlotChild(2, "pic_free"), VeyGame::kIconSlotFree));
    // This list holds item ids, not slots: slot 2 is listed as 3. An owned item belongs to it
    // although its level is not reached.
    EXPECT_EQ(std::vector<int>{3}, Lobby().mUnlockedItems);
    const std::int64_t gold = Gold();
    // The press itself succeeds, so a locked slot can still be touched. It is the page's handling
    // of the tap that must take nothing and charge nothing.
    ASSERT_TRUE(PressSlot(0));
    EXPECT_TRUE(Bought().empty()) << "a locked slot takes nothing";
    EXPECT_EQ(gold, Gold());
}

TEST_F(ItemPageTest, TheNewestItemIsMarkedForThreeLevels) {
    for (int item = 1; item <= 7; ++item) SetUnlockLevel(item, 10);
    Open();
    ASSERT_NO_FATAL_FAILURE(ToItemPage());
    // The number of unlocked slots less one is the position of the last one unlocked. The
    // assertion below stops the test when none is, since -1 is no slot.
    const int newest = PlayerData::self->unlockedPropSlots - 1;
    ASSERT_GE(newest, 0);
    for (std::uint32_t level : {10u, 11u, 12u, 13u}) {
        SCOPED_TRACE(level);
        // The level data is copied, changed and set back whole, so the player's other level values
        // stay as they are.
        PkgCS::leveldata data = VeyGame::SignedInPlayer()->GetLevelData();
        data.level = level;
        VeyGame::SignedInPlayer()->SetLevelData(data);
        Lobby().SetPropItem(false, newest);
        // With the unlock at level 10 the mark shows at 10, 11 and 12 and is gone at 13.
        EXPECT_EQ(level < 13, SlotShown(newest, "lab_newitem"));
    }
}

TEST_F(ItemPageTest, TheInformationListHasARowPerAvailableItemAndItsArrowsFollowTheScroll) {
    Open();
    ASSERT_NO_FATAL_FAILURE(ToItemPage());
    ASSERT_TRUE(LobbyBinds(Lobby()));
    ZoGUIListBoxCol* list = LobbyShown(Lobby()).ListBox_itemIntro;
    ASSERT_NE(nullptr, list);
    // Random items bring a row of their own, placed first, once the player's level reaches the
    // unlock level in the tables. Both the number of rows and the panel shown in the first row
    // depend on it.
    const bool randomOpen =
        static_cast<int>(VeyGame::SignedInPlayer()->GetLevel()) >= Tables().GetRandomPropUnlockLevel();
    EXPECT_EQ(Lobby().mUnlockedItems.size() + (randomOpen ? 1u : 0u), list->GetItemCount());
    EXPECT_TRUE(Lobby().m_btn_itemhelp->mEnable);
    ASSERT_TRUE(PressOn(Lobby().m_btn_itemhelp, "btn_itemhelp"));
    ASSERT_TRUE(Settle());
    ZoGUIControl* row = list->GetItem(0ul);
    ASSERT_NE(nullptr, row);
    const char* first = randomOpen ? "pan_UnlockItemSP" : "pan_UnlockItem1";
    // A row holds the panels of all items and shows only the one it stands for, so the test checks
    // one that must be visible and one that must not.
    EXPECT_TRUE(PageTest::ControlOrFail<ZoGUIControl>(row, first)->mVisible);
    EXPECT_FALSE(PageTest::ControlOrFail<ZoGUIControl>(row, "pan_UnlockItemPVP1")->mVisible);
    // Each item's help draws the item as what it is.
    const std::pair<const char*, VeyGame::IconId> helps[] = {
        {"pan_UnlockItemPVP1", VeyGame::kIconHelpShield}, {"pan_UnlockItemPVP2", VeyGame::kIconHelpSword},
        {"pan_UnlockItem1", VeyGame::kIconHelpExtraTime}, {"pan_UnlockItem2", VeyGame::kIconHelpBombStart},
        {"pan_UnlockItem3", VeyGame::kIconHelpLineStart}, {"pan_UnlockItem4", VeyGame::kIconHelpScoreBoost},
        {"pan_UnlockItem5", VeyGame::kIconHelpSuperStart}};
    // All seven panels are read from the first row. Most are hidden there, but their pictures can
    // be checked all the same.
    for (const auto& [panel, icon] : helps) {
        const auto* help = PageTest::ControlOrFail<ZoGUIControl>(row, panel);
        EXPECT_TRUE(PageTest::ShowsIcon(PageTest::ControlOrFail<ZoGUIPicture>(help, "pic_icon"), icon)) << panel;
    }

    auto* up = FindControl<ZoGUIControl>(LobbyShown(Lobby()).pan_itemhelp, "pic_UpArrow");
    auto* down = FindControl<ZoGUIControl>(LobbyShown(Lobby()).pan_itemhelp, "pic_DownArrow");
    // The rows fit a margin at both ends: 10 away from the top and from the bottom shows no arrow,
    // 11 away from both shows two. At 0 of 100 only the way down is left.
    const struct {
        std::int32_t value;
        std::int32_t max;
        bool up;
        bool down;
    } kScrolls[] = {{10, 20, false, false}, {11, 22, true, true}, {0, 100, false, true}};
    for (const auto& s : kScrolls) {
        SCOPED_TRACE(s.value);
        // The scroll values are written straight into the list, so the arrows have to be worked
        // out by an explicit call.
        list->mVScrollValue = s.value;
        list->mVMaxScrollValue = s.max;
        Lobby().CalItemIntroList();
        EXPECT_EQ(s.up, up->mVisible);
        EXPECT_EQ(s.down, down->mVisible);
    }

    // No row at all: the help button is off.
    Lobby().mUnlockedItems.clear();
    PkgCS::leveldata data = VeyGame::SignedInPlayer()->GetLevelData();
    data.level = 1;
    VeyGame::SignedInPlayer()->SetLevelData(data);
    SetUnlockLevel(0, 0);
    // At level 1 the random row is closed only when the tables open it later than that. If they
    // open it from the start, there is a row and this part does not apply.
    if (Tables().GetRandomPropUnlockLevel() > 1) {
        Lobby().SetPropInfoList();
        EXPECT_EQ(0u, list->GetItemCount());
        EXPECT_FALSE(Lobby().m_btn_itemhelp->mEnable);
    }
}

// The item page's own icons (its slots' items and free tags, the carried and the free skills) lie on a small
// theme sheet of their own, and its information list's items on the seventh: the lobby loads the small one
// when the page opens and the seventh only with the list, never the second sheet's 1024 x 1024.
TEST_F(ItemPageTest, TheItemPageLoadsItsSmallSheetItsInformationListTheSeventhAndNeitherTheSecond) {
    // One of item 3 is held so that the page also has a free tag to draw, and with it every kind
    // of icon its sheet is expected to supply.
    Sample().stock = {0, 0, 1, 0, 0};
    Open();
    EXPECT_EQ(0u, PageTest::LoadedTextureNames().count("UI/Image/Menu/theme_item")) << "before the item page";
    ASSERT_NO_FATAL_FAILURE(ToItemPage());
    ASSERT_TRUE(Settle());
    // A copy of the names at this moment. It is taken before the information list opens, so what
    // the page loads can be told from what the list adds.
    const std::set<std::string> page = PageTest::LoadedTextureNames();
    EXPECT_EQ(1u, page.count("UI/Image/Menu/theme_item"));
    EXPECT_EQ(0u, page.count("UI/Image/Menu/theme_art7")) << "the page alone";
    // Its prices, lucky die and skill sockets lie on the lobby's small sheet: the lobby holds no third sheet.
    EXPECT_EQ(1u, page.count("UI/Image/Menu/theme_lobby"));
    EXPECT_EQ(0u, page.count("UI/Image/Menu/theme_art3"));
    ASSERT_TRUE(PressOn(Lobby().m_btn_itemhelp, "btn_itemhelp"));
    ASSERT_TRUE(Settle());
    const std::set<std::string> loaded = PageTest::LoadedTextureNames();
    EXPECT_EQ(1u, loaded.count("UI/Image/Menu/theme_art7")) << "the information list's items";
    EXPECT_EQ(0u, loaded.count("UI/Image/Menu/theme_art2"));
}

// ---- The round start ----

TEST_F(ItemPageTest, StartSendsTheItemsFliesAHeartOntoTheStartButtonAndLeavesForTheRound) {
    Open();
    ASSERT_NO_FATAL_FAILURE(ToItemPage());
    // Slots 0 and 2 are items 1 and 3. Leaving out slot 1 shows that the request carries item ids
    // in order and not slot positions.
    ASSERT_TRUE(PressSlot(0));
    ASSERT_TRUE(PressSlot(2));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Snapshot("lobby_item_page"));
    const std::int64_t reserved = Gold();
    const std::shared_ptr<FakeReplies::Ledger> ledger = FakeReplies::LedgerOf(Server());
    ASSERT_NE(nullptr, ledger);
    // The server's balance before the start. The page has already taken the two prices from the
    // player's shown gold, while the server has charged nothing, so the two differ by exactly that
    // sum.
    const std::int64_t held = ledger->gold;
    ASSERT_EQ(held - Tables().GetPropPrice(1, 0) - Tables().GetPropPrice(3, 0), reserved) << "the page's reservation";
    ASSERT_TRUE(PressOn(Lobby().mPages[1].start, "item page btn_start"));
    ASSERT_EQ(1u, SentCount(kCmdStartBattle));
    Frames(1);
    const auto sent = Sent(kCmdStartBattle);  // the requests are kept while they are read
    // A reference into the requests held by sent, so it must not be used after sent is gone.
    const auto& purchase = sent.back()->body.CSBattleStartReq.purchase;
    ASSERT_EQ(2u, purchase.propIdsCount);
    EXPECT_EQ(1u, purchase.propIds[0]);
    EXPECT_EQ(3u, purchase.propIds[1]);
    EXPECT_EQ(0u, purchase.sameAsLastRound);
    EXPECT_EQ(std::vector<std::int32_t>{423}, HeardOf({423}));
    // The reply came with the sending frames: the server took the items' prices, the page's
    // reservation is given back once, and the heart flies.
    EXPECT_FALSE(mLobby->mBattleRequested);
    // With 10000 gold and items worth 300, the page shows 9700 while the server still has 10000.
    // The start brings the server to 9700, and the player must end there too. Returning the
    // reservation on top of the server's balance would show 10000 again.
    EXPECT_EQ(reserved, static_cast<std::int64_t>(ledger->gold));
    EXPECT_EQ(reserved, Gold()) << "the server's balance: charged once, by the server";
    EXPECT_FALSE(mLobby->mItemCostReserved) << "returned once, not again when the page closes";
    ASSERT_TRUE(Lobby().mDropHeartPlaying);
    EXPECT_EQ(7001, PlayerData::self->userGameVO.battleId);

    // Frames of game time up to a millisecond before the second is over (a frame is cut at a
    // quarter second), then past it.
    for (int left = static_cast<int>((1.0f - Lobby().mDropHeartTime) * 1000.0f) - 1; left > 0; left -= 100) {
        Advance(left < 100 ? left : 100);
    }
    EXPECT_TRUE(Lobby().mDropHeartPlaying) << "a second of game time, not less";
    Advance(2);
    ASSERT_FALSE(Lobby().mDropHeartPlaying);
    const ZoGUIButton* start = Lobby().mPages[1].start;
    const ZoRect button = start->GetOwnRealRTAbs();
    ASSERT_TRUE(LobbyBinds(Lobby()));
    // The burst centred on the button, and the heart landed centred on the burst.
    const ZoRect burst = LobbyShown(Lobby()).pan_Anibreak->GetOwnRealRTAbs();
    // Centres are compared and not corners, because the burst, the heart and the button differ in
    // size.
    EXPECT_NEAR(button.left + button.Width() / 2.0f, burst.left + burst.Width() / 2.0f, 1.0f);
    EXPECT_NEAR(button.top + button.Height() / 2.0f, burst.top + burst.Height() / 2.0f, 1.0f);
    const ZoRect heart = LobbyShown(Lobby()).pic_AniHeart->GetOwnRealRTAbs();
    EXPECT_NEAR(burst.left + burst.Width() / 2.0f, heart.left + heart.Width() / 2.0f, 1.0f);
    EXPECT_NEAR(burst.top + burst.Height() / 2.0f, heart.top + heart.Height() / 2.0f, 1.0f);
    EXPECT_FALSE(LobbyShown(Lobby()).pic_AniHeart->mVisible);
    EXPECT_TRUE(LobbyShown(Lobby()).pan_Anibreak->mVisible);
    // Its ring rests at the 120 pixels of its box: the lobby items' large burst, their frame 74.
    EXPECT_TRUE(PageTest::ShowsIcon(LobbyShown(Lobby()).pic_Anibreak, 74));
    // The heart breaks into six of the lobby's full hearts (frame 59) round the ring, at their 32 pixels.
    for (int k = 1; k <= 6; ++k) {
        EXPECT_TRUE(PageTest::ShowsIcon(PageTest::ControlOrFail<ZoGUIPicture>(LobbyShown(Lobby()).pan_Anibreak,
                                                                              "pic_AnibreakHeart" + std::to_string(k)),
                                        59));
    }
    EXPECT_TRUE(Snapshot("lobby_heart_burst"));

    // The burst ends: the lobby goes and the timed-battle world loads.
    MainWindow& page = Lobby();
    mLobby = nullptr;  // the controller goes with its entity
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(LobbyShown(page).pan_Anistart->mVisible);
    EXPECT_EQ(nullptr, Talum::EntityManager::self->GetLiveEntity("MainWindow"));
    const WorldLoader& loader = *Game::self->GetWorldLoader();
    // The battle world may still be waiting or may already be entered after settling, and both
    // count as having left for the round.
    EXPECT_TRUE(loader.GetPendingType() == LOAD_GAME || loader.GetCurrentType() == LOAD_GAME);
    // The start makes this round's items the new last round's set, which is what a later repeat
    // price is measured against.
    EXPECT_EQ((std::vector<int>{1, 3}), [] {
        std::vector<int> ids;
        for (const PropBuy& entry : PlayerData::self->backupProps) ids.push_back(entry.propId);
        return ids;
    }());
}

// A server that takes the items' price pushes the charged balance with its answer to the start,
// before it: the page's own reservation is given back once, so the balance is the server's.
TEST_F(ItemPageTest, TheBalanceAfterTheStartIsTheServersWhenItsChargeArrivesBeforeTheAnswer) {
    Open();
    ASSERT_NO_FATAL_FAILURE(ToItemPage());
    ASSERT_TRUE(PressSlot(3));
    const int price = Tables().GetPropPrice(4, 0);
    // The press has already reserved the price, so adding it back gives the balance before it.
    // That is also what the server still holds.
    const std::int64_t before = Gold() + price;
    const std::shared_ptr<FakeReplies::Ledger> ledger = FakeReplies::LedgerOf(Server());
    ASSERT_NE(nullptr, ledger);
    ASSERT_EQ(before, static_cast<std::int64_t>(ledger->gold));
    // The reply shares ownership of the ledger and keeps its own copy of the price, so both are
    // there whenever the request arrives.
    Server().SetReply(kCmdStartBattle, [ledger, price](const PkgCS::CSPKG& request) {
        ledger->gold -= static_cast<std::uint32_t>(price);
        // The order of the steps is the point of the test: the new balance goes out first and the
        // answer to the start second. The answer repeats the request's sequence number.
        return std::vector<FakeGameServer::Step>{
            ledger->Push(), {FakePackages::Package(601, request.head.sequence, "", [](PkgCS::CSPKGBody& body) {
                body.CSBattleStartRes.result = 0;
                body.CSBattleStartRes.battleId = 7001;
            })}};
    });
    ASSERT_TRUE(PressOn(Lobby().mPages[1].start, "item page btn_start"));
    Frames(3);
    ASSERT_EQ(7001, PlayerData::self->userGameVO.battleId) << "the start was answered";
    EXPECT_EQ(before - price, static_cast<std::int64_t>(ledger->gold));
    // With 1000 gold and a price of 100, the page shows 900 and the server then pushes 900. Adding
    // the reservation back when the answer comes would show 1000, so the balance has to stay at
    // 900.
    EXPECT_EQ(before - price, Gold()) << "charged once, by the server";
    EXPECT_FALSE(mLobby->mItemCostReserved);
}

TEST_F(ItemPageTest, RefusedStartsBringTheStartButtonBackWithTheirMessages) {
    // The same code can end in two ways: -3 opens the heart shop only when no heart is left, and
    // with two hearts it brings neither shop nor message. The row with -900005 is the only one
    // that goes through the bonus stage request.
    const struct {
        const char* what;
        std::int32_t code;
        std::int32_t hearts;
        int text;  // 0: no message
        bool heartShop;
    } kCases[] = {
        {"bonus stage gone", -900005, 5, 530030, false},
        {"no gold", -1, 5, 100035, false},
        {"no hearts", -3, 0, 0, true},
        {"two hearts", -3, 2, 0, false},
        {"other", -7, 5, 530030, false},
    };
    // As in the test with too little gold, 50 diamonds make the no-gold answer offer gold, text
    // 100035, and not diamonds.
    Sample().diamonds = 50;
    Open();
    ASSERT_NO_FATAL_FAILURE(ToItemPage());
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        // The reply's field is unsigned, so a negative code travels as its 32-bit pattern: -1
        // becomes 4294967295.
        const auto result = static_cast<std::uint32_t>(c.code);
        Server().SetReply(kCmdStartBattle, [result](const PkgCS::CSPKG& request) {
            return std::vector<FakeGameServer::Step>{FakeGameServer::Step{
                FakePackages::Package(601, request.head.sequence, request.head.openId,
                                      [result](PkgCS::CSPKGBody& body) { body.CSBattleStartRes.result = result; })}};
        });
        // Both kinds of start get the same result, because the pending bonus stage set below
        // decides which of the two is sent.
        Server().SetReply(1269, [result](const PkgCS::CSPKG& request) {
            return std::vector<FakeGameServer::Step>{FakeGameServer::Step{FakePackages::Package(
                1270, request.head.sequence, request.head.openId,
                [result](PkgCS::CSPKGBody& body) { body.CSBonusStageStartRes.result = result; })}};
        });
        PkgCS::heartdata hearts{};
        hearts.heartCount = static_cast<std::uint32_t>(c.hearts);
        hearts.heartTime = VeyGame::SignedInPlayer()->GetServerMoniTime();
        VeyGame::SignedInPlayer()->GetHeart().SetHeartInfo(hearts);
        // The id has bits set in both halves. If it were cut to 32 bits on its way, only 3 would
        // arrive and the comparison below would fail.
        VeyGame::SignedInPlayer()->mPendingBonusStageId = c.code == -900005 ? 0x0000000500000003ull : 0;
        auto* shop = Page<BuyShopImpl>(PanelType_BuyShop);
        // Resets the shop's page, so that a shop opened by an earlier row cannot pass for one
        // opened by this row. The shop may not exist yet, hence the check.
        if (shop != nullptr) shop->mOpenPage = BuyShopImpl::kPageNone;
        const std::size_t boxes = Boxes().size();
        mLobby->StartBattle();
        Frames(3);
        EXPECT_FALSE(mLobby->mBattleRequested);
        EXPECT_TRUE(Lobby().mInputEnabled);
        ASSERT_TRUE(LobbyBinds(Lobby()));
        EXPECT_TRUE(LobbyShown(Lobby()).swip_main->mCanMove);
        EXPECT_TRUE(Lobby().mPages[0].start->mEnable);
        EXPECT_FALSE(Lobby().mDropHeartPlaying);
        if (c.text != 0) {
            ASSERT_LT(boxes, Boxes().size());
            EXPECT_EQ(Text(c.text), LastBoxText());
            // The second button is tried first. On the gold prompt button 0 buys and would open
            // the shop, which would disturb the rows that follow.
            ASSERT_TRUE(AnswerBox(1) || AnswerBox(0));
        } else {
            EXPECT_EQ(boxes, Boxes().size());
        }
        EXPECT_EQ(c.heartShop, shop != nullptr && shop->mOpenPage == BuyShopImpl::kPageHeart);
        if (c.code == -900005) {
            // The pending id must be cleared by the refusal. If it stayed, the next start would
            // ask for the bonus stage once more.
            EXPECT_EQ(0u, VeyGame::SignedInPlayer()->mPendingBonusStageId);
            EXPECT_EQ(1u, Sent(PkgCS::kCmdBonusStageStartReq).size())
                << "a pending bonus stage asks 1269 with its 64-bit id";
            EXPECT_EQ(0x0000000500000003ull,
                      Sent(PkgCS::kCmdBonusStageStartReq).back()->body.CSBonusStageStartReq.bonusStageId);
        }
        ASSERT_TRUE(Settle());
    }
}

TEST_F(ItemPageTest, AReplyWhileThePetPagesAreUpChangesNothingAndTheItemPageWaitsForTheReply) {
    Open();
    ASSERT_NO_FATAL_FAILURE(ToItemPage());
    ASSERT_TRUE(PressSlot(1));
    // With no reply set the request stays unanswered, which keeps the lobby in its waiting state
    // for the rest of the test.
    Server().ClearReply(kCmdStartBattle);
    mLobby->StartBattle();
    Frames(2);
    ASSERT_TRUE(mLobby->mBattleRequested);
    // The mark of the chosen slot is hidden by hand. A redraw would bring it back, so if it is
    // still hidden after the event, the page skipped the redraw.
    SetVisibleAtOnce(SlotChild(1, "pan_seleced"), false);
    PostPlain(156);
    EXPECT_FALSE(SlotShown(1, "pan_seleced")) << "156 redraws no slot while the start is asked";
    // Puts the pet page on top of the lobby's stack before the answer arrives. In that state the
    // answer must leave the waiting flag, the gold and the heart as they are.
    mLobby->PushUIStatus(kUIStatusPetHome);
    const std::int64_t gold = Gold();
    PostInt(262, 9);
    EXPECT_TRUE(mLobby->mBattleRequested);
    EXPECT_EQ(gold, Gold());
    EXPECT_FALSE(Lobby().mDropHeartPlaying);
}

TEST_F(ItemPageTest, AHeldStartOffersTheRetryWhichAsksAgain) {
    Open();
    ASSERT_NO_FATAL_FAILURE(ToItemPage());
    Server().ClearReply(kCmdStartBattle);
    mLobby->StartBattle();
    const std::size_t boxes = Boxes().size();
    // Lets game time pass in steps of 1000 ms until a box appears. The limit of 90 steps makes a
    // missing message fail the check below instead of looping for ever.
    for (int i = 0; i < 90 && Boxes().size() == boxes; ++i) Advance(1000);
    ASSERT_EQ(boxes + 1, Boxes().size()) << "the request hub's retry message";
    EXPECT_TRUE(mLobby->mBattleRequested) << "still waiting for an answer";
    ASSERT_TRUE(AnswerBox(0));
    Frames(2);
    // One request from the first start and one from the retry. Only the newest is read, and its
    // flag tells the server that it is a repeat.
    ASSERT_EQ(2u, Sent(kCmdStartBattle).size());
    EXPECT_EQ(1u, Sent(kCmdStartBattle).back()->body.CSBattleStartReq.flag) << "the retry says so";
}

}  // namespace
}  // namespace LobbyTest
