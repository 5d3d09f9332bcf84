#include "PushHelper.h"

PushHelper* PushHelper::sharedInstance() {
    static PushHelper* instance = new PushHelper();  // lives for the whole run
    return instance;
}

void PushHelper::sendDeviceAndUserInfo(const std::string& openId) {
    std::lock_guard<std::mutex> guard(mLock);
    mSends.push_back({Send::kDeviceAndUserInfo, openId});
}

void PushHelper::sendPushDeviceInfoWithopenId(const std::string& openId) {
    std::lock_guard<std::mutex> guard(mLock);
    mSends.push_back({Send::kPushDeviceInfo, openId});
}

std::vector<PushHelper::Send> PushHelper::sends() {
    std::lock_guard<std::mutex> guard(mLock);
    return mSends;
}

void PushHelper::clearSends() {
    std::lock_guard<std::mutex> guard(mLock);
    mSends.clear();
}
