// A PvP challenge played whole on the fake server: the lobby's start, the versus banner, the
// round, the result page's outcome and the way back to the lobby, by touch alone.
#include <string>

#include "ChallengeSystem.h"
#include "FakePackages.h"
#include "PVPScoreAccountsImpl.h"
#include "ReplySets.h"
#include "SignedInPlayer.h"
#include "TimedResultTestSupport.h"

namespace {

using namespace VeyGame;
using TimedResultTest::TimedResult;

// The sample's rival without PvP history, whose recorded round scored 20000: a round of this
// score beats him by less than 100000 and passes no friend, so no rank-up page follows.
const char* const kEndToEndRival = "FRIEND0003";
constexpr std::uint32_t kEndToEndRivalScore = 20000;
constexpr std::int32_t kEndToEndScore = 30000;

class PvpEndToEnd : public TimedResult {
protected:
    void TearDown() override {
        AccountsComp::sAccountEndShown = false;
        TimedResult::TearDown();
    }
    static PVPScoreAccountsImpl* ResultPage() { return PvpResultPage(); }
    // The rival's open challenge to the player and the player's answer pending, as the lobby's PvP
    // page leaves them when the player takes the challenge up.
    void AnswerPending(const std::string& rival) {
        ChallengeSystem* challenges = VeyGame::SignedInPlayer()->GetChallengeSystem();
        PkgCS::challengesimpleinfo open{};
        FakePackages::CopyText(open.senderOpenId, rival);
        FakePackages::CopyText(open.receiverOpenId, VeyGame::SignedInPlayer()->GetOpenId());
        open.challengeId = 1000;
        challenges->RefreshChallengeInfo(1, &open, nullptr);
        LocalRecord& pending = challenges->GetPendingAction();
        pending.kind = 1;
        pending.openId = rival;
    }
};

TEST_F(PvpEndToEnd, AReceivedChallengeAnsweredAndWonRunsFromTheLobbysStartToTheWinScreenAndBack) {
    LeadPetWithoutBonus();
    ASSERT_TRUE(SignIn());
    ASSERT_TRUE(EnterWorld(LOAD_MAINWINDOW));
    AnswerPending(kEndToEndRival);

    bool banner = false;
    ASSERT_TRUE(TapLobbyStart([this, &banner] {
        // The start asks the server for the answer's key first; the banner follows its reply.
        banner = FramesUntil([] { return ResultPage() != nullptr && ResultPage()->GetCurStage() == 3; }, 300);
    })) << "the banner starts the round";
    EXPECT_TRUE(banner) << "the answer's versus banner";
    EXPECT_EQ(1u, Sent(PkgCS::kCmdPvpChallengePreAcceptReq).size()) << "the answer's key";
    ASSERT_TRUE(PlayToTheResult(kEndToEndScore));

    ASSERT_TRUE(FramesUntil([this] { return !Sent(PkgCS::kCmdPvpChallengeAcceptReq).empty(); }, 120))
        << "the answer follows the commit";
    const auto accepted = Sent(PkgCS::kCmdPvpChallengeAcceptReq);
    EXPECT_EQ(kEndToEndRival, std::string(accepted[0]->body.CSPvpChallengeAcceptReq.openId));
    const std::int32_t sent = static_cast<std::int32_t>(accepted[0]->body.CSPvpChallengeAcceptReq.score);
    const auto rivalScore = static_cast<std::int32_t>(kEndToEndRivalScore);
    ASSERT_GT(sent, rivalScore);
    ASSERT_LE(sent - rivalScore, AccountsComp::kBigMargin);
    ASSERT_TRUE(FramesUntil([] { return ResultPage()->GetCurStage() == 4; }, 120)) << "an ordinary win";
    ASSERT_TRUE(FramesUntil([this] { return Shown("pic_AniWin"); }, 120)) << "the win's own animation";
    EXPECT_FALSE(Shown("pic_AnibigWin"));
    ASSERT_TRUE(FramesUntil([this] { return Shown("pic_BlackCov"); }, 120));
    ASSERT_TRUE(Snapshot("pvp_challenge_answered_won"));
    ASSERT_TRUE(Press("pic_BlackCov"));
    Frames(2);
    EXPECT_TRUE(Shown("btn_RestartSelfWin")) << "again";
    EXPECT_TRUE(Shown("pan_RedBag")) << "the red money the server pushed after the log-in";
    ASSERT_TRUE(Snapshot("pvp_challenge_answered_won_bar"));
    ASSERT_TRUE(Press("btn_OK"));
    EXPECT_EQ(0, VeyGame::SignedInPlayer()->mPvpRedMoney);

    // The challenge bar's leave.
    ASSERT_TRUE(PvpBinds(ResultPage()));
    ZoGUIControl* leave = PvpUi(ResultPage()).pan_yibu_btn_Confirm;
    ASSERT_TRUE(PageTest::Touchable(leave, "btn_Confirm"));
    PageTest::Tap(leave);
    ASSERT_TRUE(WorldUp(LOAD_MAINWINDOW));
    EXPECT_EQ(-1, VeyGame::SignedInPlayer()->GetChallengeSystem()->GetPendingAction().kind);
    EXPECT_EQ(1u, Sent(PkgCS::kCmdPvpChallengeAcceptReq).size()) << "answered once";
}

}  // namespace
