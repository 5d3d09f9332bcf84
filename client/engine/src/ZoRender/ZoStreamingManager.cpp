#include "ZoStreamingManager.h"

#include <algorithm>

#include "ZoAsyncTask.h"
#include "ZoStreamingContext.h"

const ZoRTTI ZoStreamingManager::sRTTI("ZoStreamingManager", &ZoObjectRef::sRTTI);
ZoStreamingManager* ZoStreamingManager::sInstance = nullptr;

void ZoStreamingManager::Init() {
    if (!sInstance) {
        sInstance = new ZoStreamingManager();
    }
}

void ZoStreamingManager::ShutDown() {
    if (sInstance) {
        ZoStreamingManager* manager = sInstance;
        // Owners that hand their tasks back from now on delete them themselves.
        sInstance = nullptr;
        manager->DeleteThis();
    }
}

ZoStreamingManager::ZoStreamingManager() {
    for (ZoStreamingContext*& context : mContexts) {
        context = new ZoStreamingContext();
    }
}

ZoStreamingManager::~ZoStreamingManager() {
    for (ZoStreamingContext*& context : mContexts) {
        context->Stop();
        delete context;
        context = nullptr;
    }
    // With the workers joined no thread touches a task any more. A task marked delete-when-
    // finished has lost its owner; any other still belongs to the texture that holds it.
    for (std::list<ZoAsyncTask*>* tasks : {&mRunning, &mWaiting}) {
        for (ZoAsyncTask* task : *tasks) {
            if (task->mDeleteWhenFinished) {
                delete task;
            }
        }
        tasks->clear();
    }
}

const ZoRTTI* ZoStreamingManager::GetRTTI() const { return &sRTTI; }

void ZoStreamingManager::CreateStreamingTask(ZoAsyncTask* task) {
    if (!task) {
        return;
    }
    if (mRunning.size() >= kContextCount) {
        mWaiting.push_back(task);
    } else {
        DispacthOneRequest(task);
    }
}

void ZoStreamingManager::DispacthOneRequest(ZoAsyncTask* task) {
    for (ZoStreamingContext* context : mContexts) {
        if (context->mTask.load(std::memory_order_acquire) != nullptr) {
            continue;
        }
        mRunning.push_back(task);
        task->OnTaskInit();
        if (!context->IsRunning()) {
            // Its worker never started: do the work here so that the task still completes.
            task->OnTaskExec();
            task->SetDone(true);
            return;
        }
        context->mTask.store(task, std::memory_order_release);
        context->Signal();
        return;
    }
}

void ZoStreamingManager::RemoveStreamingTask(ZoAsyncTask* task) {
    if (!task) {
        return;
    }
    if (task->IsDone()) {
        auto it = std::find(mRunning.begin(), mRunning.end(), task);
        if (it != mRunning.end()) {
            task->OnTaskDone();
            mRunning.erase(it);
        }
        delete task;
        return;
    }
    auto it = std::find(mWaiting.begin(), mWaiting.end(), task);
    if (it != mWaiting.end()) {
        task->OnTaskQuit();
        mWaiting.erase(it);
        delete task;
        return;
    }
    // A worker holds it: the next update after its execution abandons and deletes it.
    task->mCancelled = true;
    task->mDeleteWhenFinished = true;
}

void ZoStreamingManager::UpdateStreamingTask() {
    for (auto it = mRunning.begin(); it != mRunning.end();) {
        ZoAsyncTask* task = *it;
        if (!task->IsDone()) {
            ++it;
            continue;
        }
        if (task->mCancelled) {
            task->OnTaskQuit();
        } else {
            task->OnTaskDone();
        }
        it = mRunning.erase(it);
        if (task->mDeleteWhenFinished) {
            delete task;
        }
    }
    while (mRunning.size() < kContextCount && !mWaiting.empty()) {
        ZoAsyncTask* task = mWaiting.front();
        mWaiting.pop_front();
        DispacthOneRequest(task);
    }
}

void ZoStreamingManager::ReleaseTask(ZoAsyncTask* task) {
    if (sInstance) {
        sInstance->RemoveStreamingTask(task);
    } else {
        delete task;
    }
}
