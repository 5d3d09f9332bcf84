/*
 * Compares ubxMurmurHash64 with fixed 64-bit results, then hashes one text at shifted addresses. A
 * change in any result means hashes computed earlier no longer match.
 */
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "ubxHashing.h"

namespace {

struct HashCase {
    std::string data;
    uint32_t seed;
    uint64_t expected;
};

// Expected values come from a separate reference computation of the algorithm; the lengths cover
// every tail (0 to 3 bytes), the single 4-byte remainder and whole 8-byte steps.
TEST(ubxHashing, MatchesReferenceValues) {
    // "abcdefg" is 7 bytes, a 4-byte remainder and a tail of 3; "abcdefghijkl" is 12, one 8-byte
    // step and the remainder. The row with bytes above 0x7f would expose a tail byte read as
    // signed.
    const HashCase cases[] = {
        {"", 0, 0x0000000000000000ull},
        {"", 49374, 0x40f33ddb1098bcdaull},
        {"a", 0, 0x716e41e3dff50b85ull},
        {"ab", 49374, 0xb177669a13fe813eull},
        {"abc", 49374, 0x9176a30cf42bf568ull},
        {"abcd", 49374, 0xcd86ef8f43bfe222ull},
        {"abcde", 49374, 0xfff2b349886860c0ull},
        {"abcdefg", 49374, 0xb92e94236054f888ull},
        {"abcdefgh", 49374, 0x1966e20aabb97ddeull},
        {"abcdefghi", 49374, 0xfa3451f4e42e3140ull},
        {"abcdefghijkl", 49374, 0x7d29345e71dbc056ull},
        {"UI/Layout/Main.xml", 49374, 0xc5058fb218124e08ull},
        {"UI/Layout/Main.xml", 0, 0x36e84051a0cb038dull},
        {"UI/Layout/Main.xml", 0xffffffffu, 0x6d5f117dff5946b2ull},
        {std::string("\xff\x80\x00\x7f\xfe", 5), 49374, 0xe300be2d24dc9a3full},
        {"UI/Layout/Main.xml\r", 49374, 0xe3a6da0d4441ff66ull},
    };
    for (const HashCase& c : cases) {
        EXPECT_EQ(ubxMurmurHash64(c.data.data(), c.data.size(), c.seed), c.expected)
            << "length " << c.data.size() << " seed " << c.seed;
    }
}

TEST(ubxHashing, DoesNotDependOnAlignment) {
    const char text[] = "UI/Layout/Main.xml";
    // Room for the 19 bytes of text, terminator included, at shifts 0 to 3.
    char shifted[sizeof(text) + 3];
    for (size_t offset = 0; offset < 4; ++offset) {
        memcpy(shifted + offset, text, sizeof(text));
        // Leaves the terminator out, so the same 18 bytes are hashed as in the table row with this
        // seed.
        EXPECT_EQ(ubxMurmurHash64(shifted + offset, sizeof(text) - 1, 49374), 0xc5058fb218124e08ull);
    }
}

}  // namespace
