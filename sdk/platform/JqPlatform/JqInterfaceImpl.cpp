#include "JqInterfaceImpl.h"

#include <cstdlib>
#include <map>

#include <plist/plist.h>

#include "AdvertisementHelper.h"
#include "AnaDevicesUtil.h"
#include "AnalyticsInterface.h"
#include "CpInterface.h"
#include "CrashReporter.h"
#include "GuestInterface.h"
#include "JqAuthRecord.h"
#include "JqCommonMethods.h"
#include "JqPlatform.h"
#include "Keychain.h"
#include "KoInterface.h"
#include "NamedNotificationCenter.h"
#include "NexoLogger.h"
#include "OpenApiHttp.h"
#include "PlistJson.h"
#include "RbExtension.h"
#include "UserDefaults.h"
#include "Ybs.h"

namespace {

constexpr const char kReportedOpenIdKey[] = "currentReportOpenId";
constexpr const char kShareCodeKey[] = "KoShareCode";
constexpr const char kWakeupDataKey[] = "WakeupShareData";
constexpr const char kUrlLoginItem[] = "kUrlLoginInfo";
constexpr const char kLoginSucceeded[] = "kNexoLoginSuccessed";
constexpr const char kDefaultKoSender[] = "com.ko.app";
constexpr const char kDefaultCpSender[] = "com.chirpy.app";

JqInterfaceImpl* gCpInterface = nullptr;
JqInterfaceImpl* gKoInterface = nullptr;
JqInterfaceImpl* gGuestInterface = nullptr;
int32_t gPlatformID = 0;

JqInterfaceImpl* ByPlatform(int32_t platform) {
    switch (platform) {
        case ePlatform_CpApp:
            return gCpInterface;
        case ePlatform_KoApp:
            return gKoInterface;
        case ePlatform_GuestUser:
            return gGuestInterface;
        default:
            return nullptr;
    }
}

std::string Setting(const char* name, const char* fallback) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? std::string(value) : std::string(fallback);
}

std::string Param(const std::map<std::string, std::string>& params, const char* key) {
    auto found = params.find(key);
    return found == params.end() ? std::string() : found->second;
}

Json::Value ParamsDictionary(const std::map<std::string, std::string>& params) {
    Json::Value dictionary(Json::objectValue);
    for (const auto& entry : params) dictionary[entry.first] = entry.second;
    return dictionary;
}

// The URL's log-in holds tokens: it is kept in the keychain, not in the user defaults.
void KeepUrlLogin(const LoginRet& ret) {
    plist_t node = JsonToPlist(JqAuthRecord::loginRetToDict(ret));
    char* bytes = nullptr;
    uint32_t length = 0;
    if (node != nullptr) plist_to_bin(node, &bytes, &length);
    if (node != nullptr) plist_free(node);
    const std::vector<uint8_t> data(bytes, bytes + (bytes != nullptr ? length : 0));
    std::free(bytes);
    const Keychain::Attributes attributes = {{"service", kUrlLoginItem}, {"account", kUrlLoginItem}};
    if (data.empty() || !Keychain::Get()->setItem(kUrlLoginItem, attributes, data)) {
        NexoLogger::sharedInstance()->nexoLog("%s*** the URL log-in cannot be kept", "JqInterfaceImpl::parseUrl:");
    }
}

}  // namespace

void JqInterfaceImpl::createAllInstance() {
    // Lives for the whole run, as the log-in flows keep pointers to them.
    if (gCpInterface == nullptr) gCpInterface = new CpInterface();
    if (gKoInterface == nullptr) gKoInterface = new KoInterface();
    if (gGuestInterface == nullptr) gGuestInterface = new GuestInterface();
}

JqInterfaceImpl* JqInterfaceImpl::getLoginInstance() {
    createAllInstance();
    LoginRet record;
    int32_t platform = JqAuthRecord::LoadLoginRecord(record);
    NexoLogger::sharedInstance()->nexoLog("%s*** g_instanceCreated recordPlatform: %d, platformID: %d",
                                          "JqInterfaceImpl::getLoginInstance", platform, gPlatformID);
    if (platform == ePlatform_None && gPlatformID != ePlatform_None) platform = gPlatformID;
    return ByPlatform(platform);
}

