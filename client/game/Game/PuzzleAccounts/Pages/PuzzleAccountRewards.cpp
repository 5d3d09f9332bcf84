// The level result's rewards on a won stage: the coins (or an activity's score reward) with the
// member, card and activity bonuses, the first-pass reward, the pet's share and the experience.
#include <string>

#include "ConfigCenter.h"
#include "ControlLookup.h"
#include "PetGrids.h"
#include "Player.h"
#include "PuzzleAccountImpl.h"
#include "PuzzleGoldComputer.h"
#include "PuzzleSystem.h"
#include "RemoveLogic/GameData/PuzzleGameData.h"
#include "SignedInPlayer.h"
#include "TextId.h"
#include "UIText.h"
#include "VeyGameConfig.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIProgressBar.h"

namespace VeyGame {

namespace {

// Null until the config centre exists, so each caller tests the result before looking anything up.
const VeyGameConfig* Tables() {
    return ConfigCenter::self != nullptr ? ConfigCenter::self->GetVeyGameConfig() : nullptr;
}

// The cast drops the fraction rather than rounding: 0.256 gives "25%" and 1.0 gives "100%".
std::string Percent(float fraction) { return std::to_string(static_cast<int>(fraction * 100.0f)) + "%"; }
std::string Plus(std::int64_t n) { return "+" + std::to_string(n); }

// The icon of a first-pass item kind.
std::uint32_t ItemIcon(std::int32_t kind) {
    // The kind is one-based and the array zero-based: kind 1 gives icon 14 and kind 9 gives 17. A
    // kind outside 1 to 9 falls back to icon 10, the same as kind 6.
    static const std::uint32_t kIcons[] = {14, 15, 16, 8, 9, 10, 11, 12, 17};
    return kind >= 1 && kind <= 9 ? kIcons[kind - 1] : 10;
}

}  // namespace

// The values go in by position, so each control this layout lacks needs its nullptr in place. Here
// those are the first-pass number and icon and the coin and score pictures.
PuzzleAccountImpl::RewardPanel PuzzleAccountImpl::KoVipPassReward() const {
    return {mUi.pan_KoVip.self,
            mUi.pan_KoVip.lab_getcoin,
            mUi.pan_KoVip.lab_VipAddNum,
            mUi.pan_KoVip.lab_MoneyAdd,
            mUi.pan_KoVip.pic_ChirpyLogo,
            mUi.pan_KoVip.picc_KoVIPIcon,
            nullptr,
            nullptr,
            nullptr,
            nullptr};
}

// Unlike the plain member layout this one fills the first-pass number and icon, which
// SetRewardAndSpecialUI writes before ShowCoins fills the rest.
PuzzleAccountImpl::RewardPanel PuzzleAccountImpl::KoVipFirstPassReward() const {
    return {mUi.pan_KoVipFirst.self,
            mUi.pan_KoVipFirst.lab_getcoin,
            mUi.pan_KoVipFirst.lab_VipAddNum,
            mUi.pan_KoVipFirst.lab_MoneyAdd,
            mUi.pan_KoVipFirst.pic_ChirpyLogo,
            mUi.pan_KoVipFirst.picc_KoVIPIcon,
            mUi.pan_KoVipFirst.lab_numFirst,
            mUi.pan_KoVipFirst.picc_First,
            nullptr,
            nullptr};
}

// The bonus number, logo and member icon are null because ShowCoins writes those three only on the
// layout passed as its first argument.
PuzzleAccountImpl::RewardPanel PuzzleAccountImpl::FirstPassReward() const {
    return {mUi.pan_notKoVipFirst.self,
            mUi.pan_notKoVipFirst.lab_getcoin,
            nullptr,
            mUi.pan_notKoVipFirst.lab_MoneyAdd,
            nullptr,
            nullptr,
            mUi.pan_notKoVipFirst.lab_numFirst,
            mUi.pan_notKoVipFirst.picc_First,
            nullptr,
            nullptr};
}

// The only layout with the coin and score pictures: ShowStageCoins swaps them for an activity, and
// ShowCoins puts the coin picture back.
PuzzleAccountImpl::RewardPanel PuzzleAccountImpl::PassReward() const {
    return {mUi.pan_notKoVip.self,
            mUi.pan_notKoVip.lab_getcoin,
            nullptr,
            mUi.pan_notKoVip.lab_MoneyAdd,
            nullptr,
            nullptr,
            nullptr,
            nullptr,
            mUi.pan_notKoVip.pic_getcoin,
            mUi.pan_notKoVip.pic_getscore};
}

// Shows one panel of the pair and hides the other, so a caller must pass two layouts of the same
// sort, both plain or both first-pass. Panels outside the pair are left as they are, and hiding
// those is the caller's work.
void PuzzleAccountImpl::ShowCoins(const RewardPanel& vip, const RewardPanel& other) {
    Player* player = SignedInPlayer();
    if (player == nullptr) return;
    PuzzleSystem& world = player->GetPuzzleSystem();
    const PuzzleGoldComputer& gold = *world.mGoldComputer;
    const std::int32_t stage = world.mCurStageID.stageId;
    const bool member = player->GetKoVipFlag();
    const bool card = player->mChatCard > 0;
    const std::string coins = std::to_string(gold.GetGold(stage));
    // Membership or a card is enough for the first layout. When a player has both, membership
    // decides the percentage and the icon.
    if (member || card) {
        ShowControlIf(vip.m_pan, true);
        HideControl(other.m_pan);
        SetLabelText(vip.m_lab_getcoin, coins);
        // The two sources have different scales: the member bonus is a fraction, so 0.25 becomes
        // "25%", while the card's number is already a whole percentage, so 15 becomes "15%".
        SetLabelText(vip.m_lab_VipAddNum,
                     member ? Percent(gold.GetKoVIPBones()) : std::to_string(player->mChatCard) + "%");
        SetVisibleAtOnce(vip.m_picc_KoVIPIcon, member);
        // Picture 1 is for the super membership and 0 for the ordinary one.
        if (member && vip.m_picc_KoVIPIcon != nullptr)
            vip.m_picc_KoVIPIcon->SetIndex(player->GetKoSuperVipFlag() ? 1 : 0);
        // The logo stands in for the member icon when only the card brought the player here.
        SetVisibleAtOnce(vip.m_pic_ChirpyLogo, !member);
    } else {
        HideControl(vip.m_pan);
        ShowControlIf(other.m_pan, true);
        // ShowStageCoins may have left the score picture showing on this panel, so both pictures
        // are set again. In the first-pass layout both are null.
        ShowControlIf(other.m_pic_getcoin, true);
        HideControl(other.m_pic_getscore);
        SetLabelText(other.m_lab_getcoin, coins);
    }
    // Cut to a whole percentage before the test below, so a bonus under one percent, such as
    // 0.005, counts as 0 and shows no label.
    const int bonus = static_cast<int>(gold.GetActivityBones() * 100.0f);
    ZoGUILabel* shown = member || card ? vip.m_lab_MoneyAdd : other.m_lab_MoneyAdd;
    // Both labels are hidden first, so neither keeps the percentage of an earlier result when the
    // bonus is now 0 or belongs to the other panel.
    HideControl(vip.m_lab_MoneyAdd);
    HideControl(other.m_lab_MoneyAdd);
    if (bonus != 0 && shown != nullptr) {
        shown->Show(false);
        shown->SetTextA(std::to_string(bonus) + "%");
    }
}

// Fills the plain panels, without a first-pass reward. An activity stage shows its score reward,
// any other stage its coins.
void PuzzleAccountImpl::ShowStageCoins() {
    Player* player = SignedInPlayer();
    if (player == nullptr) return;
    PuzzleSystem& world = player->GetPuzzleSystem();
    const std::int32_t activity = world.mCurStageID.activityId;
    if (activity >= 1) {
        // The score reward goes on the ordinary panel for members too, so the member panel and
        // both bonus labels are hidden here. ShowCoins, which would otherwise do it, is not
        // reached.
        HideControl(mUi.pan_KoVip.self);
        HideControl(mUi.pan_KoVip.lab_MoneyAdd);
        HideControl(mUi.pan_notKoVip.lab_MoneyAdd);
        ShowControlIf(mUi.pan_notKoVip.self, true);
        // The reward is looked up by a zero-based star position: three stars ask for position 2.
        const int stars = PuzzleGameData::GetInstance()->GetStar();
        SetLabelText(mUi.pan_notKoVip.lab_getcoin,
                     std::to_string(world.GetActivityStageScoreReward(activity, world.mCurStageID.stageId, stars - 1)));
        HideControl(mUi.pan_notKoVip.pic_getcoin);
        ShowControlIf(mUi.pan_notKoVip.pic_getscore, true);
        return;
    }
    ShowCoins(KoVipPassReward(), PassReward());
}

// Settles first whether the stage has a first-pass reward to show, then hands the coins to the
// matching pair of panels. At the end either the first-pass pair or the plain pair is in use, not
// both.
void PuzzleAccountImpl::SetRewardAndSpecialUI() {
    Player* player = SignedInPlayer();
    if (player == nullptr) return;
    PuzzleSystem& world = player->GetPuzzleSystem();
    const std::int32_t stage = world.mCurStageID.stageId;
    // This must stay the same test as in ShowCoins. If they differed, the first-pass reward would
    // be written on the panel that ShowCoins then hides.
    const bool vip = player->GetKoVipFlag() || player->mChatCard > 0;
    const RewardPanel first = vip ? KoVipFirstPassReward() : FirstPassReward();
    HideControl(mUi.pan_KoVipFirst.self);
    HideControl(mUi.pan_notKoVipFirst.self);
    bool firstShown = false;
    if (world.IsStageFirstPass(stage)) {
        const VeyGameConfig* tables = Tables();
        const VeyGameConfig::PuzzleFirstPassRewardCfg* reward =
            tables != nullptr ? tables->GetPuzzleFirstPassRewardByStageID(stage) : nullptr;
        // The table answers some record for a stage without one: only the stage's own counts.
        if (reward != nullptr && reward->stageId == stage) {
            // The record's six cells are alternatives and the first positive one in the order
            // below wins. With cells 0, 0, 0, 0, 50, 20 the last cell is tested before the fifth,
            // so icon 0 with "+20" is shown and the 50 is not.
            const std::int32_t kind = reward->reward[0], count = reward->reward[1], single = reward->reward[2];
            const std::int32_t icon13 = reward->reward[3], icon1 = reward->reward[4], icon0 = reward->reward[5];
            std::int64_t amount = 0;
            std::uint32_t icon = 0;
            firstShown = true;
            if (kind >= 1) {
                icon = ItemIcon(kind);
                amount = count;
            } else if (single >= 1) {
                // This cell only tells that the reward is there: whatever positive number it
                // holds, the label reads "+1".
                icon = 2;
                amount = 1;
            } else if (icon0 >= 1) {
                icon = 0;
                amount = icon0;
            } else if (icon13 >= 1) {
                icon = 13;
                amount = icon13;
            } else if (icon1 >= 1) {
                icon = 1;
                amount = icon1;
            } else {
                // A record without a positive cell is treated like no record, and the plain panels
                // are used.
                firstShown = false;
            }
            if (firstShown) {
                ShowControlIf(first.m_pan, true);
                first.m_picc_First->SetIndex(icon);
                SetLabelText(first.m_lab_numFirst, Plus(amount));
            }
        }
    }
    if (firstShown) {
        // ShowCoins touches only the first-pass pair it is given here, so the plain panels have to
        // be hidden separately.
        HideControl(mUi.pan_KoVip.self);
        HideControl(mUi.pan_notKoVip.self);
        ShowCoins(KoVipFirstPassReward(), FirstPassReward());
    } else {
        ShowStageCoins();
    }
}

// Without a player or a pet the labels are emptied as well as the panel hidden, so no earlier
// pet's numbers remain in them.
void PuzzleAccountImpl::InitPetAdd() {
    Player* player = SignedInPlayer();
    if (player == nullptr || !PetUtil::HavePet()) {
        SetLabelText(mUi.lab_PetMoney, "");
        SetLabelText(mUi.lab_PetScore, "");
        HideControl(mUi.pan_PetAdd);
        return;
    }
    PuzzleSystem& world = player->GetPuzzleSystem();
    // An activity stage pays a score reward instead of coins, so the pet's coin share is 0 there.
    const std::int32_t gold =
        world.mCurStageID.activityId >= 1 ? 0 : world.mGoldComputer->GetPetAddGold(world.mCurStageID.stageId);
    SetLabelText(mUi.lab_PetMoney, UIText(kTextGoldPlus) + std::to_string(gold));
    SetLabelText(mUi.lab_PetScore, UIText(kTextScorePlus) + std::to_string(GetPetAddScore()));
    mUi.pan_PetAdd->Show(false);
    mUi.pan_PetAdd->SetShowAnimPlay();
}

// A toggle: a shown panel is hidden, a hidden one is shown and plays its show animation again.
void PuzzleAccountImpl::ShowPetAdd() {
    if (mUi.pan_PetAdd->mVisible) {
        mUi.pan_PetAdd->Hide(true);
    } else {
        mUi.pan_PetAdd->Show(false);
        mUi.pan_PetAdd->SetShowAnimPlay();
    }
}

// Works the pet's share back out of the final score, which the formula takes as already including
// it. The addition is in thousandths: 250 gives p = 0.25, so a score of 12500 has a base of 12500
// / 1.25 = 10000 and the pet's share is 2500. Without an addition the result is 0.
int PuzzleAccountImpl::GetPetAddScore() {
    std::int32_t scoreAdd = 0, moneyAdd = 0;
    PetUtil::GetPetAdds(scoreAdd, moneyAdd);
    const float p = static_cast<float>(scoreAdd) / 1000.0f;
    const float score = static_cast<float>(PuzzleGameData::GetInstance()->GetScore());
    return static_cast<int>(p * (score / (p + 1.0f)));
}

void PuzzleAccountImpl::SetExpUI() {
    Player* player = SignedInPlayer();
    const VeyGameConfig* tables = Tables();
    // On an activity's map the level bar keeps its state.
    if (player == nullptr || player->GetPuzzleSystem().mCurMapID.activityId >= 1) return;
    ShowControlIf(mUi.pan_LevelAni.pan_success.pan_EXP.self, true);
    const std::uint32_t level = player->GetLevel();
    SetLabelText(mUi.pan_LevelAni.pan_success.pan_EXP.lab_LvCurLevel, std::to_string(level));
    // Missing tables also give 0 here, which the test below turns into an empty bar.
    const int need = tables != nullptr ? tables->GetLevelNeedExp(static_cast<int>(level)) : 0;
    // A level that needs no experience would divide by zero: it shows no progress.
    const float progress =
        need > 0 ? static_cast<float>(player->GetLevelData().levelExp) / static_cast<float>(need) : 0.0f;
    // The text and the bar take the same fraction: 150 of 600 points is 0.25, a quarter of the bar
    // and "25%".
    mUi.pan_LevelAni.pan_success.pan_EXP.PBar_LvEXP->SetTextA(Percent(progress));
    mUi.pan_LevelAni.pan_success.pan_EXP.PBar_LvEXP->SetProgress(progress);
    PuzzleSystem& world = player->GetPuzzleSystem();
    const std::int32_t e = world.mGoldComputer->GetExpAdd(world.mCurStageID.stageId);
    const std::int32_t u = world.GetStageExpUpValue();
    // The stage bonus u is a whole percentage and the division drops the remainder: e = 50 with u
    // = 20 gives "+60", while e = 7 with u = 10 stays "+7".
    SetLabelText(mUi.pan_LevelAni.pan_success.pan_EXP.lab_LvGetEXP, Plus(e + e * u / 100));
    if (u >= 1) {
        ShowControlIf(mUi.pan_LevelAni.pan_success.pan_EXP.lab_EXPAdd, true);
        // The experience bonus says what it is: "Bonus +20%".
        SetLabelText(mUi.pan_LevelAni.pan_success.pan_EXP.lab_EXPAdd, UIText(kTextBonus) + std::to_string(u) + "%");
    } else {
        HideControl(mUi.pan_LevelAni.pan_success.pan_EXP.lab_EXPAdd);
    }
}

}  // namespace VeyGame
