#include <string>

#include "ZoFontTestScene.h"

namespace {

// DejaVu Sans Mono: every character has the same advance, so widths are multiples of it.
class ZoFontMeasureTest : public ZoFontTest {
protected:
    void SetUp() override {
        ZoFontTest::SetUp();
        const ZoFontTexture::CharInfo* a = mFont->GetCharInfo(kMono, 'a');
        ASSERT_NE(nullptr, a);
        w = a->mAdvance;
        H = mFont->GetLineHeight(kMono);
        ASSERT_GT(w, 0);
        ASSERT_GT(H, 0);
    }
    static ZoFontDraw Gaps(int32_t horz, int32_t vert) {
        ZoFontDraw d;
        d.mHorzGrap = horz;
        d.mVertGrap = vert;
        return d;
    }

    const ZoFontInfo kMono = ZoFontInfo(1, 12, 0, 0);
    int32_t w = 0;
    int32_t H = 0;
};

}  // namespace

TEST_F(ZoFontMeasureTest, WidthsCountOneGapPerCharacterButNotAfterTheLast) {
    const ZoFontDraw gap2 = Gaps(2, 0);
    EXPECT_EQ(3 * w + 4, mFont->MearsureSizeW(L"abc", kMono, gap2));
    std::wstring word;
    EXPECT_EQ(3 * w + 6, mFont->GetWordInfo(L"abc", kMono, gap2, 1000, word));
    EXPECT_EQ(L"abc", word);
    // Control characters have no width; a trailing one leaves the last gap in.
    EXPECT_EQ(2 * w + 2, mFont->MearsureSizeW(L"a\x01"
                                              L"b",
                                              kMono, gap2));
    EXPECT_EQ(2 * w + 4, mFont->MearsureSizeW(L"ab\r", kMono, gap2));
    EXPECT_EQ(0, mFont->MearsureSizeW(L"", kMono, gap2));
    // A font without a face gives no glyphs, so nothing is measured.
    EXPECT_EQ(0, mFont->MearsureSizeW(L"abc", ZoFontInfo(2, 12, 0, 0), gap2));
}

TEST_F(ZoFontMeasureTest, WordsAreLatinRunsOrSingleCharactersCutAtTheLimit) {
    struct Row {
        std::wstring text;
        int32_t limitChars;
        std::wstring word;
    };
    const Row rows[] = {
        {L"ab,cd", 99, L"ab"},
        {L",cd", 99, L","},
        {L"cd", 99, L"cd"},
        {L"\x4E00\x4E8C", 99, L"\x4E00"},
        {L"ab cd", 99, L"ab"},
        {L" cd", 99, L" "},
        {L"abcdef", 4, L"abcd"},
        {L",", 0, L""},
        {L"\rab", 99, L"\rab"},
        {L"ab\ncd", 99, L"ab"},
        {L"ab12", 99, L"ab"},  // digits are not letters: each is a word
                               // of its own
        {L"12", 99, L"1"},
    };
    const ZoFontDraw none = Gaps(0, 0);
    for (const Row& row : rows) {
        std::wstring word = L"old";
        const int32_t width = mFont->GetWordInfo(row.text, kMono, none, row.limitChars * w, word);
        EXPECT_EQ(row.word, word) << row.limitChars;
        int32_t chars = 0;
        for (wchar_t c : row.word) {
            chars += c >= 32 ? 1 : 0;
        }
        EXPECT_EQ(chars * w, width);
    }
}

TEST_F(ZoFontMeasureTest, HeightsCountWrappedLines) {
    struct Row {
        std::wstring text;
        int32_t widthChars;
        int32_t lines;
    };
    const Row rows[] = {
        {L"a\n\nb", 10, 3}, {L"a\n", 10, 1}, {L"ab cd", 3, 2},  // "ab " then "cd"
        {L"abcdef", 4, 2},                                      // a word longer than the line is cut
        {L"abc", 10, 1},    {L"", 10, 0},    {L"ab", 0, 0},     // zero width: the rectangle is empty
    };
    const ZoFontDraw gaps = Gaps(0, 3);
    for (const Row& row : rows) {
        const ZoRect rect(5, 5, 5 + row.widthChars * w, 500);
        EXPECT_EQ(row.lines * (H + 3), mFont->MearsureSizeH(row.text, kMono, gaps, rect, false)) << row.widthChars;
    }
    // A character wider than the rectangle stops the wrapping: nothing is measured.
    EXPECT_EQ(0, mFont->MearsureSizeH(L"ab", kMono, gaps, ZoRect(0, 0, w - 1, 100), false));
    EXPECT_EQ(H + 3, mFont->MearsureSizeH(L"a\nb\nc", kMono, gaps, ZoRect(0, 0, 100, 100), true));
}

