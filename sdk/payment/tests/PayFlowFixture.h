#pragma once

#include <memory>
#include <string>
#include <vector>

#include <json/value.h>

#include "IAPPayHelper.h"
#include "PaymentFixture.h"
#include "UIViewController.h"

// Records every delegate call of the pay flow as one line, with the requests it carried.
class FlowRecorder : public Corvane::Tally::IAP::IAPPayDelegate,
                     public Corvane::Tally::IAP::IAPGetProductListDelegate,
                     public Corvane::Tally::IAP::IAPPayUIDelegate {
public:
    using VqRequest = Corvane::Tally::IAP::VqRequest;

    void parameterWrong(const std::string& text) override { Add("wrong:" + text, nullptr); }
    void onLoginExpiry(const VqRequest& r) override { Add("loginExpiry", r); }
    void onOrderFinish(const std::string& billno, const VqRequest& r) override { Add("order:" + billno, r); }
    void onOrderFailue(const VqRequest& r, const std::string& m, int c) override { Add(Fail("orderFail", m, c), r); }
    void onIAPPaymentSucess(const VqRequest& r) override { Add("paid", r); }
    void onGetProductInfoFailue(const VqRequest& r) override { Add("productInfoFail", r); }
    void onIAPPayFailue(const VqRequest& r, const StoreError& e) override {
        Add(Fail("payFail", e.domain, static_cast<int>(e.code)), r);
    }
    void onDistributeGoodsFinish(const VqRequest& r) override { Add("delivered", r); }
    void onDistributeGoodsFailue(const VqRequest& r, const std::string& m, int c) override {
        Add(Fail("deliverFail", m, c), r);
    }
    void getrestoreInfoFailue(const StoreError& e) override {
        Add(Fail("restoreInfoFail", e.domain, int(e.code)), nullptr);
    }
    void onRestorNon_ConsumableFinish(const VqRequest& r) override { Add("restored", r); }
    void onRestorNon_ConsumableFailue(const VqRequest& r, const std::string& m, int c) override {
        Add(Fail("restoreFail", m, c), r);
    }
    void onLaunMpFinish(const VqRequest& r, const Corvane::Tally::IAP::MpInfo& mp) override { Add("mp:" + mp.Rate, r); }
    void onLaunMpFailue(const VqRequest& r, const std::string& m, int c) override { Add(Fail("mpFail", m, c), r); }
    void onNetWorkEorror(int c, const VqRequest& r) override { Add("network:" + std::to_string(c), r); }
    void onLaunProductListFinish(const VqRequest& r, const std::string& json) override { Add("goods:" + json, r); }
    void onLaunProductListFailue(const VqRequest& r, const std::string& m, int c) override {
        Add(Fail("goodsFail", m, c), r);
    }
    void onUIPageVisableStateChanged(bool visible) override { Add(visible ? "ui:open" : "ui:closed", nullptr); }

    std::vector<std::string> events;
    std::vector<VqRequest> requests;

private:
    static std::string Fail(const char* what, const std::string& message, int code) {
        return std::string(what) + ":" + message + ":" + std::to_string(code);
    }
    void Add(const std::string& event, const VqRequest& request) {
        events.push_back(event);
        requests.push_back(request);
    }
};

// The pay flow on a fresh SDK: the payment-server peer, the store stand-in knowing one product
// at 6 yuan, a parent controller, and the flow's delegates recording.
class PayFlowFixture : public PaymentFixture {
protected:
    static constexpr const char* kProduct = "com.veygame.gem60";
    static constexpr const char* kSecret = "SECRETKEY-16CHRS";

    void SetUp() override;
    void TearDown() override;

    // Registers the session in env; with keys, the peer hands out a pay key for the device
    // information upload, which is awaited.
    bool Register(const char* env = "release", bool withKeys = true);
    // The pay entry for kProduct, pay item "60", var item kProduct; the parent controller is set
    // first (the end of each payment process forgets it), as the game does.
    void Pay(bool withParent = true);
    // Scripts a normal purchase: the configuration (channel path when given), the bill number and
    // the delivery's reply.
    void ScriptPurchase(const Json::Value& provideReply, const std::string& channel = std::string());
    static Json::Value Refuse(int code, const std::string& message = "refused");
    static Json::Value Ok();
    static Json::Value Replies(std::initializer_list<Json::Value> replies);
    // Presses the first button of the newest alert; false without one.
    static bool PressAlert();
    // The command keys the peer received, reports and key changes included.
    std::vector<std::string> Commands();
    // The event names of the reports the peer received, in counter order, with their from-texts.
    std::vector<std::string> Reports();
    int EndNotices() const { return mEnds; }
    bool WaitFor(const std::string& event);

    Corvane::Tally::IAP::IAPPayHelper* mHelper = nullptr;
    FlowRecorder mRecorder;
    std::shared_ptr<ui::ViewController> mParent;
    int mEnds = 0;
    uint64_t mEndObserver = 0;
};
