#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// One user event the analytics SDK keeps until it is uploaded.
struct AnalyticsEvent {
    std::string name;
    bool succeed = false;
    int64_t elapse = 0;
    int64_t size = 0;
    std::map<std::string, std::string> params;
    std::string userId;
};

// The analytics SDK's class operations, as the shell and the platform SDK call them. Events are
// kept in memory; direct ones are also posted at once to the analytics address, and app-log files
// to the app-log address (both settings; with none set nothing is posted and everything is kept).
// Answers of uploads arrive on the main queue. Thread-safe.
class AnalyticsInterface {
public:
    // Sets the app version text reported with every event.
    static void setBundleVersion(const std::string& version);
    static const std::string& getBundleVersion();

    // Stores the key, cut to 20 characters, as the app id; an empty key changes nothing.
    static void setAppKey(const std::string& appKey);
    static std::string getAppKey();
    // The first call starts analytics for userId and answers true; later calls only log and answer
    // false. gatewayIP may be empty.
    static bool enableAnalytics(const std::string& userId, const std::string& gatewayIP);
    // The user id of every event, cut to 128 characters; empty sets "10000".
    static void setUserId(const std::string& userId);
    static std::string getUserId();

    using Params = std::map<std::string, std::string>;
    // Keeps the event for a later batch when events are on; answers whether it was kept.
    static bool onUserAction(const std::string& name, bool succeed, int64_t elapse, int64_t size, const Params& params);
    // Keeps the event and posts it at once; false without keeping it for a name the SDK refuses or
    // while the server's strategy has switched events off.
    static bool onDirectUserAction(const std::string& name, bool succeed, int64_t elapse, int64_t size,
                                   const Params& params);
    // The direct event "login".
    static bool onLogin(bool succeed, int64_t elapse, int64_t size, const Params& params);
    // The app-log file's cap in bytes. A record that would take the file past it first moves the
    // file to savePath + ".1" (replacing the older one), so that the log holds at most twice the cap
    // on disk; a record longer than the cap is refused with one line on standard error.
    static constexpr uint64_t kAppLogCapBytes = 256 * 1024;

    // Appends a line break and logText to the file at savePath (made when missing, moved aside at
    // the cap above) and remembers the path; with isRealTime posts the file's text to the app-log
    // address and removes what was posted after a 200 answer. Answers true.
    static bool onAppLogUploadAction(const std::string& logText, bool isRealTime, const std::string& savePath);
    // Posts the remembered app-log file, as a real-time record would.
    static void doUploadAppLogRecords();
    static std::string getSDKVersion();

    // Settings.
    static void setAnalyticsAddress(const std::string& url);
    static void setAppLogAddress(const std::string& url);
    // The server strategy's switch for user events (on by default).
    static void setEventsEnabled(bool enabled);

    // What is kept, oldest first (tests and the later batch upload).
    static std::vector<AnalyticsEvent> keptEvents();
    // Whether name is one the SDK accepts: 1 to 128 letters, digits, "_", "-", "." or ":".
    static bool IsValidEventName(const std::string& name);
    // Tests: forgets every setting and event.
    static void ResetForTests();
};
