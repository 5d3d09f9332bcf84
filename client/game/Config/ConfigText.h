#pragma once

#include <cstddef>
#include <cstring>
#include <string>

namespace VeyGame {

// The text of a fixed-size field of a table record: up to its first zero byte, or the whole field
// when it holds none.
template <std::size_t N>
std::string FixedText(const char (&field)[N]) {
    const void* end = std::memchr(field, '\0', N);
    return std::string(field, end == nullptr ? N : static_cast<std::size_t>(static_cast<const char*>(end) - field));
}

}  // namespace VeyGame
