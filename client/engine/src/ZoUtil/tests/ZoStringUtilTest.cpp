#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ZoStringUtil.h"

namespace {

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

TEST(ZoStringUtil, UTF8ToUnicode) {
    struct Case {
        std::string bytes;
        std::wstring expected;
    };
    const Case cases[] = {
        {"A", L"A"},
        {"\xE4\xB8\xAD", std::wstring(1, 0x4E2D)},
        {"\xC3\xA9", std::wstring(1, 0xE9)},
        {"\xC3\x41", std::wstring(1, 0xC1)},                        // the continuation byte is not checked
        {"\xF0\x9F\x98\x80\x41", std::wstring(1, 0x1F600) + L"A"},  // four-byte character
        {"a\xF0\x9F\x98", L"a "},                                   // a cut four-byte character
        {"\x80"
         "bcdefg",
         L" g"},  // a stray continuation byte skips six
        {"\xF8"
         "bcdefg",
         L" fg"},                // a five-byte lead skips five
        {"ab\xE4\xB8", L"ab "},  // a cut three-byte character
        {"a\xC3", L"a "},        // a cut two-byte character
        {"", L""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ZoStringUtil::UTF8ToUnicode(c.bytes), c.expected) << c.bytes.size() << " bytes";
    }
}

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

TEST(ZoStringUtil, ConversionsRoundTripTheBasicPlane) {
    std::wstring all;
    for (wchar_t c = 1; c <= 0xFFFF; c += 7) all.push_back(c);
    EXPECT_EQ(ZoStringUtil::UTF8ToUnicode(ZoStringUtil::UnicodeToUTF8(all)), all);
}

}  // namespace
