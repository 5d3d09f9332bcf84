#include <gtest/gtest.h>

#include "GameNetHandler.h"
#include "Player.h"

namespace VeyGame {
namespace {

class HubLogin : public ::testing::Test {
protected:
    void TearDown() override { GameNetHandler::Release(); }
};

TEST_F(HubLogin, LoginMakesAFreshPlayerAndLogoutDeletesIt) {
    GameNetHandler* hub = GameNetHandler::GetInstance();
    hub->OnLoginSuccess("PLAYER0001");
    Player* first = hub->GetPlayer();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetOpenId(), "PLAYER0001");
    EXPECT_EQ(first->GetPuzzleSystem().mUin, "PLAYER0001");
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
    EXPECT_EQ(hub->mHeartBeats, 1);
    EXPECT_EQ(hub->mLoginRequests, 1);
    EXPECT_EQ(hub->mHeartShareRequests, 1);
    ASSERT_EQ(hub->mRankRequests.size(), 1u);
    EXPECT_EQ(hub->mRankRequests[0], (std::pair<std::uint32_t, std::int32_t>(7, -1)));
    EXPECT_EQ(hub->GetActivityData().mClears, 1);

    // A second log-in replaces the player.
    hub->OnLoginSuccess("PLAYER0002");
    ASSERT_NE(hub->GetPlayer(), nullptr);
    EXPECT_EQ(hub->GetPlayer()->GetOpenId(), "PLAYER0002");
    EXPECT_EQ(hub->GetActivityData().mClears, 2);

    hub->Logout();
    EXPECT_EQ(hub->GetPlayer(), nullptr);
}

TEST_F(HubLogin, RequestsTakeNewIdsAndAreRecorded) {
    GameNetHandler* hub = GameNetHandler::GetInstance();
    const std::uint32_t a = hub->ReqRate();
    const std::uint32_t b = hub->ReqRate();
    EXPECT_NE(a, b);
    EXPECT_EQ(hub->GetLastRequestId(), b);
    EXPECT_EQ(hub->mRateRequests, 2);
    hub->UnRegisterCallBack(a);
    ASSERT_EQ(hub->mUnregisteredRequests.size(), 1u);
    EXPECT_EQ(hub->mUnregisteredRequests[0], a);
}

}  // namespace
}  // namespace VeyGame
