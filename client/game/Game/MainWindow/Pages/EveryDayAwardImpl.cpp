/*
 * Fills a calendar of daily sign-in rewards from the signed-in player's data and reveals today's
 * reward. SetLoginDay writes the header and hands the cells inside the period to SetSingleDayDate,
 * which keeps today's picture, label and background in the mToday pointers. TriggerAnimation needs
 * those pointers, so it has an effect only after a fill; it starts the label's animation under the
 * cover pic_notTouch, and OnEventAnimStop shows the background and lifts the cover. Clicks close
 * the page, open or close the bonus tips, or toggle a day's tip, with mShownTip holding the open
 * one.
 */
#include "EveryDayAwardImpl.h"

#include "ControlLookup.h"
#include "GameEvent.h"
#include "IconPicture.h"
#include "MainWindowComp.h"
#include "PetEvents.h"
#include "PetSystem.h"
#include "Player.h"
#include "RewardKinds.h"
#include "SafeFormat.h"
#include "SignedInPlayer.h"
#include "TextId.h"
#include "UIText.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIScrollable.h"

namespace VeyGame {

namespace {

constexpr int kMemberNone = -1;

void SetVisible(ZoGUIControl* control, bool visible) { SetVisibleAtOnce(control, visible); }

}  // namespace

// The picture frames form runs: 0 to 5 for the plain kinds, 6 to 10 for items 1 to 5, and 11 to 18
// for stage items 1 to 8. An identifier outside its run gets index -1 and no tip.
EveryDayAwardImpl::RewardLook EveryDayAwardImpl::LookOf(std::uint32_t kind, std::uint32_t id) {
    using PkgCS::SignInRewardKind;
    switch (PkgCS::SignInKindOf(kind)) {
        case SignInRewardKind::kDiamonds:
            return {1, kTextRewardDiamonds};
        case SignInRewardKind::kHeart:
            return {2, kTextRewardHeart};
        case SignInRewardKind::kGold:
            return {0, kTextRewardGold};
        case SignInRewardKind::kShopPoints:
            return {3, kTextRewardShopPoints};
        case SignInRewardKind::kPetExperience:
            return {4, kTextRewardPetExperience};
        case SignInRewardKind::kLotteryTicket:
            return {5, kTextRewardLotteryTicket};
        case SignInRewardKind::kItem:
            // Item 3 gives frame 8 and the text kTextRewardFirstItem + 2, so the item texts must
            // be numbered consecutively in identifier order. The unsigned range test comes before
            // the casts, so 0 and huge identifiers never reach them.
            if (id >= 1 && id <= 5) return {int(id) + 5, kTextRewardFirstItem + std::int32_t(id) - 1};
            return {-1, 0};
        case SignInRewardKind::kStageItem:
            if (id >= 1 && id <= 8) return {int(id) + 10, kTextRewardFirstStageItem + std::int32_t(id) - 1};
            return {-1, 0};
        case SignInRewardKind::kPet:
            return {-1, kTextRewardPet};
    }
    return {kKeepIndex, 0};
}

ZoGUIPanel* EveryDayAwardImpl::Cell(int d) const {
    return d >= 1 && d <= kCellCount ? mUi.pan_DailyAward[std::size_t(d - 1)] : nullptr;
}

void EveryDayAwardImpl::SetLoginDay(int day) {
    Player* player = SignedInPlayer();
    if (player == nullptr) return;
    mUi.lab_title->SetTextA(
        SafeFormat(UIText(kTextSignInCalendar), {FormatArg::Integer(player->mDailySignIn[Player::kSignInTitle])}));
    mUi.lab_loginnum->SetTextA(std::to_string(day));
    // Surplus cells are hidden rather than destroyed, so that a second fill still finds all 31.
    const int count = player->mDailySignIn[Player::kSignInPeriodDays];
    // Only a cell with d == day sets these again. Without the reset, a day outside the period
    // would leave the previous fill's controls pending for TriggerAnimation.
    mTodayAward = nullptr;
    mTodayLabel = nullptr;
    mTodayBG = nullptr;
    for (int d = 1; d <= kCellCount; ++d) {
        SetVisible(Cell(d), d <= count);
        if (d <= count) SetSingleDayDate(d, day);
    }
    // Up to day 20 the scroll position is left alone. Day 25 of a 30-day period scrolls to its
    // cell's y, while day 31 of the same period has a hidden cell and is not scrolled to.
    if (day > 20 && day <= count) {
        if (ZoGUIPanel* today = Cell(day)) {
            const ZoVector2 at = today->mRenderPT.ToReal(today->mAcceptPTLS);
            mUi.SCR_DayAward->SetVScrollValue(long(at.y));
        }
    }
    const std::int32_t bonus = player->mSignInBonus;
    if (bonus != 0) {
        mUi.lab_AcTips->SetTextA(SafeFormat(UIText(kTextActivityTip), {FormatArg::Text(std::to_string(bonus))}));
        ShowControlIf(mUi.lab_Tips, false, true);
        ShowControlIf(mUi.lab_AcTips, true, true);
    } else {
        ShowControlIf(mUi.lab_Tips, true, true);
        ShowControlIf(mUi.lab_AcTips, false, true);
    }
}

void EveryDayAwardImpl::SetSingleDayDate(int d, int today) {
    Player* player = SignedInPlayer();
    if (d < 1 || d > kCellCount || player == nullptr) return;
    const auto c = std::size_t(d - 1);
    SetVisible(mUi.btn_GotAward[c], true);
    SetVisible(mUi.pan_gotit[c], d < today);
    SetVisible(mUi.pic_selected[c], d == today);
    ZoGUIPictureCondition* award = mUi.picc_Award[c];
    ZoGUILabel* label = mUi.lab_todayshow[c];
    // A layout may leave a cell without its background picture: null then.
    ZoGUIPictureCondition* background = mUi.picc_BG[c];
    // Today's cell is only prepared here: the reward picture is not shown yet, and its background
    // waits hidden on frame 1 until OnEventAnimStop. Other cells get their final look at once.
    if (d == today) {
        mTodayAward = award;
        mTodayLabel = label;
        mTodayBG = background;
        if (background != nullptr) background->SetIndex(1);
        SetVisible(background, false);
    } else {
        SetVisible(award, true);
        award->SetDownAnimPlay();
        ShowControlIf(label, false, true);
        if (background != nullptr) background->SetIndex(0);
        SetVisible(background, true);
    }
    const PkgCS::DailySignInReward& reward = player->mSignInConf.rewards[d - 1];
    const RewardLook look = LookOf(reward.value1, reward.value3);
    // A pet's index -1 passes this test as well, so frame and icon are handled before its avatar
    // is set below; the avatar has to stay the last picture put on this control.
    if (look.index != kKeepIndex) {
        award->SetIndex(static_cast<unsigned long>(look.index));
        // The reward drawn as what it is, from the icon table; a pet, drawn by its picture below, has none.
        ShowIcon(award, SignInRewardIcon(static_cast<int>(reward.value1), static_cast<int>(reward.value3)));
    }
    if (PkgCS::SignInKindOf(reward.value1) == PkgCS::SignInRewardKind::kPet && player->GetPetSystem() != nullptr) {
        player->GetPetSystem()->SetPicWithPetAvatar(award, PetTypeID(reward.value3));
    }
    // Tip 0 writes an empty text, so a refilled cell does not keep the tip of an earlier reward.
    mUi.lab_Awardtips[c]->SetTextA(look.tip != 0 ? UIText(look.tip) : std::string());
    mUi.lab_pricenumber[c]->SetTextA("x" + std::to_string(reward.value2));

    ZoGUIPanel* member = mUi.pan_Member[c];
    if (d != today) {
        SetVisible(member, false);
        return;
    }
    // The order of the tests decides when several member fields are set: kSignInMember3 wins, then
    // kSignInMember1, then kSignInMember2. With the last two set, kind is 0.
    int kind = kMemberNone;
    if (player->mDailySignIn[Player::kSignInMember3] != 0) {
        kind = 1;
    } else if (player->mDailySignIn[Player::kSignInMember1] != 0) {
        kind = 0;
    } else if (player->mDailySignIn[Player::kSignInMember2] != 0) {
        kind = 2;
    }
    if (kind == kMemberNone) {
        SetVisible(member, false);
        return;
    }
    mUi.picc_MemberType[c]->SetIndex(static_cast<unsigned long>(kind));
    ShowIcon(mUi.picc_MemberType[c], MemberBadgeIcon(kind));
    const PkgCS::DailySignInReward& extra = player->mSignInConf.rewards2[d - 1];
    // The count is read as signed, so both zero and a negative number hide the bonus.
    if (std::int32_t(extra.value2) < 1) {
        SetVisible(member, false);
        return;
    }
    mUi.lab_MemberNum[c]->SetTextA(std::to_string(extra.value2));
    SetVisible(member, true);
}

// mTodayAward doubles as the pending flag: it is cleared here, so a second call returns at once.
// mTodayLabel has to stay set, because OnEventAnimStop recognises the end of the animation by it.
void EveryDayAwardImpl::TriggerAnimation() {
    if (mTodayAward == nullptr || mTodayLabel == nullptr) return;
    SetVisible(mTodayAward, true);
    mTodayAward->SetShowAnimPlay();
    mTodayAward = nullptr;
    // Its show keys restart from the first; their end (OnEventAnimStop) lifts the cover.
    mTodayLabel->Hide(true);
    PlayShowKeys(mTodayLabel);
    SetVisible(mUi.pic_notTouch, true);
    PostPetEntityEvent(GameEvent_RewardSound);
}

void EveryDayAwardImpl::OnEventAnimStop(ZoGUIEventArgs& args) {
    BoundPage::OnEventAnimStop(args);
    // Ends of other controls' animations arrive here too; only today's label, while visible,
    // finishes the reveal.
    if (args.mSender == nullptr || args.mSender != mTodayLabel || !mTodayLabel->mVisible) return;
    mTodayLabel->Hide(true);
    if (mTodayBG != nullptr) mTodayBG->SetIndex(1);
    SetVisible(mTodayBG, true);
    SetVisible(mUi.pic_notTouch, false);
}

void EveryDayAwardImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    BoundPage::OnEventButtonClick(args);
    ZoGUIControl* sender = args.mSender;
    if (sender == nullptr) return;
    if (sender == mUi.btn_close) {
        PostPetEntityEvent(GameEvent_UiConfirmSound);
        Hide(true);
        if (mMainWindowComp != nullptr) mMainWindowComp->CheckPreRank();
        return;
    }
    if (sender == mUi.btn_BonusTips || sender == mUi.btn_Cancal) {
        if (sender == mUi.btn_BonusTips) {
            mUi.pan_BonusTips->SetShowAnimPlay();
        } else {
            mUi.pan_BonusTips->SetHideAnimPlay();
        }
        return;
    }
    // The button's position is the cell number, and the same position in lab_Awardtips holds its
    // tip.
    for (std::size_t c = 0; c < mUi.btn_GotAward.size(); ++c) {
        if (mUi.btn_GotAward[c] != sender) continue;
        ZoGUILabel* tip = mUi.lab_Awardtips[c];
        // Clicking day 3 shows its tip, then clicking day 5 hides that one and shows its own. A
        // second click on day 5 hides it and leaves mShownTip null.
        if (tip == mShownTip) {
            tip->Hide(true);
            mShownTip = nullptr;
        } else {
            if (mShownTip != nullptr) mShownTip->Hide(true);
            mShownTip = tip;
            tip->Show(true);
        }
        return;
    }
}

}  // namespace VeyGame
