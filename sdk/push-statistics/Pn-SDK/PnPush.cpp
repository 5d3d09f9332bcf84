#include "PnPush.h"

#include "PnPushClient.h"
#include "PnStore.h"

namespace {

PnPushClient& App() { return PnPushClient::For(OqsCopy::kApp); }

}  // namespace

void PnPush::startApp(uint32_t accessId, const std::string& appKey) { App().startApp(accessId, appKey); }
void PnPush::startAppForNexo(uint32_t appId, const std::string& appKey) { App().startAppForNexo(appId, appKey); }
void PnPush::initForReregister(const Callback& block) { App().initForReregister(block); }
void PnPush::openStore() { PnSqlite::For(OqsCopy::kApp)->getDB(); }
bool PnPush::isUnRegisterStatus() { return App().isUnRegisterStatus(); }
void PnPush::setAccount(const std::string& account) { App().setAccount(account); }
std::string PnPush::getDeviceToken(const std::vector<uint8_t>& token) {
    return App().getDeviceToken(token).value_or(std::string());
}
std::string PnPush::registerDevice(const std::vector<uint8_t>& token, const Callback& onSuccess,
                                   const Callback& onError) {
    return App().registerDevice(token, onSuccess, onError);
}
std::string PnPush::registerDevice(const std::vector<uint8_t>& token) {
    return registerDevice(token, nullptr, nullptr);
}
std::string PnPush::registerDeviceStr(const std::string& token) { return App().registerDeviceStr(token); }
void PnPush::unRegisterDevice(const Callback& onSuccess, const Callback& onError) {
    App().unRegisterDevice(onSuccess, onError);
}
void PnPush::unRegisterDevice() { unRegisterDevice(nullptr, nullptr); }
void PnPush::setTag(const std::string& tag, const Callback& onSuccess, const Callback& onError) {
    App().setTag(tag, 1, onSuccess, onError);
}
void PnPush::setTag(const std::string& tag) { setTag(tag, nullptr, nullptr); }
void PnPush::delTag(const std::string& tag, const Callback& onSuccess, const Callback& onError) {
    App().setTag(tag, 2, onSuccess, onError);
}
void PnPush::delTag(const std::string& tag) { delTag(tag, nullptr, nullptr); }
NotificationValue PnPush::getBid(const Options& userInfo) { return PnPushClient::getBid(userInfo); }
void PnPush::handleReceiveNotification(const Options& userInfo, const Callback& onSuccess, const Callback& onError,
                                       const Callback& completion) {
    App().handleReceiveNotification(userInfo, onSuccess, onError, completion);
}
void PnPush::handleReceiveNotification(const Options& userInfo, const Callback& completion) {
    handleReceiveNotification(userInfo, nullptr, nullptr, completion);
}
void PnPush::handleReceiveNotification(const Options& userInfo) {
    handleReceiveNotification(userInfo, nullptr, nullptr, nullptr);
}
void PnPush::handleLaunching(const Options& options, const Callback& onSuccess, const Callback& onError) {
    App().handleLaunching(options, onSuccess, onError);
}
void PnPush::handleLaunching(const Options& options) { handleLaunching(options, nullptr, nullptr); }
uint32_t PnPush::getAccessID() { return App().getAccessID(); }
void PnPush::localNotification(int64_t fireDate, const std::string& alertBody, int64_t badge,
                               const std::string& alertAction, const std::map<std::string, std::string>& userInfo) {
    PnPushClient::localNotification(fireDate, alertBody, badge, alertAction, userInfo);
}
bool PnPush::localNotificationAtFrontEnd(const LocalNotification& notification, const std::string& key,
                                         const std::string& value) {
    return PnPushClient::localNotificationAtFrontEnd(notification, key, value);
}
void PnPush::delLocalNotification(const std::string& key, const std::string& value) {
    PnPushClient::delLocalNotification(key, value);
}
void PnPush::delLocalNotification(const LocalNotification& notification) {
    PnPushClient::delLocalNotification(notification);
}
void PnPush::clearLocalNotifications() { PnPushClient::clearLocalNotifications(); }
