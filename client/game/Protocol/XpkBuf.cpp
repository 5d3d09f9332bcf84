/*
 * Implements the reads and writes at a given offset, which leave the cursor alone, and the stop
 * that the cursor checks share.
 */
#include "XpkBuf.h"

#include <cstdio>
#include <cstdlib>

namespace PkgCS {

// It must not return: the callers subtract position from length right after the check, and the
// unsigned result would wrap.
void xpkInvariantFailed() {
    std::fputs("position <= length\n", stderr);
    std::abort();
}

int XpkWriteBuf::writeUInt8(std::uint8_t v, std::size_t pos) {
    check();
    if (pos >= length) {
        return kXpkErrNoSpace;
    }
    data[pos] = static_cast<char>(v);
    return kXpkOk;
}

int XpkWriteBuf::writeUInt32(std::uint32_t v, std::size_t pos) {
    check();
    // The first test guards the subtraction: with length 10, pos 12 would wrap to a huge
    // remainder, while pos 6 is the last that fits.
    if (pos > length || length - pos < 4) {
        return kXpkErrNoSpace;
    }
    // Shifting gives the wire order on any host: 0x01020304 is stored as 01 02 03 04.
    data[pos] = static_cast<char>(static_cast<std::uint8_t>(v >> 24));
    data[pos + 1] = static_cast<char>(static_cast<std::uint8_t>(v >> 16));
    data[pos + 2] = static_cast<char>(static_cast<std::uint8_t>(v >> 8));
    data[pos + 3] = static_cast<char>(static_cast<std::uint8_t>(v));
    return kXpkOk;
}

int XpkReadBuf::readUInt8(std::uint8_t* v, std::size_t pos) const {
    check();
    if (pos >= length) {
        return kXpkErrShortRead;
    }
    *v = static_cast<std::uint8_t>(data[pos]);
    return kXpkOk;
}

// Each byte passes through uint8_t before widening, since a negative char would spread its sign
// over the higher bytes.
int XpkReadBuf::readUInt32(std::uint32_t* v, std::size_t pos) const {
    check();
    if (pos > length || length - pos < 4) {
        return kXpkErrShortRead;
    }
    *v = (static_cast<std::uint32_t>(static_cast<std::uint8_t>(data[pos])) << 24) |
         (static_cast<std::uint32_t>(static_cast<std::uint8_t>(data[pos + 1])) << 16) |
         (static_cast<std::uint32_t>(static_cast<std::uint8_t>(data[pos + 2])) << 8) |
         static_cast<std::uint32_t>(static_cast<std::uint8_t>(data[pos + 3]));
    return kXpkOk;
}

}  // namespace PkgCS
