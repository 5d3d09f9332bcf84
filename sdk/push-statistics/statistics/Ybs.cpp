#include "Ybs.h"

#include <atomic>
#include <cstdlib>
#include <ctime>
#include <random>
#include <sstream>

#include "CrashReporter.h"
#include "DeviceSettings.h"
#include "NamedNotificationCenter.h"
#include "UserDefaults.h"
#include "YbsClock.h"
#include "YbsConfig.h"
#include "YbsDataConfigHolder.h"
#include "YbsDispatcher.h"
#include "YbsHelper.h"
#include "YbsStore.h"
#include "ubxDebug.h"

namespace {

// Recursive: making the instance may report (a stored configuration that does not parse), and the
// report asks whether the instance exists.
std::recursive_mutex gClassLock;
Ybs* gInstance = nullptr;

// The session, shared by every caller.
std::mutex gSessionLock;
uint32_t gSessionId = 0;
uint32_t gLastActivity = 0;
uint32_t gNextMidnight = 0;
std::atomic<uint32_t> gSessionEventCount{0};
// The client's own generator: the game's random numbers are left alone.
std::mt19937& Random() {
    static std::mt19937 random(std::random_device{}());
    return random;
}

std::mutex gPageTimerLock;
std::map<std::string, int64_t> gPageTimers;
std::mutex gCustomTimerLock;
std::map<std::string, int64_t> gCustomTimers;
bool gCustomTimersMade = false;

std::mutex gPreStartLock;
std::vector<YbsEventPtr> gPreStart;

std::atomic<bool> gAdditionSent{false};

// Instant sends still on their way: while any is, later instant events follow it through the
// dispatcher, so that one that fails is stored before them.
std::atomic<uint32_t> gInstantInFlight{0};

bool Enabled() { return YbsConfig::getInstance()->statEnable(); }
bool Allowed() { return YbsHelper::getInstance()->checkYbsEnable(); }

// Whole seconds from start to now; 0 or less counts as 1.
uint32_t DurationSince(int64_t start) {
    const int64_t elapsed = YbsClock::Now() - start;
    return elapsed <= 0 ? 1u : static_cast<uint32_t>(elapsed);
}

void LogNotStarted() { ubxLog("[WARN]Ybs's init method is NOT invoked."); }

}  // namespace

int Ybs::CompareVersions(const std::string& a, const std::string& b) {
    std::istringstream left(a);
    std::istringstream right(b);
    std::string x;
    std::string y;
    while (true) {
        const bool hasX = static_cast<bool>(std::getline(left, x, '.'));
        const bool hasY = static_cast<bool>(std::getline(right, y, '.'));
        if (!hasX && !hasY) return 0;
        const long vx = hasX ? std::strtol(x.c_str(), nullptr, 10) : 0;
        const long vy = hasY ? std::strtol(y.c_str(), nullptr, 10) : 0;
        if (vx != vy) return vx < vy ? -1 : 1;
    }
}

std::string Ybs::getCustomeEventKey(const std::string& eventId, const std::vector<std::string>& args) {
    std::string key = eventId + "[";
    for (const std::string& arg : args) key += arg;
    return key;
}

std::string Ybs::getCustomeKeyValueEventKey(const std::string& eventId,
                                            const std::map<std::string, std::string>& props) {
    std::string key = eventId + "{";
    for (const auto& entry : props) key += entry.first + entry.second;
    return key;
}

Ybs* Ybs::SharedInstance() {
    std::lock_guard<std::recursive_mutex> guard(gClassLock);
    return gInstance;
}

Ybs* Ybs::getInstance() {
    std::lock_guard<std::recursive_mutex> guard(gClassLock);
    if (gInstance == nullptr) gInstance = new Ybs();
    return gInstance;
}

bool Ybs::started() { return SharedInstance() != nullptr; }

uint32_t Ybs::currentSessionId() {
    std::lock_guard<std::mutex> guard(gSessionLock);
    return gSessionId;
}

