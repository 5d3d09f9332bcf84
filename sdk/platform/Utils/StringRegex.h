#pragma once

#include <string>
#include <vector>

// Pattern matching on texts. Patterns are case-insensitive regular expressions (ECMAScript
// syntax); an invalid pattern counts as no match.
namespace StringRegex {

bool isMatchedByRegex(const std::string& text, const std::string& pattern);
// The first match, or an empty text.
std::string stringByRegex(const std::string& text, const std::string& pattern);
// Every match replaced by the template ("$1" names a group); the text unchanged for an invalid
// pattern.
std::string stringByReplacingOccurrencesOfRegex(const std::string& text, const std::string& pattern,
                                                const std::string& replacement);
// Every match, in order.
std::vector<std::string> stringListByRegex(const std::string& text, const std::string& pattern);

}  // namespace StringRegex
