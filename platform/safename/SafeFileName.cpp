/*
 * Keeps ASCII letters, digits, '-' and '_' and writes other bytes as '%' and two hexadecimal
 * digits: "a/b" becomes "a%2Fb". As '%' itself is escaped, different names never collide.
 */
#include "SafeFileName.h"

std::string SafeFileName(const std::string& name) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(name.size());
    for (const char c : name) {
        const unsigned char byte = static_cast<unsigned char>(c);
        const bool kept = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                          (byte >= '0' && byte <= '9') || byte == '-' || byte == '_';
        if (kept) {
            out += c;
        } else {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0F];
        }
    }
    return out;
}
