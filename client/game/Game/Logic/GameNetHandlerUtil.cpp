#include "GameNetHandlerUtil.h"

namespace VeyGame {

std::uint32_t& GameNetHandlerUtil::GetEmptyGold() {
    static std::uint32_t sEmptyGold = 0;
    // A reader may have written through the reference: hand it out zeroed each time.
    sEmptyGold = 0;
    return sEmptyGold;
}

}  // namespace VeyGame
