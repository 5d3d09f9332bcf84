#pragma once

#include <cstddef>
#include <cstdint>

#include "XpkError.h"

namespace PkgCS {

// Write cursor over a byte block owned by the caller; it never allocates or frees.
// All multi-byte values are written most significant byte first.
struct XpkWriteBuf {
    XpkWriteBuf(char* block, std::size_t blockLength) : data(block), position(0), length(blockLength) {}

    char* data;            // start of the caller's block
    std::size_t position;  // bytes written so far
    std::size_t length;    // size of the block

    std::size_t getLeftSize() const;

    // Each returns 0, or kXpkErrNoSpace (nothing written) when fewer bytes than needed remain.
    int writeUInt8(std::uint8_t v);
    int writeUInt16(std::uint16_t v);
    int writeUInt32(std::uint32_t v);
    int writeUInt64(std::uint64_t v);
    // Copies n bytes; kXpkErrNullPointer when src is null.
    int writeBytes(const void* src, std::size_t n);
    // Advances the cursor by n bytes without writing (a slot filled in later by the positioned writes).
    int reserve(std::size_t n);
    // Write at an absolute offset; the cursor does not move.
    int writeUInt8(std::uint8_t v, std::size_t pos);
    int writeUInt32(std::uint32_t v, std::size_t pos);
};

// Read cursor over the caller's received bytes; it never allocates or frees.
struct XpkReadBuf {
    XpkReadBuf(const char* block, std::size_t blockLength) : data(block), position(0), length(blockLength) {}

    const char* data;      // start of the caller's bytes
    std::size_t position;  // bytes read so far
    std::size_t length;    // number of valid bytes

    std::size_t getLeftSize() const;

    // Each returns 0, or kXpkErrShortRead (nothing stored) when fewer bytes than needed remain.
    int readUInt8(std::uint8_t* v);
    int readUInt16(std::uint16_t* v);
    int readUInt32(std::uint32_t* v);
    int readUInt64(std::uint64_t* v);
    // Copies n bytes; kXpkErrNullPointer when dst is null.
    int readBytes(void* dst, std::size_t n);
    // Peek at an absolute offset; the cursor does not move.
    int readUInt8(std::uint8_t* v, std::size_t pos) const;
    int readUInt32(std::uint32_t* v, std::size_t pos) const;
};

}  // namespace PkgCS
