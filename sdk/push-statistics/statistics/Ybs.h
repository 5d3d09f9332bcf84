#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "YbsAppMonitorStat.h"
#include "YbsEvent.h"
#include "YbsTaskQueue.h"

// An exception to report: its description and its call-stack symbols.
struct YbsException {
    std::string description;
    std::vector<std::string> callStackSymbols;
};

// The statistics client's entry. Callers on any thread report sessions, page views, custom events,
// errors, crashes, accounts, game users and monitor figures; each call becomes one event routed by
// the send strategy on the "CorvaneAnalysis" queue. An empty appkey means the configured keys;
// isRealTime sends the event at once whatever the strategy. The short forms pass an empty key and
// false.
class Ybs {
public:
    static constexpr const char* kSDKVersion = "1.4.2";
    static constexpr size_t kMaxPreStartEvents = 128;

    // While statistics are on and the key is not empty: adds it to the configured keys (after "|"),
    // makes the shared instance on the first start and checks the session.
    static void startWithAppkey(const std::string& appKey);
    // False, and statistics off, when checkedSdkVersion is above this client's version; else starts.
    static bool startWithAppkey(const std::string& appKey, const std::string& checkedSdkVersion);
    // Opens the store that startWithAppkey(appKey) opens first (its database file), and nothing
    // else. Any thread: a launch runs it on a worker while the main thread does other start-up
    // work; the start finds the store open.
    static void openStore(const std::string& appKey);
    // Sends cached events with that count (-1: until the store is empty).
    static void commitCachedStats(int32_t count);

    static void trackPageViewBegin(const std::string& page, const std::string& appkey = "");
    static void trackPageViewEnd(const std::string& page, const std::string& appkey = "", bool isRealTime = false);
    static void trackDirectPageViewBegin(const std::string& page, const std::string& appkey);
    static void trackDirectPageViewEnd(const std::string& page, const std::string& appkey, bool isRealTime);
    // exception may be null (logged).
    static void trackException(const YbsException* exception, const std::string& appkey = "", bool isRealTime = false);
    static void trackError(const std::string& error, const std::string& appkey = "", bool isRealTime = false);
    static void trackCustomEvent(const std::string& eventId, const std::vector<std::string>& args,
                                 const std::string& appkey = "", bool isRealTime = false);
    static void trackCustomKeyValueEvent(const std::string& eventId, const std::map<std::string, std::string>& props,
                                         const std::string& appkey = "", bool isRealTime = false);
    static void trackCustomEventBegin(const std::string& eventId, const std::vector<std::string>& args,
                                      const std::string& appkey = "");
    static void trackCustomEventEnd(const std::string& eventId, const std::vector<std::string>& args,
                                    const std::string& appkey = "", bool isRealTime = false);
    static void trackCustomKeyValueEventBegin(const std::string& eventId,
                                              const std::map<std::string, std::string>& props,
                                              const std::string& appkey = "");
    static void trackCustomKeyValueEventEnd(const std::string& eventId, const std::map<std::string, std::string>& props,
                                            const std::string& appkey = "", bool isRealTime = false);
    static void startNewSession(bool isRealTime = false);
    // The next session check with the time-out test starts a new session.
    static void stopSession();
    static void reportKo(const std::string& ko, const std::string& appkey = "", bool isRealTime = false);
    static void reportAccount(const std::string& account, int8_t type, const std::string& ext,
                              const std::string& appkey = "", bool isRealTime = false);
    // stat may be null (logged); the record is copied.
    static void reportAppMonitorStat(const YbsAppMonitorStat* stat, const std::string& appkey = "",
                                     bool isRealTime = false);
    static void trackGameUser(const std::string& uid, const std::string& world, const std::string& level,
                              const std::string& appkey = "", bool isRealTime = false);
    // The statistics device id: the stored user's uid; empty when the store can't be read.
    static std::string getYbsUDID();

    // Hands an event on: to the routing once started, else to the pre-start list (at most 128).
    static void reportEvent(const YbsEventPtr& event);
    // The routing entry: counts the event against the per-session cap and routes it on the queue.
    static void reportOneEvent(const YbsEventPtr& event);

    // Numeric comparison of dotted versions: negative, 0 or positive as a is below, equal or above b.
    static int CompareVersions(const std::string& a, const std::string& b);
    // The timing keys: id + "[" + the arguments; id + "{" + each key and value, no separators.
    static std::string getCustomeEventKey(const std::string& eventId, const std::vector<std::string>& args);
    static std::string getCustomeKeyValueEventKey(const std::string& eventId,
                                                  const std::map<std::string, std::string>& props);

    // Whether the shared instance exists.
    static bool started();
    static uint32_t currentSessionId();
    // Tests: waits until every statistics queue is idle.
    static void WaitUntilIdleForTests();
    // Tests: as a new process: no instance, no session, defaults, and the store's file closed.
    static void ResetForTests();

    ~Ybs();

private:
    Ybs();
    static Ybs* SharedInstance();
    static Ybs* getInstance();
    static uint32_t getSessionID(bool checkTimeout, const std::string& appkey, bool isRealTime);
    static uint32_t generateSessionID();
    static void StartNewSessionNow(const std::string& appkey, bool isRealTime);
    static void tryReportAdditionInfo(bool force, const std::string& appkey, bool isRealTime);
    // Fills the custom event's common fields and reports it.
    static void ReportCustom(const std::shared_ptr<YbsCustomEvent>& event, const std::string& eventId,
                             const std::string& appkey, bool isRealTime, uint32_t duration);
    // The custom timers: start now under key; the start and the timer's end (-1 when there is none).
    static void BeginTiming(const std::string& eventId, const std::string& key, const std::string& appkey);
    static int64_t EndTiming(const std::string& eventId, const std::string& key);
    static void Route(const YbsEventPtr& event);
    static void SendInstantly(const YbsEventPtr& event);
    static void PeriodCheck();
    void handleCrashReport();
    void onWillApplicationResignActive();
    void onWillApplicationEnterBackground();
    void onDidApplicationBecomeActive();
    void onWillApplicationEnterForeground();
    void onWillApplicationWillTerminate();

    YbsTaskQueue mQueue;
    std::mutex mPageLock;  // the current and last page
    std::string mCurrentPage;
    std::string mLastPage;
    std::vector<uint64_t> mObservers;
};
