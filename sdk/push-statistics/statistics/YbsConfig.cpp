#include "YbsConfig.h"

YbsConfig* YbsConfig::getInstance() {
    static YbsConfig* instance = new YbsConfig();  // lives for the whole run
    return instance;
}

bool YbsConfig::statisticsEnabled() {
    std::lock_guard<std::mutex> guard(mLock);
    return mEnabled;
}

void YbsConfig::setStatisticsEnabled(bool on) {
    std::lock_guard<std::mutex> guard(mLock);
    mEnabled = on;
}

std::string YbsConfig::appKey() {
    std::lock_guard<std::mutex> guard(mLock);
    return mAppKey;
}

void YbsConfig::setAppKey(const std::string& key) {
    std::lock_guard<std::mutex> guard(mLock);
    mAppKey = key;
}

bool YbsConfig::autoExceptionCaught() {
    std::lock_guard<std::mutex> guard(mLock);
    return mAutoException;
}

void YbsConfig::setAutoExceptionCaught(bool on) {
    std::lock_guard<std::mutex> guard(mLock);
    mAutoException = on;
}

std::string YbsConfig::channel() {
    std::lock_guard<std::mutex> guard(mLock);
    return mChannel;
}

void YbsConfig::setChannel(const std::string& channel) {
    std::lock_guard<std::mutex> guard(mLock);
    mChannel = channel;
}

bool YbsConfig::debugEnable() {
    std::lock_guard<std::mutex> guard(mLock);
    return mDebug;
}

void YbsConfig::setDebugEnable(bool on) {
    std::lock_guard<std::mutex> guard(mLock);
    mDebug = on;
}

void YbsConfig::reset() {
    std::lock_guard<std::mutex> guard(mLock);
    mEnabled = true;
    mAppKey.clear();
    mAutoException = false;
    mChannel.clear();
    mDebug = false;
}
