/*
 * Fills the shield page from the signed-in player's shield data and runs its level-up cycle.
 * RefreshShieldUI does the drawing: it reads the current, next and highest levels and switches
 * between the progress and "Max" layouts. A click on the level-up button disables both buttons and
 * hands the request to the controller. ShowShieldUpgradeAni then plays the label's animation, and
 * its stop event leads back to RefreshShieldUI, which shows the new figures and enables the
 * buttons again.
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

const ZoRTTI ShieldDetailInfoImpl::sRTTI("ShieldDetailInfoImpl", &VeyWindow::sRTTI);

namespace {

// Null when nobody is signed in, so callers check the result before reading any level.
PetShieldSystem* SignedInShield() {
    Player* player = SignedInPlayer();
    return player != nullptr ? player->GetPetShieldSystem() : nullptr;
}

// Levels 1 to 6 give index 0, level 7 gives 1 and level 13 gives 2. Level 0 also gives 0, because
// -1 / 6 truncates to zero; lower levels can go negative and are clamped before the unsigned cast.
void ShieldPicture(ZoGUIPictureCondition* picture, int level) {
    // One picture per six levels.
    const int index = (level - 1) / 6;
    if (picture != nullptr) picture->SetIndex(static_cast<unsigned long>(index < 0 ? 0 : index));
}

// RefreshShieldUI passes 0 for a dye time gain and 1 for a lock count gain.
void ShieldChange(ZoGUILabelCondition* label, int index) {
    if (label != nullptr) label->SetIndex(static_cast<unsigned long>(index));
}

void ShieldBar(ZoGUIProgressBar* bar, float progress) {
    if (bar != nullptr) bar->SetProgress(progress);
}

void ShieldText(ZoGUILabel* label, const std::string& text) { SetLabelText(label, text); }

// The format must consume exactly two doubles. Output longer than 63 characters is cut, still
// terminated.
std::string ShieldFormat(const char* format, double a, double b) {
    char text[64];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

}  // namespace

float ShieldDetailInfoImpl::BarProgress(float value, float top) {
    // Written as a negation so that a NaN top also gives an empty bar. There is no upper clamp:
    // 1.5 of 3.0 gives 0.5, and a value above top gives more than 1.
    if (!(top > 0.0f) || value < 0.0f) return 0.0f;
    return value / top;
}

void ShieldDetailInfoImpl::SetButtonEnable(bool enable) {
    SetControlActive(mUi.btn_Back, enable);
    SetControlActive(mUi.btn_SheldLevelUP, enable);
}

void ShieldDetailInfoImpl::RefreshShieldUI(bool) {
    // Comes before the null check, so the buttons disabled by a level-up click are released even
    // when there is no shield data.
    SetButtonEnable(true);
    PetShieldSystem* shield = SignedInShield();
    if (shield == nullptr) return;
    const int level = shield->mCurrent.mId;
    const int value = shield->mCurrent.mValue;
    // The test below reads the sign bit of cost & next, which is set only if both are negative: -1
    // & -1 is -1, but -1 & 40 is 40, which is not the top level.
    const int cost = shield->mLastNtf[2];
    const int next = shield->mNext.mValue;
    // Only both negative mark the highest level.
    const bool top = (cost & next) < 0;
    ShieldPicture(mUi.pan_SheldNow_picc_Sheld, level);
    ShieldPicture(mUi.pan_NextLvtips_picc_Sheld, shield->mNext.mId);
    ShowControlIf(mUi.pic_show, true);
    ShieldText(mUi.lab_SheldLv, std::to_string(level));
    // Widened before the addition so that the largest int cannot overflow.
    ShieldText(mUi.lab_AtNextnum, std::to_string(static_cast<long long>(level) + 1));
    ShieldText(mUi.lab_NowLvUPSh, std::to_string(value));
    // Shown again on each refresh, because the last branch of this method hides both labels when
    // neither figure improves.
    ShowControlIf(mUi.labc_Change, true);
    ShowControlIf(mUi.labc_ChangeCon, true);
    // The casts give the braced list a single element type, which the range-for needs to deduce
    // it.
    for (ZoGUIControl* c :
         {static_cast<ZoGUIControl*>(mUi.pan_NextLvtips), static_cast<ZoGUIControl*>(mUi.lab_MoneyTips),
          static_cast<ZoGUIControl*>(mUi.lab_SheldMoney), static_cast<ZoGUIControl*>(mUi.btn_SheldLevelUP),
          static_cast<ZoGUIControl*>(mUi.ZoGUILabel_)}) {
        ShowControlIf(c, !top);
    }
    ShowControlIf(mUi.pan_FullSheldtips, top);
    if (!top) {
        // The gain, not the new total: a value of 100 now and 120 next shows 20.
        ShieldText(mUi.lab_NextSheldUP, std::to_string(static_cast<long long>(next) - value));
        ShieldText(mUi.lab_SheldMoney, std::to_string(cost));
    }

    // Dye time.
    const float dyeCur = shield->mCurrent.GetDyeTime();
    const float dyeNext = shield->mNext.GetDyeTime();
    const float dyeTop = shield->mMax.GetDyeTime();
    ShowControlIf(mUi.lab_NowLvUPCo, true);
    // Below the highest level's dye time, two bars share dyeTop as their scale: 1.5 now and 2.0
    // next, of 3.0, fill to 0.5 and about 0.67. Otherwise the next-level bar is hidden and the
    // current one is full.
    if (dyeCur < dyeTop) {
        ShowControlIf(mUi.lab_ColorMAXTips, false);
        ShowControlIf(mUi.PB_NextProgressBarCo, true);
        ShieldText(mUi.ProgressBar_Color, ShieldFormat("%.1f/%.1f", dyeCur, dyeTop));
        ShieldBar(mUi.ProgressBar_Color, BarProgress(dyeCur, dyeTop));
        ShieldBar(mUi.PB_NextProgressBarCo, BarProgress(dyeNext, dyeTop));
    } else {
        ShowControlIf(mUi.PB_NextProgressBarCo, false);
        ShowControlIf(mUi.lab_ColorMAXTips, true);
        ShieldBar(mUi.ProgressBar_Color, 1.0f);
        ShieldText(mUi.ProgressBar_Color, "Max");
    }
    char dye[32];
    std::snprintf(dye, sizeof dye, "%.1f", static_cast<double>(dyeCur));
    ShieldText(mUi.lab_NowLvUPCo, dye);
    // False when the next level leaves the dye time unchanged, even if it is still below the
    // highest; the lock count is then considered.
    const bool dyeImproves = dyeCur < dyeTop && dyeCur < dyeNext;
    if (dyeImproves) {
        ShieldChange(mUi.labc_Change, 0);
        ShieldChange(mUi.labc_ChangeCon, 0);
    }

    // Lock count.
    const int lockCur = shield->mCurrent.GetLockCount();
    const int lockNext = shield->mNext.GetLockCount();
    const int lockTop = shield->mMax.GetLockCount();
    ShowControlIf(mUi.lab_NowLvUPLo, true);
    if (lockCur < lockTop) {
        ShowControlIf(mUi.lab_LockMAXTips, false);
        ShowControlIf(mUi.PB_NextProgressBarLo, true);
        ShieldText(mUi.ProgressBar_Lock, std::to_string(lockCur) + "/" + std::to_string(lockTop));
        ShieldBar(mUi.ProgressBar_Lock, BarProgress(static_cast<float>(lockCur), static_cast<float>(lockTop)));
        ShieldBar(mUi.PB_NextProgressBarLo, BarProgress(static_cast<float>(lockNext), static_cast<float>(lockTop)));
    } else {
        ShowControlIf(mUi.PB_NextProgressBarLo, false);
        ShowControlIf(mUi.lab_LockMAXTips, true);
        ShieldBar(mUi.ProgressBar_Lock, 1.0f);
        ShieldText(mUi.ProgressBar_Lock, "Max");
    }
    ShieldText(mUi.lab_NowLvUPLo, std::to_string(lockCur));

    // A dye improvement is shown in preference to a lock improvement.
    if (!dyeImproves) {
        if (lockCur < lockTop && lockCur < lockNext) {
            ShieldChange(mUi.labc_Change, 1);
            ShieldChange(mUi.labc_ChangeCon, 1);
        } else {
            ShowControlIf(mUi.labc_Change, false);
            ShowControlIf(mUi.labc_ChangeCon, false);
        }
    }
}

void ShieldDetailInfoImpl::ShowShieldUpgradeAni() {
    ZoGUILabel* label = mUi.lab_AniLvUPSheld;
    const ZoGUIActorRef* anim = FireAnim(label, 0);
    if (anim == nullptr || anim->GetActor() == nullptr) {
        // No animation would end the wait: the page shows the new level at once.
        RefreshShieldUI(false);
    } else {
        SetVisibleAtOnce(label, true);
        RestartFireAnim(label, 0);
    }
    // mCurrent must already hold the new level and mPrevious the old one when this runs, since the
    // markers come from comparing the two.
    PetShieldSystem* shield = SignedInShield();
    if (shield == nullptr) return;
    // Both markers are hidden first, so one left from an earlier level-up does not stay when this
    // one raises only the other figure.
    HideControl(mUi.pic_AniColorAdd);
    HideControl(mUi.pic_AniLockAdd);
    if (shield->mCurrent.GetDyeTime() > shield->mPrevious.GetDyeTime()) PlayShowKeys(mUi.pic_AniColorAdd);
    if (shield->mCurrent.GetLockCount() > shield->mPrevious.GetLockCount()) PlayShowKeys(mUi.pic_AniLockAdd);
}

void ShieldDetailInfoImpl::OnEventShow(ZoGUIEventArgs& args) {
    BoundPage::OnEventShow(args);
    // Show events from other senders stop here and do not refill the page.
    if (args.mSender != this) return;
    mUi.pan_background->SetShowAnimPlay();
    RefreshShieldUI(false);
}

void ShieldDetailInfoImpl::OnEventAnimStop(ZoGUIEventArgs& args) {
    BoundPage::OnEventAnimStop(args);
    // The null test keeps an event without a sender from matching a label that is itself null.
    if (args.mSender != nullptr && args.mSender == mUi.lab_AniLvUPSheld) RefreshShieldUI(false);
}

void ShieldDetailInfoImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    BoundPage::OnEventButtonClick(args);
    const ZoGUIControl* sender = args.mSender;
    if (sender == nullptr) return;
    if (sender == mUi.btn_Back) {
        PostPetEntityEvent(GameEvent_UiCloseSound);
        PostPetEntityEvent(GameEvent_PetBack);
    } else if (sender == mUi.btn_SheldLevelUP) {
        PostPetEntityEvent(GameEvent_UiClickSound);
        // Disabled before the controller is called, so a refresh made during that call would not
        // have its enabled buttons turned off again.
        SetButtonEnable(false);
        if (mController != nullptr) mController->ShieldLevelUp();
    }
}

}  // namespace VeyGame
