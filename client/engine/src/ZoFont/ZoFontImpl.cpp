/*
 * Turns strings into lines and textured glyph quads, for system fonts rendered by FreeType and art
 * fonts made of images. Measuring, wrapping and drawing share GetCharInfo, which finds or creates
 * a glyph record, and CharWidth, which turns it into whole pixels. Wrap cuts text into lines with
 * TakeWord and hands them to a callback that counts, keeps or draws them. Text drawing ends in
 * DrawLineImpl, whose quads reach Zo2DSRenderUtil through DrawGlyph. Init must run before
 * sInstance is used.
 */
#include "ZoFontImpl.h"

#include "Zo2DSImage.h"
#include "Zo2DSOLInfo.h"
#include "Zo2DSRenderUtil.h"
#include "ZoColor.h"
#include "ZoConfig.h"
#include "ZoFontCreatorFT.h"
#include "ZoFontDraw.h"
#include "ZoFontInfo.h"
#include "ZoFontTextureArt.h"
#include "ZoFontTextureSys.h"
#include "ZoMatrix4x4.h"
#include "ZoStringUtil.h"

namespace {

constexpr uint32_t kLineFeed = 10;

bool IsControl(uint32_t c) { return c < 32; }

// Digits, spaces, punctuation and accented letters fail this test, so TakeWord makes each a word
// of its own and a line can break next to it.
bool IsLatin(uint32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

void DropSysFonts() {
    if (ZoFontImpl::sInstance) {
        ZoFontImpl::sInstance->DelSysFont();
    }
}

}  // namespace

const ZoRTTI ZoFontImpl::sRTTI("ZoFontImpl", &ZoObjectRef::sRTTI);
ZoFontImpl* ZoFontImpl::sInstance = nullptr;

const ZoRTTI* ZoFontImpl::GetRTTI() const { return &sRTTI; }

void ZoFontImpl::Init() {
    if (!sInstance) {
        sInstance = new ZoFontImpl();
    }
    ZoConfig::mDelSysFontHook = DropSysFonts;
}

void ZoFontImpl::ShutDown() {
    // Another function may have taken the hook since Init; that one is left in place.
    if (ZoConfig::mDelSysFontHook == DropSysFonts) {
        ZoConfig::mDelSysFontHook = nullptr;
    }
    delete sInstance;
    sInstance = nullptr;
}

ZoFontImpl::~ZoFontImpl() {
    delete mCreator;
    mCreator = nullptr;
    for (ZoFontTextureSys* page : mSysPages) {
        delete page;
    }
    mSysPages.clear();
    for (ZoFontTextureArt* art : mArtTextures) {
        delete art;
    }
    mArtTextures.clear();
}

ZoFontCreatorFT* ZoFontImpl::GetFontCreator() {
    if (!mCreator) {
        mCreator = new ZoFontCreatorFT();
    }
    return mCreator;
}

// GetCharInfo hands out pointers to records owned by these pages, so no CharInfo of a system font
// may be held across this call. Art textures stay.
void ZoFontImpl::DelSysFont() {
    GetFontCreator()->DeleteFont();
    for (ZoFontTextureSys* page : mSysPages) {
        delete page;
    }
    mSysPages.clear();
}

// System glyphs of all sizes share the pages, which are searched before a glyph is added. Callers
// treat null differently: TakeWord skips the character, MearsureSizeW gives 0 and DrawLineImpl
// stops.
ZoFontTexture::CharInfo* ZoFontImpl::GetCharInfo(const ZoFontInfo& info, uint32_t character) {
    // A glyph whose key would share another's is not drawn rather than drawn as the other one.
    if (!ZoFontTexture::KeyHolds(info, character)) {
        return nullptr;
    }
    if (info.IsArt()) {
        if (mArtTextures.size() != ZoConfig::mArtFontVec.size()) {
            // A shorter list drops the textures of the fonts it no longer names.
            for (size_t i = ZoConfig::mArtFontVec.size(); i < mArtTextures.size(); ++i) {
                // The vector holds raw pointers, which resize would merely forget. When the list
                // shrinks from 5 fonts to 3, entries 3 and 4 are deleted here.
                delete mArtTextures[i];
            }
            mArtTextures.resize(ZoConfig::mArtFontVec.size(), nullptr);
        }
        if (info.mFace >= mArtTextures.size()) {
            return nullptr;
        }
        ZoFontTextureArt*& art = mArtTextures[info.mFace];
        if (!art) {
            art = new ZoFontTextureArt(info);
        }
        return art->GetCharInfo(info, character);
    }
    for (ZoFontTextureSys* page : mSysPages) {
        if (ZoFontTexture::CharInfo* found = page->GetCharInfo(info, character)) {
            return found;
        }
    }
    // The last page alone takes new glyphs, since a page is added only after the one before it
    // reported itself full.
    if (!mSysPages.empty()) {
        ZoFontTextureSys* last = mSysPages.back();
        if (ZoFontTexture::CharInfo* added = last->AddCharInfo(info, character)) {
            return added;
        }
        // Only a full page calls for a new one; a glyph that does not exist never will.
        if (!last->WasFull()) {
            return nullptr;
        }
    }
    ZoFontTextureSys* page = new ZoFontTextureSys();
    mSysPages.push_back(page);
    return page->AddCharInfo(info, character);
}

bool ZoFontImpl::HasFonts(const ZoFontInfo& info) {
    return info.IsArt() ? !ZoConfig::mArtFontVec.empty() : !ZoConfig::mSysFontVec.empty();
}

// An art image 32 pixels high at size 24 gives 24 / 32 = 0.75.
float ZoFontImpl::GlyphScale(const ZoFontInfo& info, const ZoFontTexture::CharInfo& glyph) {
    if (!info.IsArt()) {
        return 1.0f;
    }
    const int32_t height = glyph.mGlyphRect.bottom - glyph.mGlyphRect.top;
    // An image without height cannot be brought to a size; it is drawn as it is.
    return height > 0 ? float(info.mSize) / float(height) : 1.0f;
}

// The cast drops the fraction: an advance of 33 at scale 0.75 is 24.75 and becomes 24.
// DrawLineImpl moves its pen by this same value, so drawn text keeps to the measured widths.
int32_t ZoFontImpl::CharWidth(const ZoFontInfo& info, const ZoFontTexture::CharInfo& glyph) {
    return static_cast<int32_t>(GlyphScale(info, glyph) * float(glyph.mAdvance));
}

int32_t ZoFontImpl::GetLineHeight(const ZoFontInfo& info) {
    return info.IsArt() ? info.mSize : GetFontCreator()->GetLineHeight(info);
}

// With letters 10 wide, a gap of 1 and a limit of 30, "hello" grows to 11 and 22, then 33 is too
// much: the word is "he", the width 22, consumed 2, and Wrap goes on with "llo". An empty word
// means that the text ran out or that the next character with a glyph is wider than the limit.
int32_t ZoFontImpl::TakeWord(const std::wstring& text, size_t pos, const ZoFontInfo& info, const ZoFontDraw& draw,
                             int32_t limit, std::wstring& word, size_t& consumed) {
    word.clear();
    int32_t width = 0;
    size_t i = pos;
    for (; i < text.size(); ++i) {
        const uint32_t c = static_cast<uint32_t>(text[i]);
        // A control character can only open a word and adds no width. Latin letters may follow it
        // in the same word; any other character ends it.
        if (IsControl(c)) {
            if (!word.empty()) {
                break;
            }
            word += text[i];
            continue;
        }
        const ZoFontTexture::CharInfo* glyph = GetCharInfo(info, c);
        if (!glyph) {
            // Left out of the word yet counted in consumed, so Wrap does not come back to it.
            continue;
        }
        const int32_t next = width + CharWidth(info, *glyph) + draw.mHorzGrap;
        if (IsLatin(c)) {
            if (next > limit) {
                break;
            }
            word += text[i];
            width = next;
        } else {
            if (!word.empty() || next > limit) {
                break;
            }
            word += text[i];
            width = next;
            // The break skips the loop's own increment. Without this line consumed would miss the
            // character and Wrap would take it again.
            ++i;
            break;
        }
    }
    consumed = i - pos;
    return width;
}

int32_t ZoFontImpl::GetWordInfo(const std::wstring& text, const ZoFontInfo& info, const ZoFontDraw& draw, int32_t limit,
                                std::wstring& word) {
    size_t consumed = 0;
    return TakeWord(text, 0, info, draw, limit, word, consumed);
}

// The gap goes between characters, not after the last: three glyphs of 10 with a gap of 2 measure
// 34, while the pen of DrawLine moves 36. Line feeds are passed over like other control
// characters.
int32_t ZoFontImpl::MearsureSizeW(const std::wstring& text, const ZoFontInfo& info, const ZoFontDraw& draw) {
    if (!HasFonts(info)) {
        return 0;
    }
    int32_t width = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const uint32_t c = static_cast<uint32_t>(text[i]);
        if (IsControl(c)) {
            continue;
        }
        const ZoFontTexture::CharInfo* glyph = GetCharInfo(info, c);
        if (!glyph) {
            return 0;
        }
        width += CharWidth(info, *glyph);
        if (i + 1 != text.size()) {
            width += draw.mHorzGrap;
        }
    }
    return width;
}

