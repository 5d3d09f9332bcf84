#pragma once

#include <cstdint>
#include <deque>
#include <mutex>
#include <string>

#include "JqPlatformObserver.h"
#include "JqPlatformRecords.h"

namespace VeyGame {

// The observer the platform bridge hands to the SDK. The SDK may call it from any thread: each
// handler only copies the answer into a queue under a lock. The main thread's per-frame poll
// (OnDataPolling) delivers one queued answer per call, in arrival order; every state change and
// game event happens there.
class CvPlatformObserver : public JqPlatformObserver {
public:
    // Kind of a queued result.
    enum RetType : std::int32_t { kRetNone = 0, kRetLogin = 1, kRetShare = 2, kRetWakeup = 3 };

    CvPlatformObserver();
    ~CvPlatformObserver() override;

    void OnLoginNotify(LoginRet& loginRet) override;
    void OnShareNotify(ShareRet& shareRet) override;
    void OnWakeupNotify(WakeupRet& wakeupRet) override;
    void OnRelationNotify(RelationRet& relationRet) override;
    void OnLocationNotify(RelationRet& relationRet) override;
    void OnLocationGotNotify(LocationRet& locationRet) override;
    void OnFeedbackNotify(int flag, std::string desc) override;
    std::string OnCrashExtMessageNotify() override;

    // Main thread, once per frame: delivers the oldest queued result, if any.
    void OnDataPolling();
    // The log-in answer of platform kind is awaited from now on.
    void WaitLoginBack(std::int32_t kind);
    // The SDK stays silent: an awaited log-in fails at the next poll; an accepted, unsettled one
    // fails at once.
    void KillWait();
    // Number of results waiting for a poll.
    std::size_t PendingCount();

    // Platform kind whose log-in answer is awaited; 0 none. Main thread.
    std::int32_t mAwaitedPlatform = 0;
    // Platform kind of an accepted log-in answer not yet settled. Main thread.
    std::int32_t mLoginPlatform = 0;
    // Copies of the result being delivered; valid during its game event.
    LoginRet mLoginRet;
    ShareRet mShareRet;
    WakeupRet mWakeupRet;

private:
    struct Pending {
        RetType type = kRetNone;
        LoginRet login;
        ShareRet share;
        WakeupRet wakeup;
    };

    void Queue(Pending pending);
    void NotifyLoginReally();
    void NotifyShareReally();
    void NotifyWakeupReally();

    std::mutex mLock;
    std::deque<Pending> mQueue;  // guarded by mLock
};

}  // namespace VeyGame
