#pragma once

#include <cstdint>

#include "ZoTexture.h"

class ZoRect;

// A blank texture of a given size and format, filled by uploading pixel rectangles (glyph pages,
// downloaded pictures). The GL object is rounded up to powers of two; the requested size is the
// image size.
class ZoCommonTexture : public ZoTexture {
public:
    static const ZoRTTI sRTTI;

    ZoCommonTexture(uint32_t width, uint32_t height, ZoPixelFormat format);

    const ZoRTTI* GetRTTI() const override;

    // Makes an empty GL object when there is none; true when it did.
    bool RecreateGLTexture() override;
    // Writes tightly packed pixels of the texture's format into rect (right and bottom exclusive)
    // of level 0. data must hold rect's width x height pixels. Nothing for compressed formats.
    void Upload(const ZoRect& rect, const void* data);
};
