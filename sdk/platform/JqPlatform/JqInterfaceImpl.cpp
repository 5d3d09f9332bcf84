#include "JqInterfaceImpl.h"

#include "AnaDevicesUtil.h"
#include "AnalyticsInterface.h"
#include "AppConfiguration.h"
#include "CrashReporter.h"
#include "JqAuthRecord.h"
#include "JqPlatform.h"
#include "NexoLogger.h"
#include "UserDefaults.h"
#include "Ybs.h"

namespace {

constexpr const char kReportedOpenIdKey[] = "currentReportOpenId";

JqInterfaceImpl* gCpInterface = nullptr;
JqInterfaceImpl* gKoInterface = nullptr;
JqInterfaceImpl* gGuestInterface = nullptr;
int32_t gPlatformID = 0;

std::string InfoText(const char* key) {
    const Json::Value value = AppConfiguration::Get()->objectForInfoDictionaryKey(key);
    return value.isString() ? value.asString() : std::string();
}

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

}  // namespace

CpInterface::CpInterface() {
    setAppID(InfoText("CpAppID"));
    NexoLogger::sharedInstance()->nexoLog("%s*** CpappID: %s", "CpInterface::doInit", appID().c_str());
}

KoInterface::KoInterface() {
    setAppID(InfoText("KoAppID"));
    NexoLogger::sharedInstance()->nexoLog("%s*** KoappID: %s", "KoInterface::doInit", appID().c_str());
}

GuestInterface::GuestInterface() {
    const std::string ko = InfoText("KoAppID");
    setAppID("G_" + (ko.empty() ? InfoText("CpAppID") : ko));
    NexoLogger::sharedInstance()->nexoLog("%s*** KoappID: %s", "GuestInterface::doInit", appID().c_str());
}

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
