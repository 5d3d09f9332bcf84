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

    // A panel set whose only control is its continue button (actions 11, 12, 13, 15, 20).
    struct ContinueSet {
        ZoGUIPanel* panel = nullptr;
        ZoGUIButton* btn_Continue = nullptr;
    };
    // The first log-in's set: its swipe area and continue button (action 10).
    struct FirstEnterSet {
        ZoGUIPanel* panel = nullptr;
        ZoGUIPanel* pan_Enter = nullptr;
        ZoGUIButton* btn_Continue = nullptr;
    };
    // A rank reached (actions 21 and 22; the second set has no titles).
    struct RankGotSet {
        ZoGUIPanel* panel = nullptr;
        ZoGUILabelCondition* labc_AccTitle = nullptr;
        ZoGUILabelCondition* labc_Title = nullptr;
        ZoGUIPictureCondition* picc_invite = nullptr;
        ZoGUIButton* btn_Continue = nullptr;
    };
    // The friend invitation (action 14).
    struct InviteSet {
        ZoGUIPanel* panel = nullptr;
        ZoGUILabelCondition* labc_Title = nullptr;
        ZoGUILabelCondition* labc_text = nullptr;
        ZoGUIRemotePicture* rem_logo = nullptr;
        ZoGUIButton* btn_Back = nullptr;
        ZoGUIButton* btn_KoInvite = nullptr;
        ZoGUIButton* btn_CpInvite = nullptr;
    };
    // The first pet battle's two hints (action 25).
    struct PetBattleSet {
        ZoGUIPanel* panel = nullptr;
        ZoGUIPanel* pan_prevMoveTips = nullptr;
        ZoGUIPanel* pan_postMoveTips = nullptr;
    };
    // The first pet (action 26).
    struct PetGotMainSet {
        ZoGUIPanel* panel = nullptr;
        ZoGUIPanel* pan_petguidegot1 = nullptr;
        ZoGUIPanel* pan_petguidegot2 = nullptr;
        ZoGUIButton* btn_PetHomeGuide = nullptr;
    };
    // Summoning (action 27).
    struct PetGotOverSet {
        ZoGUIPanel* panel = nullptr;
        ZoGUIPanel* pan_petguidegot = nullptr;
        ZoGUIButton* btn_GotPetGuide = nullptr;
    };
    // Equipping (actions 28 and 29).
    struct PetGotExtSet {
        ZoGUIPanel* panel = nullptr;
        ZoGUIPanel* pan_petguidegot1 = nullptr;
        ZoGUILabel* lab_moretips = nullptr;
        ZoGUIButton* btn_FreeGotGuide = nullptr;
    };
    // A pet guide set whose only control is its guide button (actions 30, 32, 35, 36, 37, 38).
    struct GuideButtonSet {
        ZoGUIPanel* panel = nullptr;
        ZoGUIButton* button = nullptr;
    };
    // The battle pet's card (action 31).
    struct PetLvupOverSet {
        ZoGUIPanel* panel = nullptr;
        ZoGUIPanel* pan_Pet = nullptr;
        ZoGUIButton* btn_PetMore = nullptr;
    };
    // The first synthesis (action 33).
    struct PetLvupComSet {
        ZoGUIPanel* panel = nullptr;
        ZoGUIPanel* pan_petLvupCom1 = nullptr;
        ZoGUIPanel* pan_Pet1 = nullptr;
        ZoGUIPanel* pan_petLvupCom2 = nullptr;
        ZoGUIButton* btn_LevelUP = nullptr;
    };

    // The minimum display time from the game base table, when the table is there.
    TutorialUIImpl();

    // Loads the layout into the desktop, hidden; null when it cannot be loaded.
    static ZoGUIWindow* CreateInstance();

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }
    void Update(float seconds) override;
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

    // The panel sets of the actions, each holding its own controls (names repeat between sets).
    // Hides a control at once; a key animation it was playing stops with it, so that it cannot
    // end later, inside another action. Null is ignored.
    static void HideAtOnce(ZoGUIControl* control);

    // The eleven pet panel sets, in action order (26 to 38).
    static constexpr int kPetSetCount = 11;
    ZoGUIControl* PetSet(int index) const;
    // The ten panel sets of the explanation actions (10 to 25).
    static constexpr int kExplainSetCount = 10;
    ZoGUIControl* ExplainSet(int index) const;

    FirstEnterSet m_FirstEnter;
    ContinueSet m_FirstLastBlik;
    ContinueSet m_FirstSuperCombo;
    ContinueSet m_FirstConsume;
    ContinueSet m_FirstSendHeart;
    ContinueSet m_UnlockItem1;
    RankGotSet m_FirstRankGotAtLv3;
    RankGotSet m_FirstRankGotAtLv4;
    InviteSet m_FirstInvite;
    PetBattleSet m_FirstPetBattleMove;
    PetGotMainSet m_petguidegotMain;
    PetGotOverSet m_petguidegotOver;
    PetGotExtSet m_petguidegotExt;
    GuideButtonSet m_petLvupMain;
    PetLvupOverSet m_petLvupOver;
    GuideButtonSet m_petLvupPetInfo;
    PetLvupComSet m_petLvupCom;
    GuideButtonSet m_SkillGuideMain;
    GuideButtonSet m_SkillGuideView;
    GuideButtonSet m_SkillGuideSkill;
    GuideButtonSet m_PuzzleGuideMain;

private:
    // Groups the controls into the actions' panel sets and loads the invitation's logo.
    void OnBound() override;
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
