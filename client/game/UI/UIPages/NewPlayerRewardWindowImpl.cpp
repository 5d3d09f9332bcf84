/*
 * Fills a window of daily reward panels from the new-player configuration and sends the player's
 * claims to the server. Loading caches the controls of each day, and showing the window then draws
 * every day's state and rewards and stores the gift record on its panel. A click on a receive
 * button reads that record back to learn which gift to request. The countdown is rewritten on
 * every update while the window is visible. Days count from 1 in the configuration and in the
 * server's answers, but from 0 in the cached array.
 */
#include "NewPlayerRewardWindowImpl.h"

#include <string>

#include "ConfigCenter.h"
#include "ControlLookup.h"
#include "GameEvent.h"
#include "GameNetHandlerPet.h"
#include "GameNetHandlerSession.h"
#include "GameNetHandlerSettings.h"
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

// May be null when the configuration centre or its table is absent, so the callers test it or fall
// back to default values.
NewPlayerConfig* Config() { return ConfigCenter::self != nullptr ? ConfigCenter::self->GetNewPlayerConfig() : nullptr; }

// The picture index of item kind F (1 to 7) and G (1 to 9); 0 for any other kind.
int KindFIndex(std::int32_t kind) {
    // Kinds 1 to 5 map to 3 to 7, but 6 and 7 jump to 17 and 18, because KindGIndex uses 8 to 16
    // in between. Kind 6, for example, reads kIndex[5] = 17.
    static constexpr int kIndex[] = {3, 4, 5, 6, 7, 17, 18};
    return kind >= 1 && kind <= 7 ? kIndex[kind - 1] : 0;
}
int KindGIndex(std::int32_t kind) { return kind >= 1 && kind <= 9 ? kind + 7 : 0; }

}  // namespace

void NewPlayerRewardWindowImpl::OnLoadChildren(ZoGUIEventArgs& args) {
    NewPlayerRewardWindowDesign::OnLoadChildren(args);
    m_btn_Close = FindControl<ZoGUIButton>(this, "btn_Close");
    m_pan_finish = FindControl<ZoGUIPanel>(this, "pan_finish");
    m_lab_Numday = FindControl<ZoGUILabel>(this, "lab_Numday");
    m_lab_Numhour = FindControl<ZoGUILabel>(this, "lab_Numhour");
    m_lab_Numminute = FindControl<ZoGUILabel>(this, "lab_Numminute");
    for (int d = 0; d < kDays; ++d) {
        GetDayRewardUIModel(FindControl<ZoGUIPanel>(this, "pan_DayReward" + std::to_string(d + 1)), mDays[d]);
    }
}

void NewPlayerRewardWindowImpl::GetDayRewardUIModel(ZoGUIPanel* panel, DayRewardUIModel& day) {
    day.panel = panel;
    for (int k = 0; k < 3; ++k) {
        // The reward panels have the same names in every day, so the search starts at the day's
        // own panel and not at the window.
        GetSingleRewardUIModel(FindControl<ZoGUIPanel>(panel, "pan_Reward" + std::to_string(k + 1)), day.slots[k]);
    }
    day.receive = FindControl<ZoGUIButton>(panel, "btn_receive");
    day.finished = FindControl<ZoGUIPicture>(panel, "pic_finished");
    day.day = FindControl<ZoGUILabel>(panel, "lab_day");
}

void NewPlayerRewardWindowImpl::GetSingleRewardUIModel(ZoGUIPanel* panel, SingleRewardUIModel& slot) {
    slot.panel = panel;
    slot.pet = FindControl<ZoGUIPicture>(panel, "pic_Pet");
    slot.picture = FindControl<ZoGUIPictureCondition>(panel, "picc_reward");
    slot.amount = FindControl<ZoGUILabel>(panel, "lab_RewardAmount");
}

void NewPlayerRewardWindowImpl::ReportSeen() {
    NewPlayerConfig* config = Config();
    // The flag makes this a single report: it is cleared right after the request, so the call on
    // closing sends nothing if the one on showing already did.
    if (config == nullptr || !config->GetNewPlayerGiftNeedAutoShow()) return;
    GameNetHandler::GetInstance()->ReqSetAlreadyOpenNewPlayerRewardWindow();
    config->SetNewPlayerGiftNeedAutoShow(false);
}

