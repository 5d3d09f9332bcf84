// The result page's bonuses: the gold of the variant the player's memberships pick, the activity
// percentage, the pet bonus panel, the bonus stage's money panel and the daily-quest notice.
#include <string>

#include "AccountsComp.h"
#include "ControlLookup.h"
#include "GameNetHandlerPet.h"
#include "GameNetHandlerSession.h"
#include "PetAttackQueue.h"
#include "PetSystem.h"
#include "Player.h"
#include "PlayerData.h"
#include "PuzzleGameSources.h"
#include "ScoreAccountsImpl.h"
#include "SignedInPlayer.h"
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

// Texts before the pet's money and score bonus.
constexpr std::int32_t kTextPetMoney = 530175;
constexpr std::int32_t kTextPetScore = 530177;

void Silently(ZoGUIControl* control, bool shown) { SetVisibleAtOnce(control, shown); }

std::string Percent(int value) { return std::to_string(value) + "%"; }

// The equipped pet of slot 0 when the pet system knows it, else null.
const PetInfo* EquippedPet(PetSystem*& pets) {
    // Sets pets as well as returning the pet. A non-null result means pets is non-null too, so
    // callers need to test only the pet; -1 marks an empty slot.
    Player* me = SignedInPlayer();
    pets = me != nullptr ? me->GetPetSystem() : nullptr;
    if (pets == nullptr) return nullptr;
    const std::int32_t pet = PetAttackQueue(pets->GetAttackQueue()).GetEquiptPet(0);
    return pet != -1 ? pets->FindPetInfo(pet) : nullptr;
}

// (amount × perMille) / 1000: an integer product, a floating quotient truncated toward zero.
int PerMilleOf(int amount, int perMille) { return static_cast<int>(static_cast<double>(amount * perMille) / 1000.0); }

}  // namespace

// The first match wins, so a player with both a membership and the privilege counts as a member.
// The methods below ask again on each call instead of storing the answer, so they all follow the
// player's current flags.
ScoreAccountsImpl::GoldVariant ScoreAccountsImpl::CurrentGoldVariant() {
    Player* me = SignedInPlayer();
    const VeyGameConfig* config = VeyRound::Config();
    if (me == nullptr) return GoldPlain;
    if (me->mImVipFlag || me->mImSuperVip) return GoldMember;
    // A card whose configured rate is 0 does not count, and the player may still get the privilege
    // variant.
    if (me->mImVip >= 1 && config != nullptr && config->GetCpCardMoneyRate() > 0) return GoldCard;
    // The first word is also the percentage ShowGoldIcon prints, so this variant never shows 0%.
    if (me->mChatVipReceived && me->mChatVipFlag >= 0 && me->mChatVipWords[0] > 0) return GoldPrivilege;
    return GoldPlain;
}

// Card and privilege share one panel and differ only in the logo ShowGoldIcon puts on it.
ScoreAccountsDesign::GoldPanel& ScoreAccountsImpl::GoldPanelOf(GoldVariant variant) {
    switch (variant) {
        case GoldMember:
            return m_KoVip;
        case GoldCard:
        case GoldPrivilege:
            return m_Chirpy;
        default:
            return m_NotKoVip;
    }
}

