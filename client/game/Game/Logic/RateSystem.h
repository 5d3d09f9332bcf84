#pragma once

namespace VeyGame {

// The app rating state and its prompt rule; made and deleted with the player.
class RateSystem {
public:
    RateSystem() = default;
    virtual ~RateSystem() = default;
    RateSystem(const RateSystem&) = delete;
    RateSystem& operator=(const RateSystem&) = delete;
};

}  // namespace VeyGame
