// The weekly contest's world entered as the result world enters it, on the fake game server's
// contest: its screen with the week's ranking, the star boxes and the tickets, its start, the
// get-ticket panel, the box button, the rank tips and the way back.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ControlLookup.h"
#include "Game.h"
#include "GameNetHandler.h"
#include "PageHarness.h"
#include "PanelCenter.h"
#include "Player.h"
#include "PuzzleSystem.h"
#include "WeekGameMainWindowImpl.h"
#include "WeekGameRewardWindowImpl.h"
#include "WeekGameSystem.h"
#include "WorldLoader.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUILabelCondition.h"
#include "ZoGUIListBox.h"
#include "ZoGUIPicture.h"
#include "ZoGUIProgressBar.h"
#include "ZoStringUtil.h"

namespace {

class WeekGameScreen : public PageTest::PageHarness {
protected:
    // The sample's contest: one ticket, 23 stars against boxes at 5 to 30, three friends with a
    // weekly record (two scores, one best score only), so the two fillers join them.
    void SetUp() override {
        PageHarness::SetUp();
        Sample().weekContest.id = 7;
    }

    ::testing::AssertionResult EnterContest() {
        if (auto signedIn = SignIn(); !signedIn) return signedIn;
        return EnterWorld(VeyGame::LOAD_WEEKGAME);
    }

    static VeyGame::WeekGameMainWindowImpl* Screen() {
        return ZoDynamicCast<VeyGame::WeekGameMainWindowImpl>(
            VeyGame::PanelCenter::self->GetPanel(VeyGame::PanelType_WeekGameMainWindow, false));
    }
    static VeyGame::WeekGameSystem& Contest() {
        return VeyGame::GameNetHandler::GetInstance()->GetPlayer()->GetWeekGameSystem();
    }

    // A shown row's label text, by the row's place in the list.
    static std::string RowText(unsigned long row, const std::string& name) {
        ZoGUIListBoxCol* list = Screen() != nullptr ? Screen()->m_WeeklyRankList : nullptr;
        ZoGUIControl* item = list != nullptr ? list->GetItem(row) : nullptr;
        auto* label = VeyGame::FindControl<ZoGUILabel>(item, name);
        if (label == nullptr || !label->mVisible) return std::string();
        // A conditional label shows the text of its chosen alternative.
        if (auto* alternatives = ZoDynamicCast<ZoGUILabelCondition>(label)) {
            return alternatives->mIndex < alternatives->mRenderTextList.size()
                       ? ZoStringUtil::UnicodeToUTF8(alternatives->mRenderTextList[alternatives->mIndex].mText)
                       : std::string();
        }
        return ZoStringUtil::UnicodeToUTF8(label->mText);
    }