void ScoreAccountsImpl::ShowGoldIcon(bool show) {
    Player* me = SignedInPlayer();
    if (me == nullptr) return;
    // All three panels are cleared, not just the current one, because the variant may have changed
    // since the last call.
    for (GoldPanel* panel : {&m_NotKoVip, &m_KoVip, &m_Chirpy}) {
        for (ZoGUIControl* control :
             {static_cast<ZoGUIControl*>(panel->m_pan), static_cast<ZoGUIControl*>(panel->m_pic_getcoin),
              static_cast<ZoGUIControl*>(panel->m_lab_getcoinPlus), static_cast<ZoGUIControl*>(panel->m_lab_getcoin),
              static_cast<ZoGUIControl*>(panel->m_picc_KoVIPIcon), static_cast<ZoGUIControl*>(panel->m_pic_VipLogo),
              static_cast<ZoGUIControl*>(panel->m_pic_ChirpyLogo), static_cast<ZoGUIControl*>(panel->m_lab_VipAddtips),
              static_cast<ZoGUIControl*>(panel->m_lab_VipAddNum)}) {
            Silently(control, false);
        }
    }
    if (!show) return;
    const GoldVariant variant = CurrentGoldVariant();
    GoldPanel& gold = GoldPanelOf(variant);
    Silently(gold.m_pan, true);
    // The plus sign and the amount stay hidden here; ShowGoldPlus, ShowGold and RefreshGold bring
    // them in.
    Silently(gold.m_pic_getcoin, true);
    const VeyGameConfig* config = VeyRound::Config();
    // Stays 0 for a member when the config is not loaded, and the label then reads 0%.
    int percent = 0;
    switch (variant) {
        case GoldMember:
            Silently(gold.m_picc_KoVIPIcon, true);
            // Frame 1 is the super member's icon, frame 0 the ordinary member's; the rate is
            // chosen by the same flag.
            if (gold.m_picc_KoVIPIcon != nullptr) gold.m_picc_KoVIPIcon->SetIndex(me->mImSuperVip ? 1 : 0);
            if (config != nullptr)
                percent = me->mImSuperVip ? config->GetSuperKoVIPMoneyRate() : config->GetKoVIPMoneyRate();
            break;
        case GoldCard:
            Silently(gold.m_pic_VipLogo, true);
            if (config != nullptr) percent = config->GetCpCardMoneyRate();
            break;
        case GoldPrivilege:
            Silently(gold.m_pic_ChirpyLogo, true);
            percent = me->mChatVipWords[0];
            break;
        default:
            // The plain variant has no extra percentage, so its tip and number stay hidden.
            return;
    }
    Silently(gold.m_lab_VipAddtips, true);
    Silently(gold.m_lab_VipAddNum, true);
    SetLabelText(gold.m_lab_VipAddNum, Percent(percent));
}

void ScoreAccountsImpl::ShowGoldPlus(bool show) {
    if (SignedInPlayer() != nullptr) Silently(GoldPanelOf(CurrentGoldVariant()).m_lab_getcoinPlus, show);
}

void ScoreAccountsImpl::ShowGold(bool show) {
    if (SignedInPlayer() != nullptr) Silently(GoldPanelOf(CurrentGoldVariant()).m_lab_getcoin, show);
}

void ScoreAccountsImpl::RefreshGold(int gold) {
    if (SignedInPlayer() == nullptr) return;
    GoldPanel& panel = GoldPanelOf(CurrentGoldVariant());
    // Shows the amount itself, without ShowGold, but not the panel around it, which is up to
    // ShowGoldIcon.
    ShowControlIf(panel.m_lab_getcoin, true);
    SetLabelText(panel.m_lab_getcoin, std::to_string(gold));
}

void ScoreAccountsImpl::RefreshActivity(bool applies, int extraPercent) {
    if (SignedInPlayer() == nullptr) return;
    GoldPanel& panel = GoldPanelOf(CurrentGoldVariant());
    // When the activity does not apply, the label is only hidden and keeps its old text.
    ShowControlIf(panel.m_lab_MoneyAdd, applies);
    if (applies) SetLabelText(panel.m_lab_MoneyAdd, Percent(extraPercent));
}

