#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "NotificationCenter.h"

// The push client's class methods. Main thread only.
class PnPush {
public:
    using Callback = std::function<void()>;
    using Options = std::map<std::string, std::string>;
    using LocalNotification = ::LocalNotification;

    // Starts the push client with the numeric access id and the application key.
    static void startApp(uint32_t accessId, const std::string& appKey);
    // Records that the device is not unregistered, then runs block.
    static void initForReregister(const Callback& block);
    // Whether the device is stored as unregistered from push.
    static bool isUnRegisterStatus();
    // Reports the remote notification that launched the app (in options) as clicked.
    static void handleLaunching(const Options& options);
    static void handleLaunching(const Options& options, const Callback& onSuccess, const Callback& onError);
    // Registers the device token; returns the token as hexadecimal text.
    static std::string registerDevice(const std::vector<uint8_t>& token, const Callback& onSuccess,
                                      const Callback& onError);

    // Handles a received remote notification (its user info).
    static void handleReceiveNotification(const Options& userInfo);
    // While the app is active, shows the notification's text when its user info has key = value.
    // Returns whether it was shown.
    static bool localNotificationAtFrontEnd(const LocalNotification& notification, const std::string& key,
                                            const std::string& value);
    // Cancels the given local notification.
    static void delLocalNotification(const LocalNotification& notification);

    // What the client was told, for the shell's tests.
    static uint32_t sAccessId;
    static std::string sAppKey;
    static bool sStarted;
    static bool sUnregistered;
    static uint32_t sReceived;
    static std::vector<std::string> sShown;
};
