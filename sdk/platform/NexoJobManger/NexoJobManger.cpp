#include "NexoJobManger.h"

NexoJobManger* NexoJobManger::sharedInstance() {
    static NexoJobManger* instance = new NexoJobManger();  // lives for the whole run
    return instance;
}

void NexoJobManger::addJob(std::unique_ptr<NexoJob> job) {
    if (!job) return;
    std::lock_guard<std::mutex> guard(mLock);
    mJobs.push_back(std::move(job));
}

std::vector<std::string> NexoJobManger::jobIds() {
    std::lock_guard<std::mutex> guard(mLock);
    std::vector<std::string> ids;
    for (const auto& job : mJobs) ids.push_back(job->jobId());
    return ids;
}

void NexoJobManger::clearJobs() {
    std::lock_guard<std::mutex> guard(mLock);
    mJobs.clear();
}