Ybs::Ybs() : mQueue("CorvaneAnalysis") {
    YbsHelper::getInstance()->setYbsEnableFlag(true);
    YbsStore* store = YbsStore::getInstance();
    YbsDataConfigHolder::initSingleton([]() {});
    YbsHelper::getInstance()->getUser();
    store->launch();
    YbsConfig* config = YbsConfig::getInstance();
    if (config->reportStrategy() == YbsStrategyAppLaunch) store->sendCachedEvents(-1);

    NamedNotificationCenter* center = NamedNotificationCenter::defaultCenter();
    mObservers.push_back(center->addObserver(NamedNotificationCenter::kWillResignActive,
                                             [this](const NamedNotification&) { onWillApplicationResignActive(); }));
    mObservers.push_back(center->addObserver(NamedNotificationCenter::kDidEnterBackground,
                                             [this](const NamedNotification&) { onWillApplicationEnterBackground(); }));
    mObservers.push_back(center->addObserver(NamedNotificationCenter::kDidBecomeActive,
                                             [this](const NamedNotification&) { onDidApplicationBecomeActive(); }));
    mObservers.push_back(center->addObserver(NamedNotificationCenter::kWillEnterForeground,
                                             [this](const NamedNotification&) { onWillApplicationEnterForeground(); }));
    mObservers.push_back(center->addObserver(NamedNotificationCenter::kWillTerminate,
                                             [this](const NamedNotification&) { onWillApplicationWillTerminate(); }));

    if (config->autoExceptionCaught()) {
        CrashReporter* reporter = CrashReporter::sharedInstance();
        auto enable = [reporter]() {
            std::string error;
            if (!reporter->enableCrashReporter(&error))
                ubxLog("Warning: Could not enable crash reporter: %s", error.c_str());
        };
        if (reporter->hasPendingCrashReport()) {
            mQueue.async([this, enable]() {
                handleCrashReport();
                enable();
            });
        } else {
            enable();
        }
    }
}

Ybs::~Ybs() {
    NamedNotificationCenter* center = NamedNotificationCenter::defaultCenter();
    for (uint64_t id : mObservers) center->removeObserver(id);
}

void Ybs::handleCrashReport() {
    CrashReporter* reporter = CrashReporter::sharedInstance();
    std::string data;
    std::string error;
    std::shared_ptr<YbsErrorEvent> event;
    CrashReport report;
    if (!reporter->loadPendingCrashReport(&data, &error)) {
        ubxLog("Could not load crash report: %s", error.c_str());
    } else if (!CrashReporter::parseCrashReport(data, &report)) {
        ubxLog("Could not parse crash report");
    } else {
        event = std::make_shared<YbsErrorEvent>();
        event->sid = generateSessionID();
        event->error = report.text;
        event->availableMemory = report.freeMemory;
        event->freeDiskSpace = report.freeDisk;
        event->processName = report.processName;
        event->attr = 1;
        reportEvent(event);
    }
    if (YbsConfig::CrashCallback callback = YbsConfig::getInstance()->crashCallback()) {
        if (event) {
            const std::string json = event->toJsonString();
            callback(&json);
        } else {
            callback(nullptr);
        }
    }
    reporter->purgePendingCrashReport();
}

void Ybs::startWithAppkey(const std::string& appKey) {
    if (!Enabled()) return;
    if (appKey.empty()) {
        ubxLog("[ERROR]Failed to start ybs sdk with nil/empty appkey.");
        return;
    }
    YbsConfig* config = YbsConfig::getInstance();
    const std::string stored = config->appkey();
    config->setAppkey(stored.empty() ? appKey : stored + "|" + appKey);
    ubxLog("Ybs instance started");
    getInstance();
    getSessionID(true, std::string(), false);
}

void Ybs::openStore(const std::string& appKey) {
    // The same conditions as the start's: a run without statistics makes none of their tables.
    if (!Enabled() || appKey.empty()) return;
    YbsStore::getInstance()->getDB();
}

bool Ybs::startWithAppkey(const std::string& appKey, const std::string& checkedSdkVersion) {
    if (CompareVersions(checkedSdkVersion, kSDKVersion) > 0) {
        ubxLog("[ERROR]Current SDK's version %s is lower than expected %s, use latest Ybs SDK instead.", kSDKVersion,
               checkedSdkVersion.c_str());
        YbsConfig::getInstance()->setStatEnable(false);
        return false;
    }
    startWithAppkey(appKey);
    return true;
}

