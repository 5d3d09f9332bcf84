#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

#include "OqsValue.h"

// The names, files, keys and log tags that tell the two copies of the push client apart.
struct PnCopyNames {
    OqsCopy copy;
    const char* log;                  // "pnpush" or "Pnqpush"
    const char* databaseFile;         // hidden file name in Documents
    const char* visibleDatabaseFile;  // its older visible name
    const char* lastAccessIdKey;      // user defaults
    const char* tokenService;         // null: the configuration's keychain key
    const char* tokenEntry;
    const char* appKeyService;
    const char* appKeyEntry;
    const char* registeredService;
    const char* registeredEntry;
    const char* retryService;
    const char* retryEntry;
    const char* sdkVersion;
};
const PnCopyNames& PnNames(OqsCopy copy);

// The push client's settings in memory, one object per copy. Text values are nil (empty
// optional) until set. Thread-safe.
//
// What the environment sets (read when the object is made; tests set them directly):
// VEYGAME_PUSH_HOST (the push server's host for the app copy; unset sends nothing),
// VEYGAME_PUSH_PORT (8080), VEYGAME_PUSHQ_DEFAULT_HOST (the platform copy's host when the platform
// SDK names none; unset sends nothing), VEYGAME_PUSH_SIMULATOR_TOKEN (the token a simulator
// reports, 64 lower-case hexadecimal digits) and VEYGAME_PUSH_TIMEOUT (seconds an exchange waits
// for its connection, each write and each reply; 30).
class PnConfig {
public:
    static PnConfig* getInstance();
    static PnConfig* For(OqsCopy copy);

    OqsCopy copy() const { return mCopy; }
    const PnCopyNames& names() const { return PnNames(mCopy); }

    uint32_t appId() const { return mAppId.load(); }
    void setAppId(uint32_t value) { mAppId = value; }
    std::optional<std::string> appkey() const;
    void setAppkey(const std::optional<std::string>& value);
    std::optional<std::string> account() const;
    void setAccount(const std::optional<std::string>& value);
    std::optional<std::string> deviceToken() const;
    void setDeviceToken(const std::optional<std::string>& value);
    // App copy: the keychain service of the token item.
    std::optional<std::string> keyForKeyChain() const;
    void setKeyForKeyChain(const std::optional<std::string>& value);
    // The key becomes the bundle's company domain, read when it is first needed: the bundle may not
    // be readable yet when the client is started at launch.
    void setKeyForKeyChainFromBundle();
    // Platform copy: the push server's host.
    std::optional<std::string> REPORT_STAT_URL() const;
    void setREPORT_STAT_URL(const std::optional<std::string>& value);

    // A non-zero access id and an app key; " appID is not inited" when the id is 0.
    bool isStarted() const;
    // Standard user defaults, synchronised at once.
    static void saveKeyValue(const std::string& key, const std::string& value);
    static std::optional<std::string> loadValueByKey(const std::string& key);

    // Settings. The host an exchange connects to: the app copy's setting or REPORT_STAT_URL.
    std::string serverHost() const;
    void setServerHost(const std::string& host);
    int serverPort() const;
    void setServerPort(int port);
    std::string defaultHost() const;  // platform copy
    void setDefaultHost(const std::string& host);
    std::string simulatorToken() const;
    double exchangeTimeoutSeconds() const;
    void setExchangeTimeoutSeconds(double seconds);

    // Tests: every value back to its first state and the settings read again.
    void resetForTests();

protected:
    explicit PnConfig(OqsCopy copy);

private:
    void ReadSettings();

    const OqsCopy mCopy;
    std::atomic<uint32_t> mAppId{0};
    mutable std::mutex mLock;
    std::optional<std::string> mAppkey, mAccount, mDeviceToken, mReportStatUrl;
    mutable std::optional<std::string> mKeyForKeyChain;
    mutable bool mKeyFromBundle = false;
    std::string mServerHost, mDefaultHost, mSimulatorToken;
    int mServerPort = 8080;
    double mTimeout = 30.0;
};
