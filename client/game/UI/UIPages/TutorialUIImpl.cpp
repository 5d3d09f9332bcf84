/*
 * Runs one tutorial action at a time on an overlay page. ShowAction resets the clock and the
 * locks, a start operation picks the panel set, and its show keys play. A click must then pass
 * InputOpen, a swipe only the lock, and an accepted one goes to EndWithHide, which locks input and
 * starts the hide animation. The end of that animation reaches OnEventAnimStop, and ReportEnd
 * hands id and result to VeyTutorial. Actions 25, 26 and 33 also take inner steps before they end.
 * While mCurrentAction is 0 nothing runs, and late events report nothing.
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

// These four ids are compared by name in the step and input code, while ShowCurrent spells its
// cases as plain numbers, so a changed value has to change in both places.
constexpr TutorialAction kTutorialFirstEnter = 10;
constexpr TutorialAction kTutorialPetBattle = 25;
constexpr TutorialAction kTutorialPetVersion = 26;
constexpr TutorialAction kTutorialPetSynthesis = 33;
// SkipAll sends this as the first value of its record; it has no case in ShowCurrent and is never
// a panel set of its own.
constexpr TutorialAction kTutorialSkipAll = 1;
// The log-in platform kind of the chat app, whose players invite through it.
constexpr std::int32_t kTutorialChatPlatform = 1;
constexpr const char* kTutorialLogoPath = "Icon/VeyGame_APP_140.png";

// Shows a control with its show animation (none here plays more than the fire animations bound
// to it), or hides it; null is ignored.
void TutorialShow(ZoGUIControl* control, bool show) { ShowControlIf(control, show, true); }

void TutorialAcceptHits(ZoGUIControl* control, bool accept) {
    if (control != nullptr) control->mAcceptHits = accept;
}

void TutorialConditionIndex(ZoGUILabelCondition* label, unsigned long index) {
    if (label != nullptr) label->SetIndex(index);
}

void TutorialPictureIndex(ZoGUIPictureCondition* picture, unsigned long index) {
    if (picture != nullptr) picture->SetIndex(index);
}

// Walks down to the leaves and measures those that are labels. A control with children only passes
// the call on, so a label that has children is not measured itself. The pointer must not be null.
void TutorialWarmUpGlyphsOf(const ZoGUIControl* control) {
    if (!control->mChildren.empty()) {
        for (const ZoGUIControl* child : control->mChildren) TutorialWarmUpGlyphsOf(child);
        return;
    }
    const auto* label = ZoDynamicCast<ZoGUILabel>(control);
    if (label != nullptr && ZoFontImpl::sInstance != nullptr)
        ZoFontImpl::sInstance->MearsureSizeW(label->mText, label->GetRealFontInfo(), label->GetRealFontDraw());
}

}  // namespace

const ZoRTTI TutorialUIImpl::sRTTI("TutorialUIImpl", &TutorialUIDesign::sRTTI);

TutorialUIImpl::TutorialUIImpl() {
    // The table is read once, at construction. If the configuration centre or the table is not
    // there at that moment, the 0.8 seconds of kDefaultMinDisplayTime stay in force.
    const GameBaseConfig* base = ConfigCenter::self != nullptr ? ConfigCenter::self->GetGameBaseConfig() : nullptr;
    if (base != nullptr) mMinDisplayTime = base->GetTutorialValue();
}

// ---- Loading, frames, showing and hiding ----

void TutorialUIImpl::OnLoadChildren(ZoGUIEventArgs& args) {
    TutorialUIDesign::OnLoadChildren(args);
    // After loading, neither of the two accepts hits. A guide that counts clicks on m_pic_BG, as
    // action 26 does in OnEventMouseClick, depends on this being switched on for it.
    TutorialAcceptHits(m_pic_BG, false);
    TutorialAcceptHits(m_DerivedPanel, false);
    LoadInviteLogo();
    WarmUpGlyphs();
}

// The read image belongs to this method, which releases it on its last line for a good image as
// well as for an empty one. A new early return after the read would have to release it too.
void TutorialUIImpl::LoadInviteLogo() {
    ZoGUIRemotePicture* logo = m_FirstInvite.rem_logo;
    if (logo == nullptr || ZoImageLoader::sInstance == nullptr) return;
    ZoPixelBuffer* image = ZoImageLoader::sInstance->ReadImageFile(kTutorialLogoPath);
    if (image == nullptr || image->GetWidth() == 0 || image->GetHeight() == 0) {
        ubxLog("TutorialUIImpl: %s does not read; the invitation keeps the layout's logo\n", kTutorialLogoPath);
    } else {
        logo->CreateTexture(image->GetWidth(), image->GetHeight(), image->mFormat, image->mData, kTutorialLogoPath);
        // The source rectangle is set to the whole new image, because the one from the layout was
        // made for another picture and need not match this width and height.
        logo->SetSrcRT(ZoRect(0, 0, static_cast<int>(image->GetWidth()), static_cast<int>(image->GetHeight())));
    }
    if (image != nullptr) image->DeleteThis();
}

void TutorialUIImpl::WarmUpGlyphs() { TutorialWarmUpGlyphsOf(this); }

void TutorialUIImpl::Update(float seconds) {
    TutorialUIDesign::Update(seconds);
    // The clock also runs while no action does, so its value means nothing until ShowAction, the
    // end of a show animation or a tutorial step has set it back to 0.
    mDisplayTime += seconds;
}

void TutorialUIImpl::OnEventShow(ZoGUIEventArgs& args) {
    TutorialUIDesign::OnEventShow(args);
    // Show events of child controls arrive here as well. Without this test, a panel that appears
    // in the middle of an ending action would lift the lock and let a second input through.
    if (args.mSender != this) return;
    mInputLocked = false;
    mSlideDone = false;
}

void TutorialUIImpl::OnEventHide(ZoGUIEventArgs& args) {
    TutorialUIDesign::OnEventHide(args);
    if (args.mSender != this) return;
    // Both go without an animation, so that they are not still up when the page is next shown for
    // an action that does not use them.
    HideAtOnce(m_pic_BG);
    HideAtOnce(m_DerivedPanel);
}

void TutorialUIImpl::SetPageDrawFrame(bool draw) {
    if (mDrawFrame == draw) return;
    mDrawFrame = draw;
    Redraw();
}

// With a minimum of 0.8, a click at 0.79 seconds is dropped and one at 0.8 counts. Button and area
// clicks ask here; the swipe in OnEventMouseDrag tests only the lock.
bool TutorialUIImpl::InputOpen() const { return !mInputLocked && mDisplayTime >= mMinDisplayTime; }

// ---- The director's calls ----

void TutorialUIImpl::ShowAction(TutorialAction id) {
    // The time starts here and starts again when the panel's show animation ends, so a set without
    // such an animation still gets its minimum display time, counted from this call.
    mDisplayTime = 0.0f;
    mCurrentAction = id;
    mActionResult = 0;
    // A page the director left visible would keep the last action's lock.
    mInputLocked = false;
    mSlideDone = false;
    Show(true);
    BringToFront();
    // Cleared so that the test below sees only what this start operation set. Otherwise the panel
    // of the previous action would hide the fact that the id has no case or the layout no such
    // set.
    mCurrentPanel = nullptr;
    ShowCurrent(id);
    if (mCurrentPanel == nullptr) {
        ubxLog("TutorialUIImpl: action %d has no panel set in the layout\n", static_cast<int>(id));
        return;
    }
    PlayShowKeys(mCurrentPanel);
}

// Calls the step methods directly, without asking InputOpen: the minimum display time holds back
// the player's clicks, not the director.
void TutorialUIImpl::StepAction() {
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
    HideAtOnce(m_btn_NewSkip);
    // Cleared before the report, so that a hide animation ending during or after it finds no
    // running action and does not report that action as well.
    mCurrentAction = 0;
    ActionEvent skipped;
    skipped.mFirst = kTutorialSkipAll;
    skipped.mSecond = 1;
    if (VeyTutorial::self != nullptr) {
        // The record lives on the stack of this method, so the pointer is good only until
        // FinishAction returns. The same holds for the one in ReportEnd.
        VeyTutorial::self->FinishAction(&skipped);
    } else {
        Hide(false);
    }
}

// ---- Start operations of the explanation actions ----

void TutorialUIImpl::ShowCurrent(TutorialAction id) {
    // An id without a case, such as 23, 24 or 34, leaves mCurrentPanel null, which ShowAction then
    // logs.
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
            // Actions 28 and 29 share one start operation and differ only in this flag.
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
    TutorialShow(m_DerivedPanel, false);
    TutorialShow(m_pic_BG, false);
    SetControlActive(m_FirstEnter.btn_Continue, true);
    // The timed round's touch thresholds: design units scaled to the screen, and the tangent of
    // the largest angle off an axis.
    const ConfigCenter* centre = ConfigCenter::self;
    const VeyGameConfig* grid = centre != nullptr ? centre->GetVeyGameConfig() : nullptr;
    const DeviceAdaptor* adaptor = centre != nullptr ? centre->GetDeviceAdaptor() : nullptr;
    // With a scale of 2 and a table distance of 30, the swipe needs 60 screen pixels. Without an
    // adaptor the scale counts as 1. Without the table the fields keep their values, at first 30
    // pixels and a ratio of 1, which accepts every angle.
    if (grid != nullptr) {
        mSlideDistance = (adaptor != nullptr ? adaptor->GetScale() : 1.0f) * grid->touchParams[4];
        mSlideRatio = grid->touchParams[3];
    }
}

// Shows m_DerivedPanel and hides m_pic_BG. A start operation that wants m_pic_BG as well has to
// bring it up after this call, as StartFirstInvitePanel does.
void TutorialUIImpl::StartExplainPanel(ZoGUIControl* panel) {
    SetPageDrawFrame(true);
    mCurrentPanel = panel;
    TutorialShow(m_DerivedPanel, true);
    TutorialShow(m_pic_BG, false);
}

void TutorialUIImpl::StartTimeAttentionPanel() { StartExplainPanel(m_FirstLastBlik.panel); }
void TutorialUIImpl::StartConsumeHeartPanel() { StartExplainPanel(m_FirstConsume.panel); }
void TutorialUIImpl::StartSendHeartPanel() { StartExplainPanel(m_FirstSendHeart.panel); }
void TutorialUIImpl::StartFastToldPanel() { StartExplainPanel(m_UnlockItem1.panel); }
void TutorialUIImpl::StartSuperModePanel() { StartExplainPanel(m_FirstSuperCombo.panel); }

void TutorialUIImpl::StartFirstInvitePanel() {
    StartExplainPanel(m_FirstInvite.panel);
    PlayShowKeys(m_pic_BG);
    // Index 0 holds the wording for the chat platform and index 1 the one for all other log-ins;
    // StartRankGot uses the same order.
    const bool chat = CvPlatformUtil::GetIns()->GetLoginPlatform() == kTutorialChatPlatform;
    TutorialConditionIndex(m_FirstInvite.labc_Title, chat ? 0 : 1);
    TutorialConditionIndex(m_FirstInvite.labc_text, chat ? 0 : 1);
    ZoGUIButton* shown = chat ? m_FirstInvite.btn_CpInvite : m_FirstInvite.btn_KoInvite;
    ZoGUIButton* hidden = chat ? m_FirstInvite.btn_KoInvite : m_FirstInvite.btn_CpInvite;
    // Both buttons are set on every start, so the result depends on the present log-in platform
    // alone and not on what the layout or an earlier showing left behind.
    SetVisibleAtOnce(shown, true);
    SetControlActive(shown, true);
    SetVisibleAtOnce(hidden, false);
}

// Any member of the set may be null, since the index helpers skip null; that is how one method
// serves sets with and without titles.
void TutorialUIImpl::StartRankGot(const RankGotSet& set) {
    SetPageDrawFrame(true);
    mCurrentPanel = set.panel;
    TutorialShow(m_DerivedPanel, false);
    TutorialShow(m_pic_BG, false);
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
    // The visibility of this hint is also the state that StepPetBattleAction reads: as long as it
    // is visible, the first step is still to come.
    TutorialShow(m_FirstPetBattleMove.pan_prevMoveTips, true);
    SetVisibleAtOnce(m_FirstPetBattleMove.pan_postMoveTips, false);
    TutorialShow(m_DerivedPanel, false);
    TutorialShow(m_pic_BG, false);
}

// No step number is kept. The first call finds the hint visible, lets the page accept hits and
// hides the hint; a later call finds it gone and shows the closing hint.
void TutorialUIImpl::StepPetBattleAction() {
    mInputLocked = false;
    ZoGUIPanel* before = m_FirstPetBattleMove.pan_prevMoveTips;
    if (before != nullptr && before->mVisible) {
        // The first move is made: from now on the page catches the touches.
        mAcceptHits = true;
        TutorialShow(before, false);
    } else if (mAcceptHits && m_FirstPetBattleMove.pan_postMoveTips != nullptr) {
        TutorialShow(m_FirstPetBattleMove.pan_postMoveTips, true);
        // The closing hint gets a minimum display time of its own: OnEventMouseClick refuses a
        // click on it until the clock has passed the limit again.
        mDisplayTime = 0.0f;
    }
}

// ---- Input ----

void TutorialUIImpl::OnEventMouseDown(ZoGUIEventArgs& args) {
    TutorialUIDesign::OnEventMouseDown(args);
    const auto* touch = dynamic_cast<const ZoGUIMouseEventArgs*>(&args);
    // The sender is tested for null by itself because pan_Enter is null when the layout lacks it,
    // and two nulls would compare as equal.
    if (touch == nullptr || mInputLocked || args.mSender == nullptr || args.mSender != m_FirstEnter.pan_Enter) return;
    mPressPoint = touch->mPoint;
}

void TutorialUIImpl::OnEventMouseDrag(ZoGUIEventArgs& args) {
    TutorialUIDesign::OnEventMouseDrag(args);
    const auto* touch = dynamic_cast<const ZoGUIMouseEventArgs*>(&args);
    if (touch == nullptr || mInputLocked || mSlideDone || mCurrentAction != kTutorialFirstEnter ||
        args.mSender == nullptr || args.mSender != m_FirstEnter.pan_Enter)
        return;
    const float dx = std::fabs(touch->mPoint.x - mPressPoint.x);
    const float dy = std::fabs(touch->mPoint.y - mPressPoint.y);
    // One axis is enough: with a distance of 30, a drag of (20, 10) is too short and (35, 10) goes
    // on. A short drag is not given up, as later events are measured from the same press point.
    if (dx < mSlideDistance && dy < mSlideDistance) return;
    // The smaller axis is divided by the larger: with a ratio of 0.5, a drag of (40, 10) gives
    // 0.25 and passes, while (40, 30) gives 0.75 and does not. The divisor cannot be 0 as long as
    // mSlideDistance is above 0, since the distance test has already returned.
    if (dx >= dy && dy / dx > mSlideRatio) return;
    if (dx < dy && dx / dy > mSlideRatio) return;
    // Set before the end is started, because EndWithHide may report at once and the next action's
    // ShowAction then clears the flag. Set afterwards, it would block the new action's swipe.
    mSlideDone = true;
    EndWithHide(0);
}

void TutorialUIImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    TutorialUIDesign::OnEventButtonClick(args);
    const ZoGUIControl* sender = args.mSender;
    if (sender == nullptr || !InputOpen()) return;
    // Tested before mCurrentAction, so skipping also works between two actions. The click only
    // sends the request; the page changes when SkipAll is called.
    if (sender == m_btn_NewSkip) {
        if (VeyTutorial::self != nullptr) VeyTutorial::self->SendSkipEvent();
        return;
    }
    if (mCurrentAction == 0) return;
    // Buttons missing from the layout are null entries here and can't match, because the sender is
    // known not to be null.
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
        // The back button reports 1 and either invite button 0, so the director can tell a
        // declined invitation from an accepted one.
        EndWithHide(sender == m_FirstInvite.btn_Back ? 1 : 0);
        PlayHideKeys(m_pic_BG);
        return;
    }
    FinishPetGuideOf(sender);
}

void TutorialUIImpl::OnEventMouseClick(ZoGUIEventArgs& args) {
    TutorialUIDesign::OnEventMouseClick(args);
    const ZoGUIControl* sender = args.mSender;
    if (sender == nullptr || !InputOpen() || mCurrentAction == 0) return;
    if (mCurrentAction == kTutorialPetBattle && sender == m_FirstPetBattleMove.pan_postMoveTips) {
        EndPetBattle();
    } else if (mCurrentAction == kTutorialPetVersion &&
               (sender == m_pic_BG || IsWithin(sender, m_petguidegotMain.pan_petguidegot1))) {
        // The click only asks for the next step, through the same method that StepAction calls for
        // the director; it doesn't end the action.
        StepPetVersionAction();
    } else if (mCurrentAction == kTutorialPetSynthesis && IsWithin(sender, m_petLvupCom.pan_Pet1)) {
        StepPetSynAAction();
    }
}

// ---- Ends ----

void TutorialUIImpl::EndWithHide(std::int32_t result) {
    mInputLocked = true;
    // Stored because the report may come much later, from OnEventAnimStop, which has no other way
    // to learn the result.
    mActionResult = result;
    ZoGUIControl* panel = mCurrentPanel;
    if (panel == nullptr) return;
    // An invisible panel or one without hide frames would never send the animation's end, on which
    // the report depends. std::as_const keeps this look at the animation data to read-only access.
    if (!panel->mVisible || std::as_const(panel->mAnimData)[ZoGUIControl::kAnimHide].mFrame.empty()) {
        // No hide animation would ever end: the action ends now.
        HideAtOnce(panel);
        // The report comes last, since the director may start the next action inside it, and
        // hiding a panel after that could hit the new action's set.
        ReportEnd(result);
        return;
    }
    panel->SetHideAnimPlay();
}

void TutorialUIImpl::EndPetBattle() {
    mInputLocked = true;
    // Makes up for StartPetBattleAction, which let touches through to the board. ShowAction does
    // not set this flag, so the next action would inherit it.
    mAcceptHits = true;
    EndWithHide(0);
}

void TutorialUIImpl::OnEventAnimStop(ZoGUIEventArgs& args) {
    TutorialUIDesign::OnEventAnimStop(args);
    const auto* anim = dynamic_cast<const ZoGUIAnimEventArgs*>(&args);
    if (anim == nullptr) return;
    if (anim->mEventID == ZoGUIEvent_Show && args.mSender != nullptr && args.mSender == mCurrentPanel) {
        // The minimum display time counts from the end of the show animation.
        mDisplayTime = 0.0f;
        // A page its scene brought up in the same moment (the round's display at the round's
        // start) would otherwise cover the guide.
        BringToFront();
    } else if (anim->mEventID == ZoGUIEvent_Hide && mVisible && mCurrentAction != 0) {
        // ReportEnd sets mCurrentAction to 0, so when several hide animations end one after
        // another, only the first of them reports.
        ReportEnd(mActionResult);
    }
}

void TutorialUIImpl::ReportEnd(std::int32_t result) {
    ActionEvent done;
    // The id is copied before it is cleared below; otherwise the director would be told that
    // action 0 had ended.
    done.mFirst = mCurrentAction;
    done.mSecond = result;
    // Cleared first: a listener of the end may start the next action at once.
    mCurrentAction = 0;
    mCurrentPanel = nullptr;
    if (VeyTutorial::self != nullptr) {
        VeyTutorial::self->FinishAction(&done);
    } else {
        // With no director to decide what follows, the page takes itself down, or it would stay
        // over the game with nothing left to end it.
        Hide(false);
    }
}

}  // namespace VeyGame
