/*
 * Provides inline component arithmetic on triples of floats, plus dot and cross products. Plain
 * operators return a new vector, while the compound ones change the left operand and return it for
 * chaining.
 */
#pragma once

#include "ZoBase.h"

// A 3-vector of floats.
class ZoVector3 : public ZoBase {
public:
    constexpr ZoVector3() : x(0.0f), y(0.0f), z(0.0f) {}
    constexpr ZoVector3(float vx, float vy, float vz) : x(vx), y(vy), z(vz) {}

    ZoVector3 operator+(const ZoVector3& o) const { return ZoVector3(x + o.x, y + o.y, z + o.z); }
    ZoVector3 operator-(const ZoVector3& o) const { return ZoVector3(x - o.x, y - o.y, z - o.z); }
    ZoVector3 operator-() const { return ZoVector3(-x, -y, -z); }
    ZoVector3 operator*(float s) const { return ZoVector3(x * s, y * s, z * s); }
    // Component by component.
    ZoVector3 operator*(const ZoVector3& o) const { return ZoVector3(x * o.x, y * o.y, z * o.z); }
    // No check for zero: with IEEE floats the components become infinite, or NaN for 0 / 0.
    ZoVector3 operator/(float s) const { return ZoVector3(x / s, y / s, z / s); }
    ZoVector3& operator+=(const ZoVector3& o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    ZoVector3& operator-=(const ZoVector3& o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    ZoVector3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    // Compares exactly, so results of rounded arithmetic need a tolerance instead; NaN never
    // compares equal.
    bool operator==(const ZoVector3& o) const { return x == o.x && y == o.y && z == o.z; }
    bool operator!=(const ZoVector3& o) const { return !(*this == o); }

    float Dot(const ZoVector3& o) const { return x * o.x + y * o.y + z * o.z; }
    // Operand order sets the sign: unit x cross unit y gives unit z, and swapping them gives its
    // negative. Parallel or zero vectors give the zero vector.
    ZoVector3 Cross(const ZoVector3& o) const {
        return ZoVector3(y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x);
    }
    float Length() const;

    static const ZoVector3 Zero;
    static const ZoVector3 PositiveOne;
    static const ZoVector3 NegativeOne;
    static const ZoVector3 PositiveUnitX;
    static const ZoVector3 PositiveUnitY;
    static const ZoVector3 PositiveUnitZ;
    static const ZoVector3 NegativeUnitX;
    static const ZoVector3 NegativeUnitY;
    static const ZoVector3 NegativeUnitZ;

    float x;
    float y;
    float z;
};
