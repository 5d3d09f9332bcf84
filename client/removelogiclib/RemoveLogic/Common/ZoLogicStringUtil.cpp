/*
 * Splits, converts, reads and trims the texts the rules work with. The functions keep no state
 * between calls and do not call one another, so they can be used in any order. Malformed input
 * raises no error: it turns into a space, a dropped character, a zero or a saturated number.
 */
#include "RemoveLogic/Common/ZoLogicStringUtil.h"

#include <cstddef>
#include <limits>

namespace VeyGame {

std::vector<std::string> ZoLogicStringUtil::Split(const std::string& s, char ch) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t pos = s.find(ch, start); pos != std::string::npos; pos = s.find(ch, start)) {
        pieces.push_back(s.substr(start, pos - start));
        start = pos + 1;
    }
    // The tail counts only when something follows the last separator: "a,,b," gives "a", "" and
    // "b", and an empty text gives an empty list.
    if (start < s.size()) pieces.push_back(s.substr(start));
    return pieces;
}

std::u32string ZoLogicStringUtil::UTF8ToUnicode(const std::string& s) {
    std::u32string out;
    const std::size_t n = s.size();
    std::size_t i = 0;
    while (i < n) {
        const uint32_t lead = static_cast<unsigned char>(s[i]);
        if (lead < 0x80) {
            out.push_back(lead);
            i += 1;
        } else if (lead >= 0xC0 && lead <= 0xDF && i + 1 < n) {
            const uint32_t b1 = static_cast<unsigned char>(s[i + 1]);
            out.push_back(((lead & 0x1F) << 6) | (b1 & 0x3F));
            i += 2;
        } else if (lead >= 0xE0 && lead <= 0xEF && i + 2 < n) {
            // Each following byte adds its low six bits: E4 BD A0 gives 0x4000 + 0xF40 + 0x20 =
            // 0x4F60.
            const uint32_t b1 = static_cast<unsigned char>(s[i + 1]);
            const uint32_t b2 = static_cast<unsigned char>(s[i + 2]);
            out.push_back(((lead & 0x0F) << 12) | ((b1 & 0x3F) << 6) | (b2 & 0x3F));
            i += 3;
        } else {
            // Longer, broken or cut-short sequences become one space; never step past the input.
            std::size_t skip = 6;
            if (lead >= 0xF0 && lead <= 0xF7) {
                skip = 4;
            } else if (lead >= 0xF8 && lead <= 0xFB) {
                skip = 5;
            }
            out.push_back(U' ');
            // Comparing the bytes left with the skip keeps i at n or below, which ends the loop.
            i = (n - i > skip) ? i + skip : n;
        }
    }
    return out;
}

std::string ZoLogicStringUtil::UnicodeToUTF8(const std::u32string& w) {
    std::string out;
    for (char32_t c : w) {
        const uint32_t cp = static_cast<uint32_t>(c);
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            // The lead byte carries the bits above the low six: 0xE9 becomes C3 A9.
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

int32_t ZoLogicStringUtil::ToInt(const std::string& s) {
    std::size_t i = 0;
    const std::size_t n = s.size();
    while (i < n && (s[i] == ' ' || s[i] == '\t' || s[i] == '\n' || s[i] == '\r' || s[i] == '\v' || s[i] == '\f')) {
        ++i;
    }
    bool negative = false;
    if (i < n && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    int64_t value = 0;
    // The limit is 2147483648, one above the largest int32_t, so that -2147483648 can still be
    // read; the positive side is cut back to 2147483647 after the sign is applied.
    const int64_t limit = static_cast<int64_t>(std::numeric_limits<int32_t>::max()) + 1;
    while (i < n && s[i] >= '0' && s[i] <= '9') {
        value = value * 10 + (s[i] - '0');
        if (value > limit) value = limit;  // saturate instead of overflowing
        ++i;
    }
    if (negative) value = -value;
    if (value > std::numeric_limits<int32_t>::max()) value = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(value);
}

void TrimStringVeyGame(std::string& s) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    // The end is trimmed first, so a text of blanks alone leaves end at 0 and becomes empty.
    std::size_t end = s.size();
    while (end > 0 && blank(s[end - 1])) --end;
    std::size_t begin = 0;
    while (begin < end && blank(s[begin])) ++begin;
    s = s.substr(begin, end - begin);
}

}  // namespace VeyGame
