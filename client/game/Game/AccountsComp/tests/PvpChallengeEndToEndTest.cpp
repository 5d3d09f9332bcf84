// PvP challenges played on the fake server by touch: a challenge started from the lobby waits for
// the rival (stage 0, then 1), is finished later by the rival's push and shows its outcome (stages 4
// to 7) from the lobby; an answered challenge lost (stages 3, 2, 7) takes revenge. Each stage is kept
// as a picture.
#include <algorithm>
#include <string>

#include "ChallengeSystem.h"
#include "FakePackages.h"
#include "MainWindowComp.h"
#include "PvpResultTestSupport.h"
#include "ReplySets.h"
#include "SignedInPlayer.h"
#include "TextId.h"

namespace {

using namespace VeyGame;
using PvpResultTest::PvpPage;

constexpr std::uint32_t kRunCmdPreStart = 465;
constexpr std::uint32_t kRunCmdStart = 463;
constexpr std::uint32_t kRunCmdPoke = 469;
constexpr std::uint32_t kRunCmdReward = 467;
// The started challenge's id in the fake server's answer to 463.
constexpr std::uint32_t kRunStartedId = 2000;
// The reward of a challenge started at the first PvP level (the sample's detail 100: 500 gold,
// 10 cups).
constexpr std::uint32_t kRunReward = 100;
// A round of this score beats the rival without history (20000) narrowly and passes no friend.
const char* const kRunNarrowRival = "FRIEND0003";
constexpr std::int32_t kRunScore = 30000;

class PvpChallengeRun : public PvpPage {
protected:
    void TearDown() override {
        AccountsComp::sAccountEndShown = false;
        PvpPage::TearDown();
    }
    static MainWindowComp* Lobby() {
        return Page() != nullptr ? dynamic_cast<MainWindowComp*>(Page()->mMainWindowComp) : nullptr;
    }
    // In the lobby with the PvP ranks loaded, as the lobby's PvP page loads them when it opens.
    ::testing::AssertionResult InPvpLobby() {
        if (auto in = InLobby(); !in) return in;
        return AskPvpRanks();
    }
    // The challenge as the lobby's PvP page leaves it when the player takes it on: to start (0)
    // against rival, or to answer (1) rival's open one.
    void Pending(std::int32_t kind, const std::string& rival) {
        ChallengeSystem* challenges = VeyGame::SignedInPlayer()->GetChallengeSystem();
        if (kind == 1) {
            PkgCS::challengesimpleinfo open{};
            FakePackages::CopyText(open.senderOpenId, rival);
            FakePackages::CopyText(open.receiverOpenId, VeyGame::SignedInPlayer()->GetOpenId());
            open.challengeId = 1000;
            challenges->RefreshChallengeInfo(1, &open, nullptr);
        }
        challenges->GetPendingAction() = LocalRecord{0, kind, rival};
    }
    // The player's challenge to rival as the server holds it once started with score.
    PkgCS::challengesimpleinfo Started(const std::string& rival, std::uint32_t score) {
        PkgCS::challengesimpleinfo started{};
        FakePackages::CopyText(started.senderOpenId, VeyGame::SignedInPlayer()->GetOpenId());
        FakePackages::CopyText(started.receiverOpenId, rival);
        started.challengeId = kRunStartedId;
        started.value2 = kRunReward;
        started.senderScore = score;
        return started;
    }
    // The rival played: his push finishes the challenge; the lobby's PvP page offers its reward
    // and the player takes it. Runs until the outcome's result animation shows.
    ::testing::AssertionResult FinishedByTheRival(const PkgCS::challengesimpleinfo& started) {
        const std::string rival(started.receiverOpenId);
        const std::size_t claims = Sent(kRunCmdReward).size();
        Server().Send(FakeReplies::ChallengeFinishedPush(Sample(), started));
        Frames(2);
        if (VeyGame::SignedInPlayer()
                ->GetChallengeSystem()
                ->GetChallResultInfoByUin(VeyGame::SignedInPlayer()->GetOpenId(), rival)
                .winner.empty() &&
            started.senderScore != FakeReplies::RivalRoundScore(Sample(), rival))
            return ::testing::AssertionFailure() << "the push did not finish the challenge";
        Lobby()->ShowRewardChallMsgBox(rival);
        Frames(2);
        if (auto answered = AnswerBox(0); !answered) return answered;
        if (!FramesUntil([&] { return Sent(kRunCmdReward).size() > claims; }, 10))
            return ::testing::AssertionFailure() << "no reward claim";
        if (!FramesUntil([this] { return Shown("pic_BlackCov"); }, 150))
            return ::testing::AssertionFailure() << "no result animation, stage " << Page()->GetCurStage();
        return ::testing::AssertionSuccess();
    }
};

TEST_F(PvpChallengeRun, AStartedChallengeWaitsForTheRivalAndHisPushShowsTheOutcomeInTheLobby) {
    ASSERT_TRUE(InPvpLobby());
    // The player's PvP level picks the stake of a challenge he starts; the sample's log-in carries
    // none, so he stands on the first level as his PvP record would say.
    PkgCS::pvpdata level = VeyGame::SignedInPlayer()->GetPvpData();
    level.value2 = 1;
    VeyGame::SignedInPlayer()->RefreshPVPData(level);
    Pending(0, kRunNarrowRival);
    bool banner = false;
    ASSERT_TRUE(TapLobbyStart([this, &banner] {
        banner = FramesUntil(
            [] { return Page() != nullptr && Page()->GetCurStage() == 0 && Page()->mBegin.pan->mVisible; }, 300);
        Frames(6);
        Snapshot("pvp_challenge_stage0");
    })) << "the versus banner starts the round";
    EXPECT_TRUE(banner) << "the challenge's versus banner";
    EXPECT_EQ(1u, Sent(kRunCmdPreStart).size()) << "the challenge's key";
    ASSERT_TRUE(PlayToTheResult(kRunScore));

    ASSERT_TRUE(FramesUntil([this] { return !Sent(kRunCmdStart).empty(); }, 120)) << "the start follows the commit";
    const auto start = Sent(kRunCmdStart);
    EXPECT_EQ(kRunNarrowRival, std::string(start[0]->body.CSPvpChallengeNewReq.openId));
    const std::uint32_t score = start[0]->body.CSPvpChallengeNewReq.score;
    ASSERT_TRUE(FramesUntil([] { return Page()->GetCurStage() == 1; }, 120)) << "waiting for the rival";
    ASSERT_TRUE(FramesUntil([this] { return Shown("btn_Confirm") && Page()->mWait.btn_Confirm->mVisible; }, 150))
        << "the poke";
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Snapshot("pvp_challenge_stage1"));

