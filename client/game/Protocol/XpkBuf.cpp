#include "XpkBuf.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace PkgCS {

namespace {

// A cursor beyond its block can only come from a programming error; carrying on would touch memory
// that is not ours, so stop at once.
inline void checkInvariant(std::size_t position, std::size_t length) {
    if (position > length) {
        std::fputs("position <= length\n", stderr);
        std::abort();
    }
}

inline bool fits(std::size_t position, std::size_t length, std::size_t n) { return length - position >= n; }

template <typename T>
inline void storeBigEndian(char* dst, T v) {
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        dst[i] = static_cast<char>(static_cast<std::uint8_t>(v >> (8 * (sizeof(T) - 1 - i))));
    }
}

template <typename T>
inline T loadBigEndian(const char* src) {
    T v = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        v = static_cast<T>((v << 8) | static_cast<std::uint8_t>(src[i]));
    }
    return v;
}

template <typename T>
inline int writeValue(XpkWriteBuf& buf, T v) {
    checkInvariant(buf.position, buf.length);
    if (!fits(buf.position, buf.length, sizeof(T))) {
        return kXpkErrNoSpace;
    }
    storeBigEndian(buf.data + buf.position, v);
    buf.position += sizeof(T);
    return kXpkOk;
}

template <typename T>
inline int readValue(XpkReadBuf& buf, T* v) {
    checkInvariant(buf.position, buf.length);
    if (!fits(buf.position, buf.length, sizeof(T))) {
        return kXpkErrShortRead;
    }
    *v = loadBigEndian<T>(buf.data + buf.position);
    buf.position += sizeof(T);
    return kXpkOk;
}

}  // namespace

std::size_t XpkWriteBuf::getLeftSize() const {
    checkInvariant(position, length);
    return length - position;
}

int XpkWriteBuf::writeUInt8(std::uint8_t v) { return writeValue(*this, v); }
int XpkWriteBuf::writeUInt16(std::uint16_t v) { return writeValue(*this, v); }
int XpkWriteBuf::writeUInt32(std::uint32_t v) { return writeValue(*this, v); }
int XpkWriteBuf::writeUInt64(std::uint64_t v) { return writeValue(*this, v); }

int XpkWriteBuf::writeBytes(const void* src, std::size_t n) {
    checkInvariant(position, length);
    if (src == nullptr) {
        return kXpkErrNullPointer;
    }
    if (!fits(position, length, n)) {
        return kXpkErrNoSpace;
    }
    if (n > 0) {
        std::memcpy(data + position, src, n);
    }
    position += n;
    return kXpkOk;
}

int XpkWriteBuf::reserve(std::size_t n) {
    checkInvariant(position, length);
    if (!fits(position, length, n)) {
        return kXpkErrNoSpace;
    }
    position += n;
    return kXpkOk;
}

int XpkWriteBuf::writeUInt8(std::uint8_t v, std::size_t pos) {
    checkInvariant(position, length);
    if (pos >= length) {
        return kXpkErrNoSpace;
    }
    data[pos] = static_cast<char>(v);
    return kXpkOk;
}

int XpkWriteBuf::writeUInt32(std::uint32_t v, std::size_t pos) {
    checkInvariant(position, length);
    if (pos > length || length - pos < 4) {
        return kXpkErrNoSpace;
    }
    storeBigEndian(data + pos, v);
    return kXpkOk;
}

std::size_t XpkReadBuf::getLeftSize() const {
    checkInvariant(position, length);
    return length - position;
}

int XpkReadBuf::readUInt8(std::uint8_t* v) { return readValue(*this, v); }
int XpkReadBuf::readUInt16(std::uint16_t* v) { return readValue(*this, v); }
int XpkReadBuf::readUInt32(std::uint32_t* v) { return readValue(*this, v); }
int XpkReadBuf::readUInt64(std::uint64_t* v) { return readValue(*this, v); }

int XpkReadBuf::readBytes(void* dst, std::size_t n) {
    checkInvariant(position, length);
    if (dst == nullptr) {
        return kXpkErrNullPointer;
    }
    if (!fits(position, length, n)) {
        return kXpkErrShortRead;
    }
    if (n > 0) {
        std::memcpy(dst, data + position, n);
    }
    position += n;
    return kXpkOk;
}

int XpkReadBuf::readUInt8(std::uint8_t* v, std::size_t pos) const {
    checkInvariant(position, length);
    if (pos >= length) {
        return kXpkErrShortRead;
    }
    *v = static_cast<std::uint8_t>(data[pos]);
    return kXpkOk;
}

int XpkReadBuf::readUInt32(std::uint32_t* v, std::size_t pos) const {
    checkInvariant(position, length);
    if (pos > length || length - pos < 4) {
        return kXpkErrShortRead;
    }
    *v = loadBigEndian<std::uint32_t>(data + pos);
    return kXpkOk;
}

}  // namespace PkgCS
