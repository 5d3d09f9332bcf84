#include "PnPushClient.h"

#include <cstdlib>
#include <memory>

#include "AlertView.h"
#include "AppConfiguration.h"
#include "ApplicationState.h"
#include "DeviceSettings.h"
#include "PnConfig.h"
#include "PnDevice.h"
#include "PnHelper.h"
#include "PnOxnsExchange.h"
#include "PnStore.h"
#include "YbsClock.h"
#include "ubxDebug.h"

namespace {

// The push service's app-id ranges: platform app id to access id.
const std::vector<PnPushClient::AccessIdRange> kRanges = {
    {1u, 199999u, 2290000001u},
    {99000000u, 99999999u, 2299000000u},
    {100200000u, 100599999u, 2290200000u},
    {100600000u, 100999999u, 2294800000u},
    {101000000u, 101399999u, 2290600000u},
    {900000000u, 900099999u, 2291000000u},
    {1000000000u, 1000099999u, 2291100000u},
    {1101000000u, 1104499999u, 2291200000u},
    {1150000000u, 1150099999u, 2294700000u},
};

}  // namespace

PnPushClient::PnPushClient(OqsCopy copy) : mCopy(copy), mRanges(kRanges) {}

PnPushClient& PnPushClient::For(OqsCopy copy) {
    static PnPushClient* app = new PnPushClient(OqsCopy::kApp);            // lives for the whole run
    static PnPushClient* platform = new PnPushClient(OqsCopy::kPlatform);  // lives for the whole run
    return copy == OqsCopy::kApp ? *app : *platform;
}

void PnPushClient::resetForTests() {
    mRanges = kRanges;
    mStarted.clear();
    PnConfig::For(mCopy)->resetForTests();
    // The next use opens the store of the current data root.
    PnSqlite::For(mCopy)->resetForTests();
}

void PnPushClient::Note(const char* kind, const std::string& text) {
    mStarted.push_back({kind, text, PnConfig::For(mCopy)->appId()});
}

bool PnPushClient::Reachable() {
    if (DeviceSettings::Get()->reachability() != DeviceSettings::kNotReachable) return true;
    ubxLog("no network");
    return false;
}

bool PnPushClient::Ready() { return PnConfig::For(mCopy)->isStarted() && Reachable(); }

void PnPushClient::startApp(uint32_t accessId, const std::string& appKey) {
    PnConfig* config = PnConfig::For(mCopy);
    config->setAppId(accessId);
    config->setAppkey(appKey);
    if (mCopy == OqsCopy::kApp) config->setKeyForKeyChainFromBundle();
}

void PnPushClient::startAppForNexo(uint32_t appId, const std::string& appKey) {
    if (mCopy == OqsCopy::kPlatform) {
        const std::string host = PnConfig::For(mCopy)->defaultHost();
        startAppForNexo(appId, appKey, host.empty() ? std::nullopt : std::optional<std::string>(host));
        return;
    }
    startAppForNexo(appId, appKey, std::nullopt);
}

void PnPushClient::startAppForNexo(uint32_t appId, const std::string& appKey, const std::optional<std::string>& host) {
    if (mCopy == OqsCopy::kPlatform && host && !host->empty()) PnConfig::For(mCopy)->setREPORT_STAT_URL(host);
    for (const AccessIdRange& range : mRanges) {
        if (appId < range.firstAppId || appId > range.lastAppId) continue;
        const int64_t result = int64_t(range.firstAccessId) + (int64_t(appId) - int64_t(range.firstAppId));
        if (mCopy == OqsCopy::kApp) ubxLog("resultAppId is %lld", static_cast<long long>(result));
        startApp(static_cast<uint32_t>(result), appKey);
        return;
    }
    ubxLog("[%s error]appId is not valid", PnNames(mCopy).log);
}

void PnPushClient::initForReregister(const Callback& block) { PnSqlite::For(mCopy)->storeUnRegisterStatus(0, block); }

bool PnPushClient::isUnRegisterStatus() { return PnSqlite::For(mCopy)->loadUnRegisterStatus() == 1; }

void PnPushClient::registerPush() {
    if (PnSqlite::For(mCopy)->loadUnRegisterStatus() != 1) NotificationCenter::Get()->registerForRemoteNotifications();
}

void PnPushClient::setAccount(const std::optional<std::string>& account) { PnConfig::For(mCopy)->setAccount(account); }

std::optional<std::string> PnPushClient::getDeviceToken(const std::optional<std::vector<uint8_t>>& token) {
    return PnDevice::For(mCopy)->getDeviceToken(token);
}

std::string PnPushClient::registerDevice(const std::optional<std::vector<uint8_t>>& token, const Callback& onSuccess,
                                         const Callback& onError) {
    PnConfig* config = PnConfig::For(mCopy);
    const std::string stored = PnStore::For(mCopy)->getLocalToken().value_or(std::string());
    if (!config->isStarted()) return stored;
    if (!Reachable()) return stored;
    const std::optional<std::string> text = getDeviceToken(token);
    return Decide(text, false, onSuccess, onError);
}

