#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

// Stands in for a serial dispatch queue: one worker thread runs the tasks in the order they came.
// Results for game code go back through the main queue.
class SerialTaskQueue {
public:
    using Task = std::function<void()>;

    explicit SerialTaskQueue(const std::string& label);
    // Runs what is queued, then stops the worker.
    ~SerialTaskQueue();
    SerialTaskQueue(const SerialTaskQueue&) = delete;
    SerialTaskQueue& operator=(const SerialTaskQueue&) = delete;

    const std::string& label() const { return mLabel; }
    void async(Task task);
    // Runs task on the worker and waits for it; run directly when called from the worker itself.
    void sync(const Task& task);
    // Waits until every task queued so far has run (tests).
    void drain();
    bool isWorkerThread() const { return std::this_thread::get_id() == mWorker.get_id(); }

private:
    void Run();

    std::string mLabel;
    std::mutex mLock;
    std::condition_variable mWake;
    std::condition_variable mIdle;
    std::deque<Task> mTasks;
    bool mBusy = false;
    bool mStop = false;
    std::thread mWorker;
};
