// The item choice page in the whole game: stage 6 of the sample world, opened from its card. The
// sample's three items taken into a stage: 1 and 2 in gold (300 and 500, again for 200 and 350), 3
// in diamonds (6), item 2 held twice; the other places hold no item; the first random draw is free. Choosing takes the
// price from the player's money at once and gives it back on leaving; the start goes to the fake server (698), whose
// answers start the level or bring the page back.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameNetHandler.h"
#include "IconPicture.h"
#include "Ledger.h"
#include "PanelCenter.h"
#include "Player.h"
#include "PuzzleCommonHeadImpl.h"
#include "PuzzleGameManager.h"
#include "RemoveLogic/GameData/PuzzleGameData.h"
#include "RemoveLogic/LayerData/PuzzleItemTypes.h"
#include "RemoveLogic/PuzzleBoard/PuzzleBoard.h"
#include "RemoveLogic/PuzzleGameAI.h"
#include "SignedInPlayer.h"
#include "StartPagesTestSupport.h"
#include "WorldLoader.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"

namespace LevelModeTest {
namespace {

using VeyGame::PuzzlePropImpl;
using VeyGame::PuzzleWindowComp;

// Whether the centre of the control centred lies on the centre of the control on, to a pixel.
::testing::AssertionResult CentredOn(const ZoGUIControl* on, const ZoGUIControl* centred) {
    const ZoRect outer = on->GetOwnRealRTAbs();
    const ZoRect inner = centred->GetOwnRealRTAbs();
    const float dx = (outer.left + outer.Width() / 2.0f) - (inner.left + inner.Width() / 2.0f);
    const float dy = (outer.top + outer.Height() / 2.0f) - (inner.top + inner.Height() / 2.0f);
    if (std::fabs(dx) <= 1.0f && std::fabs(dy) <= 1.0f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << centred->mName << "'s centre is " << dx << ", " << dy << " off "
                                         << on->mName << "'s";
}

class ItemPage : public StartPages {
protected:
    void SetUp() override {
        StartPages::SetUp();
        Sample().gold = 3000;
        Sample().diamonds = 100;
    }
    // A finger on a slot's normal face and off again, as a player chooses.
    ::testing::AssertionResult TapSlot(int i) {
        ZoGUIControl* face = ItemsUi().pan_normal[i];
        if (auto touchable = PageTest::Touchable(face, "slot " + std::to_string(i)); !touchable) return touchable;
        PageTest::Tap(face);
        Frames(1);
        return ::testing::AssertionSuccess();
    }
    bool Chosen(int i) const { return Items()->IsChosen(i); }
    // A discount of the item's price (kind 110) that runs now, in place of those before it.
    static void Discount(std::uint32_t item, std::uint32_t percent) {
        PkgCS::CSOperaActivityInfoNtf sale{};
        sale.activityCount = 1;
        sale.activities[0].activityType = 110;
        sale.activities[0].startTime = 1690000000;
        sale.activities[0].endTime = 1900000000;
        sale.activities[0].targetId = item;
        sale.activities[0].discount = percent;
        VeyGame::SignedInPlayer()->GetPuzzleSystem().RefreshActivityDiscountData(sale);
    }
    std::uint32_t Gold() const { return VeyGame::SignedInPlayer()->GetGold(); }
    std::int32_t Diamonds() const { return VeyGame::SignedInPlayer()->GetDiamond(); }
    std::vector<std::int32_t> History() const { return VeyGame::SignedInPlayer()->mPropSelectHistory; }
    std::vector<int> Markers() const {
        std::vector<int> lit;
        for (ZoGUIPictureCondition* marker : ItemsUi().piccon_item) lit.push_back(static_cast<int>(marker->mIndex));
        return lit;
    }
};

TEST_F(ItemPage, SlotsShowTheirPricesHeldCountsAndDiscount) {
    ASSERT_TRUE(EnterLevelMode());
    ASSERT_TRUE(OpenItems(6));
    ASSERT_EQ(3u, Items()->mProps.size());
    // Gold, not held.
    EXPECT_EQ("300", TextOfLabel(ItemsUi().pan_seleced_lab_pricenum[0]));
    EXPECT_TRUE(On(ItemsUi().pan_seleced_lab_pricenum[0]));
    EXPECT_EQ(0u, ItemsUi().picc_cost1[0]->mIndex);
    EXPECT_FALSE(On(ItemsUi().pan_normal_pic_free[0]));
    // Held twice: the count and the free mark, no price.
    EXPECT_TRUE(On(ItemsUi().pan_normal_pic_free[1]));
    EXPECT_EQ("2", TextOfLabel(ItemsUi().pan_normal_lab_ItemNum[1]));
    EXPECT_FALSE(On(ItemsUi().pan_seleced_lab_pricenum[1]));
    EXPECT_FALSE(On(ItemsUi().picc_cost1[1]));
    // Diamonds.
    EXPECT_EQ("6", TextOfLabel(ItemsUi().pan_seleced_lab_pricenum[2]));
    EXPECT_EQ(1u, ItemsUi().picc_cost1[2]->mIndex);
    EXPECT_FALSE(On(ItemsUi().lab_discount[2]));
    EXPECT_FALSE(On(ItemsUi().lab_Activityitem[2]));
    EXPECT_EQ(Text(100300), TextOfLabel(ItemsUi().pan_normal_lab_itemname[0]));
    // The places no item fills: locked, waiting, nameless.
    for (std::size_t i = 3; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(On(ItemsUi().pan_normal_pic_itemlock[i]));
        EXPECT_TRUE(PageTest::ShowsIcon(ItemsUi().pan_normal_pic_itemlock[i], VeyGame::kIconItemSlotLock));
        EXPECT_TRUE(PageTest::ShowsIcon(ItemsUi().pan_newguide_pic_itemlock[i], VeyGame::kIconItemSlotLock));
        EXPECT_TRUE(On(ItemsUi().pan_normal_lab_waiting[i]));
        EXPECT_FALSE(On(ItemsUi().pan_normal_lab_itemname[i]));
    }
    // Each slot shows its item drawn as what it is, at the size the slot shows it, chosen or not.
    constexpr VeyGame::IconId kIcons[] = {VeyGame::kIconExtraMoves, VeyGame::kIconColorBomb,
                                          VeyGame::kIconStripedCandy};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        for (const ZoGUIControl* picture :
             {static_cast<const ZoGUIControl*>(ItemsUi().picc_itemunlock[i]),
              static_cast<const ZoGUIControl*>(ItemsUi().pan_normal_picc_itemselect[i])}) {
            ASSERT_EQ(1u, picture->mBackFrames.size());
            const ZoGUIFrameRef& icon = picture->mBackFrames[0].mFrame;
            EXPECT_EQ(static_cast<std::uint32_t>(kIcons[i]), icon.mFrameID);
            EXPECT_EQ(picture->GetOwnRealRTAbs().Width(), icon.GetFrameBounding().Width());
        }
    }
    EXPECT_EQ(Text(100038), Label("lab_puzzleitemdesc"));
    EXPECT_EQ("0", Label("lab_totalmoney1"));
    EXPECT_EQ("0", Label("lab_totalmoney2"));
    EXPECT_FALSE(On(ItemsUi().lab_cutinfo));
    EXPECT_TRUE(On(ItemsUi().btn_start));
    EXPECT_FALSE(On(ItemsUi().pan_Activity));
    // The start and the activity start stand on the card, not below it.
    ASSERT_NE(nullptr, Find(VeyGame::PanelType_PuzzleProp, "ChallengeListBK"));
    const ZoRect card = Find(VeyGame::PanelType_PuzzleProp, "ChallengeListBK")->GetOwnRealRTAbs();
    for (const char* name : {"btn_start", "pan_Activity", "btn_startChrisActivityGame", "btn_close"}) {
        SCOPED_TRACE(name);
        const ZoGUIControl* control = Find(VeyGame::PanelType_PuzzleProp, name);
        ASSERT_NE(nullptr, control);
        const ZoRect rect = control->GetOwnRealRTAbs();
        EXPECT_TRUE(rect.left >= card.left && rect.right <= card.right && rect.top >= card.top &&
                    rect.bottom <= card.bottom)
            << rect.left << "," << rect.top << " " << rect.right << "," << rect.bottom;
    }
    // Every figure says what it counts. The held item's free mark and the free first draw read Free;
    // the unheld slot shows its price and no such word.
    const VeyGame::LeveltoolsBinder ui = ItemsUi();
    EXPECT_TRUE(On(ui.pan_normal_lab_FreeTip[1]));
    EXPECT_EQ("Free", TextOfLabel(ui.pan_normal_lab_FreeTip[1]));
    EXPECT_FALSE(On(ui.pan_normal_lab_FreeTip[0]));
    EXPECT_FALSE(On(ui.pan_normal_lab_FreeTip[2]));
    EXPECT_FALSE(On(ui.lab_HeldTip[0])) << "an item not held shows its price, no count";
    ASSERT_TRUE(On(ui.pan_price_pic_free)) << "the first draw is free";
    EXPECT_TRUE(On(ui.pan_price_lab_FreeTip));
    EXPECT_EQ("Free", TextOfLabel(ui.pan_price_lab_FreeTip));
    // Each caption stands left of its figure on the figure's line, or over it, and inside the card.
    const struct {
        const ZoGUILabel* caption;
        const ZoGUIControl* figure;
        const char* text;
        bool above;
    } captions[] = {
        {ui.lab_MarkersTip, ui.piccon_item[0], "Items taken", false},
        {ui.lab_HeldTip[1], ui.pan_normal_lab_ItemNum[1], "Held", false},
        {ui.lab_PetScoreTip, ui.lab_PetScore, "Score bonus", true},
        {ui.lab_PetMoneyTip, ui.lab_PetMoney, "Coin bonus", true},
        {ui.lab_FruitLvTip, ui.lab_lvnum, "Lv", false},
        {ui.lab_AttackTip, ui.lab_At, "Attack", false},
        {ui.lab_TotalTip, ui.pic_TotalGold, "To pay", false},
    };
    for (const auto& c : captions) {
        SCOPED_TRACE(c.text);
        ASSERT_NE(nullptr, c.caption);
        ASSERT_NE(nullptr, c.figure);
        EXPECT_TRUE(On(c.caption));
        EXPECT_TRUE(On(c.figure));
        EXPECT_EQ(c.text, TextOfLabel(c.caption));
        const ZoRect at = c.caption->GetOwnRealRTAbs();
        const ZoRect figure = c.figure->GetOwnRealRTAbs();
        if (c.above) {
            EXPECT_LE(at.bottom, figure.top);
            EXPECT_LT(figure.top - at.bottom, 8);
        } else {
            EXPECT_LE(at.right, figure.left);
            EXPECT_LT(at.top, figure.bottom);
            EXPECT_GT(at.bottom, figure.top);
        }
        EXPECT_TRUE(at.left >= card.left && at.right <= card.right && at.top >= card.top && at.bottom <= card.bottom);
    }
    EXPECT_EQ('+', TextOfLabel(ui.lab_PetScore).front()) << "a bonus in per cent";
    // The totals' figures follow their currencies' icons, the coins' before the diamonds'.
    EXPECT_LE(ui.pic_TotalGold->GetOwnRealRTAbs().right, ui.lab_totalmoney1->GetOwnRealRTAbs().left);
    EXPECT_LE(ui.lab_totalmoney1->GetOwnRealRTAbs().right, ui.pic_TotalDiamond->GetOwnRealRTAbs().left);
    EXPECT_LE(ui.pic_TotalDiamond->GetOwnRealRTAbs().right, ui.lab_totalmoney2->GetOwnRealRTAbs().left);
    EXPECT_TRUE(Snapshot("level-item-page"));
    // A running discount: the full price struck through and the half price beside it.
    Discount(3, 50);
    Items()->ShowItemPrice(2, false);
    EXPECT_TRUE(On(ItemsUi().lab_Activityitem[2]));
    EXPECT_TRUE(On(ItemsUi().lab_Strikey[2]));
    EXPECT_EQ("6", TextOfLabel(ItemsUi().pan_seleced_lab_pricenum[2]));
    EXPECT_EQ("3", TextOfLabel(ItemsUi().lab_discount[2]));
}

TEST_F(ItemPage, HostileDiscountsNeitherWrapNorPayThePlayer) {
    ASSERT_TRUE(EnterLevelMode());
    ASSERT_TRUE(OpenItems(6));
    const struct {
        int slot;
        std::uint32_t percent;
        const char* shown;
        bool chosen;
        std::uint32_t gold;  // once chosen
    } kCases[] = {
        // Item 1 (300 gold): a percent that reads negative shows nothing to pay and pays nothing
        // out; gold is taken at its price.
        {0, 2147483648u, "0", true, 2700},
        // Item 3 (6 diamonds) at 2147483647 per cent: worked in 64 bits, more than the player
        // holds (the shop opens, so last).
        {2, 2147483647u, "128849018", false, 3000},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.percent);
        Discount(static_cast<std::uint32_t>(c.slot + 1), c.percent);
        Items()->ShowItemPrice(c.slot, false);
        EXPECT_EQ(c.shown, TextOfLabel(ItemsUi().lab_discount[c.slot]));
        ASSERT_TRUE(TapSlot(c.slot));
        EXPECT_EQ(c.chosen, Chosen(c.slot));
        EXPECT_EQ(c.gold, Gold());
        EXPECT_EQ(100, Diamonds());
        if (Chosen(c.slot)) {
            ASSERT_TRUE(TapSlot(c.slot));
        }
    }
}

TEST_F(ItemPage, ChoosingTakesThePriceAndUnchoosingGivesBackWhatWasTaken) {
    ASSERT_TRUE(EnterLevelMode());
    ASSERT_TRUE(OpenItems(6));
    ClearEvents();
    ASSERT_TRUE(TapSlot(0));
    EXPECT_TRUE(Chosen(0));
    EXPECT_TRUE(Heard(301));
    EXPECT_EQ(2700u, Gold());
    EXPECT_EQ("300", Label("lab_totalmoney1"));
    EXPECT_EQ(Text(100310), Label("lab_puzzleitemdesc"));
    EXPECT_EQ((std::vector<int>{1, 0, 0}), Markers());
    // The chosen slot's mark and the random item's empty mark are stars drawn at the sizes they are shown,
    // the latter the dim star of the three marks beside it.
    EXPECT_TRUE(PageTest::ShowsIcon(ItemsUi().pic_right[0], VeyGame::kIconUnlockStars));
    EXPECT_TRUE(PageTest::ShowsListedIcon(ItemsUi().piccon_itemSP, VeyGame::kIconLobbyStarDim));
    EXPECT_TRUE(PageTest::ShowsListedIcon(ItemsUi().piccon_item[1], VeyGame::kIconLobbyStarDim));
    ASSERT_TRUE(TapSlot(2));
    EXPECT_EQ(94, Diamonds());
    EXPECT_EQ("6", Label("lab_totalmoney2"));
    // A held item costs nothing.
    ASSERT_TRUE(TapSlot(1));
    EXPECT_EQ(2700u, Gold());
    EXPECT_EQ((std::vector<std::int32_t>{1, 2, 3}), History());
    EXPECT_EQ((std::vector<int>{1, 1, 1}), Markers());
    // A discount that starts during the visit changes nothing of what item 3 took.
    Discount(3, 50);
    ClearEvents();
    ASSERT_TRUE(TapSlot(2));
    EXPECT_FALSE(Chosen(2));
    EXPECT_TRUE(Heard(302));
    EXPECT_EQ(100, Diamonds()) << "the six taken come back, not the three it costs now";
    // Taken again, the discount is charged on diamonds: 3 of 6.
    ASSERT_TRUE(TapSlot(2));
    EXPECT_EQ(97, Diamonds());
    EXPECT_EQ("3", Label("lab_totalmoney2"));
    EXPECT_EQ("3", TextOfLabel(ItemsUi().pan_seleced_lab_pricenumse[2]));
    ASSERT_TRUE(TapSlot(2));
    EXPECT_EQ(100, Diamonds());
    ASSERT_TRUE(TapSlot(0));
    EXPECT_EQ(3000u, Gold());
    EXPECT_EQ(Text(100038), Label("lab_puzzleitemdesc"));
}

TEST_F(ItemPage, TooLittleMoneyOpensTheShopAndLeavesTheSlot) {
    Sample().gold = 100;
    Sample().diamonds = 5;
    ASSERT_TRUE(EnterLevelMode());
    ASSERT_TRUE(OpenItems(6));
    ASSERT_TRUE(TapSlot(0));
    EXPECT_FALSE(Chosen(0));
    EXPECT_EQ(PuzzleWindowComp::kWndBuyGold, mComp->mCurWndType);
    mComp->RollBack();
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(TapSlot(2));
    EXPECT_FALSE(Chosen(2));
    EXPECT_EQ(PuzzleWindowComp::kWndBuyDiamond, mComp->mCurWndType);
    EXPECT_EQ(5, Diamonds());
    ASSERT_EQ(1u, Boxes().size()) << "the player is told why";
    EXPECT_EQ(std::vector<std::string>{Text(530082)}, Boxes()[0].texts);
}

TEST_F(ItemPage, TheLastChoiceIsNotChosenAgainButTakenAgainCostsItsRepeatPriceAndCloseRestoresAll) {
    Sample().diamonds = 9;
    ASSERT_TRUE(EnterLevelMode());
    // Item 9 has no slot; item 5 costs 10 of the 9 diamonds; item 1 was chosen last time.
    VeyGame::SignedInPlayer()->mPropSelectHistory = {9, 5, 1};
    ASSERT_TRUE(OpenItems(6));
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(Chosen(i)) << "nothing is chosen for the player: slot " << i;
    EXPECT_EQ(3000u, Gold()) << "nothing is charged before a tap";
    EXPECT_EQ(9, Diamonds());
    EXPECT_EQ("0", Label("lab_totalmoney1"));
    EXPECT_FALSE(On(ItemsUi().lab_cutinfo));
    EXPECT_EQ((std::vector<int>{0, 0, 0}), Markers());
    // Item 1 taken again: the price the note shows is the one taken.
    ASSERT_TRUE(TapSlot(0));
    EXPECT_EQ(2800u, Gold()) << "the repeat price";
    EXPECT_EQ("300", Label("lab_totalmoney1")) << "the total keeps the normal price";
    EXPECT_TRUE(On(ItemsUi().lab_cutinfo));
    EXPECT_EQ("200", Label("lab_cutmoney"));
    ASSERT_TRUE(TapSlot(2));
    EXPECT_EQ(3, Diamonds());
    EXPECT_EQ((std::vector<std::int32_t>{1, 3}), History());

    // A second show during the visit keeps the choice and what it took.
    mComp->EnterBuyShop(PuzzleWindowComp::kWndBuyDiamond, true);
    mComp->RollBack();
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Chosen(0));
    EXPECT_TRUE(Chosen(2));
    EXPECT_EQ(3, Diamonds());

