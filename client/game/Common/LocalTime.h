#pragma once

#include <cstdint>

namespace VeyGame {

// Seconds since the epoch of a local calendar date and time read as standard time (no daylight
// saving); month 1..12. -1 when the C library cannot represent it.
std::int64_t LocalStandardSeconds(int year, int month, int day, int hour, int minute, int second);

}  // namespace VeyGame
