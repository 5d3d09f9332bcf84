#pragma once

namespace VeyGame {

// Converts a local calendar date and time into seconds since the epoch.
class TimeWraper {
public:
    // month 1..12; read as local standard time. -1 when the date cannot be represented in 32 bits.
    static int GetTime(int year, int month, int day, int hour, int minute, int second);
};

}  // namespace VeyGame
