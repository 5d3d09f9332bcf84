#include "AdvertisementHelper.h"

AdvertisementHelper* AdvertisementHelper::sharedInstance() {
    static AdvertisementHelper* instance = new AdvertisementHelper();  // lives for the whole run
    return instance;
}

void AdvertisementHelper::getAdvertiseData(const std::string& openId) {
    std::lock_guard<std::mutex> guard(mLock);
    mQueries.push_back(openId);
}

std::vector<std::string> AdvertisementHelper::queries() {
    std::lock_guard<std::mutex> guard(mLock);
    return mQueries;
}

void AdvertisementHelper::clearQueries() {
    std::lock_guard<std::mutex> guard(mLock);
    mQueries.clear();
}
