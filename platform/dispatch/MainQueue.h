#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

// Stands in for the phone's main dispatch queue and run-loop timers. Work may be posted from any
// thread; it runs only inside Pump, which the shell calls once per frame on the main thread.
// Timers run on a monotonic clock in microseconds that tests switch to manual and advance.
class MainQueue {
public:
    using Task = std::function<void()>;
    using TimerId = uint64_t;

    static MainQueue* Get();

    // Queues task for the next pump. Thread-safe.
    void post(Task task);
    // A timer first due delayMicros from now; repeating every intervalMicros when that is above 0,
    // else one-shot. Returns its id (never 0). Thread-safe.
    TimerId addTimer(int64_t delayMicros, int64_t intervalMicros, Task task);
    // Stops the timer; unknown ids are ignored. Thread-safe.
    void cancelTimer(TimerId id);
    bool hasTimer(TimerId id);

    // Runs the work posted before the call, then each timer whose due time the clock has reached,
    // once (a late repeating timer is rescheduled from now). Work posted while it runs waits for
    // the next pump. Marks the calling thread as the main thread. Returns the number of tasks run.
    size_t Pump();
    // Whether the caller is the thread that pumps (true before the first pump).
    bool isMainThread();

    // The monotonic clock of the timers, in microseconds.
    int64_t nowMicros();
    // Tests: a manual clock that only Advance moves (starting at 0), or back to the real one.
    void setManualClock(bool manual);
    void advance(int64_t micros);
    // Tests: drops every posted task and timer and returns to the real clock.
    void reset();

private:
    struct Timer {
        int64_t due;
        int64_t interval;
        Task task;
    };

    std::mutex mLock;
    std::vector<Task> mPosted;
    std::map<TimerId, Timer> mTimers;
    TimerId mNextId = 1;
    bool mManual = false;
    int64_t mManualNow = 0;
    bool mHasMainThread = false;
    std::thread::id mMainThread;
};

// Convenience for the SDKs: MainQueue::Get()->post(task).
void DispatchMainAsync(MainQueue::Task task);
