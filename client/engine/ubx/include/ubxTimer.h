#pragma once

#include <cstdint>

// Wall-clock time in milliseconds since the epoch (seconds * 1000 + microseconds / 1000);
// 0 when the clock cannot be read. Callers measure intervals by differences of two readings.
int64_t ubxTimerGetUST();
