#pragma once

#include <cstdint>

namespace VeyGame {

// Serials of paid requests (summons, skill and fruit level-ups, shield upgrades, purchases). The
// server takes two requests with one serial for one purchase, so a serial must not come back in a
// later run: it is taken from the wall clock in milliseconds (low 32 bits), and is never 0 (which
// means "none") nor the serial handed out just before.
class RequestSerial {
public:
    // A new serial.
    static std::uint32_t Take();
    // The wall clock in milliseconds that serials come from; null restores the platform clock.
    // Tests hold the clock still with it.
    static void SetClock(std::int64_t (*clock)());
};

}  // namespace VeyGame
