#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

#include <json/value.h>

// The send strategies of the statistics client: how an event that is not real time is routed.
enum YbsReportStrategy : int32_t {
    YbsStrategyInstant = 1,     // send at once
    YbsStrategyBatch = 2,       // store; send when minBatchReportCount events wait
    YbsStrategyAppLaunch = 3,   // store; send at start and at every new session
    YbsStrategyOnlyWifi = 4,    // send at once on Wi-Fi, else store
    YbsStrategyPeriod = 5,      // store; send once per sendPeriodMinutes
    YbsStrategyCacheOnly = 6,   // store; sent only by another trigger
    YbsStrategyWifiNoCache = 7  // send on Wi-Fi, never store; dropped otherwise
};

// Every switch and limit of the statistics client, the app keys and the account values. Callers may
// change them at any time from any thread; the server may change the strategy and switch statistics
// off. Texts use the empty text for "not set".
//
// Four deployment settings come from the environment: the statistics server's host
// (VEYGAME_STAT_HOST; with none and no statReportURL nothing is sent and events stay stored), or
// in its place the whole report URL (VEYGAME_STAT_URL, which starts as statReportURL: a local
// peer reached over plain http), the
// cipher key shared with the server (VEYGAME_STAT_RC4_KEY, 32 lower-case hexadecimal characters;
// never logged) and whether a speed test ordered by the server may run (VEYGAME_STAT_SPEED_TEST=1).
class YbsConfig {
public:
    // Called with the crash event's JSON text, or null when no event could be made.
    using CrashCallback = std::function<void(const std::string* json)>;

    // The single configuration, made on first use.
    static YbsConfig* getInstance();

    bool debugEnable();
    void setDebugEnable(bool on);
    uint32_t sessionTimeoutSecs();
    void setSessionTimeoutSecs(uint32_t seconds);
    int32_t reportStrategy();
    void setReportStrategy(int32_t strategy);
    // The app keys, joined by "|" in the order the starts gave them.
    std::string appkey();
    void setAppkey(const std::string& key);
    std::string channel();
    void setChannel(const std::string& channel);
    uint32_t maxStoreEventCount();
    void setMaxStoreEventCount(uint32_t count);
    uint32_t maxLoadEventCount();
    void setMaxLoadEventCount(uint32_t count);
    uint32_t minBatchReportCount();
    void setMinBatchReportCount(uint32_t count);
    uint32_t maxSendRetryCount();
    void setMaxSendRetryCount(uint32_t count);
    uint32_t sendPeriodMinutes();
    void setSendPeriodMinutes(uint32_t minutes);
    uint32_t maxParallelTimingEvents();
    void setMaxParallelTimingEvents(uint32_t count);
    bool smartReporting();
    void setSmartReporting(bool on);
    bool autoExceptionCaught();
    void setAutoExceptionCaught(bool on);
    // Characters of the longest event JSON text sent or stored; error events are exempt.
    uint32_t maxReportEventLength();
    void setMaxReportEventLength(uint32_t length);
    std::string ko();
    void setKo(const std::string& ko);
    std::string account();
    void setAccount(const std::string& account);
    int8_t accountType();
    void setAccountType(int8_t type);
    std::string accountExt();
    void setAccountExt(const std::string& ext);
    bool statEnable();
    void setStatEnable(bool on);
    std::string customerUserID();
    void setCustomerUserID(const std::string& id);
    std::string customerAppVersion();
    void setCustomerAppVersion(const std::string& version);
    std::string ifa();
    void setIfa(const std::string& ifa);
    std::string pushDeviceToken();
    void setPushDeviceToken(const std::string& token);
    // Empty: the built-in URL, https on the server host setting with the path "/mstat/report".
    std::string statReportURL();
    void setStatReportURL(const std::string& url);
    // Events routed per session; 0 or less means no limit.
    int32_t maxSessionStatReportCount();
    void setMaxSessionStatReportCount(int32_t count);
    std::string op();
    void setOp(const std::string& op);
    std::string cn();
    void setCn(const std::string& cn);
    std::string sp();
    void setSp(const std::string& sp);
    CrashCallback crashCallback();
    void setCrashCallback(const CrashCallback& callback);

    // The server-supplied app property for key, or fallback when there is none.
    Json::Value getCustomProperty(const std::string& key, const Json::Value& fallback);

    // Deployment settings (see above).
    std::string statServerHost();
    void setStatServerHost(const std::string& host);
    std::string statCipherKey();
    void setStatCipherKey(const std::string& key);
    bool speedTestAllowed();
    void setSpeedTestAllowed(bool on);
    // The URL uploads go to: statReportURL, else the built-in one; empty when neither is set.
    std::string reportURL();

    // Tests: back to the defaults and the environment's settings.
    void reset();

private:
    YbsConfig() { reset(); }

    std::mutex mLock;
    bool mDebugEnable;
    uint32_t mSessionTimeoutSecs;
    int32_t mReportStrategy;
    std::string mAppkey;
    std::string mChannel;
    uint32_t mMaxStoreEventCount;
    uint32_t mMaxLoadEventCount;
    uint32_t mMinBatchReportCount;
    uint32_t mMaxSendRetryCount;
    uint32_t mSendPeriodMinutes;
    uint32_t mMaxParallelTimingEvents;
    bool mSmartReporting;
    bool mAutoExceptionCaught;
    uint32_t mMaxReportEventLength;
    std::string mKo;
    std::string mAccount;
    int8_t mAccountType;
    std::string mAccountExt;
    bool mStatEnable;
    std::string mCustomerUserID;
    std::string mCustomerAppVersion;
    std::string mIfa;
    std::string mPushDeviceToken;
    std::string mStatReportURL;
    int32_t mMaxSessionStatReportCount;
    std::string mOp;
    std::string mCn;
    std::string mSp;
    CrashCallback mCrashCallback;
    std::string mStatServerHost;
    std::string mStatCipherKey;
    bool mSpeedTestAllowed;
};

// Debug lines of the statistics client: written only while debugEnable is on.
void YbsDebugLog(const char* format, ...) __attribute__((format(printf, 1, 2)));
