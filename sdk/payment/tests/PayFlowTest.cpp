// The purchase flow: entry checks, the command order of a purchase, server replies and the store's
// and the mall's callbacks, against the payment-server peer and the store stand-in.
#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "AlertView.h"
#include "AppIAPPayTool.h"
#include "DeviceSettings.h"
#include "GameProductModel.h"
#include "MainQueue.h"
#include "NamedNotificationCenter.h"
#include "PayFlowFixture.h"
#include "StorePaymentQueue.h"
#include "StoreProducts.h"
#include "UIH5ViewController.h"
#include "UITotalViewController.h"
#include "UIWindow.h"
#include "VqGlobalInfoManager.h"
#include "VqKeyManager.h"

using namespace Corvane::Tally::IAP;

namespace {

constexpr int64_t kSecond = 1000 * 1000;

using Strings = std::vector<std::string>;

bool Has(const Strings& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

class PayFlowTest : public PayFlowFixture {};

}  // namespace

TEST_F(PayFlowTest, APurchaseRunsConfigProductsOrderStorePaymentAndDelivery) {
    ASSERT_TRUE(Register());
    ScriptPurchase(Ok());
    Pay();
    ASSERT_TRUE(WaitFor("delivered"));
    PumpUntilIdle();
    EXPECT_EQ(Commands(), (Strings{"mobile_get_key", "report_record", "pay_get_config", "order", "provide"}));
    EXPECT_EQ(mRecorder.events, (Strings{"order:BILL-0001", "paid", "delivered"}));
    // The delivery carries the receipt's product, the store's transaction and the price.
    const VqRequest delivered = mRecorder.requests.back();
    EXPECT_EQ(delivered->Productid, std::string(kProduct));
    ASSERT_TRUE(delivered->SkpaymentTransaction);
    EXPECT_FALSE(delivered->isReprovide);
    EXPECT_EQ(delivered->Amt, std::string("6.00"));
    EXPECT_EQ(delivered->CurrencyType, std::string("CNY"));
    EXPECT_TRUE(StorePaymentQueue::defaultQueue()->transactions().empty());  // finished
    EXPECT_EQ(EndNotices(), 1);
    EXPECT_FALSE(mHelper->hasOrder());
    EXPECT_TRUE(Has(Reports(), "sdk.iapprovide.success(0)"));
}

TEST_F(PayFlowTest, ASecondLaunchWithinOneSecondIsIgnored) {
    ASSERT_TRUE(Register());
    mHelper->setParentViewController(nullptr);
    const struct {
        int64_t after;
        size_t reports;
    } cases[] = {{0, 1}, {kSecond / 2, 1}, {kSecond + kSecond / 2, 2}, {kSecond / 2, 2}};
    for (const auto& c : cases) {
        MainQueue::Get()->advance(c.after);
        Pay(false);  // every accepted call reports the missing parent
        EXPECT_EQ(mRecorder.events.size(), c.reports) << c.after;
    }
    EXPECT_EQ(mRecorder.events.back(), "wrong:|please set parent view controller");
}

TEST_F(PayFlowTest, ParameterChecksJoinTheirTexts) {
    ASSERT_TRUE(Register());
    auto launch = [&](const VqText& pf, const VqText& zone, int type, bool mall) {
        MainQueue::Get()->advance(2 * kSecond);
        if (mall) {
            mHelper->LaunchPay(std::string(kOfferId), std::string("OPENID1"), std::string("k"), std::string("s"),
                               std::string("t"), pf, std::string("pk"), zone, std::string("v"), true, type, nullptr,
                               std::string("gems"));
        } else {
            mHelper->pay(std::string(kOfferId), std::string("OPENID1"), std::string("k"), std::string("s"),
                         std::string("t"), pf, std::string("pk"), std::string("60"), std::string(kProduct), true, type,
                         zone, std::string("v"));
        }
        return mRecorder.events.empty() ? std::string() : mRecorder.events.back();
    };
    EXPECT_EQ(launch(std::string("pf"), std::string("1"), 7, false), "wrong:|product type invalid");
    EXPECT_EQ(launch(std::string("pf"), std::string("1"), 7, true), "wrong:|only support Consumable product");
    EXPECT_EQ(launch(std::string(), std::nullopt, 0, false),
              "wrong:|pf cannot be null or empty|zoneid cannot be null or empty");
    EXPECT_EQ(launch(std::string("pf"), std::string("1"), -1, false), "wrong:|product type invalid");
}

TEST_F(PayFlowTest, RegistrationNeedsAKnownEnvironment) {
    EXPECT_FALSE(Register("prod", false));
    EXPECT_FALSE(mHelper->registered());
    EXPECT_FALSE(AppIAPPayTool::sharedInstance()->registered());
    // Before any registration the pay check asks for it and lets the game go on.
    EXPECT_TRUE(IAPPayHelper::judgeIsCanPay());
    ASSERT_EQ(AlertView::visibleAlerts().size(), 1u);
    EXPECT_EQ(AlertView::visibleAlerts()[0]->message(), "请先调用注册接口");
    PressAlert();
    // So does a purchase, which then does nothing.
    Pay();
    ASSERT_EQ(AlertView::visibleAlerts().size(), 1u);
    EXPECT_TRUE(mRecorder.events.empty());
}

TEST_F(PayFlowTest, TheTestEnvironmentWaitsForItsNotice) {
    ASSERT_TRUE(Register("test"));
    ScriptPurchase(Ok());
    Pay();
    PumpUntilIdle();
    EXPECT_FALSE(Has(Commands(), "pay_get_config"));
    ASSERT_EQ(AlertView::visibleAlerts().size(), 1u);
    EXPECT_NE(AlertView::visibleAlerts()[0]->message().find("您正在进入测试环境"), std::string::npos);
    PressAlert();
    ASSERT_TRUE(WaitFor("delivered"));
    EXPECT_TRUE(Has(Commands(), "pay_get_config"));
}

TEST_F(PayFlowTest, RestoreAsksForTheUserNameFromSystemSeven) {
    const struct {
        const char* version;
        bool userName;
    } cases[] = {{"6.1", false}, {"7.0", true}};
    for (const auto& c : cases) {
        DeviceSettings::Get()->setSystemVersion(c.version);
        if (!mHelper->registered()) {
            ASSERT_TRUE(Register());
        }
        mPeer->Script("get_username", Replies({Refuse(1001, "no user")}));
        MainQueue::Get()->advance(2 * kSecond);
        mHelper->restoreCompletedTransactions(std::string(kOfferId), std::string("OPENID1"), std::string("openkey1"),
                                              std::string("hy_gameid"), std::string("st_dummy"), std::string("pf1"),
                                              std::string("pfkey1"), std::string("1"), std::string("v"));
        PumpUntilIdle();
        PumpUntilIdle();
        EXPECT_EQ(Has(Commands(), "get_username"), c.userName) << c.version;
    }
    EXPECT_EQ(mRecorder.events.back(), "restoreFail:no user:1001");
}

TEST_F(PayFlowTest, AKeyUpdateForAnotherPlayerResumesNothing) {
    ASSERT_TRUE(Register());
    const size_t sent = Commands().size();
    auto waiting = std::make_shared<RequestInfo>();
    waiting->ChangeKeyType = 8;
    mHelper->onUpdateSecKey("s", "p", "t", waiting, "1450000099", "OPENID1");
    PumpUntilIdle();
    EXPECT_EQ(Commands().size(), sent);
    EXPECT_TRUE(mRecorder.events.empty());
}

TEST_F(PayFlowTest, AnExpiredKeyIsRenewedOncePerStep) {
    ASSERT_TRUE(Register());
    mPeer->Script("pay_get_config", Replies({Refuse(1094, "key expired")}));
    Pay();
    ASSERT_TRUE(WaitFor("network:901"));
    PumpUntilIdle();
    EXPECT_EQ(Commands(),
              (Strings{"mobile_get_key", "report_record", "pay_get_config", "mobile_get_key", "pay_get_config"}));
    EXPECT_EQ(mRecorder.events, Strings{"network:901"});
    EXPECT_EQ(EndNotices(), 1);
}

TEST_F(PayFlowTest, DeliveryRepliesDecideTheTransaction) {
    const struct {
        int code;
        const char* event;
        bool kept;
    } cases[] = {{5004, "delivered", false},
                 {10001, "deliverFail:slow:10001", true},
                 {5002, "deliverFail:slow:5002", true},
                 {1001, "deliverFail:slow:1001", false}};
    ASSERT_TRUE(Register());
    for (const auto& c : cases) {
        for (const auto& left : StorePaymentQueue::defaultQueue()->transactions())
            StorePaymentQueue::defaultQueue()->finishTransaction(left);
        mRecorder.events.clear();
        ScriptPurchase(Refuse(c.code, "slow"));
        MainQueue::Get()->advance(2 * kSecond);
        Pay();
        ASSERT_TRUE(WaitFor(c.event)) << c.code << " " << ::testing::PrintToString(mRecorder.events);
        EXPECT_EQ(mRecorder.events, (Strings{"order:BILL-0001", "paid", c.event})) << c.code;
        EXPECT_EQ(StorePaymentQueue::defaultQueue()->transactions().size(), c.kept ? 1u : 0u) << c.code;
    }
    EXPECT_EQ(EndNotices(), 4);
}

TEST_F(PayFlowTest, FailuresWithoutScreensReachOnlyTheirDelegate) {
    ASSERT_TRUE(Register());
    mPeer->Script("mobile_mp_info", Replies({Refuse(1200, "no goods")}));
    mHelper->LaunchGoodsList(std::string(kOfferId), std::string("OPENID1"), std::string("openkey1"),
                             std::string("hy_gameid"), std::string("st_dummy"), std::string("pf1"),
                             std::string("pfkey1"), std::string("1"), std::string("v"), true, 0);
    ASSERT_TRUE(WaitFor("goodsFail:no goods:1200"));
    mHelper->launchMpInfo(std::string(kOfferId), std::string("OPENID1"), std::string("openkey1"),
                          std::string("hy_gameid"), std::string("st_dummy"), std::string("pf1"), std::string("pfkey1"),
                          std::string("1"), std::string("v"));
    ASSERT_TRUE(WaitFor("mpFail:no goods:1200"));
    PumpUntilIdle();
    EXPECT_EQ(mRecorder.events, (Strings{"goodsFail:no goods:1200", "mpFail:no goods:1200"}));
    EXPECT_EQ(EndNotices(), 0);
}

TEST_F(PayFlowTest, TheChannelPathReportsAFakeOrderAndSkipsTheStore) {
    ASSERT_TRUE(Register());
    ScriptPurchase(Ok(), "chan");
    Pay();
    ASSERT_TRUE(WaitFor("order:fake order"));
    PumpUntilIdle();
    EXPECT_EQ(StoreProducts::Get()->RequestCount(), 0);
    EXPECT_FALSE(Has(Commands(), "order"));
}

TEST_F(PayFlowTest, AServerAskingForANewKeyAfterAnOrderGetsOne) {
    ASSERT_TRUE(Register());
    ScriptPurchase(Ok());
    Json::Value order;
    order["reply"]["ret"] = 0;
    order["reply"]["msg"] = "ok";
    order["reply"]["billno"] = "BILL-0001";
    order["reply"]["need_change_key"] = 1;
    mPeer->Script("order", Replies({order}));
    StorePaymentQueue::defaultQueue()->setNextOutcome(StorePaymentQueue::Outcome::kCancelled);
    Pay();
    ASSERT_TRUE(WaitFor("order:BILL-0001"));
    EXPECT_EQ(VqKeyManager::sharedInstance()->state(), 4);
    ASSERT_TRUE(PumpUntil([&] { return !VqKeyManager::sharedInstance()->updating(); }));
    const Strings commands = Commands();
    EXPECT_EQ(Strings(commands.begin() + 2, commands.end()), (Strings{"pay_get_config", "order", "mobile_get_key"}));
}

TEST_F(PayFlowTest, LogInExpiryEndsTheProcess) {
    ASSERT_TRUE(Register());
    mPeer->Script("pay_get_config", Replies({Refuse(1018, "expired")}));
    Pay();
    ASSERT_TRUE(WaitFor("loginExpiry"));
    EXPECT_EQ(EndNotices(), 1);
}

TEST_F(PayFlowTest, ACancelledPaymentFailsOnceAndReportsTheCode) {
    ASSERT_TRUE(Register());
    ScriptPurchase(Ok());
    StorePaymentQueue::defaultQueue()->setNextOutcome(StorePaymentQueue::Outcome::kCancelled);
    Pay();
    ASSERT_TRUE(WaitFor("payFail:" + std::string(StoreError::kStoreDomain) + ":2"));
    PumpUntilIdle();
    EXPECT_EQ(mRecorder.events,
              (Strings{"order:BILL-0001", "payFail:" + std::string(StoreError::kStoreDomain) + ":2"}));
    const Strings reports = Reports();
    EXPECT_EQ(std::count(reports.begin(), reports.end(), "sdk.iap.payfailure(2)"), 1);
    EXPECT_EQ(EndNotices(), 1);
}

TEST_F(PayFlowTest, AStoreNetworkFailureIsNetworkErrorTwo) {
    ASSERT_TRUE(Register());
    ScriptPurchase(Ok());
    StorePaymentQueue::defaultQueue()->setNextOutcome(StorePaymentQueue::Outcome::kNetworkError);
    Pay();
    ASSERT_TRUE(WaitFor("network:2"));
}

TEST_F(PayFlowTest, ProductsBecomeOrdersWithAmountAndCurrency) {
    ASSERT_TRUE(Register());
    const struct {
        const char* locale;
        VqText currency;
    } cases[] = {{"zh_CN@currency=CNY", std::string("CNY")}, {"zh_CN", std::nullopt}};
    for (const auto& c : cases) {
        auto current = std::make_shared<RequestInfo>();
        current->Productid = std::string(kProduct);
        VqGlobalInfoManager::singleton()->Info = current;
        mHelper->receiveProducts({{kProduct, 6.0, c.locale}});
        EXPECT_EQ(VqGlobalInfoManager::singleton()->amt, std::string("6.00"));
        EXPECT_EQ(current->Amt, std::string("6.00"));
        EXPECT_EQ(current->CurrencyType, c.currency) << c.locale;
    }
    // No product at all ends the process.
    mHelper->receiveProducts({});
    EXPECT_EQ(mRecorder.events, Strings{"productInfoFail"});
    EXPECT_EQ(EndNotices(), 1);
}

TEST_F(PayFlowTest, APurchaseLeftByAnEarlierRunIsDeliveredAfterRegistration) {
    ASSERT_TRUE(Register());
    // A purchase whose delivery kept failing stays in the store's queue...
    ScriptPurchase(Refuse(10001, "slow"));
    Pay();
    ASSERT_TRUE(WaitFor("deliverFail:slow:10001"));
    PumpUntilIdle();
    ASSERT_EQ(StorePaymentQueue::defaultQueue()->transactions().size(), 1u);
    // ...and the next run delivers it once the session is registered.
    IAPPayHelper::releaseInstance();
    AppIAPPayTool::releaseInstance();
    StorePaymentQueue::defaultQueue()->reload();
    mRecorder.events.clear();
    mHelper = IAPPayHelper::getIntanceIapHelp();
    mHelper->Delegate = &mRecorder;
    mPeer->Script("provide", Replies({Ok()}));
    ASSERT_TRUE(mHelper->registerPay(std::string(kOfferId), std::string("OPENID1"), std::string("openkey1"),
                                     std::string("hy_gameid"), std::string("st_dummy"), std::string("pf1"),
                                     std::string("pfkey1"), std::string("release")));
    ASSERT_TRUE(WaitFor("delivered"));
    EXPECT_EQ(mRecorder.events, (Strings{"paid", "delivered"}));
    EXPECT_TRUE(mRecorder.requests.back()->isReprovide);
    EXPECT_TRUE(StorePaymentQueue::defaultQueue()->transactions().empty());
}

TEST_F(PayFlowTest, ADeliveryWithoutAKeyWaitsForTheRenewal) {
    ASSERT_TRUE(Register());
    VqKeyManager::sharedInstance()->setPayKey(std::string());
    Json::Value keys;
    keys["keyInfo"]["key"] = kSecret;
    keys["keyInfo"]["cryptkey"] = kPayKey;
    keys["keyInfo"]["cryptkeytime"] = "1700000001";
    mPeer->Script("mobile_get_key", Replies({keys}));
    mPeer->Script("provide", Replies({Ok()}));
    auto transaction = std::make_shared<StoreTransaction>();
    transaction->transactionIdentifier = "T1";
    transaction->state = StoreTransaction::kPurchased;
    mHelper->completeTransaction(transaction, VqBytes());
    ASSERT_TRUE(WaitFor("delivered"));
    const Strings commands = Commands();
    EXPECT_EQ(Strings(commands.end() - 2, commands.end()), (Strings{"mobile_get_key", "provide"}));
}

TEST_F(PayFlowTest, MallChoicesAndPageEvents) {
    ASSERT_TRUE(Register());
    // The H5 mall may only ask for the five product kinds.
    for (const char* type : {"Subscription", "Consumable"}) {
        mHelper->onH5RequestPayProduct(std::string(kProduct), std::string("60"), std::string("1"), true,
                                       std::string(type));
    }
    EXPECT_EQ(StoreProducts::Get()->RequestCount(), 1);
    // A native choice without a product only shows a message; one without an id does nothing.
    mHelper->onRequstPay(nullptr);
    mHelper->onRequstPay(std::make_shared<GameProductModel>());
    EXPECT_EQ(StoreProducts::Get()->RequestCount(), 1);
    for (const char* page : {"list", "result", "channel"}) mHelper->onH5LoadSucess(page);
    PumpUntilIdle();
    Strings pages;
    for (const std::string& report : Reports()) {
        if (report.find("page") != std::string::npos) pages.push_back(report);
    }
    EXPECT_EQ(pages, (Strings{"sdk.iap.mallpage.h5.loadsucess(0)", "sdk.iap.resultpage.h5.loadsucess(0)"}));
}

TEST_F(PayFlowTest, AnEntryFromAnotherThreadIsRefused) {
    ASSERT_TRUE(Register());
    std::thread other([&] { Pay(); });
    other.join();
    PumpUntilIdle();
    EXPECT_EQ(Commands(), (Strings{"mobile_get_key", "report_record"}));
    // Only the refusal's log line.
    ASSERT_EQ(mRecorder.events.size(), 0u);
    EXPECT_EQ(StoreProducts::Get()->RequestCount(), 0);
}

TEST_F(PayFlowTest, ChannelPageNoticesEndThePurchase) {
    NamedNotificationCenter* center = NamedNotificationCenter::defaultCenter();
    center->postNotification(kJbH5PayOkNotification, {{kNoticeAppId, kOfferId}, {kNoticeProductId, kProduct}});
    center->postNotification(kJbH5CancelNotification, {{kNoticeAppId, kOfferId}, {kNoticeProductId, kProduct}});
    EXPECT_EQ(mRecorder.events, (Strings{"paid", "delivered", "payFail:VqTally:2"}));
    for (const VqRequest& request : mRecorder.requests) {
        EXPECT_EQ(request->Appid, kOfferId);
        EXPECT_EQ(request->Productid, std::string(kProduct));
    }
}

namespace {

class PayScreensTest : public PayFlowFixture {
protected:
    // The parent controller is the root of an app window, so the screens can be presented.
    void SetUp() override {
        PayFlowFixture::SetUp();
        DeviceSettings::Get()->setScreen(640, 960, 2.0f);
        mWindow.reset(new ui::Window(ui::Rect{0, 0, 320, 480}));
        mWindow->makeKeyAndVisible();
        ui::Window::SetAppWindow(mWindow.get());
        mWindow->setRootViewController(mParent);
    }
    void TearDown() override {
        PayFlowFixture::TearDown();
        ui::Window::SetAppWindow(nullptr);
        mWindow.reset();
    }
    // Lets the screens' animations and the network finish.
    void Settle() {
        for (int i = 0; i < 10; ++i) {
            PumpUntilIdle();
            MainQueue::Get()->advance(kSecond / 4);
            MainQueue::Get()->Pump();
        }
    }
    void ScriptGoods() {
        Json::Value config;
        config["config"]["quantity"] = 1;
        mPeer->Script("pay_get_config", Replies({config}));
        Json::Value goods;
        goods["reply"]["ret"] = 0;
        goods["reply"]["msg"] = "ok";
        goods["reply"]["first_save_flag"] = 0;
        goods["reply"]["mp_info"]["first_mpinfo"] = Json::Value(Json::objectValue);
        goods["reply"]["mp_info"]["utp_mpinfo"] = Json::Value(Json::arrayValue);
        Json::Value product;
        product["name"] = "gems60";
        product["price"] = "6";
        product["num"] = "60";
        product["productid"] = kProduct;
        goods["reply"]["product_list"].append(product);
        mPeer->Script("mobile_mp_info", Replies({goods}));
    }

