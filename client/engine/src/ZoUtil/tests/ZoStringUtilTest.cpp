/*
 * Tests string splitting, prefix matching and the conversions between UTF-8 and wide strings. The
 * tables for the conversions sit on the edges of the encoding: the first and last character of
 * each length, the surrogate range and the upper limit. Broken input has its own table, and a last
 * test sends a sample of the whole character range through both directions.
 */
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ZoStringUtil.h"

namespace {

// A separator ends a part, and what follows the last one counts only if it isn't empty. So "a,,b,"
// gives three parts, "," gives one empty part and the empty text gives none.
TEST(ZoStringUtil, SplitKeepsInnerEmptyPartsAndDropsTheLast) {
    struct Case {
        std::string text;
        std::vector<std::string> parts;
    };
    const Case cases[] = {
        {"a,,b,", {"a", "", "b"}}, {",a", {"", "a"}}, {"", {}}, {",", {""}}, {"a", {"a"}},
        {"a,b", {"a", "b"}},       {",,", {"", ""}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ZoStringUtil::Split(c.text, ','), c.parts) << '"' << c.text << '"';
    }
}

// The key is looked up at its first occurrence, and everything before that must be blank. Control
// bytes such as \x01 count as blank too. In "X ROW ROW" the text before the first match holds an
// X, so the result is false.
TEST(ZoStringUtil, StartWithAllowsLeadingBlanksOnly) {
    struct Case {
        std::string text;
        std::string key;
        bool expected;
    };
    const Case cases[] = {
        {"  ROW=3", "ROW", true},    {"ROW=3", "ROW", true},
        {"\t\x01ROW", "ROW", true},  {"\xC2\xA0ROW", "ROW", true},  // bytes of 0x80 and above count as blanks
        {"XROW", "ROW", false},      {"OW", "ROW", false},
        {"X ROW ROW", "ROW", false},  // only the first occurrence counts
        {"abc", "", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ZoStringUtil::StartWith(c.text, c.key), c.expected) << '"' << c.text << '"';
    }
}

std::wstring Wide(std::initializer_list<uint32_t> characters) {
    std::wstring out;
    // One wchar_t is stored for each character, so wchar_t must have 32 bits here: with 16 bits
    // the cast would cut 0x1F600 down to 0xF600.
    for (uint32_t c : characters) out.push_back(static_cast<wchar_t>(c));
    return out;
}

constexpr uint32_t kBad = 0xFFFD;

TEST(ZoStringUtil, UTF8ToUnicodeDecodesEveryWellFormedSequence) {
    struct Case {
        std::string bytes;
        std::wstring expected;
    };
    const Case cases[] = {
        {"", L""},
        {"A", L"A"},
        {"\xC2\x80", Wide({0x80})},
        {"\xC3\xA9", Wide({0xE9})},
        {"\xDF\xBF", Wide({0x7FF})},
        {"\xE0\xA0\x80", Wide({0x800})},
        {"\xE4\xB8\xAD", Wide({0x4E2D})},
        {"\xED\x9F\xBF", Wide({0xD7FF})},  // just below the surrogates
        {"\xEE\x80\x80", Wide({0xE000})},  // just above them
        {"\xEF\xBF\xBF", Wide({0xFFFF})},
        {"\xF0\x90\x80\x80", Wide({0x10000})},
        {"\xF0\x9F\x98\x80\x41", Wide({0x1F600, 'A'})},  // an emoji keeps the letter after it
        {"\xF4\x8F\xBF\xBF", Wide({0x10FFFF})},
    };
    for (const Case& c : cases) {
        // The byte count is printed to tell the rows apart without sending raw bytes to the log.
        EXPECT_EQ(ZoStringUtil::UTF8ToUnicode(c.bytes), c.expected) << c.bytes.size() << " bytes";
    }
}

// Hostile or broken text: one U+FFFD for each maximal subpart, and nothing valid after it lost.
TEST(ZoStringUtil, UTF8ToUnicodeReplacesEachIllFormedPieceOnce) {
    struct Case {
        const char* what;
        std::string bytes;
        std::wstring expected;
    };
    // A run of bytes that could still begin a character is replaced as one piece. F0 9F 98
    // followed by "A" gives one mark, but E0 80 AF gives three, because E0 must be followed by A0
    // to BF and so already fails alone. Some literals are split in two because a hex escape takes
    // in every hex digit after it: "\x80bcdefg" would swallow the letters b to f.
    const Case cases[] = {
        {"overlong slash", "\xC0\xAF", Wide({kBad, kBad})},
        {"overlong NUL", "a\xC0\x80z", Wide({'a', kBad, kBad, 'z'})},
        {"overlong three-byte slash", "\xE0\x80\xAF", Wide({kBad, kBad, kBad})},
        {"overlong four-byte form", "\xF0\x8F\xBF\xBF", Wide({kBad, kBad, kBad, kBad})},
        {"surrogate", "\xED\xA0\x80", Wide({kBad, kBad, kBad})},
        {"above U+10FFFF", "\xF4\x90\x80\x80", Wide({kBad, kBad, kBad, kBad})},
        {"lead bytes no character has", "\xF5\xFE\xFF", Wide({kBad, kBad, kBad})},
        {"a letter where a continuation belongs", "\xC3\x41", Wide({kBad, 'A'})},
        {"stray continuation byte",
         "\x80"
         "bcdefg",
         L"\xFFFD"
         L"bcdefg"},
        {"five-byte lead",
         "\xF8"
         "bcdefg",
         L"\xFFFD"
         L"bcdefg"},
        {"four-byte character broken off",
         "\xF0\x9F\x98"
         "AB",
         Wide({kBad, 'A', 'B'})},
        {"three-byte character broken by a lead", "\xE4\xB8\xE4\xB8\xAD", Wide({kBad, 0x4E2D})},
        {"cut two-byte character", "a\xC3", Wide({'a', kBad})},
        {"cut three-byte character", "ab\xE4\xB8", Wide({'a', 'b', kBad})},
        {"cut four-byte character", "a\xF0\x9F\x98", Wide({'a', kBad})},
        {"the standard's mixed sample", "\x61\xF1\x80\x80\xE1\x80\xC2\x62\x80\x63\x80\xBF\x64",
         Wide({'a', kBad, kBad, kBad, 'b', kBad, 'c', kBad, kBad, 'd'})},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ZoStringUtil::UTF8ToUnicode(c.bytes), c.expected) << c.what;
    }
    // Two names that differ in their bytes never decode to the same text.
    EXPECT_NE(ZoStringUtil::UTF8ToUnicode("a/b"), ZoStringUtil::UTF8ToUnicode("a\xC0\xAF"
                                                                              "b"));
}

