#include "YbsClock.h"

#include <chrono>
#include <mutex>

namespace {

std::mutex gLock;
std::function<int64_t()> gClock;

}  // namespace

int64_t YbsClock::Now() {
    {
        std::lock_guard<std::mutex> guard(gLock);
        if (gClock) return gClock();
    }
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

int64_t YbsClock::NowMillis() {
    {
        std::lock_guard<std::mutex> guard(gLock);
        if (gClock) return gClock() * 1000;
    }
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void YbsClock::SetForTests(std::function<int64_t()> clock) {
    std::lock_guard<std::mutex> guard(gLock);
    gClock = std::move(clock);
}
