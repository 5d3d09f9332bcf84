/*
 * Splits text, reads its leading integers, and checks and measures UTF-8 by bytes, all in free
 * functions without shared state. VqCharCount and VqCharPrefix find characters by their lead bytes
 * alone, so they count correctly only on valid UTF-8, which VqUtf8Text can establish first.
 */
#include "VqTextUtil.h"

#include <cerrno>
#include <cstdlib>

namespace Corvane {
namespace Tally {
namespace IAP {

std::vector<std::string> VqSplit(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(separator, start);
        // Empty pieces are kept: "a,,b" gives "a", "" and "b", and "a," ends with an empty piece.
        pieces.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    return pieces;
}

long long VqIntValue(const std::string& text) {
    // strtoll sets errno only on failure, so an older ERANGE would otherwise turn a good number
    // into 0.
    errno = 0;
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    return errno == ERANGE ? 0 : value;
}

int VqCompareIntegers(const std::string& a, const std::string& b) {
    const long long first = VqIntValue(a);
    const long long second = VqIntValue(b);
    // Compared rather than subtracted, since a difference could overflow.
    return first < second ? -1 : first > second ? 1 : 0;
}

bool VqUtf8Text(const std::vector<uint8_t>& bytes, std::string* text) {
    text->clear();
    size_t i = 0;
    while (i < bytes.size()) {
        const uint8_t c = bytes[i];
        size_t extra = 0;
        uint32_t code = 0;
        if (c == 0) return false;
        if (c < 0x80) {
            ++i;
            continue;
        }
        if ((c & 0xe0) == 0xc0) {
            extra = 1;
            code = c & 0x1f;
        } else if ((c & 0xf0) == 0xe0) {
            extra = 2;
            code = c & 0x0f;
        } else if ((c & 0xf8) == 0xf0) {
            extra = 3;
            code = c & 0x07;
        } else {
            return false;
        }
        // The sequence must end inside the buffer before its bytes are read.
        if (i + extra >= bytes.size()) return false;
        for (size_t k = 1; k <= extra; ++k) {
            if ((bytes[i + k] & 0xc0) != 0x80) return false;
            code = code << 6 | (bytes[i + k] & 0x3f);
        }
        // Indexed by extra, this refuses overlong forms: C0 AF decodes to 0x2f, below 0x80.
        const uint32_t smallest[] = {0, 0x80, 0x800, 0x10000};
        if (code < smallest[extra] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return false;
        i += extra + 1;
    }
    text->assign(bytes.begin(), bytes.end());
    return true;
}

size_t VqCharCount(const std::string& text) {
    size_t count = 0;
    for (unsigned char c : text) count += (c & 0xC0) != 0x80;
    return count;
}

std::string VqCharPrefix(const std::string& text, size_t count) {
    size_t i = 0;
    for (size_t seen = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            // Stopping at the next lead byte keeps the last character whole.
            if (seen == count) break;
            ++seen;
        }
    }
    return text.substr(0, i);
}

}  // namespace IAP
}  // namespace Tally
}  // namespace Corvane
