#pragma once

#include <cstdint>
#include <string>

namespace VeyGame {

// One card of the level mode's passed-a-friend page: the player's own row or a friend he passed.
struct PuzzlePosInfo {
    std::string mOpenId;
    std::string mHeadUrl;
    std::string mName;
    // The player's level in decimal.
    std::string mLevelText;
    std::int32_t mScore = 0;
    // Counted from 0; -1 stands for no rank (the player's own card before his first place).
    std::int32_t mRank = 0;
    // A computer rival (an open id shorter than four characters).
    bool mIsNpc = false;
    // The current PvP landlord.
    bool mIsLandLord = false;
};

}  // namespace VeyGame
