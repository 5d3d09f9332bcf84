/*
 * Runs the tutorial page: shows the panel set of the action the director names, takes the player's
 * input and reports the action's end. ShowAction resets the state, and ShowCurrent picks the start
 * operation, which sets mCurrentPanel. A swipe or click that completes an explanation goes to
 * EndWithHide, which stores the result and plays the panel's hide animation; OnEventAnimStop then
 * calls ReportEnd. ReportEnd clears the action and tells VeyTutorial, or hides the page when there
 * is none. OnBound fills the panel sets, so it has to run before the first action.
 */
#include "TutorialUIImpl.h"

#include <cmath>
#include <string>
#include <utility>

#include "ConfigCenter.h"
#include "ControlLookup.h"
#include "CvPlatformUtil.h"
#include "DeviceAdaptor.h"
#include "GameBaseConfig.h"
#include "VeyGameConfig.h"
#include "ZoFontImpl.h"
#include "ZoGUIActorKeyCtrl.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUILabelCondition.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIRemotePicture.h"
#include "ZoImageLoader.h"
#include "ZoPixelBuffer.h"
#include "ubxDebug.h"

namespace VeyGame {

namespace {

constexpr TutorialAction kTutorialFirstEnter = 10;
constexpr TutorialAction kTutorialPetBattle = 25;
constexpr TutorialAction kTutorialPetVersion = 26;
constexpr TutorialAction kTutorialPetSynthesis = 33;
// Has no panel set and no case in ShowCurrent; SkipAll reports it as a finished action.
constexpr TutorialAction kTutorialSkipAll = 1;
// The log-in platform kind of the chat app, whose players invite through it.
constexpr std::int32_t kTutorialChatPlatform = 1;
constexpr const char* kTutorialLogoPath = "Icon/VeyGame_APP_140.png";

// Shows a control with its show animation (none here plays more than the fire animations bound
// to it), or hides it; null is ignored.
void TutorialShow(ZoGUIControl* control, bool show) { ShowControlIf(control, show, true); }

// The null check lets a panel set leave out controls that its layout does not have.
void TutorialConditionIndex(ZoGUILabelCondition* label, unsigned long index) {
    if (label != nullptr) label->SetIndex(index);
}

void TutorialPictureIndex(ZoGUIPictureCondition* picture, unsigned long index) {
    if (picture != nullptr) picture->SetIndex(index);
}

void TutorialWarmUpGlyphsOf(const ZoGUIControl* control) {
    // Descends to the controls without children and measures the text of those that are labels,
    // dropping the size. A label that has children is not measured itself.
    if (!control->mChildren.empty()) {
        for (const ZoGUIControl* child : control->mChildren) TutorialWarmUpGlyphsOf(child);
        return;
    }
    const auto* label = ZoDynamicCast<ZoGUILabel>(control);
    if (label != nullptr && ZoFontImpl::sInstance != nullptr)
        ZoFontImpl::sInstance->MearsureSizeW(label->mText, label->GetRealFontInfo(), label->GetRealFontDraw());
}

}  // namespace

const ZoRTTI TutorialUIImpl::sRTTI("TutorialUIImpl", &VeyWindow::sRTTI);

TutorialUIImpl::TutorialUIImpl() {
    const GameBaseConfig* base = ConfigCenter::self != nullptr ? ConfigCenter::self->GetGameBaseConfig() : nullptr;
    // Without a configuration the field keeps its initial value.
    if (base != nullptr) mMinDisplayTime = base->GetTutorialValue();
}

// ---- Loading, frames, showing and hiding ----

ZoGUIWindow* TutorialUIImpl::CreateInstance() {
    ZoGUIWindow* window = BoundPage::CreateInstance();
    // Keeps the new page out of sight until ShowAction shows it. A null window passes through
    // unharmed.
    HideAtOnce(window);
    return window;
}

void TutorialUIImpl::OnBound() {
    // The sets are filled by position, so the order in the braces must match the order of the
    // struct's fields. Two swapped controls of the same type would still compile. The pointers
    // belong to the layout's controls and are only copied here.
    m_FirstEnter = {mUi.pan_FirstEnter, mUi.pan_Enter, mUi.pan_FirstEnter_btn_Continue};
    m_FirstLastBlik = {mUi.pan_FirstLastBlik, mUi.pan_FirstLastBlik_btn_Continue};
    m_FirstSuperCombo = {mUi.pan_FirstSuperCombo, mUi.pan_FirstSuperCombo_btn_Continue};
    m_FirstConsume = {mUi.pan_FirstConsume, mUi.pan_FirstConsume_btn_Continue};
    m_FirstSendHeart = {mUi.pan_FirstSendHeart, mUi.pan_FirstSendHeart_btn_Continue};
    m_UnlockItem1 = {mUi.pan_UnlockItem1, mUi.pan_UnlockItem1_btn_Continue};
    m_FirstRankGotAtLv3 = {mUi.FirstRankGotAtLv3, mUi.labc_AccTitle, mUi.FirstRankGotAtLv3_labc_Title,
                           mUi.FirstRankGotAtLv3_picc_invite, mUi.FirstRankGotAtLv3_btn_Continue};
    // This set has no title labels; StartRankGot skips the two nulls.
    m_FirstRankGotAtLv4 = {mUi.FirstRankGotAtLv4, nullptr, nullptr, mUi.FirstRankGotAtLv4_picc_invite,
                           mUi.FirstRankGotAtLv4_btn_Continue};
    m_FirstInvite = {mUi.pan_FirstInvite, mUi.pan_FirstInvite_labc_Title,
                     mUi.labc_text,       mUi.rem_logo,
                     mUi.btn_Back,        mUi.btn_KoInvite,
                     mUi.btn_CpInvite};
    m_FirstPetBattleMove = {mUi.FirstPetBattleMove, mUi.pan_prevMoveTips, mUi.pan_postMoveTips};
    m_petguidegotMain = {mUi.pan_petguidegotMain, mUi.pan_petguidegotMain_pan_petguidegot1, mUi.pan_petguidegot2,
                         mUi.pan_petguidegotMain_btn_PetHomeGuide};
    m_petguidegotOver = {mUi.pan_petguidegotOver, mUi.pan_petguidegot, mUi.btn_GotPetGuide};
    m_petguidegotExt = {mUi.pan_petguidegotExt, mUi.pan_petguidegotExt_pan_petguidegot1, mUi.lab_moretips,
                        mUi.btn_FreeGotGuide};
    m_petLvupMain = {mUi.pan_petLvupMain, mUi.pan_petLvupMain_btn_PetHomeGuide};
    m_petLvupOver = {mUi.pan_petLvupOver, mUi.pan_Pet, mUi.btn_PetMore};
    m_petLvupPetInfo = {mUi.pan_petLvupPetInfo, mUi.btn_levelUP};
    m_petLvupCom = {mUi.pan_petLvupCom, mUi.pan_petLvupCom1, mUi.pan_Pet1, mUi.pan_petLvupCom2, mUi.btn_LevelUP};
    m_SkillGuideMain = {mUi.pan_SkillGuideMain, mUi.pan_SkillGuideMain_btn_PetHomeGuide};
    m_SkillGuideView = {mUi.pan_SkillGuideView, mUi.btn_Skill};
    m_SkillGuideSkill = {mUi.pan_SkillGuideSkill, mUi.btn_HaveSkill};
    m_PuzzleGuideMain = {mUi.pan_PuzzleGuideMain, mUi.btn_Puzzle};
    // Comes after the assignments because it reads the logo from m_FirstInvite.
    LoadInviteLogo();
    WarmUpGlyphs();
}

void TutorialUIImpl::HideAtOnce(ZoGUIControl* control) {
    if (control == nullptr) return;
    // Clears a key animation that is still playing before the control is hidden, so the hide does
    // not wait for it.
    if (control->mAnimKeyCtrl != nullptr && control->mAnimKeyCtrl->mPlay) control->mAnimKeyCtrl->Clear();
    control->Hide(false);
}

// Lets OnEventHide walk the pet panels by index. A new set has to be added to the list and to
// kPetSetCount, or it is left out when the page hides. A panel missing from the layout gives null,
// as an index out of range does.
ZoGUIControl* TutorialUIImpl::PetSet(int index) const {
    ZoGUIControl* const sets[kPetSetCount] = {
        m_petguidegotMain.panel, m_petguidegotOver.panel, m_petguidegotExt.panel,  m_petLvupMain.panel,
        m_petLvupOver.panel,     m_petLvupPetInfo.panel,  m_petLvupCom.panel,      m_SkillGuideMain.panel,
        m_SkillGuideView.panel,  m_SkillGuideSkill.panel, m_PuzzleGuideMain.panel,
    };
    return index >= 0 && index < kPetSetCount ? sets[index] : nullptr;
}

// Does for the explanation panels what PetSet does for the pet ones, with the same bounds and null
// results.
ZoGUIControl* TutorialUIImpl::ExplainSet(int index) const {
    ZoGUIControl* const sets[kExplainSetCount] = {
        m_FirstEnter.panel,        m_FirstLastBlik.panel,      m_FirstConsume.panel,    m_FirstSendHeart.panel,
        m_FirstInvite.panel,       m_UnlockItem1.panel,        m_FirstSuperCombo.panel, m_FirstRankGotAtLv3.panel,
        m_FirstRankGotAtLv4.panel, m_FirstPetBattleMove.panel,
    };
    return index >= 0 && index < kExplainSetCount ? sets[index] : nullptr;
}

void TutorialUIImpl::LoadInviteLogo() {
    ZoGUIRemotePicture* logo = m_FirstInvite.rem_logo;
    // Without the loader or the control the layout's own picture stays.
    if (logo == nullptr || ZoImageLoader::sInstance == nullptr) return;
    ZoPixelBuffer* image = ZoImageLoader::sInstance->ReadImageFile(kTutorialLogoPath);
    if (image == nullptr || image->GetWidth() == 0 || image->GetHeight() == 0) {
        ubxLog("TutorialUIImpl: %s does not read; the invitation keeps the layout's logo\n", kTutorialLogoPath);
    } else {
        logo->CreateTexture(image->GetWidth(), image->GetHeight(), image->mFormat, image->mData, kTutorialLogoPath);
        // Takes the source rectangle from the file's size, so the whole image is drawn whatever
        // size the layout's logo had.
        logo->SetSrcRT(ZoRect(0, 0, static_cast<int>(image->GetWidth()), static_cast<int>(image->GetHeight())));
    }
    // Stands after both branches, so an image that was read but has no width or height is released
    // too.
    if (image != nullptr) image->DeleteThis();
}

void TutorialUIImpl::WarmUpGlyphs() { TutorialWarmUpGlyphsOf(this); }

void TutorialUIImpl::Update(float seconds) {
    BoundPage::Update(seconds);
    // Runs on through each update; ShowAction, the end of the show animation and the second pet
    // battle step set it back to zero.
    mDisplayTime += seconds;
}

void TutorialUIImpl::OnEventShow(ZoGUIEventArgs& args) {
    BoundPage::OnEventShow(args);
    // A show of some control inside the page must not lift the lock that EndWithHide has set for
    // an action on its way out.
    if (args.mSender != this) return;
    mInputLocked = false;
    mSlideDone = false;
}

void TutorialUIImpl::OnEventHide(ZoGUIEventArgs& args) {
    BoundPage::OnEventHide(args);
    // The hook hears every hide inside the page too; only the page's own one resets the sets.
    if (args.mSender != this) return;
    for (int i = 0; i < kExplainSetCount; ++i) HideAtOnce(ExplainSet(i));
    for (int i = 0; i < kPetSetCount; ++i) HideAtOnce(PetSet(i));
    // The background and DerivedPanel are shared by several actions and belong to no set, so the
    // loops above miss them.
    HideAtOnce(mUi.pic_BG);
    HideAtOnce(mUi.DerivedPanel);
}

void TutorialUIImpl::SetPageDrawFrame(bool draw) {
    // Redraws just on a change, since consecutive actions often ask for the same value.
    if (mDrawFrame == draw) return;
    mDrawFrame = draw;
    Redraw();
}

// Clicks and buttons count once the minimum display time is reached: with a minimum of 1.5 s, a
// tap at 1.4 s is dropped and one at 1.5 s is taken. The swipe handlers check the lock but not the
// time.
bool TutorialUIImpl::InputOpen() const { return !mInputLocked && mDisplayTime >= mMinDisplayTime; }

// ---- The director's calls ----

void TutorialUIImpl::ShowAction(TutorialAction id) {
    mDisplayTime = 0.0f;
    mCurrentAction = id;
    mActionResult = 0;
    // A page the director left visible would keep the last action's lock.
    mInputLocked = false;
    mSlideDone = false;
    Show(true);
    BringToFront();
    // Cleared so that null after ShowCurrent means that the id has no start operation or that its
    // panel is missing from the layout.
    mCurrentPanel = nullptr;
    ShowCurrent(id);
    if (mCurrentPanel == nullptr) {
        ubxLog("TutorialUIImpl: action %d has no panel set in the layout\n", static_cast<int>(id));
        return;
    }
    PlayShowKeys(mCurrentPanel);
}

void TutorialUIImpl::StepAction() {
    // A step that arrives after the action has ended, or while the page is hidden, does nothing.
    if (mCurrentAction == 0 || !mVisible) return;
    switch (mCurrentAction) {
        case kTutorialPetBattle:
            StepPetBattleAction();
            break;
        case kTutorialPetVersion:
            StepPetVersionAction();
            break;
        case kTutorialPetSynthesis:
            StepPetSynAAction();
            break;
        default:
            break;
    }
}

void TutorialUIImpl::SkipAll() {
    HideAtOnce(mUi.btn_NewSkip);
    // Cleared before the report, so a hide animation that stops later finds no action and does not
    // report a second end.
    mCurrentAction = 0;
    ActionEvent skipped;
    skipped.mFirst = kTutorialSkipAll;
    skipped.mSecond = 1;
    if (VeyTutorial::self != nullptr) {
        VeyTutorial::self->FinishAction(&skipped);
    } else {
        // With no director to finish the action, the page has to take itself off the screen.
        Hide(false);
    }
}

// ---- Start operations of the explanation actions ----

void TutorialUIImpl::ShowCurrent(TutorialAction id) {
    // An id without a case leaves mCurrentPanel null, which ShowAction logs. Actions 28 and 29
    // share one start operation and differ in its flag.
    switch (id) {
        case 10:
            StartFirstEnterPanel();
            break;
        case 11:
            StartTimeAttentionPanel();
            break;
        case 12:
            StartConsumeHeartPanel();
            break;
        case 13:
            StartSendHeartPanel();
            break;
        case 14:
            StartFirstInvitePanel();
            break;
        case 15:
            StartFastToldPanel();
            break;
        case 20:
            StartSuperModePanel();
            break;
        case 21:
            StartRankGotAtLv3();
            break;
        case 22:
            StartRankGotAtLv4();
            break;
        case 25:
            StartPetBattleAction();
            break;
        case 26:
            StartPetVersionAction();
            break;
        case 27:
            StartSummonPetAction();
            break;
        case 28:
            StartEquipPetAAction(false);
            break;
        case 29:
            StartEquipPetAAction(true);
            break;
        case 30:
            StartPetGameEndAction();
            break;
        case 31:
            StartPetSynOverviewAction();
            break;
        case 32:
            StartPetSynDetailAction();
            break;
        case 33:
            StartPetSynAAction();
            break;
        case 35:
            StartPetSkillLearnMainAction();
            break;
        case 36:
            StartPetSkillLearnOverviewAction();
            break;
        case 37:
            StartPetSkillLearnListAction();
            break;
        case 38:
            StartPuzzleGuideMainAction();
            break;
        default:
            break;
    }
}

void TutorialUIImpl::StartFirstEnterPanel() {
    SetPageDrawFrame(true);
    mCurrentPanel = m_FirstEnter.panel;
    TutorialShow(mUi.DerivedPanel, false);
    TutorialShow(mUi.pic_BG, false);
    SetControlActive(m_FirstEnter.btn_Continue, true);
    // The timed round's touch thresholds: design units scaled to the screen, and the tangent of
    // the largest angle off an axis.
    const ConfigCenter* centre = ConfigCenter::self;
    const VeyGameConfig* grid = centre != nullptr ? centre->GetVeyGameConfig() : nullptr;
    const DeviceAdaptor* adaptor = centre != nullptr ? centre->GetDeviceAdaptor() : nullptr;
    if (grid != nullptr) {
        // With a scale of 1.5 and a configured distance of 20, a swipe has to cover 30 screen
        // units. Without an adaptor the scale is 1; without a configuration both thresholds keep
        // their former values.
        mSlideDistance = (adaptor != nullptr ? adaptor->GetScale() : 1.0f) * grid->touchParams[4];
        mSlideRatio = grid->touchParams[3];
    }
}

// Common start of the explanations that use DerivedPanel and no background. A null panel is passed
// on as it is, for ShowAction to notice.
void TutorialUIImpl::StartExplainPanel(ZoGUIControl* panel) {
    SetPageDrawFrame(true);
    mCurrentPanel = panel;
    TutorialShow(mUi.DerivedPanel, true);
    TutorialShow(mUi.pic_BG, false);
}

void TutorialUIImpl::StartTimeAttentionPanel() { StartExplainPanel(m_FirstLastBlik.panel); }
void TutorialUIImpl::StartConsumeHeartPanel() { StartExplainPanel(m_FirstConsume.panel); }
void TutorialUIImpl::StartSendHeartPanel() { StartExplainPanel(m_FirstSendHeart.panel); }
void TutorialUIImpl::StartFastToldPanel() { StartExplainPanel(m_UnlockItem1.panel); }
void TutorialUIImpl::StartSuperModePanel() { StartExplainPanel(m_FirstSuperCombo.panel); }

void TutorialUIImpl::StartFirstInvitePanel() {
    StartExplainPanel(m_FirstInvite.panel);
    // Has to follow StartExplainPanel, which hides the background that the invitation needs.
    PlayShowKeys(mUi.pic_BG);
    const bool chat = CvPlatformUtil::GetIns()->GetLoginPlatform() == kTutorialChatPlatform;
    // Index 0 holds the texts for players of the chat platform, index 1 those for the others.
    TutorialConditionIndex(m_FirstInvite.labc_Title, chat ? 0 : 1);
    TutorialConditionIndex(m_FirstInvite.labc_text, chat ? 0 : 1);
    ZoGUIButton* shown = chat ? m_FirstInvite.btn_CpInvite : m_FirstInvite.btn_KoInvite;
    ZoGUIButton* hidden = chat ? m_FirstInvite.btn_KoInvite : m_FirstInvite.btn_CpInvite;
    // Sets both buttons each time, so that the one left visible by an earlier invitation under
    // another log-in does not stay beside the right one.
    SetVisibleAtOnce(shown, true);
    SetControlActive(shown, true);
    SetVisibleAtOnce(hidden, false);
}

// Shared by the two rank actions, which differ only in their panel set. The platform chooses
// between the two variants of each text and picture.
void TutorialUIImpl::StartRankGot(const RankGotSet& set) {
    SetPageDrawFrame(true);
    mCurrentPanel = set.panel;
    TutorialShow(mUi.DerivedPanel, false);
    TutorialShow(mUi.pic_BG, false);
    const unsigned long index = CvPlatformUtil::GetIns()->GetLoginPlatform() == kTutorialChatPlatform ? 0 : 1;
    TutorialConditionIndex(set.labc_AccTitle, index);
    TutorialConditionIndex(set.labc_Title, index);
    TutorialPictureIndex(set.picc_invite, index);
}

void TutorialUIImpl::StartRankGotAtLv3() { StartRankGot(m_FirstRankGotAtLv3); }
void TutorialUIImpl::StartRankGotAtLv4() { StartRankGot(m_FirstRankGotAtLv4); }

void TutorialUIImpl::StartPetBattleAction() {
    SetPageDrawFrame(false);
    mCurrentPanel = m_FirstPetBattleMove.panel;
    // The board below takes the moves until the first step.
    mAcceptHits = false;
    TutorialShow(m_FirstPetBattleMove.pan_prevMoveTips, true);
    // Stays hidden until StepPetBattleAction shows it; a click on it is what ends the action.
    SetVisibleAtOnce(m_FirstPetBattleMove.pan_postMoveTips, false);
    TutorialShow(mUi.DerivedPanel, false);
    TutorialShow(mUi.pic_BG, false);
}

void TutorialUIImpl::StepPetBattleAction() {
    mInputLocked = false;
    ZoGUIPanel* before = m_FirstPetBattleMove.pan_prevMoveTips;
    // The visibility of the first tips tells which step this is. While they show, the step hides
    // them and lets the page take touches; once they are gone, the next step shows the second
    // tips.
    if (before != nullptr && before->mVisible) {
        // The first move is made: from now on the page catches the touches.
        mAcceptHits = true;
        TutorialShow(before, false);
    } else if (mAcceptHits && m_FirstPetBattleMove.pan_postMoveTips != nullptr) {
        TutorialShow(m_FirstPetBattleMove.pan_postMoveTips, true);
        // Restarts the minimum display time, so that a tap meant for the board does not close the
        // new tips at once.
        mDisplayTime = 0.0f;
    }
}

// ---- Input ----

void TutorialUIImpl::OnEventMouseDown(ZoGUIEventArgs& args) {
    BoundPage::OnEventMouseDown(args);
    const auto* touch = dynamic_cast<const ZoGUIMouseEventArgs*>(&args);
    if (touch == nullptr || mInputLocked || args.mSender == nullptr || args.mSender != m_FirstEnter.pan_Enter) return;
    // The drag handler measures from this point, so only a press on pan_Enter sets it.
    mPressPoint = touch->mPoint;
}

void TutorialUIImpl::OnEventMouseDrag(ZoGUIEventArgs& args) {
    BoundPage::OnEventMouseDrag(args);
    const auto* touch = dynamic_cast<const ZoGUIMouseEventArgs*>(&args);
    if (touch == nullptr || mInputLocked || mSlideDone || mCurrentAction != kTutorialFirstEnter ||
        args.mSender == nullptr || args.mSender != m_FirstEnter.pan_Enter)
        return;
    const float dx = std::fabs(touch->mPoint.x - mPressPoint.x);
    const float dy = std::fabs(touch->mPoint.y - mPressPoint.y);
    // Too short so far. The press point is kept, so the same drag can still grow into a swipe.
    if (dx < mSlideDistance && dy < mSlideDistance) return;
    // The smaller offset over the larger one is the tangent of the angle off the nearer axis. With
    // a ratio limit of 0.5, an offset of 50 by 20 gives 0.4 and passes, while 50 by 30 gives 0.6
    // and is refused as too slanted. The next test does the same for mostly vertical drags.
    if (dx >= dy && dy / dx > mSlideRatio) return;
    if (dx < dy && dx / dy > mSlideRatio) return;
    // Drag events go on while the finger moves; the flag lets one swipe end the action once.
    mSlideDone = true;
    EndWithHide(0);
}

void TutorialUIImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    BoundPage::OnEventButtonClick(args);
    const ZoGUIControl* sender = args.mSender;
    if (sender == nullptr || !InputOpen()) return;
    // Tested before the check for a current action, so the skip button also works between actions.
    if (sender == mUi.btn_NewSkip) {
        if (VeyTutorial::self != nullptr) VeyTutorial::self->SendSkipEvent();
        return;
    }
    if (mCurrentAction == 0) return;
    // A button missing from the layout is null here and cannot match, because the sender is known
    // not to be null. The match does not depend on the action's id.
    const ZoGUIControl* continues[] = {
        m_FirstEnter.btn_Continue,        m_FirstLastBlik.btn_Continue,     m_FirstSuperCombo.btn_Continue,
        m_FirstConsume.btn_Continue,      m_FirstSendHeart.btn_Continue,    m_UnlockItem1.btn_Continue,
        m_FirstRankGotAtLv3.btn_Continue, m_FirstRankGotAtLv4.btn_Continue,
    };
    for (const ZoGUIControl* button : continues) {
        if (sender == button) {
            EndWithHide(0);
            return;
        }
    }
    if (sender == m_FirstInvite.btn_Back || sender == m_FirstInvite.btn_KoInvite ||
        sender == m_FirstInvite.btn_CpInvite) {
        // The back button ends the action with result 1, either invite button with 0.
        EndWithHide(sender == m_FirstInvite.btn_Back ? 1 : 0);
        PlayHideKeys(mUi.pic_BG);
        return;
    }
    // What is left can only be a button of the pet guides or one without a meaning here.
    FinishPetGuideOf(sender);
}

