#pragma once

#include <cstdint>

namespace VeyGame {

// A rolling number of the result screens: a value that runs from a start to a target in a given
// number of steps, one step per Update, and lands exactly on the target.
class NumberScroll {
public:
    // With steps below 1 the step of the previous run is kept.
    void Init(std::int32_t start, std::int32_t target, std::int32_t steps);
    // One step; 1 when the number had already finished, else 0.
    std::int32_t Update();

    std::int32_t GetCurrent() const { return mCurrent; }
    bool IsDone() const { return mDone; }

    std::int32_t mCurrent = 0;
    std::int32_t mTarget = 0;
    std::int32_t mStep = 0;
    std::int32_t mStepsLeft = 0;
    bool mDone = false;
};

}  // namespace VeyGame
