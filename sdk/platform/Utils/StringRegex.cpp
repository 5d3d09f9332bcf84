#include "StringRegex.h"

#include <regex>

namespace StringRegex {

namespace {

// The standard library reports a bad pattern by throwing; it is caught here and nowhere else.
bool Compile(const std::string& pattern, std::regex* out) {
    try {
        *out = std::regex(pattern, std::regex::ECMAScript | std::regex::icase);
        return true;
    } catch (const std::regex_error&) {
        return false;
    }
}

}  // namespace

bool isMatchedByRegex(const std::string& text, const std::string& pattern) {
    std::regex re;
    return Compile(pattern, &re) && std::regex_search(text, re);
}

std::string stringByRegex(const std::string& text, const std::string& pattern) {
    std::regex re;
    std::smatch match;
    if (!Compile(pattern, &re) || !std::regex_search(text, match, re)) return std::string();
    return match.str(0);
}

std::string stringByReplacingOccurrencesOfRegex(const std::string& text, const std::string& pattern,
                                                const std::string& replacement) {
    std::regex re;
    if (!Compile(pattern, &re)) return text;
    return std::regex_replace(text, re, replacement);
}

std::vector<std::string> stringListByRegex(const std::string& text, const std::string& pattern) {
    std::vector<std::string> out;
    std::regex re;
    if (!Compile(pattern, &re)) return out;
    for (std::sregex_iterator it(text.begin(), text.end(), re), end; it != end; ++it) out.push_back(it->str(0));
    return out;
}

}  // namespace StringRegex
