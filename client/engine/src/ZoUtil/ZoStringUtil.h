#pragma once

#include <string>
#include <vector>

// Text helpers of the engine. Wide strings hold one character per element; the UTF-8 conversions
// cover the characters up to U+FFFF.
class ZoStringUtil {
public:
    // True when key occurs in text and only blanks, control characters or bytes of 0x80 and above
    // come before its first occurrence.
    static bool StartWith(const std::string& text, const std::string& key);
    // One to four bytes per character; values above U+10FFFF are dropped.
    static std::string UnicodeToUTF8(const std::wstring& text);
    // One to four bytes per character. Malformed or cut bytes become a space and skip ahead as their lead byte says (4,
    // 5 or 6 bytes).
    static std::wstring UTF8ToUnicode(const std::string& text);
    // The parts between separators, empty ones included, then the rest when it is not empty:
    // "a,,b," gives "a", "", "b"; "" gives nothing.
    static std::vector<std::string> Split(const std::string& text, char separator);
};
