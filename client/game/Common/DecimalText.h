#pragma once

#include <cstddef>
#include <cstdint>

namespace VeyGame {

// Reads a decimal integer the way atoi does (leading blanks, an optional sign, then digits up to
// the first other character; 0 when there are none), but a value outside the 32-bit range gives
// INT32_MAX or INT32_MIN instead of undefined behaviour. Reads at most length bytes and stops at a
// zero byte, so a text without a terminator is safe. A null text gives 0.
std::int32_t DecimalToInt(const char* text, std::size_t length);
// The same for a zero-terminated text.
std::int32_t DecimalToInt(const char* text);

}  // namespace VeyGame
