/*
 * Fills the daily sign-in page and plays today's reward. OnLoadChildren collects the day cells,
 * then SetLoginDay fills them from the signed-in player's data and remembers today's award, label
 * and background. TriggerAnimation starts the animation on those remembered controls, and
 * OnEventAnimStop finishes it and lifts the touch cover. SetLoginDay therefore has to come before
 * TriggerAnimation. Button clicks close the page, open or close the bonus tips, or toggle one
 * cell's reward tip.
 */
#include "EveryDayAwardImpl.h"

#include "ControlLookup.h"
#include "GameEvent.h"
#include "GameNetHandlerSession.h"
#include "MainWindowComp.h"
#include "PetEvents.h"
#include "PetSystem.h"
#include "Player.h"
#include "SafeFormat.h"
#include "SignedInPlayer.h"
#include "UIText.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIScrollable.h"

namespace VeyGame {

namespace {

// Means that no membership flag is set; the real kinds 0 to 2 are picture indexes.
constexpr int kMemberNone = -1;

void SetVisible(ZoGUIControl* control, bool visible) { SetVisibleAtOnce(control, visible); }

}  // namespace

// Turns a reward's kind and id into a picture index and a tip text number. Kind 6 with id 3 gives
// index 8 and text 530324; kind 7 with id 8 gives index 18 and text 530334. An id outside a kind's
// range gives text 0, which the caller shows as an empty tip, and an unknown kind leaves the
// picture's index as it was.
EveryDayAwardImpl::RewardLook EveryDayAwardImpl::LookOf(std::uint32_t kind, std::uint32_t id) {
    switch (kind) {
        case 0:
            return {1, 530317};
        case 1:
            return {2, 530318};
        case 2:
            return {0, 530316};
        case 3:
            return {3, 530319};
        case 4:
            return {4, 530320};
        case 5:
            return {5, 530321};
        case 6:
            if (id >= 1 && id <= 5) return {int(id) + 5, std::int32_t(id) + 530321};
            return {-1, 0};
        case 7:
            if (id >= 1 && id <= 8) return {int(id) + 10, std::int32_t(id) + 530326};
            return {-1, 0};
        case 8:
            // The picture for this kind is set later, in SetSingleDayDate, from the pet system.
            return {-1, 530335};
        default:
            return {kKeepIndex, 0};
    }
}

void EveryDayAwardImpl::OnLoadChildren(ZoGUIEventArgs& args) {
    EveryDayAwardDesign::OnLoadChildren(args);
    m_pic_notTouch = FindControl<ZoGUIControl>(this, "pic_notTouch");
    SetVisible(m_pic_notTouch, false);
    m_btn_close = FindControl<ZoGUIButton>(this, "btn_close");
    m_btn_BonusTips = FindControl<ZoGUIButton>(this, "btn_BonusTips");
    m_btn_Cancal = FindControl<ZoGUIButton>(this, "btn_Cancal");
    m_lab_Tips = FindControl<ZoGUILabel>(this, "lab_Tips");
    m_lab_AcTips = FindControl<ZoGUILabel>(this, "lab_AcTips");
    m_lab_loginnum = FindControl<ZoGUILabel>(this, "lab_loginnum");
    m_lab_title = FindControl<ZoGUILabel>(this, "lab_title");
    m_SCR_DayAward = FindControl<ZoGUIScrollPanel>(this, "SCR_DayAward");
    // Emptied first, so that loading again does not append a second set. A cell that is not found
    // is still stored as null, which keeps position d - 1 in step with day d.
    mCells.clear();
    for (int d = 1; d <= kCellCount; ++d) {
        mCells.push_back(FindControl<ZoGUIPanel>(m_SCR_DayAward, "pan_DailyAward" + std::to_string(d)));
    }
}

// Days count from 1; day 0 or a day past the last cell gives null.
ZoGUIPanel* EveryDayAwardImpl::Cell(int d) const {
    return d >= 1 && d <= int(mCells.size()) ? mCells[std::size_t(d - 1)] : nullptr;
}

void EveryDayAwardImpl::SetLoginDay(int day) {
    Player* player = SignedInPlayer();
    if (player == nullptr) return;
    if (m_lab_title != nullptr) {
        m_lab_title->SetTextA(
            SafeFormat(UIText(kTextTitle), {FormatArg::Integer(player->mDailySignIn[Player::kSignInTitle])}));
    }
    if (m_lab_loginnum != nullptr) m_lab_loginnum->SetTextA(std::to_string(day));
    // Surplus cells are hidden rather than destroyed, so that a second fill still finds all 31.
    const int count = player->mDailySignIn[Player::kSignInPeriodDays];
    // Cleared before the fill, which sets them again only for today's cell. If the day lies
    // outside the period they stay null and TriggerAnimation does nothing.
    mTodayAward = nullptr;
    mTodayLabel = nullptr;
    mTodayBG = nullptr;
    for (int d = 1; d <= kCellCount; ++d) {
        ZoGUIPanel* cell = Cell(d);
        if (cell == nullptr) continue;
        SetVisible(cell, d <= count);
        if (d <= count) SetSingleDayDate(d, day);
    }
    // Day 21 scrolls the panel to today's cell, while day 20 leaves the scroll position alone.
    if (day > 20 && day <= count && m_SCR_DayAward != nullptr) {
        if (ZoGUIPanel* today = Cell(day)) {
            const ZoVector2 at = today->mRenderPT.ToReal(today->mAcceptPTLS);
            m_SCR_DayAward->SetVScrollValue(long(at.y));
        }
    }
    // The two tip labels exclude each other: a non-zero bonus shows the activity tip, zero the
    // ordinary one.
    const std::int32_t bonus = player->mSignInBonus;
    if (bonus != 0) {
        if (m_lab_AcTips != nullptr) {
            m_lab_AcTips->SetTextA(SafeFormat(UIText(kTextActivityTip), {FormatArg::Text(std::to_string(bonus))}));
        }
        ShowControlIf(m_lab_Tips, false, true);
        ShowControlIf(m_lab_AcTips, true, true);
    } else {
        ShowControlIf(m_lab_Tips, true, true);
        ShowControlIf(m_lab_AcTips, false, true);
    }
}

// Fills one cell according to where its day stands to today. With today at 5, cells 1 to 4 show
// the got-it panel, cell 5 the selection picture and later cells neither.
void EveryDayAwardImpl::SetSingleDayDate(int d, int today) {
    ZoGUIPanel* cell = Cell(d);
    Player* player = SignedInPlayer();
    if (cell == nullptr || player == nullptr) return;
    SetVisible(FindControl<ZoGUIButton>(cell, "btn_GotAward"), true);
    SetVisible(FindControl<ZoGUIPanel>(cell, "pan_gotit"), d < today);
    SetVisible(FindControl<ZoGUIControl>(cell, "pic_selected"), d == today);
    auto* award = FindControl<ZoGUIPictureCondition>(cell, "picc_Award");
    auto* label = FindControl<ZoGUILabel>(cell, "lab_todayshow");
    auto* background = FindControl<ZoGUIPictureCondition>(cell, "picc_BG");
    if (d == today) {
        mTodayAward = award;
        mTodayLabel = label;
        mTodayBG = background;
        if (background != nullptr) background->SetIndex(1);
        // Stays hidden until the label's animation ends; OnEventAnimStop then shows it.
        SetVisible(background, false);
    } else {
        SetVisible(award, true);
        if (award != nullptr) award->SetDownAnimPlay();
        ShowControlIf(label, false, true);
        if (background != nullptr) background->SetIndex(0);
        SetVisible(background, true);
    }
    // The reward table counts from 0, so day 1 reads entry 0. Here value1 is the kind, value2 the
    // amount and value3 the id.
    const PkgCS::DailySignInReward& reward = player->mSignInConf.rewards[d - 1];
    const RewardLook look = LookOf(reward.value1, reward.value3);
    if (award != nullptr) {
        if (look.index != kKeepIndex) award->SetIndex(static_cast<unsigned long>(look.index));
        if (reward.value1 == 8 && player->GetPetSystem() != nullptr) {
            player->GetPetSystem()->SetPicWithPetAvatar(award, PetTypeID(reward.value3));
        }
    }
    if (auto* tip = FindControl<ZoGUILabel>(cell, "lab_Awardtips"))
        tip->SetTextA(look.tip != 0 ? UIText(look.tip) : std::string());
    if (auto* number = FindControl<ZoGUILabel>(cell, "lab_pricenumber"))
        number->SetTextA("x" + std::to_string(reward.value2));

    auto* member = FindControl<ZoGUIPanel>(cell, "pan_Member");
    if (d != today) {
        SetVisible(member, false);
        return;
    }
    // The order of the tests decides when several flags are set: kSignInMember3 wins over
    // kSignInMember1, which wins over kSignInMember2. With the first two both set, the picture
    // index is 1.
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
    if (auto* type = FindControl<ZoGUIPictureCondition>(cell, "picc_MemberType"))
        type->SetIndex(static_cast<unsigned long>(kind));
    const PkgCS::DailySignInReward& extra = player->mSignInConf.rewards2[d - 1];
    // Compared as a signed number, so a zero or negative amount hides the member panel.
    if (std::int32_t(extra.value2) < 1) {
        SetVisible(member, false);
        return;
    }
    if (auto* number = FindControl<ZoGUILabel>(cell, "lab_MemberNum")) number->SetTextA(std::to_string(extra.value2));
    SetVisible(member, true);
}

void EveryDayAwardImpl::TriggerAnimation() {
    if (mTodayAward == nullptr || mTodayLabel == nullptr) return;
    SetVisible(mTodayAward, true);
    mTodayAward->SetShowAnimPlay();
    // Makes a second call return at the top until SetLoginDay has filled the page again.
    mTodayAward = nullptr;
    // Its show keys restart from the first; their end (OnEventAnimStop) lifts the cover.
    mTodayLabel->Hide(true);
    PlayShowKeys(mTodayLabel);
    SetVisible(m_pic_notTouch, true);
    PostPetEntityEvent(GameEvent_RewardSound);
}

void EveryDayAwardImpl::OnEventAnimStop(ZoGUIEventArgs& args) {
    EveryDayAwardDesign::OnEventAnimStop(args);
    // Only the end of today's label animation counts, and only while the label is visible, so a
    // stop event arriving after it was hidden changes nothing.
    if (args.mSender == nullptr || args.mSender != mTodayLabel || !mTodayLabel->mVisible) return;
    mTodayLabel->Hide(true);
    if (mTodayBG != nullptr) mTodayBG->SetIndex(1);
    SetVisible(mTodayBG, true);
    SetVisible(m_pic_notTouch, false);
}

void EveryDayAwardImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    EveryDayAwardDesign::OnEventButtonClick(args);
    ZoGUIControl* sender = args.mSender;
    if (sender == nullptr) return;
    if (sender == m_btn_close) {
        PostPetEntityEvent(GameEvent_UiConfirmSound);
        Hide(true);
        if (mMainWindowComp != nullptr) mMainWindowComp->CheckPreRank();
        return;
    }
    if (sender == m_btn_BonusTips || sender == m_btn_Cancal) {
        if (ZoGUIControl* panel = FindControl<ZoGUIControl>(this, "pan_BonusTips")) {
            if (sender == m_btn_BonusTips) {
                panel->SetShowAnimPlay();
            } else {
                panel->SetHideAnimPlay();
            }
        }
        return;
    }
    // The cells' buttons share one name, so the clicked one is found by comparing the sender with
    // each cell's own button.
    for (ZoGUIPanel* cell : mCells) {
        if (cell == nullptr || FindControl<ZoGUIButton>(cell, "btn_GotAward") != sender) continue;
        auto* tip = FindControl<ZoGUILabel>(cell, "lab_Awardtips");
        if (tip == nullptr) return;
        // At most one tip is open. Clicking day 3 and then day 5 closes the first tip and opens
        // the second; clicking day 5 again closes that one too.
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