void ScoreAccountsImpl::ShowPetBonus(bool show) {
    // A call that asks for the present state does nothing, so repeated calls do not restart the
    // panel's show animation.
    if (m_pan_PetAdd == nullptr || m_pan_PetAdd->mVisible == show) return;
    if (!show) {
        m_pan_PetAdd->Hide(true);
        return;
    }
    PetSystem* pets = nullptr;
    const PetInfo* pet = EquippedPet(pets);
    const UserGameVO* round = PlayerData::self != nullptr ? &PlayerData::self->userGameVO : nullptr;
    // With no equipped pet or no round data the panel stays hidden.
    if (pet == nullptr || round == nullptr) return;
    // Both bonuses are in thousandths: a score of 12345 with a bonus of 50 gives 617250 / 1000,
    // shown as 617.
    const int scoreAdd = pets->GetSpeciesLevelScoreAdd(pet->typeId, pet->level);
    const int moneyAdd = pets->GetSpeciesLevelMoneyAdd(pet->typeId, pet->level);
    SetLabelText(m_lab_PetScore, UIText(kTextPetScore) + std::to_string(PerMilleOf(round->score, scoreAdd)));
    SetLabelText(m_lab_PetMoney,
                 UIText(kTextPetMoney) + std::to_string(PerMilleOf(round->currErasedCoinCount, moneyAdd)));
    // Comes last, so the panel appears with its texts already filled.
    PlayShowKeys(m_pan_PetAdd);
}

// Lays out the money panel from the mBonus values, which must be set before the call.
void ScoreAccountsImpl::FillMoneyPanel() {
    ShowControlIf(m_pan_myscore, false, true);
    ShowControlIf(m_pan_bonus, false, true);
    ShowControlIf(m_pan_ComboNum, false, true);
    ShowControlIf(m_pan_mycoin, true, true);
    ShowControlIf(m_remotepic_Polaroid, false, true);
    ShowControlIf(m_pic_CoinPicture, true, true);
    SetLabelText(m_lab_RichMoney, std::to_string(mBonusMoney));
    PetSystem* pets = nullptr;
    const PetInfo* pet = EquippedPet(pets);
    // Either membership percentage switches to the second control set, which has room for the
    // membership line; the first set shows the pet's percentage alone. One set is hidden as the
    // other is shown.
    const bool membership = mBonusKoVipPercent != 0 || mBonusChirpyPercent != 0;
    ZoGUIPicture* petPicture = membership ? m_pic_pet2 : m_pic_pet1;
    for (ZoGUIControl* control :
         {static_cast<ZoGUIControl*>(m_pic_pet1), static_cast<ZoGUIControl*>(m_lab_shadow1),
          static_cast<ZoGUIControl*>(m_lab_getcoinPlus1), static_cast<ZoGUIControl*>(m_lab_getcoin1)}) {
        ShowControlIf(control, !membership, true);
    }
    for (ZoGUIControl* control :
         {static_cast<ZoGUIControl*>(m_pic_pet2), static_cast<ZoGUIControl*>(m_lab_shadow2),
          static_cast<ZoGUIControl*>(m_lab_getcoinPlus2), static_cast<ZoGUIControl*>(m_lab_getcoin2),
          static_cast<ZoGUIControl*>(m_lab_MoneyVipAddtips), static_cast<ZoGUIControl*>(m_lab_MoneyVipAddNum)}) {
        ShowControlIf(control, membership, true);
    }
    // The pet test also guards pets, which may be null when there is no pet.
    if (pet != nullptr && petPicture != nullptr) pets->SetPicWithPetHeadAvatar(petPicture, pet->typeId);
    SetLabelText(membership ? m_lab_getcoin2 : m_lab_getcoin1, Percent(mBonusPetPercent));
    if (!membership) {
        ShowControlIf(m_picc_MoneyKoVIPIcon, false, true);
        ShowControlIf(m_pic_MoneyVipLogo, false, true);
        return;
    }
    // If both percentages are set, the Ko one wins: 20 and 10 show the Ko icon with 20%, and the
    // 10 is not shown.
    const bool im = mBonusKoVipPercent != 0;
    ShowControlIf(m_picc_MoneyKoVIPIcon, im, true);
    ShowControlIf(m_pic_MoneyVipLogo, !im, true);
    if (im && m_picc_MoneyKoVIPIcon != nullptr) {
        Player* me = SignedInPlayer();
        m_picc_MoneyKoVIPIcon->SetIndex(me != nullptr && me->mImSuperVip ? 1 : 0);
    }
    SetLabelText(m_lab_MoneyVipAddNum, Percent(im ? mBonusKoVipPercent : mBonusChirpyPercent));
}