    // The poke reminds the rival and leaves the result for the lobby.
    ZoGUIControl* poke = Page()->mWait.btn_Confirm;
    ASSERT_TRUE(PageTest::Touchable(poke, "btn_Confirm"));
    PageTest::Tap(poke);
    Frames(2);
    ASSERT_EQ(1u, Boxes().size());
    EXPECT_EQ(Text(kTextPokeQuestion), Boxes()[0].texts.at(0));
    ASSERT_TRUE(AnswerBox(0));
    ASSERT_TRUE(WorldUp(LOAD_MAINWINDOW));
    ASSERT_EQ(1u, Sent(kRunCmdPoke).size());
    EXPECT_EQ(kRunNarrowRival, std::string(Sent(kRunCmdPoke)[0]->body.CSPvpChallengePokeReq.openId));
    ASSERT_NE(nullptr, Lobby());

    // Later the rival plays his recorded round and loses narrowly.
    VeyGame::SignedInPlayer()->mPvpRedMoney = 0;
    ASSERT_TRUE(FinishedByTheRival(Started(kRunNarrowRival, score)));
    EXPECT_EQ(4, Page()->GetCurStage()) << "an ordinary win";
    EXPECT_TRUE(Shown("pic_AniWin"));
    ASSERT_TRUE(Press("pic_BlackCov"));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(std::to_string(score), [&] {
        std::string shown = LabelIn(Page()->mWin.pan_SelfRank, "lab_SelfScore");
        shown.erase(std::remove(shown.begin(), shown.end(), ','), shown.end());
        return shown;
    }());

    // Again: the lobby prepares a new challenge against the same rival.
    ASSERT_TRUE(Press("btn_RestartSelfWin"));
    Frames(2);
    EXPECT_FALSE(Page()->mVisible);
    const LocalRecord& again = VeyGame::SignedInPlayer()->GetChallengeSystem()->GetPendingAction();
    EXPECT_EQ(0, again.kind);
    EXPECT_EQ(kRunNarrowRival, again.openId);
}

