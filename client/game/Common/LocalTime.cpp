/*
 * Fills a tm in the C library's offsets (2024 becomes 124, March becomes 2) and lets mktime
 * normalise and convert it.
 */
#include "LocalTime.h"

#include <ctime>

namespace VeyGame {

std::int64_t LocalStandardSeconds(int year, int month, int day, int hour, int minute, int second) {
    std::tm local = {};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    local.tm_isdst = 0;
    return static_cast<std::int64_t>(std::mktime(&local));
}

}  // namespace VeyGame
