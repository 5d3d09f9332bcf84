#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>

#include "ZoBase.h"
#include "ubxThread.h"

class ZoAsyncTask;

// One streaming worker: a thread that sleeps until it is signalled and then executes the task it
// was given. Owned by ZoStreamingManager, which alone hands out tasks (main thread).
class ZoStreamingContext : public ZoBase {
public:
    // Starts the worker thread. When the thread cannot be started the failure is logged and
    // IsRunning stays false.
    ZoStreamingContext();
    // Does not stop the worker; the manager stops it with Stop first.
    ~ZoStreamingContext();

    ZoStreamingContext(const ZoStreamingContext&) = delete;
    ZoStreamingContext& operator=(const ZoStreamingContext&) = delete;

    // The worker's body; argument is the context.
    static void* WorkThread(void* context);
    // Blocks until the context is signalled, then clears the signal.
    void WaitForTask();
    // Wakes the worker (main thread).
    void Signal();
    // Asks the worker to end, wakes it and joins it (main thread). A worker that still holds a task
    // executes it first.
    void Stop();

    bool IsRunning() const { return mStarted; }

    bool mSignalled;  // guarded by mMutex
    std::atomic<bool> mQuit;
    ubxthread_t mThread;
    std::mutex mMutex;
    std::condition_variable mCondition;
    // Set by the main thread before it signals; cleared by the worker when execution is over,
    // before it sets the task's done flag.
    std::atomic<ZoAsyncTask*> mTask;

private:
    bool mStarted;
};
