#pragma once

#include <cstdint>
#include <functional>

// The statistics client's time: whole seconds since 1970 from the system clock, or from a clock
// that tests set and advance. Thread-safe.
class YbsClock {
public:
    // Now in whole seconds since 1970.
    static int64_t Now();
    // Now in milliseconds since 1970 (the speed test's measurements).
    static int64_t NowMillis();
    // Tests: seconds come from clock (milliseconds are its value times 1000); an empty clock
    // returns to the system's.
    static void SetForTests(std::function<int64_t()> clock);
};
