#include "YbsTaskQueue.h"

#include <condition_variable>
#include <mutex>

namespace {

std::mutex gLock;
std::condition_variable gIdle;
long gPending = 0;

void Done() {
    std::lock_guard<std::mutex> guard(gLock);
    if (--gPending == 0) gIdle.notify_all();
}

}  // namespace

YbsTaskQueue::YbsTaskQueue(const std::string& label) : mQueue(label) {}

void YbsTaskQueue::async(SerialTaskQueue::Task task) {
    if (!task) return;
    {
        std::lock_guard<std::mutex> guard(gLock);
        ++gPending;
    }
    // A task queues its follow-ups before it counts itself done, so the count only reaches 0 when
    // the whole chain has run.
    mQueue.async([task]() {
        task();
        Done();
    });
}

void YbsTaskQueue::sync(const SerialTaskQueue::Task& task) { mQueue.sync(task); }

void YbsTaskQueue::WaitUntilIdle() {
    std::unique_lock<std::mutex> wait(gLock);
    gIdle.wait(wait, []() { return gPending == 0; });
}
