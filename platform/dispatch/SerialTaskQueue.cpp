/*
 * Hands tasks through a deque to one worker thread, with mLock guarding the deque, mBusy and
 * mStop. Callers append and signal mWake; Run takes tasks from the front and signals mIdle once
 * none is left. sync is async plus a completion flag of its own.
 */
#include "SerialTaskQueue.h"

#include <utility>

// mWorker is declared last in the class, so the lock, the deque and the flags exist before Run
// starts.
SerialTaskQueue::SerialTaskQueue(const std::string& label) : mLabel(label), mWorker(&SerialTaskQueue::Run, this) {}

SerialTaskQueue::~SerialTaskQueue() {
    {
        std::lock_guard<std::mutex> guard(mLock);
        mStop = true;
    }
    mWake.notify_all();
    mWorker.join();
}

void SerialTaskQueue::async(Task task) {
    if (!task) return;
    {
        std::lock_guard<std::mutex> guard(mLock);
        mTasks.push_back(std::move(task));
    }
    mWake.notify_one();
}

void SerialTaskQueue::sync(const Task& task) {
    if (!task) return;
    if (isWorkerThread()) {
        task();
        return;
    }
    std::mutex doneLock;
    std::condition_variable doneSignal;
    bool done = false;
    async([&]() {
        task();
        // Signalled with doneLock held, so the waiter cannot return and destroy these locals
        // before the notify is done.
        std::lock_guard<std::mutex> guard(doneLock);
        done = true;
        doneSignal.notify_one();
    });
    std::unique_lock<std::mutex> wait(doneLock);
    doneSignal.wait(wait, [&]() { return done; });
}

void SerialTaskQueue::drain() {
    // On the worker this would wait for its own task to end, as mBusy stays true meanwhile.
    if (isWorkerThread()) return;
    std::unique_lock<std::mutex> wait(mLock);
    mIdle.wait(wait, [this]() { return mTasks.empty() && !mBusy; });
}

void SerialTaskQueue::Run() {
    std::unique_lock<std::mutex> lock(mLock);
    for (;;) {
        mWake.wait(lock, [this]() { return mStop || !mTasks.empty(); });
        if (mTasks.empty()) break;  // stopping with nothing left
        Task task = std::move(mTasks.front());
        mTasks.pop_front();
        mBusy = true;
        // The lock is released while the task runs, so the task can call async itself.
        lock.unlock();
        task();
        lock.lock();
        mBusy = false;
        if (mTasks.empty()) mIdle.notify_all();
    }
    mIdle.notify_all();
}