    bool Heard(std::int32_t id) const {
        const std::vector<std::int32_t> ids = EventIds();
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }
    void Await(std::int32_t id) {
        for (int i = 0; i < 60 && !Heard(id); ++i) Frames(1);
    }
};

TEST_F(WeekGameScreen, ShowsTheWeeksRankingStarsAndTickets) {
    ASSERT_TRUE(EnterContest());
    ASSERT_TRUE(Settle());
    VeyGame::WeekGameMainWindowImpl* screen = Screen();
    ASSERT_NE(nullptr, screen);
    EXPECT_TRUE(screen->mVisible);
    EXPECT_TRUE(Shown("WeeklyRankList"));

    // The fillers first, then the friends by weekly score; the best-score-only friend last.
    ASSERT_EQ(5u, screen->m_WeeklyRankList->GetItemCount());
    EXPECT_EQ("1", RowText(0, "lab_Medals"));
    EXPECT_TRUE(RowText(0, "lab_name").empty()) << "a filler shows its own name label";
    EXPECT_EQ("88,888", RowText(0, "lab_Score"));
    EXPECT_EQ("Fenna", RowText(2, "lab_name"));
    EXPECT_EQ("4,200", RowText(2, "lab_Score"));
    EXPECT_EQ("Ivo", RowText(3, "lab_name"));
    EXPECT_EQ("%s <b>Bold</b>", RowText(4, "lab_name")) << "names are plain text";
    EXPECT_TRUE(RowText(4, "lab_Score").empty()) << "no score this week: the best one instead";
    EXPECT_EQ("Best: 2,500", RowText(4, "labc_last"));
    EXPECT_EQ("5", RowText(4, "lab_Rank"));

    EXPECT_EQ("23/25", Label("lab_keyposnum"));
    EXPECT_EQ("5", Label("lab_ArrowScore1"));
    EXPECT_EQ("30", Label("lab_ArrowScore6"));
    EXPECT_EQ("4", Label("lab_boxTips")) << "23 stars pass the boxes at 5, 10, 15 and 20";
    EXPECT_EQ("1", Label("lab_timesTips"));
    EXPECT_TRUE(Shown("btn_start"));
    EXPECT_FALSE(Shown("pan_notimes"));
    EXPECT_FALSE(Label("lab_lefttime_Weeklyrank").empty());
    ASSERT_TRUE(Snapshot("WeekGameScreen"));
}

TEST_F(WeekGameScreen, StartWithATicketLocksThePageAndPlaysTheNextStage) {
    Sample().weekContest.finishedStage = 2;
    ASSERT_TRUE(EnterContest());
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Press("btn_start"));
    Frames(1);
    ASSERT_EQ(1u, Sent(1292).size());
    EXPECT_FALSE(Screen()->m_btn_start->mEnable) << "a start waiting for the server locks the page";
    EXPECT_FALSE(Press("btn_start"));
    Await(142);
    ASSERT_TRUE(Heard(142));
    for (int i = 0; i < 200 && VeyGame::Game::self->GetWorldLoader()->GetCurrentType() != VeyGame::LOAD_PUZZLEGAME; ++i) {
        Frames(1);
    }
    EXPECT_EQ(VeyGame::LOAD_PUZZLEGAME, VeyGame::Game::self->GetWorldLoader()->GetCurrentType());
    const VeyGame::StageIDStruct stage = VeyGame::GameNetHandler::GetInstance()->GetPlayer()->GetPuzzleSystem().mCurStageID;
    EXPECT_EQ(100000, stage.activityId);
    EXPECT_EQ(3, stage.stageId);
    EXPECT_EQ(nullptr, Screen()->mWeekGameUIComp) << "the page forgets the component that went";
}

TEST_F(WeekGameScreen, ARefusedStartSaysSoAndFreesTheButton) {
    Sample().weekContest.start = "refuse";
    ASSERT_TRUE(EnterContest());
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Press("btn_start"));
    for (int i = 0; i < 60 && Boxes().empty(); ++i) Frames(1);
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(Text(530431), Boxes().front().texts.at(0));
    EXPECT_TRUE(Screen()->m_btn_start->mEnable);
}

TEST_F(WeekGameScreen, AFullContestKeepsTheButtonLocked) {
    Sample().weekContest.start = "full";
    ASSERT_TRUE(EnterContest());
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Press("btn_start"));
    for (int i = 0; i < 60 && Boxes().empty(); ++i) Frames(1);
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(Text(530430), Boxes().front().texts.at(0));
    EXPECT_FALSE(Screen()->m_btn_start->mEnable);
}

TEST_F(WeekGameScreen, WithoutATicketStartOpensTheTicketPanel) {
    Sample().weekContest.tickets = 0;
    ASSERT_TRUE(EnterContest());
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(Shown("lab_timesTips"));
    ASSERT_TRUE(Press("btn_start"));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Shown("pan_times"));
    EXPECT_TRUE(Sent(1292).empty());
    EXPECT_EQ("2/5", Label("ProgressBar_task"));
    EXPECT_TRUE(Shown("btn_method1")) << "the play way is open";
    // The chat app of the stored log-in is not installed here: buying takes sharing's place.
    EXPECT_FALSE(Shown("pan_share"));
    EXPECT_TRUE(Shown("pan_buy"));
    EXPECT_EQ("100", Label("lab_Num"));
    ASSERT_TRUE(Press(VeyGame::PanelType_WeekGameMainWindow, "btn_Closed"));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(Shown("pan_times"));
}

