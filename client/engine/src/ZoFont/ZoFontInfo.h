#pragma once

#include <cstdint>

#include "ZoBase.h"

// The font choice of a text: which font, how large, and how wide its stroke.
class ZoFontInfo : public ZoBase {
public:
    constexpr ZoFontInfo() : mFace(0), mSize(12), mOutline(0), mArtFile(0) {}
    constexpr ZoFontInfo(uint32_t face, int32_t size, int32_t outline, uint32_t artFile)
        : mFace(face), mSize(size), mOutline(outline), mArtFile(artFile) {}

    bool operator==(const ZoFontInfo& o) const {
        return mFace == o.mFace && mSize == o.mSize && mOutline == o.mOutline && mArtFile == o.mArtFile;
    }
    bool operator!=(const ZoFontInfo& o) const { return !(*this == o); }

    bool IsArt() const { return mArtFile != 0; }

    // Face 0, size 12, no stroke, system font.
    static const ZoFontInfo Default;

    // Index into ZoConfig::mSysFontVec, or into ZoConfig::mArtFontVec for art fonts.
    uint32_t mFace;
    // System fonts: points at 96 dpi; art fonts: glyph height in pixels.
    int32_t mSize;
    // Stroke width in pixels; 0 draws no stroke.
    int32_t mOutline;
    // 1 for an art font, 0 for a system font.
    uint32_t mArtFile;
};
