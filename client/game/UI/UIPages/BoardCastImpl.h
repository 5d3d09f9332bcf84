#pragma once

#include <cstdint>

#include "BoardCastUI.h"
#include "ControllerLinks.h"

namespace VeyGame {

// The broadcast strip (page type 34). So far it counts its starts and stops and keeps the
// controllers it reports to; its items come with the page's layout.
class BoardCastImpl : public BoardCastUI, public ControllerLinks {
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
