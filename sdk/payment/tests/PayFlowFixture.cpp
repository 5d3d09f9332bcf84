#include "PayFlowFixture.h"

#include <algorithm>
#include <map>

#include "AlertView.h"
#include "AppIAPPayTool.h"
#include "MainQueue.h"
#include "NamedNotificationCenter.h"
#include "StorePaymentQueue.h"
#include "StoreProducts.h"
#include "VqConfigManager.h"
#include "VqGlobalInfoManager.h"
#include "VqKeyManager.h"

using namespace Corvane::Tally::IAP;

void PayFlowFixture::SetUp() {
    PaymentFixture::SetUp();
    StorePaymentQueue::defaultQueue()->reset();
    StoreProducts::Get()->Reset();
    StoreProducts::Get()->SetProduct(kProduct, 6.0, "zh_CN@currency=CNY");
    mHelper = IAPPayHelper::getIntanceIapHelp();
    mHelper->Delegate = &mRecorder;
    mHelper->GetProductDelagate = &mRecorder;
    mHelper->uiDelegate = &mRecorder;
    mParent = std::make_shared<ui::ViewController>();
    mEndObserver = NamedNotificationCenter::defaultCenter()->addObserver(IAPPayHelper::kEndNotification,
                                                                         [this](const NamedNotification&) { ++mEnds; });
}

void PayFlowFixture::TearDown() {
    NamedNotificationCenter::defaultCenter()->removeObserver(mEndObserver);
    while (PressAlert()) {
    }
    PumpUntilIdle();
    ReleasePaymentSdk();
    StorePaymentQueue::defaultQueue()->reset();
    StoreProducts::Get()->Reset();
    PaymentFixture::TearDown();
}

Json::Value PayFlowFixture::Replies(std::initializer_list<Json::Value> replies) {
    Json::Value list(Json::arrayValue);
    for (const Json::Value& reply : replies) list.append(reply);
    return list;
}

Json::Value PayFlowFixture::Refuse(int code, const std::string& message) {
    Json::Value reply;
    reply["reply"]["ret"] = code;
    reply["reply"]["msg"] = message;
    return reply;
}

Json::Value PayFlowFixture::Ok() {
    Json::Value reply;
    reply["reply"]["ret"] = 0;
    reply["reply"]["msg"] = "ok";
    return reply;
}

bool PayFlowFixture::Register(const char* env, bool withKeys) {
    if (withKeys) {
        Json::Value keys;
        keys["keyInfo"]["key"] = kSecret;
        keys["keyInfo"]["cryptkey"] = kPayKey;
        keys["keyInfo"]["cryptkeytime"] = "1700000000";
        mPeer->Script("mobile_get_key", Replies({keys}));
    }
    if (!mHelper->registerPay(std::string(kOfferId), std::string("OPENID1"), std::string("openkey1"),
                              std::string("hy_gameid"), std::string("st_dummy"), std::string("pf1"),
                              std::string("pfkey1"), std::string(env)))
        return false;
    mHelper->setParentViewController(mParent.get());
    if (!withKeys) return true;
    return PumpUntil([&] {
        const auto commands = Commands();
        return std::find(commands.begin(), commands.end(), "report_record") != commands.end() &&
               !VqKeyManager::sharedInstance()->updating();
    });
}

void PayFlowFixture::Pay(bool withParent) {
    if (withParent) mHelper->setParentViewController(mParent.get());
    mHelper->pay(std::string(kOfferId), std::string("OPENID1"), std::string("openkey1"), std::string("hy_gameid"),
                 std::string("st_dummy"), std::string("pf1"), std::string("pfkey1"), std::string("60"),
                 std::string(kProduct), true, 0, std::string("1"), std::string(kProduct));
}

void PayFlowFixture::ScriptPurchase(const Json::Value& provideReply, const std::string& channel) {
    Json::Value config;
    config["config"]["quantity"] = 1;
    if (!channel.empty()) config["config"]["ios_url"] = channel;
    mPeer->Script("pay_get_config", Replies({config}));
    Json::Value order;
    order["reply"]["ret"] = 0;
    order["reply"]["msg"] = "ok";
    order["reply"]["billno"] = "BILL-0001";
    mPeer->Script("order", Replies({order}));
    mPeer->Script("provide", Replies({provideReply}));
}

bool PayFlowFixture::PressAlert() {
    const auto& alerts = AlertView::visibleAlerts();
    if (alerts.empty()) return false;
    return alerts.back()->pressButton(0);
}

std::vector<std::string> PayFlowFixture::Commands() {
    std::vector<std::string> keys;
    for (const Json::Value& request : mPeer->Requests()) {
        if (request["raw"].asString().find("record0=") != std::string::npos) continue;
        keys.push_back(request["key"].asString());
    }
    return keys;
}

std::vector<std::string> PayFlowFixture::Reports() {
    std::map<int, std::string> byCounter;
    for (const Json::Value& request : mPeer->Requests()) {
        const std::string raw = request["raw"].asString();
        const size_t counter = raw.find("|13=");
        const size_t name = raw.find("|21=");
        const size_t from = raw.find("|20=");
        if (counter == std::string::npos || name == std::string::npos || from == std::string::npos) continue;
        auto field = [&](size_t at) { return raw.substr(at + 4, raw.find('|', at + 4) - at - 4); };
        byCounter[std::stoi(field(counter))] = field(name) + "(" + field(from) + ")";
    }
    std::vector<std::string> names;
    int expected = byCounter.empty() ? 0 : byCounter.begin()->first;
    for (const auto& entry : byCounter) {
        // Counters run without gaps; a gap shows as a marker.
        if (entry.first != expected++) names.push_back("<gap>");
        names.push_back(entry.second);
    }
    return names;
}

bool PayFlowFixture::WaitFor(const std::string& event) {
    return PumpUntil(
        [&] { return std::find(mRecorder.events.begin(), mRecorder.events.end(), event) != mRecorder.events.end(); });
}
