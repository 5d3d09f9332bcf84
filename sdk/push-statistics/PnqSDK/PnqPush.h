#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

// The platform SDK's copy of the push client. This copy keeps what it is told, in order, for the
// callers' checks; the push protocol itself is the push SDK's work. Main thread only.
class PnqPush {
public:
    using Callback = std::function<void()>;
    using Options = std::map<std::string, std::string>;

    // One range of platform app ids and the push access id of its first id.
    struct AccessIdRange {
        uint32_t firstAppId;
        uint32_t lastAppId;
        uint32_t firstAccessId;
    };

    // One thing the client was told.
    struct Record {
        enum Kind { kStart, kReregister, kClickReport, kRegisterDevice, kAccount, kSetTag, kDelTag, kReceiveReport };
        Kind kind = kStart;
        std::string text;  // key, token text, account, tag, or "clicked"/"received"
        uint32_t accessId = 0;
    };

    // Marks a notification as the push service's own: its user info holds this key.
    static constexpr const char* kServicePartKey = "pnq";

    // A given host becomes the report host; the app id becomes the access id through the ranges;
    // an app id outside every range is logged and nothing starts.
    static void startAppForNexo(uint32_t appId, const std::string& appKey, const std::string& host);
    static void startAppForNexo(uint32_t appId, const std::string& appKey);
    static void initForReregister(const Callback& block);
    // A click report for launch options holding the service's notification, when started and
    // reachable; otherwise logged, and neither block runs.
    static void handleLaunching(const Options& options, const Callback& onSuccess, const Callback& onError);
    // The token as lower-case hexadecimal text; recorded as a registration when started and reachable.
    static std::string registerDevice(const std::vector<uint8_t>& token);
    static std::string registerDevice(const std::vector<uint8_t>& token, const Callback& onSuccess,
                                      const Callback& onError);
    static void setAccount(const std::string& account);
    static void setTag(const std::string& tag);
    static void delTag(const std::string& tag);
    // Reports the service's notification as received (active) or clicked, then runs completion.
    static void handleReceiveNotification(const Options& userInfo, const Callback& onSuccess,
                                          const Callback& onError, const Callback& completion);

    // The app-id ranges (by default every app id but 0 maps to itself).
    static void setAccessIdRanges(const std::vector<AccessIdRange>& ranges);
    // The application's state that decides between received and clicked reports.
    static void setApplicationActive(bool active);

    static bool started();
    static std::string reportHost();
    static std::string account();
    static std::vector<Record> records();
    // Tests: back to the first state.
    static void ResetForTests();
};
