#pragma once

#include <string>
#include <vector>

#include "JqPlatformObserver.h"

// The game's side of the facade in tests: keeps the log-in and share answers it hears.
class RecordingObserver : public JqPlatformObserver {
public:
    void OnLoginNotify(LoginRet& ret) override { logins.push_back(ret); }
    void OnShareNotify(ShareRet& ret) override { shares.push_back(ret); }
    void OnWakeupNotify(WakeupRet& ret) override { wakeups.push_back(ret); }
    void OnRelationNotify(RelationRet&) override {}
    void OnLocationNotify(RelationRet&) override {}
    void OnLocationGotNotify(LocationRet&) override {}
    void OnFeedbackNotify(int, std::string) override {}
    std::string OnCrashExtMessageNotify() override { return crashText; }
    std::vector<LoginRet> logins;
    std::vector<WakeupRet> wakeups;
    std::string crashText;
    std::vector<ShareRet> shares;
};
