// The facade and its observer bridge: a purchase end to end as the game makes it, the observer
// list, argument handling and the records the observers get.
#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "AppIAPPayTool.h"
#include "CommonUtility.h"
#include "PayFlowFixture.h"
#include "VqGlobalInfoManager.h"
#include "VqTallyDelegateObserver.h"
#include "VqTallyInterface.h"

using namespace Corvane::Tally::IAP;

namespace {

using Strings = std::vector<std::string>;

std::string C(const char* text) { return text ? text : "(null)"; }

// Records each operation as "slot:details" with the record it got.
class Ear : public VqTallyInterfaceObserver {
public:
    void onOrderSuccess(const char* billno, const VqTallyIAPRequestInfo& r) override { Add("0:" + C(billno), r); }
    void onOrderFailure(const VqTallyIAPRequestInfo& r, const char* m, int c) override { Add(F(1, m, c), r); }
    void onIAPPaySuccess(const VqTallyIAPRequestInfo& r) override { Add("2", r); }
    void onIAPPayFailure(const VqTallyIAPRequestInfo& r, const char* m, int c) override { Add(F(3, m, c), r); }
    void onDistributeGoodsSuccess(const VqTallyIAPRequestInfo& r) override {
        Add("4", r);
        if (then) then();
    }
    void onDistributeGoodsFailure(const VqTallyIAPRequestInfo& r, const char* m, int c) override { Add(F(5, m, c), r); }
    void onRestorableProductRestoreSuccess(const VqTallyIAPRequestInfo& r) override { Add("6", r); }
    void onRestorableProductRestoreFailure(const VqTallyIAPRequestInfo& r, const char* m, int c) override {
        Add(F(7, m, c), r);
    }
    void onGetRestorableProductFailure(const char* m, int c) override { Add(F(8, m, c), VqTallyIAPRequestInfo()); }
    void onLaunMpSuccess(const VqTallyIAPRequestInfo& r, const VqTallyIAPMpInfo& mp) override {
        Add("9:" + mp.rate, r);
    }
    void onLaunMpFailure(const VqTallyIAPRequestInfo& r, const char* m, int c) override { Add(F(10, m, c), r); }
    void onGetProductInfoFailure(const VqTallyIAPRequestInfo& r, const char* m, int c) override { Add(F(11, m, c), r); }
    void onNetWorkError(int c, const VqTallyIAPRequestInfo& r) override { Add("12:" + std::to_string(c), r); }
    void onLoginExpiry(const VqTallyIAPRequestInfo& r) override { Add("13", r); }
    void onGetRecommendedListSucceeded(const VqTallyIAPRequestInfo& r, const char* json) override {
        Add("14:" + C(json), r);
    }
    void onGetRecommendedListFailure(const VqTallyIAPRequestInfo& r, const char* m, int c) override {
        Add(F(15, m, c), r);
    }
    void onUIVisableStatusChanged(bool visible) override {
        Add(visible ? "16:1" : "16:0", VqTallyIAPRequestInfo());
        if (then) then();
    }

    Strings heard;
    std::vector<VqTallyIAPRequestInfo> records;
    std::function<void()> then;  // run after the call was recorded

private:
    static std::string F(int slot, const char* m, int c) {
        return std::to_string(slot) + ":" + C(m) + ":" + std::to_string(c);
    }
    void Add(const std::string& line, const VqTallyIAPRequestInfo& record) {
        heard.push_back(line);
        records.push_back(record);
    }
};

class VqTallyInterfaceTest : public PayFlowFixture {
protected:
    void SetUp() override {
        PayFlowFixture::SetUp();
        mFacade = VqTallyInterface::GetInstance();
        VqTallyInterface::SetLogListener([this](const std::string& line) { mLines.push_back(line); });
    }
    void TearDown() override {
        VqTallyInterface::SetLogListener(nullptr);
        VqTallyDelegateObserver::observers().clear();
        PayFlowFixture::TearDown();
    }
    // The game's registration: the peer hands out keys for the device information upload.
    bool RegisterLikeTheGame(const char* pfExtra = nullptr) {
        Json::Value keys;
        keys["keyInfo"]["key"] = kSecret;
        keys["keyInfo"]["cryptkey"] = kPayKey;
        keys["keyInfo"]["cryptkeytime"] = "1700000000";
        mPeer->Script("mobile_get_key", Replies({keys}));
        mFacade->RegisterPay(kOfferId, "OPENID1", "openkey1", "hy_gameid", "st_dummy", "pf1", "pfkey1", "release",
                             pfExtra);
        return PumpUntil([&] {
            const Strings sent = Commands();
            return std::find(sent.begin(), sent.end(), "report_record") != sent.end();
        });
    }
    void PayLikeTheGame() {
        mFacade->SetParentViewController(mParent.get());
        mFacade->Pay(kOfferId, "OPENID1", "openkey1", "hy_gameid", "st_dummy", "60", kProduct, "pf1", "pfkey1", true, 0,
                     "1", kProduct, "custom*pf");
    }
    bool Heard(const std::string& line) { return std::find(mLines.begin(), mLines.end(), line) != mLines.end(); }

