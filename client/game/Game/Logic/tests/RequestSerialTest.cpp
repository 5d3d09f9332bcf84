#include <gtest/gtest.h>

#include "RequestSerial.h"

namespace {

std::int64_t sNow = 0;
std::int64_t Now() { return sNow; }

TEST(RequestSerial, WallClockMillisecondsNeverZeroNorThePreviousOne) {
    VeyGame::RequestSerial::SetClock(&Now);
    // Each row: the clock, then the serial it gives right after the row before.
    struct Row {
        std::int64_t clock;
        std::uint32_t serial;
    } rows[] = {
        {1765000000123LL, std::uint32_t(1765000000123ULL)},      // low 32 bits of the wall clock
        {1765000000123LL, std::uint32_t(1765000000123ULL) + 1},  // same millisecond: moves on
        {0, 1},                                                  // a failed clock never gives 0
        {0, 2},
        {0xFFFFFFFFLL, 0xFFFFFFFFu},
        {0xFFFFFFFFLL, 1},  // moving on wraps past 0
    };
    for (const Row& row : rows) {
        sNow = row.clock;
        EXPECT_EQ(VeyGame::RequestSerial::Take(), row.serial) << row.clock;
    }
    VeyGame::RequestSerial::SetClock(nullptr);
    EXPECT_NE(VeyGame::RequestSerial::Take(), 0u);
}

}  // namespace
