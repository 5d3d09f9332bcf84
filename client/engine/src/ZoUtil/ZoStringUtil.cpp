#include "ZoStringUtil.h"

#include <cstdint>

bool ZoStringUtil::StartWith(const std::string& text, const std::string& key) {
    std::string::size_type found = text.find(key);
    if (found == std::string::npos) return false;
    for (std::string::size_type i = 0; i < found; ++i) {
        // As a signed byte, so bytes of 0x80 and above count as blanks too.
        if (static_cast<signed char>(text[i]) >= '!') return false;
    }
    return true;
}

std::string ZoStringUtil::UnicodeToUTF8(const std::wstring& text) {
    std::string utf8;
    utf8.reserve(text.size());
    for (wchar_t wide : text) {
        uint32_t c = static_cast<uint32_t>(wide);
        // A surrogate is half of a UTF-16 pair and no character: its three bytes would not be UTF-8.
        if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        if (c <= 0x7F) {
            utf8.push_back(static_cast<char>(c));
        } else if (c <= 0x7FF) {
            utf8.push_back(static_cast<char>(0xC0 | (c >> 6)));
            utf8.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c <= 0xFFFF) {
            utf8.push_back(static_cast<char>(0xE0 | (c >> 12)));
            utf8.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            utf8.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c <= 0x10FFFF) {
            utf8.push_back(static_cast<char>(0xF0 | (c >> 18)));
            utf8.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            utf8.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            utf8.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return utf8;
}

std::wstring ZoStringUtil::UTF8ToUnicode(const std::string& text) {
    constexpr wchar_t kReplacement = 0xFFFD;
    std::wstring wide;
    wide.reserve(text.size());
    const std::string::size_type size = text.size();
    std::string::size_type i = 0;
    while (i < size) {
        const uint32_t b = static_cast<unsigned char>(text[i]);
        if (b < 0x80) {
            wide.push_back(static_cast<wchar_t>(b));
            ++i;
            continue;
        }
        // The lead byte tells how many continuation bytes follow and, for the first of them, the
        // narrower range that keeps out overlong forms, surrogates and values above U+10FFFF.
        int need = 0;
        uint32_t c = 0;
        uint32_t low = 0x80;
        uint32_t high = 0xBF;
        if (b >= 0xC2 && b <= 0xDF) {
            need = 1;
            c = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            need = 2;
            c = b & 0x0F;
            if (b == 0xE0) low = 0xA0;
            if (b == 0xED) high = 0x9F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            need = 3;
            c = b & 0x07;
            if (b == 0xF0) low = 0x90;
            if (b == 0xF4) high = 0x8F;
        } else {
            // A continuation byte out of place, or a byte no character begins with.
            wide.push_back(kReplacement);
            ++i;
            continue;
        }
        std::string::size_type j = i + 1;
        while (need > 0 && j < size) {
            const uint32_t next = static_cast<unsigned char>(text[j]);
            if (next < low || next > high) break;
            c = (c << 6) | (next & 0x3F);
            low = 0x80;
            high = 0xBF;
            ++j;
            --need;
        }
        // A sequence broken off stands for one replacement character; the byte that broke it is
        // read again as the start of what follows.
        wide.push_back(need == 0 ? static_cast<wchar_t>(c) : kReplacement);
        i = j;
    }
    return wide;
}

std::vector<std::string> ZoStringUtil::Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    for (;;) {
        std::string::size_type found = text.find(separator, start);
        if (found == std::string::npos) break;
        parts.push_back(text.substr(start, found - start));
        start = found + 1;
    }
    if (start < text.size()) parts.push_back(text.substr(start));
    return parts;
}
