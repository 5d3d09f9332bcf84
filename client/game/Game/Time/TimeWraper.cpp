/*
 * Checks the 64-bit result of LocalStandardSeconds before narrowing it, so a date past January
 * 2038 gives -1, not a wrapped value.
 */
#include "TimeWraper.h"

#include <cstdint>

#include "LocalTime.h"

namespace VeyGame {

int TimeWraper::GetTime(int year, int month, int day, int hour, int minute, int second) {
    const std::int64_t seconds = LocalStandardSeconds(year, month, day, hour, minute, second);
    if (seconds > INT32_MAX || seconds < INT32_MIN) {
        return -1;
    }
    return static_cast<int>(seconds);
}

}  // namespace VeyGame