void Ybs::commitCachedStats(int32_t count) {
    if (!Enabled()) return;
    if (!started()) {
        LogNotStarted();
        return;
    }
    YbsStore::getInstance()->sendCachedEvents(count);
}

uint32_t Ybs::generateSessionID() {
    const int64_t now = YbsClock::Now();
    gSessionEventCount = 0;
    const time_t when = static_cast<time_t>(now);
    struct tm local;
    int64_t intoDay = 0;
    if (localtime_r(&when, &local) != nullptr) intoDay = local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
    std::lock_guard<std::mutex> guard(gSessionLock);
    gNextMidnight = static_cast<uint32_t>(now - intoDay + 86400);
    return static_cast<uint32_t>(Random()() & 0x7FFFFFFFu);
}

void Ybs::StartNewSessionNow(const std::string& appkey, bool isRealTime) {
    const uint32_t id = generateSessionID();
    {
        std::lock_guard<std::mutex> guard(gSessionLock);
        gSessionId = id;
    }
    if (id != 0 && YbsConfig::getInstance()->reportStrategy() == YbsStrategyAppLaunch && started())
        YbsStore::getInstance()->sendCachedEvents(-1);
    auto event = std::make_shared<YbsSessionEnv>();
    event->sid = id;
    event->appkey = appkey;
    event->isRealTime = isRealTime;
    reportEvent(event);
    tryReportAdditionInfo(true, appkey, false);
}

uint32_t Ybs::getSessionID(bool checkTimeout, const std::string& appkey, bool isRealTime) {
    bool fresh = false;
    uint32_t id = 0;
    {
        std::lock_guard<std::mutex> guard(gSessionLock);
        const uint32_t now = static_cast<uint32_t>(YbsClock::Now());
        if (checkTimeout && now - gLastActivity >= YbsConfig::getInstance()->sessionTimeoutSecs()) fresh = true;
        if (now >= gNextMidnight) fresh = true;
        gLastActivity = now;
        if (!fresh && gSessionId == 0) {
            ubxLog("session == 0");
            fresh = true;
        }
        id = gSessionId;
    }
    if (!fresh) return id;
    StartNewSessionNow(appkey, isRealTime);
    return currentSessionId();
}

void Ybs::tryReportAdditionInfo(bool force, const std::string& appkey, bool isRealTime) {
    if (!Enabled()) return;
    if (!force && gAdditionSent) return;
    gAdditionSent = true;
    if (YbsConfig::getInstance()->ko().empty()) return;
    auto event = std::make_shared<YbsAdditionEvent>();
    event->sid = currentSessionId();
    event->appkey = appkey;
    event->isRealTime = isRealTime;
    reportEvent(event);
}

void Ybs::startNewSession(bool isRealTime) {
    if (!Enabled()) return;
    getSessionID(true, std::string(), isRealTime);
}

void Ybs::stopSession() {
    if (!started()) {
        LogNotStarted();
        return;
    }
    std::lock_guard<std::mutex> guard(gSessionLock);
    gLastActivity = 0;
}

void Ybs::trackPageViewBegin(const std::string& page, const std::string& appkey) {
    if (!Allowed() || !Enabled()) return;
    if (page.empty()) {
        ubxLog("[ERROR]Failed to trace nil/empty page.");
        return;
    }
    if (Ybs* instance = SharedInstance()) {
        std::lock_guard<std::mutex> guard(instance->mPageLock);
        instance->mCurrentPage = page;
    }
    trackDirectPageViewBegin(page, appkey);
}

void Ybs::trackPageViewEnd(const std::string& page, const std::string& appkey, bool isRealTime) {
    if (!Allowed() || !Enabled()) return;
    if (page.empty()) {
        ubxLog("[ERROR]Failed to trace nil/empty page.");
        return;
    }
    trackDirectPageViewEnd(page, appkey, isRealTime);
    if (Ybs* instance = SharedInstance()) {
        std::lock_guard<std::mutex> guard(instance->mPageLock);
        instance->mCurrentPage.clear();
    }
}

