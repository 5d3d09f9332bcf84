/*
 * Advances the game clock by scaled frame time, measures the frame rate and completes a requested
 * halt after the update.
 */
#include "GameCenter.h"

namespace VeyGame {

float GameCenter::ProcessWorldTime(int ms) {
    const float scaled = mSpeedFactor * static_cast<float>(ms);
    // The cast drops the fraction: 15 ms at factor 0.5 adds 7.
    mTotalGameMs += static_cast<std::int32_t>(scaled);
    const float seconds = scaled / 1000.0f;
    mWindowSeconds += seconds;
    mWindowFrames += 1;
    if (mWindowSeconds > mWindowLength) {
        mFrameRate = static_cast<float>(mWindowFrames) / mWindowSeconds;
        mWindowFrames = 0;
        mWindowSeconds = 0.0f;
    }
    return seconds;
}

void GameCenter::PostProcessAfterUpdate() {
    if (mState == kHaltRequested) {
        mState = kHalted;
    }
}

}  // namespace VeyGame
