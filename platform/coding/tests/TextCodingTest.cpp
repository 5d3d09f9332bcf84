/*
 * Checks TextCoding's hex, MD5, percent and Base64 forms against fixed pairs of input and expected
 * text, taking the percent and Base64 pairs both ways. The tests share no state.
 */
#include <string>

#include <gtest/gtest.h>

#include "TextCoding.h"

TEST(TextCoding, HexAndMd5FollowTheirStandards) {
    EXPECT_EQ("0aff", TextCoding::Hex({0x0a, 0xff}));
    EXPECT_EQ("0AFF", TextCoding::Hex({0x0a, 0xff}, true));
    EXPECT_EQ("", TextCoding::Hex({}));
    // RFC 1321 test suite.
    EXPECT_EQ("d41d8cd98f00b204e9800998ecf8427e", TextCoding::Md5Hex(""));
    EXPECT_EQ("900150983CD24FB0D6963F7D28E17F72", TextCoding::Md5Hex("abc", true));
}

TEST(TextCoding, PercentFormsRoundTrip) {
    struct Case {
        const char* plain;
        const char* encoded;
    };
    // Letters, digits and -_.~ stay as they are; the rest is escaped byte by byte with uppercase
    // digits, so the UTF-8 bytes e7 a1 ae become three escapes and a space becomes %20, not a
    // plus.
    const Case cases[] = {
        {"a b", "a%20b"},
        {"A-z_0.9~", "A-z_0.9~"},
        {"!*'();:@&=+$,/?%#[]", "%21%2A%27%28%29%3B%3A%40%26%3D%2B%24%2C%2F%3F%25%23%5B%5D"},
        {"\xe7\xa1\xae", "%E7%A1%AE"},
        {"line\nbreak|", "line%0Abreak%7C"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.encoded, TextCoding::PercentEncode(c.plain)) << c.plain;
        EXPECT_EQ(c.plain, TextCoding::PercentDecode(c.encoded)) << c.encoded;
    }
    // Not escapes: kept as they stand.
    EXPECT_EQ("100%+%z%4", TextCoding::PercentDecode("100%+%z%4"));
    EXPECT_EQ("%", TextCoding::PercentDecode("%25"));
}

TEST(TextCoding, Base64FollowsItsStandardAndSkipsForeignCharacters) {
    // RFC 4648 test vectors.
    const char* vectors[][2] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}};
    // The lengths cover each padding case: one byte left over from groups of three gives two
    // equals signs, two give one, none gives none.
    for (const auto& v : vectors) {
        const std::string plain = v[0];
        EXPECT_EQ(v[1], TextCoding::Base64Encode(std::vector<uint8_t>(plain.begin(), plain.end())));
        const std::vector<uint8_t> back = TextCoding::Base64Decode(v[1]);
        EXPECT_EQ(plain, std::string(back.begin(), back.end()));
    }
    // The quotes and the line break count for nothing: Zm9v gives foo and YmE= gives ba.
    const std::vector<uint8_t> quoted = TextCoding::Base64Decode("\"Zm9v\nYmE=\"");
    EXPECT_EQ("fooba", std::string(quoted.begin(), quoted.end()));
}
