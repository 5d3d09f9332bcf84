/*
 * Converts dotted version texts to 64-bit numbers and back, builds the version query and decodes
 * its reply. The query is written at fixed offsets through the Put helpers. The reply is consumed
 * strictly in field order by a ReplyReader whose first error sticks, so a run of reads can be
 * checked once at its end. No state outlives a call: results go into the caller's buffer or
 * tagCusPkg.
 */
#include "ClientCusProtocol.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr std::uint16_t kMagic = 0x4355;
constexpr std::uint16_t kProtocolVersion = 4;
constexpr std::size_t kVersionTextLimit = 128;
// Length of the reply's head up to and including the result.
constexpr int kReplyHeadLen = 20;

// High byte first whatever the machine's own order: 0x4355 goes out as 0x43, 0x55.
void PutU16(char* out, std::uint16_t v) {
    out[0] = static_cast<char>(v >> 8);
    out[1] = static_cast<char>(v);
}

void PutU32(char* out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out[i] = static_cast<char>(v >> (24 - 8 * i));
}

void PutU64(char* out, std::uint64_t v) {
    for (int i = 0; i < 8; ++i) out[i] = static_cast<char>(v >> (56 - 8 * i));
}

// Reads the reply field by field; the first field that does not fit sets the error and every
// later read gives zeros.
class ReplyReader {
public:
    ReplyReader(const char* data, int len) : mData(reinterpret_cast<const unsigned char*>(data)), mLen(len) {}

    int Error() const { return mError; }

    // Shifts the bytes in from the left, so 01 02 reads as 0x0102. A refused read leaves mPos
    // where it was.
    std::uint64_t Number(int bytes) {
        if (!Need(bytes)) return 0;
        std::uint64_t v = 0;
        for (int i = 0; i < bytes; ++i) v = (v << 8) | mData[mPos + i];
        mPos += bytes;
        return v;
    }
    std::uint8_t U8() { return static_cast<std::uint8_t>(Number(1)); }
    std::uint16_t U16() { return static_cast<std::uint16_t>(Number(2)); }
    std::uint32_t U32() { return static_cast<std::uint32_t>(Number(4)); }
    std::uint64_t U64() { return Number(8); }
    void Skip(int bytes) {
        if (Need(bytes)) mPos += bytes;
    }

    // A text of at most room bytes, NUL included; out may be null for a field the client skips.
    void Text(char* out, std::size_t room) {
        const std::uint32_t length = U32();
        if (mError != 0) return;
        if (length > room) {
            Fail(kCusErrText);
            return;
        }
        // The cast keeps the value, as length is at most room by now.
        if (!Need(static_cast<int>(length))) return;
        const unsigned char* text = mData + mPos;
        // The text must end within its room: either before the last byte or with a NUL there.
        if (length == room && text[length - 1] != '\0') {
            // With a room of 128, a text of 127 bytes gets its NUL added below, while one of 128
            // must bring its own.
            Fail(kCusErrText);
            return;
        }
        if (out) {
            std::memcpy(out, text, length);
            if (length < room) out[length] = '\0';
        }
        mPos += static_cast<int>(length);
    }

private:
    bool Need(int bytes) {
        if (mError != 0) return false;
        // Subtracting cannot overflow as mPos + bytes could, because mPos stays within mLen.
        if (bytes < 0 || mLen - mPos < bytes) {
            Fail(kCusErrShort);
            return false;
        }
        return true;
    }
    void Fail(int code) {
        if (mError == 0) mError = code;
    }

    // Borrowed, so the reply must outlive the reader.
    const unsigned char* mData;
    int mLen;
    int mPos = 0;
    int mError = 0;
};

// Skipped fields must still be consumed, or every later field would be read from the wrong place.
// Each U8 that equals 1 announces an optional block. After an error these flags read as 0, so the
// blocks are passed over; pkg is then half filled and the caller has to discard it.
void ReadPackage(ReplyReader& in, tagUpdatePackage& pkg) {
    pkg.version = in.U64();
    in.Text(pkg.fileName, sizeof(pkg.fileName));
    in.Text(nullptr, 254);
    pkg.size = in.U32();
    in.Text(pkg.md5, sizeof(pkg.md5));
    pkg.updateMode = in.U16();
    pkg.packageKind = in.U16();
    in.Text(pkg.url, sizeof(pkg.url));
    in.Text(nullptr, 512);
    if (in.U8() == 1) {
        in.Skip(6);
        for (int i = 0; i < 3; ++i) in.Text(nullptr, 254);
    }
    if (in.U8() == 1) in.Skip(12);
    if (in.U8() == 1) {
        in.Skip(4);
        in.Text(nullptr, 254);
        in.Skip(2);
        for (int i = 0; i < 3; ++i) in.Text(nullptr, 128);
        in.Skip(8);
    }
}

}  // namespace

