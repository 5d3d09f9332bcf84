/*
 * Plays challenge and match rounds through to the PvP result page and checks the requests sent,
 * the stage shown and the way back to the lobby. EnterPvpResult prepares the pending action or the
 * staked match in the lobby and then enters the result scene, which commits the battle report
 * without a monster map. The follow-up request goes out after that commit, and its answer, or an
 * event sent by the test, picks the page's stage. ChallengeSystem, MatchSystem and the round's
 * values belong to the player rather than the scene, so they carry state from one round to the
 * next and tests read the outcome there.
 */
#include <cstring>

#include "ChallengeSystem.h"
#include "FakePackages.h"
#include "MatchSystem.h"
#include "PVPScoreAccountsImpl.h"
#include "PlayerData.h"
#include "ReplySets.h"
#include "SignedInPlayer.h"
#include "TextId.h"
#include "TimedResultTestSupport.h"
#include "ZoGUIButton.h"

namespace {

using namespace VeyGame;
using TimedResultTest::ResultScene;

// Below the sample player's week best: the round passes no friend, so no rank-up page follows.
constexpr std::int32_t kPassesNobody = 30000;

// A challenge or match round's result scene, entered from the lobby with the pending action or
// the match's stake the test sets.
class PvpResult : public ResultScene {
protected:
    void TearDown() override {
        // The flag is static and outlives the scene, so it is cleared here to keep one test's end
        // state out of the next.
        AccountsComp::sAccountEndShown = false;
        ResultScene::TearDown();
    }
    std::string Challenger() { return Sample().friends.front().openId; }
    // Signing in installs the sample's replies: a test's own reply comes after.
    ::testing::AssertionResult SignInOnce() {
        // Doing nothing on a second call matters: a test signs in, sets its own reply, and
        // EnterPvpResult then calls this again without the sample's replies being installed over
        // it.
        if (VeyGame::SignedInPlayer() != nullptr) return ::testing::AssertionSuccess();
        LeadPetWithoutBonus();
        return SignIn();
    }
    // Signs in, makes the next round a challenge of kind (1 answers the challenger's, 0 starts one
    // against him) or, with kind -1, a staked match, and enters the result scene with score.
    ::testing::AssertionResult EnterPvpResult(std::int32_t kind, std::int32_t score) {
        // Each stage of the setup returns its own failure at once, so the assertion in the test
        // names the step that went wrong.
        if (auto in = SignInOnce(); !in) return in;
        if (auto lobby = EnterWorld(LOAD_MAINWINDOW); !lobby) return lobby;
        if (kind >= 0) {
            ChallengeSystem* challenges = VeyGame::SignedInPlayer()->GetChallengeSystem();
            // A reference into the challenge system, so the two writes below change the player's
            // real pending action.
            LocalRecord& pending = challenges->GetPendingAction();
            pending.kind = kind;
            pending.openId = Challenger();
            // The first friend's challenge to the player, open.
            PkgCS::challengesimpleinfo open{};
            // The friend is the sender and the player the receiver, which is the direction an
            // answered challenge needs.
            FakePackages::CopyText(open.senderOpenId, Challenger());
            FakePackages::CopyText(open.receiverOpenId, VeyGame::SignedInPlayer()->GetOpenId());
            open.challengeId = 1000;
            challenges->RefreshChallengeInfo(1, &open, nullptr);
        } else {
            MatchSystem* match = VeyGame::SignedInPlayer()->GetMatchSystem();
            // State 0 stands for the staked match here; the failure test below expects 1, idle,
            // once the stake has been given back.
            match->mBetState = 0;
            match->mChosenType = 1;
            match->GetRival().openId = Challenger();
        }
        UserGameVO& round = PlayerData::self->userGameVO;
        // Written after the lobby is up and before the result scene is entered, because the scene
        // computes its result from these values. Coins and attack are zeroed so that only the
        // score counts.
        round.score = score;
        round.currErasedCoinCount = 0;
        round.currGoldIncreaseSkillIsCoin = 0;
        round.pvpAttack = 0;
        if (auto result = EnterWorld(LOAD_ACCOUNTS); !result) return result;
        if (Accounts() == nullptr) return ::testing::AssertionFailure() << "no controller";
        return ::testing::AssertionSuccess();
    }
    static PVPScoreAccountsImpl& Page() {
        // The result is dereferenced without a check, so this may be called only once a PvP round
        // has entered the result scene; an ordinary round does not build the page.
        return *ZoDynamicCast<PVPScoreAccountsImpl>(PanelCenter::self->GetPanel(PanelType_PVPScoreAccounts, false));
    }
    bool StageIs(int stage, int most = 60) {
        // Runs frames until the stage is reached, up to the limit, because the stage depends on
        // answers that arrive some frames later.
        return FramesUntil([stage] { return Page().GetCurStage() == stage; }, most);
    }
};

TEST_F(PvpResult, AnAnsweredChallengeCommitsOnTheFirstFrameAcceptsAndShowsItsOutcome) {
    ASSERT_TRUE(EnterPvpResult(1, kPassesNobody));
    // The scene built in advance may already have run its first frame.
    ASSERT_TRUE(FramesUntil([this] { return !Sent(PkgCS::kCmdBattleReportReq).empty(); }, 2))
        << "the commit goes on the first frame";
    EXPECT_EQ(AccountsComp::kChallengeResult, Accounts()->mResultState);
    EXPECT_TRUE(Page().mVisible);
    EXPECT_FALSE(MonsterMap() != nullptr && MonsterMap()->mShown) << "no monster map for a challenge";
    // Stage 2 is also where an answered challenge stays if the reply names no winner, as the
    // undecided case of the margin test shows.
    EXPECT_EQ(2, Page().GetCurStage()) << "waiting on the rival's outcome";

    ASSERT_TRUE(FramesUntil([this] { return !Sent(PkgCS::kCmdPvpChallengeAcceptReq).empty(); }, 60))
        << "the acceptance follows the commit";
    const auto accepted = Sent(PkgCS::kCmdPvpChallengeAcceptReq);
    EXPECT_EQ(Challenger(), std::string(accepted[0]->body.CSPvpChallengeAcceptReq.openId));
    const std::int32_t finalScore = Accounts()->mFinalScore;
    // Guards the sample data: if the challenger's score were not more than the big margin ahead,
    // the stage 7 expected next would be wrong for reasons outside the code under test.
    ASSERT_GT(static_cast<std::int32_t>(FakeReplies::kChallengerScore) - finalScore, AccountsComp::kBigMargin);
    ASSERT_TRUE(StageIs(7)) << "lost by more than 100000";
    EXPECT_EQ(AccountsComp::kDone, Accounts()->mCommitStatus);
    // The page works from a copy of the figures handed to it, so they are compared with the
    // controller's one by one; the round's own points and the final score are separate fields.
    const AccountData& handed = Page().mAccountData;
    EXPECT_EQ(kPassesNobody, handed.roundScore);
    EXPECT_EQ(finalScore, handed.finalScore);
    EXPECT_EQ(0, handed.pvpAttackScore);
    EXPECT_EQ(Accounts()->mLevelBonusPercent, handed.levelBonusPercent);
    Frames(3);
    EXPECT_EQ(AccountsComp::kStepFinished, Accounts()->mStep);
    EXPECT_FALSE(AccountsComp::sAccountEndShown) << "the flow has ended";
    EXPECT_EQ(1u, Sent(PkgCS::kCmdBattleReportReq).size());
    ASSERT_TRUE(FramesUntil([this] { return Shown("pic_Anibiglose"); }, 120)) << "the big loss's animation";
    ASSERT_TRUE(Snapshot("timed_result_pvp_challenge"));
    // The big loss's animation lies over the page, and pressing its cover brings up the buttons
    // checked below.
    ASSERT_TRUE(Press("pic_BlackCov"));
    Frames(2);
    EXPECT_TRUE(Shown("btn_RestartSelfLose")) << "revenge";
    EXPECT_FALSE(Shown("btn_RestartSelfWin"));

    ASSERT_TRUE(Press("btn_Confirm"));
    EXPECT_TRUE(VeyGame::SignedInPlayer()->GetChallengeSystem()->mPendingDropped) << "the lobby opens the PvP page";
    // A kind of -1 means that no action is pending, so the next round will not be taken for an
    // answer to this challenge.
    EXPECT_EQ(-1, VeyGame::SignedInPlayer()->GetChallengeSystem()->GetPendingAction().kind);
    ASSERT_TRUE(WorldUp(LOAD_MAINWINDOW));
    EXPECT_EQ(AccountsComp::kLobbyRankPanel, PageOf<MainWindow>(PanelType_MainWindow)->mCurPanel);
}

TEST_F(PvpResult, TheMarginOfAnAnsweredChallengePicksItsStage) {
    struct Case {
        const char* name;
        std::int32_t margin;  // own score minus the challenger's
        bool decided;
        int stage;
    } cases[] = {
        {"a win by exactly 100000", 100000, true, 4},
        {"a win by 100001", 100001, true, 5},
        {"a loss by exactly 100000", -100000, true, 6},
        {"a loss by 100001", -100001, true, 7},
        {"undecided", 5, false, 2},
    };
    // Signing in comes before the loop, as it would otherwise replace the reply that the first
    // case sets.
    ASSERT_TRUE(SignInOnce());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case is captured by value because the server calls this later, while frames run, and
        // not at this line.
        Server().SetReply(453, [c](const PkgCS::CSPKG& request) {
            const auto& asked = request.body.CSPvpChallengeAcceptReq;
            // The ids are fixed-size character arrays, so the length is bounded by the array in
            // case no terminator is present.
            const std::string challenger(asked.openId, strnlen(asked.openId, sizeof asked.openId));
            const std::string me(request.head.openId, strnlen(request.head.openId, sizeof request.head.openId));
            const std::uint32_t score = asked.score;
            return std::vector<FakeGameServer::Step>{FakeReplies::Answer(request, 454, [=](PkgCS::CSPKGBody& body) {
                PkgCS::challengesimpleinfo& challenge = body.CSPvpChallengeAcceptRes.challenge;
                body.CSPvpChallengeAcceptRes.result = 0;
                FakePackages::CopyText(challenge.senderOpenId, challenger);
                FakePackages::CopyText(challenge.receiverOpenId, me);
                challenge.receiverScore = score;
                // The sender's score is built from the score the client reported. With 400000
                // reported, a margin of -100001 gives the challenger 500001, and a margin of
                // 100001 gives him 299999.
                challenge.senderScore = static_cast<std::uint32_t>(static_cast<std::int32_t>(score) - c.margin);
                // The winner follows the sign of the margin. In the undecided case the id is not
                // written, and the page must keep waiting although the scores differ by 5.
                if (c.decided) FakePackages::CopyText(challenge.winnerOpenId, c.margin > 0 ? me : challenger);
            })};
        });
        // Requests from earlier cases stay in the list, so the wait looks for one more than before
        // instead of a first one.
        const std::size_t accepted = Sent(PkgCS::kCmdPvpChallengeAcceptReq).size();
        ASSERT_TRUE(EnterPvpResult(1, 400000));
        ASSERT_TRUE(FramesUntil([&] { return Sent(PkgCS::kCmdPvpChallengeAcceptReq).size() > accepted; }, 60));
        // The stage is read only after the count-up step has finished; before that the page may
        // still show its waiting stage, which would pass the undecided case too early.
        ASSERT_TRUE(FramesUntil([] { return Accounts()->mStep == AccountsComp::kStepFinished; }, 60));
        EXPECT_EQ(c.stage, Page().GetCurStage());
    }
}

