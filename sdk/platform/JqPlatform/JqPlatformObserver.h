#pragma once

#include <string>

#include "JqPlatformRecords.h"

// Implemented by the game; the facade keeps a pointer to it and never deletes it. Every call comes
// on the main thread, and its record is valid only during the call.
class JqPlatformObserver {
public:
    virtual void OnLoginNotify(LoginRet& loginRet) = 0;
    virtual void OnShareNotify(ShareRet& shareRet) = 0;
    virtual void OnWakeupNotify(WakeupRet& wakeupRet) = 0;
    virtual void OnRelationNotify(RelationRet& relationRet) = 0;
    virtual void OnLocationNotify(RelationRet& relationRet) = 0;
    virtual void OnLocationGotNotify(LocationRet& locationRet) = 0;
    virtual void OnFeedbackNotify(int flag, std::string desc) = 0;
    // Asked at crash time for extra text for the crash report.
    virtual std::string OnCrashExtMessageNotify() = 0;
    virtual ~JqPlatformObserver() {}
};

// Implemented by the game to hear taps on ad buttons; the facade keeps the pointer, not the object.
class JqADObserver {
public:
    virtual void OnADNotify(std::string& buttonTag) = 0;
    virtual ~JqADObserver() {}
};
