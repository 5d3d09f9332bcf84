/*
 * Converts bytes to and from hexadecimal, percent-escaped and Base64 text, and checks UTF-8. The
 * encoders split bytes into 4-bit or 6-bit indices into a digit table, and the decoders reverse
 * that through small lookup functions which give -1 for a foreign character. The decoders report
 * no errors: percent decoding copies what it cannot read, and Base64 decoding skips it.
 */
#include "TextCoding.h"

#include "Md5.h"

namespace TextCoding {

namespace {

int DigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string Hex(const uint8_t* bytes, size_t length, bool upper) {
    const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string text;
    text.reserve(length * 2);
    for (size_t i = 0; i < length; ++i) {
        text.push_back(digits[bytes[i] >> 4]);
        text.push_back(digits[bytes[i] & 0x0f]);
    }
    return text;
}

std::string Hex(const std::vector<uint8_t>& bytes, bool upper) { return Hex(bytes.data(), bytes.size(), upper); }

std::string Md5Hex(const std::string& text, bool upper) {
    const Md5::Bytes digest = Md5::Of(text.data(), text.size());
    return Hex(digest.data(), digest.size(), upper);
}

std::string PercentEncode(const std::string& text) {
    static const char* kDigits = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    // Unsigned, because a byte from 0x80 up held in a signed char would give a negative table
    // index.
    for (unsigned char c : text) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '.' || c == '_' || c == '~';
        if (plain) {
            out.push_back(char(c));
        } else {
            out.push_back('%');
            out.push_back(kDigits[c >> 4]);
            out.push_back(kDigits[c & 0x0f]);
        }
    }
    return out;
}

std::string PercentDecode(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // Both digits must lie inside the text, so a final "%4" is copied as it is. Decoding is a
        // single pass: "%2541" gives "%41", not "A".
        if (text[i] == '%' && i + 2 < text.size() && DigitValue(text[i + 1]) >= 0 && DigitValue(text[i + 2]) >= 0) {
            out.push_back(char(DigitValue(text[i + 1]) * 16 + DigitValue(text[i + 2])));
            i += 2;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

namespace {

constexpr const char* kBase64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int Base64Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

}  // namespace

std::string Base64Encode(const std::vector<uint8_t>& bytes) {
    std::string text;
    // Rounds up to whole groups: four bytes need two groups, so eight characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        // Packs three bytes into 24 bits, with zeros for missing ones. The single byte "M" (0x4D)
        // gives 0x4D0000, whose first two indices are 19 and 16, hence "TQ==".
        const uint32_t group = uint32_t(bytes[i]) << 16 | (i + 1 < bytes.size() ? uint32_t(bytes[i + 1]) << 8 : 0) |
                               (i + 2 < bytes.size() ? uint32_t(bytes[i + 2]) : 0);
        text.push_back(kBase64[group >> 18 & 63]);
        text.push_back(kBase64[group >> 12 & 63]);
        text.push_back(i + 1 < bytes.size() ? kBase64[group >> 6 & 63] : '=');
        text.push_back(i + 2 < bytes.size() ? kBase64[group & 63] : '=');
    }
    return text;
}

std::vector<uint8_t> Base64Decode(const std::string& text) {
    std::vector<uint8_t> bytes;
    uint32_t group = 0;
    int count = 0;
    for (char c : text) {
        const int value = Base64Value(c);
        // Padding is skipped here like any other foreign character, so the tail is judged only by
        // how many digits are left over.
        if (value < 0) continue;
        group = group << 6 | uint32_t(value);
        if (++count == 4) {
            bytes.push_back(uint8_t(group >> 16));
            bytes.push_back(uint8_t(group >> 8));
            bytes.push_back(uint8_t(group));
            group = 0;
            count = 0;
        }
    }
    if (count >= 2) {
        // Moves the bits up to where a full group has them: "TQ" holds 12 bits, shifted by 12 to
        // 0x4D0000, and gives the byte 0x4D. A single leftover digit has only 6 bits, too few for
        // a byte, and is dropped.
        group <<= 6 * (4 - count);
        bytes.push_back(uint8_t(group >> 16));
        if (count == 3) bytes.push_back(uint8_t(group >> 8));
    }
    return bytes;
}

}  // namespace TextCoding

// Decodes each sequence to its code point and judges that value, not just the byte pattern. Empty
// input is valid.
bool TextCoding::IsValidUtf8(const uint8_t* bytes, size_t length) {
    size_t i = 0;
    while (i < length) {
        const uint8_t b = bytes[i];
        size_t extra = 0;
        uint32_t code = 0;
        // The smallest code point that needs this sequence length; a lower one is an overlong
        // form, such as C0 AF, which decodes to 0x2F.
        uint32_t least = 0;
        if (b < 0x80) {
            ++i;
            continue;
        } else if ((b & 0xE0) == 0xC0) {
            extra = 1, code = b & 0x1F, least = 0x80;
        } else if ((b & 0xF0) == 0xE0) {
            extra = 2, code = b & 0x0F, least = 0x800;
        } else if ((b & 0xF8) == 0xF0) {
            extra = 3, code = b & 0x07, least = 0x10000;
        } else {
            // A continuation byte with no lead byte before it, or a byte from 0xF8 up.
            return false;
        }
        // Refuses a sequence cut off by the end before its bytes are read: E2 82 alone has two
        // bytes left and needs three.
        if (length - i <= extra) return false;
        for (size_t k = 1; k <= extra; ++k) {
            if ((bytes[i + k] & 0xC0) != 0x80) return false;
            code = (code << 6) | (bytes[i + k] & 0x3F);
        }
        // The bit patterns alone would admit these: ED A0 80 decodes to 0xD800, a surrogate.
        if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}
