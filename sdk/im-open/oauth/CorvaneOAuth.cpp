#include "CorvaneOAuth.h"

#include "KoApi.h"

CorvaneOAuth::CorvaneOAuth(const std::string& appId, CorvaneSessionDelegate* delegate)
    : mAppId(appId), mDelegate(delegate) {}

bool CorvaneOAuth::authorize(const std::vector<std::string>& permissions, bool inSafari) {
    (void)inSafari;
    mPermissions = permissions;
    return true;
}

bool CorvaneOAuth::HandleOpenURL(const std::string& url) {
    (void)url;
    return false;
}

int CorvaneOAuth::iphoneKoVersion() { return KoApi::isKoInstalled() ? 1 : 0; }
