/*
 * Turns values into tagged little-endian bytes and back. Scalars pass through a 32-bit pattern
 * that is seeded with the destination's former value, which is how bytes that never arrive keep
 * their old content. Reading first tries to borrow the bytes from the stream's memory and falls
 * back to copying reads. Composites and lists are built from the scalar overloads, so the import
 * and export of a type must name its fields in the same order. Strings have their own untagged
 * form, shared with the stream's string members.
 */
#include "ZoBinHelper.h"

#include <cstring>
#include <type_traits>

#include "ZoStringUtil.h"

namespace {

// Reads the tag (ignored) and then width bytes of a little-endian value into bits through the
// stream. Bytes that do not arrive keep the bits they had.
bool ReadTaggedThrough(ZoStream* stream, uint32_t& bits, unsigned width) {
    // The tag and the value in one read (the reader knows its width and does not check the tag):
    // resources hold hundreds of thousands of these, and each read is a call through the stream.
    uint8_t bytes[5];
    const unsigned long got = stream->Read(bytes, 1 + width);
    // Must come before got - 1: the type is unsigned, so 0 - 1 would wrap and the loop would copy
    // bytes that were never read.
    if (got == 0) {
        return false;
    }
    // Value bytes that arrived, without the tag and capped at width. For a 4-byte value with got =
    // 3, two bytes are replaced: 0xAABBCCDD followed by bytes 11 22 becomes 0xAABB2211, and the
    // result is false.
    const unsigned long kept = got - 1 < width ? got - 1 : width;
    for (unsigned i = 0; i < kept; ++i) {
        bits = (bits & ~(0xFFu << (8 * i))) | (static_cast<uint32_t>(bytes[1 + i]) << (8 * i));
    }
    return got == 1 + width;
}

// The same for a value of kWidth bytes (1, 2 or 4): one whose bytes are all in memory is put
// together in place, without a call.
template <unsigned kWidth>
inline bool ReadTagged(ZoStream* stream, uint32_t& bits) {
    static_assert(kWidth == 1 || kWidth == 2 || kWidth == 4, "tagged values are 1, 2 or 4 bytes wide");
    // Nothing here skips the lent bytes, so Borrow itself has to move the stream past them, and a
    // null result has to leave the position alone for the read below. lent[0] is the tag.
    if (const uint8_t* lent = stream->Borrow(1 + kWidth)) {
        const uint32_t low = lent[1];
        if constexpr (kWidth == 1) {
            bits = (bits & ~0xFFu) | low;
        } else if constexpr (kWidth == 2) {
            bits = (bits & ~0xFFFFu) | low | static_cast<uint32_t>(lent[2]) << 8;
        } else {
            bits = low | static_cast<uint32_t>(lent[2]) << 8 | static_cast<uint32_t>(lent[3]) << 16 |
                   static_cast<uint32_t>(lent[4]) << 24;
        }
        return true;
    }
    return ReadTaggedThrough(stream, bits, kWidth);
}

// The tag is the width itself, so the 16-bit value 0x1234 goes out as 02 34 12. width must not
// exceed 4, the size of the local buffer.
void WriteTagged(ZoStream* stream, uint32_t bits, unsigned width) {
    uint8_t tag = static_cast<uint8_t>(width);
    stream->Write(&tag, 1);
    uint8_t bytes[4];
    for (unsigned i = 0; i < width; ++i) {
        bytes[i] = static_cast<uint8_t>(bits >> (8 * i));
    }
    stream->Write(bytes, width);
}

// Copies the representation rather than converting the number, so the exact bit pattern survives
// the round trip: 1.0f becomes 0x3F800000 and is stored as 04 00 00 80 3F.
uint32_t FloatBits(float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof(bits));
    return bits;
}

// A tagged integer of T's width; bytes that do not arrive keep those of value.
template <class T>
bool ReadTaggedInt(ZoStream* stream, T& value) {
    using Bits = std::make_unsigned_t<T>;
    // Going through the unsigned type of the same width avoids sign extension: an int16_t of -2 is
    // seeded as 0x0000FFFE, not 0xFFFFFFFE. The casts below drop the unused high bits and restore
    // the sign.
    uint32_t bits = static_cast<Bits>(value);
    const bool ok = ReadTagged<sizeof(T)>(stream, bits);
    value = static_cast<T>(static_cast<Bits>(bits));
    return ok;
}

template <class T>
void WriteTaggedInt(ZoStream* stream, T value) {
    WriteTagged(stream, static_cast<std::make_unsigned_t<T>>(value), sizeof(T));
}

float BitsFloat(uint32_t bits) {
    float value;
    std::memcpy(&value, &bits, sizeof(value));
    return value;
}

}  // namespace

// ---- strings ----

