#pragma once

#include <cstdint>
#include <string>

namespace Talum {

// The MD5 digest of RFC 1321. The game turns keys into file names with it; it is not a security
// measure.
class TalumMD5 {
public:
    // An empty digest state, for feeding with Update and closing with Finalize.
    TalumMD5();
    // Digests count bytes at once; the digest is final.
    TalumMD5(const void* data, unsigned long count);

    // Adds bytes; ignored once finalized.
    void Update(const void* data, unsigned long count);
    // Pads and fixes the digest; further calls do nothing.
    void Finalize();

    // The digest as 32 lower-case hexadecimal digits, in byte order; finalizes first.
    std::string GetMD5();
    // The 16 digest bytes; finalizes first.
    const uint8_t* GetDigest();

private:
    void Transform(const uint8_t block[64]);

    uint32_t mState[4];
    uint64_t mBitCount;
    uint8_t mBlock[64];
    bool mFinalized;
    uint8_t mDigest[16];
};

}  // namespace Talum
