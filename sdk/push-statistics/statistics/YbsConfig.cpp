#include "YbsConfig.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "YbsDataConfigHolder.h"
#include "ubxDebug.h"

namespace {

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

}  // namespace

YbsConfig* YbsConfig::getInstance() {
    static YbsConfig* instance = new YbsConfig();  // lives for the whole run
    return instance;
}

bool YbsConfig::debugEnable() {
    std::lock_guard<std::mutex> guard(mLock);
    return mDebugEnable;
}

void YbsConfig::setDebugEnable(bool value) {
    std::lock_guard<std::mutex> guard(mLock);
    mDebugEnable = value;
}

uint32_t YbsConfig::sessionTimeoutSecs() {
    std::lock_guard<std::mutex> guard(mLock);
    return mSessionTimeoutSecs;
}

void YbsConfig::setSessionTimeoutSecs(uint32_t value) {
    std::lock_guard<std::mutex> guard(mLock);
    mSessionTimeoutSecs = value;
}

int32_t YbsConfig::reportStrategy() {
    std::lock_guard<std::mutex> guard(mLock);
    return mReportStrategy;
}

void YbsConfig::setReportStrategy(int32_t value) {
    std::lock_guard<std::mutex> guard(mLock);
    mReportStrategy = value;
}

std::string YbsConfig::appkey() {
    std::lock_guard<std::mutex> guard(mLock);
    return mAppkey;
}

void YbsConfig::setAppkey(const std::string& value) {
    std::lock_guard<std::mutex> guard(mLock);
    mAppkey = value;
}

std::string YbsConfig::channel() {
    std::lock_guard<std::mutex> guard(mLock);
    return mChannel;
}

void YbsConfig::setChannel(const std::string& value) {
    std::lock_guard<std::mutex> guard(mLock);
    mChannel = value;
}

uint32_t YbsConfig::maxStoreEventCount() {
    std::lock_guard<std::mutex> guard(mLock);
    return mMaxStoreEventCount;
}

void YbsConfig::setMaxStoreEventCount(uint32_t value) {
    std::lock_guard<std::mutex> guard(mLock);
    mMaxStoreEventCount = value;
}

uint32_t YbsConfig::maxLoadEventCount() {
    std::lock_guard<std::mutex> guard(mLock);
    return mMaxLoadEventCount;
}

void YbsConfig::setMaxLoadEventCount(uint32_t value) {
    std::lock_guard<std::mutex> guard(mLock);
    mMaxLoadEventCount = value;
}

uint32_t YbsConfig::minBatchReportCount() {
    std::lock_guard<std::mutex> guard(mLock);
    return mMinBatchReportCount;
}

void YbsConfig::setMinBatchReportCount(uint32_t value) {
    std::lock_guard<std::mutex> guard(mLock);
    mMinBatchReportCount = value;
}

uint32_t YbsConfig::maxSendRetryCount() {
    std::lock_guard<std::mutex> guard(mLock);
    return mMaxSendRetryCount;
}

void YbsConfig::setMaxSendRetryCount(uint32_t value) {
    std::lock_guard<std::mutex> guard(mLock);
    mMaxSendRetryCount = value;
}

uint32_t YbsConfig::sendPeriodMinutes() {
    std::lock_guard<std::mutex> guard(mLock);
    return mSendPeriodMinutes;
}

void YbsConfig::setSendPeriodMinutes(uint32_t value) {
    std::lock_guard<std::mutex> guard(mLock);
    mSendPeriodMinutes = value;
}

uint32_t YbsConfig::maxParallelTimingEvents() {
    std::lock_guard<std::mutex> guard(mLock);
    return mMaxParallelTimingEvents;
}

void YbsConfig::setMaxParallelTimingEvents(uint32_t value) {
    std::lock_guard<std::mutex> guard(mLock);
    mMaxParallelTimingEvents = value;
}

bool YbsConfig::smartReporting() {
    std::lock_guard<std::mutex> guard(mLock);
    return mSmartReporting;
}

void YbsConfig::setSmartReporting(bool value) {
    std::lock_guard<std::mutex> guard(mLock);
    mSmartReporting = value;
}

