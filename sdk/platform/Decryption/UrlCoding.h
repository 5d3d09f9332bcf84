#pragma once

#include <cstddef>
#include <cstdint>

// Form-style URL coding. A space is "+"; letters, digits, "-", "." and "_" stay; every other byte
// is "%" and two upper-case hexadecimal digits. Returns a new zero-terminated buffer of
// 3 x length + 1 bytes that the caller frees with free(); *outLength (when given) excludes the
// terminator. Null when the buffer cannot be had.
char* php_url_encode(const char* bytes, size_t length, size_t* outLength);
// "+" becomes a space and "%" with two hexadecimal digits (either case) that byte; anything else,
// a lone "%" included, is copied. out must hold length bytes; no terminator is written. Returns the
// output length, which is also stored in *outLength when given.
size_t php_url_decode(const char* bytes, size_t length, char* out, size_t* outLength);
// The decoder the SDK uses; same contract and results.
size_t php_url_decode_special(const char* bytes, size_t length, char* out, size_t* outLength);

// The value of a hexadecimal digit of either case; -1 for any other character.
int HexDigitValue(char c);
