// Live matches played whole on the fake server, whose rival is scripted per test: the lobby's
// start searches, the rival is found, the round is played and reported, and the result page shows
// the outcome by the two scores; then the rival's status, a rematch, his leaving and a draw. Only
// scripted touches drive the game.
#include <string>

#include "ChallengeSystem.h"
#include "ControlLookup.h"
#include "Ledger.h"
#include "MainWindow.h"
#include "MainWindowComp.h"
#include "MatchSystem.h"
#include "PVPScoreAccountsImpl.h"
#include "PageTouch.h"
#include "PvpMatchStatus.h"
#include "ReplySets.h"
#include "SignedInPlayer.h"
#include "TextId.h"
#include "TimedResultTestSupport.h"
#include "ZoGUILabel.h"

namespace {

using namespace VeyGame;
using FakeReplies::MatchRival;
using TimedResultTest::TimedResult;

// The sample's gold match: stake 1000, fee 100.
constexpr std::int32_t kLiveMatchType = 1;
constexpr std::int32_t kLiveMatchStake = 1000;
// A round that passes no friend, so no rank-up page follows the result.
constexpr std::int32_t kLiveRoundScore = 30000;

class PvpMatchEndToEnd : public TimedResult {
protected:
    static PVPScoreAccountsImpl* ResultPage() { return PvpResultPage(); }
    static MatchSystem* Match() { return VeyGame::SignedInPlayer()->GetMatchSystem(); }
    static int Stage() { return ResultPage() != nullptr ? ResultPage()->GetCurStage() : -2; }
    // The rival of the sample, his score margin below the player's round (negative: above it).
    MatchRival RivalBelowBy(std::int32_t margin) {
        MatchRival rival = FakeReplies::SampleMatchRival(Sample());
        rival.scoreByMargin = true;
        rival.margin = margin;
        return rival;
    }
    // In the lobby with the sample's gold match chosen and staked, as the match lobby leaves it.
    ::testing::AssertionResult InLobbyWithAMatch() {
        LeadPetWithoutBonus();
        if (auto in = SignIn(); !in) return in;
        if (auto lobby = EnterWorld(LOAD_MAINWINDOW); !lobby) return lobby;
        mGoldBeforeStake = VeyGame::SignedInPlayer()->GetGold();
        Match()->mBetState = 0;
        Match()->mChosenType = kLiveMatchType;
        Match()->MakeABet();
        return ::testing::AssertionSuccess();
    }
    // The lobby's start: the search, the rival (pushed by the test, so that both stages show), the
    // round started by the heartbeat that answers "I know my rival".
    // afterRound, when given, plays the rival from the score report on.
    ::testing::AssertionResult SearchAndPlay(MatchRival rival, bool snapshots, const MatchRival* afterRound = nullptr) {
        rival.foundAtOnce = false;
        rival.holdBeats = true;
        FakeReplies::InstallMatchRival(Server(), rival);
        ::testing::AssertionResult seen = ::testing::AssertionSuccess();
        auto started = TapLobbyStart([&] {
            if (!FramesUntil([] { return Stage() == 8; }, 120)) {
                seen = ::testing::AssertionFailure() << "no search stage";
                return;
            }
            Frames(10);
            if (snapshots) seen = Snapshot("pvp_match_e2e_searching");
            Server().Send(FakeReplies::MatchFoundPush(rival));
            if (!FramesUntil([] { return Stage() == 9; }, 120)) {
                seen = ::testing::AssertionFailure() << "no rival-found stage";
                return;
            }
            Frames(12);
            if (snapshots && seen) seen = Snapshot("pvp_match_e2e_rival_found");
            rival.holdBeats = false;
            FakeReplies::InstallMatchRival(Server(), rival);
            Server().Release();
        });
        if (!seen) return seen;
        if (!started) return started;
        // No heartbeat goes while the round plays: the next is the score report.
        if (afterRound != nullptr) {
            rival = *afterRound;
            FakeReplies::InstallMatchRival(Server(), rival);
        }
        mRival = rival;
        return PlayToTheResult(kLiveRoundScore);
    }
    // Frames until the outcome's stage shows and its bar with it.
    ::testing::AssertionResult Outcome(int stage) {
        if (!FramesUntil([stage] { return Stage() == stage; }, 300))
            return ::testing::AssertionFailure() << "stage " << Stage() << " in place of " << stage;
        if (!FramesUntil([this] { return Shown("pan_tongbu"); }, 200))
            return ::testing::AssertionFailure() << "no match bar";
        return ::testing::AssertionSuccess();
    }
    std::size_t SentStatuses(int status) {
        std::size_t count = 0;
        for (const auto& beat : Sent(PkgCS::kCmdPvpMatchStatusGetHeartBeatReq)) {
            if (static_cast<int>(beat->body.CSPvpMatchStatusGetHeartBeatReq.status.status) == status) ++count;
        }
        return count;
    }
    bool SentStatus(int status) { return SentStatuses(status) > 0; }

