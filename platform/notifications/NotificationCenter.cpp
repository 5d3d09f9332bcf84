/*
 * Holds the one shared centre and cancels by equality: the first scheduled entry with the same
 * body and user info goes, whatever its fire date.
 */
#include "NotificationCenter.h"

#include <algorithm>

NotificationCenter* NotificationCenter::Get() {
    static NotificationCenter center;
    return &center;
}

void NotificationCenter::cancel(const LocalNotification& notification) {
    auto found = std::find(mScheduled.begin(), mScheduled.end(), notification);
    if (found != mScheduled.end()) mScheduled.erase(found);
}