TEST_F(ZoFontMeasureTest, RectanglesAlignOneLineOrWrapToTheRectangle) {
    const ZoFontDraw draw = Gaps(0, 20 - H);  // H + vertical gap = 20
    const std::wstring text = L"abc";
    const int32_t tw = 3 * w;
    ASSERT_LT(tw, 100);
    const ZoRect box(0, 0, 100, 40);
    struct Row {
        uint8_t align;
        ZoRect expected;
    };
    const Row rows[] = {
        {0, ZoRect(0, 0, tw, 20)},          {4, ZoRect((100 - tw) / 2, 10, (100 - tw) / 2 + tw, 30)},
        {8, ZoRect(100 - tw, 20, 100, 40)}, {2, ZoRect(100 - tw, 0, 100, 20)},
        {6, ZoRect(0, 20, tw, 40)},         {9, ZoRect(0, 0, tw, 20)},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.expected, mFont->MearsureRect(text, kMono, draw, box, false, row.align)) << int(row.align);
    }
    // Wider than the rectangle: with single line one wide line, else the rectangle's width.
    const std::wstring wide(100 / w + 2, L'x');
    const ZoRect one = mFont->MearsureRect(wide, kMono, draw, box, true, 0);
    EXPECT_EQ(int32_t(wide.size()) * w, one.right);
    EXPECT_GT(one.right, box.right);
    const ZoRect wrapped = mFont->MearsureRect(wide, kMono, draw, box, false, 0);
    EXPECT_EQ(ZoRect(0, 0, 100, 40), wrapped);
    EXPECT_EQ(ZoRect::Empty, mFont->MearsureRect(text, kMono, draw, ZoRect(0, 0, 0, 40), false, 0));
}

TEST_F(ZoFontMeasureTest, LeadingTextAndCharacterIndexes) {
    const ZoFontDraw gap = Gaps(1, 0);
    EXPECT_EQ(L"ab ", mFont->GetWidthText(L"ab cd", kMono, gap, 3 * w + 2));
    EXPECT_EQ(L"abcd", mFont->GetWidthText(L"abcdef", kMono, gap, 4 * w + 4));
    EXPECT_EQ(L"ab\n", mFont->GetWidthText(L"ab\ncd", kMono, gap, 100 * w));
    EXPECT_EQ(L"", mFont->GetWidthText(L"ab", kMono, gap, w - 1));
    // The last character's gap does not count against the width: five characters with a gap of
    // 1 need 5w + 4.
    EXPECT_EQ(L"ab cd", mFont->GetWidthText(L"ab cd", kMono, gap, 5 * w + 4));
    EXPECT_EQ(L"ab ", mFont->GetWidthText(L"ab cd", kMono, gap, 5 * w + 3));
    const ZoFontDraw wide = Gaps(2, 0);
    EXPECT_EQ(H, mFont->MearsureSizeH(L"ab cd", kMono, wide, ZoRect(0, 0, 5 * w + 8, 100), false));
    EXPECT_EQ(2 * H, mFont->MearsureSizeH(L"ab cd", kMono, wide, ZoRect(0, 0, 5 * w + 7, 100), false));

    const std::wstring text = L"ab\ncd";
    EXPECT_EQ(0, mFont->GetCharIndex(text, kMono, gap, -1));
    EXPECT_EQ(0, mFont->GetCharIndex(text, kMono, gap, 0));
    EXPECT_EQ(0, mFont->GetCharIndex(text, kMono, gap, w));
    EXPECT_EQ(1, mFont->GetCharIndex(text, kMono, gap, w + 1));
    EXPECT_EQ(2, mFont->GetCharIndex(text, kMono, gap, 2 * (w + 1))) << "the line feed is skipped";
    EXPECT_EQ(4, mFont->GetCharIndex(text, kMono, gap, 1000));
}

TEST_F(ZoFontMeasureTest, AnEmptyFontListMeasuresNothing) {
    ZoConfig::mSysFontVec.clear();
    const ZoFontDraw draw;
    const ZoRect box(0, 0, 100, 100);
    EXPECT_EQ(0, mFont->MearsureSizeW(L"abc", kMono, draw));
    EXPECT_EQ(0, mFont->MearsureSizeH(L"abc", kMono, draw, box, false));
    EXPECT_EQ(ZoRect::Empty, mFont->MearsureRect(L"abc", kMono, draw, box, true, 4));
    EXPECT_EQ(L"", mFont->GetWidthText(L"abc", kMono, draw, 100));
    EXPECT_EQ(0, mFont->GetCharIndex(L"abc", kMono, draw, 50));
    // The art list is checked for art fonts.
    EXPECT_EQ(0, mFont->MearsureSizeW(L"abc", ZoFontInfo(0, 20, 0, 1), draw));
}
