#pragma once

#include <cstddef>
#include <cstring>
#include <string>

namespace VeyGame {

// A fixed-size text field of a protocol record, up to its first NUL (the whole field when it has
// none).
template <std::size_t N>
std::string RecordText(const char (&field)[N]) {
    return std::string(field, strnlen(field, N));
}

}  // namespace VeyGame