void Ybs::trackDirectPageViewBegin(const std::string& page, const std::string& appkey) {
    if (!Enabled()) return;
    if (page.empty()) {
        ubxLog("[ERROR]Failed to trace nil/empty page.");
        return;
    }
    YbsDebugLog("Trace begin page:%s", page.c_str());
    tryReportAdditionInfo(false, appkey, false);
    {
        std::lock_guard<std::mutex> guard(gPageTimerLock);
        if (gPageTimers.count(page) != 0) {
            ubxLog("[ERROR]Duplicate entry page %s", page.c_str());
            return;
        }
        if (gPageTimers.size() >= YbsConfig::getInstance()->maxParallelTimingEvents()) {
            ubxLog("[ERROR]Too many parallel page events in memory.");
            return;
        }
        gPageTimers[page] = YbsClock::Now();
    }
    getSessionID(true, appkey, false);
}

void Ybs::trackDirectPageViewEnd(const std::string& page, const std::string& appkey, bool isRealTime) {
    if (!Enabled()) return;
    if (page.empty()) {
        ubxLog("[ERROR]Failed to trace nil/empty page.");
        return;
    }
    std::shared_ptr<YbsPageView> event;
    {
        std::lock_guard<std::mutex> guard(gPageTimerLock);
        auto found = gPageTimers.find(page);
        if (found == gPageTimers.end()) {
            ubxLog("[ERROR]NULL entry for page:%s", page.c_str());
            return;
        }
        event = std::make_shared<YbsPageView>();
        event->page = page;
        Ybs* instance = SharedInstance();
        if (instance != nullptr) {
            std::lock_guard<std::mutex> pages(instance->mPageLock);
            event->hasRefer = !instance->mLastPage.empty();
            event->refer = instance->mLastPage;
        }
        event->sid = getSessionID(false, appkey, false);
        event->duration = DurationSince(found->second);
        event->appkey = appkey;
        event->isRealTime = isRealTime;
        gPageTimers.erase(found);
        if (instance != nullptr) {
            std::lock_guard<std::mutex> pages(instance->mPageLock);
            instance->mLastPage = page;
        }
    }
    reportEvent(event);
}

void Ybs::trackException(const YbsException* exception, const std::string& appkey, bool isRealTime) {
    if (!Allowed() || !Enabled()) return;
    if (exception == nullptr) {
        ubxLog("[ERROR]Failed to trace nil exception.");
        return;
    }
    std::string stack;
    for (const std::string& symbol : exception->callStackSymbols) stack += (stack.empty() ? "" : "\n") + symbol;
    auto event = std::make_shared<YbsErrorEvent>();
    event->error = exception->description + "\n" + stack;
    event->sid = generateSessionID();
    event->attr = 1;
    event->appkey = appkey;
    event->isRealTime = isRealTime;
    reportEvent(event);
}

void Ybs::trackError(const std::string& error, const std::string& appkey, bool isRealTime) {
    if (!Allowed() || !Enabled()) return;
    if (error.empty()) {
        ubxLog("[ERROR]Failed to trace nil/empty error.");
        return;
    }
    auto event = std::make_shared<YbsErrorEvent>();
    event->error = error;
    event->attr = 0;
    event->sid = getSessionID(false, appkey, false);
    event->appkey = appkey;
    event->isRealTime = isRealTime;
    reportEvent(event);
}

void Ybs::ReportCustom(const std::shared_ptr<YbsCustomEvent>& event, const std::string& eventId,
                       const std::string& appkey, bool isRealTime, uint32_t duration) {
    event->eventID = eventId;
    event->sid = getSessionID(false, appkey, false);
    event->isRealTime = isRealTime;
    event->duration = duration;
    event->appkey = appkey;
    reportEvent(event);
}

void Ybs::trackCustomEvent(const std::string& eventId, const std::vector<std::string>& args, const std::string& appkey,
                           bool isRealTime) {
    if (!Allowed() || !Enabled()) return;
    tryReportAdditionInfo(false, std::string(), false);
    auto event = std::make_shared<YbsCustomEvent>();
    event->args = args;
    event->hasArgs = true;
    ReportCustom(event, eventId, appkey, isRealTime, 0);
}

void Ybs::trackCustomKeyValueEvent(const std::string& eventId, const std::map<std::string, std::string>& props,
                                   const std::string& appkey, bool isRealTime) {
    if (!Allowed() || !Enabled()) return;
    if (eventId.empty()) {
        ubxLog("[ERROR]Failed to trace nil/empty event_id.");
        return;
    }
    tryReportAdditionInfo(false, std::string(), false);
    auto event = std::make_shared<YbsCustomEvent>();
    event->kvs.assign(props.begin(), props.end());
    event->hasKvs = true;
    ReportCustom(event, eventId, appkey, isRealTime, 0);
}