    ClearEvents();
    ASSERT_TRUE(Press(VeyGame::PanelType_PuzzleProp, "btn_close"));
    EXPECT_TRUE(Heard(297));
    EXPECT_EQ(PuzzleWindowComp::kWndDetail, mComp->mCurWndType);
    EXPECT_EQ(3000u, Gold());
    EXPECT_EQ(9, Diamonds());
    EXPECT_EQ((std::vector<std::int32_t>{9, 5, 1}), History()) << "the history of before the visit";
}

TEST_F(ItemPage, TheNextStagesPageOpensWithNothingChosenAndAStartWithoutATapIsChargedNothing) {
    ASSERT_TRUE(EnterLevelMode());
    // The last stage was played with items 1 and 3, as its page recorded them.
    VeyGame::SignedInPlayer()->mPropSelectHistory = {1, 3};
    ASSERT_TRUE(OpenItems(6));
    EXPECT_FALSE(Chosen(0));
    EXPECT_FALSE(Chosen(2));
    EXPECT_EQ(3000u, Gold()) << "the currency bar is not charged before a tap";
    EXPECT_EQ(100, Diamonds());
    ASSERT_TRUE(Press(VeyGame::PanelType_PuzzleProp, "btn_start"));
    ASSERT_TRUE(Await(618));
    const auto sent = Sent(PkgCS::kCmdStageStartReq);
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(0u, sent[0]->body.CSStageStartReq.itemsCount) << "no item the player did not take";
    ASSERT_NE(nullptr, FakeReplies::LedgerOf(Server()));
    EXPECT_EQ(3000u, FakeReplies::LedgerOf(Server())->gold);
    EXPECT_EQ(100u, FakeReplies::LedgerOf(Server())->diamonds);
}

