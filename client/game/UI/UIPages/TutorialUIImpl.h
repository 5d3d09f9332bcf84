#pragma once

#include <cstdint>

#include "PanelType.h"
#include "ZoGUIEvent.h"
#include "TutorialUIDesign.h"
#include "VeyTutorial.h"

class ZoGUIButton;
class ZoGUIPanel;

namespace VeyGame {

// The tutorial overlay page (page type 30), on which the tutorial director shows one action at a
// time. So far the page keeps the running action and the battle tutorial's two move hints as
// flags and counts the steps of the other guided actions; the heart-sending guide (action 13) has
// its panel, whose continue button ends the action once the minimum display time has passed.
class TutorialUIImpl : public TutorialUIDesign {
public:
    static const ZoRTTI sRTTI;
    static constexpr PanelType kPanelType = 30;
    // The guide of the first heart sent to a friend.
    static constexpr TutorialAction kSendHeart = 13;
    // Seconds a panel stays up before a click counts.
    static constexpr float kMinDisplayTime = 0.8f;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }
    void OnLoadChildren(ZoGUIEventArgs& args) override;
    void Update(float seconds) override;
    void OnEventButtonClick(ZoGUIEventArgs& args) override;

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
    // The heart-sending guide's panel and its continue button.
    ZoGUIPanel* m_pan_FirstSendHeart = nullptr;
    ZoGUIButton* m_btn_Continue = nullptr;
};

}  // namespace VeyGame
