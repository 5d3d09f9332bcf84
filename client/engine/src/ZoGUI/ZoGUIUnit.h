#pragma once

#include "ZoBase.h"
#include "ZoVector2.h"

// One GUI length: k times a reference extent of the GUI desktop plus b pixels.
class ZoGUIUnit : public ZoBase {
public:
    constexpr ZoGUIUnit() : k(0.0f), b(0.0f) {}
    constexpr ZoGUIUnit(float fraction, float offset) : k(fraction), b(offset) {}

    ZoGUIUnit operator+(const ZoGUIUnit& o) const { return ZoGUIUnit(k + o.k, b + o.b); }
    ZoGUIUnit operator-(const ZoGUIUnit& o) const { return ZoGUIUnit(k - o.k, b - o.b); }
    ZoGUIUnit operator*(float s) const { return ZoGUIUnit(k * s, b * s); }
    bool operator==(const ZoGUIUnit& o) const { return k == o.k && b == o.b; }
    bool operator!=(const ZoGUIUnit& o) const { return !(*this == o); }

    static const ZoGUIUnit Zero;
    static const ZoGUIUnit PositiveUnit;
    static const ZoGUIUnit PositiveHalf;
    static const ZoGUIUnit NegativeUnit;
    static const ZoGUIUnit NegativeHalf;

    // Fraction of the reference extent.
    float k;
    // Offset in pixels.
    float b;
};

// A GUI position or size: a unit per axis.
//
// Reference extents (from ZoConfig): with the per-axis flag set, x is measured against the GUI
// desktop width and y against its height. With it clear, both axes use one length: the shorter
// side of the desktop, after the desktop has been fitted to the design aspect ratio when the
// GUI adapter is on. So by default shapes stay square; the flag lets each axis stretch.
class ZoGUIUnitVec2 : public ZoBase {
public:
    constexpr ZoGUIUnitVec2() : x(), y() {}
    constexpr ZoGUIUnitVec2(const ZoGUIUnit& ux, const ZoGUIUnit& uy) : x(ux), y(uy) {}
    constexpr ZoGUIUnitVec2(float xk, float xb, float yk, float yb) : x(xk, xb), y(yk, yb) {}

    ZoGUIUnitVec2 operator+(const ZoGUIUnitVec2& o) const { return ZoGUIUnitVec2(x + o.x, y + o.y); }
    ZoGUIUnitVec2 operator-(const ZoGUIUnitVec2& o) const { return ZoGUIUnitVec2(x - o.x, y - o.y); }
    ZoGUIUnitVec2 operator*(float s) const { return ZoGUIUnitVec2(x * s, y * s); }
    bool operator==(const ZoGUIUnitVec2& o) const { return x == o.x && y == o.y; }
    bool operator!=(const ZoGUIUnitVec2& o) const { return !(*this == o); }

    // Pixels, rounded half away from zero to whole pixels.
    ZoVector2 ToReal(bool perAxis) const;
    // Becomes the units of the given pixels (offsets 0, no rounding). An axis whose reference
    // length is 0 gets the fraction 0.
    void ToUnit(bool perAxis, const ZoVector2& pixels);

    // The reference lengths of the two axes under the current ZoConfig.
    static ZoVector2 ReferenceLengths(bool perAxis);

    static const ZoGUIUnitVec2 Zero;
    static const ZoGUIUnitVec2 PositiveOne;
    static const ZoGUIUnitVec2 NegativeOne;

    ZoGUIUnit x;
    ZoGUIUnit y;
};
