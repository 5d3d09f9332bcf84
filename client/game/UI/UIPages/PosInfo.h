#pragma once

#include <cstdint>
#include <string>

namespace VeyGame {

// One card of the overtaking pages (PosUpPage), the timed round's and the level mode's: the
// player's own row or a friend the round passed.
struct PosInfo {
    std::string mOpenId;
    std::string mHeadUrl;
    std::string mName;
    // The player's level in decimal.
    std::string mLevelText;
    std::int32_t mScore = 0;
    // The place shown on the card; for a passed friend the place the player takes by passing him.
    std::int32_t mRank = 0;
    // A computer rival (no real player).
    bool mIsNpc = false;
    // The current PvP landlord.
    bool mIsLandLord = false;
    // 0 none, 1 member, 2 higher-tier member of the IM service.
    std::int32_t mVipLevel = 0;
};

}  // namespace VeyGame
