#pragma once

#include <cstdint>
#include <cstring>
#include <string>

namespace VeyGame {

// One row of a guide stage's tutorial script ("GenedBin/client/<name>.bin"): the row id, a keyword
// and four parameters, each text in a 256-byte field. A text that fills its field has no
// terminator; the readers below stop at the field's end.
struct NewGuideConfig {
    static constexpr int kFieldSize = 256;
    static constexpr int kParamCount = 4;

    std::int32_t id = 0;
    char keyword[kFieldSize] = {};
    char param1[kFieldSize] = {};
    char param2[kFieldSize] = {};
    char param3[kFieldSize] = {};
    char param4[kFieldSize] = {};

    // The text of one 256-byte field of the row, never read past the field.
    static std::string FieldText(const char (&field)[kFieldSize]) {
        const void* end = std::memchr(field, '\0', kFieldSize);
        const std::size_t length = end ? static_cast<std::size_t>(static_cast<const char*>(end) - field)
                                       : static_cast<std::size_t>(kFieldSize);
        return std::string(field, length);
    }
};

static_assert(sizeof(NewGuideConfig) == 1284, "a tutorial script row is a 1284-byte record");

}  // namespace VeyGame
