#pragma once

#include <cstdint>
#include <string>

#include "Md5.h"

namespace Talum {

// The MD5 digest of RFC 1321. The game turns keys into file names with it; it is not a security
// measure.
class TalumMD5 : public Md5 {
public:
    using Md5::Md5;

    // The digest as 32 lower-case hexadecimal digits, in byte order; finalizes first.
    std::string GetMD5();
    // The 16 digest bytes; finalizes first.
    const uint8_t* GetDigest() { return Digest(); }
};

}  // namespace Talum
