#pragma once

#include "Core/AllocObject.h"

namespace VeyGame {

// One count-down of the timed round, in game seconds. A timer starts stopped; once started it
// counts down from its full time and, on reaching zero, is marked over and runs TimeOver once.
class BaseTimer : public Talum::AllocObject<Talum::StdAlloc> {
public:
    BaseTimer() = default;
    virtual ~BaseTimer() {}

    // The count-down: nothing while stopped or over; a remainder below 1 ms counts as run out.
    virtual void UpdateTimer(float dt);
    // The expiry action.
    virtual void TimeOver() {}

    // remaining / full, or 1 for a timer without a full time.
    float RemainPercentage() const;
    // Runs the timer out at once, whether it was running or not.
    void ForceTimeOver();

    float mFullTime = 0.0f;
    float mRemainTime = 0.0f;
    bool mOver = false;
    bool mStopped = true;
    // The stopped flag saved by the last pause.
    bool mStoppedBeforePause = true;
};

// Combo time (type 0): refreshes the round page's combo bar each tick and lights super mode on the
// page when it runs out.
class ComboTimer : public BaseTimer {
public:
    void UpdateTimer(float dt) override;
    void TimeOver() override;
};

// The round's own time (type 1).
class GameTimer : public BaseTimer {};

// The hint delay (type 2).
class PromptTimer : public BaseTimer {};

// Super mode (type 6): its remainder is set from outside, it never counts down by itself.
class SuperTimer : public BaseTimer {
public:
    void UpdateTimer(float dt) override { (void)dt; }
};

// Type 9: refreshes the round page's super-time bar each tick.
class GoodEraseTimer : public BaseTimer {
public:
    void UpdateTimer(float dt) override;
};

// Type 10: refreshes the round page's prompt-time bar each tick.
class PerfectEraseTimer : public BaseTimer {
public:
    void UpdateTimer(float dt) override;
};

}  // namespace VeyGame
