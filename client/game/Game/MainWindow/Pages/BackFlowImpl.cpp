/*
 * Fills and runs the returning-player reward page. OnBound gathers each gift's controls and loads
 * the reward table, and OnInit then turns the return day into texts, reward pictures, received
 * marks and at most one gift to stamp, kept in mAnimatedGift. The show event starts a countdown,
 * Update plays the stamp when it runs out, and the end of that animation marks the gift received
 * and clears mAnimatedGift. OnInit therefore has to run after OnBound, and before the show event
 * if the stamp is to play.
 */
#include "BackFlowImpl.h"

#include <string>

#include "ConfigCenter.h"
#include "ControlLookup.h"
#include "GameEvent.h"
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
#include "ZoGUIRichText.h"

namespace VeyGame {

namespace {

// Widens byte by byte, which is right for ASCII such as the digits passed here; UTF-8 text with
// multi-byte characters would need a real conversion.
std::wstring Wide(const std::string& text) { return std::wstring(text.begin(), text.end()); }

}  // namespace

void SetRewardDetail(std::int32_t kind, std::int32_t id, std::int32_t amount, ZoGUIPicture* pet,
                     ZoGUIPictureCondition* picture, ZoGUIRichText* amountText) {
    if (amountText != nullptr) {
        SetVisibleAtOnce(amountText, true);
        if (amountText->mRichElemList.size() > 1) {
            // The element is copied, changed and set back, so whatever else it carries besides the
            // text is kept.
            ZoGUIRichText::RichElem elem = amountText->mRichElemList[1];
            elem.mText = Wide(std::to_string(amount));
            amountText->SetRichElem(1, elem);
        }
    }
    // -1 means no picture index. Kind 3 keeps it on purpose to reach the pet branch below, while
    // unknown kinds keep it and show neither picture.
    int index = -1;
    switch (kind) {
        case 1:
            index = 1;
            break;
        case 2:
            index = 0;
            break;
        case 4:
            // Kinds 4 and 5 pick within a run of indexes by id: kind 4 with id 1 gives 4, kind 5
            // with id 1 gives 8.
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
        ShowIcon(picture, BackFlowRewardIcon(index));
    } else if (kind == 3 && pet != nullptr) {
        SetVisibleAtOnce(pet, true);
        Player* player = SignedInPlayer();
        if (player != nullptr && player->GetPetSystem() != nullptr) {
            player->GetPetSystem()->SetPicWithPetHeadAvatar(pet, PetTypeID(id));
        }
    }
}

void BackFlowImpl::OnBound() {
    // Each gift's controls, its rewards in order; the rewards show once the page is filled.
    for (std::size_t g = 0; g < 3; ++g) {
        Gift& gift = mGifts[g];
        gift.panel = mUi.pan_backflowgift[g];
        gift.stamp = mUi.lab_get[g];
        gift.received = mUi.pic_get[g];
        gift.grey = mUi.pan_gray[g];
        gift.pets[0] = mUi.pic_pet1[g];
        gift.pets[1] = mUi.pic_pet2[g];
        gift.pets[2] = mUi.pic_pet3[g];
        gift.pictures[0] = mUi.picc_bonus1[g];
        gift.pictures[1] = mUi.picc_bonus2[g];
        gift.pictures[2] = mUi.picc_bonus3[g];
        gift.amounts[0] = mUi.rt_number1[g];
        gift.amounts[1] = mUi.rt_number2[g];
        gift.amounts[2] = mUi.rt_number3[g];
        for (int r = 0; r < 3; ++r) {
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
        // Slots count from 1 in the table and from 0 in the arrays; the check keeps the index
        // within 0 to 2.
        if (record.rewardSlot < 1 || record.rewardSlot > 3) continue;
        const int gift = record.rewardSlot - 1;
        mGiftDays[gift] = record.rewardValues[0];
        for (int r = 0; r < 3; ++r) {
            // Value 0 is the day, and the rewards follow as triples of kind, id and amount: reward
            // 0 takes values 1 to 3, reward 1 takes 4 to 6, reward 2 takes 7 to 9.
            mGiftRewards[gift][r] = {record.rewardValues[1 + 3 * r], record.rewardValues[2 + 3 * r],
                                     record.rewardValues[3 + 3 * r]};
        }
    }
}

// Reads the table itself instead of mGiftDays, so it can be asked before a page exists.
std::int32_t BackFlowImpl::LastGiftDay() {
    const BackFlowConfig* table = ConfigCenter::self != nullptr ? ConfigCenter::self->GetBackFlowConfig() : nullptr;
    std::int32_t day = 0;
    if (table == nullptr) return day;
    for (const BackFlowPlayerRewardCfg& record : table->GetRewards()) {
        if (record.rewardSlot == 3) day = record.rewardValues[0];
    }
    return day;
}

void BackFlowImpl::MarkReceived(int gift) {
    SetVisibleAtOnce(mGifts[gift].received, true);
    SetVisibleAtOnce(mGifts[gift].grey, true);
}

void BackFlowImpl::OnInit() {
    Player* player = SignedInPlayer();
    const std::int32_t day = player != nullptr ? std::int32_t(player->mReturningWord) : 0;
    mUi.lab_day->SetTextA(std::to_string(day));
    // Gifts 2 and 3 show their day; gift 1 is always day 1.
    for (std::size_t g = 1; g < 3; ++g) mUi.lab_titleday[g]->SetTextA(std::to_string(mGiftDays[g]));
    for (int g = 0; g < 3; ++g) {
        for (int r = 0; r < 3; ++r) {
            const Reward& reward = mGiftRewards[g][r];
            SetRewardDetail(reward.kind, reward.id, reward.amount, mGifts[g].pets[r], mGifts[g].pictures[r],
                            mGifts[g].amounts[r]);
        }
    }
    // Gift 1 always belongs to day 1; marks are only ever set, never cleared.
    mAnimatedGift = -1;
    // With gift days 3 and 7, day 1 stamps gift 0, day 2 marks gift 0, day 3 marks gift 0 and
    // stamps gift 1, day 5 marks gifts 0 and 1, and day 8 marks all three. The tests rely on the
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
    BoundPage::OnEventShow(args);
    // Only the page's own show event counts, and without a gift to stamp the countdown stays off.
    if (args.mSender == this && mAnimatedGift >= 0) mStampDelay = kStampDelay;
}

void BackFlowImpl::Update(float seconds) {
    BoundPage::Update(seconds);
    if (!mVisible || mStampDelay < 0) return;
    // Counts calls, not seconds: from 15 the stamp plays in the fifteenth visible update, and the
    // next one brings the counter to -1, where it rests.
    --mStampDelay;
    if (mStampDelay == 0 && mAnimatedGift >= 0) {
        ZoGUILabel* stamp = mGifts[mAnimatedGift].stamp;
        SetVisibleAtOnce(stamp, true);
        RestartFireAnim(stamp, 0);
    }
}

void BackFlowImpl::OnEventAnimStop(ZoGUIEventArgs& args) {
    BoundPage::OnEventAnimStop(args);
    // Other animations on the page end here too, so only the awaited stamp's own label may turn
    // its gift into a received one.
    if (mAnimatedGift < 0 || args.mSender == nullptr || args.mSender != mGifts[mAnimatedGift].stamp) return;
    SetVisibleAtOnce(args.mSender, false);
    MarkReceived(mAnimatedGift);
    mAnimatedGift = -1;
}

void BackFlowImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    BoundPage::OnEventButtonClick(args);
    PostPetEntityEvent(GameEvent_UiConfirmSound);
    Hide(false);
    if (mMainWindowComp != nullptr) mMainWindowComp->CheckPreRank();
}

}  // namespace VeyGame
