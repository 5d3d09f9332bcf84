// The result page's bonuses: the gold of the variant the player's memberships pick, the activity
// percentage, the pet bonus panel, the bonus stage's money panel and the daily-quest notice.
#include <string>

#include "AccountsComp.h"
#include "ControlLookup.h"
#include "PetAttackQueue.h"
#include "PetSystem.h"
#include "Player.h"
#include "PlayerData.h"
#include "PuzzleGameSources.h"
#include "ScoreAccountsImpl.h"
#include "SignedInPlayer.h"
#include "TextId.h"
#include "UIText.h"
#include "VeyGameConfig.h"
#include "VeyRound.h"
#include "ZoGUIButton.h"
#include "ZoGUIEvent.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIRemotePicture.h"

namespace VeyGame {

namespace {

void Silently(ZoGUIControl* control, bool shown) { SetVisibleAtOnce(control, shown); }

std::string Percent(int value) { return std::to_string(value) + "%"; }

// The equipped pet of slot 0 when the pet system knows it, else null.
const PetInfo* EquippedPet(PetSystem*& pets) {
    // The pet system comes back through the reference even when no pet is found. A non-null result
    // means that pets is non-null too, which the callers rely on.
    Player* me = SignedInPlayer();
    pets = me != nullptr ? me->GetPetSystem() : nullptr;
    if (pets == nullptr) return nullptr;
    const std::int32_t pet = PetAttackQueue(pets->GetAttackQueue()).GetEquiptPet(0);
    // Slot 0 holds -1 when no pet is equipped.
    return pet != -1 ? pets->FindPetInfo(pet) : nullptr;
}

// (amount × perMille) / 1000: an integer product, a floating quotient truncated toward zero.
int PerMilleOf(int amount, int perMille) { return static_cast<int>(static_cast<double>(amount * perMille) / 1000.0); }

}  // namespace

ScoreAccountsImpl::GoldVariant ScoreAccountsImpl::CurrentGoldVariant() {
    Player* me = SignedInPlayer();
    const VeyGameConfig* config = VeyRound::Config();
    if (me == nullptr) return GoldPlain;
    // The order of the tests is the ranking, and the first match wins. A player with mImVipFlag
    // set and mImVip at 1 gets GoldMember, never GoldCard.
    if (me->mImVipFlag || me->mImSuperVip) return GoldMember;
    // A card counts only while the configuration grants it a positive rate. With no configuration,
    // or a rate of 0, the player can still qualify for GoldPrivilege below.
    if (me->mImVip >= 1 && config != nullptr && config->GetCpCardMoneyRate() > 0) return GoldCard;
    // The first word is also the percentage that ShowGoldIcon prints, so this variant never shows
    // "0%".
    if (me->mChatVipReceived && me->mChatVipFlag >= 0 && me->mChatVipWords[0] > 0) return GoldPrivilege;
    return GoldPlain;
}

ScoreAccountsImpl::GoldPanel& ScoreAccountsImpl::GoldPanelOf(GoldVariant variant) {
    switch (variant) {
        case GoldMember:
            return mKoVip;
        case GoldCard:
        // Two variants share one panel and differ only in the logo and the percentage that
        // ShowGoldIcon gives it.
        case GoldPrivilege:
            return mChirpy;
        default:
            return mNotKoVip;
    }
}

void ScoreAccountsImpl::ShowGoldIcon(bool show) {
    Player* me = SignedInPlayer();
    if (me == nullptr) return;
    // All three panels are cleared first because the variant may have changed since the last call,
    // and because GoldCard and GoldPrivilege would otherwise leave each other's logo on the shared
    // panel. mChirpy has a null picc_KoVIPIcon, so null controls do pass through here.
    // lab_MoneyAdd is not in the list; RefreshActivity controls it.
    for (GoldPanel* panel : {&mNotKoVip, &mKoVip, &mChirpy}) {
        for (ZoGUIControl* control :
             {static_cast<ZoGUIControl*>(panel->pan), static_cast<ZoGUIControl*>(panel->pic_getcoin),
              static_cast<ZoGUIControl*>(panel->lab_getcoinPlus), static_cast<ZoGUIControl*>(panel->lab_getcoin),
              static_cast<ZoGUIControl*>(panel->picc_KoVIPIcon), static_cast<ZoGUIControl*>(panel->pic_VipLogo),
              static_cast<ZoGUIControl*>(panel->pic_ChirpyLogo), static_cast<ZoGUIControl*>(panel->lab_VipAddtips),
              static_cast<ZoGUIControl*>(panel->lab_VipAddNum)}) {
            Silently(control, false);
        }
    }
    // The gold amount and its plus sign stay hidden even when show is true; ShowGold and
    // ShowGoldPlus bring them in separately.
    if (!show) return;
    const GoldVariant variant = CurrentGoldVariant();
    GoldPanel& gold = GoldPanelOf(variant);
    Silently(gold.pan, true);
    Silently(gold.pic_getcoin, true);
    const VeyGameConfig* config = VeyRound::Config();
    int percent = 0;
    switch (variant) {
        case GoldMember:
            Silently(gold.picc_KoVIPIcon, true);
            // Picture 1 is for mImSuperVip, picture 0 for the other members.
            if (gold.picc_KoVIPIcon != nullptr) gold.picc_KoVIPIcon->SetIndex(me->mImSuperVip ? 1 : 0);
            // Without a configuration percent stays 0 and the label reads "0%".
            if (config != nullptr)
                percent = me->mImSuperVip ? config->GetSuperKoVIPMoneyRate() : config->GetKoVIPMoneyRate();
            break;
        case GoldCard:
            Silently(gold.pic_VipLogo, true);
            if (config != nullptr) percent = config->GetCpCardMoneyRate();
            break;
        case GoldPrivilege:
            Silently(gold.pic_ChirpyLogo, true);
            percent = me->mChatVipWords[0];
            break;
        default:
            // The plain variant has no percentage, so it leaves before the two bonus labels are
            // shown.
            return;
    }
    Silently(gold.lab_VipAddtips, true);
    Silently(gold.lab_VipAddNum, true);
    SetLabelText(gold.lab_VipAddNum, Percent(percent));
}

void ScoreAccountsImpl::ShowGoldPlus(bool show) {
    // The variant is worked out anew on each call instead of being remembered, so this reaches the
    // panel that fits the player's present memberships.
    if (SignedInPlayer() != nullptr) Silently(GoldPanelOf(CurrentGoldVariant()).lab_getcoinPlus, show);
}

void ScoreAccountsImpl::ShowGold(bool show) {
    if (SignedInPlayer() != nullptr) Silently(GoldPanelOf(CurrentGoldVariant()).lab_getcoin, show);
}

void ScoreAccountsImpl::RefreshGold(int gold) {
    if (SignedInPlayer() == nullptr) return;
    GoldPanel& panel = GoldPanelOf(CurrentGoldVariant());
    // Shows the label as well as filling it, so a running count is visible without an earlier
    // ShowGold(true).
    ShowControlIf(panel.lab_getcoin, true);
    SetLabelText(panel.lab_getcoin, std::to_string(gold));
}

void ScoreAccountsImpl::RefreshActivity(bool applies, int extraPercent) {
    if (SignedInPlayer() == nullptr) return;
    GoldPanel& panel = GoldPanelOf(CurrentGoldVariant());
    ShowControlIf(panel.lab_MoneyAdd, applies);
    // When the bonus does not apply the old text stays in the hidden label; it is rewritten before
    // the label is used again.
    if (applies) SetLabelText(panel.lab_MoneyAdd, Percent(extraPercent));
}

void ScoreAccountsImpl::ShowPetBonus(bool show) {
    // A request for the present state does nothing, so the opening keys are not restarted on a
    // panel that is already up.
    if (mUi.pan_PetAdd->mVisible == show) return;
    if (!show) {
        mUi.pan_PetAdd->Hide(true);
        return;
    }
    PetSystem* pets = nullptr;
    const PetInfo* pet = EquippedPet(pets);
    const UserGameVO* round = PlayerData::self != nullptr ? &PlayerData::self->userGameVO : nullptr;
    // With no equipped pet or no round data there is nothing to work out, and the panel stays
    // hidden.
    if (pet == nullptr || round == nullptr) return;
    const int scoreAdd = pets->GetSpeciesLevelScoreAdd(pet->typeId, pet->level);
    const int moneyAdd = pets->GetSpeciesLevelMoneyAdd(pet->typeId, pet->level);
    // The pet's rates are in thousandths: a score of 12345 at a rate of 50 gives 617250 / 1000 =
    // 617.25, shown as 617. The gold line below is worked out the same way from the erased coins.
    SetLabelText(mUi.lab_PetScore, UIText(kTextScorePlus) + std::to_string(PerMilleOf(round->score, scoreAdd)));
    SetLabelText(mUi.lab_PetMoney,
                 UIText(kTextGoldPlus) + std::to_string(PerMilleOf(round->currErasedCoinCount, moneyAdd)));
    // Comes after both labels are filled, so the panel never opens with the figures of an earlier
    // round.
    PlayShowKeys(mUi.pan_PetAdd);
}

void ScoreAccountsImpl::FillMoneyPanel() {
    // The ordinary score, bonus and combo panels make way for the money panel. OnEventShow brings
    // the first two back when the page is shown for an ordinary stage.
    ShowControlIf(mUi.pan_myscore, false, true);
    ShowControlIf(mUi.pan_bonus, false, true);
    ShowControlIf(mUi.pan_ComboNum, false, true);
    ShowControlIf(mUi.pan_mycoin, true, true);
    // No pets' map after a bonus stage: its strip goes with its caption.
    ShowControlIf(mUi.remotepic_Polaroid, false, true);
    ShowControlIf(mUi.lab_MapTip, false, true);
    ShowControlIf(mUi.pic_CoinPicture, true, true);
    SetLabelText(mUi.lab_RichMoney, std::to_string(mBonusMoney));
    PetSystem* pets = nullptr;
    const PetInfo* pet = EquippedPet(pets);
    // The panel has two layouts: set 1 shows the pet's percentage alone, set 2 shows it beside a
    // membership percentage. Either membership figure being non-zero selects set 2.
    const bool membership = mBonusKoVipPercent != 0 || mBonusChirpyPercent != 0;
    ZoGUIPicture* petPicture = membership ? mUi.pic_pet2 : mUi.pic_pet1;
    for (ZoGUIControl* control :
         {static_cast<ZoGUIControl*>(mUi.pic_pet1), static_cast<ZoGUIControl*>(mUi.lab_shadow1),
          static_cast<ZoGUIControl*>(mUi.lab_getcoinPlus1), static_cast<ZoGUIControl*>(mUi.lab_getcoin1)}) {
        // Both sets are switched on every fill, one on and the other off, so a page that is reused
        // never shows the two together.
        ShowControlIf(control, !membership, true);
    }
    for (ZoGUIControl* control :
         {static_cast<ZoGUIControl*>(mUi.pic_pet2), static_cast<ZoGUIControl*>(mUi.lab_shadow2),
          static_cast<ZoGUIControl*>(mUi.lab_getcoinPlus2), static_cast<ZoGUIControl*>(mUi.lab_getcoin2),
          static_cast<ZoGUIControl*>(mUi.pan_mycoin_lab_VipAddtips),
          static_cast<ZoGUIControl*>(mUi.pan_mycoin_lab_VipAddNum)}) {
        ShowControlIf(control, membership, true);
    }
    // pets needs no test of its own, since EquippedPet returns a pet only when it has a pet
    // system.
    if (pet != nullptr && petPicture != nullptr) pets->SetPicWithPetHeadAvatar(petPicture, pet->typeId);
    SetLabelText(membership ? mUi.lab_getcoin2 : mUi.lab_getcoin1, Percent(mBonusPetPercent));
    if (!membership) {
        // Set 1 has no membership marks, so both are hidden in case an earlier fill showed one.
        ShowControlIf(mUi.pan_mycoin_picc_KoVIPIcon, false, true);
        ShowControlIf(mUi.pan_mycoin_pic_VipLogo, false, true);
        return;
    }
    // The KoVip figure wins when both are set: with 10 and 5 the icon is the KoVip one and the
    // label reads "10%". With 0 and 5 the logo shows and the label reads "5%".
    const bool im = mBonusKoVipPercent != 0;
    ShowControlIf(mUi.pan_mycoin_picc_KoVIPIcon, im, true);
    ShowControlIf(mUi.pan_mycoin_pic_VipLogo, !im, true);
    if (im) {
        Player* me = SignedInPlayer();
        mUi.pan_mycoin_picc_KoVIPIcon->SetIndex(me != nullptr && me->mImSuperVip ? 1 : 0);
    }
    SetLabelText(mUi.pan_mycoin_lab_VipAddNum, Percent(im ? mBonusKoVipPercent : mBonusChirpyPercent));
}

void ScoreAccountsImpl::SetDailyQuestBonus(int kind, int amount, const std::string& text) {
    // kind is used directly as the picture's index, so its values must follow the order of the
    // pictures in picc_Bonus.
    mUi.picc_Bonus->SetIndex(static_cast<unsigned long>(kind));
    SetLabelText(mUi.lab_Bonus, "+" + std::to_string(amount));
    SetLabelText(mUi.lab_ExplainText, text);
}

void ScoreAccountsImpl::ShowDailyQuestComplete(bool show) {
    if (!show) {
        ShowControlIf(mUi.pan_TaskBonus, false, true);
        return;
    }
    ShowControlIf(mUi.pan_TaskBonus, true, true);
    // Hiding first gives the label a fresh show even if it was left visible by an earlier notice.
    mUi.lab_Ani->Hide(true);
    mUi.lab_Ani->Show(true);
    // lab_Ani carries two animations on its show event, played one after the other. The flags
    // select the first here; DailyQuestSecondAnim swaps them.
    RestartBoundAnim(mUi.lab_Ani, ShowBoundAnim(mUi.lab_Ani, 0), true);
    RestartBoundAnim(mUi.lab_Ani, ShowBoundAnim(mUi.lab_Ani, 1), false);
    // The reward and its button stay away until the second animation ends or the player skips
    // ahead.
    ShowDailyQuestBonus(false);
}

void ScoreAccountsImpl::ShowDailyQuestBonus(bool show) {
    for (ZoGUIControl* control : {static_cast<ZoGUIControl*>(mUi.picc_Bonus), static_cast<ZoGUIControl*>(mUi.lab_Bonus),
                                  static_cast<ZoGUIControl*>(mUi.btn_Bonus)}) {
        ShowControlIf(control, show, true);
    }
}

void ScoreAccountsImpl::DailyQuestSecondAnim() {
    mUi.lab_Ani->Hide(true);
    mUi.lab_Ani->Show(true);
    RestartBoundAnim(mUi.lab_Ani, ShowBoundAnim(mUi.lab_Ani, 0), false);
    RestartBoundAnim(mUi.lab_Ani, ShowBoundAnim(mUi.lab_Ani, 1), true);
}

void ScoreAccountsImpl::SkipDailyQuestAnim() {
    ZoGUIActorRef* first = ShowBoundAnim(mUi.lab_Ani, 0);
    // Skipping works only from the first animation. At other times the click is ignored, so it
    // cannot restart the second one.
    if (first == nullptr || !first->WasPlay()) return;
    DailyQuestSecondAnim();
    // The reward appears at once here, without waiting for the second animation to stop.
    ShowDailyQuestBonus(true);
}

bool ScoreAccountsImpl::OnDailyQuestAnimStop(ZoGUIEventArgs& args) {
    const auto* anim = dynamic_cast<const ZoGUIAnimEventArgs*>(&args);
    // False leaves the event to the caller. True claims it, so OnEventAnimStop does nothing more
    // with it.
    if (anim == nullptr || anim->mSender != mUi.lab_Ani || anim->mEventID != ZoGUIEvent_Show) return false;
    // The end of the first animation starts the second, and the end of the second reveals the
    // reward. Both branches rule out a null mAnim because ShowBoundAnim can return null, and two
    // nulls would otherwise compare as a match.
    if (anim->mAnim != nullptr && anim->mAnim == ShowBoundAnim(mUi.lab_Ani, 0)) {
        DailyQuestSecondAnim();
    } else if (anim->mAnim != nullptr && anim->mAnim == ShowBoundAnim(mUi.lab_Ani, 1)) {
        ShowDailyQuestBonus(true);
    }
    return true;
}

}  // namespace VeyGame
