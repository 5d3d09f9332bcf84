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
inline int xpkWrite(XpkWriteBuf& buf, std::int16_t v) {
    return buf.writeUInt16(static_cast<std::uint16_t>(v));
}
inline int xpkWrite(XpkWriteBuf& buf, std::uint32_t v) { return buf.writeUInt32(v); }
inline int xpkWrite(XpkWriteBuf& buf, std::int32_t v) {
    return buf.writeUInt32(static_cast<std::uint32_t>(v));
}
inline int xpkWrite(XpkWriteBuf& buf, std::uint64_t v) { return buf.writeUInt64(v); }
inline int xpkWrite(XpkWriteBuf& buf, std::int64_t v) {
    return buf.writeUInt64(static_cast<std::uint64_t>(v));
}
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
inline int xpkRead(XpkReadBuf& buf, std::int16_t* v) {
    return xpkReadAs<std::int16_t, std::uint16_t>(buf, v);
}
inline int xpkRead(XpkReadBuf& buf, std::int32_t* v) {
    return xpkReadAs<std::int32_t, std::uint32_t>(buf, v);
}
inline int xpkRead(XpkReadBuf& buf, std::int64_t* v) {
    return xpkReadAs<std::int64_t, std::uint64_t>(buf, v);
}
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

// A string field of `size` bytes: u32 length counting the NUL, then the text and its NUL. The text is
// cut to size - 1 characters; the record itself is left as it is.
int xpkWriteString(XpkWriteBuf& buf, const char* text, std::size_t size);
// Reads a string into a field of `size` bytes, checking room, bound, emptiness and the NUL in that order.
int xpkReadString(XpkReadBuf& buf, char* text, std::size_t size);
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
int xpkUnpackBlock(R& record, const char* block, unsigned long size, unsigned long* used,
                   unsigned int cutVer) {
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
