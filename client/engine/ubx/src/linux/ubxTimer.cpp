/*
 * Gives wall-clock milliseconds since the Unix epoch, or 0 if the clock read fails.
 */
#include "ubxTimer.h"

#include <sys/time.h>

int64_t ubxTimerGetUST() {
    timeval now;
    if (gettimeofday(&now, nullptr) != 0) return 0;
    return static_cast<int64_t>(now.tv_sec) * 1000 + static_cast<int64_t>(now.tv_usec) / 1000;
}
