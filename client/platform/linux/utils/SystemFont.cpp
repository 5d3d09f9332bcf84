#include "SystemFont.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

namespace VeyGame {
namespace {

constexpr std::uint32_t kCffTag = 0x43464620u;  // "CFF "
constexpr std::uint32_t kTrueTypeVersion = 0x00010000u;
constexpr std::uint32_t kOpenTypeVersion = 0x4F54544Fu;  // "OTTO"

void Put16(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t value) {
    out[at] = static_cast<std::uint8_t>(value >> 8);
    out[at + 1] = static_cast<std::uint8_t>(value);
}

void Put32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t value) {
    out[at] = static_cast<std::uint8_t>(value >> 24);
    out[at + 1] = static_cast<std::uint8_t>(value >> 16);
    out[at + 2] = static_cast<std::uint8_t>(value >> 8);
    out[at + 3] = static_cast<std::uint8_t>(value);
}

std::size_t Padded(std::size_t length) { return (length + 3) & ~static_cast<std::size_t>(3); }

}  // namespace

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
    if (FT_Load_Sfnt_Table(static_cast<FT_Face>(mFace), tag, 0, nullptr, &length) != 0) {
        return false;
    }
    bytes.resize(length);
    if (length == 0) {
        return true;
    }
    if (FT_Load_Sfnt_Table(static_cast<FT_Face>(mFace), tag, 0, bytes.data(), &length) != 0) {
        bytes.clear();
        return false;
    }
    return true;
}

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

bool SystemFont::FontDataForFont(const FontTableSource* font, std::vector<std::uint8_t>& data) {
    data.clear();
    if (font == nullptr) {
        return false;
    }
    const std::vector<std::uint32_t> tags = font->GetTableTags();
    const std::size_t count = tags.size();
    if (count > 0xFFFF) {
        return false;
    }
    // One copy per table, so each is read once and the sizes are known before writing.
    std::vector<std::vector<std::uint8_t>> tables(count);
    std::size_t total = 12 + 16 * count;
    bool cff = false;
    for (std::size_t i = 0; i < count; ++i) {
        if (!font->CopyTable(tags[i], tables[i])) {
            tables[i].clear();
        }
        total += Padded(tables[i].size());
        cff = cff || tags[i] == kCffTag;
    }
    data.assign(total, 0);
    std::uint32_t power = 1;
    std::uint32_t selector = 0;
    while (power * 2 <= count) {
        power *= 2;
        ++selector;
    }
    const std::uint32_t searchRange = count > 0 ? 16 * power : 0;
    Put32(data, 0, cff ? kOpenTypeVersion : kTrueTypeVersion);
    Put16(data, 4, static_cast<std::uint32_t>(count));
    Put16(data, 6, searchRange);
    Put16(data, 8, count > 0 ? selector : 0);
    Put16(data, 10, static_cast<std::uint32_t>(16 * count) - searchRange);
    std::size_t offset = 12 + 16 * count;
    for (std::size_t i = 0; i < count; ++i) {
        const std::vector<std::uint8_t>& table = tables[i];
        const std::size_t entry = 12 + 16 * i;
        Put32(data, entry, tags[i]);
        Put32(data, entry + 4, TableChecksum(table.data(), table.size()));
        Put32(data, entry + 8, static_cast<std::uint32_t>(offset));
        Put32(data, entry + 12, static_cast<std::uint32_t>(table.size()));
        std::copy(table.begin(), table.end(), data.begin() + static_cast<std::ptrdiff_t>(offset));
        offset += Padded(table.size());
    }
    return true;
}

}  // namespace VeyGame
