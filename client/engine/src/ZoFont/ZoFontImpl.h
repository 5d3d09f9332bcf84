#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ZoFontTexture.h"
#include "ZoObjectRef.h"
#include "ZoRectangle.h"
#include "ZoVector2.h"

class ZoColor;
class ZoFontCreatorFT;
class ZoFontDraw;
class ZoFontInfo;
class ZoFontTextureArt;
class ZoFontTextureSys;
class ZoMatrix4x4;

// Measures, wraps and draws all visible text. Characters come from glyph pages of the system
// fonts or from the images of art fonts; each is drawn as a textured quad through
// Zo2DSRenderUtil. Widths and positions are pixels with y downwards; a pen position is the top
// left of a line. Main thread only.
class ZoFontImpl : public ZoObjectRef {
public:
    static const ZoRTTI sRTTI;

    // The singleton, null before Init and after ShutDown.
    static ZoFontImpl* sInstance;
    // Creates the singleton unless it exists and lets the engine drop system fonts through it.
    static void Init();
    // Deletes the singleton with its creator, pages and art textures.
    static void ShutDown();

    ZoFontImpl() = default;
    ~ZoFontImpl() override;
    ZoFontImpl(const ZoFontImpl&) = delete;
    ZoFontImpl& operator=(const ZoFontImpl&) = delete;

    const ZoRTTI* GetRTTI() const override;

    // The FreeType creator (owned here), made on first call.
    ZoFontCreatorFT* GetFontCreator();
    // The glyph record of the character (owned by its glyph texture), or null.
    ZoFontTexture::CharInfo* GetCharInfo(const ZoFontInfo& info, uint32_t character);
    // Closes the system fonts and deletes their glyph pages (the font list changed).
    void DelSysFont();

    // Takes the word at the start of text: a run of Latin letters or one other character, cut at
    // limit pixels. Returns its width, one horizontal gap per character included.
    int32_t GetWordInfo(const std::wstring& text, const ZoFontInfo& info, const ZoFontDraw& draw, int32_t limit,
                        std::wstring& word);
    // The width of text on one line; 0 when a character has no glyph.
    int32_t MearsureSizeW(const std::wstring& text, const ZoFontInfo& info, const ZoFontDraw& draw);
    // The height of text wrapped into rect (one line's height with singleLine).
    int32_t MearsureSizeH(const std::wstring& text, const ZoFontInfo& info, const ZoFontDraw& draw, const ZoRect& rect,
                          bool singleLine);
    // The rectangle text occupies in rect; align is 3 x vertical (top, middle, bottom) + horizontal
    // (left, centre, right); 9 and above align nothing.
    ZoRect MearsureRect(const std::wstring& text, const ZoFontInfo& info, const ZoFontDraw& draw, const ZoRect& rect,
                        bool singleLine, uint8_t align);
    // The leading words of text that fit in width, up to and including a first line feed.
    std::wstring GetWidthText(const std::wstring& text, const ZoFontInfo& info, const ZoFontDraw& draw, int32_t width);
    // The index (line feeds not counted) of the character under the x offset from the text's start.
    int32_t GetCharIndex(const std::wstring& text, const ZoFontInfo& info, const ZoFontDraw& draw, int32_t offset);

    // Converts UTF-8 text and draws it with DrawTextW.
    ZoVector2 DrawTextA(const std::string& text, const ZoFontInfo& info, const ZoFontDraw& draw, const ZoRect& rect,
                        bool singleLine, bool usePosition, const ZoVector2& position);
    // Draws text wrapped into rect (lines are not clipped to its height), starting at position
    // when usePosition is set, else at the rectangle's top left. Returns the pen after the text.
    ZoVector2 DrawTextW(const std::wstring& text, const ZoFontInfo& info, const ZoFontDraw& draw, const ZoRect& rect,
                        bool singleLine, bool usePosition, const ZoVector2& position);
    // Draws one line from position with stroke, shadow and underline; ends at a character without
    // a glyph. Returns the pen after the last character drawn (y unchanged).
    ZoVector2 DrawLine(const std::wstring& text, const ZoFontInfo& info, const ZoFontDraw& draw,
                       const ZoVector2& position);
    // One glyph rectangle of a texture, scaled by scale and placed with its top left at (x, y).
    void DrawChar(uint32_t texIndex, const ZoRect& glyphRect, float x, float y, const ZoColor& color, uint32_t texEnv,
                  uint32_t filter, const ZoVector2& scale);
    // The same under the transform m (applied after the glyph's placement).
    void DrawTextTrans(const std::wstring& text, const ZoFontInfo& info, const ZoFontDraw& draw, const ZoRect& rect,
                       bool singleLine, const ZoMatrix4x4& m);
    ZoVector2 DrawLineTrans(const std::wstring& text, const ZoFontInfo& info, const ZoFontDraw& draw,
                            const ZoVector2& position, const ZoMatrix4x4& m);
    void DrawCharTrans(uint32_t texIndex, const ZoRect& glyphRect, float x, float y, float scale, const ZoColor& color,
                       uint32_t texEnv, uint32_t filter, const ZoMatrix4x4& m);

    // The line height: the size for art fonts, else the font's line height.
    int32_t GetLineHeight(const ZoFontInfo& info);

    // The system glyph pages, in creation order (owned here).
    const std::vector<ZoFontTextureSys*>& GetSysPages() const { return mSysPages; }

private:
    // Gets a finished line and whether a line feed ended it; false stops the wrapping.
    using LineSink = std::function<bool(const std::wstring& line, bool atLineFeed)>;
    // The greedy wrapping of text into lines of width pixels, the first line already holding
    // startWidth pixels. onLine gets every finished line, also the empty ones of line feeds, and
    // the last one when it is not empty.
    void Wrap(const std::wstring& text, const ZoFontInfo& info, const ZoFontDraw& draw, int32_t width,
              int32_t startWidth, const LineSink& onLine);
    // GetWordInfo from text[pos]; consumed is the number of characters taken from the text,
    // which also counts characters without a glyph that were skipped.
    int32_t TakeWord(const std::wstring& text, size_t pos, const ZoFontInfo& info, const ZoFontDraw& draw,
                     int32_t limit, std::wstring& word, size_t& consumed);
    // Whether the font list the info selects has entries.
    static bool HasFonts(const ZoFontInfo& info);
    // s x advance: art glyphs are scaled to the size.
    static float GlyphScale(const ZoFontInfo& info, const ZoFontTexture::CharInfo& glyph);
    // The shared body of DrawLine and DrawLineTrans; m null draws untransformed.
    ZoVector2 DrawLineImpl(const std::wstring& text, const ZoFontInfo& info, const ZoFontDraw& draw,
                           const ZoVector2& position, const ZoMatrix4x4* m);
    static int32_t CharWidth(const ZoFontInfo& info, const ZoFontTexture::CharInfo& glyph);

    ZoFontCreatorFT* mCreator = nullptr;
    std::vector<ZoFontTextureSys*> mSysPages;
    std::vector<ZoFontTextureArt*> mArtTextures;
};