TEST_F(WeekGameScreen, ThePlayWayDoneShowsItsMarkAndTheGamesBeyondTheNeed) {
    Sample().weekContest.tickets = 0;
    Sample().weekContest.adventureTickets = 1;
    Sample().weekContest.gamesPlayed = 7;
    ASSERT_TRUE(EnterContest());
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Press("btn_start"));
    ASSERT_TRUE(Settle());
    EXPECT_EQ("7/5", Label("ProgressBar_task"));
    EXPECT_TRUE(Shown("pic_finished"));
    EXPECT_TRUE(Shown("pan_method1"));
    EXPECT_FALSE(Shown("pan_method"));
}

TEST_F(WeekGameScreen, NoGamesNeededYetLeavesTheBarsEmpty) {
    Sample().weekContest.tickets = 0;
    Sample().weekContest.gamesPerTicket = 0;
    Sample().weekContest.thresholds = {0, 0, 0, 0, 0, 0};
    ASSERT_TRUE(EnterContest());
    ASSERT_TRUE(Settle());
    auto* stars = VeyGame::FindControl<ZoGUIProgressBar>(Screen(), "PB_box");
    ASSERT_NE(nullptr, stars);
    EXPECT_EQ(0.0f, stars->mProgress) << "thresholds not yet sent give no span";
    ASSERT_TRUE(Press("btn_start"));
    ASSERT_TRUE(Settle());
    EXPECT_EQ("2/0", Label("ProgressBar_task"));
    auto* games = VeyGame::FindControl<ZoGUIProgressBar>(Screen(), "ProgressBar_task");
    ASSERT_NE(nullptr, games);
    EXPECT_EQ(0.0f, games->mProgress);
}

TEST_F(WeekGameScreen, EveryFreeWayUsedOffersToBuyAndStart) {
    Sample().weekContest.tickets = 0;
    Sample().weekContest.shareTickets = 1;
    Sample().weekContest.adventureTickets = 1;
    ASSERT_TRUE(EnterContest());
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(Shown("btn_start"));
    EXPECT_TRUE(Shown("pan_notimes"));
    EXPECT_EQ("100", Label("lab_WeeklyCost"));
}

TEST_F(WeekGameScreen, TheBoxButtonOpensTheFirstReachedBox) {
    ASSERT_TRUE(EnterContest());
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Press("btn_box"));
    Frames(2);
    const auto sent = Sent(1307);
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(1u, sent.front()->body.CSWeekGetStarBoxReq.boxId);

    // The opening plays first; a touch does not close it yet.
    Await(832);
    Frames(1);
    EXPECT_TRUE(Shown("pan_stargiftanim"));
    EXPECT_TRUE(Shown("lab_gift_anim_first"));
    EXPECT_FALSE(Shown("lab_gift_anim_second"));
    EXPECT_FALSE(Shown("pan_gifttype_up"));
    ASSERT_TRUE(Press("btn_giftanim"));
    EXPECT_TRUE(Shown("pan_stargiftanim"));

    // Its end reveals the server's gift record (5 of kind 1, 200 of kind 2), nearly transparent for
    // two frames.
    auto* up = VeyGame::FindControl<ZoGUIControl>(Screen(), "pan_gifttype_up");
    ASSERT_NE(nullptr, up);
    for (int i = 0; i < 120 && !up->mVisible; ++i) Frames(1);
    ASSERT_TRUE(up->mVisible) << "the opening ended";
    EXPECT_FALSE(Shown("lab_gift_anim_first"));
    EXPECT_TRUE(Shown("lab_gift_anim_second"));
    EXPECT_FLOAT_EQ(0.1f, up->mAlpha);
    Frames(2);
    EXPECT_FLOAT_EQ(1.0f, up->mAlpha);
    EXPECT_FLOAT_EQ(1.0f, VeyGame::FindControl<ZoGUIControl>(Screen(), "pan_gifttype_down")->mAlpha);
    EXPECT_EQ("x5", Label("lab_giftnumber_up"));
    EXPECT_EQ("x200", Label("lab_giftnumber_down"));
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Snapshot("WeekGameBoxResult"));
    // A touch closes it.
    ASSERT_TRUE(Press("btn_giftanim"));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(Shown("pan_stargiftanim"));
}

