#pragma once

#include <cstdint>

#include "ZoPixelFormat.h"
#include "ZoTexturePalette.h"

// A texture palette that also hands out blank textures (ZoCommonTexture) for glyph pages, GUI
// pictures and downloads. Blank textures have no name and take no part in window-based release.
class ZoTexturePaletteEx : public ZoTexturePalette {
public:
    explicit ZoTexturePaletteEx(uint32_t capacity);

    // Takes the first free entry for a blank texture of that size and format; an entry that still
    // holds a texture is returned as it is. kInvalidIndex when the palette is full.
    uint32_t GetCommonTextureID(uint32_t width, uint32_t height, ZoPixelFormat format);
    // Deletes the blank texture and frees its entry.
    void DelCommonTexture(uint32_t index);
};
