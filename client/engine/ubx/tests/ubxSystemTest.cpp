/*
 * Covers the small system wrappers: the clock, thread start and join, and the debug output on
 * stderr.
 */
#include <cerrno>
#include <chrono>
#include <string>

#include <gtest/gtest.h>

#include "ubxDebug.h"
#include "ubxThread.h"
#include "ubxTimer.h"

namespace {

TEST(ubxTimer, GivesWallClockMilliseconds) {
    int64_t before =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    int64_t now = ubxTimerGetUST();
    int64_t after =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    // One millisecond of slack on either side allows for the two clocks being read and rounded
    // separately.
    EXPECT_GE(now, before - 1);
    EXPECT_LE(now, after + 1);
}

void* Double(void* argument) {
    int* value = static_cast<int*>(argument);
    *value *= 2;
    // Handing the argument back lets the test see that join delivers the function's result.
    return value;
}

TEST(ubxThread, RunsTheFunctionAndJoins) {
    int value = 21;
    ubxthread_t thread;
    ASSERT_EQ(ubxthread_create(&thread, nullptr, Double, &value), 0);
    void* result = nullptr;
    EXPECT_EQ(ubxthread_join(thread, &result), 0);
    EXPECT_EQ(result, &value);
    EXPECT_EQ(value, 42);

    ubxthread_t byReference;
    ASSERT_EQ(ubxthread_create(byReference, nullptr, Double, &value), 0);
    EXPECT_EQ(ubxthread_join(byReference, nullptr), 0);
    EXPECT_EQ(value, 84);

    // Refused before a thread starts, so value is not doubled again.
    EXPECT_EQ(ubxthread_create(static_cast<ubxthread_t*>(nullptr), nullptr, Double, &value), EINVAL);
}

// The 600 characters are cut to 511 and a newline follows; text that already ends in a newline
// gets no second one.
TEST(ubxDebug, WritesOneLineCutAt511Bytes) {
    std::string text(600, 'd');
    testing::internal::CaptureStderr();
    ubxDebug("%s", text.c_str());
    ubxLog("n=%d\n", 7);
    std::string written = testing::internal::GetCapturedStderr();
    EXPECT_EQ(written, text.substr(0, 511) + "\n" + "n=7\n");
}

}  // namespace