    VqTallyInterface* mFacade = nullptr;
    Ear mEar;
    Strings mLines;
};

}  // namespace

TEST_F(VqTallyInterfaceTest, APurchaseEndToEndAsTheGameMakesIt) {
    ASSERT_TRUE(RegisterLikeTheGame());
    mFacade->RegisterCallbackHandler(&mEar);
    mFacade->SetIapEnalbeLog(false);
    EXPECT_TRUE(AppIAPPayTool::sharedInstance()->registered());
    bool uploaded = false;
    for (const Json::Value& request : mPeer->Requests()) {
        if (request["key"].asString() == "report_record") uploaded = Field(request["enc"], "scene") == "login";
    }
    EXPECT_TRUE(uploaded);

    ASSERT_TRUE(mFacade->IsSupprotIapPay());
    ScriptPurchase(Ok());
    PayLikeTheGame();
    ASSERT_TRUE(PumpUntil([&] { return mEar.heard.size() == 3; }));
    PumpUntilIdle();
    EXPECT_EQ(Commands(), (Strings{"mobile_get_key", "report_record", "pay_get_config", "order", "provide"}));
    EXPECT_EQ(mEar.heard, (Strings{"0:BILL-0001", "2", "4"}));
    const VqTallyIAPRequestInfo& ordered = mEar.records[0];
    EXPECT_EQ(ordered.billno, "BILL-0001");
    EXPECT_EQ(ordered.productId, kProduct);
    EXPECT_EQ(ordered.payItem, "60");
    EXPECT_EQ(ordered.varItem, kProduct);
    EXPECT_EQ(ordered.pf, "pf1-custom*pf");
    EXPECT_EQ(ordered.zoneId, "1");
    EXPECT_TRUE(ordered.isDepositGameCoin);
    const VqTallyIAPRequestInfo& delivered = mEar.records[2];
    EXPECT_EQ(delivered.openId, "OPENID1");
    EXPECT_EQ(delivered.productId, kProduct);
    EXPECT_FALSE(delivered.transactionId.empty());
    EXPECT_FALSE(delivered.isReprovide);

    // The reports ran in stage order with consecutive counters (the from-texts in brackets).
    EXPECT_EQ(Reports(),
              (Strings{"sdk.iap.changekey(9)", "sdk.iapchangekey.success(9)", "sdk.iap.getcfg.begin()",
                       "sdk.iap.getcfg.success()", "sdk.iap.start(0)", "sdk.iap.getproductinfo.begin()",
                       "sdk.iap.getproductinfo.success()", "sdk.iap.pay(0)", "sdk.iap.order(0)",
                       "sdk.iap.paysuccess(0)", "sdk.iapprovide.providebegin(0)", "sdk.iapprovide.success(0)"}));
    // No line of the flow or the bridge carried a key or the receipt.
    for (const std::string& line : mLines) {
        for (const char* secret : {"openkey1", "pfkey1", kPayKey, kSecret, "purchase-info"})
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
    // The end of the process forgot the purchase's values and kept the counter.
    EXPECT_FALSE(VqGlobalInfoManager::singleton()->productID);
    EXPECT_EQ(VqGlobalInfoManager::singleton()->parentVc, nullptr);
    EXPECT_EQ(0, access(CommonUtility::filePath("Cfg").c_str(), F_OK));
}

TEST_F(VqTallyInterfaceTest, ObserverList) {
    Ear second;
    mFacade->RegisterCallbackHandler(&mEar);
    mFacade->RegisterCallbackHandler(&mEar);
    mFacade->RegisterCallbackHandler(nullptr);
    mFacade->UnRegisterCallbackHandler(&second);
    VqTallyDelegateObserver::shared()->onUIPageVisableStateChanged(true);
    EXPECT_EQ(mEar.heard, Strings{"16:1"});

    // An observer removing itself and another during a broadcast, and adding a third: the removed
    // ones hear nothing more, the added one hears from the next broadcast on.
    Ear third;
    mFacade->RegisterCallbackHandler(&second);
    mEar.then = [&] {
        mFacade->UnRegisterCallbackHandler(&mEar);
        mFacade->UnRegisterCallbackHandler(&second);
        mFacade->RegisterCallbackHandler(&third);
    };
    VqTallyDelegateObserver::shared()->onUIPageVisableStateChanged(false);
    EXPECT_EQ(mEar.heard, (Strings{"16:1", "16:0"}));
    EXPECT_TRUE(second.heard.empty());
    EXPECT_TRUE(third.heard.empty());
    VqTallyDelegateObserver::shared()->onUIPageVisableStateChanged(true);
    EXPECT_EQ(third.heard, Strings{"16:1"});
    EXPECT_EQ(mEar.heard.size(), 2u);
}

TEST_F(VqTallyInterfaceTest, ArgumentsOfRegistrationAndPurchase) {
    const struct {
        const char* extra;
        const char* pf;
    } cases[] = {{"ext", "pf1-ext"}, {nullptr, "pf1"}};
    for (const auto& c : cases) {
        ASSERT_TRUE(RegisterLikeTheGame(c.extra));
        EXPECT_EQ(VqGlobalInfoManager::singleton()->PfStr, std::string(c.pf));
    }
    // Neither call had an observer to tell.
    EXPECT_TRUE(Heard("Please call RegisterCallbackHanlder first"));

    mLines.clear();
    mFacade->RegisterPay(kOfferId, "OPENID2", "k", "s", "t", "pf", "pk", "prod", nullptr);
    EXPECT_TRUE(Heard("VqTally RegisterPay fail"));
    EXPECT_EQ(VqGlobalInfoManager::singleton()->OpenId, "OPENID1");

    // A purchase without observers is still made.
    ScriptPurchase(Ok());
    PayLikeTheGame();
    EXPECT_TRUE(Heard("Please call RegisterCallbackHanlder first"));
    ASSERT_TRUE(PumpUntil([&] {
        const Strings sent = Commands();
        return std::find(sent.begin(), sent.end(), "provide") != sent.end();
    }));

    // A null parent is refused with its line.
    mFacade->SetParentViewController(nullptr);
    EXPECT_TRUE(Heard("parent不能是NULL"));
}

TEST_F(VqTallyInterfaceTest, RecordsOfFailures) {
    mFacade->RegisterCallbackHandler(&mEar);
    auto request = std::make_shared<RequestInfo>();
    request->Openid = "OPENID1";
    request->Productid = std::string("p");
    VqTallyDelegateObserver* bridge = VqTallyDelegateObserver::shared();
    bridge->onGetProductInfoFailue(request);
    bridge->onOrderFailue(nullptr, "系统繁忙，请稍后再试。", 900);
    bridge->getrestoreInfoFailue(StoreError{5, "StoreErrorDomain", "no restore"});
    bridge->onIAPPayFailue(request, StoreError{2, "VqTally", ""});
    EXPECT_EQ(mEar.heard,
              (Strings{"11:(null):-1", "1:系统繁忙，请稍后再试。:900",
                       "8:Domain:StoreErrorDomain, description:no restore:5", "3:Domain:VqTally, description::2"}));
    EXPECT_EQ(mEar.records[0].productId, "p");
    const VqTallyIAPRequestInfo& empty = mEar.records[1];
    EXPECT_TRUE(empty.openId.empty() && empty.productId.empty() && empty.billno.empty() && !empty.isDepositGameCoin &&
                empty.productType == 0u && !empty.isReprovide);
    EXPECT_TRUE(Heard("拉取苹果商品信息失败"));
    EXPECT_TRUE(Heard("下单失败"));
}

TEST_F(VqTallyInterfaceTest, ACallFromAnotherThreadIsRefused) {
    ASSERT_TRUE(RegisterLikeTheGame());
    mFacade->RegisterCallbackHandler(&mEar);
    mFacade->SetParentViewController(mParent.get());
    std::thread other([&] {
        mFacade->Pay(kOfferId, "OPENID1", "openkey1", "hy_gameid", "st_dummy", "60", kProduct, "pf1", "pfkey1", true, 0,
                     "1", kProduct, nullptr);
    });
    other.join();
    PumpUntilIdle();
    EXPECT_TRUE(Heard("VqTally Exception: VqTally pay interface only support call from main thread"));
    EXPECT_EQ(Commands(), (Strings{"mobile_get_key", "report_record"}));
    EXPECT_TRUE(mEar.heard.empty());
}