TEST_F(ItemPage, AToolTakenOnTheOfferComesChosenAtItsPriceOnce) {
    ASSERT_TRUE(EnterLevelMode());
    // The tool offer after a lost stage: tool 3 confirmed at its 6 diamonds.
    VeyGame::SignedInPlayer()->mPropSelectHistory = {3};
    VeyGame::SignedInPlayer()->mPropSelectConfirmed = true;
    ASSERT_TRUE(OpenItems(6));
    EXPECT_TRUE(Chosen(2));
    EXPECT_EQ(94, Diamonds());
    EXPECT_EQ("6", Label("lab_totalmoney2"));
    EXPECT_FALSE(VeyGame::SignedInPlayer()->mPropSelectConfirmed) << "the offer is taken once";
    ASSERT_TRUE(Press(VeyGame::PanelType_PuzzleProp, "btn_close"));
    EXPECT_EQ(100, Diamonds());
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Press("btn_start"));
    Frames(2);
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(Chosen(2)) << "the next visit chooses nothing";
    EXPECT_EQ(100, Diamonds());
}

TEST_F(ItemPage, ATimeLimitStageLocksTheFirstSlotAndTheRandomItem) {
    ASSERT_TRUE(EnterLevelMode());
    SetSummary(6, {{5, 900, 0}}, 2);
    ASSERT_TRUE(OpenItems(6));
    EXPECT_FALSE(ItemsUi().pan_normal[0]->mEnable);
    EXPECT_FALSE(ItemsUi().pan_Selectitem->mEnable);
    ASSERT_TRUE(TapSlot(2));
    EXPECT_TRUE(Chosen(2));
    Items()->OnItemSelect(0);
    EXPECT_FALSE(Chosen(0));
    EXPECT_EQ((std::vector<int>{1, 0, 0}), Markers());
    ASSERT_TRUE(Press(VeyGame::PanelType_PuzzleProp, "btn_start"));
    Frames(1);
    const auto sent = Sent(PkgCS::kCmdStageStartReq);
    ASSERT_EQ(1u, sent.size());
    ASSERT_EQ(1u, sent[0]->body.CSStageStartReq.itemsCount);
    EXPECT_EQ(3u, sent[0]->body.CSStageStartReq.items[0]);
    EXPECT_EQ(0xFFFFFFFFu, sent[0]->body.CSStageStartReq.randomItemType) << "no random item in a time-limit stage";
}

