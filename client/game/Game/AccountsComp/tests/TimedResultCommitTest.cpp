/*
 * Drives finished rounds into the result scene and checks how their values are computed, reported
 * to the server and shown. A round starts as plain values in PlayerData::self->userGameVO; leaving
 * the monster map sends the battle report, and the server's answer then settles the commit status.
 * A bonus stage takes another path, with its own report and no map. Failures are staged either by
 * replacing a fake server reply or by handing the entities the event directly, and a message box
 * then decides between sending again and going to the lobby.
 */
#include "FakePackages.h"
#include "ReplySets.h"
#include "SignedInPlayer.h"
#include "TextId.h"
#include "TimedResultTestSupport.h"
#include "VeyGameConfig.h"
#include "VeyRound.h"

namespace {

using namespace VeyGame;
using TimedResultTest::ResultScene;

TEST_F(ResultScene, TheRoundsValuesFollowTheLevelThePetTheCapAndTheWeekBest) {
    ASSERT_TRUE(EnterResult(300000, 7));
    AccountsComp* comp = Accounts();
    const VeyGameConfig* config = VeyRound::Config();
    const int cap = config->GetKernelDataByKey(AccountsComp::kKernelScoreCap);
    // The rows isolate one influence each. For 300000 points the score part is 300000 / 200000 +
    // 0.5 = 2.0, cut to 2 and doubled to 4, so the seven coins account for the other 70 of the 74.
    struct Case {
        const char* name;
        std::int32_t score;
        std::int32_t coins;
        std::int32_t pvpAttack;
        std::int32_t expectFinal;  // -1: the cap
        std::int32_t expectCoins;
    } cases[] = {
        {"300000 points and 7 coins", 300000, 7, 0, 300000, 74},
        {"the cap", cap + 5000, 0, 0, -1, 2 * static_cast<std::int32_t>(cap / 200000.0f + 0.5)},
        {"the PvP attack before the cap", cap - 10, 0, 1000, -1, 2 * static_cast<std::int32_t>(cap / 200000.0f + 0.5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UserGameVO& round = PlayerData::self->userGameVO;
        round.score = c.score;
        // ComputeAllData writes the coin base back into this same field, 7 becoming 74 in the
        // first row, so it has to be set afresh for each case.
        round.currErasedCoinCount = c.coins;
        round.pvpAttack = c.pvpAttack;
        // In the third row the score alone stays 10 below the cap; only the added attack of 1000
        // takes it over, and the result must still stop at the cap.
        VeyGame::SignedInPlayer()->SetPVP(c.pvpAttack != 0);
        comp->ComputeAllData();
        EXPECT_EQ(c.expectFinal < 0 ? cap : c.expectFinal, comp->mFinalScore);
        EXPECT_EQ(c.expectCoins, round.currErasedCoinCount) << "the report carries the coin base";
        // No activity, no membership rates in the sample: the gold is the coin base.
        EXPECT_EQ(c.expectCoins * (100 + config->GetKoVIPMoneyRate()) / 100, comp->mGoldGained);
        EXPECT_EQ(comp->mFinalScore, round.finalScore);
        EXPECT_EQ(c.expectFinal < 0, ScoreUi().lab_tips250->mVisible) << "the remark at the cap";
    }
    VeyGame::SignedInPlayer()->SetPVP(false);

    // The sample player's level lies above the level table: no level-up is due whatever he gains.
    EXPECT_FALSE(comp->mLevelUpDue);
    // A score equal to the week best is no new best.
    PlayerData::self->userGameVO.score = comp->mWeekBest;
    // The last case left an attack of 1000 here, which would add to the score and spoil the tie
    // with the week best.
    PlayerData::self->userGameVO.pvpAttack = 0;
    comp->ComputeAllData();
    EXPECT_EQ(comp->mWeekBest, comp->mFinalScore);
    EXPECT_FALSE(comp->mNewBest);
}

TEST_F(ResultScene, TheReportGoesOnceWhenTheMapIsLeftEvenAfterATripBack) {
    ASSERT_TRUE(EnterResult(300000));
    // Ten idle frames on the map give a premature report the chance to show itself.
    Frames(10);
    EXPECT_TRUE(Sent(PkgCS::kCmdBattleReportReq).empty());
    ASSERT_TRUE(LeaveTheMap());
    EXPECT_NE(AccountsComp::kNoAnswer, Accounts()->mCommitStatus);
    ASSERT_TRUE(Settle());
    // This button leads back from the score page to the map, so the replay ends a second time and
    // the commit path is reached again. The report count must still be one afterwards.
    ASSERT_TRUE(Press(PanelType_ScoreAccounts, "PVEMap_Button"));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(MonsterMap()->mShown);
    EXPECT_FALSE(ScorePage()->mVisible);
    ASSERT_TRUE(ReplayRunsOut());
    Frames(10);
    EXPECT_TRUE(ScorePage()->mVisible);
    EXPECT_EQ(1u, Sent(PkgCS::kCmdBattleReportReq).size()) << "the round is committed once";
    EXPECT_TRUE(Sent(PkgCS::kCmdBonusStageReportReq).empty());
}

// The lead pet's score bonus lifts the result above the round's own points: the report carries
// the score the page shows, and the player's rank row that the server pushes back holds it too.
TEST_F(ResultScene, TheReportAndTheRankRowCarryTheScoreTheResultShows) {
    // The scene is entered by hand here so that the round's values can be written after the lobby
    // is up and before the result scene reads them.
    ASSERT_TRUE(SignIn());
    ASSERT_TRUE(EnterWorld(LOAD_MAINWINDOW));
    UserGameVO& round = PlayerData::self->userGameVO;
    round.score = 150000;
    round.currErasedCoinCount = 0;
    round.currGoldIncreaseSkillIsCoin = 0;
    round.pvpAttack = 0;
    ASSERT_TRUE(EnterWorld(LOAD_ACCOUNTS));
    ASSERT_NE(nullptr, Accounts());
    ASSERT_TRUE(LeaveTheMap());
    const std::int32_t shown = Accounts()->mFinalScore;
    ASSERT_GT(shown, 150000) << "the sample's lead pet adds to the score";
    // An assertion rather than an expectation, because the next line indexes the first report.
    ASSERT_EQ(1u, Sent(PkgCS::kCmdBattleReportReq).size());
    EXPECT_EQ(static_cast<std::uint32_t>(shown), Sent(PkgCS::kCmdBattleReportReq)[0]->body.CSBattleReportReq.score);
    // The rank row only holds the new score once the server has answered, so it is not read before
    // the commit status has changed.
    ASSERT_TRUE(FramesUntil([] { return Accounts()->mCommitStatus != AccountsComp::kNoAnswer; }, 60));
    EXPECT_EQ(shown, Player::GetScoreByType(VeyGame::SignedInPlayer()->GetMyRankInfo(), 0))
        << "the week's score the lobby lists";
}

// A round below the week's best: the best line shows the player's all-time best, which is at
// least the week's score the lobby lists, not the round's own points.
TEST_F(ResultScene, ALowRoundsBestLineShowsTheAllTimeBestNotTheRound) {
    // 7753 lies far below the sample's week score of 65500, so a best line that wrongly used the
    // round's points would read 7,753 instead of 65,500.
    ASSERT_TRUE(EnterResult(7753));
    ASSERT_TRUE(LeaveTheMap());
    ASSERT_TRUE(CountedUp());
    const std::int32_t week =
        static_cast<std::int32_t>(Player::GetScoreByType(VeyGame::SignedInPlayer()->GetMyRankInfo(), 0));
    EXPECT_EQ(65500, week);
    EXPECT_GE(Accounts()->mAllTimeBest, week);
    EXPECT_FALSE(Accounts()->mNewBest);
    EXPECT_TRUE(Shown("lab_ScoreNum"));
    EXPECT_EQ("65,500", Label("lab_ScoreNum"));
    Snapshot("timed_result_low_round_best");
}

TEST_F(ResultScene, AFailedReportsBoxSendsTheSameReportAgain) {
    ASSERT_TRUE(EnterResult(300000));
    // An empty list of steps means the server never answers, which leaves the commit status at
    // kNoAnswer. The reply is set after the scene is entered, because signing in installs the
    // sample's replies.
    Server().SetReply(421, [](const PkgCS::CSPKG&) { return std::vector<FakeGameServer::Step>{}; });
    ASSERT_TRUE(LeaveTheMap());
    EXPECT_EQ(AccountsComp::kNoAnswer, Accounts()->mCommitStatus);
    int code = 10001;
    // The event carries its error code through a pointer; this code brings up the network error
    // box, while 10007 below brings up none.
    ToEntities(274, &code);
    ASSERT_TRUE(FramesUntil([this] { return !Boxes().empty(); }, 30));
    EXPECT_EQ(Text(kTextNetworkError), Boxes().front().texts.front());
    ASSERT_TRUE(AnswerBox(0));
    // The count of two proves that the box's button sent a new report, and the equal scores below
    // prove that nothing was recomputed in between.
    ASSERT_TRUE(FramesUntil([this] { return Sent(PkgCS::kCmdBattleReportReq).size() == 2; }, 30));
    const auto sent = Sent(PkgCS::kCmdBattleReportReq);
    EXPECT_EQ(sent[0]->body.CSBattleReportReq.score, sent[1]->body.CSBattleReportReq.score);
    // A duplicate counts as accepted: no box.
    code = 10007;
    ToEntities(274, &code);
    Frames(3);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(ResultScene, ARefusedReportKicksBackAndTheResultCannotBeLeft) {
    ASSERT_TRUE(EnterResult(300000));
    // The server does answer this time, but with result 1, which must end in kRefused and not in
    // the send-again box's open state.
    Server().SetReply(421, [](const PkgCS::CSPKG& request) {
        return std::vector<FakeGameServer::Step>{
            FakeReplies::Answer(request, 422, [](PkgCS::CSPKGBody& body) { body.CSBattleReportRes.result = 1; })};
    });
    ASSERT_TRUE(LeaveTheMap());
    ASSERT_TRUE(FramesUntil([] { return Accounts()->mCommitStatus == AccountsComp::kRefused; }, 60))
        << Accounts()->mCommitStatus << " boxes " << Boxes().size();
    ASSERT_FALSE(Boxes().empty()) << "the kick-back box";
    // Called directly, past the buttons, so that the refusal is shown to hold in the controller
    // itself; the loader must still be in the result scene three frames later.
    Accounts()->OutAccountsPage(true);
    Frames(3);
    EXPECT_EQ(LOAD_ACCOUNTS, Loader()->GetCurrentType());
}

TEST_F(ResultScene, ABonusStageReportsItsCoinsAndShowsItsMoney) {
    ASSERT_TRUE(SignIn());
    ASSERT_TRUE(EnterWorld(LOAD_MAINWINDOW));
    PkgCS::CSBonusStageStartRes bonus{};
    bonus.bonusStageId = 42;
    // The config must be in place before the result scene is entered, since it is what makes this
    // round a bonus stage.
    VeyGame::SignedInPlayer()->SetBonusStageConfig(bonus);
    ASSERT_TRUE(EnterWorld(LOAD_ACCOUNTS));
    // Nobody leaves a map here: the score page comes up by itself and the bonus report goes out
    // with it.
    ASSERT_TRUE(FramesUntil([] { return ScorePage() != nullptr && ScorePage()->mVisible; }, 60));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(1u, Sent(PkgCS::kCmdBonusStageReportReq).size());
    EXPECT_TRUE(Sent(PkgCS::kCmdBattleReportReq).empty()) << "never through the battle report";
    EXPECT_EQ(AccountsComp::kDone, Accounts()->mCommitStatus);
    EXPECT_TRUE(ScorePage()->mIsBonusStage);
    EXPECT_EQ("860", Label("lab_RichMoney"));
    EXPECT_TRUE(Shown("pan_mycoin"));
    EXPECT_FALSE(Shown("pan_myscore"));
    EXPECT_FALSE(Shown("remotepic_Polaroid"));
    EXPECT_FALSE(Shown("lab_MapTip")) << "no pets' map after a bonus stage, nor its caption";
    Snapshot("timed_result_bonus_stage");
    // The config sits on the signed-in player, not on the scene, so a zeroed one is put back once
    // the checks are done.
    VeyGame::SignedInPlayer()->SetBonusStageConfig(PkgCS::CSBonusStageStartRes{});
}

TEST_F(ResultScene, ARefusedBonusStageShowsTheNetworkErrorWhoseButtonLeadsToTheLobby) {
    ASSERT_TRUE(EnterResult(300000));
    // The refusal is handed over as an event on top of an ordinary round; no bonus stage has to be
    // played to reach this box.
    ToEntities(276);
    ASSERT_TRUE(FramesUntil([this] { return !Boxes().empty(); }, 30));
    EXPECT_EQ(Text(kTextNetworkError), Boxes().front().texts.front());
    ASSERT_TRUE(AnswerBox(0));
    ASSERT_TRUE(WorldUp(LOAD_MAINWINDOW));
}

}  // namespace