// e is the width used on the current line, gaps included. pos moves only when a word is accepted
// or a line feed ends the line, so a word that did not fit is taken again for the next line. "a\n"
// gives one line, "a\n\nb" three.
void ZoFontImpl::Wrap(const std::wstring& text, const ZoFontInfo& info, const ZoFontDraw& draw, int32_t width,
                      int32_t startWidth, const LineSink& onLine) {
    std::wstring line;
    std::wstring word;
    int32_t e = startWidth;
    size_t pos = 0;
    while (pos < text.size()) {
        if (static_cast<uint32_t>(text[pos]) == kLineFeed) {
            if (!onLine(line, true)) {
                return;
            }
            line.clear();
            e = 0;
            ++pos;
            continue;
        }
        size_t consumed = 0;
        const int32_t g = TakeWord(text, pos, info, draw, width, word, consumed);
        // Either the text is used up or a character is wider than a whole line. The line collected
        // so far is still handed out below; the remaining text is dropped.
        if (word.empty() && g == 0) {
            break;
        }
        // The gap after the word may hang over the edge. With width 100, gap 2 and 88 pixels used,
        // a word of 14 fits, as 88 + 14 - 2 = 100; one of 15 does not.
        if (width < e + g - draw.mHorzGrap) {
            // On a fresh line the same word would fail again for ever, so the wrapping ends. A
            // negative gap or width can lead here.
            if (e == 0) {
                break;
            }
            if (!onLine(line, false)) {
                return;
            }
            line.clear();
            e = 0;
            continue;
        }
        line += word;
        e += g;
        pos += consumed;
    }
    if (!line.empty()) {
        onLine(line, false);
    }
}