TEST_F(ItemPage, AGuideStageShowsTheGuideFacesAndNoDraw) {
    ASSERT_TRUE(EnterLevelMode());
    SetSummary(6, {{5, 900, 0}}, 0, 0, true);
    ASSERT_TRUE(OpenItems(6));
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(On(ItemsUi().pan_normal[i]));
        EXPECT_TRUE(On(ItemsUi().pan_newguide[i]));
        // An item is locked in the guide; a place without one waits.
        EXPECT_EQ(i < 3, On(ItemsUi().lab_locked[i]));
        EXPECT_EQ(i >= 3, On(ItemsUi().pan_newguide_lab_waiting[i]));
    }
    EXPECT_EQ(Text(100300), TextOfLabel(ItemsUi().pan_newguide_lab_itemname[0]));
    EXPECT_EQ("", Label("lab_puzzleitemdesc"));
    EXPECT_TRUE(On(ItemsUi().pan_itemSP_pic_itemlock));
    EXPECT_TRUE(PageTest::ShowsIcon(ItemsUi().pan_itemSP_pic_itemlock, VeyGame::kIconRandomItemLock));
    Items()->OpenGetRandomItemPanel();
    EXPECT_FALSE(On(ItemsUi().ItemSP_Panel)) << "no draw in a guide stage";
}

