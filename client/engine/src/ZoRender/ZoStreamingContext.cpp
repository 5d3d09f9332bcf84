/*
 * Runs one worker thread that takes its task from mTask. The main thread stores a task there and
 * calls Signal; the worker wakes in WaitForTask, executes the task and empties the slot.
 */
#include "ZoStreamingContext.h"

#include "ZoAsyncTask.h"
#include "ubxDebug.h"

ZoStreamingContext::ZoStreamingContext() : mSignalled(false), mQuit(false), mThread(), mTask(nullptr), mStarted(false) {
    int error = ubxthread_create(&mThread, nullptr, &ZoStreamingContext::WorkThread, this);
    if (error != 0) {
        ubxLog("Streaming worker could not start: error %d", error);
        return;
    }
    mStarted = true;
}

ZoStreamingContext::~ZoStreamingContext() {}

void* ZoStreamingContext::WorkThread(void* context) {
    ZoStreamingContext* self = static_cast<ZoStreamingContext*>(context);
    while (!self->mQuit.load(std::memory_order_acquire)) {
        self->WaitForTask();
        ZoAsyncTask* task = self->mTask.load(std::memory_order_acquire);
        if (task) {
            task->OnTaskExec();
            // The context is free before the task reads as done, so the main thread that sees
            // the flag may hand this context a new task at once.
            self->mTask.store(nullptr, std::memory_order_release);
            task->SetDone(true);
        }
    }
    return nullptr;
}

void ZoStreamingContext::WaitForTask() {
    std::unique_lock<std::mutex> lock(mMutex);
    // The flag keeps a signal sent while the worker was busy, and a spurious wake-up goes back to
    // sleep.
    mCondition.wait(lock, [this] { return mSignalled; });
    mSignalled = false;
}

void ZoStreamingContext::Signal() {
    std::lock_guard<std::mutex> lock(mMutex);
    mSignalled = true;
    mCondition.notify_one();
}

void ZoStreamingContext::Stop() {
    if (!mStarted) {
        return;
    }
    // Set before the signal: a worker woken earlier could still read false, sleep again and leave
    // the join waiting forever.
    mQuit.store(true, std::memory_order_release);
    Signal();
    ubxthread_join(mThread, nullptr);
    mStarted = false;
}
