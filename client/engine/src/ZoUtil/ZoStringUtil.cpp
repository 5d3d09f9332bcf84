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
    std::wstring wide;
    wide.reserve(text.size());
    const std::string::size_type size = text.size();
    std::string::size_type i = 0;
    while (i < size) {
        uint32_t b = static_cast<unsigned char>(text[i]);
        if (b < 0x80) {
            wide.push_back(static_cast<wchar_t>(b));
            i += 1;
        } else if ((b & 0xE0) == 0xC0 && i + 1 < size) {
            uint32_t next = static_cast<unsigned char>(text[i + 1]);
            wide.push_back(static_cast<wchar_t>(((b & 0x1F) << 6) | (next & 0x3F)));
            i += 2;
        } else if ((b & 0xF0) == 0xE0 && i + 2 < size) {
            uint32_t next = static_cast<unsigned char>(text[i + 1]);
            uint32_t second = static_cast<unsigned char>(text[i + 2]);
            wide.push_back(static_cast<wchar_t>(((b & 0x0F) << 12) | ((next & 0x3F) << 6) | (second & 0x3F)));
            i += 3;
        } else if ((b & 0xF8) == 0xF0 && i + 3 < size) {
            // Characters above U+FFFF fit a wide character of 32 bits.
            uint32_t c = ((b & 0x07) << 18) | ((static_cast<unsigned char>(text[i + 1]) & 0x3F) << 12) |
                         ((static_cast<unsigned char>(text[i + 2]) & 0x3F) << 6) |
                         (static_cast<unsigned char>(text[i + 3]) & 0x3F);
            wide.push_back(static_cast<wchar_t>(c));
            i += 4;
        } else {
            wide.push_back(L' ');
            if ((b & 0xF8) == 0xF0) {
                i += 4;
            } else if ((b & 0xFC) == 0xF8) {
                i += 5;
            } else {
                i += 6;
            }
        }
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