TEST_F(PvpResult, AStartedChallengeWaitsWithItsStakeAndLeavesThroughTheLobby) {
    ASSERT_TRUE(EnterPvpResult(0, kPassesNobody));
    ASSERT_TRUE(FramesUntil([this] { return !Sent(PkgCS::kCmdPvpChallengeNewReq).empty(); }, 60))
        << "the start follows the commit";
    const auto started = Sent(PkgCS::kCmdPvpChallengeNewReq);
    EXPECT_EQ(Challenger(), std::string(started[0]->body.CSPvpChallengeNewReq.openId));
    // The stages the page went through; once waiting, its rematch button is switched off as a
    // marker that a second switch to a stage (which resets every control) would switch back on.
    std::vector<int> stages;
    ASSERT_TRUE(PvpBinds(&Page()));
    ASSERT_TRUE(FramesUntil(
        [&stages] {
            PVPScoreAccountsImpl& page = Page();
            const int stage = page.GetCurStage();
            // Only changes of stage are recorded, so many frames on one stage give a single entry,
            // and the time before any stage is set gives none.
            if (stage != PVPScoreAccountsImpl::kNoStage && (stages.empty() || stages.back() != stage)) {
                stages.push_back(stage);
                PvpUi(&page).btn_Restart->mEnable = false;
            }
            return Accounts()->mStep == AccountsComp::kStepFinished;
        },
        60));
    // A single entry of 1 shows that the page never passed through another stage, but it cannot
    // show a repeated switch to the same one; the button marker covers that.
    EXPECT_EQ((std::vector<int>{1}), stages);
    EXPECT_FALSE(PvpUi(&Page()).btn_Restart->mEnable) << "the waiting stage is not shown again";
    // Asking for a rematch stores a new pending action of kind 0 against the same friend before
    // the lobby loads, and the item panel is where that next round begins.
    Accounts()->OutPVPAccountsPageRestart(Challenger(), true);
    EXPECT_EQ(0, VeyGame::SignedInPlayer()->GetChallengeSystem()->GetPendingAction().kind)
        << "the next round challenges him again";
    ASSERT_TRUE(WorldUp(LOAD_MAINWINDOW));
    EXPECT_EQ(AccountsComp::kLobbyItemPanel, PageOf<MainWindow>(PanelType_MainWindow)->mCurPanel);
}

