// The payment bridge: the payment session, the purchase's arguments, and results delivered at the poll.
#include <string>
#include <thread>
#include <vector>

#include "PaymentTestScene.h"
#include "Player.h"
#include "TextId.h"
#include "UIText.h"
#include "VqGlobalInfoManager.h"
#include "VqTallyDelegateObserver.h"

namespace {

using Corvane::Tally::IAP::VqGlobalInfoManager;
using Corvane::Tally::IAP::VqTallyDelegateObserver;
using VeyGame::CvPayUtil;
using VeyGame::CvPlatformUtil;

Json::Value Replies(const Json::Value& reply) {
    Json::Value list(Json::arrayValue);
    list.append(reply);
    return list;
}

Json::Value Answer(int ret, const char* billno = nullptr) {
    Json::Value reply;
    reply["reply"]["ret"] = ret;
    reply["reply"]["msg"] = ret == 0 ? "ok" : "refused";
    if (billno) reply["reply"]["billno"] = billno;
    return reply;
}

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
    CvPlatformUtil::GetIns()->RegisterPay();  // no platform
    EXPECT_TRUE(VqTallyDelegateObserver::observers().empty());

    const struct {
        std::int32_t platform;
        const char* openKey;
        const char* sessionId;
        const char* sessionType;
    } cases[] = {{1, "access-secret", "chirpyid", "vt_actoken"},
                 {2, "pay-secret", "openid", "kp_actoken"},
                 {5, "access-secret", "hy_gameid", "st_dummy"}};
    for (const auto& c : cases) {
        ASSERT_TRUE(RegisterPayment(c.platform));
        const VqGlobalInfoManager* session = VqGlobalInfoManager::singleton();
        EXPECT_EQ(session->OfferID(), "1450000001") << c.platform;
        EXPECT_EQ(session->OpenId, "open-" + std::to_string(c.platform));
        EXPECT_EQ(session->OpenKey, c.openKey);
        EXPECT_EQ(session->SessionID, std::string(c.sessionId));
        EXPECT_EQ(session->SessionType, c.sessionType);
        EXPECT_EQ(session->CurrentSetting(), "release");
    }
    EXPECT_EQ(VqTallyDelegateObserver::observers().size(), 1u);  // registered once
    EXPECT_FALSE(VqGlobalInfoManager::singleton()->IsPrintLog);
}

TEST_F(CvPayTest, PayArgumentsAndNoStorePurchases) {
    ASSERT_TRUE(RegisterPayment(2));
    StoreProducts::Get()->SetProduct("com.veygame.gems60", 6.0);
    mPeer->Script("pay_get_config", Replies(Answer(1001)));  // the purchase stops after its first command
    CvPlatformUtil::GetIns()->Pay("com.veygame.gems60", "4");
    EXPECT_EQ(PaidItems(), std::vector<std::string>{"com.veygame.gems60/4"});
    Json::Value config;
    for (const Json::Value& request : mPeer->Requests()) {
        if (request["key"].asString() == "pay_get_config") config = request;
    }
    EXPECT_EQ(Field(config["enc"], "varitem"), "com.veygame.gems60");
    EXPECT_EQ(Field(config["enc"], "zoneid"), "1");
    EXPECT_EQ(Field(config["enc"], "openkey"), "pay-secret");
    // The custom pf follows the platform's pf after a hyphen.
    EXPECT_EQ(Field(config["enc"], "pf"),
              JqPlatform::GetInstance()->JqGetPf() + "-" + CvPayUtil::GetIns()->GetCustomPf());

    StoreProducts::Get()->SetCanMakePayments(false);
    VeyGame::PopupGUI::self->ShowNetworkLoadWithOutStop("", CIapControl::kLoadingId, true);
    MainQueue::Get()->advance(2 * 1000 * 1000);
    CvPlatformUtil::GetIns()->Pay("com.veygame.gems60", "4");
    EXPECT_EQ(PaidItems().size(), 1u);
    EXPECT_EQ(Messages(), std::vector<std::string>{Text(500001)});
    EXPECT_EQ(VeyGame::PopupGUI::self->GetPendingCount(), 0);
}

