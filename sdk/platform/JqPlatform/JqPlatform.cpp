/*
 * Runs the facade's start-up, log-in, log-out, user switch and token refresh, and picks the
 * back-end for a URL that opens the game. Stored records are read through JqAuthRecord, while the
 * platform work goes to the back-ends or to OpenApiHttp, whose answers arrive later. The observer,
 * the current platform, the permission mask and the register channel share one mutex. It is not
 * recursive, so it is released before an observer or a back-end is called, as both may come back
 * to the facade. Markers that steer later calls are kept in the user defaults.
 */
#include "JqPlatform.h"

#include <cstdio>

#include "AnaDevicesUtil.h"
#include "AnalyticsInterface.h"
#include "AnnouncementManager.h"
#include "AppConfiguration.h"
#include "CrashReporter.h"
#include "JqAuthRecord.h"
#include "JqCommonMethods.h"
#include "JqInterface.h"
#include "JqInterfaceImpl.h"
#include "Keychain.h"
#include "MainQueue.h"
#include "NexoJobManger.h"
#include "NexoLogger.h"
#include "OpenApiCommon.h"
#include "OpenApiHttp.h"
#include "PlistJson.h"
#include "PushHelper.h"
#include "UserDefaults.h"
#include "Ybs.h"
#include "YbsConfig.h"
#include "ubxFile.h"

namespace {

// The names up to kWakeupDataKey are user-defaults keys, kUrlLoginItem is a keychain item and
// kLoginFileName a file in Documents. Renaming one cuts the code off from what earlier runs stored
// under it.
constexpr const char kPlatformKey[] = "currentPlatformType";
constexpr const char kPayTokenKey[] = "paytokenExpiredTime";
constexpr const char kReportOpenIdKey[] = "currentReportOpenId";
constexpr const char kPfKey[] = "Jq_PF";
constexpr const char kPlatformIdKey[] = "Jq_PlatformId";
constexpr const char kLocalLogReportKey[] = "JqLocalLogReport";
constexpr const char kBackgroundTimeKey[] = "backgroundTime";
constexpr const char kWakeupDataKey[] = "WakeupShareData";
constexpr const char kUrlLoginItem[] = "kUrlLoginInfo";
constexpr const char kLoginFileName[] = "KestrelSDKAuth.dat";
constexpr int32_t kDefaultPayTokenSeconds = 172800;

constexpr auto Log = &NexoLogger::LogLine;

std::string InfoText(const char* key) { return AppConfiguration::Get()->stringForKey(key); }

// Passes the whole record on, tokens included, unlike the function of the same name in
// JqInterfaceImpl, which builds one from platform, flag and text.
void NotifyLogin(LoginRet record) {
    JqPlatformObserver* observer = JqPlatform::GetInstance()->GetObserver();
    if (observer != nullptr) observer->OnLoginNotify(record);
}

void NotifyWakeup(WakeupRet wakeup) {
    JqPlatformObserver* observer = JqPlatform::GetInstance()->GetObserver();
    if (observer != nullptr) observer->OnWakeupNotify(wakeup);
}

// Delivers the share code the back-end of platform saved while there was no observer.
void DeliverShareCode(int32_t platform, const char* key) {
    UserDefaults* defaults = UserDefaults::standardUserDefaults();
    const std::string code = defaults->stringForKey(key);
    if (!code.empty()) {
        WakeupRet wakeup;
        wakeup.flag = eFlag_Succ;
        wakeup.platform = platform;
        // The code travels in the open_id field. The key is removed afterwards even when it held
        // nothing, so a code is delivered at most once.
        wakeup.open_id = code;
        NotifyWakeup(wakeup);
    }
    defaults->removeObjectForKey(key);
    defaults->synchronize();
}

// Empty when the directory lookup fails; JqLogout then has no file to remove.
std::string LoginFilePath() {
    char documents[1024];
    if (ubxGetAppDirectory("/Documents", nullptr, documents, sizeof documents) != 0) return std::string();
    return std::string(documents) + "/" + kLoginFileName;
}

}  // namespace

JqPlatform* JqPlatform::m_pInst = nullptr;

JqPlatform* JqPlatform::GetInstance() {
    if (m_pInst == nullptr) {
        m_pInst = new JqPlatform();  // lives for the whole run
        // This runs after the constructor has set m_pInst, so a call back to GetInstance from here
        // finds the finished object.
        PushHelper::sharedInstance()->sendDeviceAndUserInfo(std::string());
        NexoJobManger::sharedInstance()->registerJobManger();
        JqCommonMethods::registerBackgroundEvent();
        Log("JqPlatform::GetInstance", "Nexo SDK " + std::string(kVersion) + " started");
    }
    return m_pInst;
}

