#pragma once

namespace VeyGame {

// The marketing centre's activities; made and deleted with the player.
class MarketingCenter {
public:
    MarketingCenter() = default;
    virtual ~MarketingCenter() = default;
    MarketingCenter(const MarketingCenter&) = delete;
    MarketingCenter& operator=(const MarketingCenter&) = delete;
};

}  // namespace VeyGame