bool ZoBinHelper::ReadString(ZoStream* stream, std::string& text) {
    // The length takes one of two routes, lent memory or this local copy; len points at whichever
    // holds it, so the decoding below is written once.
    uint8_t read[4] = {0, 0, 0, 0};
    const uint8_t* len = stream->Borrow(4);
    const unsigned long got = len != nullptr ? 4 : stream->Read(read, 4);
    if (len == nullptr) len = read;
    // Emptied before the length is checked, so a failed read never leaves the former text behind,
    // unlike the scalars.
    text.clear();
    if (got != 4) {
        return false;
    }
    uint32_t remaining = static_cast<uint32_t>(len[0]) | static_cast<uint32_t>(len[1]) << 8 |
                         static_cast<uint32_t>(len[2]) << 16 | static_cast<uint32_t>(len[3]) << 24;
    // Bytes held in memory are taken whole.
    if (const uint8_t* bytes = stream->Borrow(remaining)) {
        text.assign(reinterpret_cast<const char*>(bytes), remaining);
        return true;
    }
    // Chunked so that a length field larger than the data costs no more than the data itself.
    char chunk[1024];
    while (remaining > 0) {
        const unsigned long want = remaining < sizeof(chunk) ? remaining : sizeof(chunk);
        const unsigned long n = stream->Read(chunk, want);
        // A short chunk still contributes the bytes that arrived before false is returned. A text
        // of 2500 bytes is read as 1024, 1024 and 452; a zero length skips the loop and succeeds
        // as an empty text.
        const unsigned long kept = n < want ? n : want;
        text.append(chunk, kept);
        if (kept != want) {
            return false;
        }
        remaining -= static_cast<uint32_t>(want);
    }
    return true;
}

void ZoBinHelper::WriteString(ZoStream* stream, const std::string& text) {
    // The length field is 32 bits: a longer text is cut so that length and bytes agree.
    const uint32_t size = text.size() > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<uint32_t>(text.size());
    uint8_t len[4] = {static_cast<uint8_t>(size), static_cast<uint8_t>(size >> 8), static_cast<uint8_t>(size >> 16),
                      static_cast<uint8_t>(size >> 24)};
    stream->Write(len, 4);
    // An empty text is just its four zero length bytes, with no second write.
    if (size > 0) {
        stream->Write(const_cast<char*>(text.data()), size);
    }
}

void ZoStream::Write(const std::string& text) { ZoBinHelper::WriteString(this, text); }

// Drops the success flag: after a short read the caller sees only the part of the text that
// arrived.
void ZoStream::Read(std::string& text) { ZoBinHelper::ReadString(this, text); }

// ---- scalars ----

bool ZoBinHelper::ImportValue(ZoStream* stream, bool& value) {
    uint32_t bits = value ? 1 : 0;
    const bool ok = ReadTagged<1>(stream, bits);
    // Any non-zero byte reads as true. If the byte does not arrive, the seed above gives back the
    // former value.
    value = (bits & 0xFFu) != 0;
    return ok;
}

bool ZoBinHelper::ImportValue(ZoStream* stream, uint8_t& value) { return ReadTaggedInt(stream, value); }

bool ZoBinHelper::ImportValue(ZoStream* stream, uint16_t& value) { return ReadTaggedInt(stream, value); }

bool ZoBinHelper::ImportValue(ZoStream* stream, int16_t& value) { return ReadTaggedInt(stream, value); }

bool ZoBinHelper::ImportValue(ZoStream* stream, uint32_t& value) { return ReadTaggedInt(stream, value); }

bool ZoBinHelper::ImportValue(ZoStream* stream, int32_t& value) { return ReadTaggedInt(stream, value); }

bool ZoBinHelper::ImportValue(ZoStream* stream, float& value) {
    uint32_t bits = FloatBits(value);
    const bool ok = ReadTagged<4>(stream, bits);
    value = BitsFloat(bits);
    return ok;
}

void ZoBinHelper::ExportValue(ZoStream* stream, bool value) { WriteTagged(stream, value ? 1u : 0u, 1); }

void ZoBinHelper::ExportValue(ZoStream* stream, uint8_t value) { WriteTaggedInt(stream, value); }

void ZoBinHelper::ExportValue(ZoStream* stream, uint16_t value) { WriteTaggedInt(stream, value); }

void ZoBinHelper::ExportValue(ZoStream* stream, int16_t value) { WriteTaggedInt(stream, value); }

void ZoBinHelper::ExportValue(ZoStream* stream, uint32_t value) { WriteTaggedInt(stream, value); }

void ZoBinHelper::ExportValue(ZoStream* stream, int32_t value) { WriteTaggedInt(stream, value); }

void ZoBinHelper::ExportValue(ZoStream* stream, float value) { WriteTagged(stream, FloatBits(value), 4); }

// ---- strings as values ----

bool ZoBinHelper::ImportValue(ZoStream* stream, std::string& value) { return ReadString(stream, value); }