bool YbsConfig::autoExceptionCaught() {
    std::lock_guard<std::mutex> guard(mLock);
    return mAutoExceptionCaught;
}

void YbsConfig::setAutoExceptionCaught(bool value) {
    std::lock_guard<std::mutex> guard(mLock);
    mAutoExceptionCaught = value;
}

uint32_t YbsConfig::maxReportEventLength() {
    std::lock_guard<std::mutex> guard(mLock);
    return mMaxReportEventLength;
}

void YbsConfig::setMaxReportEventLength(uint32_t value) {
    std::lock_guard<std::mutex> guard(mLock);
    mMaxReportEventLength = value;
}

std::string YbsConfig::ko() {
    std::lock_guard<std::mutex> guard(mLock);
    return mKo;
}

void YbsConfig::setKo(const std::string& value) {
    std::lock_guard<std::mutex> guard(mLock);
    mKo = value;
}

std::string YbsConfig::account() {
    std::lock_guard<std::mutex> guard(mLock);
    return mAccount;
}

void YbsConfig::setAccount(const std::string& value) {
    std::lock_guard<std::mutex> guard(mLock);
    mAccount = value;
}

int8_t YbsConfig::accountType() {
    std::lock_guard<std::mutex> guard(mLock);
    return mAccountType;
}

void YbsConfig::setAccountType(int8_t value) {
    std::lock_guard<std::mutex> guard(mLock);
    mAccountType = value;
}

std::string YbsConfig::accountExt() {
    std::lock_guard<std::mutex> guard(mLock);
    return mAccountExt;
}

void YbsConfig::setAccountExt(const std::string& value) {
    std::lock_guard<std::mutex> guard(mLock);
    mAccountExt = value;
}

bool YbsConfig::statEnable() {
    std::lock_guard<std::mutex> guard(mLock);
    return mStatEnable;
}

void YbsConfig::setStatEnable(bool value) {
    std::lock_guard<std::mutex> guard(mLock);
    mStatEnable = value;
}

std::string YbsConfig::customerUserID() {
    std::lock_guard<std::mutex> guard(mLock);
    return mCustomerUserID;
}

void YbsConfig::setCustomerUserID(const std::string& value) {
    std::lock_guard<std::mutex> guard(mLock);
    mCustomerUserID = value;
}

std::string YbsConfig::customerAppVersion() {
    std::lock_guard<std::mutex> guard(mLock);
    return mCustomerAppVersion;
}

void YbsConfig::setCustomerAppVersion(const std::string& value) {
    std::lock_guard<std::mutex> guard(mLock);
    mCustomerAppVersion = value;
}

std::string YbsConfig::ifa() {
    std::lock_guard<std::mutex> guard(mLock);
    return mIfa;
}

void YbsConfig::setIfa(const std::string& value) {
    std::lock_guard<std::mutex> guard(mLock);
    mIfa = value;
}

std::string YbsConfig::pushDeviceToken() {
    std::lock_guard<std::mutex> guard(mLock);
    return mPushDeviceToken;
}

void YbsConfig::setPushDeviceToken(const std::string& value) {
    std::lock_guard<std::mutex> guard(mLock);
    mPushDeviceToken = value;
}

std::string YbsConfig::statReportURL() {
    std::lock_guard<std::mutex> guard(mLock);
    return mStatReportURL;
}

void YbsConfig::setStatReportURL(const std::string& value) {
    std::lock_guard<std::mutex> guard(mLock);
    mStatReportURL = value;
}

int32_t YbsConfig::maxSessionStatReportCount() {
    std::lock_guard<std::mutex> guard(mLock);
    return mMaxSessionStatReportCount;
}

void YbsConfig::setMaxSessionStatReportCount(int32_t value) {
    std::lock_guard<std::mutex> guard(mLock);
    mMaxSessionStatReportCount = value;
}

std::string YbsConfig::op() {
    std::lock_guard<std::mutex> guard(mLock);
    return mOp;
}