JqPlatform::JqPlatform() {
    // m_pInst is not set yet: what the start-up calls must not come back to GetInstance.
    m_pInst = this;
    JqEnableCrashReport(true, false);
    UserDefaults* defaults = UserDefaults::standardUserDefaults();
    m_platform = int32_t(defaults->integerForKey(kPlatformKey));
    // Clearing these markers makes the run start afresh: JqGetPf falls back to the stored record
    // until a new pf arrives, the first "ko_m" or "chirpy" link asks for pf again, and the device
    // report for an open id is due once more.
    defaults->removeObjectForKey(kPfKey);
    defaults->removeObjectForKey(kPlatformIdKey);
    defaults->removeObjectForKey(kReportOpenIdKey);
    JqAuthRecord::removePfKey();
    defaults->setBool(kLocalLogReportKey, false);
    defaults->setInteger(kBackgroundTimeKey, 0);
    defaults->synchronize();
    PushHelper::sharedInstance()->alertMessage();
    JqAuthRecord::migrateGuestData();
}

void JqPlatform::DiscardForTests() {
    delete m_pInst;
    m_pInst = nullptr;
}

int32_t JqPlatform::GetCurrentPlatform() {
    std::lock_guard<std::mutex> guard(mLock);
    return m_platform;
}

// Changes the value in memory only. To outlast a restart it must also be written under
// kPlatformKey, which the constructor reads back.
void JqPlatform::SetCurrentPlatform(int32_t platform) {
    std::lock_guard<std::mutex> guard(mLock);
    m_platform = platform;
}

std::string JqPlatform::GetRegisterChannelId() {
    std::lock_guard<std::mutex> guard(mLock);
    return m_registerChannelId;
}

void JqPlatform::SetRegisterChannelId(const std::string& channel) {
    std::lock_guard<std::mutex> guard(mLock);
    m_registerChannelId = channel;
}

JqPlatformObserver* JqPlatform::GetObserver() const {
    std::lock_guard<std::mutex> guard(mLock);
    return m_observer;
}

void JqPlatform::JqSetObserver(JqPlatformObserver* observer) {
    {
        // The inner block ends the lock before the deliveries below: they fetch the observer
        // through GetObserver, which takes the same mutex and would otherwise deadlock.
        std::lock_guard<std::mutex> guard(mLock);
        m_observer = observer;
    }
    if (observer == nullptr) return;
    JqInterfaceImpl::createAllInstance();
    LoginRet record;
    const int32_t platform = JqAuthRecord::LoadLoginRecord(record);
    UserDefaults* defaults = UserDefaults::standardUserDefaults();
    const Json::Value saved = defaults->objectForKey(kWakeupDataKey);
    // A saved wake-up record goes first and excludes the share code, which then stays in the user
    // defaults until a later call finds no wake-up record.
    if (!saved.isNull()) {
        NotifyWakeup(JqCommonMethods::getWakeUpRetFromDict(saved));
        defaults->removeObjectForKey(kWakeupDataKey);
        defaults->synchronize();
    } else if (platform == ePlatform_CpApp) {
        DeliverShareCode(ePlatform_CpApp, "CpShareCode");
    } else if (platform == ePlatform_KoApp) {
        DeliverShareCode(ePlatform_KoApp, "KoShareCode");
    }
}

void JqPlatform::JqSetPermission(int32_t mask) {
    std::lock_guard<std::mutex> guard(mLock);
    m_permission = mask;
}

int32_t JqPlatform::JqGetLoginRecord(LoginRet& record) {
    // Wipes what the caller passed in, so old tokens cannot survive when there is nothing to load.
    record = LoginRet();
    const int32_t platform = JqAuthRecord::LoadLoginRecord(record);
    JqAuthRecord::CheckExperied(record);
    return platform;
}

