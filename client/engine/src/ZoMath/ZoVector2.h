/*
 * Provides inline component arithmetic on pairs of floats. Plain operators return a new vector,
 * while the compound ones change the left operand and return it for chaining.
 */
#pragma once

#include "ZoBase.h"

// A 2-vector of floats; in 2D drawing, pixels with y downwards.
class ZoVector2 : public ZoBase {
public:
    constexpr ZoVector2() : x(0.0f), y(0.0f) {}
    constexpr ZoVector2(float vx, float vy) : x(vx), y(vy) {}

    ZoVector2 operator+(const ZoVector2& o) const { return ZoVector2(x + o.x, y + o.y); }
    ZoVector2 operator-(const ZoVector2& o) const { return ZoVector2(x - o.x, y - o.y); }
    ZoVector2 operator-() const { return ZoVector2(-x, -y); }
    ZoVector2 operator*(float s) const { return ZoVector2(x * s, y * s); }
    // Component by component.
    ZoVector2 operator*(const ZoVector2& o) const { return ZoVector2(x * o.x, y * o.y); }
    // The divisor is not checked: with IEEE floats, zero gives infinities, or NaN where the
    // component is zero too.
    ZoVector2 operator/(float s) const { return ZoVector2(x / s, y / s); }
    ZoVector2& operator+=(const ZoVector2& o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    ZoVector2& operator-=(const ZoVector2& o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    ZoVector2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    // Exact comparison without tolerance: 0 equals -0, and a vector holding NaN differs even from
    // itself.
    bool operator==(const ZoVector2& o) const { return x == o.x && y == o.y; }
    bool operator!=(const ZoVector2& o) const { return !(*this == o); }

    // Zero for perpendicular vectors; (1, 2) with (3, 4) gives 3 + 8 = 11.
    float Dot(const ZoVector2& o) const { return x * o.x + y * o.y; }
    float Length() const;

    static const ZoVector2 Zero;
    static const ZoVector2 PositiveOne;
    static const ZoVector2 NegativeOne;
    static const ZoVector2 PositiveUnitX;
    static const ZoVector2 PositiveUnitY;
    static const ZoVector2 NegativeUnitX;
    static const ZoVector2 NegativeUnitY;

    float x;
    float y;
};
