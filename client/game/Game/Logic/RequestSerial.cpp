#include "RequestSerial.h"

#include "ubxTimer.h"

namespace VeyGame {

namespace {

std::int64_t PlatformMilliseconds() { return ubxTimerGetUST(); }

std::int64_t (*sClock)() = PlatformMilliseconds;
std::uint32_t sPrevious = 0;

}  // namespace

std::uint32_t RequestSerial::Take() {
    std::uint32_t serial = static_cast<std::uint32_t>(static_cast<std::uint64_t>(sClock()));
    // A clock that failed (0) or two serials within one millisecond move on by one, past 0.
    if (serial == 0) serial = 1;
    if (serial == sPrevious) serial = serial == 0xFFFFFFFFu ? 1u : serial + 1;
    sPrevious = serial;
    return serial;
}

void RequestSerial::SetClock(std::int64_t (*clock)()) { sClock = clock != nullptr ? clock : PlatformMilliseconds; }

}  // namespace VeyGame
