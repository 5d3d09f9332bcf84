/*
 * Parses digits in 64 bits and holds the result at the 32-bit limits; the overload without a
 * length measures the text and uses the same loop.
 */
#include "DecimalText.h"

#include <cstring>
#include <limits>

namespace VeyGame {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

}  // namespace

std::int32_t DecimalToInt(const char* text, std::size_t length) {
    if (text == nullptr) {
        return 0;
    }
    std::size_t i = 0;
    while (i < length && text[i] != '\0' && IsBlank(text[i])) {
        ++i;
    }
    bool negative = false;
    if (i < length && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Accumulated as a magnitude that stops growing past the largest one representable.
    const std::int64_t limit = negative ? -static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::min())
                                        : std::numeric_limits<std::int32_t>::max();
    std::int64_t magnitude = 0;
    while (i < length && text[i] >= '0' && text[i] <= '9') {
        magnitude = magnitude * 10 + (text[i] - '0');
        // Held after each digit, so the next step starts from at most 2147483648 and cannot
        // overflow 64 bits; "99999999999" ends as 2147483647.
        if (magnitude > limit) {
            magnitude = limit;
        }
        ++i;
    }
    // Negated before narrowing, because the magnitude 2147483648 does not fit 32 signed bits.
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

std::int32_t DecimalToInt(const char* text) { return DecimalToInt(text, text == nullptr ? 0 : std::strlen(text)); }

}  // namespace VeyGame
