/*
 * Runs a page of three gifts, each bound to a day count, and stamps the one that falls due on the
 * player's current day. Loading the layout finds the controls, hides marks and rewards and reads
 * the gifts from the configuration; OnInit then fills the texts and decides which gifts are
 * already received and which one is to be stamped. That choice, mAnimatedGift, links the later
 * steps: showing the page starts a delay, Update plays the stamp when it runs out, and the end of
 * the animation turns the stamp into the received mark.
 */
#include "BackFlowImpl.h"

#include <string>

#include "ConfigCenter.h"
#include "ControlLookup.h"
#include "GameEvent.h"
#include "GameNetHandlerBattle.h"
#include "GameNetHandlerSession.h"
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
#include "ZoGUIRichText.h"

namespace VeyGame {

namespace {

// Widens byte by byte, which is right for ASCII text only; here it gets nothing but decimal
// numbers.
std::wstring Wide(const std::string& text) { return std::wstring(text.begin(), text.end()); }

}  // namespace

// Shows one reward as an amount and either a picture frame or a pet head. The controls start
// hidden and nothing here hides them again, so a reward of an unknown kind shows its amount alone.
void SetRewardDetail(std::int32_t kind, std::int32_t id, std::int32_t amount, ZoGUIPicture* pet,
                     ZoGUIPictureCondition* picture, ZoGUIRichText* amountText) {
    if (amountText != nullptr) {
        SetVisibleAtOnce(amountText, true);
        // Element 1 of the rich text holds the number. It is copied, changed and set back, so its
        // other properties survive; a text with fewer than two elements keeps its content.
        if (amountText->mRichElemList.size() > 1) {
            ZoGUIRichText::RichElem elem = amountText->mRichElemList[1];
            elem.mText = Wide(std::to_string(amount));
            amountText->SetRichElem(1, elem);
        }
    }
    // Kinds 4 and 5 add their id to a base frame: kind 4 with id 2 shows frame 5, kind 5 with id 2
    // shows frame 9. Kind 3 leaves -1 and so reaches the pet branch below.
    int index = -1;
    switch (kind) {
        case 1:
            index = 1;
            break;
        case 2:
            index = 0;
            break;
        case 4:
            index = id + 3;
            break;
        case 5:
            index = id + 7;
            break;
        case 6:
            index = 2;
            break;
        default:
            break;
    }
    if (index >= 0 && picture != nullptr) {
        SetVisibleAtOnce(picture, true);
        picture->SetIndex(static_cast<unsigned long>(index));
    } else if (kind == 3 && pet != nullptr) {
        SetVisibleAtOnce(pet, true);
        Player* player = SignedInPlayer();
        if (player != nullptr && player->GetPetSystem() != nullptr) {
            player->GetPetSystem()->SetPicWithPetHeadAvatar(pet, PetTypeID(id));
        }
    }
}

void BackFlowImpl::OnLoadChildren(ZoGUIEventArgs& args) {
    BackFlowDesign::OnLoadChildren(args);
    m_btn_Closed = FindControl<ZoGUIButton>(this, "btn_Closed");
    m_lab_day = FindControl<ZoGUILabel>(this, "lab_day");
    for (int g = 0; g < 3; ++g) {
        Gift& gift = mGifts[g];
        gift.panel = FindControl<ZoGUIPanel>(this, "pan_backflowgift" + std::to_string(g + 1));
        // The first gift has no day label, so the label array runs one behind the gifts: entry 0
        // belongs to gift 2.
        if (g > 0) m_lab_titleday[g - 1] = FindControl<ZoGUILabel>(gift.panel, "lab_titleday");
        gift.stamp = FindControl<ZoGUILabel>(gift.panel, "lab_get");
        gift.received = FindControl<ZoGUIPicture>(gift.panel, "pic_get");
        gift.grey = FindControl<ZoGUIPanel>(gift.panel, "pan_gray");
        SetVisibleAtOnce(gift.stamp, false);
        SetVisibleAtOnce(gift.received, false);
        SetVisibleAtOnce(gift.grey, false);
        for (int r = 0; r < 3; ++r) {
            const std::string n = std::to_string(r + 1);
            gift.pets[r] = FindControl<ZoGUIPicture>(gift.panel, "pic_pet" + n);
            gift.pictures[r] = FindControl<ZoGUIPictureCondition>(gift.panel, "picc_bonus" + n);
            gift.amounts[r] = FindControl<ZoGUIRichText>(gift.panel, "rt_number" + n);
            SetVisibleAtOnce(gift.pets[r], false);
            SetVisibleAtOnce(gift.pictures[r], false);
            SetVisibleAtOnce(gift.amounts[r], false);
        }
    }
    LoadGifts();
}

void BackFlowImpl::LoadGifts() {
    const BackFlowConfig* table = ConfigCenter::self != nullptr ? ConfigCenter::self->GetBackFlowConfig() : nullptr;
    if (table == nullptr) return;
    for (const BackFlowPlayerRewardCfg& record : table->GetRewards()) {
        if (record.rewardSlot < 1 || record.rewardSlot > 3) continue;
        const int gift = record.rewardSlot - 1;
        mGiftDays[gift] = record.rewardValues[0];
        // Value 0 is the day and each reward takes the next three values as kind, id and amount:
        // reward r = 1 reads values 4, 5 and 6.
        for (int r = 0; r < 3; ++r) {
            mGiftRewards[gift][r] = {record.rewardValues[1 + 3 * r], record.rewardValues[2 + 3 * r],
                                     record.rewardValues[3 + 3 * r]};
        }
    }
}

void BackFlowImpl::MarkReceived(int gift) {
    SetVisibleAtOnce(mGifts[gift].received, true);
    SetVisibleAtOnce(mGifts[gift].grey, true);
}

// Needs the controls and gift days from OnLoadChildren, and must run before the page is shown,
// because OnEventShow starts the stamp only if a gift was chosen here.
void BackFlowImpl::OnInit() {
    Player* player = SignedInPlayer();
    const std::int32_t day = player != nullptr ? std::int32_t(player->mReturningWord) : 0;
    if (m_lab_day != nullptr) m_lab_day->SetTextA(std::to_string(day));
    for (int i = 0; i < 2; ++i) {
        if (m_lab_titleday[i] != nullptr) m_lab_titleday[i]->SetTextA(std::to_string(mGiftDays[i + 1]));
    }
    for (int g = 0; g < 3; ++g) {
        for (int r = 0; r < 3; ++r) {
            const Reward& reward = mGiftRewards[g][r];
            SetRewardDetail(reward.kind, reward.id, reward.amount, mGifts[g].pets[r], mGifts[g].pictures[r],
                            mGifts[g].amounts[r]);
        }
    }
    // Gift 1 always belongs to day 1; marks are only ever set, never cleared.
    mAnimatedGift = -1;
    // With gift days 3 and 7 for gifts 2 and 3, day 5 marks gifts 1 and 2 and stamps none, day 7
    // marks the same two and stamps gift 3, and day 8 marks all three. The comparisons rely on the
    // days rising from gift to gift.
    if (day == 1) {
        mAnimatedGift = 0;
    } else if (day < mGiftDays[1]) {
        MarkReceived(0);
    } else if (day == mGiftDays[1]) {
        MarkReceived(0);
        mAnimatedGift = 1;
    } else if (day < mGiftDays[2]) {
        MarkReceived(0);
        MarkReceived(1);
    } else if (day == mGiftDays[2]) {
        MarkReceived(0);
        MarkReceived(1);
        mAnimatedGift = 2;
    } else {
        for (int g = 0; g < 3; ++g) MarkReceived(g);
    }
}

void BackFlowImpl::OnEventShow(ZoGUIEventArgs& args) {
    BackFlowDesign::OnEventShow(args);
    if (args.mSender == this && mAnimatedGift >= 0) mStampDelay = kStampDelay;
}

void BackFlowImpl::Update(float seconds) {
    BackFlowDesign::Update(seconds);
    // The delay counts updates of the visible page, not seconds. The stamp plays on the update
    // that reaches 0; the next one takes the counter to -1, where it rests until the page is shown
    // with a gift to stamp.
    if (!mVisible || mStampDelay < 0) return;
    --mStampDelay;
    if (mStampDelay == 0 && mAnimatedGift >= 0) {
        ZoGUILabel* stamp = mGifts[mAnimatedGift].stamp;
        SetVisibleAtOnce(stamp, true);
        RestartFireAnim(stamp, 0);
    }
}

void BackFlowImpl::OnEventAnimStop(ZoGUIEventArgs& args) {
    BackFlowDesign::OnEventAnimStop(args);
    // Other animations on the page end here too, so the sender must be the stamp of the chosen
    // gift.
    if (mAnimatedGift < 0 || args.mSender == nullptr || args.mSender != mGifts[mAnimatedGift].stamp) return;
    SetVisibleAtOnce(args.mSender, false);
    MarkReceived(mAnimatedGift);
    // Clearing the choice keeps a later show of the page from stamping the same gift again.
    mAnimatedGift = -1;
}

// The sender is not examined: a click on whichever button reports here closes the page and lets
// the lobby go on with its CheckPreRank.
void BackFlowImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    BackFlowDesign::OnEventButtonClick(args);
    PostPetEntityEvent(GameEvent_UiConfirmSound);
    Hide(false);
    if (mMainWindowComp != nullptr) mMainWindowComp->CheckPreRank();
}

}  // namespace VeyGame
