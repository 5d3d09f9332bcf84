/*
 * Packs a whole package into a compressed record and back, one LZ4 block each way. Both directions
 * keep to the same 40960-byte bound and turn LZ4's results into codec error codes.
 */
#include "CSCompress.h"

#include <algorithm>

#include <lz4.h>

#include "XpkCodec.h"

namespace PkgCS {

static_assert(sizeof(CSCompressedNtf::compressedData) == kCompressedPackageLimit,
              "the compressed block holds exactly the bound of command 161");

int compressPackage(const char* package, std::size_t length, CSCompressedNtf& out) {
    out.construct();
    // The receiver decompresses into a block of the same bound, so a larger package could never
    // be read back.
    if (package == nullptr || length == 0 || length > kCompressedPackageLimit) {
        return kXpkErrCompress;
    }
    const int written = LZ4_compress_default(package, reinterpret_cast<char*>(out.compressedData),
                                             static_cast<int>(length), static_cast<int>(kCompressedPackageLimit));
    // LZ4 returns 0 when the block does not fit. Data that does not compress grows a little, so a
    // package near the limit can pass the length check and still fail here.
    if (written <= 0) {
        return kXpkErrCompress;
    }
    out.compressedLength = written;
    return kXpkOk;
}

int decompressPackage(const CSCompressedNtf& in, char* out, std::size_t outSize, std::size_t* used) {
    // The length field is checked before LZ4 uses it as the number of bytes to read from
    // compressedData.
    const int ret = xpkCheckCount(in.compressedLength, kCompressedPackageLimit);
    if (ret != kXpkOk) {
        return ret;
    }
    if (out == nullptr) {
        return kXpkErrNullPointer;
    }
    // The cap also keeps the conversion to int in range for a huge outSize.
    const int capacity = static_cast<int>(std::min(outSize, kCompressedPackageLimit));
    const int decoded =
        LZ4_decompress_safe(reinterpret_cast<const char*>(in.compressedData), out, in.compressedLength, capacity);
    if (decoded < 1) {
        return kXpkErrDecompress;
    }
    if (used != nullptr) {
        *used = static_cast<std::size_t>(decoded);
    }
    return kXpkOk;
}

}  // namespace PkgCS
