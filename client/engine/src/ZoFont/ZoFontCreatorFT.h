#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "ZoObjectRef.h"

class ZoFontInfo;

// Renders glyphs of the system fonts (ZoConfig::mSysFontVec) with FreeType. One face per font
// file serves every size; the size is set again before each use. Main thread only.
class ZoFontCreatorFT : public ZoObjectRef {
public:
    static const ZoRTTI sRTTI;

    // The most bytes a glyph bitmap buffer grows to: glyphs of more pixels are refused.
    static constexpr uint32_t kBufferSize = 65536;
    // Drawn in place of a character the font lacks (white square).
    static constexpr uint32_t kMissingChar = 0x25A1;

    // One horizontal run of equal coverage, in the outline's pixel rows (y upwards).
    struct Span {
        int32_t x;
        int32_t y;
        int32_t length;
        uint8_t coverage;
    };

    // A font at one size and outline, and the scratch space of the last glyph made for it. The
    // buffers grow to the largest glyph made for the font (at most kBufferSize bytes): a font
    // of small text keeps small buffers.
    struct FontRecord {
        int32_t mLineHeight = 0;
        int32_t mAscender = 0;
        // At least width x height bytes of 8-bit coverage, rows top to bottom.
        std::vector<uint8_t> mFillBuffer;
        // The stroke around the fill, same size and origin (outlined glyphs only).
        std::vector<uint8_t> mStrokeBuffer;
        int32_t mWidth = 0;
        int32_t mHeight = 0;
        int32_t mBearingX = 0;
        int32_t mTop = 0;
        int32_t mAdvance = 0;
    };

    ZoFontCreatorFT();
    ~ZoFontCreatorFT() override;
    ZoFontCreatorFT(const ZoFontCreatorFT&) = delete;
    ZoFontCreatorFT& operator=(const ZoFontCreatorFT&) = delete;

    const ZoRTTI* GetRTTI() const override;

    // Makes sure the font record and the face exist and sets the face to the size; false when
    // the font has no face (unknown index, file missing or unreadable, size not positive).
    bool CreateFont(const ZoFontInfo& info);
    // Pixels: the size for art fonts, else the font's line height (0 without a face).
    int32_t GetLineHeight(const ZoFontInfo& info);
    // Pixels from the line's top to the baseline: 0 for art fonts, else the font's ascender.
    int32_t GetLineAscender(const ZoFontInfo& info);
    // Renders the character into the font record and returns it (reused by the next call), or
    // null when the font has no face, the glyph cannot be rendered or does not fit the buffers.
    FontRecord* CreateChar(const ZoFontInfo& info, uint32_t character);

    // FreeType's span callback: appends the spans of row y to the std::vector<Span> at user.
    static void Raster(int y, int count, const FT_Span* spans, void* user);

    // Frees every font record and closes every face.
    void DeleteFont();

private:
    // The record and face of the font, the face set to the size; null face when there is none.
    FT_Face PrepareFont(const ZoFontInfo& info, FontRecord** record);
    FontRecord* CreateCharRG(const ZoFontInfo& info, uint32_t character);
    FontRecord* CreateCharOL(const ZoFontInfo& info, uint32_t character);

    FT_Library mLibrary = nullptr;
    std::map<uint32_t, FontRecord*> mFonts;
    // Face index to face; a face that could not be opened is kept as null.
    std::map<uint32_t, FT_Face> mFaces;
    std::vector<Span> mFillSpans;
    std::vector<Span> mStrokeSpans;
};
