#pragma once

#include <string>
#include <vector>

// Text helpers of the engine. Wide strings hold one character (32 bits) per element; the UTF-8
// conversions cover every character up to U+10FFFF.
class ZoStringUtil {
public:
    // True when key occurs in text and only blanks, control characters or bytes of 0x80 and above
    // come before its first occurrence.
    static bool StartWith(const std::string& text, const std::string& key);
    // One to four bytes per character; values above U+10FFFF are dropped, and a surrogate
    // (U+D800 to U+DFFF) is written as U+FFFD.
    static std::string UnicodeToUTF8(const std::wstring& text);
    // Every well-formed sequence of one to four bytes gives its character. Each ill-formed piece (a
    // stray or impossible byte, an overlong form, a surrogate, a value above U+10FFFF, a cut sequence)
    // gives one U+FFFD per maximal subpart, and the bytes after it are read as they stand.
    static std::wstring UTF8ToUnicode(const std::string& text);
    // The parts between separators, empty ones included, then the rest when it is not empty:
    // "a,,b," gives "a", "", "b"; "" gives nothing.
    static std::vector<std::string> Split(const std::string& text, char separator);
};
