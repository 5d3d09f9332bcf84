#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Text forms of bytes that the SDKs share: hexadecimal, MD5 digests and percent-escapes.
namespace TextCoding {

// Two hexadecimal digits per byte, lower case unless upper is set.
std::string Hex(const uint8_t* bytes, size_t length, bool upper = false);
std::string Hex(const std::vector<uint8_t>& bytes, bool upper = false);
// The MD5 digest of the text's bytes as 32 hexadecimal digits.
std::string Md5Hex(const std::string& text, bool upper = false);
// Every byte but letters, digits, "-", ".", "_" and "~" as "%" and two upper-case hexadecimal
// digits; a space is "%20".
std::string PercentEncode(const std::string& text);
// Every "%" followed by two hexadecimal digits (either case) becomes that byte; anything else,
// "+" and a lone "%" included, stays.
std::string PercentDecode(const std::string& text);

// Whether the bytes are well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
bool IsValidUtf8(const uint8_t* bytes, size_t length);

// Standard Base64 with "=" padding.
std::string Base64Encode(const std::vector<uint8_t>& bytes);
// Decodes Base64, skipping every character outside its alphabet (quotes, line breaks, padding);
// a last group of two or three characters gives one or two bytes.
std::vector<uint8_t> Base64Decode(const std::string& text);

}  // namespace TextCoding