void NewPlayerRewardWindowImpl::Show() {
    // The parameterless Show of this class hides the inherited one that takes a flag, so the base
    // version is named explicitly.
    ZoGUIControl::Show(true);
    NewPlayerConfig* config = Config();
    for (int d = 1; d <= kDays; ++d) {
        const NewPlayerGiftInfo* gift = config != nullptr ? config->GetNewPlayerGiftInfo(d) : nullptr;
        const NewPlayerGiftInfoState* state = config != nullptr ? config->GetNewPlayerGiftInfoState(d) : nullptr;
        // A day without a state record is drawn as state 1, finished, so it offers no receive
        // button.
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
    // State 2 shows the receive button, 1 the finished mark and 0 the day label, with the other
    // two hidden in each case. Any other value leaves the three controls as they were.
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
    // Without a gift record the state controls are already updated, but the reward slots and the
    // stored gift pointer keep what they had.
    if (gift == nullptr) return;
    // All slots are hidden first, so a gift with fewer than three rewards leaves no slot of an
    // earlier gift visible.
    for (SingleRewardUIModel& slot : day.slots) ShowControlIf(slot.panel, false);
    // The rewards present, in slot order: (picture index or -1 for the pet, amount).
    const std::int32_t* v = gift->values;
    struct Entry {
        int index;
        std::int32_t amount;
        bool present;
    };
    // Absent rewards take no slot. With v[1] = 500, v[3] = 12, v[6] = 6, v[7] = 2 and the rest 0,
    // the first slot shows picture 0 with 500, the second pet 12 with 1, and the third picture 17
    // with 2.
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
        SingleRewardUIModel& slot = day.slots[next++];
        ShowControlIf(slot.panel, true);
        if (entry.index < 0) {
            ShowControlIf(slot.pet, true);
            ShowControlIf(slot.picture, false);
            if (slot.pet != nullptr && player->GetPetSystem() != nullptr) {
                player->GetPetSystem()->SetPicWithPetHeadAvatar(slot.pet, PetTypeID(v[3]));
            }
        } else {
            ShowControlIf(slot.pet, false);
            ShowControlIf(slot.picture, true);
            if (slot.picture != nullptr) slot.picture->SetIndex(static_cast<unsigned long>(entry.index));
        }
        if (slot.amount != nullptr) slot.amount->SetTextA(std::to_string(entry.amount));
    }
    // Only the pointer is kept, so the gift record must stay valid for as long as the receive
    // button can be clicked. The cast drops const for the untyped field, and the click handler
    // puts it back.
    day.panel->mUserPointer = const_cast<NewPlayerGiftInfo*>(gift);
}

void NewPlayerRewardWindowImpl::FillCountdown(std::uint64_t seconds) {
    // Whole days below a year, as a calendar time from 0 counts them.
    const std::uint64_t days = (seconds / 86400) % 365;
    if (m_lab_Numday != nullptr) m_lab_Numday->SetTextA(std::to_string(days));
    // Each unit drops what the larger one already shows: 200000 seconds give 2 days, 55 % 24 = 7
    // hours and 3333 % 60 = 33 minutes.
    if (m_lab_Numhour != nullptr) m_lab_Numhour->SetTextA(std::to_string(seconds / 3600 % 24));
    if (m_lab_Numminute != nullptr) m_lab_Numminute->SetTextA(std::to_string(seconds / 60 % 60));
}

void NewPlayerRewardWindowImpl::Update(float seconds) {
    NewPlayerRewardWindowDesign::Update(seconds);
    // The base class is updated even while the window is hidden; only the countdown is skipped.
    if (!mVisible) return;
    const NewPlayerConfig* config = Config();
    FillCountdown(config != nullptr ? config->GetNewPlayerLeftTime() : 0);
}

void NewPlayerRewardWindowImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    NewPlayerRewardWindowDesign::OnEventButtonClick(args);
    ZoGUIControl* sender = args.mSender;
    if (sender == nullptr) return;
    if (sender == m_btn_Close) {
        PostPetEntityEvent(GameEvent_UiCloseSound);
        Hide(true);
        ReportSeen();
        // The controller's check comes last, once the window is hidden and reported as seen.
        if (mMainWindowComp != nullptr) mMainWindowComp->CheckPreRank();
        return;
    }
    for (const DayRewardUIModel& day : mDays) {
        if (day.receive == nullptr || day.receive != sender) continue;
        const auto* gift = static_cast<const NewPlayerGiftInfo*>(day.panel->mUserPointer);
        if (gift == nullptr) return;
        PostPetEntityEvent(GameEvent_UiClickSound);
        // The request carries the gift's id, not the day number. The day's controls are not
        // touched here; they change in MarkClaimed.
        GameNetHandler::GetInstance()->ReqGetNewPlayerReward(gift->giftId);
        return;
    }
}

void NewPlayerRewardWindowImpl::MarkClaimed(int day) {
    if (day < 1 || day > kDays) return;
    if (NewPlayerConfig* config = Config()) {
        // Storing the state in the configuration as well makes the next Show draw the day as
        // finished instead of offering it again.
        if (NewPlayerGiftInfoState* state = config->GetNewPlayerGiftInfoState(day)) state->state = 1;
    }
    // Day 3 is entry 2 of the array. The controls are set as InitDayRewardUI sets them for state
    // 1, without redrawing the rewards.
    const DayRewardUIModel& model = mDays[day - 1];
    ShowControlIf(model.finished, true, true);
    ShowControlIf(model.day, false, true);
    ShowControlIf(model.receive, false, true);
}

void NewPlayerRewardWindowImpl::GetNewPlayerRewardSuccess(int day) { MarkClaimed(day); }

void NewPlayerRewardWindowImpl::GetNewPlayerRewardFailed(int day) { MarkClaimed(day); }

}  // namespace VeyGame
