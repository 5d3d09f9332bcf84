#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace VeyGame {

/// Small string helpers of the rules library.
class ZoLogicStringUtil {
public:
    /// The pieces between occurrences of `ch`, in order; empty pieces between two separators are
    /// kept, a piece after the last separator only when it is not empty.
    static std::vector<std::string> Split(const std::string& s, char ch);

    /// UTF-8 bytes to 32-bit code points, one- to three-byte sequences only. A lead byte of a longer
    /// or broken sequence yields a space and skips 4 (0xF0..0xF7), 5 (0xF8..0xFB) or 6 bytes; a
    /// sequence cut short by the end of the input yields a space and ends the text.
    static std::u32string UTF8ToUnicode(const std::string& s);

    /// Code points to UTF-8; code points from 0x10000 up are dropped.
    static std::string UnicodeToUTF8(const std::u32string& w);

    /// Reads a number as optional leading blanks, an optional sign and the decimal digits that
    /// follow; an empty or non-numeric text reads 0. Values beyond 32 bits saturate.
    static int32_t ToInt(const std::string& s);
};

/// Removes space, tab, line feed and carriage return from both ends, in place.
void TrimStringVeyGame(std::string& s);

}  // namespace VeyGame