int32_t ZoFontImpl::MearsureSizeH(const std::wstring& text, const ZoFontInfo& info, const ZoFontDraw& draw,
                                  const ZoRect& rect, bool singleLine) {
    if (!HasFonts(info) || rect.left >= rect.right || rect.top >= rect.bottom) {
        return 0;
    }
    const int32_t lineHeight = GetLineHeight(info) + draw.mVertGrap;
    if (singleLine) {
        return lineHeight;
    }
    int32_t lines = 0;
    Wrap(text, info, draw, rect.right - rect.left, 0, [&lines](const std::wstring&, bool) { return ++lines > 0; });
    return lines * lineHeight;
}

// Text narrower than rect gets a rectangle of its own width and is aligned both ways. Wrapped
// text, which includes text exactly as wide as rect, takes the full width, so only the vertical
// alignment moves it.
ZoRect ZoFontImpl::MearsureRect(const std::wstring& text, const ZoFontInfo& info, const ZoFontDraw& draw,
                                const ZoRect& rect, bool singleLine, uint8_t align) {
    if (!HasFonts(info) || (!singleLine && (rect.left >= rect.right || rect.top >= rect.bottom))) {
        return ZoRect::Empty;
    }
    const int32_t W = rect.right - rect.left;
    const int32_t w = MearsureSizeW(text, info, draw);
    ZoRect result;
    if (singleLine || w < W) {
        result = ZoRect(rect.left, rect.top, rect.left + w, rect.top + GetLineHeight(info) + draw.mVertGrap);
        if (align < 9) {
            // align 4 is centre (4 % 3 = 1) and middle (4 / 3 = 1). In a rect from 10 to 110, text
            // 40 wide shifts by (100 - 40) / 2 = 30 and spans 40 to 80.
            switch (align % 3) {
                case 1:
                    result.left += (W - w) / 2;
                    result.right += (W - w) / 2;
                    break;
                case 2:
                    result.left = rect.right - w;
                    result.right = rect.right;
                    break;
                default:
                    break;
            }
        }
    } else {
        result = ZoRect(rect.left, rect.top, rect.right, rect.top + MearsureSizeH(text, info, draw, rect, false));
    }
    if (align < 9) {
        const int32_t height = result.bottom - result.top;
        switch (align / 3) {
            case 1: {
                const int32_t shift = (rect.bottom - rect.top - height) / 2;
                result.top += shift;
                result.bottom += shift;
                break;
            }
            case 2:
                result.top = rect.bottom - height;
                result.bottom = rect.bottom;
                break;
            default:
                break;
        }
    }
    return result;
}

