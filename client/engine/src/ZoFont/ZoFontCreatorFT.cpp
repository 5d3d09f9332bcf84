/*
 * Turns characters into 8-bit coverage bitmaps with metrics, using FreeType. Each request goes
 * through PrepareFont, which finds or makes the record for a face, size and outline, opens the
 * face once and sets its size. CreateChar then draws a plain glyph or an outlined one into that
 * record's buffers. The next glyph of the same font overwrites them, so a caller must use the
 * result before asking for another. Open faces are shared between sizes, which is why the size is
 * set again on each request.
 */
#include "ZoFontCreatorFT.h"

#include <algorithm>
#include <cstring>

#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include "ZoConfig.h"
#include "ZoFontInfo.h"
#include "ubxDebug.h"
#include "ubxFile.h"

namespace {

// FreeType reads font files through the platform layer, so an updated font replaces the
// resources' copy.
unsigned long ReadStream(FT_Stream stream, unsigned long offset, unsigned char* buffer, unsigned long count) {
    ubxFile* file = static_cast<ubxFile*>(stream->descriptor.pointer);
    // FreeType uses a call with count 0 as a pure seek, where 0 means success and nonzero an
    // error. With a real count the result is the number of bytes read, so 0 is the failure.
    if (offset > stream->size) {
        return count == 0 ? 1 : 0;
    }
    // FreeType passes an absolute offset with each call, so the file is positioned each time.
    ubxFileSeek(file, static_cast<long>(offset), ubxFileSeekSet);
    if (count == 0) {
        return 0;
    }
    return static_cast<unsigned long>(ubxFileRead(buffer, 1, count, file));
}

// FreeType calls this when it is done with the stream. It ends both things OpenFace made: the open
// file and the heap record.
void CloseStream(FT_Stream stream) {
    ubxFileClose(static_cast<ubxFile*>(stream->descriptor.pointer));
    delete stream;
}

FT_Face OpenFace(FT_Library library, const std::string& path) {
    ubxFile* file = ubxFileOpen(path.c_str(), "rb", ubxUpgradePrefix);
    if (!file) {
        ubxLog("ZoFontCreatorFT: cannot open font file %s", path.c_str());
        return nullptr;
    }
    // On the heap because FreeType goes on reading through the record for as long as the face is
    // open.
    FT_Stream stream = new FT_StreamRec();
    stream->descriptor.pointer = file;
    stream->size = static_cast<unsigned long>(ubxFileGetSize(file));
    stream->pos = 0;
    stream->read = ReadStream;
    stream->close = CloseStream;

    FT_Open_Args args = {};
    args.flags = FT_OPEN_STREAM;
    args.stream = stream;
    FT_Face face = nullptr;
    // FreeType closes the stream itself, on failure as well as with the face.
    if (FT_Open_Face(library, &args, 0, &face) != 0) {
        ubxLog("ZoFontCreatorFT: %s is not a font FreeType can read", path.c_str());
        return nullptr;
    }
    return face;
}

// Direct mode draws into no bitmap: FreeType passes runs of covered pixels to Raster, which
// appends them to spans. The caller must empty the list first.
void RenderSpans(FT_Library library, FT_Outline* outline, std::vector<ZoFontCreatorFT::Span>* spans) {
    FT_Raster_Params params;
    std::memset(&params, 0, sizeof(params));
    params.flags = FT_RASTER_FLAG_AA | FT_RASTER_FLAG_DIRECT;
    params.gray_spans = ZoFontCreatorFT::Raster;
    params.user = spans;
    FT_Outline_Render(library, outline, &params);
}

}  // namespace

const ZoRTTI ZoFontCreatorFT::sRTTI("ZoFontCreatorFT", &ZoObjectRef::sRTTI);

const ZoRTTI* ZoFontCreatorFT::GetRTTI() const { return &sRTTI; }

ZoFontCreatorFT::ZoFontCreatorFT() {
    if (FT_Init_FreeType(&mLibrary) != 0) {
        ubxLog("ZoFontCreatorFT: FreeType did not start");
        // A null library is kept as a valid state: PrepareFont then logs and returns null for each
        // new face.
        mLibrary = nullptr;
    }
}

