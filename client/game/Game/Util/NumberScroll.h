#pragma once

#include <cstdint>

namespace VeyGame {

// A rolling number of the result screens and the currency bars: a value that runs from a start to
// a target in a given number of steps, one step per Update, and lands exactly on the target. It
// counts in 64 bits, so that any two 32-bit amounts (signed or unsigned) roll without wrapping.
class NumberScroll {
public:
    // With steps below 1 the step of the previous run is kept.
    void Init(std::int64_t start, std::int64_t target, std::int32_t steps);
    // One step; 1 when the number had already finished, else 0.
    std::int32_t Update();

    std::int64_t GetCurrent() const { return mCurrent; }
    bool IsDone() const { return mDone; }

    std::int64_t mCurrent = 0;
    std::int64_t mTarget = 0;
    std::int64_t mStep = 0;
    std::int32_t mStepsLeft = 0;
    bool mDone = false;
};

}  // namespace VeyGame
