#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Corvane {
namespace Tally {
namespace IAP {

// The pieces of a text between separators (an empty text is one empty piece).
std::vector<std::string> VqSplit(const std::string& text, char separator);
// The leading integer of a text, as the server's numbers are read (0 when there is none).
long long VqIntValue(const std::string& text);
// Orders two texts by their leading integers: -1, 0 or 1.
int VqCompareIntegers(const std::string& a, const std::string& b);
// The bytes as a text when they are valid UTF-8 without NUL; false (and an empty text) otherwise.
bool VqUtf8Text(const std::vector<uint8_t>& bytes, std::string* text);
// The characters (UTF-8 code points) of a text, and its first count characters.
size_t VqCharCount(const std::string& text);
std::string VqCharPrefix(const std::string& text, size_t count);

// The signs of the screens' gift texts: "name×number" joined by a full-width comma.
constexpr const char* kVqTimes = "\xC3\x97";
constexpr const char* kVqFullComma = "\xEF\xBC\x8C";

}  // namespace IAP
}  // namespace Tally
}  // namespace Corvane
