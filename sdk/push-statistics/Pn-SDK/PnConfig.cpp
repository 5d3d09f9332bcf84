#include "PnConfig.h"

#include <cstdlib>

#include "PnHelper.h"
#include "PnqConfig.h"
#include "UserDefaults.h"
#include "ubxDebug.h"

namespace {

const PnCopyNames kApp = {OqsCopy::kApp,
                          "pnpush",
                          ".corvane_analysis.db",
                          "corvane_analysis.db",
                          "LastAccessID",
                          nullptr,
                          "pntoken",
                          "pnpush.com.ko.pn.sdk.appkey",
                          "pnappkey",
                          "pnpush.com.ko.pn.sdk.registered",
                          "pndevicetokenregistered",
                          "pnpush.com.ko.pn.sdk.registered.retrynum",
                          "pndevicetokenretrynum",
                          "2.3"};
const PnCopyNames kPlatform = {OqsCopy::kPlatform,
                               "Pnqpush",
                               ".corvane_analysis_nexo.db",
                               "corvane_analysis_nexo.db",
                               "PnLastAccessID",
                               "com.ko.Pnq.sdk.token",
                               "Pnqtoken",
                               "com.ko.Pnq.sdk.appkey",
                               "Pnqappkey",
                               "com.ko.Pnq.sdk.registered",
                               "Pnqdevicetokenregistered",
                               "com.ko.Pnq.sdk.registered.retrynum",
                               "Pnqdevicetokenretrynum",
                               "1.0.0"};

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

// The default simulator token: a build setting of 64 lower-case hexadecimal digits.
constexpr const char kSimulatorToken[] = "5e1f0c0a53b1d2e3f4a5b6c7d8e9f00112233445566778899aabbccddeeff001";

}  // namespace

const PnCopyNames& PnNames(OqsCopy copy) { return copy == OqsCopy::kApp ? kApp : kPlatform; }

PnConfig::PnConfig(OqsCopy copy) : mCopy(copy) { ReadSettings(); }

PnConfig* PnConfig::getInstance() {
    static PnConfig* instance = new PnConfig(OqsCopy::kApp);  // lives for the whole run
    return instance;
}

PnConfig* PnConfig::For(OqsCopy copy) {
    return copy == OqsCopy::kApp ? getInstance() : static_cast<PnConfig*>(PnqConfig::getInstance());
}

PnqConfig* PnqConfig::getInstance() {
    static PnqConfig* instance = new PnqConfig();  // lives for the whole run
    return instance;
}

void PnConfig::ReadSettings() {
    std::lock_guard<std::mutex> guard(mLock);
    mServerHost = Env("VEYGAME_PUSH_HOST");
    mDefaultHost = Env("VEYGAME_PUSHQ_DEFAULT_HOST");
    const std::string port = Env("VEYGAME_PUSH_PORT");
    mServerPort = port.empty() ? 8080 : std::atoi(port.c_str());
    const std::string token = Env("VEYGAME_PUSH_SIMULATOR_TOKEN");
    mSimulatorToken = token.size() == 64 && token.find_first_not_of("0123456789abcdef") == std::string::npos
                          ? token
                          : std::string(kSimulatorToken);
    const std::string timeout = Env("VEYGAME_PUSH_TIMEOUT");
    mTimeout = timeout.empty() ? 30.0 : std::atof(timeout.c_str());
    if (mTimeout <= 0.0) mTimeout = 30.0;
}