void ScoreAccountsImpl::SetDailyQuestBonus(int kind, int amount, const std::string& text) {
    if (m_picc_Bonus != nullptr) m_picc_Bonus->SetIndex(static_cast<unsigned long>(kind));
    // The amount gets a plus sign in front, so 5 reads +5.
    SetLabelText(m_lab_Bonus, "+" + std::to_string(amount));
    SetLabelText(m_lab_ExplainText, text);
}

void ScoreAccountsImpl::ShowDailyQuestComplete(bool show) {
    if (!show) {
        ShowControlIf(m_pan_TaskBonus, false, true);
        return;
    }
    ShowControlIf(m_pan_TaskBonus, true, true);
    if (m_lab_Ani != nullptr) {
        // Hiding and showing again makes the label's show event fire afresh even if it was already
        // visible.
        m_lab_Ani->Hide(true);
        m_lab_Ani->Show(true);
        // The notice runs in two phases: animation 0 plays while 1 is held, and
        // DailyQuestSecondAnim swaps them.
        RestartBoundAnim(m_lab_Ani, ShowBoundAnim(m_lab_Ani, 0), true);
        RestartBoundAnim(m_lab_Ani, ShowBoundAnim(m_lab_Ani, 1), false);
    }
    // The bonus stays hidden until the second animation stops or the player skips the first.
    ShowDailyQuestBonus(false);
}

void ScoreAccountsImpl::ShowDailyQuestBonus(bool show) {
    for (ZoGUIControl* control : {static_cast<ZoGUIControl*>(m_picc_Bonus), static_cast<ZoGUIControl*>(m_lab_Bonus),
                                  static_cast<ZoGUIControl*>(m_btn_Bonus)}) {
        ShowControlIf(control, show, true);
    }
}

void ScoreAccountsImpl::DailyQuestSecondAnim() {
    if (m_lab_Ani == nullptr) return;
    m_lab_Ani->Hide(true);
    m_lab_Ani->Show(true);
    RestartBoundAnim(m_lab_Ani, ShowBoundAnim(m_lab_Ani, 0), false);
    RestartBoundAnim(m_lab_Ani, ShowBoundAnim(m_lab_Ani, 1), true);
}

void ScoreAccountsImpl::SkipDailyQuestAnim() {
    ZoGUIActorRef* first = ShowBoundAnim(m_lab_Ani, 0);
    // Only the first phase can be skipped; once it is no longer playing, a further call changes
    // nothing.
    if (first == nullptr || !first->WasPlay()) return;
    DailyQuestSecondAnim();
    // A skip shows the bonus at once, while the second animation still runs; its stop then shows
    // the same controls again.
    ShowDailyQuestBonus(true);
}

bool ScoreAccountsImpl::OnDailyQuestAnimStop(ZoGUIEventArgs& args) {
    // The cast gives null for any other kind of event, which is then left to other handlers.
    const auto* anim = dynamic_cast<const ZoGUIAnimEventArgs*>(&args);
    if (anim == nullptr || m_lab_Ani == nullptr || anim->mSender != m_lab_Ani || anim->mEventID != ZoGUIEvent_Show)
        return false;
    // The stop of animation 0 starts the second phase and that of animation 1 reveals the bonus.
    // The null test keeps an event without an animation from matching a lookup that found none.
    if (anim->mAnim != nullptr && anim->mAnim == ShowBoundAnim(m_lab_Ani, 0)) {
        DailyQuestSecondAnim();
    } else if (anim->mAnim != nullptr && anim->mAnim == ShowBoundAnim(m_lab_Ani, 1)) {
        ShowDailyQuestBonus(true);
    }
    // Any show animation of this label counts as handled, even one that is neither of the two.
    return true;
}

}  // namespace VeyGame
