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
        at = text.find(pattern, at + replacement.size());
    }
    return count;
}

std::string addSplit(int value, int groupSize) {
    const long long wide = value;
    const std::string digits = std::to_string(wide < 0 ? -wide : wide);
    if (groupSize < 1) {
        return (wide < 0 ? "-" : "") + digits;
    }
    std::string out;
    const std::size_t size = digits.size();
    const std::size_t group = static_cast<std::size_t>(groupSize);
    for (std::size_t i = 0; i < size; ++i) {
        if (i > 0 && (size - i) % group == 0) {
            out += ',';
        }
        out += digits[i];
    }
    return (wide < 0 ? "-" : "") + out;
}

void TrimString(std::string& text) {
    static const char kBlanks[] = " \t\n\r";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string::npos) {
        text.clear();
        return;
    }
    const std::size_t last = text.find_last_not_of(kBlanks);
    text = text.substr(first, last - first + 1);
}

}  // namespace VeyGame