TEST_F(WeekGameScreen, TheRuleButtonOpensTheTipsAndTheirButtonClosesThem) {
    ASSERT_TRUE(EnterContest());
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(Shown("pan_WeeklyRanktips"));
    ASSERT_TRUE(Press("btn_rule"));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Shown("pan_WeeklyRanktips"));
    ASSERT_TRUE(Press(VeyGame::PanelType_WeekGameRankTips, "btn_Closed"));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(Shown("pan_WeeklyRanktips"));
}

TEST_F(WeekGameScreen, BackLeavesForTheLobbyOrTheMapByTheLoadersMark) {
    ASSERT_TRUE(EnterContest());
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Press("btn_Back"));
    for (int i = 0; i < 200 && VeyGame::Game::self->GetWorldLoader()->GetCurrentType() != VeyGame::LOAD_MAINWINDOW; ++i) {
        Frames(1);
    }
    EXPECT_EQ(VeyGame::LOAD_MAINWINDOW, VeyGame::Game::self->GetWorldLoader()->GetCurrentType());
}

TEST_F(WeekGameScreen, BackReturnsToTheMapWhenTheContestWasEnteredFromIt) {
    ASSERT_TRUE(EnterContest());
    ASSERT_TRUE(Settle());
    VeyGame::Game::self->GetWorldLoader()->SetBackToLevelMap(1);
    ASSERT_TRUE(Press("btn_Back"));
    for (int i = 0; i < 200 && VeyGame::Game::self->GetWorldLoader()->GetCurrentType() != VeyGame::LOAD_PUZZLEWINDOW; ++i) {
        Frames(1);
    }
    EXPECT_EQ(VeyGame::LOAD_PUZZLEWINDOW, VeyGame::Game::self->GetWorldLoader()->GetCurrentType());
}

TEST_F(WeekGameScreen, AnInvitationShareStartsARunAndTheStageInformationLeadsToTheMap) {
    // The start is refused, so that the run does not leave the contest's world before the map does.
    Sample().weekContest.start = "refuse";
    ASSERT_TRUE(EnterContest());
    ASSERT_TRUE(Settle());
    Post(837);
    Frames(1);
    EXPECT_EQ(1u, Sent(1292).size()) << "a successful share starts a run";

    Post(658);
    for (int i = 0; i < 200 && VeyGame::Game::self->GetWorldLoader()->GetCurrentType() == VeyGame::LOAD_WEEKGAME; ++i) {
        Frames(1);
    }
    EXPECT_EQ(VeyGame::LOAD_PUZZLEWINDOW, VeyGame::Game::self->GetWorldLoader()->GetCurrentType());
    EXPECT_TRUE(VeyGame::GameNetHandler::GetInstance()->GetPlayer()->GetPuzzleSystem().mEnterPuzzle);
}

// Last week's reward window: the rank row and one row per box of last week.
class LastWeekReward : public WeekGameScreen {
protected:
    static VeyGame::WeekGameRewardWindowImpl* Window() {
        return ZoDynamicCast<VeyGame::WeekGameRewardWindowImpl>(
            VeyGame::PanelCenter::self->GetPanel(VeyGame::PanelType_WeekGameReward, false));
    }
    static ZoGUIControl* Row(unsigned long row) {
        return Window() != nullptr && Window()->m_listB_Weeklybonus != nullptr ? Window()->m_listB_Weeklybonus->GetItem(row)
                                                                               : nullptr;
    }
    static std::string TextIn(ZoGUIControl* root, const std::string& panel, const std::string& name) {
        auto* label = VeyGame::FindControl<ZoGUILabel>(VeyGame::FindControl<ZoGUIControl>(root, panel), name);
        return label != nullptr ? ZoStringUtil::UnicodeToUTF8(label->mText) : std::string();
    }
};

TEST_F(LastWeekReward, OpensOnlyWhileARewardWaits) {
    ASSERT_TRUE(EnterContest());
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Window() == nullptr || !Window()->mVisible);
}

