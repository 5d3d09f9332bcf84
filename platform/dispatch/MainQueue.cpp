/*
 * Collects tasks and timers under one mutex and runs them in Pump, on the thread that calls it.
 * Tasks run with the mutex released, so they may themselves post work or add and cancel timers.
 */
#include "MainQueue.h"

#include <chrono>
#include <utility>

MainQueue* MainQueue::Get() {
    static MainQueue queue;
    return &queue;
}

void MainQueue::post(Task task) {
    // Calling an empty std::function throws, so empty tasks are dropped here.
    if (!task) return;
    std::lock_guard<std::mutex> guard(mLock);
    mPosted.push_back(std::move(task));
}

int64_t MainQueue::nowMicros() {
    {
        std::lock_guard<std::mutex> guard(mLock);
        if (mManual) return mManualNow;
    }
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

MainQueue::TimerId MainQueue::addTimer(int64_t delayMicros, int64_t intervalMicros, Task task) {
    // Read before locking: nowMicros takes the same mutex, which is not recursive.
    const int64_t now = nowMicros();
    std::lock_guard<std::mutex> guard(mLock);
    const TimerId id = mNextId++;
    mTimers[id] =
        Timer{now + (delayMicros > 0 ? delayMicros : 0), intervalMicros > 0 ? intervalMicros : 0, std::move(task)};
    return id;
}

void MainQueue::cancelTimer(TimerId id) {
    std::lock_guard<std::mutex> guard(mLock);
    mTimers.erase(id);
}

bool MainQueue::hasTimer(TimerId id) {
    std::lock_guard<std::mutex> guard(mLock);
    return mTimers.count(id) != 0;
}

size_t MainQueue::Pump() {
    std::vector<Task> posted;
    {
        std::lock_guard<std::mutex> guard(mLock);
        mMainThread = std::this_thread::get_id();
        mHasMainThread = true;
        posted.swap(mPosted);
    }
    size_t ran = 0;
    for (Task& task : posted) {
        task();
        ++ran;
    }
    // Taken after the posted tasks, so a timer they add with no delay already runs in this pump.
    const int64_t now = nowMicros();
    // Timers are collected first: a task may add or cancel timers while it runs.
    std::vector<TimerId> due;
    {
        std::lock_guard<std::mutex> guard(mLock);
        // The map is ordered by id, so due timers run in the order they were added, not by due
        // time.
        for (const auto& entry : mTimers) {
            if (entry.second.due <= now) due.push_back(entry.first);
        }
    }
    for (TimerId id : due) {
        Task task;
        {
            std::lock_guard<std::mutex> guard(mLock);
            auto found = mTimers.find(id);
            if (found == mTimers.end()) continue;  // cancelled by an earlier task
            Timer& timer = found->second;
            if (timer.interval > 0) {
                timer.due += timer.interval;
                // Missed rounds are skipped. With due 100 and interval 50, a pump at 120 sets 150;
                // one at 220 finds 150 already past and sets 270.
                if (timer.due <= now) timer.due = now + timer.interval;
                task = timer.task;
            } else {
                task = std::move(timer.task);
                // Erased before it runs, so hasTimer is already false inside a one-shot's own
                // task.
                mTimers.erase(found);
            }
        }
        task();
        ++ran;
    }
    return ran;
}

bool MainQueue::isMainThread() {
    std::lock_guard<std::mutex> guard(mLock);
    return !mHasMainThread || mMainThread == std::this_thread::get_id();
}

void MainQueue::setManualClock(bool manual) {
    std::lock_guard<std::mutex> guard(mLock);
    mManual = manual;
    // Both directions restart the manual time at 0; timers already added keep their old due times.
    mManualNow = 0;
}

void MainQueue::advance(int64_t micros) {
    std::lock_guard<std::mutex> guard(mLock);
    if (mManual && micros > 0) mManualNow += micros;
}

void MainQueue::reset() {
    // These outlive the guard, so the dropped tasks are destroyed unlocked and their captured
    // objects may call the queue. mNextId is kept, so an old id never matches a new timer.
    std::vector<Task> posted;
    std::map<TimerId, Timer> timers;
    {
        std::lock_guard<std::mutex> guard(mLock);
        posted.swap(mPosted);
        timers.swap(mTimers);
        mManual = false;
        mManualNow = 0;
        mHasMainThread = false;
    }
}

void DispatchMainAsync(MainQueue::Task task) { MainQueue::Get()->post(std::move(task)); }
