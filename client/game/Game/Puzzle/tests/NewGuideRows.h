#pragma once

#include <algorithm>
#include <cstring>
#include <string>

#include "NewGuideConfig.h"

namespace NewGuideTest {

// One row of a tutorial script as the table holds it; a text of 256 bytes or more fills its
// field without a terminator.
inline VeyGame::NewGuideConfig Row(int id, const std::string& keyword, const std::string& p1 = "",
                                   const std::string& p2 = "", const std::string& p3 = "", const std::string& p4 = "") {
    VeyGame::NewGuideConfig row;
    row.id = id;
    auto put = [](char(&field)[VeyGame::NewGuideConfig::kFieldSize], const std::string& text) {
        std::memcpy(field, text.data(), std::min<std::size_t>(text.size(), sizeof field));
    };
    put(row.keyword, keyword);
    put(row.param1, p1);
    put(row.param2, p2);
    put(row.param3, p3);
    put(row.param4, p4);
    return row;
}

}  // namespace NewGuideTest