TEST_F(ItemPage, WithoutHeartsTheStartOpensTheHeartShop) {
    Sample().hearts = 0;
    ASSERT_TRUE(EnterLevelMode());
    ASSERT_TRUE(OpenItems(6));
    ASSERT_TRUE(Press(VeyGame::PanelType_PuzzleProp, "btn_start"));
    EXPECT_EQ(PuzzleWindowComp::kWndBuyHeart, mComp->mCurWndType);
    Frames(2);
    EXPECT_TRUE(Sent(PkgCS::kCmdStageStartReq).empty());
}

TEST_F(ItemPage, ARefusedStartReenablesTheButtonAndA106LeavesThePage) {
    ASSERT_TRUE(EnterLevelMode());
    ASSERT_TRUE(OpenItems(6));
    VeyGame::SignedInPlayer()->GetPuzzleSystem().mCurStageID.stageId = 38;  // answered with result 1
    ASSERT_TRUE(TapSlot(0));
    ClearEvents();
    ASSERT_TRUE(Press(VeyGame::PanelType_PuzzleProp, "btn_start"));
    EXPECT_FALSE(ItemsUi().btn_start->mEnable);
    EXPECT_EQ(3000u, Gold()) << "the preview is given back when the start is sent";
    ASSERT_TRUE(Await(619));
    EXPECT_FALSE(Heard(620));
    EXPECT_TRUE(ItemsUi().btn_start->mEnable);
    EXPECT_EQ(PuzzleWindowComp::kWndProp, mComp->mCurWndType);

    VeyGame::SignedInPlayer()->GetPuzzleSystem().mCurStageID.stageId = 37;  // refused with -106
    ClearEvents();
    ASSERT_TRUE(Press(VeyGame::PanelType_PuzzleProp, "btn_start"));
    ASSERT_TRUE(Await(620));
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(Text(100013), Boxes().front().texts.at(0));
    EXPECT_FALSE(Items()->mEntered);
}