void TutorialUIImpl::OnEventMouseClick(ZoGUIEventArgs& args) {
    BoundPage::OnEventMouseClick(args);
    const ZoGUIControl* sender = args.mSender;
    if (sender == nullptr || !InputOpen() || mCurrentAction == 0) return;
    // These tips must be hit directly, whereas the pet panels below also accept a click on a
    // control inside them.
    if (mCurrentAction == kTutorialPetBattle && sender == m_FirstPetBattleMove.pan_postMoveTips) {
        EndPetBattle();
    } else if (mCurrentAction == kTutorialPetVersion &&
               (sender == mUi.pic_BG || IsWithin(sender, m_petguidegotMain.pan_petguidegot1))) {
        StepPetVersionAction();
    } else if (mCurrentAction == kTutorialPetSynthesis && IsWithin(sender, m_petLvupCom.pan_Pet1)) {
        StepPetSynAAction();
    }
}

// ---- Ends ----

void TutorialUIImpl::EndWithHide(std::int32_t result) {
    // Locks first, so a second tap during the hide animation cannot end the action again. The
    // result is stored because the report may have to wait for that animation.
    mInputLocked = true;
    mActionResult = result;
    ZoGUIControl* panel = mCurrentPanel;
    if (panel == nullptr) return;
    if (!panel->mVisible || std::as_const(panel->mAnimData)[ZoGUIControl::kAnimHide].mFrame.empty()) {
        // No hide animation would ever end: the action ends now.
        HideAtOnce(panel);
        // Reported directly, since OnEventAnimStop will not be called for a panel that plays
        // nothing.
        ReportEnd(result);
        return;
    }
    panel->SetHideAnimPlay();
}

