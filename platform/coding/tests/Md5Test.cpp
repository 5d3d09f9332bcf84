#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include "Md5.h"
#include "RandomBytes.h"
#include "TextCoding.h"

// Every length across the padding's edges (55, 56 and 64 bytes left over) and several blocks, of
// bytes with the high bit set too, whole and fed in uneven pieces, against the TLS library's digest.
TEST(Md5, MatchesTheTlsLibraryAtEveryLengthAroundItsBlocks) {
    std::vector<uint8_t> bytes(300);
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = uint8_t(i * 131 + 7);
    for (size_t length = 0; length <= bytes.size(); ++length) {
        uint8_t expected[EVP_MAX_MD_SIZE];
        unsigned int size = 0;
        ASSERT_EQ(1, EVP_Digest(bytes.data(), length, expected, &size, EVP_md5(), nullptr));
        const std::string reference = TextCoding::Hex(expected, size);
        const Md5::Bytes whole = Md5::Of(bytes.data(), length);
        EXPECT_EQ(reference, TextCoding::Hex(whole.data(), whole.size())) << length << " bytes";
        Md5 pieces;
        for (size_t at = 0; at < length; at += 37) pieces.Update(bytes.data() + at, std::min<size_t>(37, length - at));
        EXPECT_EQ(reference, TextCoding::Hex(pieces.Digest(), 16)) << length << " bytes in pieces";
    }
}

TEST(SystemRandom, FillsEveryByteAndEmptyRequestsSucceed) {
    EXPECT_TRUE(SystemRandom::Fill(nullptr, 0));
    // Two draws of 64 bytes agree by chance with odds of 2^-512; a fill that stopped short of the
    // end leaves both tails at their zeros.
    std::vector<uint8_t> first(64, 0), second(64, 0);
    ASSERT_TRUE(SystemRandom::Fill(first.data(), first.size()));
    ASSERT_TRUE(SystemRandom::Fill(second.data(), second.size()));
    EXPECT_NE(std::vector<uint8_t>(first.end() - 16, first.end()),
              std::vector<uint8_t>(second.end() - 16, second.end()));
}
