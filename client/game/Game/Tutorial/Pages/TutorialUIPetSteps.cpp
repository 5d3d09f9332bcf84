// The tutorial overlay's pet guides (actions 26 to 38): their start operations over the backdrop
// and the catcher, the first-pet and first-synthesis steps, the guide buttons' finish operations
// and the pet cards.
#include <cstdio>
#include <string>

#include "ControlLookup.h"
#include "GameEvent.h"
#include "GameNetHandlerCore.h"
#include "PetAttackQueue.h"
#include "PetEvents.h"
#include "PetInfo.h"
#include "PetSystem.h"
#include "Player.h"
#include "TutorialUIImpl.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUILabelCondition.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoStringUtil.h"

namespace VeyGame {

namespace {

// The portrait's place in the battle pet card's animation, and its scale there.
constexpr std::int32_t kBattlePetPortraitSlot = 1;
constexpr float kBattlePetPortraitScale = 1.5f;

// Walks from the network handler to the player to the pet system and gives null as soon as a link
// is missing, so both card fillers test the result before using it.
PetSystem* TutorialPets() {
    GameNetHandler* hub = GameNetHandler::GetInstance();
    Player* player = hub != nullptr ? hub->GetPlayer() : nullptr;
    return player != nullptr ? player->GetPetSystem() : nullptr;
}

// The pet in the first place of the attack queue; null without one.
PetInfo* TutorialBattlePet(PetSystem& pets) {
    const std::int32_t id = pets.GetAttackQueue().GetEquiptPet(0);
    return pets.FindPetInfo(id);
}

void TutorialPetLabel(ZoGUILabel* label, const std::string& text) {
    if (label == nullptr) return;
    label->SetTextA(text);
    SetVisibleAtOnce(label, true);
}

// Both alternatives of a condition label take text, each keeping the style the layout gave it.
void TutorialPetConditionText(ZoGUILabelCondition* label, const std::string& text) {
    if (label == nullptr) return;
    // The bound is the smaller of 2 and the list's size: a label with one entry gets only that one
    // filled, and an empty list is left alone.
    for (unsigned long i = 0; i < 2 && i < label->mRenderTextList.size(); ++i) {
        // The entry is copied whole, changed and written back through SetRenderText, so whatever
        // isn't assigned here stays as the layout set it.
        ZoGUILabelCondition::RenderText entry = label->mRenderTextList[i];
        entry.mText = ZoStringUtil::UTF8ToUnicode(text);
        entry.mTextKey.clear();
        label->SetRenderText(i, entry);
    }
}

void TutorialPetStars(ZoGUIPictureCondition* stars, const PetInfo& pet) {
    if (stars == nullptr) return;
    const std::int32_t level = pet.GetStarLevel();
    // Star levels count from 1 and picture indexes from 0: level 3 picks index 2. Level 0 or below
    // also picks index 0, because a negative value cast to unsigned would become a huge index.
    stars->SetIndex(static_cast<unsigned long>(level > 0 ? level - 1 : 0));
}

// The format must take exactly one int. The longest result here, "Lv" with an eleven-character
// number, fits the 32 bytes, and snprintf would cut anything longer.
std::string TutorialNumber(const char* format, std::int32_t value) {
    char text[32];
    std::snprintf(text, sizeof text, format, static_cast<int>(value));
    return text;
}

}  // namespace

// ---- Start operations ----

void TutorialUIImpl::StartPetGuide(ZoGUIControl* panel, bool skip) {
    SetPageDrawFrame(false);
    // ShowAction shows the set itself.
    mCurrentPanel = panel;
    // The skip button is shown only on request. Action 38 starts without it, and its row in
    // FinishPetGuideOf likewise leaves the button untouched at the end.
    if (skip) ShowControlIf(mUi.btn_NewSkip, true, true);
    ShowControlIf(mUi.DerivedPanel, true, true);
    ShowControlIf(mUi.pic_BG, true, true);
}

void TutorialUIImpl::StartPetVersionAction() {
    StartPetGuide(m_petguidegotMain.panel, true);
    // The backdrop takes hits only while the first hint is up; StepPetVersionAction turns this off
    // again.
    if (mUi.pic_BG != nullptr) mUi.pic_BG->mAcceptHits = true;
    ZoGUIPanel* first = m_petguidegotMain.pan_petguidegot1;
    ShowControlIf(first, true, true);
    if (first != nullptr) first->mAcceptHits = true;
    // The second hint is hidden explicitly, so one left visible by an earlier run can't appear
    // beside the first.
    ShowControlIf(m_petguidegotMain.pan_petguidegot2, false, true);
}

void TutorialUIImpl::StepPetVersionAction() {
    ZoGUIPanel* first = m_petguidegotMain.pan_petguidegot1;
    // The first hint's visibility doubles as the step's state: once it is hidden, further calls
    // return here. The wait is strict, so at exactly 1.0 second nothing happens and at 1.1 the
    // step goes on.
    if (first == nullptr || !first->mVisible || mDisplayTime <= kPetStepTime) return;
    PostPetEntityEvent(GameEvent_UiClickSound);
    mAcceptHits = true;
    // No hide animation here: its end would finish the action.
    ShowControlIf(first, false, true);
    ShowControlIf(m_petguidegotMain.pan_petguidegot2, true, true);
    if (mUi.pic_BG != nullptr) mUi.pic_BG->mAcceptHits = false;
    // The clock restarts so that the minimum display time is counted afresh for the second hint.
    mDisplayTime = 0.0f;
}

void TutorialUIImpl::StartSummonPetAction() {
    StartPetGuide(m_petguidegotOver.panel, true);
    ShowControlIf(m_petguidegotOver.pan_petguidegot, true, true);
}

// Actions 28 and 29 share this panel set and its button; the extra tips label is what sets them
// apart. It is set either way, so the state of an earlier run doesn't carry over.
void TutorialUIImpl::StartEquipPetAAction(bool again) {
    StartPetGuide(m_petguidegotExt.panel, true);
    SetVisibleAtOnce(m_petguidegotExt.lab_moretips, again);
    ShowControlIf(m_petguidegotExt.pan_petguidegot1, true, true);
}

void TutorialUIImpl::StartPetGameEndAction() { StartPetGuide(m_petLvupMain.panel, true); }

void TutorialUIImpl::StartPetSynOverviewAction() {
    StartPetGuide(m_petLvupOver.panel, true);
    FillBattlePetCard();
}

void TutorialUIImpl::StartPetSynDetailAction() { StartPetGuide(m_petLvupPetInfo.panel, true); }

void TutorialUIImpl::StartPetSynAAction() {
    StartPetGuide(m_petLvupCom.panel, true);
    if (mUi.DerivedPanel != nullptr) mUi.DerivedPanel->mAcceptHits = true;
    ShowControlIf(m_petLvupCom.pan_Pet1, true, true);
    // The card starts unselected; StepPetSynAAction fills it again as selected.
    FillGuidedPetCard(false);
    ShowControlIf(m_petLvupCom.pan_petLvupCom2, false, true);
    ShowControlIf(m_petLvupCom.pan_petLvupCom1, true, true);
    if (m_petLvupCom.pan_Pet1 != nullptr) m_petLvupCom.pan_Pet1->mAcceptHits = true;
}

void TutorialUIImpl::StepPetSynAAction() {
    ZoGUIPanel* first = m_petLvupCom.pan_petLvupCom1;
    // As in the first-pet step, the visible first panel marks the step as still to be taken, so a
    // repeated call can't post the event twice.
    if (first == nullptr || !first->mVisible || mDisplayTime <= kPetStepTime) return;
    PostPetEntityEvent(GameEvent_SynthesisStep);
    SetVisibleAtOnce(first, false);
    ShowControlIf(m_petLvupCom.pan_petLvupCom2, true, true);
    ShowControlIf(mUi.pic_BG, true, true);
    FillGuidedPetCard(true);
    mDisplayTime = 0.0f;
}

void TutorialUIImpl::StartPetSkillLearnMainAction() { StartPetGuide(m_SkillGuideMain.panel, true); }

void TutorialUIImpl::StartPetSkillLearnOverviewAction() { StartPetGuide(m_SkillGuideView.panel, true); }

void TutorialUIImpl::StartPetSkillLearnListAction() { StartPetGuide(m_SkillGuideSkill.panel, true); }

void TutorialUIImpl::StartPuzzleGuideMainAction() { StartPetGuide(m_PuzzleGuideMain.panel, false); }

// ---- Finish operations (end C) ----

bool TutorialUIImpl::FinishPetGuideOf(const ZoGUIControl* sender) {
    // The table is built on every call, so it reads the controls the sets hold at that moment. A
    // row pairs an action with its button, the panel to hide and whether that panel plays its hide
    // animation.
    const struct {
        TutorialAction action;
        const ZoGUIControl* button;
        ZoGUIControl* subPanel;
        bool animated;
    } guides[] = {
        {26, m_petguidegotMain.btn_PetHomeGuide, m_petguidegotMain.pan_petguidegot2, true},
        {27, m_petguidegotOver.btn_GotPetGuide, m_petguidegotOver.pan_petguidegot, false},
        {28, m_petguidegotExt.btn_FreeGotGuide, m_petguidegotExt.pan_petguidegot1, false},
        {29, m_petguidegotExt.btn_FreeGotGuide, m_petguidegotExt.pan_petguidegot1, false},
        {30, m_petLvupMain.button, m_petLvupMain.panel, false},
        {31, m_petLvupOver.btn_PetMore, m_petLvupOver.panel, false},
        {32, m_petLvupPetInfo.button, m_petLvupPetInfo.panel, false},
        {33, m_petLvupCom.btn_LevelUP, m_petLvupCom.panel, false},
        {35, m_SkillGuideMain.button, m_SkillGuideMain.panel, false},
        {36, m_SkillGuideView.button, m_SkillGuideView.panel, false},
        {37, m_SkillGuideSkill.button, m_SkillGuideSkill.panel, false},
        {38, m_PuzzleGuideMain.button, m_PuzzleGuideMain.panel, false},
    };
    for (const auto& guide : guides) {
        // The action must match as well as the button, since 28 and 29 share one. Rows with a null
        // button are skipped, or a null sender would match them.
        if (guide.action != mCurrentAction || guide.button == nullptr || sender != guide.button) continue;
        PostPetEntityEvent(GameEvent_UiClickSound);
        // Every guide but 38 hides the skip button, mirroring what its start showed.
        FinishPetGuide(guide.subPanel, guide.animated, guide.action != 38);
        return true;
    }
    return false;
}

void TutorialUIImpl::FinishPetGuide(ZoGUIControl* subPanel, bool animated, bool hideSkip) {
    if (hideSkip) ShowControlIf(mUi.btn_NewSkip, false, true);
    // Locked before anything is hidden, so that no further input can end the same action again.
    mInputLocked = true;
    mActionResult = 0;
    if (animated) {
        // Only action 26 comes this way. The rest of the method doesn't wait for the animation:
        // the page is hidden and the end reported in this same call.
        PlayHideKeys(subPanel);
    } else {
        SetVisibleAtOnce(subPanel, false);
    }
    HideAtOnce(mUi.DerivedPanel);
    HideAtOnce(mUi.pic_BG);
    Hide(false);
    // Reporting comes last because it clears the running action.
    ReportEnd(0);
}

// ---- Pet cards ----

void TutorialUIImpl::FillBattlePetCard() {
    PetSystem* pets = TutorialPets();
    const PetInfo* pet = pets != nullptr ? TutorialBattlePet(*pets) : nullptr;
    // The card is the set's: a page built without its layout has none and fills nothing.
    if (m_petLvupOver.pan_Pet == nullptr || pet == nullptr) return;
    TutorialPetLabel(mUi.lab_PetName, pet->name);
    TutorialPetLabel(mUi.lab_Petlv, TutorialNumber("%d", pet->level));
    ZoGUIPicture* portrait = mUi.pic_AniPetIn;
    SetVisibleAtOnce(portrait, true);
    RestartFireAnim(portrait, 0);
    pets->SetAnimationWithPetAvatar(portrait, kBattlePetPortraitSlot, pet->typeId, kBattlePetPortraitScale);
    TutorialPetStars(mUi.pan_Pet_picc_Star, *pet);
}

void TutorialUIImpl::FillGuidedPetCard(bool selected) {
    PetSystem* pets = TutorialPets();
    if (pets == nullptr || m_petLvupCom.pan_Pet1 == nullptr) return;
    const PetInfo* battle = TutorialBattlePet(*pets);
    PetInfo* pet = pets->GetPetInfoByIndex(0);
    // The guided pet should not be the battle pet. If the battle pet is at index 0, the card shows
    // index 1; if it is elsewhere, index 0 is kept. With no pet at the chosen index the card stays
    // as it was.
    if (pet == nullptr || pet == battle) pet = pets->GetPetInfoByIndex(1);
    if (pet == nullptr) return;
    SetVisibleAtOnce(mUi.lab_bringtag, false);
    ZoGUILabelCondition* name = mUi.labc_PetName;
    ZoGUILabelCondition* level = mUi.labc_Petlv;
    TutorialPetConditionText(name, pet->name);
    TutorialPetConditionText(level, TutorialNumber("Lv%d", pet->level));
    SetVisibleAtOnce(level, true);
    pets->SetPicWithPetAvatar(mUi.lab_pethead, pet->typeId);
    TutorialPetStars(mUi.pan_Pet1_picc_Star, *pet);
    // Index 0 is the unselected look and 1 the selected one. Both alternatives were given the same
    // text above, so switching changes only the style.
    const unsigned long look = selected ? 1 : 0;
    name->SetIndex(look);
    level->SetIndex(look);
    // The two pairs are set to opposite states on each call, so the same method serves for the
    // start and for the step.
    SetVisibleAtOnce(mUi.pic_unseleced, !selected);
    SetVisibleAtOnce(mUi.pic_unselcedBG, !selected);
    SetVisibleAtOnce(mUi.pan_seleced, selected);
    SetVisibleAtOnce(mUi.pic_selecedBG, selected);
}

}  // namespace VeyGame
