#pragma once

#include <cstdint>
#include <string>

// One monitored interface call; a record without an interface name is not reported.
class YbsAppMonitorStat {
public:
    const std::string& interface() const { return mInterface; }
    void setInterface(const std::string& name) { mInterface = name; }
    int64_t consumedMilliseconds() const { return mConsumed; }
    void setConsumedMilliseconds(int64_t milliseconds) { mConsumed = milliseconds; }
    int32_t returnCode() const { return mReturnCode; }
    void setReturnCode(int32_t code) { mReturnCode = code; }

private:
    std::string mInterface;
    int64_t mConsumed = 0;
    int32_t mReturnCode = 0;
};
