#pragma once

#include <cstdint>

#include "MainQueue.h"

// Moves the main queue's manual clock on by seconds and runs what fell due.
inline void RunClock(double seconds) {
    MainQueue::Get()->advance(int64_t(seconds * 1e6));
    MainQueue::Get()->Pump();
}
