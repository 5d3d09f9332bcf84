#pragma once

#include <cstddef>
#include <list>

#include "ZoObjectRef.h"

class ZoAsyncTask;
class ZoStreamingContext;

// Runs background tasks on three worker threads, at most one task each; further tasks wait in a
// queue. Every operation here runs on the main thread; `UpdateStreamingTask` finishes what the
// workers completed, once a frame.
class ZoStreamingManager : public ZoObjectRef {
public:
    static const ZoRTTI sRTTI;
    static constexpr size_t kContextCount = 3;

    // The singleton, null before Init and after ShutDown.
    static ZoStreamingManager* sInstance;

    // Creates the singleton (and starts its workers) unless it exists.
    static void Init();
    // Stops the workers and deletes the singleton.
    static void ShutDown();

    ZoStreamingManager();
    // Stops and joins the workers; a worker still holding a task executes it first. Tasks whose
    // owner already let them go are deleted; every other task stays with its owner, which deletes
    // it itself once no manager exists (see RemoveStreamingTask).
    ~ZoStreamingManager() override;

    ZoStreamingManager(const ZoStreamingManager&) = delete;
    ZoStreamingManager& operator=(const ZoStreamingManager&) = delete;

    const ZoRTTI* GetRTTI() const override;

    // Submits a task: it starts at once when fewer than three run, else it waits. The manager
    // then decides when the task is finished; its owner takes it back with RemoveStreamingTask.
    void CreateStreamingTask(ZoAsyncTask* task);
    // Starts a task on the first idle worker; nothing when every worker is busy.
    void DispacthOneRequest(ZoAsyncTask* task);
    // Takes a task back before its owner goes away: a completed task is finished and deleted, a
    // waiting one abandoned and deleted, and one a worker still holds is marked so that the next
    // update abandons and deletes it. A null task is ignored.
    void RemoveStreamingTask(ZoAsyncTask* task);
    // Finishes (or abandons) every completed task, then starts waiting tasks on idle workers.
    void UpdateStreamingTask();

    // Hands a task back whether or not a manager exists: with none, no worker can hold the task
    // and it is simply deleted.
    static void ReleaseTask(ZoAsyncTask* task);

    size_t GetRunningCount() const { return mRunning.size(); }
    size_t GetWaitingCount() const { return mWaiting.size(); }

    ZoStreamingContext* mContexts[kContextCount];
    std::list<ZoAsyncTask*> mRunning;
    std::list<ZoAsyncTask*> mWaiting;
};
