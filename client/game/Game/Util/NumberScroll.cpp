#include "NumberScroll.h"

namespace VeyGame {

void NumberScroll::Init(std::int64_t start, std::int64_t target, std::int32_t steps) {
    mStepsLeft = steps;
    mCurrent = start;
    mTarget = target;
    mDone = false;
    if (steps >= 1) {
        // One more than the even share, so that the last step never falls short of the target.
        const std::int64_t share = (target - start) / steps;
        mStep = target > start ? share + 1 : share - 1;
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