TEST_F(CvPayTest, PurchaseResultsAreDeliveredAtThePoll) {
    ASSERT_TRUE(RegisterPayment(2));
    StoreProducts::Get()->SetProduct("com.veygame.gems60", 6.0);
    Json::Value config;
    config["config"]["quantity"] = 1;
    Json::Value network;
    network["mode"] = "close";
    const struct {
        const char* name;
        Json::Value config, order, provide;
        StorePaymentQueue::Outcome store;
        std::vector<std::string> messages;
        std::vector<PayEventHeard> events;
        int results;  // results the SDK stores with the bridge's observer
    } cases[] = {
        {"delivered",
         config,
         Answer(0, "B1"),
         Answer(0),
         StorePaymentQueue::Outcome::kPurchased,
         {Text(500002)},
         {{374, 0}},
         3},
        {"order refused",
         config,
         Answer(1001),
         Answer(0),
         StorePaymentQueue::Outcome::kPurchased,
         {Text(500001)},
         {},
         1},
        {"cancelled",
         config,
         Answer(0, "B2"),
         Answer(0),
         StorePaymentQueue::Outcome::kCancelled,
         {Text(500001)},
         {},
         2},
        {"delivery refused",
         config,
         Answer(0, "B3"),
         Answer(1001),
         StorePaymentQueue::Outcome::kPurchased,
         {Text(500005)},
         {},
         3},
        {"network", network, Answer(0), Answer(0), StorePaymentQueue::Outcome::kPurchased, {Text(500001)}, {}, 1},
        {"log-in expired", Answer(1018), Answer(0), Answer(0), StorePaymentQueue::Outcome::kPurchased, {}, {}, 1},
    };
    for (const auto& c : cases) {
        mEvents.clear();
        while (!VeyGame::PopupGUI::self->GetQueue().empty()) VeyGame::PopupGUI::self->ClearSpecialMsg();
        VeyGame::PopupGUI::self->ResetNetworkLoad();
        CvPayUtil::GetIns();  // the bridge exists before the purchase, as after the first frame
        mPeer->Script("pay_get_config", Replies(c.config));
        mPeer->Script("order", Replies(c.order));
        mPeer->Script("provide", Replies(c.provide));
        StorePaymentQueue::defaultQueue()->setNextOutcome(c.store);
        VeyGame::PopupGUI::self->ShowNetworkLoadWithOutStop("", CIapControl::kLoadingId, true);
        MainQueue::Get()->advance(2 * 1000 * 1000);
        CvPlatformUtil::GetIns()->Pay("com.veygame.gems60", "4");
        VeyGame::CvPlatformObserver* observer = CvPlatformUtil::GetIns()->GetObserver();
        ASSERT_TRUE(PumpUntil([&] { return observer->PendingPayCount() == std::size_t(c.results); })) << c.name;
        PumpUntilIdle();
        // The SDK has answered; nothing is shown or posted before the poll.
        EXPECT_TRUE(Messages().empty()) << c.name;
        EXPECT_TRUE(mEvents.empty()) << c.name;
        Poll(c.results - 1);
        Poll(2);  // one result a frame; the extra frames find nothing
        EXPECT_EQ(Messages(), c.messages) << c.name;
        EXPECT_EQ(mEvents, c.events) << c.name;
        EXPECT_EQ(VeyGame::PopupGUI::self->GetPendingCount(), 0) << c.name;
    }
    // The expired payment log-in started the platform log-in again.
    EXPECT_EQ(CvPlatformUtil::GetIns()->GetObserver()->mAwaitedPlatform, 2);
}

TEST_F(CvPayTest, ResultsStoredFromAnotherThreadWaitForThePoll) {
    // The observer only stores what it hears, whichever thread calls it.
    VeyGame::CvPlatformObserver* observer = CvPlatformUtil::GetIns()->GetObserver();
    Corvane::Tally::IAP::VqTallyIAPRequestInfo request;
    request.varItem = "com.veygame.gems60";
    std::thread sdk([&] {
        observer->onOrderSuccess("B1", request);
        observer->onIAPPaySuccess(request);
        observer->onDistributeGoodsSuccess(request);
        observer->onDistributeGoodsSuccess(request);
        observer->onGetProductInfoFailure(request, nullptr, -1);  // no message at all
    });
    sdk.join();
    EXPECT_TRUE(Messages().empty());
    Poll(6);
    EXPECT_EQ(Messages(), (std::vector<std::string>{Text(500002), Text(500002)}));
    EXPECT_EQ(mEvents, (std::vector<PayEventHeard>{{374, 0}, {374, 0}}));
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

// The payment key exchange at log-in fails: nothing was bought, and the box says what failed.
TEST_F(CvPayTest, AFailedKeyExchangeAtLogInIsNoFailedPurchase) {
    CvPlatformUtil* bridge = CvPlatformUtil::GetIns();
    bridge->mAuthData.platform = 2;
    bridge->mAuthData.openId = "open-2";
    bridge->SetToken(VeyGame::kTokenAccess, "access-secret", 1700000000, false);
    bridge->SetToken(VeyGame::kTokenPay, "pay-secret", 1700000000, false);
    LoginRet login;
    login.flag = eFlag_Succ;
    login.platform = 2;
    login.open_id = "open-2";
    JqAuthRecord::SaveLoginRecord(login);
    mPeer->Script("mobile_get_key", Replies(Answer(1001)));
    bridge->RegisterPay();
    PumpUntilIdle();
    Poll(6);
    EXPECT_EQ(Messages(), std::vector<std::string>{VeyGame::UIText(VeyGame::kTextStorePayKeyFailed)});
}
