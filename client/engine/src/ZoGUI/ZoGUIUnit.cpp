/*
 * Converts GUI lengths between units and pixels. Both directions take their reference from
 * ReferenceLengths, which reads ZoConfig on each call, so one unit yields different pixels after
 * the desktop size or adapter setting changes.
 */
#include "ZoGUIUnit.h"

#include <algorithm>
#include <cmath>

#include "ZoConfig.h"

const ZoGUIUnit ZoGUIUnit::Zero(0.0f, 0.0f);
const ZoGUIUnit ZoGUIUnit::PositiveUnit(1.0f, 0.0f);
const ZoGUIUnit ZoGUIUnit::PositiveHalf(0.5f, 0.0f);
const ZoGUIUnit ZoGUIUnit::NegativeUnit(-1.0f, 0.0f);
const ZoGUIUnit ZoGUIUnit::NegativeHalf(-0.5f, 0.0f);

const ZoGUIUnitVec2 ZoGUIUnitVec2::Zero(0.0f, 0.0f, 0.0f, 0.0f);
const ZoGUIUnitVec2 ZoGUIUnitVec2::PositiveOne(1.0f, 0.0f, 1.0f, 0.0f);
const ZoGUIUnitVec2 ZoGUIUnitVec2::NegativeOne(-1.0f, 0.0f, -1.0f, 0.0f);

ZoVector2 ZoGUIUnitVec2::ReferenceLengths(bool perAxis) {
    float w = ZoConfig::mGUIDesktop.x;
    float h = ZoConfig::mGUIDesktop.y;
    if (perAxis) {
        return ZoVector2(w, h);
    }
    if (ZoConfig::mGUIAdapter != 0) {
        // Fit the design aspect ratio into the desktop.
        const float ax = w / ZoConfig::mOriDesktop.x;
        const float ay = h / ZoConfig::mOriDesktop.y;
        // The axis with the larger ratio is cut back. With an 800 by 600 design on an 800 by 900
        // desktop, ax is 1 and ay is 1.5, so h drops to 600 and the common length is 600 instead
        // of 800.
        if (ax < ay) {
            h = ZoConfig::mOriDesktop.y * ax;
        } else if (ax > ay) {
            w = ZoConfig::mOriDesktop.x * ay;
        }
    }
    const float len = std::min(w, h);
    return ZoVector2(len, len);
}

// Half away from zero, then truncated.
static float RoundPixel(float v) { return std::trunc(v > 0.0f ? v + 0.5f : v - 0.5f); }

ZoVector2 ZoGUIUnitVec2::ToReal(bool perAxis) const {
    const ZoVector2 len = ReferenceLengths(perAxis);
    // With k 0.5 and b -3 on a length of 101, 47.5 becomes 48.
    return ZoVector2(RoundPixel(x.b + len.x * x.k), RoundPixel(y.b + len.y * y.k));
}

void ZoGUIUnitVec2::ToUnit(bool perAxis, const ZoVector2& pixels) {
    const ZoVector2 len = ReferenceLengths(perAxis);
    x = ZoGUIUnit(len.x != 0.0f ? pixels.x / len.x : 0.0f, 0.0f);
    y = ZoGUIUnit(len.y != 0.0f ? pixels.y / len.y : 0.0f, 0.0f);
}