TEST_F(ItemPage, TheStartFliesTheHeartIntoTheButtonAndTheLevelStartsOnStageSix) {
    ASSERT_TRUE(EnterLevelMode());
    ASSERT_TRUE(OpenItems(6));
    ASSERT_TRUE(TapSlot(0));
    ASSERT_TRUE(TapSlot(2));
    ClearEvents();
    ASSERT_TRUE(Press(VeyGame::PanelType_PuzzleProp, "btn_start"));
    EXPECT_TRUE(Heard(293));
    Frames(1);
    const auto sent = Sent(PkgCS::kCmdStageStartReq);
    ASSERT_EQ(1u, sent.size());
    const PkgCS::CSStageStartReq& asked = sent[0]->body.CSStageStartReq;
    EXPECT_EQ(6u, asked.stageId);
    ASSERT_EQ(2u, asked.itemsCount);
    EXPECT_EQ(1u, asked.items[0]);
    EXPECT_EQ(3u, asked.items[1]);
    EXPECT_EQ(0u, asked.randomItemType);
    EXPECT_EQ((std::vector<int>{1, 3}), VeyGame::SignedInPlayer()->GetPuzzleSystem().mChooseItems);
    ASSERT_TRUE(Await(618));
    EXPECT_TRUE(Items()->mFlying);
    EXPECT_TRUE(On(ItemsUi().pic_AniHeart));
    // The heart leaves from the top bar's hearts and ends at the start button's centre.
    auto* head = Page<VeyGame::PuzzleCommonHeadImpl>(VeyGame::PanelType_PuzzleCommonHead);
    ASSERT_NE(nullptr, head);
    EXPECT_FLOAT_EQ(head->GetHeartPos().x, Items()->mFlightFrom.x);
    EXPECT_FLOAT_EQ(head->GetHeartPos().y, Items()->mFlightFrom.y);
    Frames(15);
    EXPECT_TRUE(Snapshot("level-heart-flight"));
    for (int i = 0; i < 40 && Items() != nullptr && Items()->mFlying; ++i) Frames(1);
    EXPECT_FALSE(Items()->mFlying);
    EXPECT_TRUE(On(ItemsUi().pan_Anibreak)) << "the burst plays";
    // The burst centred on the start button, and the heart landed centred on the burst.
    EXPECT_TRUE(CentredOn(ItemsUi().btn_start, ItemsUi().pan_Anibreak));
    EXPECT_TRUE(CentredOn(ItemsUi().pan_Anibreak, ItemsUi().pic_AniHeart));
    EXPECT_TRUE(PageTest::ShowsIcon(ItemsUi().pic_Anibreak, 74)) << "the lobby items' burst ring at its 120 pixels";
    // The heart breaks into six of the lobby's full hearts (frame 59) round the ring, at their 32 pixels.
    for (int k = 1; k <= 6; ++k) {
        EXPECT_TRUE(PageTest::ShowsIcon(
            PageTest::ControlOrFail<ZoGUIPicture>(ItemsUi().pan_Anibreak, "pic_AnibreakHeart" + std::to_string(k)),
            59));
    }
    EXPECT_TRUE(Snapshot("level-heart-burst"));
    for (int i = 0; i < 300 && (Loader().GetCurrentType() != VeyGame::LOAD_PUZZLEGAME || Loader().IsScreened()); ++i) {
        Frames(1);
    }
    ASSERT_EQ(VeyGame::LOAD_PUZZLEGAME, Loader().GetCurrentType());
    EXPECT_EQ(6, VeyGame::PuzzleGameData::GetInstance()->mBoardData.mStageId);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Snapshot("level-stage-6"));
}

