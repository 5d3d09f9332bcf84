#include "Player.h"

#include <ctime>

namespace VeyGame {

namespace {

std::int64_t DeviceSeconds() { return static_cast<std::int64_t>(std::time(nullptr)); }

}  // namespace

void Player::ComputerServerOffsetTime(std::uint64_t serverTime) {
    mServerOffset = static_cast<std::int64_t>(serverTime) - DeviceSeconds();
}

std::uint64_t Player::GetServerMoniTime() const {
    return static_cast<std::uint64_t>(DeviceSeconds() + mServerOffset);
}

}  // namespace VeyGame
