/*
 * Checks how ZoFontTexture packs font info and a character into a 32-bit key, and that requests
 * which do not fit are refused. The first test works on keys alone; the other two make a valid
 * request before the refused one, so that a wrong reuse of the valid glyph or size would show.
 */
#include <cstdint>

#include "ZoFontTestScene.h"
#include "ZoFontTexture.h"

namespace {

using ZoFontGlyphKeyTest = ZoFontTest;
using CharInfo = ZoFontTexture::CharInfo;

TEST(ZoFontTextureKey, FieldsTakeTheirBits) {
    const struct {
        ZoFontInfo info;
        uint32_t character;
        // Face takes the top four bits, size the next eight, outline four and the character the
        // low sixteen: 3, 17 (0x11), 2 and 0x4E2D give 0x31124E2D.
        uint32_t key;
    } rows[] = {
        {ZoFontInfo(0, 12, 0, 0), 'A', 0x00C00041u},
        {ZoFontInfo(15, 255, 15, 0), 0xFFFFu, 0xFFFFFFFFu},
        {ZoFontInfo(3, 17, 2, 0), 0x4E2Du, 0x31124E2Du},  // each size bit counts, not only four
        {ZoFontInfo(1, 128, 8, 0), 0u, 0x18080000u},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(row.key, ZoFontTexture::MakeKey(row.info, row.character)) << std::hex << row.key;
        EXPECT_TRUE(ZoFontTexture::KeyHolds(row.info, row.character));
    }
}

TEST_F(ZoFontGlyphKeyTest, ValuesBeyondTheKeyGetNoGlyphInsteadOfAnother) {
    const CharInfo* a12 = mFont->GetCharInfo(ZoFontInfo(0, 12, 0, 0), 'a');
    ASSERT_NE(nullptr, a12);
    // Fetched up front because 0x1F600 cut to 16 bits is 0xF600, just as 268 cut to eight bits is
    // 12: a truncated key would find one of these two glyphs.
    ASSERT_NE(nullptr, mFont->GetCharInfo(ZoFontInfo(0, 12, 0, 0), 0xF600u));
    const struct {
        const char* what;
        ZoFontInfo info;
        uint32_t character;
    } rows[] = {
        {"size 268 shares size 12's bits", ZoFontInfo(0, 268, 0, 0), 'a'},
        {"outline 16 shares outline 0's bits", ZoFontInfo(0, 12, 16, 0), 'a'},
        {"outline -16", ZoFontInfo(0, 12, -16, 0), 'a'},
        {"face 16 shares face 0's bits", ZoFontInfo(16, 12, 0, 0), 'a'},
        {"U+1F600 shares U+F600's bits", ZoFontInfo(0, 12, 0, 0), 0x1F600u},
    };
    const size_t pages = mFont->GetSysPages().size();
    for (const auto& row : rows) {
        EXPECT_FALSE(ZoFontTexture::KeyHolds(row.info, row.character)) << row.what;
        EXPECT_EQ(nullptr, mFont->GetCharInfo(row.info, row.character)) << row.what;
    }
    EXPECT_EQ(pages, mFont->GetSysPages().size()) << "no page opened for them";
    EXPECT_EQ(a12, mFont->GetCharInfo(ZoFontInfo(0, 12, 0, 0), 'a'));
}

TEST_F(ZoFontGlyphKeyTest, ASizeTheFontRefusesGivesNoGlyphAtTheLastSize) {
    ZoFontCreatorFT* creator = mFont->GetFontCreator();
    // Leaves the face at a working size, so a refused size that was ignored would still yield a
    // 'W' here.
    ASSERT_NE(nullptr, creator->CreateChar(ZoFontInfo(0, 12, 0, 0), 'W'));
    // Far past what FreeType scales.
    const ZoFontInfo absurd(0, 0x7FFFFF, 0, 0);
    EXPECT_FALSE(creator->CreateFont(absurd));
    EXPECT_EQ(nullptr, creator->CreateChar(absurd, 'W'));
    EXPECT_EQ(0, creator->GetLineHeight(absurd));
}

}  // namespace
