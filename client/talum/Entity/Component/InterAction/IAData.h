#pragma once

#include <cstdint>

#include "Core/Vec2D.h"

namespace Talum {

// One touch as the interaction manager keeps it: positions in game points. The data of raw touch
// events (type 2).
struct InputData {
    Vec2D<int32_t> mPrevious;
    Vec2D<int32_t> mCurrent;
    uint32_t mID;

    InputData() : mID(0) {}
    InputData(const Vec2D<int32_t>& previous, const Vec2D<int32_t>& current, uint32_t id)
        : mPrevious(previous), mCurrent(current), mID(id) {}
};

// A rectangle in game points.
struct IARect {
    int32_t mLeft;
    int32_t mTop;
    int32_t mRight;
    int32_t mBottom;

    IARect() : mLeft(0), mTop(0), mRight(0), mBottom(0) {}
    IARect(int32_t left, int32_t top, int32_t right, int32_t bottom)
        : mLeft(left), mTop(top), mRight(right), mBottom(bottom) {}

    bool operator==(const IARect& o) const {
        return mLeft == o.mLeft && mTop == o.mTop && mRight == o.mRight && mBottom == o.mBottom;
    }
};

// The data of the touch entity events (ids 5 to 8): the interaction component's rectangles and
// the touch. The receiving components do the hit test themselves.
struct IATouchData {
    IARect mLocalRect;
    IARect mWorldRect;
    Vec2D<int32_t> mPrevious;
    Vec2D<int32_t> mCurrent;
    uint32_t mID;
};

}  // namespace Talum
