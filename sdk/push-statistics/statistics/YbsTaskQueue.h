#pragma once

#include <memory>
#include <string>

#include "SerialTaskQueue.h"

// A serial queue of the statistics client. Every task queued on any of them is counted, so that
// tests can wait until the whole client is idle, follow-up tasks on other queues included.
class YbsTaskQueue {
public:
    explicit YbsTaskQueue(const std::string& label);

    const std::string& label() const { return mQueue.label(); }
    void async(SerialTaskQueue::Task task);
    // Runs task on the queue and waits for it (directly when called from the queue itself).
    void sync(const SerialTaskQueue::Task& task);
    bool isWorkerThread() const { return mQueue.isWorkerThread(); }

    // Tests: waits until no task of any statistics queue is waiting or running.
    static void WaitUntilIdle();

private:
    SerialTaskQueue mQueue;
};