JqInterfaceImpl* JqInterfaceImpl::getLoginInstance(int32_t platform) {
    createAllInstance();
    gPlatformID = platform;
    NexoLogger::sharedInstance()->nexoLog("%s*** g_instanceCreated:, platformID: %d",
                                          "JqInterfaceImpl::getLoginInstance:", platform);
    return ByPlatform(platform);
}

int32_t JqInterfaceImpl::platformID() { return gPlatformID; }

void JqInterfaceImpl::ResetForTests() { gPlatformID = 0; }

std::string JqInterfaceImpl::KoAppSender() { return Setting("VEYGAME_KO_APP_SENDER", kDefaultKoSender); }

std::string JqInterfaceImpl::CpAppSender() { return Setting("VEYGAME_CP_APP_SENDER", kDefaultCpSender); }

bool JqInterfaceImpl::isLoginAppSender(const std::string& sourceApplication) {
    return !sourceApplication.empty() && (sourceApplication == KoAppSender() || sourceApplication == CpAppSender());
}

bool JqInterfaceImpl::isRetCorrect(LoginRet& ret) {
    if (ret.open_id.empty()) {
        ret.flag = eFlag_Error;
        return false;
    }
    return JqAuthRecord::isTokenValid(ret);
}

void JqInterfaceImpl::UploadDeviceInfo(const std::string& openId) {
    UserDefaults* defaults = UserDefaults::standardUserDefaults();
    if (openId.empty() || openId == defaults->stringForKey(kReportedOpenIdKey)) return;
    AnalyticsInterface::setUserId(openId);
    CrashReporter::sharedInstance()->setUserId(openId);
    defaults->setString(kReportedOpenIdKey, openId);
    defaults->synchronize();
    doUploadDeviceInfo(openId);
}

void JqInterfaceImpl::doUploadDeviceInfo(const std::string& openId) {
    std::map<std::string, std::string> params = AnaDevicesUtil::createAppLaunchEventParam(openId);
    LoginRet record;
    switch (JqPlatform::GetInstance()->JqGetLoginRecord(record)) {
        case ePlatform_CpApp:
            params["loginType"] = "Chirpix";
            break;
        case ePlatform_KoApp:
            params["loginType"] = "Ko";
            break;
        case ePlatform_GuestUser:
            params["loginType"] = "Guest";
            break;
        default:
            params["loginType"] = "None";
            break;
    }
    params["nexoVersion"] = NexoLogger::kSDKVersion;
    std::string text;
    for (const auto& entry : params) text += entry.first + "=" + entry.second + ";";
    NexoLogger::sharedInstance()->nexoLog("%s*** %s%s", "JqInterfaceImpl::doUploadDeviceInfo:", openId.c_str(),
                                          text.c_str());
    AnalyticsInterface::onDirectUserAction("jqLogin", true, 0, 0, params);
    AnalyticsInterface::onLogin(true, 0, 0, params);
    Ybs::reportKo(openId);
    Ybs::trackCustomKeyValueEvent("jqLogin", params);
}

void JqInterfaceImpl::generateLoginInfoByUrl(LoginRet& ret, const std::string& url) {
    (void)ret;
    (void)url;
}

void JqInterfaceImpl::doAuth(uint32_t permission) { (void)permission; }

bool JqInterfaceImpl::doHandleOpenURL(const std::string& url, const std::string& sourceApplication) {
    const int32_t flag = parseUrl(url, sourceApplication);
    const std::map<std::string, std::string> params = JqCommonMethods::getKeyValueDictinonaryFromUrlString(url);
    std::string openId = Param(params, "user_openid");
    if (openId.empty() && params.count("openid") != 0) openId = Param(params, "openid");

    WakeupRet wakeup;
    wakeup.flag = flag;
    wakeup.platform = JqAuthRecord::urlLaunchPlatform(url);
    wakeup.open_id = openId;
    wakeup.extInfo = JqCommonMethods::getVectorFromDict(ParamsDictionary(params));

    // A wake-up without an open id is dropped.
    if (openId.empty()) return true;
    if (JqPlatformObserver* observer = JqPlatform::GetInstance()->GetObserver()) {
        observer->OnWakeupNotify(wakeup);
        return true;
    }
    UserDefaults* defaults = UserDefaults::standardUserDefaults();
    defaults->setString(kShareCodeKey, openId);
    const Json::Value dictionary = JqCommonMethods::getDictFromWakeUpRet(wakeup);
    if (dictionary.isObject()) defaults->setObject(kWakeupDataKey, dictionary);
    defaults->synchronize();
    return true;
}