// The callback returns false to stop Wrap after one line. Characters without a glyph are missing
// from the result, so it can be shorter than the stretch of text it covers. It is empty when not
// even the first character fits.
std::wstring ZoFontImpl::GetWidthText(const std::wstring& text, const ZoFontInfo& info, const ZoFontDraw& draw,
                                      int32_t width) {
    std::wstring result;
    if (!HasFonts(info)) {
        return result;
    }
    // The first line of the wrapping, with the line feed that ends it.
    Wrap(text, info, draw, width, 0, [&result](const std::wstring& line, bool atLineFeed) {
        result = line;
        if (atLineFeed) {
            result += wchar_t(kLineFeed);
        }
        return false;
    });
    return result;
}

// Treats the text as one unwrapped line. With glyphs 10 wide and a gap of 2, offsets 0 to 11 give
// index 0 and offset 12 gives 1. Past the end the result is the number of characters counted.
int32_t ZoFontImpl::GetCharIndex(const std::wstring& text, const ZoFontInfo& info, const ZoFontDraw& draw,
                                 int32_t offset) {
    if (!HasFonts(info) || offset < 0) {
        return 0;
    }
    int32_t x = 0;
    int32_t index = 0;
    for (wchar_t ch : text) {
        const uint32_t c = static_cast<uint32_t>(ch);
        if (c == kLineFeed) {
            continue;
        }
        int32_t span = 0;
        if (!IsControl(c)) {
            if (const ZoFontTexture::CharInfo* glyph = GetCharInfo(info, c)) {
                span = CharWidth(info, *glyph) + draw.mHorzGrap;
            }
        }
        if (offset >= x && offset < x + span) {
            return index;
        }
        ++index;
        x += span;
    }
    return index;
}

ZoVector2 ZoFontImpl::DrawTextA(const std::string& text, const ZoFontInfo& info, const ZoFontDraw& draw,
                                const ZoRect& rect, bool singleLine, bool usePosition, const ZoVector2& position) {
    return DrawTextW(ZoStringUtil::UTF8ToUnicode(text), info, draw, rect, singleLine, usePosition, position);
}

ZoVector2 ZoFontImpl::DrawTextW(const std::wstring& text, const ZoFontInfo& info, const ZoFontDraw& draw,
                                const ZoRect& rect, bool singleLine, bool usePosition, const ZoVector2& position) {
    if (!HasFonts(info)) {
        return position;
    }
    ZoVector2 pen = usePosition ? position : ZoVector2(float(rect.left), float(rect.top));
    if (singleLine) {
        return DrawLine(text, info, draw, pen);
    }
    const float lineStep = float(GetLineHeight(info) + draw.mVertGrap);
    Wrap(text, info, draw, rect.right - rect.left, static_cast<int32_t>(pen.x) - rect.left,
         [&](const std::wstring& line, bool) {
             DrawLine(line, info, draw, pen);
             pen = ZoVector2(float(rect.left), pen.y + lineStep);
             return true;
         });
    return pen;
}