void TutorialUIImpl::EndPetBattle() {
    mInputLocked = true;
    // Lets the page take touches again for the actions that follow, as StartPetBattleAction had
    // switched that off.
    mAcceptHits = true;
    EndWithHide(0);
}

void TutorialUIImpl::OnEventAnimStop(ZoGUIEventArgs& args) {
    BoundPage::OnEventAnimStop(args);
    const auto* anim = dynamic_cast<const ZoGUIAnimEventArgs*>(&args);
    if (anim == nullptr) return;
    if (anim->mEventID == ZoGUIEvent_Show && args.mSender != nullptr && args.mSender == mCurrentPanel) {
        // The minimum display time counts from the end of the show animation.
        mDisplayTime = 0.0f;
        // A page its scene brought up in the same moment (the round's display at the round's
        // start) would otherwise cover the guide.
        BringToFront();
    } else if (anim->mEventID == ZoGUIEvent_Hide && mVisible && mCurrentAction != 0) {
        // ReportEnd sets the action to zero, so other hide animations that stop afterwards, such
        // as the background's, report nothing.
        ReportEnd(mActionResult);
    }
}

void TutorialUIImpl::ReportEnd(std::int32_t result) {
    ActionEvent done;
    // Copies the id before it is cleared below. The event lives on the stack, so it is valid only
    // during FinishAction.
    done.mFirst = mCurrentAction;
    done.mSecond = result;
    // Cleared first: a listener of the end may start the next action at once.
    mCurrentAction = 0;
    mCurrentPanel = nullptr;
    if (VeyTutorial::self != nullptr) {
        VeyTutorial::self->FinishAction(&done);
    } else {
        Hide(false);
    }
}

}  // namespace VeyGame
