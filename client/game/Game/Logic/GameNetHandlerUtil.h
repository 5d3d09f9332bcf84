#pragma once

#include <cstdint>

namespace VeyGame {

// Small helpers of the request hub.
class GameNetHandlerUtil {
public:
    // A zeroed gold value, read in place of the player's gold while nobody is logged in.
    static std::uint32_t& GetEmptyGold();
};

}  // namespace VeyGame
