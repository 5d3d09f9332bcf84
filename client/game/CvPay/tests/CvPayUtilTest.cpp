// The payment bridge: the payment session, the purchase's arguments, and results delivered at the poll.
#include <string>
#include <thread>
#include <vector>

#include "PaymentTestScene.h"
#include "Player.h"

namespace {

using Corvane::Tally::IAP::VqTallyInterface;
using VeyGame::CvPlatformUtil;
using VeyGame::CvPayUtil;
using Outcome = VqTallyInterface::Outcome;

class CvPayTest : public PaymentScene {
protected:
    static void LogIn(std::int32_t platform) {
        CvPlatformUtil* bridge = CvPlatformUtil::GetIns();
        bridge->mAuthData.platform = platform;
        bridge->mAuthData.openId = "open-" + std::to_string(platform);
        bridge->SetToken(VeyGame::kTokenAccess, "access-secret", 1700000000, false);
        bridge->SetToken(VeyGame::kTokenPay, "pay-secret", 1700000000, false);
    }
    static std::vector<std::string> Fields(const std::string& pf) {
        std::vector<std::string> fields;
        std::size_t start = 0;
        for (std::size_t star; (star = pf.find('*', start)) != std::string::npos; start = star + 1)
            fields.push_back(pf.substr(start, star - start));
        fields.push_back(pf.substr(start));
        return fields;
    }
};

}  // namespace

TEST_F(CvPayTest, CustomPfFields) {
    LogIn(1);
    EXPECT_EQ(Fields(CvPayUtil::GetIns()->GetCustomPf()),
              (std::vector<std::string>{"cpveygame0000001", "0", "cp", "0", "-1", "0", "0", "0"}));

    LogIn(2);
    VeyGame::Player* player = new VeyGame::Player();
    PkgCS::leveldata level{};
    level.level = 17;
    player->SetLevelData(level);
    player->SetKoVipFlags(true, false);
    VeyGame::GameNetHandler::GetInstance()->SetPlayer(player);
    CvPlatformUtil::GetIns()->mAccountValue = 3;
    EXPECT_EQ(Fields(CvPayUtil::GetIns()->GetCustomPf()),
              (std::vector<std::string>{"100000001", "0", "open-2", "17", "3", "0", "1", "0"}));
}

TEST_F(CvPayTest, RegisterPayByPlatform) {
    VqTallyInterface* sdk = VqTallyInterface::GetInstance();
    CvPlatformUtil::GetIns()->RegisterPay();  // no platform
    EXPECT_FALSE(sdk->GetSession().registered);
    EXPECT_EQ(sdk->GetObserverCount(), 0u);

    const struct {
        std::int32_t platform;
        const char* openKey;
        const char* sessionId;
        const char* sessionType;
    } cases[] = {{1, "access-secret", "chirpyid", "vt_actoken"},
                 {2, "pay-secret", "openid", "kp_actoken"},
                 {5, "access-secret", "hy_gameid", "st_dummy"}};
    for (const auto& c : cases) {
        LogIn(c.platform);
        CvPlatformUtil::GetIns()->RegisterPay();
        const VqTallyInterface::Session session = sdk->GetSession();
        EXPECT_EQ(session.offerId, "1450000001") << c.platform;
        EXPECT_EQ(session.openId, "open-" + std::to_string(c.platform));
        EXPECT_EQ(session.openKey, c.openKey);
        EXPECT_EQ(session.sessionId, c.sessionId);
        EXPECT_EQ(session.sessionType, c.sessionType);
        EXPECT_EQ(session.env, "release");
    }
    EXPECT_EQ(sdk->GetObserverCount(), 1u);  // registered once
    EXPECT_FALSE(sdk->GetLogEnabled());
}

