#pragma once

#include <cstdint>

#include "KestrelWindow.h"

namespace VeyGame {

// The broadcast strip (page type 34). So far it only takes the order to stop scrolling; its
// items come with the page's layout.
class BoardCastImpl : public KestrelWindow {
public:
    static const ZoRTTI sRTTI;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // Stops the strip and forgets its running item (at log-out).
    void Stop() { ++mStopCalls; }
    // Starts the strip with the broadcast notices (when new ones arrived).
    void Start() { ++mStartCalls; }

    std::int32_t mStopCalls = 0;
    std::int32_t mStartCalls = 0;
};

}  // namespace VeyGame
