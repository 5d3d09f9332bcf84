#pragma once

#include <atomic>

#include "ZoBase.h"

// A unit of background work. It is prepared (`OnTaskInit`), finished (`OnTaskDone`) or abandoned
// (`OnTaskQuit`) on the main thread and executed (`OnTaskExec`) on a streaming worker
// (ZoStreamingManager). Not reference-counted: whoever holds it last deletes it with delete.
class ZoAsyncTask : public ZoBase {
public:
    ZoAsyncTask() : mDone(false), mCancelled(false), mDeleteWhenFinished(false) {}
    virtual ~ZoAsyncTask() {}

    ZoAsyncTask(const ZoAsyncTask&) = delete;
    ZoAsyncTask& operator=(const ZoAsyncTask&) = delete;

    // Main thread, when a worker is about to take the task.
    virtual void OnTaskInit() {}
    // Main thread, after execution, unless the task was cancelled.
    virtual void OnTaskDone() {}
    // Main thread, instead of OnTaskDone, for a task that was cancelled or never ran.
    virtual void OnTaskQuit() {}
    // Worker thread. Touches only the task's own fields.
    virtual void OnTaskExec() {}

    // Set by the worker with release ordering once execution is over; the main thread reads it
    // with acquire ordering before it touches the task's results.
    bool IsDone() const { return mDone.load(std::memory_order_acquire); }
    void SetDone(bool done) { mDone.store(done, std::memory_order_release); }

    std::atomic<bool> mDone;
    bool mCancelled;
    bool mDeleteWhenFinished;
};