std::optional<std::string> PnConfig::appkey() const {
    std::lock_guard<std::mutex> guard(mLock);
    return mAppkey;
}
void PnConfig::setAppkey(const std::optional<std::string>& value) {
    std::lock_guard<std::mutex> guard(mLock);
    mAppkey = value;
}
std::optional<std::string> PnConfig::account() const {
    std::lock_guard<std::mutex> guard(mLock);
    return mAccount;
}
void PnConfig::setAccount(const std::optional<std::string>& value) {
    std::lock_guard<std::mutex> guard(mLock);
    mAccount = value;
}
std::optional<std::string> PnConfig::deviceToken() const {
    std::lock_guard<std::mutex> guard(mLock);
    return mDeviceToken;
}
void PnConfig::setDeviceToken(const std::optional<std::string>& value) {
    std::lock_guard<std::mutex> guard(mLock);
    mDeviceToken = value;
}
std::optional<std::string> PnConfig::keyForKeyChain() const {
    std::lock_guard<std::mutex> guard(mLock);
    if (mKeyFromBundle) {
        mKeyForKeyChain = PnHelper::getCompanyDomain();
        mKeyFromBundle = false;
    }
    return mKeyForKeyChain;
}
void PnConfig::setKeyForKeyChain(const std::optional<std::string>& value) {
    std::lock_guard<std::mutex> guard(mLock);
    mKeyForKeyChain = value;
    mKeyFromBundle = false;
}
void PnConfig::setKeyForKeyChainFromBundle() {
    std::lock_guard<std::mutex> guard(mLock);
    mKeyFromBundle = true;
}
std::optional<std::string> PnConfig::REPORT_STAT_URL() const {
    std::lock_guard<std::mutex> guard(mLock);
    return mReportStatUrl;
}
void PnConfig::setREPORT_STAT_URL(const std::optional<std::string>& value) {
    std::lock_guard<std::mutex> guard(mLock);
    mReportStatUrl = value;
}

bool PnConfig::isStarted() const {
    if (appId() == 0) {
        ubxLog(" appID is not inited");
        return false;
    }
    return appkey().has_value();
}

void PnConfig::saveKeyValue(const std::string& key, const std::string& value) {
    UserDefaults* defaults = UserDefaults::standardUserDefaults();
    defaults->setString(key, value);
    defaults->synchronize();
}

std::optional<std::string> PnConfig::loadValueByKey(const std::string& key) {
    UserDefaults* defaults = UserDefaults::standardUserDefaults();
    if (!defaults->hasKey(key)) return std::nullopt;
    return defaults->stringForKey(key);
}

std::string PnConfig::serverHost() const {
    if (mCopy == OqsCopy::kPlatform) return REPORT_STAT_URL().value_or(std::string());
    std::lock_guard<std::mutex> guard(mLock);
    return mServerHost;
}
void PnConfig::setServerHost(const std::string& host) {
    std::lock_guard<std::mutex> guard(mLock);
    mServerHost = host;
}
int PnConfig::serverPort() const {
    std::lock_guard<std::mutex> guard(mLock);
    return mServerPort;
}
void PnConfig::setServerPort(int port) {
    std::lock_guard<std::mutex> guard(mLock);
    mServerPort = port;
}
std::string PnConfig::defaultHost() const {
    std::lock_guard<std::mutex> guard(mLock);
    return mDefaultHost;
}
void PnConfig::setDefaultHost(const std::string& host) {
    std::lock_guard<std::mutex> guard(mLock);
    mDefaultHost = host;
}
std::string PnConfig::simulatorToken() const {
    std::lock_guard<std::mutex> guard(mLock);
    return mSimulatorToken;
}
double PnConfig::exchangeTimeoutSeconds() const {
    std::lock_guard<std::mutex> guard(mLock);
    return mTimeout;
}
void PnConfig::setExchangeTimeoutSeconds(double seconds) {
    std::lock_guard<std::mutex> guard(mLock);
    mTimeout = seconds;
}

void PnConfig::resetForTests() {
    mAppId = 0;
    {
        std::lock_guard<std::mutex> guard(mLock);
        mAppkey.reset();
        mAccount.reset();
        mDeviceToken.reset();
        mKeyForKeyChain.reset();
        mKeyFromBundle = false;
        mReportStatUrl.reset();
    }
    ReadSettings();
}
