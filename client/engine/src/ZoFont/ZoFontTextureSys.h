#pragma once

#include <cstdint>

#include "ZoFontTexture.h"

// A glyph page of the system fonts: one 1024 x 512 alpha texture in Zo2DSTextureCache, filled
// shelf by shelf, left to right, with one clear texel around every glyph so that scaled text,
// sampled linearly, does not take in its neighbours. Glyphs are rendered by the font engine's creator.
// The whole game's path fills half a page; a page takes half a megabyte for the whole run, and a
// full one opens the next.
class ZoFontTextureSys : public ZoFontTexture {
public:
    static const ZoRTTI sRTTI;

    static constexpr int32_t kPageWidth = 1024;
    static constexpr int32_t kPageHeight = 512;
    // Clear texels between neighbouring glyphs and between a glyph and the page's edges.
    static constexpr int32_t kGap = 1;

    // Takes a blank A8 texture of the page's size from the sprite texture cache.
    ZoFontTextureSys();
    // Gives the texture back.
    ~ZoFontTextureSys() override;

    const ZoRTTI* GetRTTI() const override;

    // Renders the character and places it (with its stroke beside it when outlined); null when
    // there is no glyph or the page has no room (see WasFull).
    CharInfo* AddCharInfo(const ZoFontInfo& info, uint32_t character) override;
    // Whether the last AddCharInfo failed for lack of room, so that a new page would help.
    bool WasFull() const { return mWasFull; }

    // Places a bitmap of width x height bytes (null uploads nothing) and returns the rectangle of its
    // texels (the clear gap around it not included).
    ZoRect Upload(int32_t width, int32_t height, const uint8_t* bitmap);

    uint32_t GetTexIndex() const { return mTexIndex; }
    int32_t GetPenX() const { return mPenX; }
    int32_t GetShelfY() const { return mShelfY; }
    int32_t GetShelfHeight() const { return mShelfHeight; }

private:
    // Whether count places of width x height fit from the given pen and shelf onwards.
    static bool Fits(int32_t width, int32_t height, int32_t count, int32_t penX, int32_t shelfY, int32_t shelfHeight);

    uint32_t mTexIndex;
    int32_t mPenX = 0;
    int32_t mShelfY = 0;
    int32_t mShelfHeight = 0;
    bool mWasFull = false;
};
