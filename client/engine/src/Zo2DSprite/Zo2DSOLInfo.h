#pragma once

#include <array>
#include <cstdint>

#include "ZoBase.h"
#include "ZoColor.h"
#include "ZoMatrix4x4.h"
#include "ZoVector2.h"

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

    // Where the eight silhouettes of an outline of width w go, in drawing order: (-w, -w), (0, -w),
    // (w, -w), (-w, 0), (w, 0), (-w, w), (0, w), (w, w).
    static std::array<ZoVector2, 8> Offsets(float width) {
        std::array<ZoVector2, 8> offsets;
        size_t i = 0;
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (dx != 0 || dy != 0) {
                    offsets[i++] = ZoVector2(float(dx) * width, float(dy) * width);
                }
            }
        }
        return offsets;
    }
    // translation(offset) · matrix: the silhouette moves in the coordinates matrix maps to, so the
    // outline keeps its width at any scale.
    static ZoMatrix4x4 Shift(const ZoMatrix4x4& matrix, const ZoVector2& offset) {
        ZoMatrix4x4 moved = matrix;
        for (int c = 0; c < 4; ++c) {
            moved.m[4 * c] += offset.x * matrix.m[4 * c + 3];
            moved.m[4 * c + 1] += offset.y * matrix.m[4 * c + 3];
        }
        return moved;
    }

    // Non-zero when the outline is drawn.
    uint8_t mOutline;
    // In pixels of the final coordinates.
    uint8_t mWidth;
    ZoColor mColor;
};
