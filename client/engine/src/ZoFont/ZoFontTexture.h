#pragma once

#include <cstddef>
#include <cstdint>
#include <map>

#include "ZoObjectRef.h"
#include "ZoRectangle.h"

class ZoFontInfo;

// A glyph cache over one texture: the glyph records of the characters placed in it, by key.
class ZoFontTexture : public ZoObjectRef {
public:
    static const ZoRTTI sRTTI;

    // Where a character's pixels are and how it is placed.
    struct CharInfo {
        // Index in Zo2DSTextureCache; 0xFFFFFFFF for none.
        uint32_t mTexIndex = 0xFFFFFFFFu;
        // Pixels from the pen to the glyph's left edge.
        int32_t mBearingX = 0;
        // Pixels from the baseline up to the glyph's top edge.
        int32_t mTop = 0;
        // Pixels the pen moves after the glyph.
        int32_t mAdvance = 0;
        uint32_t mChar = 0;
        // The glyph's pixels in the texture, right and bottom exclusive.
        ZoRect mGlyphRect;
        // The stroke's pixels (system fonts with an outline); the glyph's place for other system
        // glyphs, zero for art glyphs.
        ZoRect mStrokeRect;
    };

    ZoFontTexture() = default;
    ~ZoFontTexture() override;
    ZoFontTexture(const ZoFontTexture&) = delete;
    ZoFontTexture& operator=(const ZoFontTexture&) = delete;

    const ZoRTTI* GetRTTI() const override;

    // The record of the character in this texture, or null when it was never added.
    virtual CharInfo* GetCharInfo(const ZoFontInfo& info, uint32_t character);
    // Places the character in this texture and returns its record (owned here), or null.
    virtual CharInfo* AddCharInfo(const ZoFontInfo& info, uint32_t character) = 0;

    // The cache key: the character in bits 0-15, the outline in bits 16-19, the size in bits 20-27
    // and the face in bits 28-31. Only meaningful where KeyHolds is true.
    static uint32_t MakeKey(const ZoFontInfo& info, uint32_t character);
    // Whether the key keeps info and character apart from every other: characters below 0x10000,
    // and for system fonts faces below 16, sizes from 0 to 255 and outlines from 0 to 15 (larger
    // values would share the key, and so the glyph, of smaller ones). Art glyphs do not depend on
    // face, size or outline: each art face has its own texture.
    static bool KeyHolds(const ZoFontInfo& info, uint32_t character);

    size_t GetCharCount() const { return mChars.size(); }

protected:
    // Keeps record (owned from then on) under the key of info and character; returns it.
    CharInfo* StoreCharInfo(const ZoFontInfo& info, uint32_t character, CharInfo* record);

    std::map<uint32_t, CharInfo*> mChars;
};
