#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// URL opening, Base64 and text measures of the message side.
class KoOpenApiUtility {
public:
    // False for an empty URL, else whether some app answers it.
    static bool canOpenURL(const std::string& url);
    // 0 when the URL was opened; -1 for an empty URL, a URL no app answers (logged without its
    // query) or one the system did not open.
    static int32_t openURL(const std::string& url);

    static std::string base64EncodedStringWithData(const std::vector<uint8_t>& bytes);
    static std::string base64EncodedStringWithUTF8String(const std::string& text);
    // False for text that is not Base64 (see base64_decode).
    static bool dataWithBase64EncodedString(const std::string& text, std::vector<uint8_t>* bytes);
    // The decoded bytes as text; empty when the text is not Base64.
    static std::string UTF8StringWithBase64String(const std::string& text);

    // Length of UTF-8 text in the platform's characters (UTF-16 units).
    static size_t CharacterCount(const std::string& text);
    // The text's first count characters, never cutting a character in two.
    static std::string CharacterPrefix(const std::string& text, size_t count);
};

// RFC 4648 Base64 with the standard alphabet and "=" padding, no line breaks. A new zero-terminated
// text that the caller frees with free(); null when memory runs out. outLength gets its length.
char* base64_encode(const unsigned char* bytes, size_t length, size_t* outLength);
// Every byte outside the alphabet and "=" is skipped; no counted byte or a count that is not a
// multiple of 4 gives null. New bytes the caller frees with free().
unsigned char* base64_decode(const char* text, size_t length, size_t* outLength);
