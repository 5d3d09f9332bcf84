#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "NexoJob.h"

// The SDK's periodic jobs. For now it keeps the jobs it is given, in order, without running them.
class NexoJobManger {
public:
    // Made on first use under a lock; lives for the run.
    static NexoJobManger* sharedInstance();

    // Takes the job (owned from now on); a null job is ignored.
    void addJob(std::unique_ptr<NexoJob> job);
    // The ids of the jobs added, in order.
    std::vector<std::string> jobIds();
    // Tests: forgets the jobs.
    void clearJobs();

private:
    NexoJobManger() = default;
    std::mutex mLock;
    std::vector<std::unique_ptr<NexoJob>> mJobs;
};