void JqPlatform::JqLogin(int32_t platform) {
    JqInterfaceImpl::createAllInstance();
    UserDefaults* defaults = UserDefaults::standardUserDefaults();
    // With the marker gone, the next "ko_m" or "chirpy" link counts as new in HandleOpenURL and
    // asks for pf and pf key again.
    defaults->removeObjectForKey(kPlatformIdKey);
    defaults->synchronize();
    SetCurrentPlatform(platform);
    defaults->removeObjectForKey(kReportOpenIdKey);
    defaults->synchronize();
    JqInterfaceImpl* backEnd = JqInterfaceImpl::getLoginInstance(platform);
    if (backEnd == nullptr) return;
    int32_t permission = 0;
    {
        // The mask is copied under the lock and used after it, so doAuth runs unlocked and may
        // call the facade.
        std::lock_guard<std::mutex> guard(mLock);
        permission = m_permission;
    }
    backEnd->doAuth(uint32_t(permission));
}

void JqPlatform::JqLoginWithLocalInfo() {
    LoginRet result;
    LoginRet record;
    const int32_t platform = JqGetLoginRecord(record);
    if (platform == ePlatform_None) {
        result.flag = eFlag_NoValidLogin;
        result.desc = "授权失败";
        result.platform = ePlatform_None;
        NotifyLogin(result);
        return;
    }
    // A guest record is passed on with whatever flag the expiry check left in it; it is neither
    // refreshed nor checked with the server.
    if (platform == ePlatform_GuestUser) {
        NotifyLogin(record);
        return;
    }
    if (record.flag == eFlag_Cp_AccessExpired) {
        OpenApiHttp::sharedInstance()->updateCpTokenWithRefresh(6015);
        return;
    }
    if (record.flag == eFlag_Cp_Refreshed || record.flag == eFlag_Succ) {
        OpenApiHttp::sharedInstance()->checkNexoToken();
        return;
    }
    // Any flag not handled above ends here. Unlike the first case, the result names the record's
    // platform, so the observer can tell which log-in has to be made again.
    result.flag = eFlag_NoValidLogin;
    result.desc = "授权失败";
    result.platform = record.platform;
    NotifyLogin(result);
}

bool JqPlatform::JqLogout() {
    // With no current platform the call ends at once and leaves the user defaults and the file
    // untouched.
    if (GetCurrentPlatform() == ePlatform_None) return true;
    SetCurrentPlatform(ePlatform_None);
    UserDefaults* defaults = UserDefaults::standardUserDefaults();
    // Stores the 0 as well, or the next start would read the old platform back.
    defaults->setInteger(kPlatformKey, 0);
    defaults->removeObjectForKey(kReportOpenIdKey);
    defaults->synchronize();
    DispatchMainAsync([] { AnnouncementManager::sharedInstance()->hideAlert(true); });
    const std::string path = LoginFilePath();
    if (!path.empty()) {
        // Opening the file only tests whether it exists. A missing file or a failed removal does
        // not change the answer.
        if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
            std::fclose(file);
            std::remove(path.c_str());
        }
    }
    return true;
}

bool JqPlatform::JqSwitchUser(bool adopt) {
    Keychain* keychain = Keychain::Get();
    if (!adopt) {
        keychain->deleteItem(kUrlLoginItem);
        return true;
    }
    Keychain::Attributes attributes;
    std::vector<uint8_t> data;
    // Each false answer from here on comes before the keychain item is deleted, so the link's
    // log-in stays there and the call can be repeated.
    if (!keychain->item(kUrlLoginItem, &attributes, &data)) return false;
    Json::Value dictionary;
    if (!ParsePlist(std::string(data.begin(), data.end()), &dictionary) || !dictionary.isObject()) return false;
    LoginRet record;
    JqAuthRecord::dictToLoginInfo(dictionary, record);
    if (record.platform == ePlatform_None) return false;
    if (!JqInterfaceImpl::isRetCorrect(record)) return false;
    JqInterfaceImpl::createAllInstance();
    JqInterfaceImpl* backEnd = JqInterfaceImpl::getLoginInstance(record.platform);
    if (backEnd == nullptr) return false;
    // The record is saved before the item is deleted and before the observer hears of it, so an
    // observer that reads the stored log-in in its callback finds the new one.
    backEnd->saveLoginInfo(record);
    keychain->deleteItem(kUrlLoginItem);
    NotifyLogin(record);
    return true;
}

void JqPlatform::JqRefreshCpToken() {
    if (!JqAuthRecord::CheckPermission("JqRefreshCpToken")) return;
    LoginRet record;
    // Only the platform counts; the expiry flag is not looked at, so a token that still holds is
    // refreshed too.
    if (JqGetLoginRecord(record) != ePlatform_CpApp) {
        Log("JqPlatform::JqRefreshCpToken", "the token refresh serves chat-app log-ins only");
        return;
    }
    OpenApiHttp::sharedInstance()->sendQueryCpExpiredLoginInfo();
}