// The faces go first, because FT_Done_FreeType also ends the faces still open and closing them
// afterwards would touch freed memory.
ZoFontCreatorFT::~ZoFontCreatorFT() {
    DeleteFont();
    if (mLibrary) {
        FT_Done_FreeType(mLibrary);
    }
}

// Record pointers handed out earlier are invalid after this. Null entries stand for faces that
// failed to open; clearing them lets the next request try again.
void ZoFontCreatorFT::DeleteFont() {
    for (auto& entry : mFonts) {
        delete entry.second;
    }
    mFonts.clear();
    for (auto& entry : mFaces) {
        if (entry.second) {
            FT_Done_Face(entry.second);
        }
    }
    mFaces.clear();
}

// Sets *record even when it returns null, and the line metric functions rely on that.
FT_Face ZoFontCreatorFT::PrepareFont(const ZoFontInfo& info, FontRecord** record) {
    // Packs face, size and outline into one byte each: face 1, size 24 and outline 2 give
    // 0x01180200. Each has to lie in 0 to 255, or two fonts could share a key.
    const uint32_t key =
        (info.mFace << 24) | (static_cast<uint32_t>(info.mSize) << 16) | (static_cast<uint32_t>(info.mOutline) << 8);
    FontRecord*& font = mFonts[key];
    if (!font) {
        font = new FontRecord();
    }
    *record = font;

    auto it = mFaces.find(info.mFace);
    if (it == mFaces.end()) {
        FT_Face opened = nullptr;
        if (!mLibrary) {
            ubxLog("ZoFontCreatorFT: no FreeType library");
        } else if (info.mFace >= ZoConfig::mSysFontVec.size()) {
            ubxLog("ZoFontCreatorFT: no system font %u (the list holds %zu)", info.mFace, ZoConfig::mSysFontVec.size());
        } else {
            opened = OpenFace(mLibrary, ZoConfig::mSysFontVec[info.mFace]);
        }
        // A failed open is stored as null, so a missing font is tried and logged once and not for
        // each character.
        it = mFaces.emplace(info.mFace, opened).first;
    }
    FT_Face face = it->second;
    if (!face || info.mSize <= 0) {
        return nullptr;
    }

    const int32_t o = info.mOutline;
    const FT_F26Dot6 height = FT_F26Dot6(info.mSize) * 64 - 2 * FT_F26Dot6(o);
    // A refused size leaves the face at the last size set: glyphs would come out at that size.
    const FT_Error error = FT_Set_Char_Size(face, 0, height, 96, 96);
    if (error != 0) {
        ubxDebug("ZoFontCreatorFT: face %u refuses size %d with outline %d (error %d)", info.mFace, info.mSize, o,
                 static_cast<int>(error));
        return nullptr;
    }
    // Metrics are in 1/64 pixel, so 128 * o adds two pixels per unit of outline. A height of 2368
    // (37 pixels) with outline 2 gives (2368 + 256) >> 6 = 41.
    font->mLineHeight = static_cast<int32_t>((face->size->metrics.height + 128 * FT_Pos(o)) >> 6);
    font->mAscender = static_cast<int32_t>((face->size->metrics.ascender + 128 * FT_Pos(o)) >> 6);
    return face;
}

bool ZoFontCreatorFT::CreateFont(const ZoFontInfo& info) {
    FontRecord* record = nullptr;
    return PrepareFont(info, &record) != nullptr;
}

// Art fonts do not use FreeType; their size is the line height. If the font cannot be prepared,
// the record's present value is returned.
int32_t ZoFontCreatorFT::GetLineHeight(const ZoFontInfo& info) {
    if (info.IsArt()) {
        return info.mSize;
    }
    FontRecord* record = nullptr;
    PrepareFont(info, &record);
    return record->mLineHeight;
}

int32_t ZoFontCreatorFT::GetLineAscender(const ZoFontInfo& info) {
    if (info.IsArt()) {
        return 0;
    }
    FontRecord* record = nullptr;
    PrepareFont(info, &record);
    return record->mAscender;
}

