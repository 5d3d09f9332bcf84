#include <string>

#include <gtest/gtest.h>

#include "SafeFileName.h"

TEST(SafeFileName, KeepsLettersDigitsDashAndUnderscoreAndEncodesEveryOtherByte) {
    struct Row {
        std::string name;
        std::string expected;
    };
    const Row rows[] = {
        {"", ""},
        {"Player_01-ab", "Player_01-ab"},
        {"../etc/passwd", "%2E%2E%2Fetc%2Fpasswd"},
        {"..", "%2E%2E"},
        {std::string("a\0b", 3), "a%00b"},
        {"tab\tline\n", "tab%09line%0A"},
        {"100%", "100%25"},
        {"a b.png", "a%20b%2Epng"},
        {"\x7f\xff\xc3\xa9", "%7F%FF%C3%A9"},
        {"C:\\x", "C%3A%5Cx"},
    };
    for (const Row& row : rows) {
        const std::string safe = SafeFileName(row.name);
        EXPECT_EQ(row.expected, safe);
        EXPECT_EQ(std::string::npos, safe.find('/'));
        EXPECT_EQ(std::string::npos, safe.find(".."));
        for (const char c : safe) EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20 || c == 0x7f);
    }
    // The encoding is one-to-one: a literal "%2F" cannot pose as an encoded "/".
    EXPECT_NE(SafeFileName("%2F"), SafeFileName("/"));
}
