#pragma once

#include "ZoBase.h"

// A colour of four floats, red, green, blue, alpha, each nominally 0 to 1.
class ZoColor : public ZoBase {
public:
    // Opaque white.
    constexpr ZoColor() : r(1.0f), g(1.0f), b(1.0f), a(1.0f) {}
    constexpr ZoColor(float red, float green, float blue, float alpha) : r(red), g(green), b(blue), a(alpha) {}

    bool operator==(const ZoColor& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const ZoColor& o) const { return !(*this == o); }
    // Component by component, alpha included.
    ZoColor operator*(const ZoColor& o) const { return ZoColor(r * o.r, g * o.g, b * o.b, a * o.a); }
    ZoColor operator*(float s) const { return ZoColor(r * s, g * s, b * s, a * s); }
    ZoColor operator+(const ZoColor& o) const { return ZoColor(r + o.r, g + o.g, b + o.b, a + o.a); }
    ZoColor operator-(const ZoColor& o) const { return ZoColor(r - o.r, g - o.g, b - o.b, a - o.a); }

    static const ZoColor White;
    static const ZoColor Black;
    static const ZoColor Red;
    static const ZoColor Green;
    static const ZoColor Blue;
    static const ZoColor Yellow;
    static const ZoColor Gray;
    // A light grey: all three channels 0.63.
    static const ZoColor Purple;
    static const ZoColor Golden;
    static const ZoColor Orange;
    static const ZoColor Transparent;

    float r;
    float g;
    float b;
    float a;
};
