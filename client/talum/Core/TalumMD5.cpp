/*
 * Turns the 16 digest bytes into text, each snprintf's terminator overwritten by the next pair.
 */
#include "Core/TalumMD5.h"

#include <cstdio>

namespace Talum {

std::string TalumMD5::GetMD5() {
    const uint8_t* digest = Digest();
    char text[33];
    for (int i = 0; i < 16; ++i) {
        snprintf(text + i * 2, 3, "%02x", digest[i]);
    }
    return std::string(text, 32);
}

}  // namespace Talum
