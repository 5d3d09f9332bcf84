#pragma once

#include <cstdint>
#include <string>

// One monitored interface call, filled by the caller and handed to Ybs::reportAppMonitorStat. A
// record without an interface name is not reported; a sampling of 0 is sent as 1.
class YbsAppMonitorStat {
public:
    const std::string& interface() const { return mInterface; }
    void setInterface(const std::string& name) { mInterface = name; }
    uint32_t requestPackageSize() const { return mRequestSize; }
    void setRequestPackageSize(uint32_t bytes) { mRequestSize = bytes; }
    uint32_t responsePackageSize() const { return mResponseSize; }
    void setResponsePackageSize(uint32_t bytes) { mResponseSize = bytes; }
    uint64_t consumedMilliseconds() const { return mConsumed; }
    void setConsumedMilliseconds(uint64_t milliseconds) { mConsumed = milliseconds; }
    int32_t returnCode() const { return mReturnCode; }
    void setReturnCode(int32_t code) { mReturnCode = code; }
    int32_t resultType() const { return mResultType; }
    void setResultType(int32_t type) { mResultType = type; }
    uint32_t sampling() const { return mSampling; }
    void setSampling(uint32_t sampling) { mSampling = sampling; }

private:
    std::string mInterface;
    uint32_t mRequestSize = 0;
    uint32_t mResponseSize = 0;
    uint64_t mConsumed = 0;
    int32_t mReturnCode = 0;
    int32_t mResultType = 0;
    uint32_t mSampling = 0;
};
