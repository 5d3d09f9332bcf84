/*
 * Runs the input through two 32-bit lanes that take alternate words, then folds the lanes into
 * each other so that both halves of the result depend on all of it.
 */
#include "ubxHashing.h"

namespace {

constexpr uint32_t kMultiplier = 0x5bd1e995u;
constexpr int kShift = 24;

// Built byte by byte, so the data may start at an unaligned address.
uint32_t ReadWord(const unsigned char* bytes) {
    return static_cast<uint32_t>(bytes[0]) | (static_cast<uint32_t>(bytes[1]) << 8) |
           (static_cast<uint32_t>(bytes[2]) << 16) | (static_cast<uint32_t>(bytes[3]) << 24);
}

void MixInto(uint32_t& lane, uint32_t word) {
    word *= kMultiplier;
    word ^= word >> kShift;
    word *= kMultiplier;
    lane *= kMultiplier;
    lane ^= word;
}

}  // namespace

uint64_t ubxMurmurHash64(const void* data, size_t length, uint32_t seed) {
    const unsigned char* bytes = static_cast<const unsigned char*>(data);
    // Only the low 32 bits of the length take part, as on the 32-bit machines the hash was made for.
    uint32_t h1 = seed ^ static_cast<uint32_t>(length);
    uint32_t h2 = 0;
    size_t left = length;

    while (left >= 8) {
        MixInto(h1, ReadWord(bytes));
        MixInto(h2, ReadWord(bytes + 4));
        bytes += 8;
        left -= 8;
    }
    if (left >= 4) {
        MixInto(h1, ReadWord(bytes));
        bytes += 4;
        left -= 4;
    }
    // The last 1 to 3 bytes go to the second lane: 15 bytes make one step of 8, a word for h1 and
    // 3 bytes for h2.
    if (left > 0) {
        if (left == 3) h2 ^= static_cast<uint32_t>(bytes[2]) << 16;
        if (left >= 2) h2 ^= static_cast<uint32_t>(bytes[1]) << 8;
        h2 ^= bytes[0];
        h2 *= kMultiplier;
    }

    // These steps feed each other, so their order is part of the hash value.
    h1 ^= h2 >> 18;
    h1 *= kMultiplier;
    h2 ^= h1 >> 22;
    h2 *= kMultiplier;
    h1 ^= h2 >> 17;
    h1 *= kMultiplier;
    h2 ^= h1 >> 19;
    h2 *= kMultiplier;

    return (static_cast<uint64_t>(h1) << 32) | h2;
}