void Ybs::BeginTiming(const std::string& eventId, const std::string& key, const std::string& appkey) {
    if (!Allowed() || !Enabled()) return;
    if (eventId.empty()) {
        ubxLog("[ERROR]Failed to trace nil/empty event_id.");
        return;
    }
    tryReportAdditionInfo(false, appkey, false);
    std::lock_guard<std::mutex> guard(gCustomTimerLock);
    gCustomTimersMade = true;
    if (gCustomTimers.count(key) != 0) {
        ubxLog("[ERROR]Duplicate key %s for event_id:%s", key.c_str(), eventId.c_str());
        return;
    }
    if (gCustomTimers.size() >= YbsConfig::getInstance()->maxParallelTimingEvents()) {
        ubxLog("[ERROR]Too many parallel events in memory.");
        return;
    }
    gCustomTimers[key] = YbsClock::Now();
}

int64_t Ybs::EndTiming(const std::string& eventId, const std::string& key) {
    if (!Allowed() || !Enabled()) return -1;
    if (eventId.empty()) {
        ubxLog("[ERROR]Failed to trace nil/empty event_id.");
        return -1;
    }
    std::lock_guard<std::mutex> guard(gCustomTimerLock);
    if (!gCustomTimersMade) return -1;
    auto found = gCustomTimers.find(key);
    if (found == gCustomTimers.end()) {
        ubxLog("[ERROR]NULL key %s for event_id:%s", key.c_str(), eventId.c_str());
        return -1;
    }
    const int64_t start = found->second;
    gCustomTimers.erase(found);
    return start;
}

void Ybs::trackCustomEventBegin(const std::string& eventId, const std::vector<std::string>& args,
                                const std::string& appkey) {
    BeginTiming(eventId, getCustomeEventKey(eventId, args), appkey);
}

void Ybs::trackCustomEventEnd(const std::string& eventId, const std::vector<std::string>& args,
                              const std::string& appkey, bool isRealTime) {
    const int64_t start = EndTiming(eventId, getCustomeEventKey(eventId, args));
    if (start < 0) return;
    auto event = std::make_shared<YbsCustomEvent>();
    event->args = args;
    event->hasArgs = true;
    ReportCustom(event, eventId, appkey, isRealTime, DurationSince(start));
}

void Ybs::trackCustomKeyValueEventBegin(const std::string& eventId, const std::map<std::string, std::string>& props,
                                        const std::string& appkey) {
    BeginTiming(eventId, getCustomeKeyValueEventKey(eventId, props), appkey);
}

void Ybs::trackCustomKeyValueEventEnd(const std::string& eventId, const std::map<std::string, std::string>& props,
                                      const std::string& appkey, bool isRealTime) {
    const int64_t start = EndTiming(eventId, getCustomeKeyValueEventKey(eventId, props));
    if (start < 0) return;
    auto event = std::make_shared<YbsCustomEvent>();
    event->kvs.assign(props.begin(), props.end());
    event->hasKvs = true;
    ReportCustom(event, eventId, appkey, isRealTime, DurationSince(start));
}

void Ybs::reportKo(const std::string& ko, const std::string& appkey, bool isRealTime) {
    if (!Allowed() || !Enabled()) return;
    YbsConfig::getInstance()->setKo(ko);
    getSessionID(false, appkey, false);
    tryReportAdditionInfo(true, appkey, isRealTime);
}

void Ybs::reportAccount(const std::string& account, int8_t type, const std::string& ext, const std::string& appkey,
                        bool isRealTime) {
    if (!Allowed() || !Enabled()) return;
    YbsConfig* config = YbsConfig::getInstance();
    config->setAccount(account);
    config->setAccountType(type);
    config->setAccountExt(ext);
    getSessionID(false, appkey, false);
    if (!Enabled() || account.empty()) return;
    auto event = std::make_shared<YbsAccountEvent>();
    event->sid = currentSessionId();
    event->appkey = appkey;
    event->isRealTime = isRealTime;
    reportEvent(event);
}

