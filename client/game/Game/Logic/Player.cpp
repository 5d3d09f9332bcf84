#include "Player.h"

#include <ctime>

namespace VeyGame {

namespace {

std::int64_t SystemSeconds() { return static_cast<std::int64_t>(std::time(nullptr)); }

std::int64_t (*sDeviceClock)() = SystemSeconds;

std::int64_t DeviceSeconds() { return sDeviceClock(); }

}  // namespace

void Player::SetDeviceClock(std::int64_t (*clock)()) { sDeviceClock = clock != nullptr ? clock : SystemSeconds; }

void Player::ComputerServerOffsetTime(std::uint64_t serverTime) {
    mServerOffset = static_cast<std::int64_t>(serverTime) - DeviceSeconds();
}

std::uint64_t Player::GetServerMoniTime() const {
    return static_cast<std::uint64_t>(DeviceSeconds() + mServerOffset);
}

}  // namespace VeyGame
