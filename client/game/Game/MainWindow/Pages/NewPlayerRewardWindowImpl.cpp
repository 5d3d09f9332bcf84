/*
 * Shows a set of daily gifts, up to three rewards a day, with a countdown, and lets the player
 * claim them. OnBound gathers the controls into mDays, which has to happen before Show, because a
 * day without a panel is skipped. Show draws the days from the gifts and states in the new player
 * config, and Update keeps the countdown current. A claim click sends the id of the gift stored on
 * the day's panel, and MarkClaimed later turns a day to its finished look. Day numbers start at 1
 * in the config and at 0 in mDays.
 */
#include "NewPlayerRewardWindowImpl.h"

#include <string>

#include "ConfigCenter.h"
#include "ControlLookup.h"
#include "GameEvent.h"
#include "GameNetHandlerPet.h"
#include "GameNetHandlerSession.h"
#include "GameNetHandlerSettings.h"
#include "IconPicture.h"
#include "MainWindowComp.h"
#include "PetEvents.h"
#include "PetSystem.h"
#include "Player.h"
#include "SignedInPlayer.h"
#include "SmallConfigTables.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"

namespace VeyGame {

namespace {

// Null when there is no config center, so callers test the result before use.
NewPlayerConfig* Config() { return ConfigCenter::self != nullptr ? ConfigCenter::self->GetNewPlayerConfig() : nullptr; }

// The picture index of item kind F (1 to 7) and G (1 to 9); 0 for any other kind.
int KindFIndex(std::int32_t kind) {
    // The gap between 7 and 17 belongs to KindGIndex, which yields 8 to 16. With the fixed indexes
    // 0, 1, 2, 19 and 20 in InitDayRewardUI, the pictures 0 to 20 are covered without overlap.
    static constexpr int kIndex[] = {3, 4, 5, 6, 7, 17, 18};
    return kind >= 1 && kind <= 7 ? kIndex[kind - 1] : 0;
}
int KindGIndex(std::int32_t kind) { return kind >= 1 && kind <= 9 ? kind + 7 : 0; }

}  // namespace

void NewPlayerRewardWindowImpl::OnBound() {
    // Each day's controls, its three rewards in order.
    for (std::size_t d = 0; d < std::size_t(kDays); ++d) {
        // Pairs up the parallel control arrays of mUi by day, so the rest of the page can loop
        // over days and slots. The pointers are just copies of those in mUi.
        DayRewardUIModel& day = mDays[d];
        day.panel = mUi.pan_DayReward[d];
        day.slots[0] = {mUi.pan_Reward1[d], mUi.pan_Reward1_pic_Pet[d], mUi.pan_Reward1_picc_reward[d],
                        mUi.pan_Reward1_lab_RewardAmount[d]};
        day.slots[1] = {mUi.pan_Reward2[d], mUi.pan_Reward2_pic_Pet[d], mUi.pan_Reward2_picc_reward[d],
                        mUi.pan_Reward2_lab_RewardAmount[d]};
        day.slots[2] = {mUi.pan_Reward3[d], mUi.pan_Reward3_pic_Pet[d], mUi.pan_Reward3_picc_reward[d],
                        mUi.pan_Reward3_lab_RewardAmount[d]};
        day.receive = mUi.btn_receive[d];
        day.finished = mUi.pic_finished[d];
        day.day = mUi.lab_day[d];
    }
}

// Called both on showing and on closing. The flag is cleared as soon as the request is sent,
// without waiting for a reply, so the second call sends nothing.
void NewPlayerRewardWindowImpl::ReportSeen() {
    NewPlayerConfig* config = Config();
    if (config == nullptr || !config->GetNewPlayerGiftNeedAutoShow()) return;
    GameNetHandler::GetInstance()->ReqSetAlreadyOpenNewPlayerRewardWindow();
    config->SetNewPlayerGiftNeedAutoShow(false);
}

void NewPlayerRewardWindowImpl::Show() {
    ZoGUIControl::Show(true);
    NewPlayerConfig* config = Config();
    for (int d = 1; d <= kDays; ++d) {
        const NewPlayerGiftInfo* gift = config != nullptr ? config->GetNewPlayerGiftInfo(d) : nullptr;
        const NewPlayerGiftInfoState* state = config != nullptr ? config->GetNewPlayerGiftInfoState(d) : nullptr;
        // A day the config has no state for is drawn as state 1.
        InitDayRewardUI(d - 1, state != nullptr ? state->state : 1, gift);
    }
    FillCountdown(config != nullptr ? config->GetNewPlayerLeftTime() : 0);
    ReportSeen();
}

void NewPlayerRewardWindowImpl::InitDayRewardUI(int dayIndex, std::int32_t state, const NewPlayerGiftInfo* gift) {
    if (dayIndex < 0 || dayIndex >= kDays) return;
    DayRewardUIModel& day = mDays[dayIndex];
    Player* player = SignedInPlayer();
    if (day.panel == nullptr || player == nullptr) return;
    day.panel->Show(true);
    // One of three controls is visible: the receive button for 2, the finished mark for 1, the day
    // label for 0. An unknown state leaves them as they were.
    switch (state) {
        case 2:
            ShowControlIf(day.finished, false, true);
            ShowControlIf(day.day, false, true);
            ShowControlIf(day.receive, true, true);
            break;
        case 1:
            ShowControlIf(day.finished, true, true);
            ShowControlIf(day.day, false, true);
            ShowControlIf(day.receive, false, true);
            break;
        case 0:
            ShowControlIf(day.finished, false, true);
            ShowControlIf(day.day, true, true);
            ShowControlIf(day.receive, false, true);
            break;
        default:
            break;
    }
    // Without a gift the slots and the panel's gift pointer are left untouched.
    if (gift == nullptr) return;
    // Slots are hidden up front, so a gift with fewer than three rewards leaves no slot showing an
    // earlier one.
    for (SingleRewardUIModel& slot : day.slots) ShowControlIf(slot.panel, false);
    // The rewards present, in slot order: (picture index or -1 for the pet, amount).
    const std::int32_t* v = gift->values;
    // Presence is kept apart from the amount because the pet's value is its type id, while its
    // amount is fixed at 1.
    struct Entry {
        int index;
        std::int32_t amount;
        bool present;
    };
    // The order here decides which rewards win the three slots. The last two take a kind and an
    // amount, and the amount alone decides presence. With values 0, 3, 6 and 7 at 100, 5, 6 and 2
    // and the rest 0, the slots get picture 1 with 100, the pet with 1, and picture 17 with 2.
    const Entry entries[] = {
        {1, v[0], v[0] > 0},
        {0, v[1], v[1] > 0},
        {2, v[2], v[2] > 0},
        {-1, 1, v[3] > 0},
        {19, v[4], v[4] > 0},
        {20, v[5], v[5] > 0},
        {KindFIndex(v[6]), v[7], v[7] > 0},
        {KindGIndex(v[8]), v[9], v[9] > 0},
    };
    int next = 0;
    for (const Entry& entry : entries) {
        // A gift with more than three rewards shows its first three.
        if (!entry.present || next >= 3) continue;
        // The slot counter moves on for present rewards alone, so the slots fill from the left
        // without gaps.
        SingleRewardUIModel& slot = day.slots[next++];
        ShowControlIf(slot.panel, true);
        if (entry.index < 0) {
            // A slot holds both a pet and a picture control and may have shown the other kind
            // before, so both are set each time.
            ShowControlIf(slot.pet, true);
            ShowControlIf(slot.picture, false);
            if (slot.pet != nullptr && player->GetPetSystem() != nullptr) {
                player->GetPetSystem()->SetPicWithPetHeadAvatar(slot.pet, PetTypeID(v[3]));
            }
        } else {
            ShowControlIf(slot.pet, false);
            ShowControlIf(slot.picture, true);
            if (slot.picture != nullptr) {
                slot.picture->SetIndex(static_cast<unsigned long>(entry.index));
                ShowIcon(slot.picture, SevenDayRewardIcon(entry.index));
            }
        }
        if (slot.amount != nullptr) slot.amount->SetTextA(std::to_string(entry.amount));
    }
    // The click handler reads the gift back from here, so the config's gift has to stay in place
    // while the panel refers to it. The cast merely fits the pointer's type; the handler reads it
    // as const again.
    day.panel->mUserPointer = const_cast<NewPlayerGiftInfo*>(gift);
}

// Seconds left over are not shown: 200000 gives 2 days, 7 hours and 33 minutes.
void NewPlayerRewardWindowImpl::FillCountdown(std::uint64_t seconds) {
    // Whole days below a year, as a calendar time from 0 counts them.
    const std::uint64_t days = (seconds / 86400) % 365;
    mUi.lab_Numday->SetTextA(std::to_string(days));
    mUi.lab_Numhour->SetTextA(std::to_string(seconds / 3600 % 24));
    mUi.lab_Numminute->SetTextA(std::to_string(seconds / 60 % 60));
}

void NewPlayerRewardWindowImpl::Update(float seconds) {
    BoundPage::Update(seconds);
    // A hidden page does no countdown work; Show fills the labels afresh.
    if (!mVisible) return;
    const NewPlayerConfig* config = Config();
    FillCountdown(config != nullptr ? config->GetNewPlayerLeftTime() : 0);
}

void NewPlayerRewardWindowImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    BoundPage::OnEventButtonClick(args);
    ZoGUIControl* sender = args.mSender;
    if (sender == nullptr) return;
    if (sender == mUi.btn_Close) {
        PostPetEntityEvent(GameEvent_UiCloseSound);
        Hide(true);
        ReportSeen();
        if (mMainWindowComp != nullptr) mMainWindowComp->CheckPreRank();
        return;
    }
    // The sender is matched against the days' receive buttons to find its gift. The day's look
    // does not change here, since the request has only just been sent.
    for (const DayRewardUIModel& day : mDays) {
        if (day.receive == nullptr || day.receive != sender) continue;
        const auto* gift = static_cast<const NewPlayerGiftInfo*>(day.panel->mUserPointer);
        if (gift == nullptr) return;
        PostPetEntityEvent(GameEvent_UiClickSound);
        GameNetHandler::GetInstance()->ReqGetNewPlayerReward(gift->giftId);
        return;
    }
}

// Takes a day from 1, so day 3 is mDays[2]; days out of range are ignored. The state is written to
// the config so that a later Show draws the day as finished too, and the controls are switched
// directly so the open page changes at once.
void NewPlayerRewardWindowImpl::MarkClaimed(int day) {
    if (day < 1 || day > kDays) return;
    if (NewPlayerConfig* config = Config()) {
        if (NewPlayerGiftInfoState* state = config->GetNewPlayerGiftInfoState(day)) state->state = 1;
    }
    const DayRewardUIModel& model = mDays[day - 1];
    ShowControlIf(model.finished, true, true);
    ShowControlIf(model.day, false, true);
    ShowControlIf(model.receive, false, true);
}

void NewPlayerRewardWindowImpl::GetNewPlayerRewardSuccess(int day) { MarkClaimed(day); }

void NewPlayerRewardWindowImpl::GetNewPlayerRewardFailed(int day) { MarkClaimed(day); }

}  // namespace VeyGame