std::string PnPushClient::registerDeviceStr(const std::string& token) {
    PnConfig* config = PnConfig::For(mCopy);
    const std::string stored = PnStore::For(mCopy)->getLocalToken().value_or(std::string());
    if (!config->isStarted()) return stored;
    if (!Reachable()) return stored;
    return Decide(token, true, nullptr, nullptr);
}

std::string PnPushClient::Decide(const std::optional<std::string>& tokenText, bool fromText, const Callback& onSuccess,
                                 const Callback& onError) {
    PnConfig* config = PnConfig::For(mCopy);
    PnSqlite* sqlite = PnSqlite::For(mCopy);
    const bool platform = mCopy == OqsCopy::kPlatform;
    std::shared_ptr<PnRegisterModel> record = sqlite->loadRegisterModel();
    config->setDeviceToken(tokenText);
    const uint32_t accessId = config->appId();
    const std::optional<std::string> appkey = config->appkey();
    const std::optional<std::string> account = config->account();

    int64_t hours = 0;
    std::optional<int64_t> updated;
    if (record) {
        updated = PnHelper::strToTime(record->UpdateTime);
        if (updated) hours = PnHelper::secondsBetweenTimes(*updated, YbsClock::Now()) / 3600;
    }
    const char* lastKey = PnNames(mCopy).lastAccessIdKey;
    const std::optional<std::string> lastAccessId = PnConfig::loadValueByKey(lastKey);
    const bool accessChanged = lastAccessId && std::strtoll(lastAccessId->c_str(), nullptr, 10) != int64_t(accessId);
    bool hostChanged = false;
    const std::optional<std::string> host = config->REPORT_STAT_URL();
    if (platform) {
        const std::optional<std::string> lastHost = PnConfig::loadValueByKey("PnLastReportIP");
        ubxLog("lastAccessID is %lld", lastAccessId ? std::strtoll(lastAccessId->c_str(), nullptr, 10) : 0LL);
        ubxLog("lastAccessReportIP is %s", lastHost.value_or("(null)").c_str());
        hostChanged = lastHost && (!host || *lastHost != *host);
    } else if (accessChanged) {
        ubxLog(fromText ? "accessID Changed" : "startChanged");
    }

    const bool skip = record && record->IsRegistered.load() != 0 && (!account || *account == record->Account) &&
                      updated.has_value() && hours <= 14 && !accessChanged && !hostChanged;
    if (skip) {
        if (!platform) ubxLog("[pnpush]注册策略缓存，本次启动没有请求后台服务器");
    } else if (!tokenText) {
        // No token data: nothing can be registered.
        ubxLog("[%s error]no device token to register", PnNames(mCopy).log);
    } else {
        // A registration forced by a new access id or host forgets the old record's flag first, so
        // that a failed attempt is sent again at the next decision.
        if (accessChanged || hostChanged) sqlite->updateRegisterStatus(0);
        auto exchange = std::make_shared<PnOxnsRegister>(mCopy);
        exchange->Account = account;
        exchange->setRegistersuccessCallback(fromText ? nullptr : onSuccess);
        exchange->setRegisterErrorCallback(fromText ? nullptr : onError);
        Note("register", *tokenText);
        exchange->connect();
        exchange->send(*tokenText, accessId, appkey, account);
    }
    PnConfig::saveKeyValue(lastKey, std::to_string(accessId));
    if (platform) PnConfig::saveKeyValue("PnLastReportIP", host.value_or(std::string()));
    return tokenText ? *tokenText : PnStore::For(mCopy)->getLocalToken().value_or(std::string());
}

void PnPushClient::unRegisterDevice(const Callback& onSuccess, const Callback& onError) {
    if (!PnConfig::For(mCopy)->isStarted()) return;
    NotificationCenter::Get()->unregisterForRemoteNotifications();
    PnSqlite* sqlite = PnSqlite::For(mCopy);
    sqlite->storeUnRegisterStatus(1, nullptr);
    sqlite->updateRegisterStatus(0);
    const std::optional<std::string> token = PnStore::For(mCopy)->getLocalToken();
    if (!Reachable()) return;
    auto exchange = std::make_shared<PnOxnsUnregister>(mCopy);
    exchange->setUnRegistersuccessCallback(onSuccess);
    exchange->setUnRegisterErrorCallback(onError);
    Note("unregister", token.value_or(std::string()));
    exchange->connect();
    exchange->send(token);
}

void PnPushClient::setTag(const std::string& tag, uint8_t flag, const Callback& onSuccess, const Callback& onError) {
    if (!Ready()) return;
    auto exchange = std::make_shared<PnOxnsTokenTag>(mCopy);
    exchange->setTagsuccessCallback(onSuccess);
    exchange->setTagErrorCallback(onError);
    Note(flag == 1 ? "settag" : "deltag", tag);
    exchange->connect();
    exchange->send(tag, flag);
}

