#pragma once

#include <cstdint>

#include "Core/Singleton.h"

namespace VeyGame {

// A tutorial action (guide) by number; 0 is none.
using TutorialAction = std::int32_t;

// Handed to FinishAction by the tutorial overlay page.
struct ActionEvent {
    // 1: the step is not recorded on the server (StartAction passes the action here).
    std::int32_t mFirst = 0;
    // Not 0: no finish event is posted.
    std::int32_t mSecond = 0;
    std::int32_t mThird = 0;
};

// What finishing an action records on the server.
enum TutorialRecord {
    kTutorialRecordNone = 0,
    kTutorialRecordPetStage2 = 1,      // pet newbie stage 2 completed
    kTutorialRecordPetStage3 = 2,      // pet newbie stage 3 completed
    kTutorialRecordNewPlayerFlag = 3,  // the action's new-player flag set to 1
};

// Runs one tutorial action at a time on the tutorial overlay page; the running action survives
// world switches until it is finished. Main thread.
class VeyTutorial : public Talum::Singleton<VeyTutorial> {
public:
    // Nothing while an action runs. Actions without an overlay step finish at once; the others
    // are shown on the tutorial overlay page.
    void StartAction(TutorialAction action);
    // The running action ends (recorded on the server unless event->mFirst is 1) and the overlay
    // page hides; posts GameEvent_TutorialActionOver (data: event) unless event->mSecond is not 0.
    void FinishAction(ActionEvent* event);
    // Moves the overlay page to the next step of action when action is the running one; otherwise
    // nothing.
    void StepAction(TutorialAction action);
    // Posts GameEvent_TutorialActionOver with data pointing to the integer 1.
    void SendSkipEvent();

    // What finishing action records on the server.
    static TutorialRecord ServerRecordOf(TutorialAction action);
    // Whether action has no overlay step (it finishes as it starts).
    static bool FinishesAtOnce(TutorialAction action);

    TutorialAction GetRunningAction() const { return mRunningAction; }
    // Forgets the running action without finishing it (log-out).
    void ClearRunningAction() { mRunningAction = 0; }

private:
    // Records a finished action on the server, by ServerRecordOf; nothing without a player.
    static void RecordOnServer(TutorialAction action);

    TutorialAction mRunningAction = 0;
};

}  // namespace VeyGame
