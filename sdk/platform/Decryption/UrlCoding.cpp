#include "UrlCoding.h"

#include <cstdlib>

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

char* php_url_encode(const char* bytes, size_t length, size_t* outLength) {
    static const char kHex[] = "0123456789ABCDEF";
    char* out = static_cast<char*>(std::malloc(3 * length + 1));
    if (!out) return nullptr;
    size_t n = 0;
    for (size_t i = 0; i < length; ++i) {
        const unsigned char c = static_cast<unsigned char>(bytes[i]);
        if (c == ' ') {
            out[n++] = '+';
        } else if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
                   c == '_') {
            out[n++] = char(c);
        } else {
            out[n++] = '%';
            out[n++] = kHex[c >> 4];
            out[n++] = kHex[c & 15];
        }
    }
    out[n] = '\0';
    if (outLength) *outLength = n;
    return out;
}

size_t php_url_decode(const char* bytes, size_t length, char* out, size_t* outLength) {
    size_t n = 0;
    for (size_t i = 0; i < length; ++i) {
        const char c = bytes[i];
        if (c == '+') {
            out[n++] = ' ';
        } else if (c == '%' && i + 2 < length && HexDigitValue(bytes[i + 1]) >= 0 && HexDigitValue(bytes[i + 2]) >= 0) {
            out[n++] = char(HexDigitValue(bytes[i + 1]) * 16 + HexDigitValue(bytes[i + 2]));
            i += 2;
        } else {
            out[n++] = c;
        }
    }
    if (outLength) *outLength = n;
    return n;
}

// Reading the two digits as one number gives the same byte as reading them one by one.
size_t php_url_decode_special(const char* bytes, size_t length, char* out, size_t* outLength) {
    return php_url_decode(bytes, length, out, outLength);
}
