#pragma once

#include <string>
#include <utility>
#include <vector>

#include "JqPlatformObserver.h"

// The game's side of the facade in tests: keeps every answer it hears.
class RecordingObserver : public JqPlatformObserver {
public:
    void OnLoginNotify(LoginRet& ret) override { logins.push_back(ret); }
    void OnShareNotify(ShareRet& ret) override { shares.push_back(ret); }
    void OnWakeupNotify(WakeupRet& ret) override { wakeups.push_back(ret); }
    void OnRelationNotify(RelationRet& ret) override { relations.push_back(ret); }
    void OnLocationNotify(RelationRet& ret) override { locations.push_back(ret); }
    void OnLocationGotNotify(LocationRet& ret) override { positions.push_back(ret); }
    void OnFeedbackNotify(int flag, std::string desc) override { feedbacks.emplace_back(flag, desc); }
    std::string OnCrashExtMessageNotify() override { return crashText; }
    std::vector<LoginRet> logins;
    std::vector<WakeupRet> wakeups;
    std::string crashText;
    std::vector<ShareRet> shares;
    std::vector<RelationRet> relations;
    std::vector<RelationRet> locations;
    std::vector<LocationRet> positions;
    std::vector<std::pair<int, std::string>> feedbacks;
};
