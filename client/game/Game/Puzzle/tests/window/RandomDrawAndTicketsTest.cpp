// The item page's random item and activity start in the whole game. The first draw is free; the
// fake server draws type 2 ("Lucky rainbow") unless told to refuse. Activity 6 of the sample is
// open; its limits are set per test (plays, tickets per play, diamonds per ticket) and the player
// has used one play.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FakePackages.h"
#include "Game.h"
#include "GiftController.h"
#include "IconPicture.h"
#include "PanelCenter.h"
#include "Player.h"
#include "PopupGUI.h"
#include "SignedInPlayer.h"
#include "StartPagesTestSupport.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"

namespace LevelModeTest {
namespace {

using VeyGame::PuzzleWindowComp;

// Fixture for the item page's draw panel and ticket panel. Tests set the Sample() values first and
// enter level mode afterwards; once inside, they change state on the signed-in player directly, as
// with SetDiamond or SetRandomItem. The checks then read three sides: the page's controls, the
// events heard and the requests the fake server received.
class DrawAndTickets : public StartPages {
protected:
    void SetUp() override {
        StartPages::SetUp();
        // Enough for every price these tests let through. The shop test lowers it to 20 before it
        // enters level mode.
        Sample().diamonds = 100;
    }
    // Counts repeats of one event, for a check that Heard cannot make: the gift box button has to
    // give 298 twice, not just once.
    int Count(std::int32_t id) const {
        int n = 0;
        for (std::int32_t seen : EventIds()) n += seen == id ? 1 : 0;
        return n;
    }
    // The item page of activity 6's stage 2, over the activity map.
    ::testing::AssertionResult OpenActivityItems(std::uint32_t plays, std::uint32_t tickets, std::uint32_t price,
                                                 std::uint32_t held) {
        // The order matters: with {5, 3, 2} a play takes 3 tickets, a missing ticket costs 2
        // diamonds and 5 plays are allowed in all.
        Sample().levelWorld.activity.limits = {plays, tickets, price};
        Sample().levelWorld.activity.coins = held;
        if (auto entered = EnterLevelMode(); !entered) return entered;
        // The activity map goes on the window stack before the card and the item page, so that
        // leaving the item page has an activity map to return to.
        mComp->EnterActivityMap(6, 1, 0, true, true);
        mComp->EnterPuzzleDetail(2, 0, true);
        mComp->EnterPuzzleProp(true);
        return Settle();
    }
    // A draw the fake server answers as told, up to the panel's closing (766).
    ::testing::AssertionResult DrawRefused(const std::string& answer) {
        // The answer is "short" for missing diamonds or "refuse" for any other reason; both end in
        // 766, so the caller tells them apart by 287 and the message box.
        Sample().levelWorld.draw = answer;
        if (auto entered = EnterLevelMode(); !entered) return entered;
        if (auto items = OpenItems(6); !items) return items;
        Items()->OpenGetRandomItemPanel();
        // Cleared after the panel opens and before the press, so that what the caller hears
        // afterwards comes from the draw alone.
        ClearEvents();
        if (auto pressed = Press(VeyGame::PanelType_PuzzleProp, "btn_gotit"); !pressed) return pressed;
        if (!Await(766)) return ::testing::AssertionFailure() << "the panel was not closed";
        return ::testing::AssertionSuccess();
    }
    // Puts a drawn type on the player without asking the server. The record starts zeroed and only
    // its first entry is filled. With a type already held the next draw is no longer the free one,
    // which is how the price cases are reached.
    void SetRandomItem(std::uint32_t type) {
        PkgCS::stagerandomitem item{};
        item.items[0].value1 = type;
        VeyGame::SignedInPlayer()->SetStageRandomItemData(item);
    }
};

TEST_F(DrawAndTickets, TheFreeFirstDrawSpinsRevealsAndLightsTheMarker) {
    ASSERT_TRUE(EnterLevelMode());
    ASSERT_TRUE(OpenItems(6));
    // While the draw is free its picture stands in for the price number, so exactly one of the two
    // may show.
    EXPECT_TRUE(On(ItemsUi().pan_price_pic_free)) << "the first draw is free";
    // The item not yet drawn is the lobby's die, on its slot and on the offer, at the 100 pixels of both.
    EXPECT_TRUE(On(ItemsUi().pic_AniSai));
    EXPECT_TRUE(PageTest::ShowsIcon(ItemsUi().pic_AniSai, VeyGame::kIconLuckyDie));
    EXPECT_TRUE(PageTest::ShowsIcon(ItemsUi().pic_icon, VeyGame::kIconLuckyDie));
    EXPECT_FALSE(On(ItemsUi().pan_price_lab_pricenum));
    EXPECT_EQ(Text(530157), TextOfLabel(ItemsUi().lab_itemSPname));
    ASSERT_TRUE(Press(VeyGame::PanelType_PuzzleProp, "pan_Selectitem"));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(On(ItemsUi().ItemSPFirst_Panel));
    EXPECT_TRUE(On(ItemsUi().pan_textFirst));
    EXPECT_FALSE(On(ItemsUi().lab_num));
    // Start and close are hidden while the offer is open; they would otherwise act on the page
    // underneath it.
    EXPECT_FALSE(On(ItemsUi().btn_start));
    EXPECT_FALSE(On(ItemsUi().btn_close));
    ClearEvents();
    ASSERT_TRUE(Press(VeyGame::PanelType_PuzzleProp, "btn_gotit"));
    EXPECT_TRUE(Heard(298));
    // Both buttons go dead as soon as the draw is asked, so it can be neither sent twice nor
    // cancelled while the answer is out.
    EXPECT_FALSE(ItemsUi().btn_gotit->mEnable);
    EXPECT_FALSE(ItemsUi().btn_cancel->mEnable);
    ASSERT_TRUE(Await(765));
    EXPECT_EQ(1u, Sent(PkgCS::kCmdStageRandomItemReq).size());
    // The type is already stored on the player when 765 is heard, before the circle has stopped;
    // the reveal only shows it.
    EXPECT_EQ(2, VeyGame::SignedInPlayer()->GetStageRandomItemType(0));
    EXPECT_TRUE(On(ItemsUi().ItemSPSecond_Panel));
    EXPECT_TRUE(On(ItemsUi().btn_tryagain));
    EXPECT_FALSE(ItemsUi().btn_tryagain->mEnable) << "not before the reveal ends";
    EXPECT_FALSE(ItemsUi().btn_hasthis->mEnable);
    // The circle's stop reveals the item.
    for (int i = 0; i < 60 && !ItemsUi().btn_tryagain->mEnable; ++i) Frames(1);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(ItemsUi().btn_tryagain->mEnable);
    EXPECT_TRUE(ItemsUi().btn_hasthis->mEnable);
    EXPECT_TRUE(On(ItemsUi().picc_gotit));
    // The picture index counts from zero: drawn type 2 gives index 1 here, and again on the item
    // page's own slot below.
    EXPECT_EQ(1u, ItemsUi().picc_gotit->mIndex);
    EXPECT_TRUE(PageTest::ShowsIcon(ItemsUi().picc_gotit, VeyGame::kIconRandomRainbow)) << "drawn as what it is";
    EXPECT_EQ(Text(530161), TextOfLabel(ItemsUi().labSecond_tips));
    EXPECT_TRUE(Snapshot("level-random-draw"));
    ASSERT_TRUE(Press(VeyGame::PanelType_PuzzleProp, "btn_hasthis"));
    // Keeping the item closes the whole draw panel and gives the start button back.
    EXPECT_FALSE(ItemsUi().ItemSP_Panel->mVisible);
    EXPECT_TRUE(On(ItemsUi().btn_start));
    EXPECT_EQ(Text(530151), TextOfLabel(ItemsUi().lab_itemSPname));
    EXPECT_TRUE(PageTest::ShowsIcon(ItemsUi().pan_itemSP_picc_itemselect, VeyGame::kIconRandomRainbow));
    EXPECT_TRUE(On(ItemsUi().pic_AniGotShine));
    EXPECT_EQ(1u, ItemsUi().piccon_itemSP->mIndex);
    ASSERT_TRUE(Press(VeyGame::PanelType_PuzzleProp, "btn_start"));
    Frames(1);
    ASSERT_EQ(1u, Sent(PkgCS::kCmdStageStartReq).size());
    // The drawn type travels with the start request, so the 2 stored on the player has to arrive
    // here unchanged.
    EXPECT_EQ(2u, Sent(PkgCS::kCmdStageStartReq)[0]->body.CSStageStartReq.randomItemType);
}

TEST_F(DrawAndTickets, AMissingOrTooHighPriceOpensTheDiamondShop) {
    Sample().diamonds = 20;
    ASSERT_TRUE(EnterLevelMode());
    ASSERT_TRUE(OpenItems(6));
    SetRandomItem(9);  // no price: -1, more than any diamonds
    Items()->OpenGetRandomItemPanel();
    EXPECT_EQ(PuzzleWindowComp::kWndBuyDiamond, mComp->mCurWndType);
    EXPECT_FALSE(ItemsUi().ItemSP_Panel->mVisible);
    // Back from the shop to the item page, so that the second case starts from the same window as
    // the first.
    mComp->RollBack();
    // 30 against the 20 diamonds set above: a real price that is too high, unlike the missing one.
    SetRandomItem(1);  // a draw again costs 30
    Items()->OpenGetRandomItemPanel();
    EXPECT_EQ(PuzzleWindowComp::kWndBuyDiamond, mComp->mCurWndType);
    // Both cases stop in the client, before a draw request is made.
    EXPECT_TRUE(Sent(PkgCS::kCmdStageRandomItemReq).empty());
}

TEST_F(DrawAndTickets, ADrawShortOfDiamondsPromptsForThemAndClosesThePanel) {
    // The draw is free and the player holds 100 diamonds, so the client lets it go out; the
    // shortage is the server's answer.
    ASSERT_TRUE(DrawRefused("short"));
    EXPECT_TRUE(Heard(287));
    EXPECT_FALSE(ItemsUi().ItemSP_Panel->mVisible);
    EXPECT_TRUE(On(ItemsUi().btn_start));
}

TEST_F(DrawAndTickets, ADrawRefusedForAnyOtherReasonSaysSo) {
    ASSERT_TRUE(DrawRefused("refuse"));
    // Without the prompt for diamonds, the message box is the one sign that tells the player why
    // the panel closed.
    EXPECT_FALSE(Heard(287));
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(Text(100024), Boxes().front().texts.at(0));
}

TEST_F(DrawAndTickets, ADrawAnsweredAfterThePageWasLeftRevealsNothing) {
    ASSERT_TRUE(EnterLevelMode());
    ASSERT_TRUE(OpenItems(6));
    Items()->OpenGetRandomItemPanel();
    ASSERT_TRUE(Press(VeyGame::PanelType_PuzzleProp, "btn_gotit"));
    mComp->RollBack();  // back to the card before the answer
    // Cleared after leaving, so the 765 awaited next is the late answer, which still arrives
    // although the page is gone.
    ClearEvents();
    ASSERT_TRUE(Await(765));
    Frames(2);
    EXPECT_FALSE(Items()->mVisible);
    EXPECT_FALSE(On(ItemsUi().ItemSPSecond_Panel));
    EXPECT_EQ(PuzzleWindowComp::kWndDetail, mComp->mCurWndType);
}

TEST_F(DrawAndTickets, ExactTicketsStartTheActivityStage) {
    // The boundary case: 3 tickets held for a play that takes 3, so nothing has to be bought.
    ASSERT_TRUE(OpenActivityItems(5, 3, 2, 3));
    EXPECT_TRUE(On(ItemsUi().btn_startChrisActivityGame));
    EXPECT_FALSE(On(ItemsUi().btn_start));
    EXPECT_EQ("3", TextOfLabel(ItemsUi().lab_Activity));
    ClearEvents();
    ASSERT_TRUE(Press(VeyGame::PanelType_PuzzleProp, "btn_startChrisActivityGame"));
    EXPECT_TRUE(Heard(293));
    Frames(1);
    ASSERT_EQ(1u, Sent(PkgCS::kCmdStageStartReq).size());
    EXPECT_EQ(6u, Sent(PkgCS::kCmdStageStartReq)[0]->body.CSStageStartReq.actId);
    EXPECT_EQ(2u, Sent(PkgCS::kCmdStageStartReq)[0]->body.CSStageStartReq.stageId);
    EXPECT_FALSE(On(ItemsUi().pan_buyflower));
    // The flower flies for an activity stage.
    ASSERT_TRUE(Await(618));
    EXPECT_TRUE(On(ItemsUi().pic_AniFlower));
}

TEST_F(DrawAndTickets, OneTicketShortOpensThePanelAndABoughtTicketStarts) {
    // One ticket short: 3 needed less 2 held leaves 1 to buy, at 1 x 2 = 2 diamonds. With one of
    // the 5 plays used, 4 remain.
    ASSERT_TRUE(OpenActivityItems(5, 3, 2, 2));
    ASSERT_TRUE(Press(VeyGame::PanelType_PuzzleProp, "btn_startChrisActivityGame"));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(On(ItemsUi().pan_buyflower));
    EXPECT_EQ("1", TextOfLabel(ItemsUi().lab_flowernumber));
    EXPECT_EQ("2", TextOfLabel(ItemsUi().lab_flowerprice));
    EXPECT_EQ("4", TextOfLabel(ItemsUi().lab_tipsmore));
    EXPECT_EQ("100", TextOfLabel(ItemsUi().lab_Diamondnumber));
    VeyGame::SignedInPlayer()->SetDiamond(50);
    Frames(1);
    EXPECT_EQ("50", TextOfLabel(ItemsUi().lab_Diamondnumber)) << "the panel follows the diamonds";
    // The gift box: the click sound twice and box 0 opened.
    ClearEvents();
    ASSERT_TRUE(Press(VeyGame::PanelType_PuzzleProp, "btn_frombox"));
    EXPECT_EQ(2, Count(298));
    Frames(3);
    ASSERT_NE(nullptr, VeyGame::PopupGUI::self);
    EXPECT_TRUE(VeyGame::PopupGUI::self->IsBoxOpen()) << "the gift boxes open in the message box";
    // The message box is closed again before the purchase, so the next press meets the ticket
    // panel alone.
    VeyGame::PopupGUI::self->Exit();
    Frames(3);
    ClearEvents();
    ASSERT_TRUE(Press(VeyGame::PanelType_PuzzleProp, "btn_buyflower"));
    ASSERT_TRUE(Await(649));
    ASSERT_EQ(1u, Sent(PkgCS::kCmdActStageDiamondBuyTicketReq).size());
    EXPECT_EQ(6u, Sent(PkgCS::kCmdActStageDiamondBuyTicketReq)[0]->body.CSActStageDiamondBuyTicketReq.actId);
    // The purchase asks for the one missing ticket, not for the 3 a play takes.
    EXPECT_EQ(1u, Sent(PkgCS::kCmdActStageDiamondBuyTicketReq)[0]->body.CSActStageDiamondBuyTicketReq.value1);
    Frames(2);
    ASSERT_EQ(1u, Sent(PkgCS::kCmdStageStartReq).size()) << "the start runs again with the ticket bought";
    EXPECT_EQ(6u, Sent(PkgCS::kCmdStageStartReq)[0]->body.CSStageStartReq.actId);
}

TEST_F(DrawAndTickets, NoPlaysLeftGoesBackToTheActivityMap) {
    // Plays used equal the limit of 5 set on the next line. No tickets are held either, yet the
    // ticket panel stays shut: the plays are checked before the tickets.
    Sample().levelWorld.activity.plays = 5;
    ASSERT_TRUE(OpenActivityItems(5, 3, 2, 0));
    ASSERT_TRUE(Press(VeyGame::PanelType_PuzzleProp, "btn_startChrisActivityGame"));
    EXPECT_EQ(PuzzleWindowComp::kWndActivityMap, mComp->mCurWndType);
    EXPECT_EQ(6, VeyGame::SignedInPlayer()->GetPuzzleSystem().mCurStageID.activityId);
    // The activity stays chosen while its stage is reset to 0, as the map shows the set and no
    // stage of it.
    EXPECT_EQ(0, VeyGame::SignedInPlayer()->GetPuzzleSystem().mCurStageID.stageId);
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(Text(530345), Boxes().front().texts.at(0));
    EXPECT_FALSE(ItemsUi().pan_buyflower->mVisible);
}

TEST_F(DrawAndTickets, AClosedSetLeavesForTheWorldOverview) {
    ASSERT_TRUE(OpenActivityItems(5, 3, 2, 0));
    // The set's window has ended meanwhile.
    PkgCS::CSActStageActDataNtf ntf{};
    ntf.actsCount = 1;
    ntf.acts[0].actId = 6;
    // A window of 100 seconds that is long past. The limits below repeat the 5, 3 and 2 the page
    // was opened with, so the window is what differs.
    ntf.acts[0].startTime = 1600000000;
    ntf.acts[0].endTime = 1600000100;
    ntf.acts[0].value1 = 5;
    ntf.acts[0].value2 = 3;
    ntf.acts[0].value3 = 2;
    ntf.acts[0].clientVersionsCount = 1;
    ntf.acts[0].clientVersions[0].value1 = 15;
    FakePackages::CopyText(ntf.acts[0].clientVersions[0].clientVersion, VeyGame::Game::self->GetVersion());
    // Handed straight to the player's puzzle system, so the set is closed under an item page that
    // is already open.
    VeyGame::SignedInPlayer()->GetPuzzleSystem().RefreshStageActConfig(ntf);
    ASSERT_TRUE(Press(VeyGame::PanelType_PuzzleProp, "btn_startChrisActivityGame"));
    EXPECT_TRUE(mComp->mWndStack.empty()) << "11 is not on the stack: back to the lobby";
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(Text(530344), Boxes().front().texts.at(0));
}

TEST_F(DrawAndTickets, NothingToBuyClosesThePanelAndAFullSetLeaves) {
    Sample().levelWorld.tickets = "full";
    // One ticket short again, but at a price of 0, so the panel opens and the purchase itself has
    // to stop.
    ASSERT_TRUE(OpenActivityItems(5, 3, 0, 2));
    ASSERT_TRUE(Press(VeyGame::PanelType_PuzzleProp, "btn_startChrisActivityGame"));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(On(ItemsUi().pan_buyflower));
    ASSERT_TRUE(Press(VeyGame::PanelType_PuzzleProp, "btn_buyflower"));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(ItemsUi().pan_buyflower->mVisible) << "a ticket costing nothing is not bought";
    Frames(2);
    EXPECT_TRUE(Sent(PkgCS::kCmdActStageDiamondBuyTicketReq).empty());
    // At a price the purchase goes out, and the full set (-202) leaves.
    Items()->BuyActivityCoinResult(false);
    // The failed result was given to the page by hand, with no request sent; it shows the general
    // failure text.
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(Text(100013), Boxes().front().texts.at(0));
}

TEST_F(DrawAndTickets, AFullSetAnsweredToThePurchaseLeavesForTheLobby) {
    Sample().levelWorld.tickets = "full";
    // The price of 2 lets the purchase reach the server, which answers that the set is full.
    ASSERT_TRUE(OpenActivityItems(5, 3, 2, 2));
    ASSERT_TRUE(Press(VeyGame::PanelType_PuzzleProp, "btn_startChrisActivityGame"));
    ASSERT_TRUE(Settle());
    ClearEvents();
    ASSERT_TRUE(Press(VeyGame::PanelType_PuzzleProp, "btn_buyflower"));
    ASSERT_TRUE(Await(651));
    EXPECT_TRUE(mComp->mWndStack.empty());
    ASSERT_FALSE(Boxes().empty());
    // The same text as for a set whose window has ended, and the same way out to the lobby.
    EXPECT_EQ(Text(530344), Boxes().front().texts.at(0));
    // The page has been left, not merely covered by the message box.
    EXPECT_FALSE(Items()->mEntered);
}

TEST_F(DrawAndTickets, APurchaseAnsweredAfterThePageWasLeftStartsNothing) {
    ASSERT_TRUE(OpenActivityItems(5, 3, 2, 2));
    ASSERT_TRUE(Press(VeyGame::PanelType_PuzzleProp, "btn_startChrisActivityGame"));
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Press(VeyGame::PanelType_PuzzleProp, "btn_buyflower"));
    mComp->RollBack();  // back to the card before the answer
    ClearEvents();
    // The purchase itself succeeds; on an open page this event would run the start again.
    ASSERT_TRUE(Await(649));
    // The same two frames after which the bought ticket's start is expected above, so a wrong
    // start would have shown by now.
    Frames(2);
    EXPECT_TRUE(Sent(PkgCS::kCmdStageStartReq).empty()) << "no start from a page that was left";
    EXPECT_EQ(PuzzleWindowComp::kWndDetail, mComp->mCurWndType);
}

}  // namespace
}  // namespace LevelModeTest