TEST_F(PvpResult, ARefusedAcceptanceDropsThePendingActionAndItsMessageLeadsToTheLobby) {
    // Signed in first, so that the refusal set next is still in place when the round is entered.
    ASSERT_TRUE(SignInOnce());
    Server().SetReply(453, [](const PkgCS::CSPKG& request) {
        return std::vector<FakeGameServer::Step>{
            FakeReplies::Answer(request, 454, [](PkgCS::CSPKGBody& body) { body.CSPvpChallengeAcceptRes.result = 3; })};
    });
    ASSERT_TRUE(EnterPvpResult(1, 300000));
    ASSERT_TRUE(FramesUntil([this] { return !Boxes().empty(); }, 90));
    EXPECT_EQ(Text(kTextPokeQuestion), Boxes().front().texts.front());
    // The pending action is already gone while the box is open; it does not wait for the player to
    // press the button.
    EXPECT_EQ(-1, VeyGame::SignedInPlayer()->GetChallengeSystem()->GetPendingAction().kind);
    ASSERT_TRUE(AnswerBox(0));
    ASSERT_TRUE(WorldUp(LOAD_MAINWINDOW));
    EXPECT_EQ(AccountsComp::kLobbyRankPanel, PageOf<MainWindow>(PanelType_MainWindow)->mCurPanel);
}

