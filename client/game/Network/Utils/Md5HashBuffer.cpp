/*
 * Writes the MD5 digest of a caller's bytes into the caller's array.
 */
#include "Md5HashBuffer.h"

#include <cstring>

#include "Md5.h"

bool Md5HashBuffer(unsigned char* digest, const void* data, unsigned len) {
    if (digest == nullptr) return false;
    // Null data passes only with len 0.
    if (data == nullptr && len != 0) {
        std::memset(digest, 0, 16);
        return false;
    }
    const Md5::Bytes md5 = Md5::Of(data, len);
    std::memcpy(digest, md5.data(), md5.size());
    return true;
}