    std::unique_ptr<ui::Window> mWindow;
    void OpenMall() {
        mHelper->setParentViewController(mParent.get());
        mHelper->LaunchPay(std::string(kOfferId), std::string("OPENID1"), std::string("openkey1"),
                           std::string("hy_gameid"), std::string("st_dummy"), std::string("pf1"), std::string("pfkey1"),
                           std::string("1"), std::string("v"), true, 0, nullptr, std::string("gems"));
        Settle();
    }
};

}  // namespace

TEST_F(PayScreensTest, TheNativeMallBuysAndShowsTheResult) {
    ASSERT_TRUE(Register());
    ScriptGoods();
    ScriptPurchase(Ok());
    OpenMall();
    const std::shared_ptr<UITotalViewController> container = mHelper->payListViewCtrler();
    ASSERT_TRUE(container);
    EXPECT_EQ(container->currentType(), UITotalViewController::kNativeMall);
    EXPECT_EQ(mRecorder.events, Strings{"ui:open"});

    container->onRequstPay(0u);  // the first row
    ASSERT_TRUE(WaitFor("delivered"));
    Settle();
    EXPECT_EQ(mRecorder.events, (Strings{"ui:open", "order:BILL-0001", "paid", "delivered"}));
    EXPECT_TRUE(container->isResultShowing());
    EXPECT_EQ(container->currentType(), UITotalViewController::kNativeResult);

    container->onReturnToGame();
    Settle();
    EXPECT_EQ(mRecorder.events.back(), "ui:closed");
    EXPECT_FALSE(mHelper->payListViewCtrler());
}

TEST_F(PayScreensTest, AnExpiredLogInWithTheMallOpenAsksFirst) {
    ASSERT_TRUE(Register());
    ScriptGoods();
    mPeer->Script("mobile_mp_info", Replies({Refuse(1002, "expired")}));
    OpenMall();
    ASSERT_TRUE(mHelper->payListViewCtrler());
    EXPECT_EQ(mRecorder.events, Strings{"ui:open"});
    ASSERT_EQ(AlertView::visibleAlerts().size(), 1u);
    EXPECT_EQ(AlertView::visibleAlerts()[0]->title(), "登陆授权失效，请重新登陆。(1002)");
    PressAlert();
    Settle();
    // The dismissal starts first and finishes after its animation.
    EXPECT_EQ(mRecorder.events, (Strings{"ui:open", "loginExpiry", "ui:closed"}));
    EXPECT_EQ(EndNotices(), 1);
}
