#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The MD5 digest of RFC 1321, fed whole or in pieces. The program's digests are computed here
// rather than by the TLS library, whose digests are found through its provider: that provider's
// first use, for a few digests of short texts at start-up, kept its code and tables resident for
// the process's life (0.4 MB more in a level than the transfers' own set-up of the library).
class Md5 {
public:
    using Bytes = std::array<uint8_t, 16>;

    // An empty digest state, for feeding with Update and closing with Finalize.
    Md5();
    // Digests count bytes at once; the digest is final.
    Md5(const void* data, size_t count);

    // Adds bytes; ignored once finalized.
    void Update(const void* data, size_t count);
    // Pads and fixes the digest; further calls do nothing.
    void Finalize();
    // The 16 digest bytes; finalizes first.
    const uint8_t* Digest();

    // The digest of count bytes.
    static Bytes Of(const void* data, size_t count);

private:
    void Transform(const uint8_t block[64]);

    uint32_t mState[4];
    uint64_t mBitCount;
    uint8_t mBlock[64];
    bool mFinalized;
    uint8_t mDigest[16];
};