NotificationValue PnPushClient::getBid(const NotificationInfo& userInfo) {
    if (userInfo.empty()) return NotificationValue("0");
    auto pn = userInfo.find("pn");
    if (pn == userInfo.end()) {
        ubxLog("msgid is not found!");
        return NotificationValue("0");
    }
    auto bid = pn->second.dictionary().find("bid");
    if (bid == pn->second.dictionary().end()) {
        ubxLog("bid is not found!");
        return NotificationValue("0");
    }
    return bid->second;
}

void PnPushClient::Click(const NotificationInfo& userInfo, uint32_t type, const Callback& onSuccess,
                         const Callback& onError) {
    const NotificationInfo& pn = userInfo.at("pn").dictionary();
    auto exchange = std::make_shared<PnOxnsPushClick>(mCopy);
    exchange->setClicksuccessCallback(onSuccess);
    exchange->setClickErrorCallback(onError);
    auto bid = pn.find("bid");
    auto ts = pn.find("ts");
    exchange->bid = static_cast<uint32_t>(bid == pn.end() ? 0 : bid->second.integerValue());
    exchange->ts = static_cast<uint32_t>(ts == pn.end() ? 0 : ts->second.integerValue());
    Note("click", std::to_string(type));
    exchange->connect();
    exchange->send(type);
}

void PnPushClient::handleReceiveNotification(const NotificationInfo& userInfo, const Callback& onSuccess,
                                             const Callback& onError, const Callback& completion) {
    if (!Ready()) return;
    if (userInfo.empty()) return;
    if (userInfo.count("pn") == 0) {
        ubxLog("msgid is not found!");
        return;
    }
    const bool active = ApplicationState::applicationState() == ApplicationState::kActive;
    Click(userInfo, active ? 2 : 1, onSuccess, onError);
    ubxLog(active ? "[%s success]receive message, but not alarm" : "[%s success]clicked message", PnNames(mCopy).log);
    if (completion) completion();
}

void PnPushClient::handleLaunching(const NotificationInfo& options, const Callback& onSuccess,
                                   const Callback& onError) {
    if (!Ready()) return;
    auto remote = options.find(kLaunchOptionsRemoteNotificationKey);
    if (remote == options.end() || !remote->second.isDictionary()) return;
    const NotificationInfo& userInfo = remote->second.dictionary();
    if (userInfo.count("pn") == 0) {
        ubxLog("msgid is not found!");
        return;
    }
    Click(userInfo, 1, onSuccess, onError);
    ubxLog("[%s success]clicked message on launching", PnNames(mCopy).log);
}

uint32_t PnPushClient::getAccessID() { return PnConfig::For(mCopy)->appId(); }

void PnPushClient::localNotification(int64_t fireDate, const std::string& alertBody, int64_t badge,
                                     const std::string& alertAction,
                                     const std::map<std::string, std::string>& userInfo) {
    LocalNotification notification;
    notification.fireDate = fireDate;
    const char* zone = std::getenv("TZ");
    notification.timeZone = zone && *zone ? zone : "localtime";
    notification.alertBody = alertBody;
    // The bundle keeps no strings table: a text without a translation stands for itself.
    notification.alertAction = alertAction;
    notification.soundName = "default";
    if (badge != -1) {
        notification.hasBadge = true;
        notification.applicationIconBadgeNumber = badge;
    }
    notification.userInfo = userInfo;
    NotificationCenter::Get()->schedule(notification);
}

bool PnPushClient::localNotificationAtFrontEnd(const LocalNotification& notification, const std::string& key,
                                               const std::string& value) {
    if (ApplicationState::applicationState() != ApplicationState::kActive) return false;
    auto found = notification.userInfo.find(key);
    if (found == notification.userInfo.end() || found->second != value) return false;
    AlertView* alert =
        new AlertView(AppConfiguration::Get()->stringForKey("CFBundleDisplayName"), notification.alertBody, "关闭", {});
    alert->setClicked([](AlertView* shown, int32_t) { delete shown; });
    alert->show();
    return true;
}

void PnPushClient::delLocalNotification(const std::string& key, const std::string& value) {
    const std::vector<LocalNotification> scheduled = NotificationCenter::Get()->scheduled();
    for (const LocalNotification& notification : scheduled) {
        auto found = notification.userInfo.find(key);
        if (found != notification.userInfo.end() && found->second == value)
            NotificationCenter::Get()->cancel(notification);
    }
}

void PnPushClient::delLocalNotification(const LocalNotification& notification) {
    NotificationCenter::Get()->cancel(notification);
}

void PnPushClient::clearLocalNotifications() { NotificationCenter::Get()->cancelAll(); }