    std::int32_t mGoldBeforeStake = 0;
    MatchRival mRival;
};

TEST_F(PvpMatchEndToEnd, AMatchIsSearchedFoundPlayedAndWonAndTheRivalsPhraseShows) {
    ASSERT_TRUE(InLobbyWithAMatch());
    EXPECT_EQ(mGoldBeforeStake - kLiveMatchStake, VeyGame::SignedInPlayer()->GetGold()) << "the stake is taken";
    MatchRival rival = RivalBelowBy(5000);
    rival.phrase = "Well played!";
    MatchRival waiting = rival;
    waiting.holdBeats = true;
    ASSERT_TRUE(SearchAndPlay(rival, true, &waiting));
    EXPECT_EQ(1u, Sent(PkgCS::kCmdPvpMatchApplyReq).size());
    EXPECT_EQ(kLiveMatchType,
              static_cast<std::int32_t>(Sent(PkgCS::kCmdPvpMatchApplyReq)[0]->body.CSPvpMatchApplyReq.matchKind));
    EXPECT_TRUE(SentStatus(PkgCS::PVPMATCH_KNOW_RIVAL));

    // The waiting stage, until the score report is answered.
    ASSERT_TRUE(FramesUntil([] { return Stage() == 10; }, 120));
    ASSERT_TRUE(FramesUntil([this] { return Shown("pic_WaitingResult"); }, 60));
    ASSERT_TRUE(FramesUntil([this] { return SentStatuses(PkgCS::PVPMATCH_REPORT_SCORE) > 0; }, 60));
    Frames(15);
    ASSERT_TRUE(Snapshot("pvp_match_e2e_waiting"));
    EXPECT_EQ(10, Stage()) << "until the report is answered";
    mRival.holdBeats = false;
    FakeReplies::InstallMatchRival(Server(), mRival);
    Server().Release();
    ASSERT_TRUE(Outcome(12)) << "won by 5000";
    EXPECT_TRUE(SentStatus(PkgCS::PVPMATCH_REPORT_SCORE));
    EXPECT_TRUE(SentStatus(PkgCS::PVPMATCH_GET_REWARD));
    EXPECT_EQ("Mira",
              ResultPage()->mWin.pan_OtherRank != nullptr
                  ? PageTest::ControlOrFail<ZoGUILabel>(ResultPage()->mWin.pan_OtherRank, "lab_OtherName")->GetTextA()
                  : std::string());
    // 2 x 1000 - 100 and the round's gold.
    const std::string pot =
        PageTest::ControlOrFail<ZoGUILabel>(ResultPage()->mWin.pan_SelfRank, "lab_addnum")->GetTextA();
    EXPECT_GE(std::stoi(pot), 1900);

    // The chat poll brings the rival's phrase.
    ASSERT_TRUE(FramesUntil([] { return ResultPage()->mWin.lab_OtherWintips->GetTextA() == "Well played!"; }, 400));
    EXPECT_FALSE(Sent(PkgCS::kCmdPvpMatchChatReq).empty());
    ASSERT_TRUE(Snapshot("pvp_match_e2e_won"));

    // Leaving: the leave heartbeat, the match idle, the lobby with the match lobby.
    ASSERT_TRUE(Press("btn_Confirm"));
    ASSERT_TRUE(WorldUp(LOAD_MAINWINDOW));
    EXPECT_TRUE(SentStatus(PkgCS::PVPMATCH_LEAVE));
    EXPECT_FALSE(VeyGame::SignedInPlayer()->IsMatch());
    EXPECT_EQ(0, Match()->mChosenType);
}

TEST_F(PvpMatchEndToEnd, ALostMatchShowsTheRivalLeaving) {
    ASSERT_TRUE(InLobbyWithAMatch());
    MatchRival rival = RivalBelowBy(-200000);
    rival.after = MatchRival::After::Leave;
    ASSERT_TRUE(SearchAndPlay(rival, false));
    ASSERT_TRUE(Outcome(13)) << "every loss is stage 13";
    EXPECT_EQ("-", PageTest::ControlOrFail<ZoGUILabel>(ResultPage()->mLose.pan_SelfRank, "lab_addwin")->GetTextA())
        << "the cups go";
    // The idle heartbeat after the result tells that the rival left.
    ASSERT_TRUE(FramesUntil([this] { return Shown("lab_Nobodytips"); }, 400));
    EXPECT_TRUE(SentStatus(PkgCS::PVPMATCH_IDLE));
    ASSERT_TRUE(PvpBinds(ResultPage()));
    EXPECT_FALSE(PvpUi(ResultPage()).btn_Restart->mVisible) << "no rematch without a rival";
    EXPECT_EQ(1u, ResultPage()->mLose.picc_Otherstatus->mIndex);
    EXPECT_FALSE(Match()->mIdlePollOn);
    Frames(10);
    ASSERT_TRUE(Snapshot("pvp_match_e2e_lost_rival_left"));
}

TEST_F(PvpMatchEndToEnd, ADrawGivesTheStakeBackAndLeadsToTheMatchLobby) {
    ASSERT_TRUE(InLobbyWithAMatch());
    ASSERT_TRUE(SearchAndPlay(RivalBelowBy(0), false));
    ASSERT_TRUE(FramesUntil([] { return Stage() == 15; }, 300));
    ASSERT_TRUE(FramesUntil([this] { return !Boxes().empty(); }, 30));
    EXPECT_EQ(Text(kTextMatchDraw), Boxes().back().texts.front());
    Frames(5);
    ASSERT_TRUE(Snapshot("pvp_match_e2e_draw"));
    ASSERT_TRUE(AnswerBox(0));
    // The server gives the stake back, once: the lobby shows the server's total.
    EXPECT_EQ(static_cast<std::uint32_t>(mGoldBeforeStake), FakeReplies::LedgerOf(Server())->gold);
    EXPECT_EQ(mGoldBeforeStake, VeyGame::SignedInPlayer()->GetGold()) << "the stake comes back, once";
    EXPECT_FALSE(VeyGame::SignedInPlayer()->IsMatch());
    EXPECT_EQ(-1, Match()->mRematchStage);
    EXPECT_FALSE(Match()->mChatPollOn);
    ASSERT_TRUE(WorldUp(LOAD_MAINWINDOW));
    ASSERT_TRUE(FramesUntil(
        [] {
            auto* lobby = PageOf<MainWindow>(PanelType_MainWindow);
            return lobby != nullptr && lobby->GetComponent() != nullptr &&
                   lobby->GetComponent()->TopUIStatus() == kUIStatusMatch;
        },
        300))
        << "the lobby opens the match lobby again";
}

TEST_F(PvpMatchEndToEnd, ASearchWithoutARivalEndsInTheMatchFailedMessage) {
    ASSERT_TRUE(InLobbyWithAMatch());
    FakeReplies::InstallMatchRival(Server(), FakeReplies::SampleMatchRival(Sample()));
    ASSERT_TRUE(Settle());
    auto* lobby = PageOf<MainWindow>(PanelType_MainWindow);
    for (ZoGUIControl* start :
         {static_cast<ZoGUIControl*>(lobby->mPages[0].start), static_cast<ZoGUIControl*>(lobby->mPages[1].start)}) {
        ASSERT_TRUE(PageTest::Touchable(start, "btn_start"));
        PageTest::Tap(start);
        ASSERT_TRUE(Settle());
    }
    ASSERT_TRUE(FramesUntil([] { return Stage() == 8; }, 120));
    Server().Send(FakeReplies::MatchFailedPush());
    ASSERT_TRUE(FramesUntil([this] { return !Boxes().empty(); }, 60));
    EXPECT_EQ(Text(100171), Boxes().back().texts.front());
    EXPECT_FALSE(Match()->IsWaiting());
}

// The server took the stake with the application and keeps it when the report fails: the model
// shows the server's total, the stake not given back on top of it.
TEST_F(PvpMatchEndToEnd, ARefusedOrDroppedScoreReportLeavesTheServersTotal) {
    struct Case {
        const char* name;
        bool drop;
        std::int32_t text;
    } cases[] = {{"refused", false, kTextMatchUnfinished}, {"dropped", true, kTextMatchNetworkFailed}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (VeyGame::SignedInPlayer() == nullptr) {
            ASSERT_TRUE(InLobbyWithAMatch());
        } else {
            Match()->mBetState = 0;
            Match()->mChosenType = kLiveMatchType;
            Match()->MakeABet();
        }
        const std::size_t reports = SentStatuses(PkgCS::PVPMATCH_REPORT_SCORE);
        MatchRival failing = RivalBelowBy(100);
        failing.beatResult = -114;
        failing.dropBeats = c.drop;
        failing.holdBeats = true;
        ASSERT_TRUE(SearchAndPlay(RivalBelowBy(100), false, &failing));
        ASSERT_TRUE(FramesUntil([&] { return SentStatuses(PkgCS::PVPMATCH_REPORT_SCORE) > reports; }, 60));
        Frames(3);
        Server().Release();
        ASSERT_TRUE(FramesUntil([this] { return !Boxes().empty(); }, 300));
        EXPECT_EQ(Text(c.text), Boxes().back().texts.front());
        EXPECT_FALSE(VeyGame::SignedInPlayer()->IsMatch());
        EXPECT_EQ(static_cast<std::int32_t>(FakeReplies::LedgerOf(Server())->gold),
                  VeyGame::SignedInPlayer()->GetGold())
            << "the server's total, no stake given back on top";
        FakeReplies::InstallMatchRival(Server(), FakeReplies::SampleMatchRival(Sample()));
        ASSERT_TRUE(AnswerBox(0));
        ASSERT_TRUE(WorldUp(LOAD_MAINWINDOW));
    }
}

TEST_F(PvpMatchEndToEnd, ARematchAgreedByTheRivalStartsTheNextRound) {
    ASSERT_TRUE(InLobbyWithAMatch());
    MatchRival rival = RivalBelowBy(100);
    rival.after = MatchRival::After::Ready;
    ASSERT_TRUE(SearchAndPlay(rival, false));
    ASSERT_TRUE(Outcome(12));
    ASSERT_TRUE(FramesUntil([this] { return Shown("btn_Restart"); }, 400)) << "the rival is ready for another";
    EXPECT_TRUE(ResultPage()->mWin.picc_Otherstatus->mVisible);
    ASSERT_TRUE(Snapshot("pvp_match_e2e_rival_ready"));

    ASSERT_TRUE(Press("btn_Restart"));
    ASSERT_TRUE(WorldUp(LOAD_MAINWINDOW));
    EXPECT_TRUE(Match()->mRematch);
    EXPECT_EQ(12, Match()->mRematchStage);
    EXPECT_EQ(kLiveMatchType, Match()->mChosenType) << "the same match, staked again";
    const std::size_t rounds = Sent(PkgCS::kCmdBattleStartReq).size();
    // The rival hesitates: the player's own readiness shows on the page the lobby brings back.
    MatchRival hesitating = mRival;
    hesitating.after = MatchRival::After::Stay;
    FakeReplies::InstallMatchRival(Server(), hesitating);
    // The lobby comes back on its item page, whose start asks the rival for another.
    ASSERT_TRUE(Settle());
    auto* lobby = PageOf<MainWindow>(PanelType_MainWindow);
    ASSERT_NE(nullptr, lobby);
    ASSERT_TRUE(PageTest::Touchable(lobby->mPages[1].start, "btn_start"));
    PageTest::Tap(lobby->mPages[1].start);
    ASSERT_TRUE(FramesUntil([this] { return SentStatus(PkgCS::PVPMATCH_AGAIN); }, 60));
    ASSERT_TRUE(FramesUntil([] { return ResultPage()->mWin.picc_Selfstatus->mVisible; }, 60))
        << "the player's ready mark";
    EXPECT_EQ(12, Stage()) << "the stored stage shows again";
    EXPECT_TRUE(Match()->mChatPollOn);
    Frames(10);
    ASSERT_TRUE(Snapshot("pvp_match_e2e_rematch_asked"));

    FakeReplies::InstallMatchRival(Server(), mRival);
    ASSERT_TRUE(PvpBinds(ResultPage()));
    ASSERT_TRUE(FramesUntil([] { return !PvpUi(ResultPage()).pan_tongbu_btn_Confirm->mEnable; }, 300))
        << "agreed: no leaving any more";
    ASSERT_TRUE(
        FramesUntil([] { return RoundRules() != nullptr && RoundRules()->status == RoundStatus::Playing; }, 900))
        << "both asked for another: the round starts";
    EXPECT_GT(Sent(PkgCS::kCmdBattleStartReq).size(), rounds);
}

}  // namespace
