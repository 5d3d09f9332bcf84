/*
 * Reads the tables of a font through FreeType and joins them into a complete sfnt file in a single
 * buffer. BuildFontData works in two passes over a FontTableSource: the lengths fix the size of
 * the buffer, then each table is copied straight to its final offset and entered in the directory.
 * The tags, their order and the lengths from the first pass must therefore hold for the second. A
 * source that supplies only CopyTable still works through the base class versions of the other two
 * calls, at the price of temporary copies.
 */
#include "SystemFont.h"

#include <algorithm>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

namespace VeyGame {
namespace {

constexpr std::uint32_t kCffTag = 0x43464620u;  // "CFF "
constexpr std::uint32_t kTrueTypeVersion = 0x00010000u;
constexpr std::uint32_t kOpenTypeVersion = 0x4F54544Fu;  // "OTTO"

// Rounds up to a multiple of 4: 5 gives 8, 8 stays 8 and 0 stays 0.
std::size_t Padded(std::size_t length) { return (length + 3) & ~static_cast<std::size_t>(3); }

}  // namespace

// On failure the members stay null, and the methods below then answer with an empty result, 0 or
// false.
FreeTypeFontSource::FreeTypeFontSource(const std::string& path) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        return;
    }
    mLibrary = library;
    FT_Face face = nullptr;
    if (FT_New_Face(library, path.c_str(), 0, &face) == 0) {
        mFace = face;
    }
}

FreeTypeFontSource::~FreeTypeFontSource() {
    // The face goes first: FT_Done_FreeType also destroys the faces of its library, so the reverse
    // order would release the face twice.
    if (mFace != nullptr) {
        FT_Done_Face(static_cast<FT_Face>(mFace));
    }
    if (mLibrary != nullptr) {
        FT_Done_FreeType(static_cast<FT_Library>(mLibrary));
    }
}

std::vector<std::uint32_t> FreeTypeFontSource::GetTableTags() const {
    std::vector<std::uint32_t> tags;
    if (mFace == nullptr) {
        return tags;
    }
    FT_ULong count = 0;
    // With a null tag pointer FreeType returns the number of tables in place of a length. The call
    // fails for a font that is not stored as sfnt, which gives an empty list.
    if (FT_Sfnt_Table_Info(static_cast<FT_Face>(mFace), 0, nullptr, &count) != 0) {
        return tags;
    }
    for (FT_UInt i = 0; i < count; ++i) {
        FT_ULong tag = 0;
        FT_ULong length = 0;
        if (FT_Sfnt_Table_Info(static_cast<FT_Face>(mFace), i, &tag, &length) == 0) {
            tags.push_back(static_cast<std::uint32_t>(tag));
        }
    }
    return tags;
}

bool FreeTypeFontSource::CopyTable(std::uint32_t tag, std::vector<std::uint8_t>& bytes) const {
    bytes.clear();
    if (mFace == nullptr) {
        return false;
    }
    FT_ULong length = 0;
    // A null buffer with length 0 only asks for the table's size.
    if (FT_Load_Sfnt_Table(static_cast<FT_Face>(mFace), tag, 0, nullptr, &length) != 0) {
        return false;
    }
    bytes.resize(length);
    // An empty table counts as copied. The second call is skipped because FreeType would take
    // length 0 as another question for the size.
    if (length == 0) {
        return true;
    }
    if (FT_Load_Sfnt_Table(static_cast<FT_Face>(mFace), tag, 0, bytes.data(), &length) != 0) {
        bytes.clear();
        return false;
    }
    return true;
}

// Copies the whole table just to measure it, so a source with a cheaper way should override this.
// An empty table and a missing one both give 0.
std::size_t FontTableSource::TableLength(std::uint32_t tag) const {
    std::vector<std::uint8_t> bytes;
    return CopyTable(tag, bytes) ? bytes.size() : 0;
}

// The length must match exactly, and out is left untouched on failure.
bool FontTableSource::CopyTableTo(std::uint32_t tag, std::uint8_t* out, std::size_t length) const {
    std::vector<std::uint8_t> bytes;
    if (!CopyTable(tag, bytes) || bytes.size() != length) {
        return false;
    }
    std::copy(bytes.begin(), bytes.end(), out);
    return true;
}

std::size_t FreeTypeFontSource::TableLength(std::uint32_t tag) const {
    FT_ULong length = 0;
    if (mFace == nullptr || FT_Load_Sfnt_Table(static_cast<FT_Face>(mFace), tag, 0, nullptr, &length) != 0) {
        return 0;
    }
    return static_cast<std::size_t>(length);
}

