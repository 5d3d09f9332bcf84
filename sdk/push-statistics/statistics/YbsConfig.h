#pragma once

#include <mutex>
#include <string>

// The statistics client's configuration. Statistics are on until switched off.
class YbsConfig {
public:
    // The single configuration, made on first use.
    static YbsConfig* getInstance();

    bool statisticsEnabled();
    void setStatisticsEnabled(bool on);
    // The stored app keys, joined by "|" in the order they were given.
    std::string appKey();
    void setAppKey(const std::string& key);
    bool autoExceptionCaught();
    void setAutoExceptionCaught(bool on);
    std::string channel();
    void setChannel(const std::string& channel);
    bool debugEnable();
    void setDebugEnable(bool on);

    // Tests: back to the first state.
    void reset();

private:
    YbsConfig() = default;

    std::mutex mLock;
    bool mEnabled = true;
    std::string mAppKey;
    bool mAutoException = false;
    std::string mChannel;
    bool mDebug = false;
};
