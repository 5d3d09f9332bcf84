/*
 * Fills a fixed-size text field, zeroing all of it before copying.
 */
#include "XpkCodec.h"

namespace PkgCS {

void xpkSetString(char* text, std::size_t size, const char* value) {
    std::memset(text, 0, size);
    // The last byte stays zero: size 4 keeps "abc" of "abcde".
    for (std::size_t i = 0; i + 1 < size && value[i] != '\0'; ++i) {
        text[i] = value[i];
    }
}

}  // namespace PkgCS