std::string JqPlatform::JqGetGuestID() { return JqAuthRecord::getGuestID(); }

void JqPlatform::JqResetGuestID() { JqAuthRecord::resetGuestID(); }

std::string JqPlatform::JqGetPf() {
    UserDefaults* defaults = UserDefaults::standardUserDefaults();
    // The key's presence decides, not its text: an empty pf stored under it is returned as it is,
    // without falling back to the record.
    if (defaults->hasKey(kPfKey)) return defaults->stringForKey(kPfKey);
    LoginRet record;
    JqAuthRecord::LoadLoginRecord(record);
    return record.pf;
}

std::string JqPlatform::JqGetPfKey() {
    std::string pfKey;
    if (JqAuthRecord::loadPfKey(&pfKey)) return pfKey;
    // The record is loaded without the expiry check, so an expired log-in still yields its pf key.
    LoginRet record;
    JqAuthRecord::LoadLoginRecord(record);
    return record.pf_key;
}

int32_t JqPlatform::JqGetPaytokenValidTime() {
    const int64_t seconds = UserDefaults::standardUserDefaults()->integerForKey(kPayTokenKey);
    // A missing key reads as 0 and so gives the default of 172800 seconds, which is 48 hours; a
    // stored 7200 comes back as 7200.
    return seconds == 0 ? kDefaultPayTokenSeconds : int32_t(seconds);
}

void JqPlatform::Reset() {
    std::lock_guard<std::mutex> guard(mLock);
    m_observer = nullptr;
    m_adObserver = nullptr;
    m_permission = 0x00FFFFFF;
    m_registerChannelId.clear();
    // Assigned directly, because SetCurrentPlatform would lock mLock a second time.
    m_platform = int32_t(UserDefaults::standardUserDefaults()->integerForKey(kPlatformKey));
}

bool JqInterface::HandleOpenURL(const std::string& url) { return HandleOpenURL(url, std::string()); }

bool JqInterface::HandleOpenURL(const std::string& url, const std::string& sourceApplication) {
    JqInterfaceImpl::createAllInstance();
    const std::string koAppId = InfoText("KoAppID");
    const std::string cpAppId = InfoText("CpAppID");
    Log("JqInterface::HandleOpenURL:", "url = " + url);
    // The test for an empty id matters: find with an empty text succeeds at position 0, so an
    // unconfigured app id would match every URL.
    const bool hasKo = !koAppId.empty() && url.find(koAppId) != std::string::npos;
    const bool hasCp = !cpAppId.empty() && url.find(cpAppId) != std::string::npos;
    UserDefaults* defaults = UserDefaults::standardUserDefaults();
    const std::string marker = defaults->stringForKey(kPlatformIdKey);
    JqInterfaceImpl* backEnd = nullptr;
    // The marker holds only the last platform seen, so a repeated link skips this branch and its
    // query, and the later tests place it. For links carrying just one of the two words, the
    // sequence ko_m, ko_m, chirpy, ko_m sends three queries.
    if (url.find("ko_m") != std::string::npos && marker != "ko_m") {
        defaults->setString(kPlatformIdKey, "ko_m");
        defaults->synchronize();
        OpenApiHttp::sharedInstance()->sendUpdatePfAndPfKeyQuery();
        backEnd = JqInterfaceImpl::getLoginInstance(ePlatform_KoApp);
    } else if (url.find("chirpy") != std::string::npos && marker != "chirpy") {
        defaults->setString(kPlatformIdKey, "chirpy");
        defaults->synchronize();
        OpenApiHttp::sharedInstance()->sendUpdatePfAndPfKeyQuery();
        backEnd = JqInterfaceImpl::getLoginInstance(ePlatform_CpApp);
    } else if (hasKo) {
        backEnd = JqInterfaceImpl::getLoginInstance(ePlatform_KoApp);
    } else if (hasCp) {
        backEnd = JqInterfaceImpl::getLoginInstance(ePlatform_CpApp);
    } else {
        // A URL that matches nothing goes to the IM back-end. As in the other branches, the lookup
        // also makes that platform the fallback for getLoginInstance without an argument.
        backEnd = JqInterfaceImpl::getLoginInstance(ePlatform_KoApp);
    }
    return backEnd != nullptr && backEnd->doHandleOpenURL(url, sourceApplication);
}
