#pragma once

#include <cstdint>

#include "Core/Singleton.h"

namespace VeyGame {

// Turns each frame's real milliseconds into game seconds: a speed factor, a running clock of game
// milliseconds, the frame rate over short windows, and a halt of the game update.
class GameCenter : public Talum::Singleton<GameCenter> {
public:
    enum State { kRunning = 0, kHaltRequested = 1, kHalted = 2 };

    // Called once a frame with the frame's real milliseconds (never negative); returns the frame's
    // game seconds (scaled by the speed factor).
    float ProcessWorldTime(int ms);
    // Called once a frame after the framework update: a requested halt becomes a halt.
    void PostProcessAfterUpdate();

    std::int32_t mTotalGameMs = 0;
    float mSpeedFactor = 1.0f;
    std::int32_t mState = kRunning;
    float mFrameRate = 0.0f;
    float mWindowLength = 0.65f;
    std::int32_t mWindowFrames = 0;
    float mWindowSeconds = 0.0f;
};

}  // namespace VeyGame