TEST_F(CvPayTest, PayArgumentsAndNoStorePurchases) {
    LogIn(2);
    CvPlatformUtil::GetIns()->RegisterPay();
    VqTallyInterface* sdk = VqTallyInterface::GetInstance();
    sdk->SetOutcome(Outcome::kSilent);
    CvPlatformUtil::GetIns()->Pay("com.veygame.gems60", "4");
    sdk->WaitIdle();
    ASSERT_EQ(sdk->GetPays().size(), 1u);
    const auto request = sdk->GetPays()[0];
    EXPECT_EQ(request.payItem, "4");
    EXPECT_EQ(request.productId, "com.veygame.gems60");
    EXPECT_EQ(request.varItem, "com.veygame.gems60");
    EXPECT_EQ(request.zoneId, "1");
    EXPECT_TRUE(request.isDepositGameCoin);
    EXPECT_EQ(request.openKey, "pay-secret");
    EXPECT_EQ(sdk->GetCustomPfs()[0], CvPayUtil::GetIns()->GetCustomPf());

    sdk->SetSupportIapPay(false);
    VeyGame::PopupGUI::self->ShowNetworkLoadWithOutStop("", CIapControl::kLoadingId, true);
    CvPlatformUtil::GetIns()->Pay("com.veygame.gems60", "4");
    EXPECT_EQ(sdk->GetPays().size(), 1u);
    EXPECT_EQ(Messages(), std::vector<std::string>{Text(500001)});
    EXPECT_EQ(VeyGame::PopupGUI::self->GetPendingCount(), 0);
}

TEST_F(CvPayTest, ResultsFromTheSdkThreadAreDeliveredAtThePoll) {
    LogIn(2);
    CvPlatformUtil::GetIns()->RegisterPay();
    VqTallyInterface* sdk = VqTallyInterface::GetInstance();
    const struct {
        Outcome outcome;
        std::vector<std::string> messages;
        std::vector<PayEventHeard> events;
        int polls;  // results the SDK stores
    } cases[] = {
        {Outcome::kDelivered, {Text(500002)}, {{374, 0}}, 3},
        {Outcome::kDeliveredTwice, {Text(500002), Text(500002)}, {{374, 0}, {374, 0}}, 4},
        {Outcome::kOrderFailed, {Text(500001)}, {}, 1},
        {Outcome::kPayFailed, {Text(500001)}, {}, 2},
        {Outcome::kDeliveryFailed, {Text(500005)}, {}, 3},
        {Outcome::kNetworkError, {Text(500001)}, {}, 1},
        {Outcome::kLoginExpiry, {}, {}, 1},
    };
    for (const auto& c : cases) {
        mEvents.clear();
        while (!VeyGame::PopupGUI::self->GetQueue().empty()) VeyGame::PopupGUI::self->ClearSpecialMsg();
        VeyGame::PopupGUI::self->ResetNetworkLoad();
        CvPayUtil::GetIns();  // the bridge exists before the purchase, as after the first frame
        sdk->SetOutcome(c.outcome);
        VeyGame::PopupGUI::self->ShowNetworkLoadWithOutStop("", CIapControl::kLoadingId, true);
        CvPlatformUtil::GetIns()->Pay("com.veygame.gems60", "4");
        sdk->WaitIdle();
        // The SDK's thread has answered; nothing is shown or posted before the poll.
        EXPECT_TRUE(Messages().empty());
        EXPECT_TRUE(mEvents.empty());
        Poll(c.polls - 1);
        Poll(2);  // one result a frame; the extra frames find nothing
        EXPECT_EQ(Messages(), c.messages) << static_cast<int>(c.outcome);
        EXPECT_EQ(mEvents, c.events) << static_cast<int>(c.outcome);
        EXPECT_EQ(VeyGame::PopupGUI::self->GetPendingCount(), 0) << static_cast<int>(c.outcome);
    }
    // The expired payment log-in started the platform log-in again.
    EXPECT_EQ(CvPlatformUtil::GetIns()->GetObserver()->mAwaitedPlatform, 2);
}

TEST_F(CvPayTest, PolledResultOfTheBridgeItself) {
    VeyGame::CvPayObserver* observer = CvPayUtil::GetIns()->mObserver;
    observer->mPayResult.code = 7;
    observer->SetLastRetType(VeyGame::CvPayObserver::kRetPay);
    EXPECT_TRUE(mEvents.empty());
    Poll();
    observer->SetLastRetType(VeyGame::CvPayObserver::kRetLoginInvalid);
    Poll();
    observer->mPromotionError = 3;
    observer->SetLastRetType(VeyGame::CvPayObserver::kRetPromotion);
    Poll();
    EXPECT_EQ(mEvents, (std::vector<PayEventHeard>{{375, 7}, {378, -1}, {380, -1}}));
}
