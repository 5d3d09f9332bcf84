#include "FakePaymentPeer.h"

#include <chrono>
#include <sstream>

#include <json/reader.h>
#include <json/writer.h>
#include <unistd.h>

#include "AppConfiguration.h"
#include "AppIAPPayTool.h"
#include "HttpConnection.h"
#include "IAPPayHelper.h"
#include "MainQueue.h"
#include "PayTool.h"
#include "SingalHttpSubject.h"
#include "StorePaymentQueue.h"
#include "VqConfigManager.h"
#include "VqGlobalInfoManager.h"
#include "VqKeyManager.h"
#include "VqTallyDelegateObserver.h"

using namespace Corvane::Tally::IAP;

namespace {

std::vector<std::string> PeerCommand(const std::string& baseKey, const std::string& deliveries) {
    std::vector<std::string> command{VEYGAME_FAKEPAYMENT, "--base-key", baseKey};
    if (!deliveries.empty()) command.insert(command.end(), {"--deliveries", deliveries});
    return command;
}

}  // namespace

FakePaymentPeer::FakePaymentPeer(const std::string& baseKey, const std::string& deliveries)
    : mProcess(PeerCommand(baseKey, deliveries)) {}

bool FakePaymentPeer::Post(const std::string& path, const Json::Value& message) {
    return mProcess.PostJson(path, message);
}

bool FakePaymentPeer::Script(const std::string& key, const Json::Value& replies) {
    Json::Value message(Json::objectValue);
    message["key"] = key;
    message["replies"] = replies;
    return Post("/_peer/script", message);
}

bool FakePaymentPeer::SetKeys(const Json::Value& keys) { return Post("/_peer/keys", keys); }

Json::Value FakePaymentPeer::Requests() { return mProcess.GetJson("/_peer/requests"); }

void ResetPaymentSdk(const FakePaymentPeer& peer, const std::string& baseKey) {
    AppConfiguration* bundle = AppConfiguration::Get();
    for (const char* key : {"VqTallyProductionHost", "VqTallyHongKongHost", "VqTallySandboxHost", "VqTallyDevHost"}) {
        bundle->setValue(key, peer.Host());
    }
    bundle->setValue("VqTallyScheme", "http");
    bundle->setValue("VqTallyBaseKey", baseKey);
    bundle->setValue("VqTallyVendorId", "vid-test");
    bundle->setValue("VqTallyOrderSig", "0A1B2C3D4");
    bundle->setValue("KeychainSeedID", "SEED12345");
    ReleasePaymentSdk();
}

void ReleasePaymentSdk() {
    IAPPayHelper::releaseInstance();
    AppIAPPayTool::releaseInstance();
    VqConfigManager::releaseInstance();
    VqGlobalInfoManager::releaseInstance();
    SingalHttpSubject::releaseInstance();
    PayTool::releaseInstance();
    VqKeyManager::releaseInstance();
    VqTallyDelegateObserver::observers().clear();
}

bool PumpUntil(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        MainQueue::Get()->Pump();
        usleep(2000);
    }
    return true;
}

void PumpUntilIdle() {
    PumpUntil([] { return HttpConnection::InFlight() == 0; });
    MainQueue::Get()->Pump();
}

std::string Field(const Json::Value& fields, const std::string& name) {
    if (!fields.isArray()) return "<none>";
    for (const Json::Value& item : fields) {
        if (item[0].asString() == name) return item[1].asString();
    }
    return "<none>";
}

std::string Names(const Json::Value& fields) {
    std::string names;
    if (!fields.isArray()) return names;
    for (const Json::Value& item : fields) names += (names.empty() ? "" : ",") + item[0].asString();
    return names;
}
