/*
 * Checks the MD5 class against known digests and against itself. One object gets its whole input
 * through the constructor, another gets the same bytes through Update and Finalize, and both must
 * report the same digest text.
 */
#include <string>

#include <gtest/gtest.h>

#include "Core/TalumMD5.h"

namespace {

// The test suite of RFC 1321, appendix A.5.
TEST(TalumMD5, KnownAnswers) {
    const struct {
        std::string input;
        const char* digest;
    } rows[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& row : rows) {
        Talum::TalumMD5 md5(row.input.data(), row.input.size());
        EXPECT_EQ(md5.GetMD5(), row.digest) << '"' << row.input << '"';
    }
}

TEST(TalumMD5, PiecesGiveTheSameDigestAndFinalizingIsFinal) {
    // Lengths around the 56- and 64-byte padding boundaries, fed in uneven pieces.
    for (size_t length : {55u, 56u, 63u, 64u, 65u, 119u, 1000u}) {
        std::string input;
        for (size_t i = 0; i < length; ++i) input.push_back(static_cast<char>('a' + i % 26));
        // This object is read without a call to Finalize, so the constructor that takes data must
        // finish the digest itself.
        Talum::TalumMD5 whole(input.data(), input.size());
        Talum::TalumMD5 pieces;
        for (size_t at = 0; at < length; at += 7) {
            // The last piece is cut to what is left: 55 bytes go in as seven pieces of 7 and one
            // of 6.
            pieces.Update(input.data() + at, std::min<size_t>(7, length - at));
        }
        pieces.Finalize();
        const std::string digest = pieces.GetMD5();
        EXPECT_EQ(digest, whole.GetMD5()) << length;
        // Once finalized, further input and a second Finalize must leave the digest as it was.
        pieces.Update("more", 4);
        pieces.Finalize();
        EXPECT_EQ(pieces.GetMD5(), digest) << length;
    }
}

}  // namespace
