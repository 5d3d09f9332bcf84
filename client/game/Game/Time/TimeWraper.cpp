#include "TimeWraper.h"

#include <cstdint>
#include <ctime>

namespace VeyGame {

int TimeWraper::GetTime(int year, int month, int day, int hour, int minute, int second) {
    std::tm record{};
    record.tm_year = year - 1900;
    record.tm_mon = month - 1;
    record.tm_mday = day;
    record.tm_hour = hour;
    record.tm_min = minute;
    record.tm_sec = second;
    record.tm_isdst = 0;
    const std::time_t t = std::mktime(&record);
    if (t == static_cast<std::time_t>(-1) || t > INT32_MAX || t < INT32_MIN) {
        return -1;
    }
    return static_cast<int>(t);
}

}  // namespace VeyGame
