#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// A local notification: its text and its user info.
struct LocalNotification {
    std::string alertBody;
    std::map<std::string, std::string> userInfo;

    bool operator==(const LocalNotification& o) const { return alertBody == o.alertBody && userInfo == o.userInfo; }
};

// Stands in for the device's notification services: scheduled local notifications and the request
// for remote ones. A desktop has no push service, so a registration is only recorded. Main thread.
class NotificationCenter {
public:
    static NotificationCenter* Get();

    void schedule(const LocalNotification& notification) { mScheduled.push_back(notification); }
    void cancel(const LocalNotification& notification);
    void cancelAll() { mScheduled.clear(); }
    const std::vector<LocalNotification>& scheduled() const { return mScheduled; }
    // Badge, sound and alert.
    void registerForRemoteNotifications() { ++mRemoteRegistrations; }
    uint32_t remoteRegistrations() const { return mRemoteRegistrations; }

private:
    std::vector<LocalNotification> mScheduled;
    uint32_t mRemoteRegistrations = 0;
};
