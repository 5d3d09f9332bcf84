#pragma once

#include <cstdint>
#include <vector>

#include "App/AppListener.h"

// Stands in for the game until its foundation exists: draws a sample gem and a line of text each
// frame, a gem under every finger that is down, and remembers the touches it was offered. Like the
// game's listener, it offers every touch to the touch manager and runs the manager's update before
// the input and its post-update after the HUD.
class ShellGame : public Talum::AppListener {
public:
    struct TouchCall {
        uint16_t type;
        uint32_t id;
        int16_t x;
        int16_t y;
        int16_t prevX;
        int16_t prevY;
    };

    void Pause();
    void Resume();
    void TimePause();

    void BeforeUpdateInput(float seconds) override;
    void AfterUpdateHUD(float seconds) override;
    void AfterDisplay() override;
    void AfterHUD() override;
    bool BeforeProcessInput(uint16_t type, uint32_t id, int16_t x, int16_t y, int16_t prevX,
                            int16_t prevY) override;

    // Every touch offered since the start, in order.
    std::vector<TouchCall> mTouches;
    // Clock reading (ms) when the game was last paused.
    int64_t mPausedAt = 0;
    // Frames drawn.
    uint32_t mFramesDrawn = 0;

private:
    struct Finger {
        uint32_t id;
        int16_t x;
        int16_t y;
    };
    std::vector<Finger> mFingers;
};
