#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "NotificationInfo.h"

// The platform SDK's copy of the push client: the same rules as the application's PnPush under
// its own names, files, keychain items, user-defaults keys ("PnLastAccessID", "PnLastReportIP")
// and logs, with a push server host chosen at start. Main thread.
class PnqPush {
public:
    using Callback = std::function<void()>;
    // A notification's user info or the launch options.
    using Options = NotificationInfo;

    // One range of platform app ids and the push access id of its first id.
    struct AccessIdRange {
        uint32_t firstAppId;
        uint32_t lastAppId;
        uint32_t firstAccessId;
    };

    // One exchange the client started with the push server.
    struct Record {
        enum Kind { kStart, kReregister, kClickReport, kRegisterDevice, kAccount, kSetTag, kDelTag, kReceiveReport };
        Kind kind = kStart;
        std::string text;  // token text, tag, or the report type ("1" clicked, "2" received)
        uint32_t accessId = 0;
    };

    // The user info's key of the push service's part.
    static constexpr const char* kServicePartKey = "pn";

    // A non-empty host becomes the push server's host (kept when the app id proves invalid); the
    // app id becomes the access id through the ranges; an id outside every range starts nothing.
    static void startAppForNexo(uint32_t appId, const std::string& appKey, const std::string& host);
    // The same with the push service's default host (a setting; unset keeps the host there is).
    static void startAppForNexo(uint32_t appId, const std::string& appKey);
    static void startApp(uint32_t accessId, const std::string& appKey);
    // Stores "not unregistered", then runs block on the store's queue (not the main thread).
    static void initForReregister(const Callback& block);
    // Asks for remote notifications unless the device is stored as unregistered.
    static void registerPush();
    // Reports the remote notification that launched the app (in options) as clicked.
    static void handleLaunching(const Options& options, const Callback& onSuccess, const Callback& onError);
    static void handleLaunching(const Options& options);
    // The registration decision; returns the token text (the stored one when not started or
    // offline). onSuccess runs only after the server accepted.
    static std::string registerDevice(const std::vector<uint8_t>& token);
    static std::string registerDevice(const std::vector<uint8_t>& token, const Callback& onSuccess,
                                      const Callback& onError);
    static void setAccount(const std::string& account);
    static void unRegisterDevice(const Callback& onSuccess, const Callback& onError);
    static void setTag(const std::string& tag);
    static void setTag(const std::string& tag, const Callback& onSuccess, const Callback& onError);
    static void delTag(const std::string& tag);
    static void delTag(const std::string& tag, const Callback& onSuccess, const Callback& onError);
    static NotificationValue getBid(const Options& userInfo);
    // Reports the service's notification as received (active) or clicked, then runs completion.
    static void handleReceiveNotification(const Options& userInfo, const Callback& onSuccess, const Callback& onError,
                                          const Callback& completion);
    static uint32_t getAccessID();

    // The app-id ranges (by default the push service's table).
    static void setAccessIdRanges(const std::vector<AccessIdRange>& ranges);
    // The application's state that decides between received and clicked reports.
    static void setApplicationActive(bool active);

    static bool started();
    static std::string reportHost();
    static std::string account();
    // The exchanges started so far, in order.
    static std::vector<Record> records();
    // Tests: back to the first state.
    static void ResetForTests();
};
