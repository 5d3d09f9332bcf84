#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "YbsAppMonitorStat.h"

// The statistics client's entry. This client keeps what it is told, in order, for the callers'
// checks; the reports themselves go out with the statistics SDK's upload work.
class Ybs {
public:
    static constexpr const char* kSDKVersion = "1.4.2";

    // One thing the client was told.
    struct Record {
        enum Kind { kStart, kCustomEvent, kKoAccount, kMonitorStat };
        Kind kind = kStart;
        std::string appKey;  // the default app key it is filed under
        std::string name;    // event id, account or interface name
        std::map<std::string, std::string> props;
        int64_t consumedMilliseconds = 0;
        int32_t returnCode = 0;
    };

    // While statistics are on and the key is not empty, adds it to the configuration's keys (after
    // "|") and starts collecting; an empty key is logged.
    static void startWithAppkey(const std::string& appKey);
    // False (statistics off) when version is greater than the client's own; else starts.
    static bool startWithAppkey(const std::string& appKey, const std::string& version);
    static void trackCustomKeyValueEvent(const std::string& eventId, const std::map<std::string, std::string>& props);
    static void reportKo(const std::string& account);
    // A missing record or one without an interface name is logged and dropped.
    static void reportAppMonitorStat(const YbsAppMonitorStat* stat);

    static bool started();
    static std::vector<Record> records();
    // Tests: forgets the start and the records and resets the configuration.
    static void ResetForTests();

    // Numeric comparison of dotted versions: negative, 0 or positive as a is below, equal or above b.
    static int CompareVersions(const std::string& a, const std::string& b);

private:
    // The app key reports are filed under: the first stored one.
    static std::string DefaultAppKey();
    static void Keep(const Record& record);
};
