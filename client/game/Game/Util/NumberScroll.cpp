#include "NumberScroll.h"

namespace VeyGame {

void NumberScroll::Init(std::int32_t start, std::int32_t target, std::int32_t steps) {
    mStepsLeft = steps;
    mCurrent = start;
    mTarget = target;
    mDone = false;
    if (steps >= 1) {
        // One more than the even share, so that the last step never falls short of the target.
        const std::int64_t share = (std::int64_t(target) - start) / steps;
        mStep = std::int32_t(target > start ? share + 1 : share - 1);
    }
}

std::int32_t NumberScroll::Update() {
    if (mDone || mStepsLeft == 0) {
        return 1;
    }
    --mStepsLeft;
    if (mStepsLeft < 0) {
        mCurrent = mTarget;
        mDone = true;
        return 0;
    }
    mCurrent += mStep;
    if (mStep >= 1) {
        if (mCurrent >= mTarget) {
            mCurrent = mTarget;
            mDone = true;
        }
    } else if (mStep <= -1) {
        if (mCurrent <= mTarget) {
            mCurrent = mTarget;
            mDone = true;
        }
    }
    return 0;
}

}  // namespace VeyGame
