/*
 * Creates the tutorial page, binds its layout's controls to the panel sets and puts those sets
 * back to hidden. CreateInstance hands Create to the layout loader, so that the window built is a
 * TutorialUIImpl, and OnLoadChildren fills the members by control name. PetSet and ExplainSet give
 * loops the sets' panels by index; they read the members afresh on each call and so return null
 * until the binding has run. OnEventHide uses both to clear the sets when the page itself goes.
 */
#include "TutorialUIDesign.h"

#include "ControlLookup.h"
#include "TutorialUIImpl.h"
#include "ZoGUIActorKeyCtrl.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUILabelCondition.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIRemotePicture.h"

namespace VeyGame {

const ZoRTTI TutorialUIDesign::sRTTI("TutorialUIDesign", &VeyWindow::sRTTI);

// The result is passed to HideAtOnce untested because that takes null; a failed load therefore
// comes back to the caller as null.
ZoGUIWindow* TutorialUIDesign::CreateInstance() {
    ZoGUIWindow* window = LoadTopWindow(kLayout, &TutorialUIDesign::Create);
    HideAtOnce(window);
    return window;
}

// Hide(false) hides without an animation. A running key animation is cleared before the hide; a
// control with no key controller, or with an idle one, goes straight to it.
void TutorialUIDesign::HideAtOnce(ZoGUIControl* control) {
    if (control == nullptr) return;
    if (control->mAnimKeyCtrl != nullptr && control->mAnimKeyCtrl->mPlay) control->mAnimKeyCtrl->Clear();
    control->Hide(false);
}

// Passed to LoadTopWindow as a function pointer, so it has to stay static and without parameters.
ZoGUIWindow* TutorialUIDesign::Create() { return new TutorialUIImpl(); }

// The index is a place in this table, not an action number: 0 gives m_petguidegotMain.panel, 3
// gives m_petLvupMain.panel, and -1 or 11 gives null. A new set needs its entry here and a higher
// kPetSetCount, or the hiding loops pass it by.
ZoGUIControl* TutorialUIDesign::PetSet(int index) const {
    ZoGUIControl* const sets[kPetSetCount] = {
        m_petguidegotMain.panel, m_petguidegotOver.panel, m_petguidegotExt.panel,  m_petLvupMain.panel,
        m_petLvupOver.panel,     m_petLvupPetInfo.panel,  m_petLvupCom.panel,      m_SkillGuideMain.panel,
        m_SkillGuideView.panel,  m_SkillGuideSkill.panel, m_PuzzleGuideMain.panel,
    };
    return index >= 0 && index < kPetSetCount ? sets[index] : nullptr;
}

// Works as PetSet does, over the explanation sets: 2 gives m_FirstConsume.panel and 10 gives null.
// The table's order is its own and differs from the order in which OnLoadChildren binds the sets.
ZoGUIControl* TutorialUIDesign::ExplainSet(int index) const {
    ZoGUIControl* const sets[kExplainSetCount] = {
        m_FirstEnter.panel,        m_FirstLastBlik.panel,      m_FirstConsume.panel,    m_FirstSendHeart.panel,
        m_FirstInvite.panel,       m_UnlockItem1.panel,        m_FirstSuperCombo.panel, m_FirstRankGotAtLv3.panel,
        m_FirstRankGotAtLv4.panel, m_FirstPetBattleMove.panel,
    };
    return index >= 0 && index < kExplainSetCount ? sets[index] : nullptr;
}

// In each set the panel is bound first, since it is the root from which the set's own controls are
// searched.
void TutorialUIDesign::OnLoadChildren(ZoGUIEventArgs& args) {
    VeyWindow::OnLoadChildren(args);
    m_btn_NewSkip = FindControl<ZoGUIButton>(this, "btn_NewSkip");

    m_FirstEnter.panel = FindControl<ZoGUIPanel>(this, "pan_FirstEnter");
    m_FirstEnter.pan_Enter = FindControl<ZoGUIPanel>(m_FirstEnter.panel, "pan_Enter");
    m_FirstEnter.btn_Continue = FindControl<ZoGUIButton>(m_FirstEnter.panel, "btn_Continue");

    // The table holds pointers to the page's members, so the loop below writes straight into them.
    // Each of these sets has a button named btn_Continue, and only the search root tells them
    // apart.
    const struct {
        ContinueSet* set;
        const char* name;
    } continueSets[] = {
        {&m_FirstLastBlik, "pan_FirstLastBlik"}, {&m_FirstSuperCombo, "pan_FirstSuperCombo"},
        {&m_FirstConsume, "pan_FirstConsume"},   {&m_FirstSendHeart, "pan_FirstSendHeart"},
        {&m_UnlockItem1, "pan_UnlockItem1"},
    };
    for (const auto& entry : continueSets) {
        entry.set->panel = FindControl<ZoGUIPanel>(this, entry.name);
        entry.set->btn_Continue = FindControl<ZoGUIButton>(entry.set->panel, "btn_Continue");
    }

    // The layout names of the two rank sets and of the pet battle set carry no "pan_" prefix,
    // unlike those of the other sets.
    m_FirstRankGotAtLv3.panel = FindControl<ZoGUIPanel>(this, "FirstRankGotAtLv3");
    m_FirstRankGotAtLv3.labc_AccTitle = FindControl<ZoGUILabelCondition>(m_FirstRankGotAtLv3.panel, "labc_AccTitle");
    m_FirstRankGotAtLv3.labc_Title = FindControl<ZoGUILabelCondition>(m_FirstRankGotAtLv3.panel, "labc_Title");
    m_FirstRankGotAtLv3.picc_invite = FindControl<ZoGUIPictureCondition>(m_FirstRankGotAtLv3.panel, "picc_invite");
    m_FirstRankGotAtLv3.btn_Continue = FindControl<ZoGUIButton>(m_FirstRankGotAtLv3.panel, "btn_Continue");
    // The two title labels are not looked up for this set and keep their null initialisers, so
    // code handling both rank sets must test them before use.
    m_FirstRankGotAtLv4.panel = FindControl<ZoGUIPanel>(this, "FirstRankGotAtLv4");
    m_FirstRankGotAtLv4.picc_invite = FindControl<ZoGUIPictureCondition>(m_FirstRankGotAtLv4.panel, "picc_invite");
    m_FirstRankGotAtLv4.btn_Continue = FindControl<ZoGUIButton>(m_FirstRankGotAtLv4.panel, "btn_Continue");

    m_FirstInvite.panel = FindControl<ZoGUIPanel>(this, "pan_FirstInvite");
    m_FirstInvite.labc_Title = FindControl<ZoGUILabelCondition>(m_FirstInvite.panel, "labc_Title");
    m_FirstInvite.labc_text = FindControl<ZoGUILabelCondition>(m_FirstInvite.panel, "labc_text");
    m_FirstInvite.rem_logo = FindControl<ZoGUIRemotePicture>(m_FirstInvite.panel, "rem_logo");
    m_FirstInvite.btn_Back = FindControl<ZoGUIButton>(m_FirstInvite.panel, "btn_Back");
    m_FirstInvite.btn_KoInvite = FindControl<ZoGUIButton>(m_FirstInvite.panel, "btn_KoInvite");
    m_FirstInvite.btn_CpInvite = FindControl<ZoGUIButton>(m_FirstInvite.panel, "btn_CpInvite");

    m_FirstPetBattleMove.panel = FindControl<ZoGUIPanel>(this, "FirstPetBattleMove");
    m_FirstPetBattleMove.pan_prevMoveTips = FindControl<ZoGUIPanel>(m_FirstPetBattleMove.panel, "pan_prevMoveTips");
    m_FirstPetBattleMove.pan_postMoveTips = FindControl<ZoGUIPanel>(m_FirstPetBattleMove.panel, "pan_postMoveTips");

    // btn_PetHomeGuide is looked up in three sets and pan_petguidegot1 in two, so a search from
    // the page instead of the set's panel could bind another set's control.
    m_petguidegotMain.panel = FindControl<ZoGUIPanel>(this, "pan_petguidegotMain");
    m_petguidegotMain.pan_petguidegot1 = FindControl<ZoGUIPanel>(m_petguidegotMain.panel, "pan_petguidegot1");
    m_petguidegotMain.pan_petguidegot2 = FindControl<ZoGUIPanel>(m_petguidegotMain.panel, "pan_petguidegot2");
    m_petguidegotMain.btn_PetHomeGuide = FindControl<ZoGUIButton>(m_petguidegotMain.panel, "btn_PetHomeGuide");

    m_petguidegotOver.panel = FindControl<ZoGUIPanel>(this, "pan_petguidegotOver");
    m_petguidegotOver.pan_petguidegot = FindControl<ZoGUIPanel>(m_petguidegotOver.panel, "pan_petguidegot");
    m_petguidegotOver.btn_GotPetGuide = FindControl<ZoGUIButton>(m_petguidegotOver.panel, "btn_GotPetGuide");

    m_petguidegotExt.panel = FindControl<ZoGUIPanel>(this, "pan_petguidegotExt");
    m_petguidegotExt.pan_petguidegot1 = FindControl<ZoGUIPanel>(m_petguidegotExt.panel, "pan_petguidegot1");
    m_petguidegotExt.lab_moretips = FindControl<ZoGUILabel>(m_petguidegotExt.panel, "lab_moretips");
    m_petguidegotExt.btn_FreeGotGuide = FindControl<ZoGUIButton>(m_petguidegotExt.panel, "btn_FreeGotGuide");

    // Same scheme as the continue sets, but the button's name differs from set to set and so sits
    // in the table too.
    const struct {
        GuideButtonSet* set;
        const char* name;
        const char* button;
    } guideSets[] = {
        {&m_petLvupMain, "pan_petLvupMain", "btn_PetHomeGuide"},
        {&m_petLvupPetInfo, "pan_petLvupPetInfo", "btn_levelUP"},
        {&m_SkillGuideMain, "pan_SkillGuideMain", "btn_PetHomeGuide"},
        {&m_SkillGuideView, "pan_SkillGuideView", "btn_Skill"},
        {&m_SkillGuideSkill, "pan_SkillGuideSkill", "btn_HaveSkill"},
    };
    for (const auto& entry : guideSets) {
        entry.set->panel = FindControl<ZoGUIPanel>(this, entry.name);
        entry.set->button = FindControl<ZoGUIButton>(entry.set->panel, entry.button);
    }
    // Kept out of the table above because its button is searched from the whole page, not from
    // inside its panel.
    m_PuzzleGuideMain.panel = FindControl<ZoGUIPanel>(this, "pan_PuzzleGuideMain");
    m_PuzzleGuideMain.button = FindControl<ZoGUIButton>(this, "btn_Puzzle");

    m_petLvupOver.panel = FindControl<ZoGUIPanel>(this, "pan_petLvupOver");
    m_petLvupOver.pan_Pet = FindControl<ZoGUIPanel>(m_petLvupOver.panel, "pan_Pet");
    m_petLvupOver.btn_PetMore = FindControl<ZoGUIButton>(m_petLvupOver.panel, "btn_PetMore");

    m_petLvupCom.panel = FindControl<ZoGUIPanel>(this, "pan_petLvupCom");
    m_petLvupCom.pan_petLvupCom1 = FindControl<ZoGUIPanel>(m_petLvupCom.panel, "pan_petLvupCom1");
    m_petLvupCom.pan_Pet1 = FindControl<ZoGUIPanel>(m_petLvupCom.panel, "pan_Pet1");
    m_petLvupCom.pan_petLvupCom2 = FindControl<ZoGUIPanel>(m_petLvupCom.panel, "pan_petLvupCom2");
    m_petLvupCom.btn_LevelUP = FindControl<ZoGUIButton>(m_petLvupCom.panel, "btn_LevelUP");

    m_DerivedPanel = FindControl<ZoGUIPanel>(this, "DerivedPanel");
    m_pic_BG = FindControl<ZoGUIPicture>(m_DerivedPanel, "pic_BG");

    // Comes last because PetSet reads the members bound above; run earlier, the loop would get
    // nulls and hide nothing. The explanation sets are not touched here, only in OnEventHide.
    HideAtOnce(m_btn_NewSkip);
    for (int i = 0; i < kPetSetCount; ++i) HideAtOnce(PetSet(i));
}

// The base class gets every hide event, before the sender is tested.
void TutorialUIDesign::OnEventHide(ZoGUIEventArgs& args) {
    VeyWindow::OnEventHide(args);
    // The hook hears every hide inside the page too; only the page's own one resets the sets.
    if (args.mSender != this) return;
    // A hide event raised by one of these panels has that panel as its sender and ends at the test
    // above, so the loops do not start themselves again. The skip button and the backdrop are not
    // part of either table and are left as they are.
    for (int i = 0; i < kExplainSetCount; ++i) HideAtOnce(ExplainSet(i));
    for (int i = 0; i < kPetSetCount; ++i) HideAtOnce(PetSet(i));
}

}  // namespace VeyGame
