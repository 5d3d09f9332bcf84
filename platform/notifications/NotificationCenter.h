#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

// A local notification: its text and its user info, and when and how it fires.
struct LocalNotification {
    LocalNotification() = default;
    LocalNotification(std::string body, std::map<std::string, std::string> info)
        : alertBody(std::move(body)), userInfo(std::move(info)) {}

    std::string alertBody;
    std::map<std::string, std::string> userInfo;
    int64_t fireDate = 0;   // seconds since 1970
    std::string timeZone;   // the zone the fire date is read in; empty for none
    bool hasBadge = false;  // whether applicationIconBadgeNumber is set
    int64_t applicationIconBadgeNumber = 0;
    std::string soundName;    // "default" for the default sound
    std::string alertAction;  // the action button's text

    bool operator==(const LocalNotification& o) const { return alertBody == o.alertBody && userInfo == o.userInfo; }
};

// One button of an interactive notification.
struct NotificationAction {
    std::string identifier;
    std::string title;
    bool activatesInForeground = true;
    bool destructive = false;
    bool authenticationRequired = false;
};

// A named group of notification buttons, for the default and the minimal context.
struct NotificationCategory {
    std::string identifier;
    std::vector<NotificationAction> defaultActions;
    std::vector<NotificationAction> minimalActions;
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
    void unregisterForRemoteNotifications() { ++mRemoteUnregistrations; }
    uint32_t remoteUnregistrations() const { return mRemoteUnregistrations; }
    // The notification kinds the app asks to show (badge, sound, alert) with their categories.
    void registerUserNotificationSettings(const std::vector<NotificationCategory>& categories) {
        mCategories = categories;
        ++mSettingsRegistrations;
    }
    const std::vector<NotificationCategory>& categories() const { return mCategories; }
    uint32_t settingsRegistrations() const { return mSettingsRegistrations; }
    // The number on the app's icon.
    int32_t applicationIconBadgeNumber() const { return mBadge; }
    void setApplicationIconBadgeNumber(int32_t number) { mBadge = number; }
    // Tests: back to the first state.
    void reset() { *this = NotificationCenter(); }

private:
    std::vector<LocalNotification> mScheduled;
    uint32_t mRemoteRegistrations = 0;
    uint32_t mRemoteUnregistrations = 0;
    std::vector<NotificationCategory> mCategories;
    uint32_t mSettingsRegistrations = 0;
    int32_t mBadge = 0;
};
