#pragma once

#include <cstdint>

#include "ZoBase.h"

// The layout of one decoded pixel. Codes 11 to 17 are block-compressed: their size counts bits per
// pixel, every other code's size counts bytes per pixel.
class ZoPixelFormat : public ZoBase {
public:
    enum Code : uint32_t {
        NONE = 0,
        L8 = 1,
        LA88 = 2,
        RGB565 = 3,
        RGBA4444 = 4,
        RGBA5551 = 5,
        RGB888 = 6,
        RGBA8888 = 7,
        A8 = 8,
        S8 = 9,
        D16 = 10,
        DXT1 = 11,
        DXT3 = 12,
        DXT5 = 13,
        PVRTC2_RGB = 14,
        PVRTC2_RGBA = 15,
        PVRTC4_RGB = 16,
        PVRTC4_RGBA = 17,
    };

    constexpr ZoPixelFormat() : mFormat(NONE) {}
    constexpr ZoPixelFormat(uint32_t code) : mFormat(code) {}  // NOLINT: codes convert freely

    constexpr operator uint32_t() const { return mFormat; }

    // The GL internal format and format (one value in GL ES 2.0); 0 outside codes 1 to 17.
    uint32_t GetAPIInternalFormat() const;
    uint32_t GetAPIFormat() const;
    // The GL component type; 0 outside codes 1 to 10.
    uint32_t GetAPIType() const;

    // Bytes per pixel, or bits per pixel for compressed codes; 0 outside codes 1 to 17.
    uint32_t GetPixelSize() const;
    // True for codes 11 to 17, whose level sizes count bits.
    bool IsCompressed() const { return mFormat >= DXT1 && mFormat <= PVRTC4_RGBA; }

    uint32_t mFormat;
};
