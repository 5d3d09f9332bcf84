#pragma once

#include <string>

#include "JqPlatformObserver.h"

class JqGameWebViewController;

// The facade's observer while the in-game browser is open: log-in and share results become tips
// of the browser and never reach the game's observer.
class GameWebViewObserver : public JqPlatformObserver {
public:
    void OnLoginNotify(LoginRet& loginRet) override;
    void OnShareNotify(ShareRet& shareRet) override;
    void OnWakeupNotify(WakeupRet& wakeupRet) override;
    void OnRelationNotify(RelationRet& relationRet) override;
    void OnLocationNotify(RelationRet&) override {}
    void OnLocationGotNotify(LocationRet&) override {}
    void OnFeedbackNotify(int, std::string) override {}
    std::string OnCrashExtMessageNotify() override { return std::string(); }

    // The browser the tips go to (not owned; null shows none).
    void setViewcontroller(JqGameWebViewController* controller) { mController = controller; }

private:
    JqGameWebViewController* mController = nullptr;
};
