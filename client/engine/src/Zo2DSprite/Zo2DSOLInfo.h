#pragma once

#include <cstdint>

#include "ZoBase.h"
#include "ZoColor.h"

// Outline settings of a sprite: drawn as eight silhouettes around it when on.
class Zo2DSOLInfo : public ZoBase {
public:
    Zo2DSOLInfo() : mOutline(0), mWidth(1), mColor(ZoColor::Black) {}
    Zo2DSOLInfo(uint8_t outline, uint8_t width, const ZoColor& color)
        : mOutline(outline), mWidth(width), mColor(color) {}

    bool operator!=(const Zo2DSOLInfo& o) const {
        return mOutline != o.mOutline || mWidth != o.mWidth || mColor != o.mColor;
    }
    bool operator==(const Zo2DSOLInfo& o) const { return !(*this != o); }

    bool IsOn() const { return mOutline != 0; }

    // Non-zero when the outline is drawn.
    uint8_t mOutline;
    // In pixels of the final coordinates.
    uint8_t mWidth;
    ZoColor mColor;
};