// With outline 0 only the fill buffer is written; otherwise fill and stroke are both drawn at one
// common size.
ZoFontCreatorFT::FontRecord* ZoFontCreatorFT::CreateChar(const ZoFontInfo& info, uint32_t character) {
    return info.mOutline != 0 ? CreateCharOL(info, character) : CreateCharRG(info, character);
}

// FreeType's span callback: one call covers one row y, and user is the list RenderSpans passed in.
// The spans are copied because FreeType's array lasts only for the call.
void ZoFontCreatorFT::Raster(int y, int count, const FT_Span* spans, void* user) {
    std::vector<Span>* list = static_cast<std::vector<Span>*>(user);
    for (int i = 0; i < count; ++i) {
        list->push_back(Span{spans[i].x, y, spans[i].len, spans[i].coverage});
    }
}

ZoFontCreatorFT::FontRecord* ZoFontCreatorFT::CreateCharRG(const ZoFontInfo& info, uint32_t character) {
    FontRecord* font = nullptr;
    FT_Face face = PrepareFont(info, &font);
    if (!face) {
        return nullptr;
    }
    // Index 0 means the face has no such character. FT_Load_Char takes a character code, not an
    // index, so the substitute is a code as well.
    const FT_ULong code = FT_Get_Char_Index(face, character) != 0 ? character : kMissingChar;
    // A failed render returns nothing, so the last glyph's bitmap is never taken for this one.
    if (FT_Load_Char(face, code, FT_LOAD_RENDER) != 0) {
        ubxLog("ZoFontCreatorFT: cannot render character %u", character);
        return nullptr;
    }
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    const uint32_t width = bitmap.width;
    const uint32_t rows = bitmap.rows;
    // Multiplied in 64 bits, so a huge glyph cannot wrap round to a small product and pass the
    // limit.
    if (uint64_t(width) * rows > kBufferSize) {
        ubxLog("ZoFontCreatorFT: glyph of character %u is too large (%u x %u)", character, width, rows);
        return nullptr;
    }
    // The buffer only grows and is reused, so its size says nothing about the glyph; mWidth and
    // mHeight do.
    if (font->mFillBuffer.size() < size_t(width) * rows) font->mFillBuffer.resize(size_t(width) * rows);
    const int32_t pitch = bitmap.pitch;
    // A source row may be longer than the glyph is wide. The copy drops that padding, so rows in
    // the fill buffer follow each other at exactly width bytes.
    const uint32_t stride = static_cast<uint32_t>(pitch < 0 ? -pitch : pitch);
    for (uint32_t row = 0; row < rows; ++row) {
        // A negative pitch stores the bottom row first.
        const unsigned char* src = bitmap.buffer + (pitch < 0 ? (rows - 1 - row) : row) * stride;
        uint8_t* dst = font->mFillBuffer.data() + row * width;
        if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
            std::memcpy(dst, src, width);
        } else if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO) {
            for (uint32_t x = 0; x < width; ++x) {
                // Eight pixels share a byte, leftmost in the highest bit: pixel 10 is in byte 1
                // under the mask 0x80 >> 2 = 0x20.
                dst[x] = (src[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
            }
        } else {
            ubxLog("ZoFontCreatorFT: unexpected bitmap mode %d", int(bitmap.pixel_mode));
            return nullptr;
        }
    }
    font->mWidth = static_cast<int32_t>(width);
    font->mHeight = static_cast<int32_t>(rows);
    font->mAdvance = static_cast<int32_t>(slot->metrics.horiAdvance / 64);
    font->mBearingX = static_cast<int32_t>(slot->metrics.horiBearingX / 64);
    font->mTop = static_cast<int32_t>(slot->metrics.horiBearingY / 64);
    return font;
}

