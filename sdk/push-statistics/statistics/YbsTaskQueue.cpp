#include "YbsTaskQueue.h"

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>

namespace {

std::mutex gLock;
std::condition_variable gIdle;
long gPending = 0;

bool gExiting = false;
std::once_flag gExitHook;

void Done() {
    std::lock_guard<std::mutex> guard(gLock);
    if (--gPending == 0) gIdle.notify_all();
}

// While the process exits, the statistics work is wound down before the objects it reads are
// destroyed: tasks that have not started are dropped and the running one is waited for (two
// seconds at most). Registered with the first task, after the client's own objects were made, so
// it runs before they are destroyed.
void StopAtExit() {
    std::unique_lock<std::mutex> wait(gLock);
    gExiting = true;
    gIdle.wait_for(wait, std::chrono::seconds(2), []() { return gPending == 0; });
}

bool Exiting() {
    std::lock_guard<std::mutex> guard(gLock);
    return gExiting;
}

}  // namespace

YbsTaskQueue::YbsTaskQueue(const std::string& label) : mQueue(label) {}

void YbsTaskQueue::async(SerialTaskQueue::Task task) {
    if (!task) return;
    std::call_once(gExitHook, []() { std::atexit(&StopAtExit); });
    {
        std::lock_guard<std::mutex> guard(gLock);
        if (gExiting) return;
        ++gPending;
    }
    // A task queues its follow-ups before it counts itself done, so the count only reaches 0 when
    // the whole chain has run.
    mQueue.async([task]() {
        if (!Exiting()) task();
        Done();
    });
}

void YbsTaskQueue::sync(const SerialTaskQueue::Task& task) { mQueue.sync(task); }

void YbsTaskQueue::WaitUntilIdle() {
    std::unique_lock<std::mutex> wait(gLock);
    gIdle.wait(wait, []() { return gPending == 0; });
}
