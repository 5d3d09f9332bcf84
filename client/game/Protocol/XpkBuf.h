#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "XpkError.h"

namespace PkgCS {

// Host order to the wire's most-significant-first order; applied twice it gives the value back.
template <typename T>
[[gnu::always_inline]] inline T xpkToWire(T v) {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    return v;
#elif defined(__GNUC__)
    if constexpr (sizeof(T) == 2) {
        return __builtin_bswap16(v);
    } else if constexpr (sizeof(T) == 4) {
        return __builtin_bswap32(v);
    } else if constexpr (sizeof(T) == 8) {
        return __builtin_bswap64(v);
    } else {
        return v;
    }
#else
    T wire;
    unsigned char* bytes = reinterpret_cast<unsigned char*>(&wire);
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        bytes[i] = static_cast<unsigned char>(v >> (8 * (sizeof(T) - 1 - i)));
    }
    return wire;
#endif
}

// Stops the program: a cursor beyond its block can only come from a programming error.
[[noreturn]] void xpkInvariantFailed();

// Write cursor over a byte block owned by the caller; it never allocates or frees.
// All multi-byte values are written most significant byte first.
struct XpkWriteBuf {
    XpkWriteBuf(char* block, std::size_t blockLength) : data(block), position(0), length(blockLength) {}

    char* data;            // start of the caller's block
    std::size_t position;  // bytes written so far
    std::size_t length;    // size of the block

    std::size_t getLeftSize() const {
        check();
        return length - position;
    }

    // Each returns 0, or kXpkErrNoSpace (nothing written) when fewer bytes than needed remain.
    [[gnu::always_inline]] inline int writeUInt8(std::uint8_t v) { return put(v); }
    [[gnu::always_inline]] inline int writeUInt16(std::uint16_t v) { return put(v); }
    [[gnu::always_inline]] inline int writeUInt32(std::uint32_t v) { return put(v); }
    [[gnu::always_inline]] inline int writeUInt64(std::uint64_t v) { return put(v); }
    // Copies n bytes; kXpkErrNullPointer when src is null.
    [[gnu::always_inline]] inline int writeBytes(const void* src, std::size_t n) {
        check();
        if (src == nullptr) {
            return kXpkErrNullPointer;
        }
        if (length - position < n) {
            return kXpkErrNoSpace;
        }
        if (n > 0) {
            std::memcpy(data + position, src, n);
        }
        position += n;
        return kXpkOk;
    }
    // Advances the cursor by n bytes without writing (a slot filled in later by the positioned writes).
    int reserve(std::size_t n) {
        check();
        if (length - position < n) {
            return kXpkErrNoSpace;
        }
        position += n;
        return kXpkOk;
    }
    // Write at an absolute offset; the cursor does not move.
    int writeUInt8(std::uint8_t v, std::size_t pos);
    int writeUInt32(std::uint32_t v, std::size_t pos);

private:
    [[gnu::always_inline]] inline void check() const {
        if (position > length) {
            xpkInvariantFailed();
        }
    }
    template <typename T>
    [[gnu::always_inline]] inline int put(T v) {
        check();
        if (length - position < sizeof(T)) {
            return kXpkErrNoSpace;
        }
        const T wire = xpkToWire(v);
        std::memcpy(data + position, &wire, sizeof(T));
        position += sizeof(T);
        return kXpkOk;
    }
};

// Read cursor over the caller's received bytes; it never allocates or frees.
struct XpkReadBuf {
    XpkReadBuf(const char* block, std::size_t blockLength) : data(block), position(0), length(blockLength) {}

    const char* data;      // start of the caller's bytes
    std::size_t position;  // bytes read so far
    std::size_t length;    // number of valid bytes

    std::size_t getLeftSize() const {
        check();
        return length - position;
    }

    // Each returns 0, or kXpkErrShortRead (nothing stored) when fewer bytes than needed remain.
    [[gnu::always_inline]] inline int readUInt8(std::uint8_t* v) { return get(v); }
    [[gnu::always_inline]] inline int readUInt16(std::uint16_t* v) { return get(v); }
    [[gnu::always_inline]] inline int readUInt32(std::uint32_t* v) { return get(v); }
    [[gnu::always_inline]] inline int readUInt64(std::uint64_t* v) { return get(v); }
    // Copies n bytes; kXpkErrNullPointer when dst is null.
    [[gnu::always_inline]] inline int readBytes(void* dst, std::size_t n) {
        check();
        if (dst == nullptr) {
            return kXpkErrNullPointer;
        }
        if (length - position < n) {
            return kXpkErrShortRead;
        }
        if (n > 0) {
            std::memcpy(dst, data + position, n);
        }
        position += n;
        return kXpkOk;
    }
    // Peek at an absolute offset; the cursor does not move.
    int readUInt8(std::uint8_t* v, std::size_t pos) const;
    int readUInt32(std::uint32_t* v, std::size_t pos) const;

private:
    [[gnu::always_inline]] inline void check() const {
        if (position > length) {
            xpkInvariantFailed();
        }
    }
    template <typename T>
    [[gnu::always_inline]] inline int get(T* v) {
        check();
        if (length - position < sizeof(T)) {
            return kXpkErrShortRead;
        }
        T wire;
        std::memcpy(&wire, data + position, sizeof(T));
        *v = xpkToWire(wire);
        position += sizeof(T);
        return kXpkOk;
    }
};

}  // namespace PkgCS
