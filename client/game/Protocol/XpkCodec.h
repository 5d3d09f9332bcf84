#pragma once

// Field coding shared by every record: the generated records call these, so each wire rule of the
// codec lives in one place.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "XpkBuf.h"
#include "XpkError.h"

namespace PkgCS {

// Integers of one width are coded alike whatever their sign; f64 travels as its 64 bits.
inline int xpkWrite(XpkWriteBuf& buf, std::uint8_t v) { return buf.writeUInt8(v); }
inline int xpkWrite(XpkWriteBuf& buf, std::int8_t v) { return buf.writeUInt8(static_cast<std::uint8_t>(v)); }
inline int xpkWrite(XpkWriteBuf& buf, std::uint16_t v) { return buf.writeUInt16(v); }
inline int xpkWrite(XpkWriteBuf& buf, std::int16_t v) { return buf.writeUInt16(static_cast<std::uint16_t>(v)); }
inline int xpkWrite(XpkWriteBuf& buf, std::uint32_t v) { return buf.writeUInt32(v); }
inline int xpkWrite(XpkWriteBuf& buf, std::int32_t v) { return buf.writeUInt32(static_cast<std::uint32_t>(v)); }
inline int xpkWrite(XpkWriteBuf& buf, std::uint64_t v) { return buf.writeUInt64(v); }
inline int xpkWrite(XpkWriteBuf& buf, std::int64_t v) { return buf.writeUInt64(static_cast<std::uint64_t>(v)); }
inline int xpkWrite(XpkWriteBuf& buf, double v) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return buf.writeUInt64(bits);
}

inline int xpkRead(XpkReadBuf& buf, std::uint8_t* v) { return buf.readUInt8(v); }
inline int xpkRead(XpkReadBuf& buf, std::uint16_t* v) { return buf.readUInt16(v); }
inline int xpkRead(XpkReadBuf& buf, std::uint32_t* v) { return buf.readUInt32(v); }
inline int xpkRead(XpkReadBuf& buf, std::uint64_t* v) { return buf.readUInt64(v); }

template <typename Signed, typename Unsigned>
inline int xpkReadAs(XpkReadBuf& buf, Signed* v) {
    Unsigned bits;
    int ret = xpkRead(buf, &bits);
    if (ret == kXpkOk) {
        *v = static_cast<Signed>(bits);
    }
    return ret;
}
inline int xpkRead(XpkReadBuf& buf, std::int8_t* v) { return xpkReadAs<std::int8_t, std::uint8_t>(buf, v); }
inline int xpkRead(XpkReadBuf& buf, std::int16_t* v) { return xpkReadAs<std::int16_t, std::uint16_t>(buf, v); }
inline int xpkRead(XpkReadBuf& buf, std::int32_t* v) { return xpkReadAs<std::int32_t, std::uint32_t>(buf, v); }
inline int xpkRead(XpkReadBuf& buf, std::int64_t* v) { return xpkReadAs<std::int64_t, std::uint64_t>(buf, v); }
inline int xpkRead(XpkReadBuf& buf, double* v) {
    std::uint64_t bits;
    int ret = buf.readUInt64(&bits);
    if (ret == kXpkOk) {
        std::memcpy(v, &bits, sizeof bits);
    }
    return ret;
}

// Scalar arrays, element after element; byte arrays in one copy.
template <typename T>
inline int xpkWriteArray(XpkWriteBuf& buf, const T* values, std::size_t count) {
    if constexpr (sizeof(T) == 1) {
        return count == 0 ? kXpkOk : buf.writeBytes(values, count);
    } else {
        for (std::size_t i = 0; i < count; ++i) {
            int ret = xpkWrite(buf, values[i]);
            if (ret != kXpkOk) {
                return ret;
            }
        }
        return kXpkOk;
    }
}

template <typename T>
inline int xpkReadArray(XpkReadBuf& buf, T* values, std::size_t count) {
    if constexpr (sizeof(T) == 1) {
        return count == 0 ? kXpkOk : buf.readBytes(values, count);
    } else {
        for (std::size_t i = 0; i < count; ++i) {
            int ret = xpkRead(buf, &values[i]);
            if (ret != kXpkOk) {
                return ret;
            }
        }
        return kXpkOk;
    }
}

// A count field checked against its array's bound: negative (signed counts only) or above the bound.
template <typename T>
inline int xpkCheckCount(T count, std::size_t bound) {
    static_assert(std::is_integral<T>::value, "counts are integers");
    if constexpr (std::is_signed<T>::value) {
        if (count < 0) {
            return kXpkErrNegativeCount;
        }
    }
    if (static_cast<std::uint64_t>(count) > bound) {
        return kXpkErrCountTooLarge;
    }
    return kXpkOk;
}

// Whether any of the eight bytes of `word` is zero.
inline bool xpkHasZeroByte(std::uint64_t word) {
    return ((word - 0x0101010101010101ull) & ~word & 0x8080808080808080ull) != 0;
}

// Length of a text that may lack its terminator within `limit` bytes; all `limit` bytes must be readable.
inline std::size_t xpkBoundedLength(const char* text, std::size_t limit) {
    std::size_t n = 0;
    for (; n + 8 <= limit; n += 8) {
        std::uint64_t word;
        std::memcpy(&word, text + n, 8);
        if (xpkHasZeroByte(word)) {
            break;
        }
    }
    while (n < limit && text[n] != '\0') {
        ++n;
    }
    return n;
}