void ZoFontImpl::DrawTextTrans(const std::wstring& text, const ZoFontInfo& info, const ZoFontDraw& draw,
                               const ZoRect& rect, bool singleLine, const ZoMatrix4x4& m) {
    if (!HasFonts(info)) {
        return;
    }
    // The pen and the wrapping stay in untransformed pixels, so a scaling m does not change where
    // lines break.
    ZoVector2 pen(float(rect.left), float(rect.top));
    if (singleLine) {
        DrawLineTrans(text, info, draw, pen, m);
        return;
    }
    const float lineStep = float(GetLineHeight(info) + draw.mVertGrap);
    Wrap(text, info, draw, rect.right - rect.left, 0, [&](const std::wstring& line, bool) {
        DrawLineTrans(line, info, draw, pen, m);
        pen = ZoVector2(float(rect.left), pen.y + lineStep);
        return true;
    });
}

ZoVector2 ZoFontImpl::DrawLine(const std::wstring& text, const ZoFontInfo& info, const ZoFontDraw& draw,
                               const ZoVector2& position) {
    return DrawLineImpl(text, info, draw, position, nullptr);
}

ZoVector2 ZoFontImpl::DrawLineTrans(const std::wstring& text, const ZoFontInfo& info, const ZoFontDraw& draw,
                                    const ZoVector2& position, const ZoMatrix4x4& m) {
    return DrawLineImpl(text, info, draw, position, &m);
}

ZoVector2 ZoFontImpl::DrawLineImpl(const std::wstring& text, const ZoFontInfo& info, const ZoFontDraw& draw,
                                   const ZoVector2& position, const ZoMatrix4x4* m) {
    static const int32_t kShadowSteps[8][2] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}, {-1, 0}, {0, -1}, {1, 0}, {0, 1}};
    const bool art = info.IsArt();
    const float ascender = float(art ? 0 : GetFontCreator()->GetLineAscender(info));
    const uint32_t texEnv = art ? 1 : 3;
    ZoVector2 pen = position;
    for (wchar_t ch : text) {
        const uint32_t c = static_cast<uint32_t>(ch);
        if (IsControl(c)) {
            continue;
        }
        const ZoFontTexture::CharInfo* glyph = GetCharInfo(info, c);
        if (!glyph) {
            // TakeWord has already removed such characters from wrapped text, so this concerns
            // lines passed in unwrapped.
            return pen;
        }
        const float s = GlyphScale(info, *glyph);
        // Under a transform, 0 is chosen only if the glyph scale and both diagonal elements are 1.
        // A pure translation keeps 0; a turn by 90 degrees makes the diagonal 0 and gets 1.
        uint32_t filter = art ? 1 : 0;
        if (m) {
            filter = (s == 1.0f && m->m[0] == 1.0f && m->m[5] == 1.0f) ? 0 : 1;
        }
        const auto drawAt = [&](const ZoRect& rect, float x, float y, const ZoColor& color, uint32_t env) {
            if (m) {
                DrawCharTrans(glyph->mTexIndex, rect, x, y, s, color, env, filter, *m);
            } else {
                DrawChar(glyph->mTexIndex, rect, x, y, color, env, filter, ZoVector2(s, s));
            }
        };
        const float x = pen.x + float(glyph->mBearingX);
        // The baseline lies ascender pixels below the line's top, and the glyph starts mTop pixels
        // above it: pen 100, ascender 20 and mTop 15 give 105.
        const float y = pen.y - float(glyph->mTop) + ascender;

        const int32_t o = info.mOutline;
        if (o != 0) {
            if (art) {
                for (const ZoVector2& d : Zo2DSOLInfo::Offsets(float(o))) {
                    drawAt(glyph->mGlyphRect, x + d.x, y + d.y, draw.mStrokeColor, 3);
                }
            } else {
                drawAt(glyph->mStrokeRect, x, y, draw.mStrokeColor, 3);
            }
        }
        if (draw.mDrawFlag & ZoFontDraw::kShadow) {
            const int32_t dx = draw.mShadowOrien < 8 ? kShadowSteps[draw.mShadowOrien][0] : 0;
            const int32_t dy = draw.mShadowOrien < 8 ? kShadowSteps[draw.mShadowOrien][1] : 0;
            // Direction 0 with width 2 puts copies at offsets (1, 1) and (2, 2); width 0 draws
            // none.
            for (uint32_t j = 1; j <= draw.mShadowWidth; ++j) {
                drawAt(glyph->mGlyphRect, x + float(dx) * float(j), y + float(dy) * float(j), draw.mShadowColor, 3);
            }
        }
        drawAt(glyph->mGlyphRect, x, y, draw.mNormalColor, texEnv);
        pen.x += float(CharWidth(info, *glyph) + draw.mHorzGrap);
    }
    if ((draw.mDrawFlag & ZoFontDraw::kUnderline) && Zo2DSRenderUtil::sInstance) {
        if (m) {
            Zo2DSRenderUtil::sInstance->DrawRect(ZoVector2(position.x, position.y + ascender),
                                                 ZoVector2(pen.x, position.y + ascender + 1), *m, draw.mNormalColor);
        } else {
            const float y = position.y + float(info.mSize);
            Zo2DSRenderUtil::sInstance->DrawRect(ZoVector2(position.x, y), ZoVector2(pen.x, y + 1),
                                                 ZoMatrix4x4::Identity, draw.mNormalColor);
        }
    }
    return pen;
}

