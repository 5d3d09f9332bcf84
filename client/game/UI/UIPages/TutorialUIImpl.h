#pragma once

#include <cstdint>

#include "PanelType.h"
#include "TutorialUIDesign.h"
#include "VeyTutorial.h"
#include "ZoGUIEvent.h"
#include "ZoVector2.h"

namespace VeyGame {

struct PetInfo;

// The tutorial overlay page (page type 30), on which the tutorial director shows one action at a
// time: the action's panel set comes up with its show animation, the expected input passes the
// gate (a continue button, a guided swipe, a click on the highlighted area, a guide button) once
// the minimum display time has gone by, and the page tells the director how the action ended.
// Every control may be missing from the layout: the step that would use it does nothing. Main
// thread only.
class TutorialUIImpl : public TutorialUIDesign {
public:
    static const ZoRTTI sRTTI;
    static constexpr PanelType kPanelType = PanelType_Tutorial;
    // The guide of the first heart sent to a friend.
    static constexpr TutorialAction kSendHeart = 13;
    // Seconds a panel stays up before a click counts, until the game base table says otherwise.
    static constexpr float kDefaultMinDisplayTime = 0.8f;
    // Seconds the first-pet and first-synthesis steps wait, besides the minimum display time.
    static constexpr float kPetStepTime = 1.0f;

    // The minimum display time from the game base table, when the table is there.
    TutorialUIImpl();

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }
    void Update(float seconds) override;
    void OnLoadChildren(ZoGUIEventArgs& args) override;
    void OnEventShow(ZoGUIEventArgs& args) override;
    void OnEventHide(ZoGUIEventArgs& args) override;
    void OnEventMouseDown(ZoGUIEventArgs& args) override;
    void OnEventMouseDrag(ZoGUIEventArgs& args) override;
    void OnEventMouseClick(ZoGUIEventArgs& args) override;
    void OnEventAnimStop(ZoGUIEventArgs& args) override;
    void OnEventButtonClick(ZoGUIEventArgs& args) override;

    // Called only by the director: shows the page with the action's panel set.
    void ShowAction(TutorialAction id);
    // Called only by the director for the running action: while an action runs and the page is
    // visible, actions 25, 26 and 33 take their next step; any other id does nothing.
    void StepAction();
    // Hides the skip button, forgets the running action and ends the tutorial ({1, 1, 0}): the
    // server accepted the skip.
    void SkipAll();

    // Measures every label's text once, so that the glyphs of every tutorial text are cached
    // before a panel first shows; the widths are not used.
    void WarmUpGlyphs();

    // ---- Steps ----
    // The battle tutorial: the first step lifts the hint before the move and lets the page catch
    // touches; the next shows the closing hint.
    void StepPetBattleAction();
    // The first pet: after more than a second, the second hint replaces the first.
    void StepPetVersionAction();
    // The first synthesis: after more than a second, the guided pet shows selected.
    void StepPetSynAAction();

    // The action now shown; 0: none.
    TutorialAction mCurrentAction = 0;
    // The second value of the record reported at the end: 1 when the invitation is left with its
    // back button.
    std::int32_t mActionResult = 0;
    float mMinDisplayTime = kDefaultMinDisplayTime;
    // Seconds since the current panel set finished its show animation (or the action started).
    float mDisplayTime = 0.0f;
    // The panel set of the running action; not owned.
    ZoGUIControl* mCurrentPanel = nullptr;
    // Set by the first accepted input of an action, so that an action ends once.
    bool mInputLocked = false;
    // Where the last press on the swipe area began (desktop pixels).
    ZoVector2 mPressPoint;
    // The guided swipe's least drag on either axis (screen pixels) and largest minor-to-major
    // axis ratio.
    float mSlideDistance = 30.0f;
    float mSlideRatio = 1.0f;
    bool mSlideDone = false;

private:
    // ---- Start operations (Turorial/TutorialUIPetSteps.cpp holds those of the pet guides) ----
    void ShowCurrent(TutorialAction id);
    void StartFirstEnterPanel();
    void StartTimeAttentionPanel();
    void StartConsumeHeartPanel();
    void StartSendHeartPanel();
    void StartFirstInvitePanel();
    void StartFastToldPanel();
    void StartSuperModePanel();
    void StartRankGotAtLv3();
    void StartRankGotAtLv4();
    void StartPetBattleAction();
    void StartPetVersionAction();
    void StartSummonPetAction();
    void StartEquipPetAAction(bool again);
    void StartPetGameEndAction();
    void StartPetSynOverviewAction();
    void StartPetSynDetailAction();
    void StartPetSynAAction();
    void StartPetSkillLearnMainAction();
    void StartPetSkillLearnOverviewAction();
    void StartPetSkillLearnListAction();
    void StartPuzzleGuideMainAction();
    // An explanation panel set over the backdrop (actions 11 to 15 and 20).
    void StartExplainPanel(ZoGUIControl* panel);
    // A rank reached: titles and picture by the log-in platform (the set of 22 has no titles).
    void StartRankGot(const RankGotSet& set);
    // A pet guide set over the backdrop and the catcher, with the skip button when skip is set.
    void StartPetGuide(ZoGUIControl* panel, bool skip);

    // ---- Ends ----
    // End A: the current panel set plays its hide animation, whose end reports the action.
    void EndWithHide(std::int32_t result);
    // End B: the closing hint of the battle tutorial was clicked.
    void EndPetBattle();
    // End C: a pet guide button; subPanel (hidden at once, or with its animation when animated)
    // goes first.
    void FinishPetGuide(ZoGUIControl* subPanel, bool animated, bool hideSkip);
    // Reports the running action to the director with result and clears it.
    void ReportEnd(std::int32_t result);
    // A click on a pet guide button of the running action: its finish operation; false when the
    // sender is none of them.
    bool FinishPetGuideOf(const ZoGUIControl* sender);

    // ---- Pet cards ----
    // The battle pet's card of action 31.
    void FillBattlePetCard();
    // The guided pet's card of action 33, unselected or selected.
    void FillGuidedPetCard(bool selected);

    // ---- Page state ----
    // "DrawFrame" of the page; redraws only on a change.
    void SetPageDrawFrame(bool draw);
    // Puts the game's icon into the invitation's remote picture.
    void LoadInviteLogo();
    // Whether input may pass: no lock and the minimum display time gone by.
    bool InputOpen() const;
};

}  // namespace VeyGame