int client_cus_version_aton(const char* text, std::uint64_t* out) {
    if (!text || !out) return -1;
    // Cutting at the limit cannot make a long text valid: four parts of six digits and three dots
    // take only 27 characters.
    const std::string whole(text, strnlen(text, kVersionTextLimit));
    *out = 0;
    if (whole.empty()) return 0;
    std::uint64_t value = 0;
    int parts = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = whole.find('.', start);
        const std::string part = whole.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        // Tested before the digits, so 1.2.3.4.x gives -2 and not -1.
        if (parts == 4) return -2;
        // Six digits at most also keep std::stoul from throwing.
        if (part.empty() || part.size() > 6 || part.find_first_not_of("0123456789") != std::string::npos) return -1;
        const unsigned long number = std::stoul(part);
        if (number >= 131072) return -1;
        value += static_cast<std::uint64_t>(number) << (48 - 16 * parts);
        ++parts;
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    if (parts < 4) return -3;
    *out = value;
    return 0;
}

int cus_version_ntoa(std::uint64_t version, char* text) {
    if (!text) return -1;
    // Four groups of up to five digits, three dots and the NUL fill exactly 24 bytes.
    std::snprintf(text, 24, "%u.%u.%u.%u", static_cast<unsigned>((version >> 48) & 0xFFFF),
                  static_cast<unsigned>((version >> 32) & 0xFFFF), static_cast<unsigned>((version >> 16) & 0xFFFF),
                  static_cast<unsigned>(version & 0xFFFF));
    return 0;
}

int client_cus_make_reqmsg(const char* version, int value, char* out) {
    if (!version || !out) return -1;
    std::uint64_t number = 0;
    if (client_cus_version_aton(version, &number) != 0) return -1;
    const std::size_t textLen = std::strlen(version) + 1;
    const int total = kCusQueryFixedLen + static_cast<int>(textLen);
    if (total > kCusQueryBufLen) return -1;
    PutU32(out, static_cast<std::uint32_t>(total));
    PutU16(out + 4, kMagic);
    PutU16(out + 6, kProtocolVersion);
    PutU16(out + 8, 0);
    PutU32(out + 10, 0);
    PutU32(out + 14, 0);
    PutU64(out + 18, number);
    // Counts the bytes that follow this word, which ends at offset 28.
    PutU16(out + 26, static_cast<std::uint16_t>(total - 28));
    PutU32(out + 28, 1);
    PutU32(out + 32, static_cast<std::uint32_t>(value));
    PutU32(out + 36, static_cast<std::uint32_t>(textLen));
    std::memcpy(out + 40, version, textLen);
    const char tail[4] = {0x00, 0x02, 0x01, 0x02};
    std::memcpy(out + 40 + textLen, tail, sizeof tail);
    return total;
}

int client_cus_process_msg(tagCusPkg* pkg, const char* data, int len) {
    if (!pkg || !data) return kCusErrArgs;
    *pkg = tagCusPkg();
    if (len < kReplyHeadLen) return kCusErrShort;
    ReplyReader in(data, len);
    if (in.U32() != static_cast<std::uint32_t>(len)) return kCusErrLength;
    // The length word, these 14 bytes and the result make up the 20 bytes of kReplyHeadLen, so the
    // head cannot run short.
    in.Skip(2 + 2 + 2 + 4 + 4);
    const std::uint16_t result = in.U16();
    if (result != 0) {
        pkg->result = result;
        return result;
    }
    in.Skip(24);
    in.Text(nullptr, 254);
    const std::uint16_t more = in.U16();
    const std::uint16_t count = in.U16();
    if (in.Error() != 0) return in.Error();
    // Must come before the loop, since count bounds the index into the fixed packages array.
    if (count > kCusMaxPackages) return kCusErrCount;
    for (int i = 0; i < count && in.Error() == 0; ++i) ReadPackage(in, pkg->packages[i]);
    // One bad package discards the whole reply, including those already decoded.
    if (in.Error() != 0) {
        const int error = in.Error();
        *pkg = tagCusPkg();
        return error;
    }
    pkg->more = more;
    pkg->count = count;
    return 0;
}
