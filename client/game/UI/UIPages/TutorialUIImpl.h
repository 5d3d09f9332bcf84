#pragma once

#include <cstdint>

#include "PanelType.h"
#include "TutorialUIDesign.h"
#include "VeyTutorial.h"

namespace VeyGame {

// The tutorial overlay page (page type 30), on which the tutorial director shows one action at a
// time. The registry builds no page of this type yet (it has no layout): so far the page keeps the
// running action and the battle tutorial's two move hints as flags, and counts the steps of the
// other guided actions.
class TutorialUIImpl : public TutorialUIDesign {
public:
    static const ZoRTTI sRTTI;
    static constexpr PanelType kPanelType = 30;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // Called only by the director: shows the page with the action's start state.
    void ShowAction(TutorialAction id);
    // Called only by the director for the running action: moves it to its next step while an
    // action runs and the page is visible (25, 26 and 33 have steps; any other id does nothing).
    void StepAction();

    // The battle tutorial's step: the first one removes the hint before the move and lets the page
    // catch touches; the next one shows the closing hint.
    void StepPetBattleAction();
    void StepPetVersionAction() { ++mPetVersionSteps; }
    void StepPetSynAAction() { ++mPetSynSteps; }
    // Hides the overlay and lets go of the running action.
    void SkipAll();

    // The action now shown; 0: none.
    TutorialAction mCurrentAction = 0;
    // The page takes part in hit-testing (it catches touches instead of the board).
    bool mAcceptHits = true;
    // The battle tutorial's hint before the first move, and its closing hint.
    bool mPrevMoveTipsShown = false;
    bool mPostMoveTipsShown = false;
    // Set by the first accepted input of an action; the battle steps keep input open.
    bool mInputLocked = false;
    // Seconds since the current panel appeared.
    float mDisplayTime = 0.0f;
    std::int32_t mPetVersionSteps = 0;
    std::int32_t mPetSynSteps = 0;
    std::int32_t mSkipAllCalls = 0;
};

}  // namespace VeyGame
