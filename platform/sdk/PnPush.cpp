#include "PnPush.h"

#include <cstdio>

uint32_t PnPush::sAccessId = 0;
std::string PnPush::sAppKey;
bool PnPush::sStarted = false;
bool PnPush::sUnregistered = false;
uint32_t PnPush::sReceived = 0;
std::vector<std::string> PnPush::sShown;

void PnPush::startApp(uint32_t accessId, const std::string& appKey) {
    sAccessId = accessId;
    sAppKey = appKey;
    sStarted = true;
}

void PnPush::initForReregister(const Callback& block) {
    sUnregistered = false;
    if (block) block();
}

bool PnPush::isUnRegisterStatus() { return sUnregistered; }

void PnPush::handleLaunching(const Options& options) { (void)options; }

void PnPush::handleLaunching(const Options& options, const Callback& onSuccess, const Callback& onError) {
    (void)options;
    (void)onError;
    if (onSuccess) onSuccess();
}

std::string PnPush::registerDevice(const std::vector<uint8_t>& token, const Callback& onSuccess,
                                   const Callback& onError) {
    (void)onError;
    std::string text;
    char hex[3];
    for (uint8_t byte : token) {
        std::snprintf(hex, sizeof hex, "%02x", byte);
        text += hex;
    }
    if (onSuccess) onSuccess();
    return text;
}

void PnPush::handleReceiveNotification(const Options& userInfo) {
    (void)userInfo;
    ++sReceived;
}

bool PnPush::localNotificationAtFrontEnd(const LocalNotification& notification, const std::string& key,
                                         const std::string& value) {
    auto found = notification.userInfo.find(key);
    if (found == notification.userInfo.end() || found->second != value) return false;
    sShown.push_back(notification.alertBody);
    return true;
}

void PnPush::delLocalNotification(const LocalNotification& notification) {
    NotificationCenter::Get()->cancel(notification);
}