// Draws the glyph's shape and its widened border as two span lists, then paints both over one
// shared box so that the two buffers line up pixel for pixel.
ZoFontCreatorFT::FontRecord* ZoFontCreatorFT::CreateCharOL(const ZoFontInfo& info, uint32_t character) {
    FontRecord* font = nullptr;
    FT_Face face = PrepareFont(info, &font);
    if (!face) {
        return nullptr;
    }
    const FT_UInt index = FT_Get_Char_Index(face, character);
    // Embedded bitmaps are refused because they have no outline to widen.
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_BITMAP) != 0) {
        ubxLog("ZoFontCreatorFT: cannot load character %u", character);
        return nullptr;
    }
    const int32_t o = info.mOutline;
    const FT_GlyphSlot slot = face->glyph;
    // The lists are members reused from glyph to glyph, and rendering only appends to them.
    mFillSpans.clear();
    mStrokeSpans.clear();
    if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
        RenderSpans(mLibrary, &slot->outline, &mFillSpans);

        FT_Stroker stroker = nullptr;
        if (FT_Stroker_New(mLibrary, &stroker) == 0) {
            // The radius is in 1/64 pixel, so outline 2 gives 128, a border two pixels wide on
            // each side.
            FT_Stroker_Set(stroker, FT_Fixed(o) * 64, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
            FT_Glyph glyph = nullptr;
            if (FT_Get_Glyph(slot, &glyph) == 0) {
                // The outer border only; the source glyph is destroyed in exchange.
                FT_Glyph_StrokeBorder(&glyph, stroker, 0, 1);
                if (glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
                    RenderSpans(mLibrary, &reinterpret_cast<FT_OutlineGlyph>(glyph)->outline, &mStrokeSpans);
                }
                FT_Done_Glyph(glyph);
            }
            FT_Stroker_Done(stroker);
        }
    }

    // The advance grows by the outline width: 640 with outline 2 gives (640 + 128) / 64 = 12
    // pixels.
    font->mAdvance = static_cast<int32_t>((slot->advance.x + 64 * o) / 64);
    font->mBearingX = static_cast<int32_t>(slot->metrics.horiBearingX / 64);
    font->mTop = static_cast<int32_t>((slot->metrics.horiBearingY + 64 * o) / 64);

    // A glyph with nothing to draw, such as a space, is no failure: the record comes back with
    // zero size and the line height as its advance.
    if (mFillSpans.empty() || mStrokeSpans.empty()) {
        font->mWidth = 0;
        font->mHeight = 0;
        font->mBearingX = 0;
        font->mTop = 0;
        font->mAdvance = font->mLineHeight;
        return font;
    }

    int32_t minX = mFillSpans[0].x;
    int32_t maxX = minX;
    int32_t minY = mFillSpans[0].y;
    int32_t maxY = minY;
    for (const std::vector<Span>* list : {&mFillSpans, &mStrokeSpans}) {
        for (const Span& s : *list) {
            minX = std::min(minX, s.x);
            // A span's last pixel is x + length - 1: one that starts at 3 with length 4 ends at 6.
            maxX = std::max(maxX, s.x + s.length - 1);
            minY = std::min(minY, s.y);
            maxY = std::max(maxY, s.y);
        }
    }
    // Both ends count, hence the + 1.
    const int64_t width = int64_t(maxX) - minX + 1;
    const int64_t height = int64_t(maxY) - minY + 1;
    if (width * height > int64_t(kBufferSize)) {
        ubxLog("ZoFontCreatorFT: outlined glyph of character %u is too large (%lld x %lld)", character,
               static_cast<long long>(width), static_cast<long long>(height));
        return nullptr;
    }
    font->mWidth = static_cast<int32_t>(width);
    font->mHeight = static_cast<int32_t>(height);

    const auto fill = [&](const std::vector<Span>& spans, std::vector<uint8_t>& buffer) {
        if (buffer.size() < size_t(width * height)) buffer.resize(size_t(width * height));
        // Spans cover only inked pixels, so what the previous glyph left in the buffer must be
        // cleared.
        std::memset(buffer.data(), 0, size_t(width * height));
        for (const Span& s : spans) {
            if (s.length > 0) {
                // FreeType's y grows upwards while the buffer starts with the top row: with maxY
                // 20, a span at y 18 goes to row 2.
                uint8_t* row = buffer.data() + int64_t(maxY - s.y) * width;
                // Columns count from the shared minX: with minX -2, a span at x 3 starts in column
                // 5.
                std::memset(row + (s.x - minX), s.coverage, size_t(s.length));
            }
        }
    };
    fill(mFillSpans, font->mFillBuffer);
    fill(mStrokeSpans, font->mStrokeBuffer);
    return font;
}
