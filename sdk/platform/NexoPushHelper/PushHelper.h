#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <json/value.h>

class PushMessageDataModel;

// The push hook's records for the platform server and the push server (the device-and-user
// information that asks for the notice list, the push device record, the message-received and
// badge-cleared reports), the notice queries of the facade and the removal of expired notices.
// Main thread.
class PushHelper {
public:
    // Made on first use under a lock; lives for the run.
    static PushHelper* sharedInstance();

    // The device and user information for openId (empty when none); nothing while the app's notice
    // switch is off.
    void sendDeviceAndUserInfo(const std::string& openId);
    // The push device record for openId (empty when none).
    void sendPushDeviceInfoWithopenId(const std::string& openId);
    // Reports a received push ("custom" of the dictionary, or of its launch-options entry).
    void handlePushWithMessage(const Json::Value& message);
    void cleanBadgeNumber();
    // The newest stored notice's update time for the app id and the stored log-in's open id; 0.
    int64_t getLastUpdateTime(const std::string& appId);
    // The due notices of openId (and those for every user) of a type (0 pop-up, 1 line, 2 both)
    // and a scene (every scene when empty), newest first.
    std::vector<std::unique_ptr<PushMessageDataModel>> getMSGDataModelArrayWithOpenId(const std::string& openId,
                                                                                      int32_t type,
                                                                                      const std::string& scene);
    // Removes the notices (and their pictures) that ended before now (seconds).
    void cleanExpiredMSGWithCurrentTime(int64_t now);
    // Warns with an alert when the platform server is a test or development one, or a push test
    // host is configured.
    void alertMessage();
    bool isMultitaskingSupported();
    std::string carrierName();
    // "wifi", "2g/3g" or "unknowNetWork".
    std::string netWorkStatus();
    void registerPushMessageToApple();

    std::string deviceToken;

    // The screen facts sent with the device records: "%0.f*%0.f" pixels.
    static std::string ResolutionText();
    // The device part shared by the device information and the ad query: "appid", "openid" and
    // "matid" when not empty, "os", "osVersion", "tradeMark", "screenDpi", "resolution", and "apn"
    // when not empty.
    static void AddDeviceFields(const std::string& openId, Json::Value* dictionary);

private:
    PushHelper() = default;
};

// The SDK's entry points for the app's push callbacks. Each does nothing while "Nexo_PUSH_SWITCH"
// is not "ON"; the permission "JqPushNexo" chooses the SDK's own path or the push client's.
class JqApnsInterface {
public:
    static bool isPushOn();
    static void JqRegisterAPNSPushNotification(const Json::Value& launchOptions);
    static void JqSuccessedRegisterdAPNSWithToken(const std::vector<uint8_t>& token);
    static void JqFailedRegisteredAPNS();
    static void JqCleanBadgeNumber();
    static void JqReceivedMSGFromAPNSWithDict(const Json::Value& notification);
    static void registerPushForIOS8();
    static void registerPushBeforeIOS8();
    // The SDK's own path for a token: its lower-case hex text as "nexoDeviceToken" (removed for no
    // bytes), then the push device record without an open id.
    static void saveNexoDeviceToken(const std::vector<uint8_t>& token);
};