// A string field of `size` bytes: u32 length counting the NUL, then the text and its NUL. The text is
// cut to size - 1 characters; the record itself is left as it is.
inline int xpkWriteString(XpkWriteBuf& buf, const char* text, std::size_t size) {
    // A field that is not terminated within its size travels cut to size - 1 characters, as if its
    // last byte were the terminator; pack is const, so the record itself is not changed.
    const std::size_t limit = size - 1;
    const std::size_t left = buf.getLeftSize();
    std::size_t textLength = 0;
    char* out = buf.data + buf.position;
    if (left >= 4 + size) {
        // Room for the longest form: copy eight bytes at a time up to the word holding the NUL.
        while (textLength + 8 <= limit) {
            std::uint64_t word;
            std::memcpy(&word, text + textLength, 8);
            if (xpkHasZeroByte(word)) {
                break;
            }
            std::memcpy(out + 4 + textLength, &word, 8);
            textLength += 8;
        }
        while (textLength < limit && text[textLength] != '\0') {
            out[4 + textLength] = text[textLength];
            ++textLength;
        }
    } else {
        textLength = xpkBoundedLength(text, limit);
        if (left < 4) {
            return kXpkErrNoSpace;
        }
        if (left - 4 < textLength + 1) {
            // The length word's room is taken, as a cut-short write always left it.
            buf.position += 4;
            return kXpkErrNoSpace;
        }
        if (textLength > 0) {
            std::memcpy(out + 4, text, textLength);
        }
    }
    // The length word counts the NUL.
    const std::uint32_t wire = xpkToWire(static_cast<std::uint32_t>(textLength + 1));
    std::memcpy(out, &wire, 4);
    out[4 + textLength] = '\0';
    buf.position += 4 + textLength + 1;
    return kXpkOk;
}

// Reads a string into a field of `size` bytes, checking room, bound, emptiness and the NUL in that order.
inline int xpkReadString(XpkReadBuf& buf, char* text, std::size_t size) {
    std::uint32_t length;
    int ret = buf.readUInt32(&length);
    if (ret != kXpkOk) {
        return ret;
    }
    if (length > buf.getLeftSize()) {
        return kXpkErrShortRead;
    }
    if (length > size) {
        return kXpkErrStringTooLong;
    }
    if (length == 0) {
        return kXpkErrStringEmpty;
    }
    const char* in = buf.data + buf.position;
    buf.position += length;
    const std::size_t last = length - 1;
    // The text must hold no NUL before its last byte; it is copied and checked eight bytes at a time.
    bool early = false;
    std::size_t i = 0;
    for (; i + 8 <= last; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, in + i, 8);
        early |= xpkHasZeroByte(word);
        std::memcpy(text + i, &word, 8);
    }
    for (; i < last; ++i) {
        text[i] = in[i];
        early |= in[i] == '\0';
    }
    text[last] = in[last];
    if (in[last] != '\0' || early) {
        // Keep the field terminated even though the caller is expected to discard the record.
        text[last] = '\0';
        return kXpkErrStringEnd;
    }
    return kXpkOk;
}

// Sets a string field of `size` bytes to `value` (cut to size - 1 characters), the rest of it zero.
void xpkSetString(char* text, std::size_t size, const char* value);

// Version step of a record or union: 0 or above the current version means the current version.
// Returns false when the adjusted cut-off is below the base version.
inline bool xpkAdjustCut(unsigned int* cutVer, unsigned int baseVersion, unsigned int currentVersion) {
    if (*cutVer == 0 || *cutVer > currentVersion) {
        *cutVer = currentVersion;
    }
    return *cutVer >= baseVersion;
}

// A cut-off passed to a nested part that is capped at `cap` (0 meaning the cap itself).
inline unsigned int xpkCapCut(unsigned int cutVer, unsigned int cap) {
    return (cutVer == 0 || cutVer > cap) ? cap : cutVer;
}

// Byte-block forms: code a record straight to or from a caller's block, reporting the bytes used.
template <typename R>
int xpkPackBlock(const R& record, char* block, unsigned long size, unsigned long* used, unsigned int cutVer) {
    if (block == nullptr) {
        return kXpkErrNullBlock;
    }
    XpkWriteBuf buf(block, size);
    int ret = record.pack(buf, cutVer);
    if (used != nullptr) {
        *used = buf.position;
    }
    return ret;
}

template <typename R>
int xpkUnpackBlock(R& record, const char* block, unsigned long size, unsigned long* used, unsigned int cutVer) {
    if (block == nullptr) {
        return kXpkErrNullBlock;
    }
    XpkReadBuf buf(block, size);
    int ret = record.unpack(buf, cutVer);
    if (used != nullptr) {
        *used = buf.position;
    }
    return ret;
}

template <typename U>
int xpkPackBlock(const U& u, long long selector, char* block, unsigned long size, unsigned long* used,
                 unsigned int cutVer) {
    if (block == nullptr) {
        return kXpkErrNullBlock;
    }
    XpkWriteBuf buf(block, size);
    int ret = u.pack(selector, buf, cutVer);
    if (used != nullptr) {
        *used = buf.position;
    }
    return ret;
}

template <typename U>
int xpkUnpackBlock(U& u, long long selector, const char* block, unsigned long size, unsigned long* used,
                   unsigned int cutVer) {
    if (block == nullptr) {
        return kXpkErrNullBlock;
    }
    XpkReadBuf buf(block, size);
    int ret = u.unpack(selector, buf, cutVer);
    if (used != nullptr) {
        *used = buf.position;
    }
    return ret;
}

}  // namespace PkgCS
