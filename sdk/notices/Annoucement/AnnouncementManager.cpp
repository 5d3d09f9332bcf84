#include "AnnouncementManager.h"

#include <mutex>

AnnouncementManager* AnnouncementManager::sharedInstance() {
    static std::mutex lock;
    std::lock_guard<std::mutex> guard(lock);
    static AnnouncementManager* instance = new AnnouncementManager();  // lives for the whole run
    return instance;
}

void AnnouncementManager::hideAlert(bool animated) {
    (void)animated;
    ++mHideRequests;
}
