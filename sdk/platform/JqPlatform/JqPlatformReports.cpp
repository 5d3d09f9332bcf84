// The facade's event reports, SDK switches, versions and channels.
#include "AnaDevicesUtil.h"
#include "AnalyticsInterface.h"
#include "AppConfiguration.h"
#include "CorvaneOAuth.h"
#include "CpApi.h"
#include "CrashReporter.h"
#include "JqAuthRecord.h"
#include "JqPlatform.h"
#include "NexoLogger.h"
#include "OpenApiCommon.h"
#include "UserDefaults.h"
#include "Ybs.h"
#include "YbsConfig.h"

namespace {

// Starts the crash, analytics and statistics SDKs, sends game events to them and answers channel
// and version questions. JqEnableCrashReport derives the app keys from configuration and hooks up
// ExtCrashMessage, which asks the game's observer for extra text at crash time. Each reported
// event goes to both AnalyticsInterface and Ybs, with the login type added for the latter. The
// channel getters fall back on other sources when the configured value is empty.
constexpr auto Log = &NexoLogger::LogLine;

const char* LoginType(int32_t platform) {
    switch (platform) {
        case ePlatform_CpApp:
            return "Chirpix";
        case ePlatform_KoApp:
            return "Ko";
        case ePlatform_GuestUser:
            return "Guest";
        default:
            return "None";
    }
}

}  // namespace

// The two switches are narrow: crashReport installs or removes the crash reporter, and
// statisticsCapture sets only automatic exception capture. Analytics and statistics are started
// whatever their values.
void JqPlatform::JqEnableCrashReport(bool crashReport, bool statisticsCapture) {
    // Set before install, so the callback is already in place when the reporter becomes active.
    exp_call_back_func = &JqPlatform::ExtCrashMessage;
    const std::string openId = UserDefaults::standardUserDefaults()->stringForKey("current_openid");
    const std::string koAppId = OpenApiCommon::getAppIdByPlatform(ePlatform_KoApp);
    // A missing id stays empty instead of becoming a bare "i"; an id of "123" gives "i123".
    const std::string appKey = koAppId.empty() ? koAppId : "i" + koAppId;
    AnalyticsInterface::setAppKey(appKey);
    AnalyticsInterface::enableAnalytics(openId, std::string());
    CrashReporter* reporter = CrashReporter::sharedInstance();
    if (crashReport) {
        reporter->setAppKey(appKey);
        reporter->install(std::string(), true);
    } else {
        reporter->uninstall();
    }
    YbsConfig* config = YbsConfig::getInstance();
    config->setAutoExceptionCaught(statisticsCapture);
    config->setChannel(AnaDevicesUtil::getChannelId());
    config->setDebugEnable(true);
    const std::string koInfoId = AppConfiguration::Get()->stringForKey("KoAppID");
    // The IM app's id takes precedence: a KoAppID of "123" gives "Iqc123", and CpAppID is used
    // with the other prefix only when KoAppID is empty.
    const std::string statisticsKey =
        !koInfoId.empty() ? "Iqc" + koInfoId : "Icp" + AppConfiguration::Get()->stringForKey("CpAppID");
    Ybs::startWithAppkey(statisticsKey);
    config->setChannel(AnaDevicesUtil::getChannelId());
    if (!Ybs::startWithAppkey(statisticsKey, kStatisticsVersion)) {
        Log("JqPlatform::JqEnableCrashReport", "the statistics SDK refused version " + std::string(kStatisticsVersion));
    }
}

int JqPlatform::ExtCrashMessage() {
    std::string text;
    // Reads the instance pointer directly and accepts null, so a crash without a facade simply
    // adds no text.
    JqPlatform* facade = m_pInst;
    JqPlatformObserver* observer = nullptr;
    if (facade != nullptr) {
        // The crashed thread may hold the facade's lock: only try it.
        std::unique_lock<std::mutex> guard(facade->mLock, std::try_to_lock);
        // If the lock is taken, observer stays null and the report goes out without the game's
        // text. The lock is released before the observer is called, so game code does not run
        // under it.
        if (guard.owns_lock()) observer = facade->m_observer;
    }
    if (observer != nullptr) text = observer->OnCrashExtMessageNotify();
    if (!text.empty()) {
        NexoLogger::sharedInstance()->tryLogText("JqPlatform::ExtCrashMessage*** " + text);
        CrashReporter::sharedInstance()->setAttachLog(text);
    }
    return 1;
}

