#include "Md5HashBuffer.h"

#include <cstring>

#include <openssl/evp.h>

bool Md5HashBuffer(unsigned char* digest, const void* data, unsigned len) {
    if (digest == nullptr) return false;
    unsigned size = 0;
    const bool ok = (data != nullptr || len == 0) &&
                    EVP_Digest(data, len, digest, &size, EVP_md5(), nullptr) == 1 && size == 16;
    if (!ok) std::memset(digest, 0, 16);
    return ok;
}
