#pragma once

#include <cstdint>

// The notice screens' manager. For now it only takes the request to hide the scrolling notice
// line, which nothing shows yet. Main thread.
class AnnouncementManager {
public:
    // Made on first use under a lock; lives for the run.
    static AnnouncementManager* sharedInstance();

    // Hides the scrolling notice line (animated or at once).
    void hideAlert(bool animated);
    // How many hide requests came.
    uint32_t hideRequests() const { return mHideRequests; }

private:
    AnnouncementManager() = default;
    uint32_t mHideRequests = 0;
};
