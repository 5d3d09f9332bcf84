/*
 * Delivers notifications by walking a map whose keys are ever-growing ids, which is what makes the
 * order of calls the order of adding. Posting works from a list of ids, not from live iterators,
 * so observers may change the map while they are being called.
 */
#include "NamedNotificationCenter.h"

NamedNotificationCenter* NamedNotificationCenter::defaultCenter() {
    static NamedNotificationCenter center;
    return &center;
}

NamedNotificationCenter::ObserverId NamedNotificationCenter::addObserver(const std::string& name, Observer observer) {
    const ObserverId id = mNextId++;
    mObservers[id] = Entry{name, std::move(observer)};
    return id;
}

void NamedNotificationCenter::removeObserver(ObserverId id) { mObservers.erase(id); }

void NamedNotificationCenter::postNotification(const std::string& name,
                                               const std::map<std::string, std::string>& userInfo) {
    const NamedNotification notification{name, userInfo};
    std::vector<ObserverId> due;
    for (const auto& entry : mObservers) {
        if (entry.second.name == name) due.push_back(entry.first);
    }
    // An observer added during this post is not in the list and waits for the next one; an
    // observer removed before its turn is no longer found and is skipped.
    for (ObserverId id : due) {
        auto found = mObservers.find(id);
        if (found == mObservers.end()) continue;
        const Observer observer = found->second.observer;  // the observer may remove itself
        if (observer) observer(notification);
    }
}

size_t NamedNotificationCenter::observerCount(const std::string& name) const {
    size_t count = 0;
    for (const auto& entry : mObservers) count += entry.second.name == name ? 1 : 0;
    return count;
}
