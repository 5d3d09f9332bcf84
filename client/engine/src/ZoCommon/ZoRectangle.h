#pragma once

#include <cstdint>

#include "ZoBase.h"

// An integer rectangle; (left, top) and (right, bottom) are opposite corners, in pixels.
class ZoRect : public ZoBase {
public:
    constexpr ZoRect() : left(0), top(0), right(0), bottom(0) {}
    constexpr ZoRect(int32_t l, int32_t t, int32_t r, int32_t b) : left(l), top(t), right(r), bottom(b) {}

    bool operator==(const ZoRect& o) const {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
    bool operator!=(const ZoRect& o) const { return !(*this == o); }

    int32_t Width() const { return right - left; }
    int32_t Height() const { return bottom - top; }

    // All zero.
    static const ZoRect Empty;

    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
};
