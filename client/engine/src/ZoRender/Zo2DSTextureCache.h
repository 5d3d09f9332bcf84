#pragma once

#include "ZoTexturePaletteEx.h"

// The sprite texture cache: one palette of 1024 textures holding every sprite image's source
// texture, the glyph pages and the GUI pictures. Every 2D texture index is an index into it.
class Zo2DSTextureCache : public ZoTexturePaletteEx {
public:
    static constexpr uint32_t kCapacity = 1024;

    // The cache, null before Init and after ShutDown; it owns its textures.
    static ZoTexturePaletteEx* sInstance;

    // Creates the cache (a palette of 1024 entries) unless it exists.
    static void Init();
    // Deletes the cache and its textures.
    static void ShutDown();

    Zo2DSTextureCache() : ZoTexturePaletteEx(kCapacity) {}
};
