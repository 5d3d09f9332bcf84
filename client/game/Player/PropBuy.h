#pragma once

#include <cstdint>

namespace VeyGame {

// One prop chosen for the coming battle and how it is paid.
struct PropBuy {
    // Values other than these two may come back from old lists; readers skip them.
    enum PropBuyMethod : std::int32_t {
        kPaidWithGold = 0,  // paid with gold at the table price
        kFromStock = 1,     // taken from the player's free stock
    };

    std::int32_t propId;
    PropBuyMethod method;

    bool operator==(const PropBuy& other) const { return propId == other.propId && method == other.method; }
};

// Orders props by id, highest first.
struct PropBuyComp {
    bool operator()(const PropBuy& a, const PropBuy& b) const { return a.propId > b.propId; }
};

}  // namespace VeyGame
