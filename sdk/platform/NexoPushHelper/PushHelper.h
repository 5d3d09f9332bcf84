#pragma once

#include <mutex>
#include <string>
#include <vector>

// The push hook's sends that the log-in back-ends make after a log-in: the device-and-user
// information and the push device record. For now it keeps what it was asked, in order.
class PushHelper {
public:
    struct Send {
        enum Kind { kDeviceAndUserInfo, kPushDeviceInfo };
        Kind kind = kDeviceAndUserInfo;
        std::string openId;
    };

    // Made on first use under a lock; lives for the run.
    static PushHelper* sharedInstance();

    // The device and user information for openId (empty when none).
    void sendDeviceAndUserInfo(const std::string& openId);
    // The push device record for openId.
    void sendPushDeviceInfoWithopenId(const std::string& openId);

    std::vector<Send> sends();
    // Tests: forgets the sends.
    void clearSends();

private:
    PushHelper() = default;
    std::mutex mLock;
    std::vector<Send> mSends;
};
