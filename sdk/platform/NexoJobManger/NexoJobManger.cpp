/*
 * Drives all queued jobs from one repeating timer on the main queue. Adding a job or returning to
 * the foreground starts the timer; an empty queue after a removal, or going to the background,
 * stops it while the remaining jobs stay queued. Each firing walks the queue and runs the jobs
 * whose interval has passed.
 */
#include "NexoJobManger.h"

#include <mutex>

#include "NamedNotificationCenter.h"
#include "NexoLogger.h"
#include "OpenApiCommon.h"

NexoJobManger* NexoJobManger::sharedInstance() {
    static std::mutex lock;
    std::lock_guard<std::mutex> guard(lock);
    static NexoJobManger* instance = new NexoJobManger();  // lives for the whole run
    return instance;
}

void NexoJobManger::registerJobManger() {
    // A second call would add the observers twice. They are never removed, which relies on the
    // manager living for the whole run.
    if (mRegistered) return;
    mRegistered = true;
    NamedNotificationCenter* center = NamedNotificationCenter::defaultCenter();
    center->addObserver(NamedNotificationCenter::kWillEnterForeground,
                        [this](const NamedNotification&) { didRegisterThings(); });
    center->addObserver(NamedNotificationCenter::kDidEnterBackground,
                        [this](const NamedNotification&) { didUnRegisterThings(); });
}

void NexoJobManger::didRegisterThings() { startTimer(); }

void NexoJobManger::didUnRegisterThings() { stopTimer(); }

void NexoJobManger::addJob(std::unique_ptr<NexoJob> job) {
    if (!job) return;
    bool matched = false;
    for (const auto& queued : mJobs) {
        if (queued->jobId() == job->jobId()) {
            // Only the time is carried over; the queued job keeps its own interval and request
            // flag.
            queued->setLastUpdateTime(job->lastUpdateTime());
            matched = true;
        }
    }
    if (!matched) mJobs.push_back(std::move(job));
    startTimer();
}

void NexoJobManger::removeJob(const std::string& jobId) {
    for (auto it = mJobs.begin(); it != mJobs.end(); ++it) {
        if ((*it)->jobId() == jobId) {
            mJobs.erase(it);
            break;
        }
    }
    if (mJobs.empty()) stopTimer();
}

void NexoJobManger::startTimer() {
    // The stored id alone is not proof of a timer, so the queue is asked too; an id it no longer
    // knows leads to a new timer.
    if (mTimer != 0 && MainQueue::Get()->hasTimer(mTimer)) return;
    mTimer = MainQueue::Get()->addTimer(0, kLoopMicros, [this] { doMangerLoop(); });
}

void NexoJobManger::stopTimer() {
    if (mTimer != 0) MainQueue::Get()->cancelTimer(mTimer);
    mTimer = 0;
}

void NexoJobManger::doMangerLoop() {
    NexoLogger::sharedInstance()->nexoLogText("NexoJobManger::doMangerLoop*** do manger loop");
    // The loop goes by index because a job's work may add a job, and growing the vector would
    // invalidate iterators; the job object itself does not move.
    for (size_t i = 0; i < mJobs.size(); ++i) {
        NexoJob* job = mJobs[i].get();
        const int64_t now = OpenApiCommon::Now();
        // The interval must be exceeded, not just reached. A 300-second job made at 1000 is
        // skipped by a firing at 1300 and runs at 1600. Shorter intervals, such as the 30 seconds
        // of the picture job, still wait for the next firing.
        if (int64_t(job->terminal()) < now - int64_t(job->lastUpdateTime())) job->doMyJob();
    }
}

std::vector<std::string> NexoJobManger::jobIds() const {
    std::vector<std::string> ids;
    for (const auto& job : mJobs) ids.push_back(job->jobId());
    return ids;
}

const NexoJob* NexoJobManger::job(const std::string& jobId) const {
    for (const auto& queued : mJobs) {
        // The queue keeps ownership, so the pointer is valid only until the job is removed.
        if (queued->jobId() == jobId) return queued.get();
    }
    return nullptr;
}

void NexoJobManger::clearJobs() {
    mJobs.clear();
    stopTimer();
}
