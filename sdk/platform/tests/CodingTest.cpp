/*
 * Checks the URL coding functions and the RbExtension helpers for typed dictionary reads, text
 * escapes and gzip. Literal inputs are paired with literal results, and the malformed ones fix
 * what a caller gets back: the unchanged text, the default, or false.
 */
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RbExtension.h"
#include "UrlCoding.h"

namespace {

std::string Encode(const std::string& text) {
    size_t length = 0;
    char* out = php_url_encode(text.data(), text.size(), &length);
    // The encoder's buffer belongs to the caller and is released with free, so the text is copied
    // out first.
    std::string result(out, length);
    std::free(out);
    return result;
}

}  // namespace

TEST(UrlCoding, EncodeAndDecodeTables) {
    const struct {
        std::string plain;
        std::string encoded;
    } encodes[] = {{"a b", "a+b"},
                   {"~", "%7E"},
                   {"A-z_0.9", "A-z_0.9"},
                   {"\xE4\xB8\xAD", "%E4%B8%AD"},
                   {"", ""},
                   {"a&b=c/d", "a%26b%3Dc%2Fd"}};
    for (const auto& row : encodes) EXPECT_EQ(row.encoded, Encode(row.plain)) << row.plain;

    const struct {
        std::string encoded;
        std::string plain;
    } decodes[] = {{"%7e", "~"}, {"a+b", "a b"}, {"%zz", "%zz"}, {"100%", "100%"}, {"%4", "%4"}, {"%41%42", "AB"}};
    // Malformed escapes ("%zz", "%4", a final "%") pass through as they stand, and both decoders
    // must agree on each row.
    for (const auto& row : decodes) {
        for (auto* decode : {&php_url_decode, &php_url_decode_special}) {
            std::vector<char> out(row.encoded.size() + 1);
            size_t length = 0;
            // The decoded size is both returned and written through the last argument; the two are
            // checked separately.
            EXPECT_EQ(row.plain.size(), decode(row.encoded.data(), row.encoded.size(), out.data(), &length));
            EXPECT_EQ(row.plain, std::string(out.data(), length)) << row.encoded;
        }
    }
}

TEST(RbExtension, TypedReadsTable) {
    Json::Value dict(Json::objectValue);
    dict["text"] = "  12abc ";
    dict["five"] = 5;
    dict["half"] = 2.5;
    dict["null"] = Json::Value();
    dict["array"] = Json::Value(Json::arrayValue);
    dict["dict"] = Json::Value(Json::objectValue);
    dict["numtext"] = "-42";
    dict["yes"] = "YES";
    dict["escaped"] = " \\u4e2d\\u6587 ";

    // Numbers are read from the front of a text: blanks are skipped and reading stops at the first
    // other character, so "  12abc " gives 12.
    EXPECT_EQ(12, RbExtension::intValueForKey(dict, "text", -1));
    EXPECT_EQ(5, RbExtension::intValueForKey(dict, "five", -1));
    EXPECT_EQ(-42, RbExtension::intValueForKey(dict, "numtext", -1));
    EXPECT_EQ(-1, RbExtension::intValueForKey(dict, "array", -1));
    EXPECT_EQ(-1, RbExtension::intValueForKey(dict, "null", -1));
    EXPECT_EQ(-1, RbExtension::intValueForKey(dict, "", -1));
    EXPECT_EQ(-1, RbExtension::intValueForKey(dict, "missing", -1));
    // The fraction is cut off, not rounded up: 2.5 gives 2.
    EXPECT_EQ(2, RbExtension::intValueForKey(dict, "half", -1));
    EXPECT_EQ(-42, RbExtension::longLongValueForKey(dict, "numtext", 0));
    EXPECT_DOUBLE_EQ(2.5, RbExtension::doubleValueForKey(dict, "half", 0));
    EXPECT_FLOAT_EQ(12.0f, RbExtension::floatValueForKey(dict, "text", 0));

    EXPECT_EQ("5", RbExtension::stringValueForKey(dict, "five", "d", 0));
    EXPECT_EQ("2.5", RbExtension::stringValueForKey(dict, "half", "d", 0));
    EXPECT_EQ("d", RbExtension::stringValueForKey(dict, "null", "d", 0));
    EXPECT_EQ("d", RbExtension::stringValueForKey(dict, "dict", "d", 0));
    EXPECT_EQ("12abc", RbExtension::stringValueForKey(dict, "text", "d", 0));
    EXPECT_EQ("  12abc ", RbExtension::stringValueForKey(dict, "text", "d", 2));
    EXPECT_EQ("\xE4\xB8\xAD\xE6\x96\x87", RbExtension::stringValueForKey(dict, "escaped", "d", 1));

    EXPECT_TRUE(RbExtension::boolValueForKey(dict, "yes", false));
    EXPECT_TRUE(RbExtension::boolValueForKey(dict, "five", false));
    // The default is true here, so a container wrongly read as false would show.
    EXPECT_TRUE(RbExtension::boolValueForKey(dict, "array", true));

    EXPECT_TRUE(RbExtension::dictionaryValueForKey(dict, "dict", Json::Value()).isObject());
    EXPECT_TRUE(RbExtension::dictionaryValueForKey(dict, "array", Json::Value()).isNull());
    EXPECT_TRUE(RbExtension::arrayValueForKey(dict, "array", Json::Value()).isArray());
    EXPECT_EQ(7, RbExtension::intValueForKey(Json::Value("not a dictionary"), "five", 7));
}

TEST(RbExtension, TextHelpers) {
    EXPECT_EQ("a b", RbExtension::trim(" \t\na b\r\n "));
    std::string decoded;
    // "\U0041" is read with four digits as "A", and the pair d83d, de00 joins into the one
    // character U+1F600, four bytes in UTF-8.
    ASSERT_TRUE(RbExtension::decodeUnicode("x\\U0041\\\"y\\\"\\ud83d\\ude00", &decoded));
    EXPECT_EQ("xA\"y\"\xF0\x9F\x98\x80", decoded);
    EXPECT_FALSE(RbExtension::decodeUnicode("ends with \\", &decoded));
    // Half of a surrogate pair is no character, so the text is refused.
    EXPECT_FALSE(RbExtension::decodeUnicode("\\ud83d alone", &decoded));

    std::vector<uint8_t> gzip;
    EXPECT_FALSE(RbExtension::compressGZip("", &gzip));
    const std::string text = "中文 and text, repeated repeated repeated repeated";
    ASSERT_TRUE(RbExtension::compressGZip(text, &gzip));
    ASSERT_GE(gzip.size(), 2u);
    EXPECT_EQ(0x1F, gzip[0]);
    EXPECT_EQ(0x8B, gzip[1]);
    std::string back;
    ASSERT_TRUE(RbExtension::decompressGZip(gzip, &back));
    EXPECT_EQ(text, back);
    // Cutting the stream in half loses its end, which must give false and not pass as a shorter
    // text.
    gzip.resize(gzip.size() / 2);
    EXPECT_FALSE(RbExtension::decompressGZip(gzip, &back));
    EXPECT_FALSE(RbExtension::decompressGZip(std::vector<uint8_t>(), &back));
}