void YbsConfig::setOp(const std::string& value) {
    std::lock_guard<std::mutex> guard(mLock);
    mOp = value;
}

std::string YbsConfig::cn() {
    std::lock_guard<std::mutex> guard(mLock);
    return mCn;
}

void YbsConfig::setCn(const std::string& value) {
    std::lock_guard<std::mutex> guard(mLock);
    mCn = value;
}

std::string YbsConfig::sp() {
    std::lock_guard<std::mutex> guard(mLock);
    return mSp;
}

void YbsConfig::setSp(const std::string& value) {
    std::lock_guard<std::mutex> guard(mLock);
    mSp = value;
}

YbsConfig::CrashCallback YbsConfig::crashCallback() {
    std::lock_guard<std::mutex> guard(mLock);
    return mCrashCallback;
}

void YbsConfig::setCrashCallback(const YbsConfig::CrashCallback& value) {
    std::lock_guard<std::mutex> guard(mLock);
    mCrashCallback = value;
}

std::string YbsConfig::statServerHost() {
    std::lock_guard<std::mutex> guard(mLock);
    return mStatServerHost;
}

void YbsConfig::setStatServerHost(const std::string& value) {
    std::lock_guard<std::mutex> guard(mLock);
    mStatServerHost = value;
}

std::string YbsConfig::statCipherKey() {
    std::lock_guard<std::mutex> guard(mLock);
    return mStatCipherKey;
}

void YbsConfig::setStatCipherKey(const std::string& value) {
    std::lock_guard<std::mutex> guard(mLock);
    mStatCipherKey = value;
}

bool YbsConfig::speedTestAllowed() {
    std::lock_guard<std::mutex> guard(mLock);
    return mSpeedTestAllowed;
}

void YbsConfig::setSpeedTestAllowed(bool value) {
    std::lock_guard<std::mutex> guard(mLock);
    mSpeedTestAllowed = value;
}

Json::Value YbsConfig::getCustomProperty(const std::string& key, const Json::Value& fallback) {
    YbsDataConfigHolder* holder = YbsDataConfigHolder::getInstance();
    if (holder == nullptr) return fallback;
    const Json::Value value = holder->getAppProperty(key);
    return value.isNull() ? fallback : value;
}

std::string YbsConfig::reportURL() {
    std::lock_guard<std::mutex> guard(mLock);
    if (!mStatReportURL.empty()) return mStatReportURL;
    if (mStatServerHost.empty()) return std::string();
    return "https://" + mStatServerHost + "/mstat/report";
}

void YbsConfig::reset() {
    std::lock_guard<std::mutex> guard(mLock);
    mDebugEnable = false;
    mSessionTimeoutSecs = 30;
    mReportStrategy = YbsStrategyAppLaunch;
    mAppkey.clear();
    mChannel = "appstore";
    mMaxStoreEventCount = 1024;
    mMaxLoadEventCount = 30;
    mMinBatchReportCount = 30;
    mMaxSendRetryCount = 10;
    mSendPeriodMinutes = 1440;
    mMaxParallelTimingEvents = 1024;
    mSmartReporting = true;
    mAutoExceptionCaught = true;
    mMaxReportEventLength = 4096;
    mKo.clear();
    mAccount.clear();
    mAccountType = 0;
    mAccountExt.clear();
    mStatEnable = true;
    mCustomerUserID.clear();
    mCustomerAppVersion.clear();
    mIfa.clear();
    mPushDeviceToken.clear();
    mStatReportURL = Env("VEYGAME_STAT_URL");
    mMaxSessionStatReportCount = -1;
    mOp.clear();
    mCn.clear();
    mSp.clear();
    mCrashCallback = nullptr;
    mStatServerHost = Env("VEYGAME_STAT_HOST");
    mStatCipherKey = Env("VEYGAME_STAT_RC4_KEY");
    mSpeedTestAllowed = Env("VEYGAME_STAT_SPEED_TEST") == "1";
}

void YbsDebugLog(const char* format, ...) {
    if (!YbsConfig::getInstance()->debugEnable()) return;
    char line[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    ubxLog("%s", line);
}
