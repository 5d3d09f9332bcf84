#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "NotificationCenter.h"
#include "NotificationInfo.h"
#include "OqsValue.h"

// The push client's rules, one implementation for both copies (PnPush and PnqPush are its two
// faces). Main thread.
class PnPushClient {
public:
    using Callback = std::function<void()>;

    // One range of platform app ids and the access id of its first id.
    struct AccessIdRange {
        uint32_t firstAppId;
        uint32_t lastAppId;
        uint32_t firstAccessId;
    };
    // One exchange the client started: kind ("register", "unregister", "settag", "deltag",
    // "click"), the token, tag or report type, and the access id.
    struct Started {
        std::string kind;
        std::string text;
        uint32_t accessId = 0;
    };

    static PnPushClient& For(OqsCopy copy);

    void startApp(uint32_t accessId, const std::string& appKey);
    void startAppForNexo(uint32_t appId, const std::string& appKey);
    // Platform copy: a non-empty host becomes REPORT_STAT_URL before the app id is mapped.
    void startAppForNexo(uint32_t appId, const std::string& appKey, const std::optional<std::string>& host);
    void initForReregister(const Callback& block);
    bool isUnRegisterStatus();
    void registerPush();
    void setAccount(const std::optional<std::string>& account);
    std::optional<std::string> getDeviceToken(const std::optional<std::vector<uint8_t>>& token);
    // The registration decision; the token text, or the stored one on the early returns.
    std::string registerDevice(const std::optional<std::vector<uint8_t>>& token, const Callback& onSuccess,
                               const Callback& onError);
    std::string registerDeviceStr(const std::string& token);
    void unRegisterDevice(const Callback& onSuccess, const Callback& onError);
    void setTag(const std::string& tag, uint8_t flag, const Callback& onSuccess, const Callback& onError);
    static NotificationValue getBid(const NotificationInfo& userInfo);
    void handleReceiveNotification(const NotificationInfo& userInfo, const Callback& onSuccess, const Callback& onError,
                                   const Callback& completion);
    void handleLaunching(const NotificationInfo& options, const Callback& onSuccess, const Callback& onError);
    uint32_t getAccessID();

    // Local notifications (shared by both faces).
    static void localNotification(int64_t fireDate, const std::string& alertBody, int64_t badge,
                                  const std::string& alertAction, const std::map<std::string, std::string>& userInfo);
    static bool localNotificationAtFrontEnd(const LocalNotification& notification, const std::string& key,
                                            const std::string& value);
    static void delLocalNotification(const std::string& key, const std::string& value);
    static void delLocalNotification(const LocalNotification& notification);
    static void clearLocalNotifications();

    // The app-id ranges (by default the push service's table).
    void setAccessIdRanges(const std::vector<AccessIdRange>& ranges) { mRanges = ranges; }
    const std::vector<Started>& started() const { return mStarted; }
    // Tests: settings, ranges and the started list back to their first state.
    void resetForTests();

private:
    explicit PnPushClient(OqsCopy copy);
    std::string Decide(const std::optional<std::string>& tokenText, bool fromText, const Callback& onSuccess,
                       const Callback& onError);
    void Click(const NotificationInfo& userInfo, uint32_t type, const Callback& onSuccess, const Callback& onError);
    // Whether the internet is reachable; "no network" when not.
    bool Reachable();
    // Started and reachable.
    bool Ready();
    void Note(const char* kind, const std::string& text);

    OqsCopy mCopy;
    std::vector<AccessIdRange> mRanges;
    std::vector<Started> mStarted;
};
