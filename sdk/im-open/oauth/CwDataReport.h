#pragma once

#include <string>
#include <vector>

// Where the IM SDK's statistics hooks land: the statistics SDK, or a test's recorder.
class CwStatisticsSink {
public:
    virtual ~CwStatisticsSink() = default;
    virtual void configure(uint32_t sendPeriodMinutes, int32_t reportStrategy, const std::string& channel) = 0;
    virtual void startWithAppkey(const std::string& appKey) = 0;
    virtual void setStatEnable(bool on) = 0;
    virtual void trackCustomEvent(const std::string& eventId, const std::vector<std::string>& args) = 0;
    virtual void reportKo(const std::string& openId) = 0;
};

// The IM SDK's reports of its own use: numbered actions as GET requests to the usage-report
// service, and its hooks into the statistics SDK, gated by the policy's "DataReportEnable".
class CwDataReport {
public:
    // With skip set nothing is sent and the result is true; otherwise the report's result.
    static bool reportData(bool skip, const std::string& action, const std::string& appid, const std::string& ver);
    static bool reportDataWithTime(bool skip, const std::string& action, const std::string& appid, double timeInterval,
                                   const std::string& ver);
    // Sends "strValue" (app id), "nValue" (action), "qver" (the version, "ios.SDK.1.5" when empty),
    // "tag" "0" and, timed, "elt" (whole seconds). False when the action is empty or no report host
    // is set.
    static bool reportBonuliData(const std::string& action, const std::string& appid, const std::string& ver);
    static bool reportBonuliDataWithTime(const std::string& action, const std::string& appid, double timeInterval,
                                         const std::string& ver);

    static void ybsStart(const std::string& appid);
    static void start4KoConnect(const std::string& appid);
    static void ybsSetEnable(bool on);
    static void ybsReportApi(const std::string& apiName);
    static void ybsSetAccount(const std::string& openId);

    // Tests: a recorder in place of the statistics SDK (null: back to it). Not owned.
    static void SetStatisticsForTests(CwStatisticsSink* sink);

private:
    static bool Send(const std::string& action, const std::string& appid, const std::string& ver, const char* elapsed);
};