TEST_F(PvpChallengeRun, TheRivalsPushShowsEachOutcomeByItsMargin) {
    ASSERT_TRUE(InPvpLobby());
    VeyGame::SignedInPlayer()->mPvpRedMoney = 0;
    // A round of 150000 against each sample rival's recorded round.
    struct Case {
        const char* rival;
        int stage;
        const char* animation;
        const char* again;
    } cases[] = {
        {"FRIEND0036", 4, "pic_AniWin", "btn_RestartSelfWin"},       // 140000: won narrowly
        {"FRIEND0003", 5, "pic_AnibigWin", "btn_RestartSelfWin"},    // 20000: won clearly
        {"901", 6, "pic_Anilose", "btn_RestartSelfLose"},            // 160000: lost narrowly
        {"FRIEND0002", 7, "pic_Anibiglose", "btn_RestartSelfLose"},  // 300000: lost clearly
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rival);
        ASSERT_TRUE(FinishedByTheRival(Started(c.rival, 150000)));
        EXPECT_EQ(c.stage, Page()->GetCurStage());
        EXPECT_TRUE(Shown(c.animation));
        ASSERT_TRUE(Press("pic_BlackCov"));
        ASSERT_TRUE(Settle());
        EXPECT_TRUE(Shown(c.again));
        ASSERT_TRUE(Snapshot("pvp_challenge_stage" + std::to_string(c.stage)));
        ASSERT_TRUE(Press(c.again));
        Frames(2);
        EXPECT_FALSE(Page()->mVisible);
        EXPECT_EQ(c.rival, VeyGame::SignedInPlayer()->GetChallengeSystem()->GetPendingAction().openId)
            << "again or revenge";
        VeyGame::SignedInPlayer()->GetChallengeSystem()->GetPendingAction() = LocalRecord{0, -1, ""};
    }
}

TEST_F(PvpChallengeRun, AnAnsweredChallengeLostClearlyTakesRevengeFromTheResult) {
    const char* const rival = "FRIEND0002";  // recorded 300000
    ASSERT_TRUE(InPvpLobby());
    Pending(1, rival);
    ASSERT_TRUE(TapLobbyStart([this] {
        if (FramesUntil([] { return Page() != nullptr && Page()->GetCurStage() == 3 && Page()->mBegin.pan->mVisible; },
                        300)) {
            Frames(6);
            Snapshot("pvp_challenge_stage3");
        }
    }));
    // The answer is held back until the waiting screen has been seen.
    Server().ClearReply(453);
    ASSERT_TRUE(PlayToTheResult(kRunScore));
    ASSERT_TRUE(FramesUntil([] { return Page()->GetCurStage() == 2; }, 120)) << "the outcome is awaited";
    ASSERT_TRUE(FramesUntil([this] { return Shown("pic_WaitingResult"); }, 60));
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Snapshot("pvp_challenge_stage2"));
    ASSERT_TRUE(FramesUntil([this] { return !Sent(PkgCS::kCmdPvpChallengeAcceptReq).empty(); }, 120));
    const std::uint32_t score = Sent(PkgCS::kCmdPvpChallengeAcceptReq)[0]->body.CSPvpChallengeAcceptReq.score;
    PkgCS::challengesimpleinfo decided{};
    FakePackages::CopyText(decided.senderOpenId, rival);
    FakePackages::CopyText(decided.receiverOpenId, VeyGame::SignedInPlayer()->GetOpenId());
    FakePackages::CopyText(decided.winnerOpenId, rival);
    decided.senderScore = FakeReplies::RivalRoundScore(Sample(), rival);
    decided.receiverScore = score;
    Server().Send(FakePackages::Package(454, Sent(PkgCS::kCmdPvpChallengeAcceptReq)[0]->head.sequence,
                                        Sent(PkgCS::kCmdPvpChallengeAcceptReq)[0]->head.openId,
                                        [decided](PkgCS::CSPKGBody& body) {
                                            body.CSPvpChallengeAcceptRes.result = 0;
                                            body.CSPvpChallengeAcceptRes.challenge = decided;
                                        }));
    ASSERT_TRUE(FramesUntil([] { return Page()->GetCurStage() == 7; }, 120)) << "a clear loss";
    ASSERT_TRUE(FramesUntil([this] { return Shown("pic_Anibiglose"); }, 150));
    ASSERT_TRUE(Press("pic_BlackCov"));
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Shown("btn_RestartSelfLose"));

    // Revenge: the lobby's item page with a new challenge to the same rival.
    ASSERT_TRUE(PvpBinds(Page()));
    ZoGUIControl* revenge = PvpUi(Page()).btn_RestartSelfLose;
    ASSERT_TRUE(PageTest::Touchable(revenge, "btn_RestartSelfLose"));
    PageTest::Tap(revenge);
    ASSERT_TRUE(WorldUp(LOAD_MAINWINDOW));
    EXPECT_EQ(AccountsComp::kLobbyItemPanel, PageOf<MainWindow>(PanelType_MainWindow)->mCurPanel);
    const LocalRecord& next = VeyGame::SignedInPlayer()->GetChallengeSystem()->GetPendingAction();
    EXPECT_EQ(0, next.kind);
    EXPECT_EQ(rival, next.openId);
}

}  // namespace
