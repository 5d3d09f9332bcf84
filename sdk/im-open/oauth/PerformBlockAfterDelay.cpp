#include "PerformBlockAfterDelay.h"

MainQueue::TimerId performBlock(std::function<void()> block, double seconds) {
    const int64_t micros = seconds > 0.0 ? static_cast<int64_t>(seconds * 1e6) : 0;
    return MainQueue::Get()->addTimer(micros, 0, std::move(block));
}
