#pragma once

#include <cstdint>

namespace VeyGame {

// The signed-in player's model. So far it keeps the offset between the server's clock and the
// device's, which every countdown of the game reads through GetServerMoniTime.
class Player {
public:
    Player() : mServerOffset(0) {}
    virtual ~Player() {}

    // Stores server time minus the device's time now (seconds since 1970).
    void ComputerServerOffsetTime(std::uint64_t serverTime);
    // The server's time now: the device's time plus the stored offset (seconds since 1970).
    std::uint64_t GetServerMoniTime() const;

private:
    std::int64_t mServerOffset;
};

}  // namespace VeyGame