LoginRet JqInterfaceImpl::getLoginInfoByUrl(const std::string& url) {
    LoginRet ret;
    ret.flag = eFlag_Error;
    ret.platform = ePlatform_None;
    if (url.empty()) return ret;
    ret.platform = JqAuthRecord::urlLaunchPlatform(url);
    ret.flag = eFlag_Succ;
    if (ret.platform == ePlatform_CpApp) CpInterface::generateLoginInfoByUrl(ret, url);
    if (ret.platform == ePlatform_KoApp) KoInterface::generateLoginInfoByUrl(ret, url);
    const std::map<std::string, std::string> params = JqCommonMethods::getKeyValueDictinonaryFromUrlString(url);
    if (!Param(params, "atoken").empty()) ret.open_id = Param(params, "openid");
    return ret;
}

int32_t JqInterfaceImpl::parseUrl(const std::string& url, const std::string& sourceApplication) {
    LoginRet fromUrl = getLoginInfoByUrl(url);
    if (fromUrl.platform == ePlatform_None) return 0;

    LoginRet stored;
    JqPlatform::GetInstance()->JqGetLoginRecord(stored);
    // Only the IM and chat apps may log the player in through a link; any other app's link could
    // make its own account the player's, so its log-in is only kept for JqSwitchUser.
    const bool trusted = isLoginAppSender(sourceApplication);
    const bool urlCorrect = isRetCorrect(fromUrl);
    int32_t flag = 0;
    if (stored.open_id.empty()) {
        if (!urlCorrect) {
            flag = eFlag_UrlLogin_Invalid;
        } else if (trusted) {
            saveLoginInfo(fromUrl);
            flag = eFlag_UrlLogin_Adopted;
        } else {
            flag = eFlag_UrlLogin_OtherAccount;
        }
    } else if (stored.open_id == fromUrl.open_id) {
        if (urlCorrect && trusted) {
            updateLogin(stored, fromUrl);
            saveLoginInfo(stored);
            flag = eFlag_UrlLogin_SameAccount;
        } else if (urlCorrect) {
            flag = eFlag_UrlLogin_OtherAccount;
        }
    } else if (JqAuthRecord::isTokenValid(stored)) {
        if (urlCorrect || !fromUrl.open_id.empty()) flag = eFlag_UrlLogin_OtherAccount;
    } else {
        flag = urlCorrect ? eFlag_UrlLogin_OtherAccount : eFlag_UrlLogin_Invalid;
    }
    NexoLogger::sharedInstance()->nexoLog("%s*** url login flag: %d, sender trusted: %d",
                                          "JqInterfaceImpl::parseUrl:", flag, trusted ? 1 : 0);
    KeepUrlLogin(fromUrl);
    return flag;
}

void JqInterfaceImpl::updateLogin(LoginRet& stored, const LoginRet& fromUrl) {
    if (stored.open_id != fromUrl.open_id) return;
    const TokenRet* access = nullptr;
    const TokenRet* pay = nullptr;
    const TokenRet* refresh = nullptr;
    for (const TokenRet& token : fromUrl.token) {
        if (token.type == eToken_KoAccess || token.type == eToken_CpAccess) access = &token;
        if (token.type == eToken_KoPay) pay = &token;
        if (token.type == eToken_CpRefresh) refresh = &token;
    }
    auto take = [](TokenRet& token, const TokenRet* newer) {
        if (newer == nullptr || newer->value.empty()) return;
        token.value = newer->value;
        token.expiration = newer->expiration;
    };
    for (TokenRet& token : stored.token) {
        if (token.type == eToken_KoAccess || token.type == eToken_CpAccess) take(token, access);
        if (token.type == eToken_KoPay) take(token, pay);
        if (token.type == eToken_CpRefresh) take(token, refresh);
    }
    if (!fromUrl.pf.empty() && !fromUrl.pf_key.empty()) {
        stored.pf = fromUrl.pf;
        stored.pf_key = fromUrl.pf_key;
    }
}

