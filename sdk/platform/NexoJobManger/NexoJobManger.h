#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "MainQueue.h"
#include "NexoJob.h"

// The SDK's periodic jobs: a queue of at most one job per id, looked at every 300 seconds while the
// app is in the foreground; a job runs at every firing once its interval has passed since its last
// update, until a new job of its id re-arms it. Main thread.
class NexoJobManger {
public:
    static constexpr int64_t kLoopMicros = 300 * 1000000LL;

    // Made on first use under a lock; lives for the run.
    static NexoJobManger* sharedInstance();

    // Starts the timer when the app comes to the foreground and stops it when it leaves. Once.
    void registerJobManger();
    // A job whose id is queued re-arms the queued one with its time and is dropped; any other joins
    // the queue (owned from now on). Starts the timer. A null job is ignored.
    void addJob(std::unique_ptr<NexoJob> job);
    // Removes the first job of that id; an empty queue stops the timer.
    void removeJob(const std::string& jobId);
    // A repeating timer on the main queue, first firing at once; an existing one is left alone.
    void startTimer();
    void stopTimer();
    bool timerRunning() const { return mTimer != 0; }
    void doMangerLoop();

    // The ids of the queued jobs, in order; the queued job of an id (null for none).
    std::vector<std::string> jobIds() const;
    const NexoJob* job(const std::string& jobId) const;
    // Tests: forgets the jobs and stops the timer.
    void clearJobs();

private:
    NexoJobManger() = default;
    void didRegisterThings();
    void didUnRegisterThings();

    std::vector<std::unique_ptr<NexoJob>> mJobs;
    MainQueue::TimerId mTimer = 0;
    bool mRegistered = false;
};
