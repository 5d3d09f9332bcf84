#pragma once

#include <cstdint>
#include <string>

#include "NamedNotificationCenter.h"

// A periodic job of the SDK: its kind (one queued job per id), its interval and the time (seconds
// since 1970) it was made or last re-armed. Main thread.
class NexoJob {
public:
    NexoJob();
    virtual ~NexoJob() = default;

    const std::string& jobId() const { return mJobId; }
    void setJobId(const std::string& jobId) { mJobId = jobId; }
    int32_t lastUpdateTime() const { return mLastUpdateTime; }
    void setLastUpdateTime(int32_t seconds) { mLastUpdateTime = seconds; }
    int32_t terminal() const { return mTerminal; }
    void setTerminal(int32_t seconds) { mTerminal = seconds; }
    bool isRequesting() const { return mIsRequesting; }
    void setIsRequesting(bool requesting) { mIsRequesting = requesting; }

    // The job's work, run by the manager at every firing once the job is due.
    virtual void doMyJob();

protected:
    NexoJob(const std::string& jobId, int32_t terminal);

private:
    std::string mJobId = "nexojob";
    int32_t mLastUpdateTime = 0;
    int32_t mTerminal = 0;
    bool mIsRequesting = false;
};

// Refreshes an expired chat access token, or renews a guest log-in, every 300 seconds. While it
// lives it notes in "checktime" when the app comes to the foreground.
class NexoTokenJobs : public NexoJob {
public:
    NexoTokenJobs();
    ~NexoTokenJobs() override;
    NexoTokenJobs(const NexoTokenJobs&) = delete;
    NexoTokenJobs& operator=(const NexoTokenJobs&) = delete;

    void doMyJob() override;
    // Stores the current time as "checktime".
    void saveCheckTime();

private:
    NamedNotificationCenter::ObserverId mForeground = 0;
};

// Sends the device and user information again, which answers with the notice list; its interval
// is the app's "NoticeTime".
class NexoAnnouncementJob : public NexoJob {
public:
    NexoAnnouncementJob();
    void doMyJob() override;
};

// Queries the ads again; its interval is the ad configuration's, 900 seconds by default.
class NexoAdvertisementJob : public NexoJob {
public:
    NexoAdvertisementJob();
    void doMyJob() override;
};

// Retries the pictures whose download failed, every 30 seconds.
class NexoPicDownLoadJobs : public NexoJob {
public:
    NexoPicDownLoadJobs();
    void doMyJob() override;
};