void Ybs::reportAppMonitorStat(const YbsAppMonitorStat* stat, const std::string& appkey, bool isRealTime) {
    if (!Allowed() || !Enabled()) return;
    if (stat == nullptr || stat->interface().empty()) {
        ubxLog(
            "[ERROR]Invalid arguments for reportAppMonitorStat:NULL stat object or null interface name in stat "
            "object.");
        return;
    }
    auto event = std::make_shared<YbsMonitorStatEvent>();
    event->stat = std::make_shared<YbsAppMonitorStat>(*stat);
    event->sid = getSessionID(false, appkey, false);
    event->appkey = appkey;
    event->isRealTime = isRealTime;
    reportEvent(event);
}

void Ybs::trackGameUser(const std::string& uid, const std::string& world, const std::string& level,
                        const std::string& appkey, bool isRealTime) {
    if (!Allowed() || !Enabled()) return;
    if (uid.empty()) {
        ubxLog("[ERROR]Invalid arguments for trackGameUser: null uid.");
        return;
    }
    auto event = std::make_shared<YbsGameUserEvent>();
    event->uid = uid;
    event->world = world;
    event->level = level;
    event->sid = getSessionID(false, appkey, false);
    event->appkey = appkey;
    event->isRealTime = isRealTime;
    reportEvent(event);
}

std::string Ybs::getYbsUDID() { return YbsStore::getInstance()->getStoredUid(); }

void Ybs::reportEvent(const YbsEventPtr& event) {
    if (started()) {
        std::lock_guard<std::mutex> guard(gPreStartLock);
        for (const YbsEventPtr& early : gPreStart) reportOneEvent(early);
        gPreStart.clear();
        reportOneEvent(event);
        return;
    }
    LogNotStarted();
    std::lock_guard<std::mutex> guard(gPreStartLock);
    if (gPreStart.size() < kMaxPreStartEvents) {
        gPreStart.push_back(event);
    } else {
        ubxLog("[ERROR]Too many cached sending events befor Ybs started.");
    }
}

void Ybs::reportOneEvent(const YbsEventPtr& event) {
    if (!event) {
        YbsDebugLog("[WARN]NULL event to report.");
        return;
    }
    const int32_t cap = YbsConfig::getInstance()->maxSessionStatReportCount();
    if (cap >= 1 && gSessionEventCount >= uint32_t(cap)) return;
    ++gSessionEventCount;
    Ybs* instance = SharedInstance();
    if (instance == nullptr) return;
    instance->mQueue.async([event]() { Route(event); });
}

void Ybs::Route(const YbsEventPtr& event) {
    YbsConfig* config = YbsConfig::getInstance();
    if (!config->statEnable()) return;
    if (config->debugEnable()) YbsDebugLog("Report event :%s", event->toLogString().c_str());
    int32_t strategy = event->isRealTime ? YbsStrategyInstant : config->reportStrategy();
    const DeviceSettings::Reachability reach = DeviceSettings::Get()->reachability();
    const bool wifi = reach == DeviceSettings::kReachableViaWiFi;
    YbsStore* store = YbsStore::getInstance();
    if (strategy == YbsStrategyWifiNoCache) {
        if (!wifi) {
            YbsDebugLog("Disard event since no active wifi network.");
            return;
        }
        YbsDispatcher::getInstance()->sendEvent(event, [](bool) {});
        return;
    }
    if (reach == DeviceSettings::kNotReachable) {
        ubxLog("Store event since no active network.");
        store->storeEvent(event, nullptr);
        return;
    }
    if (config->smartReporting() && wifi) strategy = YbsStrategyInstant;
    switch (strategy) {
        case YbsStrategyInstant:
            SendInstantly(event);
            break;
        case YbsStrategyBatch:
            store->storeEvent(event, [store]() {
                const uint32_t batch = YbsConfig::getInstance()->minBatchReportCount();
                const uint32_t stored = store->storedEventCount();
                if (stored >= batch) {
                    store->sendCachedEvents(int32_t(batch));
                } else {
                    YbsDebugLog("Stored event count:%u", stored);
                }
            });
            break;
        case YbsStrategyAppLaunch:
        case YbsStrategyCacheOnly:
            store->storeEvent(event, nullptr);
            break;
        case YbsStrategyOnlyWifi:
            if (wifi) {
                SendInstantly(event);
            } else {
                store->storeEvent(event, nullptr);
            }
            break;
        case YbsStrategyPeriod:
            store->storeEvent(event, nullptr);
            PeriodCheck();
            break;
        default:
            ubxLog("Not supported report strategy:%d", strategy);
            break;
    }
}

