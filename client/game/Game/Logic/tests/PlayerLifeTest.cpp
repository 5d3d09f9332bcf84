/*
 * Logs players in and out through the network hub singleton and checks what follows: the open id
 * reaches the player's sub-systems, the session's first requests go out, and a second log-in or a
 * log-out replaces or removes the player. The fixture releases hub and session around each test,
 * so request counts and clear counts start from nothing.
 */
#include <gtest/gtest.h>

#include "GameNetHandlerActivity.h"
#include "GameNetHandlerSession.h"
#include "HubTestSupport.h"
#include "Player.h"

namespace VeyGame {
namespace {

class HubLogin : public ::testing::Test {
protected:
    void SetUp() override { HubTest::ReleaseHubAndSession(); }
    void TearDown() override { HubTest::ReleaseHubAndSession(); }
};

TEST_F(HubLogin, LoginMakesAFreshPlayerAndLogoutDeletesIt) {
    GameNetHandler* hub = GameNetHandler::GetInstance();
    HubTest::LogIn("PLAYER0001");
    Player* first = hub->GetPlayer();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetOpenId(), "PLAYER0001");
    EXPECT_EQ(first->GetPuzzleSystem().GetUin(), "PLAYER0001");
    EXPECT_EQ(first->GetWeekGameSystem().GetUin(), "PLAYER0001");
    ASSERT_NE(first->GetCallBackSystem(), nullptr);
    EXPECT_EQ(first->GetCallBackSystem()->GetUin(), "PLAYER0001");
    EXPECT_EQ(first->GetCallBackSystem()->GetFriendInfoLifetime(), 600u);
    for (int line = 0; line < 2; ++line) {
        ASSERT_NE(first->GetDailyQuest(line), nullptr);
        EXPECT_EQ(first->GetDailyQuest(line)->GetLine(), line);
    }
    EXPECT_EQ(first->GetDailyQuest(2), nullptr);
    EXPECT_NE(first->GetMailSystem(), nullptr);
    EXPECT_NE(first->GetMarketingCenter(), nullptr);
    // The session's first requests: heartbeat, player information, heart share, friends' rank.
    EXPECT_EQ(HubTest::SentRequests(1).size(), 1u);
    EXPECT_EQ(HubTest::SentRequests(251).size(), 1u);
    EXPECT_EQ(HubTest::SentRequests(173).size(), 1u);
    const auto ranks = HubTest::SentRequests(300);
    ASSERT_EQ(ranks.size(), 1u);
    EXPECT_EQ(ranks[0].Body().CSRankGetReq.infoMask, 7u);
    EXPECT_EQ(ranks[0].Body().CSRankGetReq.pageIndex, -1);
    EXPECT_EQ(ranks[0].Body().CSRankGetReq.rankKind, 0u);
    EXPECT_TRUE(hub->IsLoginWaitArmed());
    EXPECT_EQ(hub->GetActivityData().mClears, 1);

    // A second log-in replaces the player.
    HubTest::LogIn("PLAYER0002");
    // The pointer in first is not used again from here, because the player it named has been
    // replaced.
    ASSERT_NE(hub->GetPlayer(), nullptr);
    EXPECT_EQ(hub->GetPlayer()->GetOpenId(), "PLAYER0002");
    EXPECT_EQ(hub->GetActivityData().mClears, 2);

    hub->Logout();
    EXPECT_EQ(hub->GetPlayer(), nullptr);
}

TEST_F(HubLogin, RequestsTakeNewIds) {
    GameNetHandler* hub = GameNetHandler::GetInstance();
    const std::uint32_t a = hub->ReqRate();
    // Answering the first request before making the second shows that an id is not taken again
    // even when its request is finished.
    HubTest::Answered(a);
    const std::uint32_t b = hub->ReqRate();
    EXPECT_NE(a, b);
    EXPECT_EQ(2u, HubTest::SentRequests(705).size());
}

}  // namespace
}  // namespace VeyGame
