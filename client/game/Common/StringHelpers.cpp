/*
 * Text helpers that work byte by byte: replacing and trimming change the string passed in, while
 * addSplit builds a new one.
 */
#include "StringHelpers.h"

namespace VeyGame {

int replace_string(std::string& text, const std::string& pattern, const std::string& replacement) {
    if (pattern.empty()) {
        return 0;
    }
    int count = 0;
    std::size_t at = text.find(pattern);
    while (at != std::string::npos) {
        text.replace(at, pattern.size(), replacement);
        ++count;
        // Resuming after the inserted text keeps a replacement that contains the pattern from
        // matching again: a to aa in aba gives aabaa and a count of 2.
        at = text.find(pattern, at + replacement.size());
    }
    return count;
}

std::string addSplit(std::int64_t value, int groupSize) {
    // The magnitude in unsigned arithmetic, so that the lowest value has one too.
    const std::uint64_t magnitude =
        value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    const std::string digits = std::to_string(magnitude);
    const bool negative = value < 0;
    if (groupSize < 1) {
        return (negative ? "-" : "") + digits;
    }
    std::string out;
    const std::size_t size = digits.size();
    const std::size_t group = static_cast<std::size_t>(groupSize);
    for (std::size_t i = 0; i < size; ++i) {
        // A comma goes before a digit when the digits left are a multiple of group: 1234567 by 3
        // gets one at i = 1 and i = 4, giving 1,234,567.
        if (i > 0 && (size - i) % group == 0) {
            out += ',';
        }
        out += digits[i];
    }
    return (negative ? "-" : "") + out;
}

void TrimString(std::string& text) {
    static const char kBlanks[] = " \t\n\r";
    const std::size_t first = text.find_first_not_of(kBlanks);
    // Empty text and text of blanks alone both end up empty here.
    if (first == std::string::npos) {
        text.clear();
        return;
    }
    const std::size_t last = text.find_last_not_of(kBlanks);
    text = text.substr(first, last - first + 1);
}

}  // namespace VeyGame
