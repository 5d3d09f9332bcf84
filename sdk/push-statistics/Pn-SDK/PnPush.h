#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "NotificationCenter.h"
#include "NotificationInfo.h"

// The push client's only public face: class methods over the application's copy of the client.
// It registers the device token with the push server by the stored rules (again when the last
// accepted registration is 15 hours old, the account or the access id changed), unregisters,
// sets and deletes tags, reports notifications and schedules local ones. Callbacks run on the
// main queue once the server has answered. Main thread.
class PnPush {
public:
    using Callback = std::function<void()>;
    // A notification's user info or the launch options.
    using Options = NotificationInfo;
    using LocalNotification = ::LocalNotification;

    static void startApp(uint32_t accessId, const std::string& appKey);
    // Maps a platform app id to its access id; an id outside every range starts nothing.
    static void startAppForNexo(uint32_t appId, const std::string& appKey);
    // Stores "not unregistered", then runs block on the store's queue (not the main thread).
    static void initForReregister(const Callback& block);
    // Opens the store that initForReregister writes to (its database file). Any thread, unlike
    // the rest: a launch runs it on a worker while the main thread does other start-up work.
    static void openStore();
    static bool isUnRegisterStatus();
    static void setAccount(const std::string& account);
    // The token as lower-case hexadecimal text; a different stored token is unregistered first.
    static std::string getDeviceToken(const std::vector<uint8_t>& token);
    // The registration decision; returns the token text (the stored one when not started or
    // offline). onSuccess runs only after the server accepted.
    static std::string registerDevice(const std::vector<uint8_t>& token, const Callback& onSuccess,
                                      const Callback& onError);
    static std::string registerDevice(const std::vector<uint8_t>& token);
    static std::string registerDeviceStr(const std::string& token);
    static void unRegisterDevice(const Callback& onSuccess, const Callback& onError);
    static void unRegisterDevice();
    static void setTag(const std::string& tag, const Callback& onSuccess, const Callback& onError);
    static void setTag(const std::string& tag);
    static void delTag(const std::string& tag, const Callback& onSuccess, const Callback& onError);
    static void delTag(const std::string& tag);
    // The "bid" of the user info's "pn" part, or the text "0".
    static NotificationValue getBid(const Options& userInfo);
    static void handleReceiveNotification(const Options& userInfo, const Callback& onSuccess, const Callback& onError,
                                          const Callback& completion);
    static void handleReceiveNotification(const Options& userInfo, const Callback& completion);
    static void handleReceiveNotification(const Options& userInfo);
    // Reports the remote notification that launched the app (in options) as clicked.
    static void handleLaunching(const Options& options, const Callback& onSuccess, const Callback& onError);
    static void handleLaunching(const Options& options);
    static std::string registerError(const std::string& error) { return error; }
    static uint32_t getAccessID();

    // Schedules a local notification; a badge of -1 leaves the badge unset.
    static void localNotification(int64_t fireDate, const std::string& alertBody, int64_t badge,
                                  const std::string& alertAction, const std::map<std::string, std::string>& userInfo);
    // While the app is active, shows the notification's text in an alert when its user info has
    // key = value. Returns whether it was shown.
    static bool localNotificationAtFrontEnd(const LocalNotification& notification, const std::string& key,
                                            const std::string& value);
    // Cancels every scheduled local notification whose user info has key = value.
    static void delLocalNotification(const std::string& key, const std::string& value);
    static void delLocalNotification(const LocalNotification& notification);
    static void clearLocalNotifications();
};
