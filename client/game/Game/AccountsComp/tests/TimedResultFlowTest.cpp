#include "ControlLookup.h"
#include "SignedInPlayer.h"
#include "TimedResultTestSupport.h"

namespace {

using namespace VeyGame;
using TimedResultTest::TimedResult;

// The sample player's weekly best is 65500: a round below it passes nobody.
constexpr std::int32_t kRoundBelowTheWeekBest = 30000;

// A new player's round from the lobby's start button: the monster map, whose replay's end commits
// the round, the score counts up, go on leads to the lobby's rank panel.
TEST_F(TimedResult, ARoundCountsUpOnTheScorePageAndGoOnLeadsToTheLobbysRankPanel) {
    ASSERT_TRUE(StartRound());
    ASSERT_TRUE(PlayToTheResult(kRoundBelowTheWeekBest));
    ASSERT_TRUE(Settle());
    ASSERT_NE(nullptr, MonsterMap());
    EXPECT_TRUE(MonsterMap()->mShown) << "a normal round waits on the monster map";
    EXPECT_EQ(AccountsComp::kOnMonsterMap, Accounts()->mResultState);
    EXPECT_EQ(nullptr, PanelCenter::self->GetPanel(PanelType_PVPScoreAccounts, false))
        << "only a match or a challenge builds the PvP result page";
    Frames(5);
    EXPECT_TRUE(Sent(PkgCS::kCmdBattleReportReq).empty()) << "nothing is committed before the map is left";
    Snapshot("timed_result_monster_map");

    ASSERT_TRUE(ReplayRunsOut());
    ASSERT_TRUE(FramesUntil([this] { return !Sent(PkgCS::kCmdBattleReportReq).empty(); }, 30));
    EXPECT_EQ(AccountsComp::kCountUp, Accounts()->mResultState);
    ASSERT_NE(nullptr, ScorePage());
    EXPECT_TRUE(ScorePage()->mVisible);
    ASSERT_TRUE(FramesUntil([] { return Accounts()->mCommitStatus != AccountsComp::kNoAnswer; }, 60));
    Frames(10);
    Snapshot("timed_result_count_up");
    ASSERT_TRUE(CountedUp());
    ASSERT_TRUE(Settle());
    EXPECT_EQ("30,000", Label("lab_Score"));
    EXPECT_EQ(AccountsComp::kDone, Accounts()->mCommitStatus);
    // A result page: the headline, the score under its caption, the pets' map strip under its own,
    // and go on, alone, in the middle of the page.
    const struct {
        const char* name;
        const char* text;
    } texts[] = {{"lab_Title", "Round over"},
                 {"lab_ScoreCaption", "Score"},
                 {"lab_MapTip", "Your pets on the map"},
                 {"btn_Confirm", "Go on"}};
    for (const auto& t : texts) {
        SCOPED_TRACE(t.name);
        EXPECT_TRUE(Shown(t.name));
        EXPECT_EQ(t.text, Label(t.name));
    }
    const ZoRect goOn = Find(PanelType_ScoreAccounts, "btn_Confirm")->GetOwnRealRTAbs();
    EXPECT_EQ(640, goOn.left + goOn.right) << "go on is centred";
    Snapshot("timed_result_score");
    EXPECT_EQ(1u, Sent(PkgCS::kCmdBattleReportReq).size());

    // A new player's first result shows go on only.
    ASSERT_TRUE(Press(PanelType_ScoreAccounts, "btn_Confirm"));
    ASSERT_TRUE(WorldUp(LOAD_MAINWINDOW));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(AccountsComp::kLobbyRankPanel, PageOf<MainWindow>(PanelType_MainWindow)->mCurPanel);
    Snapshot("timed_result_lobby");
}

// A player who has seen his first result gets play again, which lands on the lobby's item panel.
TEST_F(TimedResult, PlayAgainLandsOnTheLobbysItemPanel) {
    ASSERT_TRUE(StartRound());
    VeyGame::SignedInPlayer()->SetNewPlayerFlag(AccountsComp::kFirstResultFlag, true);
    ASSERT_TRUE(PlayToTheResult(kRoundBelowTheWeekBest));
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(ReplayRunsOut());
    ASSERT_TRUE(CountedUp());
    ASSERT_TRUE(FramesUntil([] { return Accounts()->mCommitStatus == AccountsComp::kDone; }, 60));
    ASSERT_TRUE(Settle());
    // Nothing new this round: play again and back, both, and no go on.
    EXPECT_FALSE(Shown("btn_Confirm"));
    EXPECT_TRUE(Shown("btn_Restart1"));
    const ZoGUIControl* back = ScoreUi().pan_noshare_btn_Back;
    ASSERT_NE(nullptr, back);
    EXPECT_TRUE(VeyGame::IsShownUp(back));
    Snapshot("timed_result_play_again");
    ASSERT_TRUE(Press(PanelType_ScoreAccounts, "btn_Restart1"));
    ASSERT_TRUE(WorldUp(LOAD_MAINWINDOW));
    EXPECT_EQ(AccountsComp::kLobbyItemPanel, PageOf<MainWindow>(PanelType_MainWindow)->mCurPanel);
    ASSERT_TRUE(Settle());
    Snapshot("timed_result_item_panel");
}

}  // namespace