TEST_F(PvpResult, AMatchReportsItsScoreAndItsOutcomeFollowsTheTwoScores) {
    ASSERT_TRUE(EnterPvpResult(-1, kPassesNobody));
    ASSERT_TRUE(FramesUntil([this] { return !Sent(PkgCS::kCmdBattleReportReq).empty(); }, 2));
    EXPECT_EQ(AccountsComp::kMatchResult, Accounts()->mResultState);
    ASSERT_TRUE(StageIs(10));
    ASSERT_TRUE(FramesUntil(
        [this] {
            // Heartbeats are sent with different statuses, so the whole list is searched for one
            // that reports the score instead of trusting the first or the last.
            for (const auto& beat : Sent(PkgCS::kCmdPvpMatchStatusGetHeartBeatReq)) {
                if (beat->body.CSPvpMatchStatusGetHeartBeatReq.status.status == PkgCS::PVPMATCH_REPORT_SCORE)
                    return true;
            }
            return false;
        },
        60))
        << "the score report follows the commit";
    // The entities get the event by hand, and two frames later both the step and the commit status
    // must have reached their ends.
    ToEntities(206);
    Frames(2);
    EXPECT_EQ(AccountsComp::kStepFinished, Accounts()->mStep);
    EXPECT_EQ(AccountsComp::kDone, Accounts()->mCommitStatus);

    // The big-win stage starts above 100000, so 100001 gives 11 and exactly 100000 still gives 12.
    // Losses have one stage whatever their size: -1 and -500000 both give 13. A tie gives 15. The
    // tie stands last on purpose of the rematch check below, which expects its stage.
    struct Case {
        std::int32_t diff;
        int stage;
    } cases[] = {{100001, 11}, {100000, 12}, {1, 12}, {-1, 13}, {-500000, 13}, {0, 15}};
    MatchSystem* match = VeyGame::SignedInPlayer()->GetMatchSystem();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.diff);
        // Each side's score sits in a differently named field. Setting both and sending the event
        // again is enough to choose the stage anew, so one round serves all the cases.
        match->GetMine().score = 200000 + c.diff;
        match->GetRival().rivalScore = 200000;
        ToEntities(209);
        EXPECT_EQ(c.stage, Page().GetCurStage());
    }
    ASSERT_TRUE(Snapshot("timed_result_pvp_match"));

    // Playing again keeps the match type and stakes it again.
    Accounts()->OutPVPAccountsPageRestart(Challenger(), false);
    EXPECT_TRUE(match->mRematch);
    // The stage remembered for the rematch is the one on show when the player leaves, here 15 from
    // the last case of the loop.
    EXPECT_EQ(15, match->mRematchStage);
    EXPECT_EQ(1, match->mChosenType);
    ASSERT_TRUE(WorldUp(LOAD_MAINWINDOW));
    EXPECT_EQ(AccountsComp::kLobbyItemPanel, PageOf<MainWindow>(PanelType_MainWindow)->mCurPanel);
}