void JqPlatform::JqReportEvent(const std::string& name, std::vector<KVPair>& params, bool realTime) {
    AnalyticsInterface::Params dictionary;
    for (const KVPair& pair : params) {
        // Pairs with an empty key or value are dropped; for a repeated key the last value wins.
        if (!pair.key.empty() && !pair.value.empty()) dictionary[pair.key] = pair.value;
    }
    // realTime picks the analytics call only; the statistics event below is sent the same way in
    // both cases.
    if (realTime) {
        AnalyticsInterface::onDirectUserAction(name, true, 0, 0, dictionary);
    } else {
        AnalyticsInterface::onUserAction(name, true, 0, 0, dictionary);
    }
    LoginRet record;
    // Added after the analytics call, so only the statistics event carries it. It replaces a
    // "loginType" parameter supplied by the game.
    dictionary["loginType"] = LoginType(JqAuthRecord::LoadLoginRecord(record));
    Ybs::trackCustomKeyValueEvent(name, dictionary);
}

// A null body drops the whole event, while an empty one still sends it, without evtBody, because
// the other overload filters empty values. A null name is sent as an empty name.
void JqPlatform::JqReportEvent(const char* name, const char* body, bool realTime) {
    if (body == nullptr) return;
    std::vector<KVPair> params = {{"evtBody", body}};
    JqReportEvent(name != nullptr ? std::string(name) : std::string(), params, realTime);
}

void JqPlatform::JqOpenNexoLog(bool on) {
    UserDefaults* defaults = UserDefaults::standardUserDefaults();
    defaults->setBool("nexoLogDisenabled", on);
    defaults->synchronize();
}

void JqPlatform::JqLogPlatformSDKVersion() {
    const char* operation = "JqPlatform::JqLogPlatformSDKVersion";
    Log(operation, "chat-app SDK interface version " + CpApi::getApiVersion());
    Log(operation, "statistics SDK version " + std::string(kStatisticsVersion));
    Log(operation, "analytics SDK version " + AnalyticsInterface::getSDKVersion());
    Log(operation, "IM SDK version " + CorvaneOAuth::sdkVersion() + " (" + CorvaneOAuth::sdkSubVersion() + ")");
    Log(operation, "IM app version " + std::to_string(CorvaneOAuth::iphoneKoVersion()));
    Log(operation, "Nexo SDK version " + std::string(kVersion));
}

// The fallback applies to this getter alone; JqEnableCrashReport hands the configured channel to
// the statistics SDK even when it is empty.
std::string JqPlatform::JqGetChannelId() const {
    const std::string channel = AnaDevicesUtil::getChannelId();
    if (!channel.empty()) return channel;
    Log("JqPlatform::JqGetChannelId", "no channel configured, " + std::string(kDefaultChannel));
    return kDefaultChannel;
}

std::string JqPlatform::JqGetRegisterChannelId() {
    const std::string channel = GetRegisterChannelId();
    if (!channel.empty()) return channel;
    const std::string pf = JqGetPf();
    if (!pf.empty()) Log("JqPlatform::JqGetRegisterChannelId", "pf = " + pf);
    // Pieces between "-", empty ones included.
    const size_t first = pf.find('-');
    if (first == std::string::npos) return std::string();
    const size_t second = pf.find('-', first + 1);
    if (second == std::string::npos) return std::string();
    // Takes the second piece, which needs two dashes: "a-b-c" gives "b", "a--c" gives an empty
    // text, and "a-b" has already returned empty above.
    return pf.substr(first + 1, second - first - 1);
}