namespace {

// A glyph drawn as a temporary image: the glyph rectangle of its page, blended, no file.
void DrawGlyph(uint32_t texIndex, const ZoRect& glyphRect, const ZoMatrix4x4& matrix, const ZoColor& color,
               uint32_t texEnv, uint32_t filter) {
    if (!Zo2DSRenderUtil::sInstance) {
        return;
    }
    // The casts need texture positions and sizes of at most 32767. The image is a local, so its
    // address holds only during the DrawImage call.
    Zo2DSImage image(0xFFFFFFFFu, std::string(), Zo2DSImage::kNoTexture, static_cast<int16_t>(glyphRect.left),
                     static_cast<int16_t>(glyphRect.top), static_cast<int16_t>(glyphRect.right - glyphRect.left),
                     static_cast<int16_t>(glyphRect.bottom - glyphRect.top), true, nullptr);
    Zo2DSRenderUtil::sInstance->DrawImage(&image, matrix, color, texEnv, filter, 0, 0, -1, -1, -1, -1, false, texIndex);
}

// Scale, then translation.
ZoMatrix4x4 GlyphMatrix(float x, float y, float sx, float sy) {
    ZoMatrix4x4 m;
    m.m[0] = sx;
    m.m[5] = sy;
    m.m[12] = x;
    m.m[13] = y;
    return m;
}

}  // namespace

void ZoFontImpl::DrawChar(uint32_t texIndex, const ZoRect& glyphRect, float x, float y, const ZoColor& color,
                          uint32_t texEnv, uint32_t filter, const ZoVector2& scale) {
    DrawGlyph(texIndex, glyphRect, GlyphMatrix(x, y, scale.x, scale.y), color, texEnv, filter);
}

void ZoFontImpl::DrawCharTrans(uint32_t texIndex, const ZoRect& glyphRect, float x, float y, float scale,
                               const ZoColor& color, uint32_t texEnv, uint32_t filter, const ZoMatrix4x4& m) {
    // The glyph matrix stands on the right so that the glyph is scaled and placed in its line
    // first and m then acts on the result.
    DrawGlyph(texIndex, glyphRect, m * GlyphMatrix(x, y, scale, scale), color, texEnv, filter);
}
