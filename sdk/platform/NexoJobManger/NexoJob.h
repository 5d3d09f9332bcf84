#pragma once

#include <string>

// A periodic job of the SDK: an id and an interval in seconds.
class NexoJob {
public:
    virtual ~NexoJob() = default;
    const std::string& jobId() const { return mJobId; }
    int interval() const { return mInterval; }

protected:
    NexoJob(const std::string& jobId, int interval) : mJobId(jobId), mInterval(interval) {}

private:
    std::string mJobId;
    int mInterval = 0;
};

// The job that checks and refreshes the stored log-in's tokens every 300 seconds.
class NexoTokenJobs : public NexoJob {
public:
    NexoTokenJobs() : NexoJob("NexoTokenJobId", 300) {}
};