TEST_F(PvpResult, AFailedMatchReportGivesTheStakeBackAndItsMessageLeadsToTheLobby) {
    struct Case {
        std::int32_t event;
        std::int32_t text;
    } cases[] = {{207, kTextMatchUnfinished}, {208, kTextMatchNetworkFailed}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        // The second case runs with the first one's report still in the list, so its own commit
        // shows as a rise above this count.
        const std::size_t committed = Sent(PkgCS::kCmdBattleReportReq).size();
        ASSERT_TRUE(EnterPvpResult(-1, 300000));
        // The failure event is sent only after the battle report has gone, so it strikes a round
        // that is already committed.
        ASSERT_TRUE(FramesUntil([&] { return Sent(PkgCS::kCmdBattleReportReq).size() > committed; }, 2));
        ToEntities(c.event);
        ASSERT_TRUE(FramesUntil([this] { return !Boxes().empty(); }, 30));
        EXPECT_EQ(Text(c.text), Boxes().front().texts.front());
        MatchSystem* match = VeyGame::SignedInPlayer()->GetMatchSystem();
        // The three checks together show the match fully reset: the type falls from the 1 that
        // EnterPvpResult chose to 0, and no rematch stage is kept.
        EXPECT_EQ(1, match->mBetState) << "idle";
        EXPECT_EQ(0, match->mChosenType);
        EXPECT_EQ(-1, match->mRematchStage);
        ASSERT_TRUE(AnswerBox(0));
        // Reaching the lobby also ends the first case cleanly, since the next one stakes a new
        // match from there with the same signed-in player.
        ASSERT_TRUE(WorldUp(LOAD_MAINWINDOW));
    }
}

}  // namespace
