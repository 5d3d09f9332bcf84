#include "VqGlobalInfoManager.h"

#include <memory>

#include "AppConfiguration.h"
#include "DeviceSettings.h"
#include "MainQueue.h"
#include "VqSingleton.h"
#include "VqURLTool.h"
#include "ubxDebug.h"

namespace Corvane {
namespace Tally {
namespace IAP {

namespace {

VqGlobalInfoManager*& Instance() { return VqInstanceSlot<VqGlobalInfoManager>(); }

bool KnownEnvironment(const std::string& environment) {
    return environment == "release" || environment == "test" || environment == "dev";
}

// "<scheme>://<host><path before>/<offer id><path after>"; empty without a host.
std::string Url(const std::string& scheme, const std::string& host, const std::string& before,
                const std::string& offerId, const std::string& after) {
    if (host.empty()) return std::string();
    return scheme + "://" + host + before + offerId + after;
}

}  // namespace

VqGlobalInfoManager* VqGlobalInfoManager::singleton() {
    if (!Instance()) {
        Instance() = new VqGlobalInfoManager();
    }
    return Instance();
}

void VqGlobalInfoManager::releaseInstance() { VqReleaseInstance<VqGlobalInfoManager>(); }

VqGlobalInfoManager::VqGlobalInfoManager() {
    AppVendpayVid = Setting("VqTallyVendorId");
    ubxLog("VqTally Log:start to monitor network info");
    updateNetworkStatus();
}

std::string VqGlobalInfoManager::Setting(const char* key) { return AppConfiguration::Get()->stringForKey(key); }

void VqGlobalInfoManager::setCurrentSetting(const std::string& setting) {
    if (setting == mCurrentSetting) return;
    mCurrentSetting = setting;
    creatUrlByOfferid();
}

void VqGlobalInfoManager::setOfferID(const std::string& offerId) {
    if (offerId == mOfferID) return;
    mOfferID = offerId;
    creatUrlByOfferid();
}

void VqGlobalInfoManager::setHttpsSwitch(bool on) {
    if (on == mHttps) return;
    mHttps = on;
    creatUrlByOfferid();
}

std::string VqGlobalInfoManager::scheme() const { return Setting("VqTallyScheme") == "http" ? "http" : "https"; }

std::string VqGlobalInfoManager::hostForEnvironment(const std::string& environment) const {
    if (environment == "release") {
        return Setting(local && *local == "hongkong" ? "VqTallyHongKongHost" : "VqTallyProductionHost");
    }
    if (environment == "test") return Setting("VqTallySandboxHost");
    if (environment == "dev") return Setting("VqTallyDevHost");
    return std::string();
}

void VqGlobalInfoManager::creatUrlByOfferid() {
    if (!KnownEnvironment(mCurrentSetting) || mOfferID.empty()) return;
    const std::string host = hostForEnvironment(mCurrentSetting);
    const std::string plain = scheme();
    // "safe" may only upgrade the order URL; the development server keeps the configured scheme.
    const std::string order = mHttps && mCurrentSetting != "dev" ? "https" : plain;
    mOrderAndDistUrl = Url(order, host, "/v1/r/", mOfferID, "/iap_proc");
    mGetUsernameUrl = Url(plain, host, "/v1/r/", mOfferID, "/iap_proc");
    mChangeKeyUrl = Url(plain, host, "/v1/r/", mOfferID, "/mobile_get_key");
    mCheckUrl = Url(plain, host, "/v1/r/", mOfferID, "/iap_reprovide");
    mRequestMpUrl = Url(plain, host, "/v1/r/", mOfferID, "/mobile_mp_info");
    mGetConfigUrl = Url(plain, host, "/v1/r/", mOfferID, "/mobile_get_config");
    mReportRecordUrl =
        Url(plain, host, mCurrentSetting == "release" ? "/v1/800/" : "/v1/r/", mOfferID, "/mobile_standalong_proc");
}

bool VqGlobalInfoManager::isKeyAllowed(const std::string& key) {
    return key == kAppExtra || key == kAppDefineInfo || key == kAppReserve1 || key == kAppReserve2 ||
           key == kAppReserve3;
}

std::string VqGlobalInfoManager::getExtraInfoString() const {
    std::string pairs;
    if (!dictExtra.isObject()) return pairs;
    for (const std::string& key : dictExtra.getMemberNames()) {
        const Json::Value& value = dictExtra[key];
        if (!isKeyAllowed(key) || !value.isString()) continue;
        const std::string encoded = VqURLTool::urlEncode(value.asString(), 1);
        if (!encoded.empty()) pairs += "&" + key + "=" + encoded;
    }
    return pairs;
}

void VqGlobalInfoManager::reset() {
    RecordNumber = 0;
    quantity = 0;
    SaveTime.reset();
    Currtime.reset();
    local.reset();
    ZoneId.reset();
    productID.reset();
    amt.reset();
    Info.reset();
    Mall_url.reset();
    Result_url.reset();
    parentVc = nullptr;
    dictExtra = Json::Value();
    otherPath.reset();
    serviceCode = std::string();
    serviceType = std::string();
}

void VqGlobalInfoManager::updateNetworkStatus() {
    DeviceSettings* device = DeviceSettings::Get();
    switch (device->reachability()) {
        case DeviceSettings::kReachableViaWiFi:
            networkType = "4";
            break;
        case DeviceSettings::kReachableViaWWAN:
            networkType = device->isTransientWWAN() ? "2" : "3";
            break;
        default:
            networkType = "0";
            break;
    }
}

void VqGlobalInfoManager::reachabilityChanged() {
    MainQueue::Get()->post([] {
        if (Instance()) Instance()->updateNetworkStatus();
    });
}

}  // namespace IAP
}  // namespace Tally
}  // namespace Corvane