bool FreeTypeFontSource::CopyTableTo(std::uint32_t tag, std::uint8_t* out, std::size_t length) const {
    // Tells FreeType how many bytes to read. It must not be 0, which would only ask for the size;
    // BuildFontData skips empty tables for that reason.
    FT_ULong got = static_cast<FT_ULong>(length);
    return mFace != nullptr && FT_Load_Sfnt_Table(static_cast<FT_Face>(mFace), tag, 0, out, &got) == 0 && got == length;
}

// The sum wraps at 32 bits, and bytes past the end count as 0 without being read. The five bytes
// 01 02 03 04 05 give 0x01020304 + 0x05000000 = 0x06020304.
std::uint32_t SystemFont::TableChecksum(const std::uint8_t* bytes, std::size_t length) {
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < length; i += 4) {
        std::uint32_t word = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            word = (word << 8) | (i + k < length ? bytes[i + k] : 0u);
        }
        sum += word;
    }
    return sum;
}

namespace {

// Writes big-endian into a vector or a string, keeping the low 16 bits of value. It does not grow
// the buffer, so at + 1 must already lie inside it.
template <class Bytes>
void Put16At(Bytes& out, std::size_t at, std::uint32_t value) {
    out[at] = static_cast<typename Bytes::value_type>(value >> 8);
    out[at + 1] = static_cast<typename Bytes::value_type>(value);
}

template <class Bytes>
void Put32At(Bytes& out, std::size_t at, std::uint32_t value) {
    Put16At(out, at, value >> 16);
    Put16At(out, at + 2, value);
}

// The font file built in data: the lengths first, then each table copied once, into its place.
template <class Bytes>
bool BuildFontData(const FontTableSource* font, Bytes& data) {
    data.clear();
    if (font == nullptr) {
        return false;
    }
    const std::vector<std::uint32_t> tags = font->GetTableTags();
    const std::size_t count = tags.size();
    // The header stores the table count in 16 bits.
    if (count > 0xFFFF) {
        return false;
    }
    std::vector<std::size_t> lengths(count);
    // 12 bytes of header and 16 for each directory entry: with 10 tables the first one starts at
    // 172.
    std::size_t total = 12 + 16 * count;
    bool cff = false;
    for (std::size_t i = 0; i < count; ++i) {
        lengths[i] = font->TableLength(tags[i]);
        total += Padded(lengths[i]);
        cff = cff || tags[i] == kCffTag;
    }
    data.assign(total, 0);
    std::uint32_t power = 1;
    std::uint32_t selector = 0;
    // Finds the largest power of two not above count, for the header's search fields. With 10
    // tables, power is 8 and selector 3, so searchRange is 128 and the last field 160 - 128 = 32.
    while (power * 2 <= count) {
        power *= 2;
        ++selector;
    }
    const std::uint32_t searchRange = count > 0 ? 16 * power : 0;
    Put32At(data, 0, cff ? kOpenTypeVersion : kTrueTypeVersion);
    Put16At(data, 4, static_cast<std::uint32_t>(count));
    Put16At(data, 6, searchRange);
    Put16At(data, 8, count > 0 ? selector : 0);
    Put16At(data, 10, static_cast<std::uint32_t>(16 * count) - searchRange);
    std::size_t offset = 12 + 16 * count;
    for (std::size_t i = 0; i < count; ++i) {
        // The cast lets a string's char buffer be filled as bytes. The buffer keeps its size from
        // here on, so the pointer stays valid.
        std::uint8_t* table = reinterpret_cast<std::uint8_t*>(&data[0]) + offset;
        // A table that cannot be copied is listed empty, as a source without it would list it.
        const std::size_t length = lengths[i] > 0 && font->CopyTableTo(tags[i], table, lengths[i]) ? lengths[i] : 0;
        // A failed copy may have written part of the table, so its space is zeroed again.
        if (length == 0) std::fill(table, table + lengths[i], 0);
        const std::size_t entry = 12 + 16 * i;
        Put32At(data, entry, tags[i]);
        Put32At(data, entry + 4, SystemFont::TableChecksum(table, length));
        Put32At(data, entry + 8, static_cast<std::uint32_t>(offset));
        Put32At(data, entry + 12, static_cast<std::uint32_t>(length));
        // Moves on by the length of the first pass even when the table is listed empty, which
        // keeps the offsets within the total reserved above.
        offset += Padded(lengths[i]);
    }
    return true;
}

}  // namespace

bool SystemFont::FontDataForFont(const FontTableSource* font, std::vector<std::uint8_t>& data) {
    return BuildFontData(font, data);
}

bool SystemFont::FontDataForFont(const FontTableSource* font, std::string& data) { return BuildFontData(font, data); }

}  // namespace VeyGame
