// Recalling lapsed friends in the whole game: the reward steps the server configures, the
// candidates of the friends' rank list, and a recall sent to the fake server with its tally.

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CallBackSystem.h"
#include "FakePackages.h"
#include "LobbyTestSupport.h"
#include "SignedInPlayer.h"

namespace LobbyTest {
namespace {

using namespace VeyGame;

constexpr unsigned kCmdRecall = 810;

// These tests call CallBackSystem directly and open no window. Open comes first in each test,
// since the other helpers work on the signed-in player or the server connection. PushSteps then
// supplies the reward steps and Lapse marks friends in the player's own rank list.
class RecallTest : public LobbyScene {
protected:
    void Open() {
        SignIn();
        EnterLobby();
        ASSERT_TRUE(Settle());
    }
    static CallBackSystem& Recall() { return *VeyGame::SignedInPlayer()->GetCallBackSystem(); }
    // The reward steps as the server pushes them (901), in the order given.
    void PushSteps(const std::vector<std::uint32_t>& steps) {
        // Sequence 0 and an empty open id mark a package that answers no request; the 811 reply
        // further down copies both from the request's head instead.
        Server().Send(FakePackages::Package(901, 0, "", [steps](PkgCS::CSPKGBody& body) {
            PkgCS::CSInviteLostPlayerConfigNtf& ntf = body.CSInviteLostPlayerConfigNtf;
            ntf.configCount = static_cast<std::int32_t>(steps.size());
            for (std::size_t i = 0; i < steps.size(); ++i) {
                ntf.configs[i].configId = steps[i];
                ntf.configs[i].value1 = 1;
                // The reward id is derived from the step, so a test can tell whether a step kept
                // its own reward after sorting: step 3 must come out with 103.
                ntf.configs[i].value2 = 100 + steps[i];
                FakePackages::CopyText(ntf.configs[i].title, "Step " + std::to_string(steps[i]));
            }
        }));
        Frames(2);
    }
    // The first friends of the rank list made lapsed.
    static std::vector<std::string> Lapse(std::size_t count) {
        std::vector<std::string> ids;
        for (std::size_t i = 0; i < count && i < VeyGame::SignedInPlayer()->GetRankCount(); ++i) {
            // Taken by reference, so the lapsed mark lands in the player's list itself and a later
            // candidate search sees it.
            LocalPlayerInfo& entry = VeyGame::SignedInPlayer()->GetPlayerBaseInfoByIndex(static_cast<unsigned>(i));
            // The player's own row is skipped but still uses up one of the count: Lapse(3) with
            // that row among the first three returns two ids.
            if (entry.openId == VeyGame::SignedInPlayer()->GetOpenId()) continue;
            entry.lostPlayer.value1 = 1;
            ids.push_back(entry.openId);
        }
        return ids;
    }
};

TEST_F(RecallTest, RewardStepsAreKeptInStepOrder) {
    Open();
    PushSteps({10, 3, 5});
    std::vector<std::int32_t> steps;
    for (const CallBackRewardInfo& step : Recall().GetRewardSteps()) steps.push_back(step.step);
    EXPECT_EQ((std::vector<std::int32_t>{3, 5, 10}), steps);
    EXPECT_EQ("Step 3", Recall().GetRewardSteps()[0].text);
    EXPECT_EQ(103, Recall().GetRewardSteps()[0].rewardId);
}

TEST_F(RecallTest, OnlyLapsedFriendsAreCandidatesAndSurviveARankRefresh) {
    Open();
    std::vector<std::string> lapsed = Lapse(3);
    ASSERT_FALSE(lapsed.empty());
    // Lapse returns ids in rank order while the candidates are expected in ascending id order, so
    // the copy is sorted before comparing.
    std::sort(lapsed.begin(), lapsed.end());
    Recall().ResetCandidates();
    EXPECT_TRUE(Recall().SearchCallBackCandidates());
    EXPECT_EQ(lapsed, Recall().GetCandidates());
    const std::string first = lapsed.front();
    ASSERT_NE(nullptr, Recall().GetTodayCandidate(first));
    EXPECT_EQ(nullptr, Recall().GetTodayCandidate(VeyGame::SignedInPlayer()->GetOpenId())) << "not lapsed";

    // A rank notification rebuilds the list: the candidate is looked up anew, or is gone.
    VeyGame::SignedInPlayer()->ClearRankInfo();
    EXPECT_EQ(nullptr, Recall().GetTodayCandidate(first));
}

TEST_F(RecallTest, ARecallThatReachesAStepTellsTheBonusBeforeTheFriend) {
    Open();
    PushSteps({10, 3, 5});
    const std::vector<std::string> lapsed = Lapse(2);
    ASSERT_FALSE(lapsed.empty());
    Recall().ResetCandidates();
    Recall().SearchCallBackCandidates();
    // With steps 3, 5 and 10, going from 4 to 5 lands on a step and 444 must precede 442. Staying
    // at 5 is no growth, and 6 lies between steps, so both give 442 alone.
    const struct {
        const char* what;
        std::int64_t before;
        std::int64_t after;
        std::vector<std::int32_t> heard;
    } kCases[] = {
        {"tally 4 to 5 with step 5", 4, 5, {444, 442}},
        {"an unchanged tally", 5, 5, {442}},
        {"a tally past every step", 5, 6, {442}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        // The tally has to be in place before the call, because CallBackFriend remembers it as the
        // value to compare with later.
        VeyGame::SignedInPlayer()->SetAchValue(CallBackSystem::kRecallTally, c.before);
        ClearEvents();
        Recall().CallBackFriend(lapsed.front(), "Friend");
        EXPECT_EQ(static_cast<std::int32_t>(c.before), Recall().GetTallyBeforeCall());
        // Raised after the call but before the frames that bring the answer; raised any later, the
        // first case would look like an unchanged tally.
        VeyGame::SignedInPlayer()->SetAchValue(CallBackSystem::kRecallTally, c.after);
        Frames(3);
        EXPECT_EQ(c.heard, HeardOf({442, 443, 444}));
    }
    EXPECT_EQ(1u, Recall().GetTodayCandidate(lapsed.front())->lostPlayer.value2) << "marked recalled";
    EXPECT_EQ(3u, Sent(kCmdRecall).size());
    EXPECT_EQ(lapsed.front(), std::string(Sent(kCmdRecall).back()->body.CSInviteLostPlayerReq.friendOpenId));
}

TEST_F(RecallTest, ARefusedRecallResetsTheTallyBeforeTheCall) {
    Open();
    // The reply carries the nonzero result 3, which the client must treat as a refusal: event 443
    // alone, and the remembered tally goes from 4 back to 0.
    Server().SetReply(kCmdRecall, [](const PkgCS::CSPKG& request) {
        return std::vector<FakeGameServer::Step>{FakeGameServer::Step{
            FakePackages::Package(811, request.head.sequence, request.head.openId,
                                  [](PkgCS::CSPKGBody& body) { body.CSInviteLostPlayerRes.result = 3; })}};
    });
    VeyGame::SignedInPlayer()->SetAchValue(CallBackSystem::kRecallTally, 4);
    ClearEvents();
    Recall().CallBackFriend("FRIEND0003", "Friend");
    EXPECT_EQ(4, Recall().GetTallyBeforeCall());
    Frames(3);
    EXPECT_EQ(std::vector<std::int32_t>{443}, HeardOf({442, 443, 444}));
    EXPECT_EQ(0, Recall().GetTallyBeforeCall());
}

}  // namespace
}  // namespace LobbyTest