bool ZoBinHelper::ImportValue(ZoStream* stream, std::wstring& value) {
    std::string text;
    const bool ok = ReadString(stream, text);
    // Assigned even when the read was short: value then holds the conversion of the bytes that did
    // arrive, not its former content.
    value = ZoStringUtil::UTF8ToUnicode(text);
    return ok;
}

void ZoBinHelper::ExportValue(ZoStream* stream, const std::string& value) { WriteString(stream, value); }

void ZoBinHelper::ExportValue(ZoStream* stream, const char* value) {
    // A null pointer is written as an empty string, so the reader still finds a length field and
    // stays in step.
    WriteString(stream, std::string(value ? value : ""));
}

void ZoBinHelper::ExportValue(ZoStream* stream, const std::wstring& value) {
    WriteString(stream, ZoStringUtil::UnicodeToUTF8(value));
}

// ---- composites ----

bool ZoBinHelper::ImportValue(ZoStream* stream, ZoRect& value) {
    // The && chain fixes the order of reading and stops at the first field that fails; the fields
    // after it are not read and keep their values. The other composites below work the same way.
    return ImportValue(stream, value.left) && ImportValue(stream, value.top) && ImportValue(stream, value.right) &&
           ImportValue(stream, value.bottom);
}

bool ZoBinHelper::ImportValue(ZoStream* stream, ZoColor& value) {
    // Alpha is read first to match the writer, whatever the order of the members in memory.
    return ImportValue(stream, value.a) && ImportValue(stream, value.r) && ImportValue(stream, value.g) &&
           ImportValue(stream, value.b);
}

bool ZoBinHelper::ImportValue(ZoStream* stream, ZoVector2& value) {
    return ImportValue(stream, value.x) && ImportValue(stream, value.y);
}

bool ZoBinHelper::ImportValue(ZoStream* stream, ZoVector3& value) {
    return ImportValue(stream, value.x) && ImportValue(stream, value.y) && ImportValue(stream, value.z);
}

bool ZoBinHelper::ImportValue(ZoStream* stream, ZoGUIUnit& value) {
    return ImportValue(stream, value.k) && ImportValue(stream, value.b);
}

bool ZoBinHelper::ImportValue(ZoStream* stream, ZoGUIUnitVec2& value) {
    return ImportValue(stream, value.x) && ImportValue(stream, value.y);
}

bool ZoBinHelper::ImportValue(ZoStream* stream, ZoGUIActorKeyData& value) {
    // A failure part way leaves the earlier lists filled: if mColor is cut short, mFrame and
    // mTrans are complete, mColor has the entries that arrived whole, and mScale, mAlpha and
    // mAngle are untouched.
    return ImportValue(stream, value.mSoft) && ImportValue(stream, value.mLoop) && ImportArray(stream, value.mFrame) &&
           ImportArray(stream, value.mTrans) && ImportArray(stream, value.mColor) &&
           ImportArray(stream, value.mScale) && ImportArray(stream, value.mAlpha) && ImportArray(stream, value.mAngle);
}

void ZoBinHelper::ExportValue(ZoStream* stream, const ZoRect& value) {
    ExportValue(stream, value.left);
    ExportValue(stream, value.top);
    ExportValue(stream, value.right);
    ExportValue(stream, value.bottom);
}

void ZoBinHelper::ExportValue(ZoStream* stream, const ZoColor& value) {
    // Held red first, written alpha first.
    ExportValue(stream, value.a);
    ExportValue(stream, value.r);
    ExportValue(stream, value.g);
    ExportValue(stream, value.b);
}

void ZoBinHelper::ExportValue(ZoStream* stream, const ZoVector2& value) {
    ExportValue(stream, value.x);
    ExportValue(stream, value.y);
}

void ZoBinHelper::ExportValue(ZoStream* stream, const ZoVector3& value) {
    ExportValue(stream, value.x);
    ExportValue(stream, value.y);
    ExportValue(stream, value.z);
}

void ZoBinHelper::ExportValue(ZoStream* stream, const ZoGUIUnit& value) {
    ExportValue(stream, value.k);
    ExportValue(stream, value.b);
}

void ZoBinHelper::ExportValue(ZoStream* stream, const ZoGUIUnitVec2& value) {
    ExportValue(stream, value.x);
    ExportValue(stream, value.y);
}

// Each list carries its own count, so the six may differ in length. An empty list still writes its
// count, a tag and four zero bytes, because the reader expects six counts in this order.
void ZoBinHelper::ExportValue(ZoStream* stream, const ZoGUIActorKeyData& value) {
    ExportValue(stream, value.mSoft);
    ExportValue(stream, value.mLoop);
    ExportArray(stream, value.mFrame);
    ExportArray(stream, value.mTrans);
    ExportArray(stream, value.mColor);
    ExportArray(stream, value.mScale);
    ExportArray(stream, value.mAlpha);
    ExportArray(stream, value.mAngle);
}