TEST_F(LastWeekReward, ListsTheRankAndTheBoxesAndIsTakenOnce) {
    Sample().weekContest.rankReward = 1;
    Sample().weekContest.rankRewardRank = 4;
    Sample().weekContest.lastWeekBoxes = 2;
    ASSERT_TRUE(EnterContest());
    ASSERT_TRUE(Settle());
    ASSERT_NE(nullptr, Window());
    EXPECT_TRUE(Window()->mVisible);
    ASSERT_EQ(3u, Window()->m_listB_Weeklybonus->GetItemCount());
    ZoGUIControl* rank = VeyGame::FindControl<ZoGUIControl>(Row(0), "pan_Rank");
    ASSERT_NE(nullptr, rank);
    EXPECT_TRUE(rank->mVisible);
    EXPECT_EQ("4", VeyGame::FindControl<ZoGUILabel>(rank, "lab_numrank") != nullptr
                       ? ZoStringUtil::UnicodeToUTF8(VeyGame::FindControl<ZoGUILabel>(rank, "lab_numrank")->mText)
                       : "");
    EXPECT_EQ("None", TextIn(rank, "pan_giftalone", "lab_giftnumber1")) << "a rank reward without gifts";
    // Each box gives 5 of kind 1 and 200 of kind 2: two gifts side by side.
    ZoGUIControl* box = VeyGame::FindControl<ZoGUIControl>(Row(1), "pan_Box");
    ASSERT_NE(nullptr, box);
    EXPECT_TRUE(box->mVisible);
    EXPECT_EQ("x5", TextIn(box, "pan_gifttwo", "lab_giftnumber2"));
    EXPECT_EQ("x200", TextIn(box, "pan_gifttwo", "lab_giftnumber3"));
    ASSERT_TRUE(Snapshot("WeekGameLastWeekReward"));

    ASSERT_TRUE(Press(VeyGame::PanelType_WeekGameReward, "btn_Gotit"));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(Window()->mVisible);
    EXPECT_EQ(0u, Contest().GetWeeklyRankRewardInfo()->value1);
    Frames(2);
    EXPECT_EQ(1u, Sent(1305).size());

    // Back into the contest's world: the taken reward does not open the window again.
    ASSERT_TRUE(EnterWorld(VeyGame::LOAD_MAINWINDOW));
    ASSERT_TRUE(EnterWorld(VeyGame::LOAD_WEEKGAME));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Window() == nullptr || !Window()->mVisible);
    EXPECT_EQ(1u, Sent(1305).size());
}

TEST(WeekGiftDecoding, FillsTheFirstGiftThenLetsTheLastEntryTakeTheSecond) {
    using VeyGame::WeekGameRewardWindowImpl;
    using VeyGame::WeekGift;
    PkgCS::weeklymatchweekreward rank{};
    rank.value6 = 30;  // word 5
    rank.value4 = 7;   // word 3
    rank.list1Count = 1;
    rank.list1[0] = 2;
    WeekGift first;
    WeekGift second;
    WeekGameRewardWindowImpl::GetWeekRankRewardInfomation(rank, first, second);
    EXPECT_EQ(1, first.kind);
    EXPECT_EQ(30, first.count);
    EXPECT_EQ(7, second.kind) << "the item replaced the second currency";
    EXPECT_EQ(1, second.count);

    PkgCS::CollectStarBoxConfig onlyExtra{};
    onlyExtra.value4 = 9;  // word 13 counts only after a first gift
    WeekGift none;
    WeekGift none2;
    WeekGameRewardWindowImpl::GetGiftInfomation(onlyExtra, none, none2);
    EXPECT_EQ(0, none.kind);
    EXPECT_EQ(0, none2.kind);

    PkgCS::CollectStarBoxConfig item{};
    item.itemType1 = 6;
    item.itemAmount1 = 3;
    WeekGift got;
    WeekGift got2;
    WeekGameRewardWindowImpl::GetGiftInfomation(item, got, got2);
    EXPECT_EQ(11, got.kind);
    EXPECT_EQ(3, got.count);
    EXPECT_EQ(17, VeyGame::WeekGiftFrame(got.kind));
    EXPECT_EQ(-1, VeyGame::WeekGiftFrame(0));
}

}  // namespace
