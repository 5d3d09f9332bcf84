#pragma once

#include <cstddef>

#include "EnvelopeRecords.h"

namespace PkgCS {

// Bound of kCmdCompressedNtf on both sides: the compressed block and the package inside it.
constexpr std::size_t kCompressedPackageLimit = 40960;

// Compresses one packed package (head and body) into `out` as one LZ4 block. Returns 0, or
// kXpkErrCompress when the package or its compressed block exceeds 40960 bytes; `out` is
// constructed first, so its length is 0 after a failure.
int compressPackage(const char* package, std::size_t length, CSCompressedNtf& out);

// Decompresses the block of `in` into `out` (capacity `outSize`, at most 40960 bytes used) and
// stores the package's length in *used. Returns 0, kXpkErrNegativeCount or kXpkErrCountTooLarge
// for a length field outside 0 to 40960, or kXpkErrDecompress when the block is corrupt, does not
// fit or decodes to nothing.
int decompressPackage(const CSCompressedNtf& in, char* out, std::size_t outSize, std::size_t* used);

}  // namespace PkgCS