// Two kinds of bad value are treated differently: a surrogate becomes U+FFFD, while a value above
// 0x10FFFF writes nothing. The letters around a bad surrogate must survive.
TEST(ZoStringUtil, UnicodeToUTF8) {
    struct Case {
        std::wstring text;
        std::string expected;
    };
    const Case cases[] = {
        {L"Az", "Az"},
        {std::wstring(1, 0x4E2D), "\xE4\xB8\xAD"},
        {std::wstring(1, 0x7FF), "\xDF\xBF"},
        {std::wstring(1, 0x800), "\xE0\xA0\x80"},
        {std::wstring(1, 0xFFFF), "\xEF\xBF\xBF"},
        // Surrogates are no characters: each becomes the replacement character.
        {std::wstring(1, 0xD800), "\xEF\xBF\xBD"},
        {std::wstring(1, 0xDFFF), "\xEF\xBF\xBD"},
        {L"a" + std::wstring(1, 0xDC00) + L"b",
         "a\xEF\xBF\xBD"
         "b"},
        {std::wstring(1, 0xD7FF), "\xED\x9F\xBF"},
        {std::wstring(1, 0xE000), "\xEE\x80\x80"},
        {std::wstring(1, 0x1F600), "\xF0\x9F\x98\x80"},
        {std::wstring(1, 0x10FFFF), "\xF4\x8F\xBF\xBF"},
        {std::wstring(1, 0x110000), ""},
        {std::wstring(1, static_cast<wchar_t>(-1)), ""},
        {L"a" + std::wstring(1, 0x1F600) + L"b",
         "a\xF0\x9F\x98\x80"
         "b"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ZoStringUtil::UnicodeToUTF8(c.text), c.expected);
    }
}

TEST(ZoStringUtil, ConversionsRoundTripEveryCharacter) {
    std::wstring all;
    // A step of 7 samples about 159,000 characters from all four encoded lengths. It starts at 1,
    // so NUL isn't covered.
    for (uint32_t c = 1; c <= 0x10FFFF; c += 7) {
        // Surrogates must stay out: they are encoded as U+FFFD and would not come back as
        // themselves.
        if (c < 0xD800 || c > 0xDFFF) all.push_back(static_cast<wchar_t>(c));
    }
    // Converting one joined string also checks that the decoder finds where each character ends.
    EXPECT_EQ(ZoStringUtil::UTF8ToUnicode(ZoStringUtil::UnicodeToUTF8(all)), all);
}

}  // namespace