void JqInterfaceImpl::saveLoginInfo(const LoginRet& ret) {
    AdvertisementHelper::sharedInstance()->getAdvertiseData(ret.open_id);
    NamedNotificationCenter::defaultCenter()->postNotification(kLoginSucceeded);
}

bool JqInterfaceImpl::isGuest() { return JqPlatform::GetInstance()->GetCurrentPlatform() == ePlatform_GuestUser; }

bool JqInterfaceImpl::handleShareWhenGuest() {
    if (!isGuest()) return true;
    if (JqPlatformObserver* observer = JqPlatform::GetInstance()->GetObserver()) {
        ShareRet ret;
        ret.platform = ePlatform_GuestUser;
        ret.flag = eFlag_Guest_ShareUnavailable;
        ret.desc = "在Guest模式下不可用";
        observer->OnShareNotify(ret);
    }
    return false;
}

bool JqInterfaceImpl::sendAppContent(int32_t, const std::string&, const std::string&, const std::string&,
                                     const uint8_t*, int32_t) {
    return handleShareWhenGuest();
}

bool JqInterfaceImpl::sendAppContent(int32_t, const std::string&, const std::string&, const std::string&,
                                     const std::string&, const uint8_t*, int32_t, const std::string&) {
    return handleShareWhenGuest();
}

bool JqInterfaceImpl::sendShareUrlContent(int32_t, const std::string&, const std::string&, const std::string&,
                                          const std::string&, const uint8_t*, int32_t, const std::string&) {
    return handleShareWhenGuest();
}

bool JqInterfaceImpl::sendPhotoContent(int32_t, const std::string&, const uint8_t*, int32_t) {
    return handleShareWhenGuest();
}

bool JqInterfaceImpl::sendPhotoContent(int32_t, const std::string&, const uint8_t*, int32_t, const std::string&,
                                       const std::string&) {
    return handleShareWhenGuest();
}

bool JqInterfaceImpl::sendAudioContent(int32_t, const std::string&, const std::string&, const std::string&,
                                       const std::string&, const std::string&) {
    return handleShareWhenGuest();
}

bool JqInterfaceImpl::sendAudioContent(int32_t, const std::string&, const std::string&, const std::string&,
                                       const std::string&, const uint8_t*, int32_t) {
    return handleShareWhenGuest();
}

bool JqInterfaceImpl::sendAudioContent(int32_t, const std::string&, const std::string&, const std::string&,
                                       const std::string&, const uint8_t*, int32_t, const std::string&,
                                       const std::string&) {
    return handleShareWhenGuest();
}

bool JqInterfaceImpl::feedBack(const std::string& context, const std::string& text) {
    return !OpenApiHttp::sharedInstance()->sendFeedBack(context, text);
}

void JqInterfaceImpl::setToken(const std::string& unused, int32_t type, const std::string& value, int32_t timestamp) {
    (void)unused;
    if (type == eToken_CpAccess || type == eToken_CpCode) return;
    LoginRet record;
    const int32_t platform = JqAuthRecord::LoadLoginRecord(record);
    if (platform == ePlatform_None) return;
    if (platform == ePlatform_KoApp && type != eToken_KoAccess && type != eToken_KoPay) return;
    if (platform == ePlatform_CpApp && type != eToken_CpRefresh) return;
    bool found = false;
    for (TokenRet& token : record.token) {
        if (token.type != type) continue;
        token.value = value;
        token.expiration = int64_t(timestamp);
        found = true;
        break;
    }
    if (!found) {
        TokenRet token;
        token.type = type;
        token.value = value;
        token.expiration = int64_t(timestamp);
        record.token.push_back(token);
    }
    JqAuthRecord::SaveLoginRecord(record);
}

void JqInterfaceImpl::setOpenID(const std::string& openId) {
    if (openId.empty()) return;
    LoginRet record;
    if (JqAuthRecord::LoadLoginRecord(record) == ePlatform_None) return;
    record.open_id = openId;
    JqAuthRecord::SaveLoginRecord(record);
}

void JqInterfaceImpl::bindGroup(const std::string&, const std::string&, const std::string&, const std::string&) {}

void JqInterfaceImpl::addFriend(const std::string&, const std::string&, const std::string&, const std::string&) {}

bool JqInterfaceImpl::joinGroup(const std::string&) { return true; }