// What an item's text promises at the start is what the stage starts with: the item named a colour
// bomb puts one on the board, the striped one a line special.
TEST_F(ItemPage, TheItemsNamedAColourBombAndAStripedPieceAreOnTheStartingBoard) {
    ASSERT_TRUE(EnterLevelMode());
    ASSERT_TRUE(OpenItems(6));
    // The slots a player picks by their names, as the sample's texts read.
    for (const char* name : {"Color bomb", "Striped candy"}) {
        int slot = -1;
        for (int i = 0; i < 5; ++i)
            if (TextOfLabel(ItemsUi().pan_normal_lab_itemname[i]) == name) slot = i;
        ASSERT_NE(-1, slot) << "no item named " << name;
        ASSERT_TRUE(TapSlot(slot));
    }
    ASSERT_TRUE(Press(VeyGame::PanelType_PuzzleProp, "btn_start"));
    for (int i = 0; i < 300 && (Loader().GetCurrentType() != VeyGame::LOAD_PUZZLEGAME || Loader().IsScreened()); ++i) {
        Frames(1);
    }
    ASSERT_EQ(VeyGame::LOAD_PUZZLEGAME, Loader().GetCurrentType());
    Talum::Entity* level = Talum::EntityManager::self->GetLiveEntity(VeyGame::WorldLoader::PUZZLEGAME_ENTITY);
    ASSERT_NE(nullptr, level);
    auto* manager = static_cast<VeyGame::PuzzleGameManager*>(level->GetComponent(Talum::kFamilyAI));
    ASSERT_NE(nullptr, manager);
    VeyGame::PuzzleBoard* board = manager->GetPuzzleGameAI()->GetPuzzleBoard();
    ASSERT_NE(nullptr, board);
    int bombs = 0;
    int stripes = 0;
    for (std::int32_t r = 0; r < board->GetRows(); ++r) {
        for (std::int32_t c = 0; c < board->GetCols(); ++c) {
            const std::int32_t attr = board->GetMovingItemAttr(r, c);
            if (attr == VeyGame::ATTR_GAS) ++bombs;
            if (attr == VeyGame::ATTR_HORIZONTAL_WAVE || attr == VeyGame::ATTR_VERTICAL_WAVE) ++stripes;
        }
    }
    EXPECT_EQ(1, bombs);
    EXPECT_EQ(1, stripes);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Snapshot("level-colour-bomb-start"));
}

// The page gives its preview deduction back when the start goes out and the server charges the
// item: the player keeps paying it, on the page, in the level and whenever the balance is asked
// again, and a start the money does not reach is refused without a charge.
TEST_F(ItemPage, TheServerChargesTheStartsItemsAndTheBalanceStaysCharged) {
    ASSERT_TRUE(EnterLevelMode());
    ASSERT_TRUE(OpenItems(6));
    ASSERT_TRUE(TapSlot(2));
    ASSERT_EQ(94, Diamonds()) << "the page's preview";
    ASSERT_TRUE(Press(VeyGame::PanelType_PuzzleProp, "btn_start"));
    ASSERT_TRUE(Await(618));
    EXPECT_EQ(94, Diamonds()) << "the server took the six the page gave back";
    ASSERT_NE(nullptr, FakeReplies::LedgerOf(Server()));
    EXPECT_EQ(94u, FakeReplies::LedgerOf(Server())->diamonds);
    EXPECT_EQ(3000u, FakeReplies::LedgerOf(Server())->gold);
    // The balance asked again, as the lobby does after a stage, is the charged one.
    const std::size_t asked = Sent(PkgCS::kCmdGetAttrByKeywordReq).size();
    VeyGame::GameNetHandler::GetInstance()->ReqWhetherDiamondChanged();
    Frames(3);
    ASSERT_EQ(asked + 1, Sent(PkgCS::kCmdGetAttrByKeywordReq).size());
    EXPECT_EQ(94, Diamonds());
}

TEST_F(ItemPage, AStartTheLedgerCannotPayIsRefusedAndChargesNothing) {
    ASSERT_TRUE(EnterLevelMode());
    ASSERT_TRUE(OpenItems(6));
    ASSERT_TRUE(TapSlot(2));
    // The server's balance fell below the price since the page took its preview.
    FakeReplies::LedgerOf(Server())->diamonds = 5;
    ASSERT_TRUE(Press(VeyGame::PanelType_PuzzleProp, "btn_start"));
    ASSERT_TRUE(Await(619));
    EXPECT_EQ(5u, FakeReplies::LedgerOf(Server())->diamonds);
    EXPECT_NE(VeyGame::LOAD_PUZZLEGAME, Loader().GetCurrentType());
}

TEST_F(ItemPage, TheFlightPathEndsOnTheButtonFromBelowAboveAndLevel) {
    using V = ZoVector2;
    struct Row {
        const char* name;
        V from, to;
        V half;
    } kRows[] = {
        // yoff = dy (2t - t²) = 0.75 dy at t = 0.5; xoff = sqrt(yoff (2 dy - yoff)) dx / |dy|.
        {"end below", V(100, 100), V(300, 500), V(100 + std::sqrt(300.0f * 500.0f) * 200.0f / 400.0f, 400)},
        {"end above", V(100, 500), V(300, 100), V(100 + std::sqrt(300.0f * 500.0f) * 200.0f / 400.0f, 200)},
        {"level", V(100, 200), V(300, 200), V(200, 200)},
    };
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.name);
        const V start = PuzzlePropImpl::FlightPoint(row.from, row.to, 0.0f);
        const V half = PuzzlePropImpl::FlightPoint(row.from, row.to, 0.5f);
        const V end = PuzzlePropImpl::FlightPoint(row.from, row.to, 1.0f);
        EXPECT_NEAR(row.from.x, start.x, 1e-3);
        EXPECT_NEAR(row.from.y, start.y, 1e-3);
        EXPECT_NEAR(row.half.x, half.x, 1e-2);
        EXPECT_NEAR(row.half.y, half.y, 1e-2);
        EXPECT_NEAR(row.to.x, end.x, 1e-2);
        EXPECT_NEAR(row.to.y, end.y, 1e-2);
    }
}