void Ybs::SendInstantly(const YbsEventPtr& event) {
    YbsStore* store = YbsStore::getInstance();
    if (gInstantInFlight == 0 && store->storedEventCount() != 0) {
        // Behind the events already waiting, so that they all go out in order.
        store->storeEvent(event, [store]() { store->sendCachedEvents(-1); });
        return;
    }
    // A failed send counts as landed only once it is stored, so no later event can be stored first.
    ++gInstantInFlight;
    YbsDispatcher::getInstance()->sendEvent(event, [store, event](bool delivered) {
        if (delivered) {
            store->sendCachedEvents(-1);
            --gInstantInFlight;
        } else {
            store->storeEvent(event, []() { --gInstantInFlight; });
        }
    });
}

void Ybs::PeriodCheck() {
    UserDefaults* defaults = UserDefaults::standardUserDefaults();
    const int64_t last = defaults->integerForKey("Ybs_SDK_DATA_SENT_TS");
    const int64_t now = YbsClock::Now();
    if (last == 0) {
        defaults->setInteger("Ybs_SDK_DATA_SENT_TS", now);
        defaults->synchronize();
        return;
    }
    if (now - last < int64_t(YbsConfig::getInstance()->sendPeriodMinutes()) * 60) return;
    YbsStore::getInstance()->sendCachedEvents(-1);
    defaults->setInteger("Ybs_SDK_DATA_SENT_TS", now);
    defaults->synchronize();
}

void Ybs::onWillApplicationResignActive() {
    if (!Enabled()) return;
    getSessionID(false, std::string(), false);
    std::string page;
    {
        std::lock_guard<std::mutex> guard(mPageLock);
        page = mCurrentPage;
    }
    if (!page.empty()) trackDirectPageViewEnd(page, std::string(), false);
}

void Ybs::onWillApplicationEnterBackground() {
    if (!Enabled()) return;
    getSessionID(false, std::string(), false);
}

void Ybs::onDidApplicationBecomeActive() {
    if (!Enabled()) return;
    getSessionID(true, std::string(), false);
    std::string page;
    {
        std::lock_guard<std::mutex> guard(mPageLock);
        page = mCurrentPage;
    }
    if (!page.empty()) trackDirectPageViewBegin(page, std::string());
}

void Ybs::onWillApplicationEnterForeground() {
    if (!Enabled()) return;
    getSessionID(true, std::string(), false);
}

void Ybs::onWillApplicationWillTerminate() {
    YbsDebugLog("Ybs shutdown.");
    YbsStore::getInstance()->closeDB();
}

void Ybs::WaitUntilIdleForTests() { YbsTaskQueue::WaitUntilIdle(); }

void Ybs::ResetForTests() {
    YbsTaskQueue::WaitUntilIdle();
    Ybs* instance = nullptr;
    {
        std::lock_guard<std::recursive_mutex> guard(gClassLock);
        instance = gInstance;
        gInstance = nullptr;
    }
    delete instance;
    {
        std::lock_guard<std::mutex> guard(gSessionLock);
        gSessionId = 0;
        gLastActivity = 0;
        gNextMidnight = 0;
    }
    gSessionEventCount = 0;
    {
        std::lock_guard<std::mutex> guard(gPageTimerLock);
        gPageTimers.clear();
    }
    {
        std::lock_guard<std::mutex> guard(gCustomTimerLock);
        gCustomTimers.clear();
        gCustomTimersMade = false;
    }
    {
        std::lock_guard<std::mutex> guard(gPreStartLock);
        gPreStart.clear();
    }
    gAdditionSent = false;
    gInstantInFlight = 0;
    YbsConfig::getInstance()->reset();
    YbsStore::getInstance()->resetForTests();
    YbsDataConfigHolder::DestroyForTests();
    YbsHelper::ResetForTests();
    YbsEvent::ResetSequenceForTests();
    CrashReporter::sharedInstance()->resetForTests();
}
