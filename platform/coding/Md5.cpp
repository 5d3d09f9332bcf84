/*
 * Computes MD5 digests incrementally. Update gathers bytes into 64-byte blocks and Transform folds
 * each full block into the four state words, while Finalize feeds the padding and length through
 * Update as well and writes the state out as 16 bytes. The bit count doubles as the buffer
 * position, so it must advance with every byte taken in.
 */
#include "Md5.h"

#include <cstring>

namespace {

// Per-round shift amounts and the sine-derived constants of RFC 1321, in step order.
constexpr uint32_t kShift[64] = {7,  12, 17, 22, 7,  12, 17, 22, 7,  12, 17, 22, 7,  12, 17, 22, 5,  9,  14, 20, 5,  9,
                                 14, 20, 5,  9,  14, 20, 5,  9,  14, 20, 4,  11, 16, 23, 4,  11, 16, 23, 4,  11, 16, 23,
                                 4,  11, 16, 23, 6,  10, 15, 21, 6,  10, 15, 21, 6,  10, 15, 21, 6,  10, 15, 21};

constexpr uint32_t kSine[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};

// Needs bits from 1 to 31, since a shift by 32 is undefined; the table's values run from 4 to 23.
inline uint32_t RotateLeft(uint32_t value, uint32_t bits) { return (value << bits) | (value >> (32 - bits)); }

}  // namespace

Md5::Md5()
    : mState{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476}, mBitCount(0), mBlock(), mFinalized(false), mDigest() {}

Md5::Md5(const void* data, size_t count) : Md5() {
    Update(data, count);
    Finalize();
}

void Md5::Transform(const uint8_t block[64]) {
    uint32_t words[16];
    for (int i = 0; i < 16; ++i) {
        // Builds little-endian words byte by byte, so neither the host's byte order nor the
        // block's alignment matters. The casts keep the top byte's shift out of signed int.
        words[i] = static_cast<uint32_t>(block[i * 4]) | static_cast<uint32_t>(block[i * 4 + 1]) << 8 |
                   static_cast<uint32_t>(block[i * 4 + 2]) << 16 | static_cast<uint32_t>(block[i * 4 + 3]) << 24;
    }
    uint32_t a = mState[0];
    uint32_t b = mState[1];
    uint32_t c = mState[2];
    uint32_t d = mState[3];
    for (int i = 0; i < 64; ++i) {
        uint32_t f;
        int g;
        if (i < 16) {
            f = (b & c) | (~b & d);
            g = i;
        } else if (i < 32) {
            f = (b & d) | (c & ~d);
            // Each round visits all 16 words in its own order: this one goes 1, 6, 11 for steps
            // 16, 17, 18; the next starts at 5, the last at 0.
            g = (5 * i + 1) % 16;
        } else if (i < 48) {
            f = b ^ c ^ d;
            g = (3 * i + 5) % 16;
        } else {
            f = c ^ (b | ~d);
            g = (7 * i) % 16;
        }
        const uint32_t next = b + RotateLeft(a + f + kSine[i] + words[g], kShift[i]);
        a = d;
        d = c;
        c = b;
        b = next;
    }
    // Adds the block's result to the state it started from, modulo 2^32, which chains the blocks.
    mState[0] += a;
    mState[1] += b;
    mState[2] += c;
    mState[3] += d;
}

void Md5::Update(const void* data, size_t count) {
    if (mFinalized || data == nullptr || count == 0) {
        return;
    }
    const uint8_t* bytes = static_cast<const uint8_t*>(data);
    // Read before the count moves on: after 100 bytes it is 800 bits, so 36 bytes wait in mBlock.
    size_t used = static_cast<size_t>((mBitCount / 8) % 64);
    mBitCount += static_cast<uint64_t>(count) * 8;
    if (used > 0) {
        const size_t take = count < 64 - used ? count : 64 - used;
        std::memcpy(mBlock + used, bytes, take);
        bytes += take;
        count -= take;
        used += take;
        if (used < 64) {
            return;
        }
        Transform(mBlock);
    }
    while (count >= 64) {
        // Whole blocks are digested straight from the caller's memory, without passing through
        // mBlock.
        Transform(bytes);
        bytes += 64;
        count -= 64;
    }
    // Fewer than 64 bytes are left, and mBlock is free here: it was either empty or has just been
    // digested.
    std::memcpy(mBlock, bytes, count);
}

void Md5::Finalize() {
    if (mFinalized) {
        return;
    }
    // Saved first, because the Update calls below count the padding too, while the digest needs
    // the message's own length.
    const uint64_t bitCount = mBitCount;
    const size_t used = static_cast<size_t>((bitCount / 8) % 64);
    // One 0x80 byte, zeros up to 56 bytes into a block, then the bit count little-endian.
    uint8_t padding[72] = {0x80};
    // With 55 bytes waiting one padding byte is enough; with 56 the length no longer fits, so 64
    // bytes run into another block. The eight length bytes then complete the block exactly.
    const size_t padLength = used < 56 ? 56 - used : 120 - used;
    Update(padding, padLength);
    uint8_t length[8];
    for (int i = 0; i < 8; ++i) {
        length[i] = static_cast<uint8_t>(bitCount >> (8 * i));
    }
    Update(length, sizeof(length));
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            mDigest[i * 4 + j] = static_cast<uint8_t>(mState[i] >> (8 * j));
        }
    }
    // Set last, as Update ignores its input once this is true.
    mFinalized = true;
}

// The pointer leads into this object and is valid only as long as the object lives.
const uint8_t* Md5::Digest() {
    Finalize();
    return mDigest;
}

Md5::Bytes Md5::Of(const void* data, size_t count) {
    Md5 md5(data, count);
    Bytes digest;
    std::memcpy(digest.data(), md5.Digest(), digest.size());
    return digest;
}
