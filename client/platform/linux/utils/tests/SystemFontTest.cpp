/*
 * Checks the font file that SystemFont::FontDataForFont builds: a 12-byte header, a 16-byte
 * directory entry per table, then the tables padded to four bytes. Two tests feed it made-up
 * tables through TableSource and read the result back at fixed offsets. The last one passes an
 * installed font through FreeTypeFontSource and lets FreeType open both the original and the
 * rebuilt bytes.
 */
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H
#include <gtest/gtest.h>

#include "SystemFont.h"

namespace VeyGame {
namespace {

const char* const kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Packs four characters with the first in the top byte, as font files store tags. Shorter names
// need their padding space, as in "CFF ". The uint8_t casts keep a negative char from spilling
// ones into the higher bytes.
std::uint32_t Tag(const char* text) {
    return (std::uint32_t(std::uint8_t(text[0])) << 24) | (std::uint32_t(std::uint8_t(text[1])) << 16) |
           (std::uint32_t(std::uint8_t(text[2])) << 8) | std::uint32_t(std::uint8_t(text[3]));
}

// Font files are big-endian: bytes 01 00 read as 256. The caller makes sure that at + 1 lies
// inside the data.
std::uint32_t Read16(const std::vector<std::uint8_t>& d, std::size_t at) { return (d[at] << 8) | d[at + 1]; }
std::uint32_t Read32(const std::vector<std::uint8_t>& d, std::size_t at) {
    return (Read16(d, at) << 16) | Read16(d, at + 2);
}

// Tables of our own making, in the order given.
class TableSource : public FontTableSource {
public:
    void Add(std::uint32_t tag, std::vector<std::uint8_t> bytes) {
        mOrder.push_back(tag);
        mTables[tag] = std::move(bytes);
    }
    std::vector<std::uint32_t> GetTableTags() const override { return mOrder; }
    // An unknown tag returns false and leaves bytes as they were.
    bool CopyTable(std::uint32_t tag, std::vector<std::uint8_t>& bytes) const override {
        auto it = mTables.find(tag);
        if (it == mTables.end()) return false;
        bytes = it->second;
        return true;
    }

private:
    std::vector<std::uint32_t> mOrder;
    std::map<std::uint32_t, std::vector<std::uint8_t>> mTables;
};

TEST(SystemFontTest, HeaderFieldsFollowTheTableCount) {
    struct Case {
        int tables;
        std::uint32_t searchRange;
        std::uint32_t selector;
        std::uint32_t shift;
    };
    // With 10 tables the largest power of two that fits is 8: the search range is 8 * 16 = 128,
    // the selector log2(8) = 3 and the shift 10 * 16 - 128 = 32. 1 and 16 are powers of two
    // themselves, so their shift is 0.
    const Case cases[] = {{1, 16, 0, 0}, {10, 128, 3, 32}, {16, 256, 4, 0}};
    for (const Case& c : cases) {
        TableSource source;
        for (int i = 0; i < c.tables; ++i) {
            // Adding i changes only the last character, so each table gets its own tag.
            source.Add(Tag("ta00") + std::uint32_t(i), {1, 2, 3, 4});
        }
        std::vector<std::uint8_t> data;
        ASSERT_TRUE(SystemFont::FontDataForFont(&source, data));
        EXPECT_EQ(Read32(data, 0), 0x00010000u);
        EXPECT_EQ(Read16(data, 4), std::uint32_t(c.tables));
        EXPECT_EQ(Read16(data, 6), c.searchRange) << c.tables;
        EXPECT_EQ(Read16(data, 8), c.selector) << c.tables;
        EXPECT_EQ(Read16(data, 10), c.shift) << c.tables;
        EXPECT_EQ(data.size(), 12u + 16u * c.tables + 4u * c.tables);
    }
}

TEST(SystemFontTest, OddTableIsPaddedAndCffMakesOtto) {
    TableSource source;
    source.Add(Tag("CFF "), {0x01, 0x02, 0x03, 0x04, 0x05});
    source.Add(Tag("name"), {0xFF});
    // An empty table adds no data but still takes a directory entry, hence the 3 in tablesStart:
    // 12 + 48 = 60.
    source.Add(Tag("miss"), {});
    std::vector<std::uint8_t> data;
    ASSERT_TRUE(SystemFont::FontDataForFont(&source, data));
    EXPECT_EQ(std::string(data.begin(), data.begin() + 4), "OTTO");
    const std::size_t tablesStart = 12 + 16 * 3;
    // Entry 0: the 5-byte table, its checksum over two words with three zero pad bytes.
    EXPECT_EQ(Read32(data, 12), Tag("CFF "));
    EXPECT_EQ(Read32(data, 16), 0x01020304u + 0x05000000u);
    EXPECT_EQ(Read32(data, 20), tablesStart);
    EXPECT_EQ(Read32(data, 24), 5u);
    // Entry 1 begins at 28, with its checksum at 32 and its offset at 36.
    EXPECT_EQ(Read32(data, 28 + 8), tablesStart + 8);  // the next table starts after 8 bytes
    EXPECT_EQ(Read32(data, 32), 0xFF000000u);
    EXPECT_EQ(data[tablesStart + 5], 0);
    EXPECT_EQ(data[tablesStart + 7], 0);
    EXPECT_EQ(data.size(), tablesStart + 8 + 4);
    // Filled beforehand, so that the empty result shows that a failed call clears the output.
    std::vector<std::uint8_t> none = {9};
    EXPECT_FALSE(SystemFont::FontDataForFont(nullptr, none));
    EXPECT_TRUE(none.empty());
}

TEST(SystemFontTest, RebuiltDejaVuOpensWithTheSameTablesAndGlyphs) {
    FreeTypeFontSource source(kDejaVu);
    ASSERT_TRUE(source.IsOpen());
    std::vector<std::uint8_t> data;
    ASSERT_TRUE(SystemFont::FontDataForFont(&source, data));
    EXPECT_EQ(Read32(data, 0), 0x00010000u);

    FT_Library library = nullptr;
    ASSERT_EQ(FT_Init_FreeType(&library), 0);
    FT_Face original = nullptr;
    FT_Face rebuilt = nullptr;
    ASSERT_EQ(FT_New_Face(library, kDejaVu, 0, &original), 0);
    // FreeType reads from this buffer without copying it, so data has to outlive the rebuilt face.
    ASSERT_EQ(FT_New_Memory_Face(library, data.data(), FT_Long(data.size()), 0, &rebuilt), 0);
    EXPECT_EQ(rebuilt->num_glyphs, original->num_glyphs);
    FT_ULong originalCount = 0;
    FT_ULong rebuiltCount = 0;
    // With a null tag pointer FreeType only reports the number of tables.
    FT_Sfnt_Table_Info(original, 0, nullptr, &originalCount);
    FT_Sfnt_Table_Info(rebuilt, 0, nullptr, &rebuiltCount);
    EXPECT_EQ(rebuiltCount, originalCount);
    EXPECT_EQ(FT_Load_Char(rebuilt, 'A', FT_LOAD_DEFAULT), 0);
    FT_Done_Face(rebuilt);
    FT_Done_Face(original);
    FT_Done_FreeType(library);
    EXPECT_FALSE(FreeTypeFontSource("/nonexistent/font.ttf").IsOpen());
}

}  // namespace
}  // namespace VeyGame
