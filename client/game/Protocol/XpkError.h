#pragma once

// Result codes of the record codec. Every codec operation returns 0 or one of these negative values;
// the numbers travel nowhere but are fixed because callers compare against them.
namespace PkgCS {

constexpr int kXpkOk = 0;
constexpr int kXpkErrNoSpace = -1;          // the write block has no room for the next write
constexpr int kXpkErrShortRead = -2;        // the read block ends before the value
constexpr int kXpkErrStringTooLong = -3;    // a string's stated length is above its field size
constexpr int kXpkErrStringEmpty = -4;      // a string's stated length is 0
constexpr int kXpkErrStringEnd = -5;        // a string does not end with NUL exactly at its stated length
constexpr int kXpkErrNegativeCount = -6;    // a signed count field holds a negative value
constexpr int kXpkErrCountTooLarge = -7;    // a count field holds a value above the array's size
constexpr int kXpkErrNullPointer = -8;      // null source or destination of a byte copy
constexpr int kXpkErrVersion = -9;          // the cut-off version is below the record's base version
constexpr int kXpkErrNullBlock = -19;       // a byte-block wrapper was given a null block
constexpr int kXpkErrGatewayVersion = -20;  // a gateway header announces a version outside 10 to 14

// Codes of the compressed-package helpers (kCmdCompressedNtf); they never come out of a record's pack or unpack.
constexpr int kXpkErrCompress = -30;    // the package does not fit the compressed block after compression
constexpr int kXpkErrDecompress = -31;  // the compressed block is corrupt or does not decode to a package

}  // namespace PkgCS