TEST_F(ItemPage, ALongFrameStartsTheLevelOnceAndTheFlowerFliesInActivities) {
    ASSERT_TRUE(EnterLevelMode());
    ASSERT_TRUE(OpenItems(6));
    // With the top bar hidden the heart leaves from the title.
    mComp->SetShowCommonHead(false);
    Items()->PlaySubHeartAct();
    EXPECT_FLOAT_EQ(ItemsUi().lab_title->GetRenderRealPTAbs().x, Items()->mFlightFrom.x);
    EXPECT_FLOAT_EQ(ItemsUi().lab_title->GetRenderRealPTAbs().y, Items()->mFlightFrom.y);
    EXPECT_TRUE(On(ItemsUi().pan_Anistart));
    // A frame of ten seconds starts the level at once, without the burst.
    Items()->Update(10.0f);
    EXPECT_FALSE(Items()->mFlying);
    EXPECT_FALSE(ItemsUi().pan_Anistart->mVisible);
    EXPECT_FALSE(ItemsUi().pan_Anibreak->mVisible);
    EXPECT_FALSE(Items()->mStartPending) << "started";
    // A burst stop after that starts nothing more.
    ZoGUIEventArgs stop(ItemsUi().pan_Anibreak, 0, 0);
    Items()->OnEventAnimStop(stop);
    EXPECT_FALSE(Items()->mStartPending);
}

TEST_F(ItemPage, InAnActivityTheFlowerFliesAndABurstWithoutAnimationStartsAtOnce) {
    ASSERT_TRUE(EnterLevelMode());
    ASSERT_TRUE(OpenItems(6));
    VeyGame::SignedInPlayer()->GetPuzzleSystem().mCurStageID.activityId = 6;
    // The flower's burst has lost its show animation: the level starts at the end of the flight.
    ItemsUi().pan_AniFlowerbreak->mAnimData[ZoGUIControl::kAnimShow] = ZoGUIActorKeyData();
    Items()->PlaySubHeartAct();
    EXPECT_TRUE(On(ItemsUi().pic_AniFlower));
    EXPECT_FALSE(ItemsUi().pan_Anistart->mVisible);
    for (int i = 0; i < 40 && Items()->mFlying; ++i) Items()->Update(0.033f);
    EXPECT_FALSE(Items()->mFlying);
    EXPECT_FALSE(Items()->mStartPending) << "the level started without a burst stop";
}

TEST_F(ItemPage, InAnActivityTheFlowerBreaksCentredOnTheStartButton) {
    ASSERT_TRUE(EnterLevelMode());
    ASSERT_TRUE(OpenItems(6));
    VeyGame::SignedInPlayer()->GetPuzzleSystem().mCurStageID.activityId = 6;
    Items()->PlaySubHeartAct();
    for (int i = 0; i < 60 && Items()->mFlying; ++i) Frames(1);
    EXPECT_FALSE(Items()->mFlying);
    ASSERT_TRUE(On(ItemsUi().pan_AniFlowerbreak)) << "the burst plays";
    EXPECT_FALSE(ItemsUi().pan_Anibreak->mVisible) << "not the heart's";
    // The burst centred on the start button, and the flower landed centred on the burst.
    EXPECT_TRUE(CentredOn(ItemsUi().btn_start, ItemsUi().pan_AniFlowerbreak));
    EXPECT_TRUE(CentredOn(ItemsUi().pan_AniFlowerbreak, ItemsUi().pic_AniFlower));
    // Its ring at its 120 pixels, the ring's growth playing over it, and six small flowers (the stage start's
    // frame 4) thrown out round it at their 32 pixels, over no flat block.
    EXPECT_TRUE(PageTest::ShowsIcon(ItemsUi().pic_AniFlowerbreak, VeyGame::kIconFlowerBurst));
    EXPECT_TRUE(PageTest::PlaysActor(ItemsUi().pic_AniFlowerbreak, "flower_burst"));
    EXPECT_TRUE(ItemsUi().pan_AniFlowerbreak->mBackFrames.empty());
    for (int k = 1; k <= 6; ++k) {
        EXPECT_TRUE(
            PageTest::ShowsIcon(PageTest::ControlOrFail<ZoGUIPicture>(ItemsUi().pan_AniFlowerbreak,
                                                                      "pic_AniFlowerbreakFlower" + std::to_string(k)),
                                4));
    }
    EXPECT_TRUE(Snapshot("level-flower-burst"));
}

}  // namespace
}  // namespace LevelModeTest
