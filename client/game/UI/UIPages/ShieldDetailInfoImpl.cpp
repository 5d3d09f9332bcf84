/*
 * Shows the signed-in player's pet shield and plays its level-up. RefreshShieldUI writes the page
 * from the shield system's current, next and maximum states. A click on the level-up button
 * disables the buttons and asks mController; ShowShieldUpgradeAni then plays the animation, and
 * its stop event refreshes the page, which enables the buttons again. The animation step also
 * compares the current state with the previous one to mark what has risen.
 */
#include "ShieldDetailInfoImpl.h"

#include <cstdio>
#include <string>

#include "ControlLookup.h"
#include "GameEvent.h"
#include "PetEvents.h"
#include "PetHomeWindowComp.h"
#include "PetPageModel.h"
#include "PetShieldSystem.h"
#include "SignedInPlayer.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUILabelCondition.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIProgressBar.h"

namespace VeyGame {

const ZoRTTI ShieldDetailInfoImpl::sRTTI("ShieldDetailInfoImpl", &ShieldDetailInfoDesign::sRTTI);

namespace {

PetShieldSystem* SignedInShield() {
    Player* player = SignedInPlayer();
    return player != nullptr ? player->GetPetShieldSystem() : nullptr;
}

void ShieldPicture(ZoGUIPictureCondition* picture, int level) {
    // One picture per six levels.
    const int index = (level - 1) / 6;
    // Levels 1 to 6 give index 0 and 7 to 12 give 1. Level -6 would give -1, which is raised to 0
    // before the unsigned cast could make it huge.
    if (picture != nullptr) picture->SetIndex(static_cast<unsigned long>(index < 0 ? 0 : index));
}

void ShieldChange(ZoGUILabelCondition* label, int index) {
    if (label != nullptr) label->SetIndex(static_cast<unsigned long>(index));
}

void ShieldBar(ZoGUIProgressBar* bar, float progress) {
    if (bar != nullptr) bar->SetProgress(progress);
}

void ShieldText(ZoGUILabel* label, const std::string& text) { SetLabelText(label, text); }

// The format must take exactly two doubles. Text beyond 63 characters is cut off, not written past
// the buffer.
std::string ShieldFormat(const char* format, double a, double b) {
    char text[64];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

}  // namespace

float ShieldDetailInfoImpl::BarProgress(float value, float top) {
    // Written as a negated comparison so that a NaN top gives 0 as well as a zero or negative one;
    // the division below then has a positive divisor.
    if (!(top > 0.0f) || value < 0.0f) return 0.0f;
    return value / top;
}

// Both buttons switch together: a level-up request turns them off and RefreshShieldUI turns them
// on again.
void ShieldDetailInfoImpl::SetButtonEnable(bool enable) {
    SetControlActive(m_btn_Back, enable);
    SetControlActive(m_btn_SheldLevelUP, enable);
}

void ShieldDetailInfoImpl::RefreshShieldUI(bool) {
    // Done before the shield is looked up, so the player can leave the page even when there is no
    // shield to show.
    SetButtonEnable(true);
    PetShieldSystem* shield = SignedInShield();
    if (shield == nullptr) return;
    const int level = shield->mCurrent.mId;
    const int value = shield->mCurrent.mValue;
    const int cost = shield->mLastNtf[2];
    const int next = shield->mNext.mValue;
    // Only both negative mark the highest level.
    const bool top = (cost & next) < 0;
    ShieldPicture(m_picc_Sheld, level);
    ShieldPicture(m_picc_NextSheld, shield->mNext.mId);
    ShowControlIf(m_pic_show, true);
    ShieldText(m_lab_SheldLv, std::to_string(level));
    // The sum is made in long long because adding 1 to the largest int would overflow.
    ShieldText(m_lab_AtNextnum, std::to_string(static_cast<long long>(level) + 1));
    ShieldText(m_lab_NowLvUPSh, std::to_string(value));
    // Shown again first, since an earlier refresh may have hidden both labels when the next level
    // raised neither value.
    ShowControlIf(m_labc_Change, true);
    ShowControlIf(m_labc_ChangeCon, true);
    for (ZoGUIControl* c : {static_cast<ZoGUIControl*>(m_pan_NextLvtips), static_cast<ZoGUIControl*>(m_lab_MoneyTips),
                            static_cast<ZoGUIControl*>(m_lab_SheldMoney),
                            static_cast<ZoGUIControl*>(m_btn_SheldLevelUP), static_cast<ZoGUIControl*>(m_ZoGUILabel)}) {
        ShowControlIf(c, !top);
    }
    ShowControlIf(m_pan_FullSheldtips, top);
    // At the top, cost and next are negative marks and not amounts, so they are not written.
    // Otherwise the gain is shown: a next value of 130 over 100 gives 30.
    if (!top) {
        ShieldText(m_lab_NextSheldUP, std::to_string(static_cast<long long>(next) - value));
        ShieldText(m_lab_SheldMoney, std::to_string(cost));
    }

    // Dye time.
    const float dyeCur = shield->mCurrent.GetDyeTime();
    const float dyeNext = shield->mNext.GetDyeTime();
    const float dyeTop = shield->mMax.GetDyeTime();
    ShowControlIf(m_lab_NowLvUPCo, true);
    // Both bars are measured against the maximum: a dye time of 1.5 with 2.0 next and 3.0 at most
    // fills 0.5 and about 0.67.
    if (dyeCur < dyeTop) {
        ShowControlIf(m_lab_ColorMAXTips, false);
        ShowControlIf(m_PB_NextProgressBarCo, true);
        ShieldText(m_ProgressBar_Color, ShieldFormat("%.1f/%.1f", dyeCur, dyeTop));
        ShieldBar(m_ProgressBar_Color, BarProgress(dyeCur, dyeTop));
        ShieldBar(m_PB_NextProgressBarCo, BarProgress(dyeNext, dyeTop));
    } else {
        ShowControlIf(m_PB_NextProgressBarCo, false);
        ShowControlIf(m_lab_ColorMAXTips, true);
        // Set to full directly, without a division, so this also holds when the maximum is 0.
        ShieldBar(m_ProgressBar_Color, 1.0f);
        ShieldText(m_ProgressBar_Color, "Max");
    }
    char dye[32];
    std::snprintf(dye, sizeof dye, "%.1f", static_cast<double>(dyeCur));
    ShieldText(m_lab_NowLvUPCo, dye);
    const bool dyeImproves = dyeCur < dyeTop && dyeCur < dyeNext;
    if (dyeImproves) {
        ShieldChange(m_labc_Change, 0);
        ShieldChange(m_labc_ChangeCon, 0);
    }

    // Lock count.
    const int lockCur = shield->mCurrent.GetLockCount();
    const int lockNext = shield->mNext.GetLockCount();
    const int lockTop = shield->mMax.GetLockCount();
    ShowControlIf(m_lab_NowLvUPLo, true);
    if (lockCur < lockTop) {
        ShowControlIf(m_lab_LockMAXTips, false);
        ShowControlIf(m_PB_NextProgressBarLo, true);
        ShieldText(m_ProgressBar_Lock, std::to_string(lockCur) + "/" + std::to_string(lockTop));
        // The counts are compared as floats, so 1 lock of 4 fills 0.25 of the bar.
        ShieldBar(m_ProgressBar_Lock, BarProgress(static_cast<float>(lockCur), static_cast<float>(lockTop)));
        ShieldBar(m_PB_NextProgressBarLo, BarProgress(static_cast<float>(lockNext), static_cast<float>(lockTop)));
    } else {
        ShowControlIf(m_PB_NextProgressBarLo, false);
        ShowControlIf(m_lab_LockMAXTips, true);
        ShieldBar(m_ProgressBar_Lock, 1.0f);
        ShieldText(m_ProgressBar_Lock, "Max");
    }
    ShieldText(m_lab_NowLvUPLo, std::to_string(lockCur));

    // A dye improvement is shown in preference to a lock improvement.
    if (!dyeImproves) {
        // Index 0 of the change labels stands for dye time and 1 for locks. When neither rises,
        // both labels are hidden.
        if (lockCur < lockTop && lockCur < lockNext) {
            ShieldChange(m_labc_Change, 1);
            ShieldChange(m_labc_ChangeCon, 1);
        } else {
            ShowControlIf(m_labc_Change, false);
            ShowControlIf(m_labc_ChangeCon, false);
        }
    }
}

void ShieldDetailInfoImpl::ShowShieldUpgradeAni() {
    ZoGUILabel* label = m_lab_AniLvUPSheld;
    const ZoGUIActorRef* anim = FireAnim(label, 0);
    if (anim == nullptr || anim->GetActor() == nullptr) {
        // No animation would end the wait: the page shows the new level at once.
        RefreshShieldUI(false);
    } else {
        // The page keeps its old numbers while this plays; OnEventAnimStop refreshes them when the
        // label's animation stops.
        SetVisibleAtOnce(label, true);
        RestartFireAnim(label, 0);
    }
    PetShieldSystem* shield = SignedInShield();
    if (shield == nullptr) return;
    // Hidden first, so a mark from an earlier upgrade does not stay beside this one.
    HideControl(m_pic_AniColorAdd);
    HideControl(m_pic_AniLockAdd);
    // Needs mPrevious to hold the state before the upgrade. Unlike the change labels, both marks
    // can play for the same level.
    if (shield->mCurrent.GetDyeTime() > shield->mPrevious.GetDyeTime()) PlayShowKeys(m_pic_AniColorAdd);
    if (shield->mCurrent.GetLockCount() > shield->mPrevious.GetLockCount()) PlayShowKeys(m_pic_AniLockAdd);
}

void ShieldDetailInfoImpl::OnEventShow(ZoGUIEventArgs& args) {
    ShieldDetailInfoDesign::OnEventShow(args);
    if (args.mSender != this) return;
    if (m_pan_background != nullptr) m_pan_background->SetShowAnimPlay();
    RefreshShieldUI(false);
}

void ShieldDetailInfoImpl::OnEventAnimStop(ZoGUIEventArgs& args) {
    ShieldDetailInfoDesign::OnEventAnimStop(args);
    // The null test matters when the label was not found: a null sender would then equal it and
    // refresh the page.
    if (args.mSender != nullptr && args.mSender == m_lab_AniLvUPSheld) RefreshShieldUI(false);
}

void ShieldDetailInfoImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    ShieldDetailInfoDesign::OnEventButtonClick(args);
    const ZoGUIControl* sender = args.mSender;
    if (sender == nullptr) return;
    if (sender == m_btn_Back) {
        PostPetEntityEvent(GameEvent_UiCloseSound);
        PostPetEntityEvent(GameEvent_PetBack);
    } else if (sender == m_btn_SheldLevelUP) {
        PostPetEntityEvent(GameEvent_UiClickSound);
        // Off before the controller is called, so a second click cannot ask again, and a refresh
        // made during that call is not undone afterwards.
        SetButtonEnable(false);
        if (mController != nullptr) mController->ShieldLevelUp();
    }
}

}  // namespace VeyGame
