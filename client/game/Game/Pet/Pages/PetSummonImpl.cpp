/*
 * Runs the summon page: a button sends a summon through the controller, the reply is played as an
 * animation, and the page is unlocked when the result shows. A single summon goes from StartSummon
 * through SummonPetSuccess and the egg animation to AfterEggBroke, which branches on mState, 2
 * being the novice's guided view. A batch reply goes to ShowPetBatchResult, after which Update
 * starts the cards one after another and the last card brings back the OK button. Both paths work
 * on copies of the pets, held in mSummonedPet and mBatchPets. StartSummon takes away input and
 * hides the buttons, so a new way out of a summon has to restore both.
 */
#include "PetSummonImpl.h"

#include <algorithm>
#include <string>

#include "CSPKG.h"
#include "ControlLookup.h"
#include "GameEvent.h"
#include "GameNetHandlerBattle.h"
#include "GameNetHandlerPet.h"
#include "GameNetHandlerSession.h"
#include "PanelCenter.h"
#include "PetEvents.h"
#include "PetGrids.h"
#include "PetHomeWindowComp.h"
#include "PetPageModel.h"
#include "PetSystem.h"
#include "Player.h"
#include "PuzzleCommonHeadImpl.h"
#include "SignedInPlayer.h"
#include "TextId.h"
#include "UIText.h"
#include "VeyTutorial.h"
#include "ZoGUIButton.h"
#include "ZoGUIEvent.h"
#include "ZoGUILabel.h"
#include "ZoGUILabelCondition.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoStringUtil.h"

namespace VeyGame {

const ZoRTTI PetSummonImpl::sRTTI("PetSummonImpl", &VeyWindow::sRTTI);

namespace {

// Shows the control with its show-bound animations, replaying them when it was shown already;
// true while one of them plays, so that its end will be announced.
bool ReplayShowAnims(ZoGUIControl* control) {
    if (control == nullptr) return false;
    control->Hide(false);
    control->Show(true);
    return std::any_of(control->mFireAnimList.begin(), control->mFireAnimList.end(), [](const ZoGUIActorRef* anim) {
        return anim->mFireEvent == ZoGUIEvent_Show && anim->WasPlay();
    });
}

}  // namespace

void PetSummonImpl::Update(float seconds) {
    BoundPage::Update(seconds);
    // The batch cards have no timer of their own; this call advances their clock and does nothing
    // while no batch runs.
    TryPetBatchAni(seconds);
}

void PetSummonImpl::SettingShowPlay() {
    // The page body is hidden while the ten-pet result is up, and its show animation is then left
    // alone.
    if (mUi.pan_background->mVisible) mUi.pan_background->SetShowAnimPlay();
}

// ---- The pet model's free summons ----

std::int32_t PetSummonImpl::FreeCoins() const {
    PetSystem* pets = SignedInPets();
    // Without a pet system the count is 0, which hides the free tag and makes the coin button
    // choose the priced kind.
    return pets != nullptr ? pets->GetPetAttr().freeGoldSummons : 0;
}

std::int32_t PetSummonImpl::FreeDiamonds() const {
    PetSystem* pets = SignedInPets();
    return pets != nullptr ? pets->GetPetAttr().freeDiamondSummons : 0;
}

bool PetSummonImpl::HasDiamondGift() const {
    PetSystem* pets = SignedInPets();
    return pets != nullptr && pets->HaveGiftPetByDiamond();
}

// A count label appears from two free summons on: with one free coin summon the tag shows without
// a number, with three it shows 3. The diamond gift is enough for the diamond tag but is not
// counted, so the gift plus one free summon still shows no number.
void PetSummonImpl::SetFreeTags() {
    const std::int32_t coins = FreeCoins();
    const std::int32_t diamonds = FreeDiamonds();
    SetVisibleAtOnce(mUi.lab_MoneyFreePettag, coins >= 1);
    SetVisibleAtOnce(mUi.lab_Moneyheng, coins >= 1);
    SetVisibleAtOnce(mUi.lab_MoneyFreeNum, coins >= 2);
    if (coins >= 2) mUi.lab_MoneyFreeNum->SetTextA(std::to_string(coins));
    const bool diamondTag = HasDiamondGift() || diamonds >= 1;
    SetVisibleAtOnce(mUi.lab_DiaFreePettag, diamondTag);
    SetVisibleAtOnce(mUi.lab_Diaheng, diamondTag);
    SetVisibleAtOnce(mUi.lab_DiaFreeNum, diamondTag && diamonds >= 2);
    if (diamonds >= 2) mUi.lab_DiaFreeNum->SetTextA(std::to_string(diamonds));
}

void PetSummonImpl::HideFreeTags() {
    for (ZoGUIControl* tag : {mUi.lab_MoneyFreePettag, mUi.lab_Moneyheng, mUi.lab_MoneyFreeNum, mUi.lab_DiaFreePettag,
                              mUi.lab_Diaheng, mUi.lab_DiaFreeNum}) {
        SetVisibleAtOnce(tag, false);
    }
}

// ---- Views ----

void PetSummonImpl::OnEventShow(ZoGUIEventArgs& args) {
    BoundPage::OnEventShow(args);
    if (args.mSender != this) return;
    // State 2 has its own layout without the purchase buttons, so the free tags are set for state
    // 0 alone.
    if (mState == 0) {
        SetFreeTags();
    } else if (mState == 2) {
        InitUIForNovice();
    }
}

// Puts the page back to the closed egg and refreshes the three prices. mSummonKind is kept,
// because btn_PutInPet sends that kind again.
void PetSummonImpl::InitializeEggUI() {
    ShowControlIf(mUi.pan_NormalEgg, true, true);
    ShowControlIf(mUi.lab_AniOpenEgg, false, true);
    ShowControlIf(mUi.lab_AniEgg, true, true);
    // From here until the next successful reply AfterEggBroke and btn_Change find no pet and do
    // nothing.
    mSummonedPet.reset();
    PetSystem* pets = SignedInPets();
    if (pets != nullptr) {
        mUi.lab_Dia->SetTextA(std::to_string(static_cast<unsigned>(pets->GetSummonPrice(1))));
        mUi.lab_Money->SetTextA(std::to_string(static_cast<unsigned>(pets->GetSummonPrice(0))));
        mUi.lab_BigDia->SetTextA(std::to_string(static_cast<unsigned>(pets->GetSummonPrice(2))));
    }
    ShowControlIf(mUi.pan_HavePet, false, true);
}

// Hides or restores the purchase controls around a summon. It restores them in state 2 as well,
// where they do not belong, so novice code has to hide them again afterwards.
void PetSummonImpl::ChangeVisibleInSummon(bool visible) {
    for (ZoGUIControl* control :
         {static_cast<ZoGUIControl*>(mUi.btn_MoneyGot), static_cast<ZoGUIControl*>(mUi.btn_DiaGot),
          static_cast<ZoGUIControl*>(mUi.btn_BigDiaGot), static_cast<ZoGUIControl*>(mUi.btn_Closed),
          static_cast<ZoGUIControl*>(mUi.lab_Money), static_cast<ZoGUIControl*>(mUi.lab_Dia),
          static_cast<ZoGUIControl*>(mUi.lab_BigDia), static_cast<ZoGUIControl*>(mUi.lab_tips)}) {
        SetVisibleAtOnce(control, visible);
    }
    if (mState == 0) {
        if (visible) {
            // The tags are worked out afresh and not just made visible again, because the free
            // counts may have changed since they were hidden.
            SetFreeTags();
        } else {
            HideFreeTags();
        }
    } else if (mState == 2) {
        SetVisibleAtOnce(mUi.pan_petguidegot2, visible);
    }
}

void PetSummonImpl::SetButtonClickable(bool clickable) {
    for (ZoGUIControl* button : {mUi.btn_MoneyGot, mUi.btn_DiaGot, mUi.btn_Closed, mUi.btn_BigDiaGot, mUi.btn_OK}) {
        // Only hit testing changes here; whether the buttons can be seen is up to
        // ChangeVisibleInSummon.
        if (button != nullptr) button->mAcceptHits = clickable;
    }
    if (mState == 2) mUi.btn_FightGuide->mAcceptHits = clickable;
    // On entry from the lobby the heart button of the shared head panel is locked and unlocked
    // together with the page's buttons.
    if (mController == nullptr || !mController->IsEnteredFromLobby() || PanelCenter::self == nullptr) return;
    auto* head = ZoDynamicCast<PuzzleCommonHeadImpl>(PanelCenter::self->GetPanel(PanelType_PuzzleCommonHead, false));
    if (head == nullptr) return;
    head->Show(true);
    head->SetHeartButton(clickable);
}

// ---- Single summons ----

void PetSummonImpl::StartSummon(std::int32_t kind) {
    mBusy = true;
    SetButtonClickable(false);
    ChangeVisibleInSummon(false);
    // Stored before the request goes out, since AfterEggBrokeForNormal chooses its buttons by the
    // kind once the reply has come.
    mSummonKind = kind;
    if (mController != nullptr) mController->SummonPet(kind);
}

void PetSummonImpl::SummonPetSuccess(PetInfo* pet) {
    if (pet == nullptr) return;
    // Copied, because the pet is needed again when the egg animation ends and when btn_Change is
    // pressed, well after this call returns.
    mSummonedPet = *pet;
    BeginSummonPet();
}

void PetSummonImpl::BeginSummonPet() {
    if (!mSummonedPet) return;
    ShowControlIf(mUi.lab_AniEgg, false, true);
    // Without an egg-break animation to wait for, the pet shows at once.
    if (!ReplayShowAnims(mUi.lab_AniOpenEgg)) AfterEggBroke();
}

void PetSummonImpl::OnEventAnimStop(ZoGUIEventArgs& args) {
    BoundPage::OnEventAnimStop(args);
    ZoGUIControl* sender = args.mSender;
    if (sender == nullptr) return;
    // The end of the egg animation continues a single summon; the end of a birth animation reveals
    // the card of the cell it belongs to.
    if (sender == mUi.lab_AniOpenEgg) {
        AfterEggBroke();
        return;
    }
    for (int i = 0; i < kBatchCells; ++i) {
        if (sender == mUi.lab_anim_PetBirth[i]) {
            RevealCell(i);
            return;
        }
    }
}

void PetSummonImpl::AfterEggBroke() {
    // An animation end that comes when no pet is held, for instance after InitializeEggUI, is
    // ignored.
    if (!mSummonedPet) return;
    mBusy = false;
    if (mState == 2) {
        AfterEggBrokeForNovice();
    } else {
        // Any state but the novice's goes on as the plain page, so the page never stays locked.
        AfterEggBrokeForNormal();
    }
}

void PetSummonImpl::AfterEggBrokeForNormal() {
    if (!mSummonedPet) return;
    // This refers into mSummonedPet, so InitializeEggUI must not run before the last use of pet
    // below. The controller's refresh comes after that use.
    const PetInfo& pet = *mSummonedPet;
    // Kinds 3 and 4 are the free summons. After them the repeat button and its Back give way to
    // btn_SingleBack, so a free kind is not sent again from here.
    const bool free = mSummonKind == 3 || mSummonKind == 4;
    SetVisibleAtOnce(mUi.btn_PutInPet, !free);
    SetVisibleAtOnce(mUi.btn_Back, !free);
    SetVisibleAtOnce(mUi.btn_SingleBack, free);
    SetVisibleAtOnce(mUi.btn_Change, true);
    ShowControlIf(mUi.pan_NormalEgg, false, true);
    SetButtonClickable(true);
    ChangeVisibleInSummon(true);
    ShowControlIf(mUi.pan_HavePet, true, true);
    if (ZoGUILabelCondition* name = mUi.labc_PetName) {
        ShowControlIf(name, true, true);
        if (!name->mRenderTextList.empty()) {
            // The entry is copied and only its text replaced, which keeps the label's style.
            ZoGUILabelCondition::RenderText entry = name->mRenderTextList[0];
            entry.mText = ZoStringUtil::UTF8ToUnicode(pet.name);
            name->SetRenderText(0, entry);
        }
        name->SetIndex(0);
    }
    mUi.pan_HavePet_picc_Star->SetIndex(static_cast<unsigned long>(pet.GetStarLevel() - 1));
    if (PetSystem* pets = SignedInPets()) {
        pets->SetAnimationWithPetAvatar(mUi.lab_AniPet, 1, pet.typeId, 2.5f);
        // The pet system hears of the new pet once the egg has broken, not when the reply arrives.
        pets->OnNewPetBeBorn(pet.typeId);
    }
    ShowControlIf(mUi.lab_AniPet, true, true);
    mUi.lab_Attack->SetTextA(std::to_string(pet.GetAttackPower()));
    if (mController != nullptr) mController->RefreshPetHomeWnd(1);
}

// Undoes the lock of StartSummon. For the novice the order matters: mBusy must be cleared before
// InitUIForNovice reads it, and that call must follow ChangeVisibleInSummon to hide the purchase
// buttons it has just shown. The tutorial then starts its summon-again action.
void PetSummonImpl::SummonPetFail() {
    mBusy = false;
    SetButtonClickable(true);
    ChangeVisibleInSummon(true);
    if (mState == 2) {
        InitUIForNovice();
        if (VeyTutorial::self != nullptr) VeyTutorial::self->StartAction(kTutorialSummonAgain);
    }
}

// ---- The novice ----

void PetSummonImpl::InitUIForNovice() {
    for (ZoGUIControl* control :
         {static_cast<ZoGUIControl*>(mUi.btn_Change), static_cast<ZoGUIControl*>(mUi.btn_PutInPet),
          static_cast<ZoGUIControl*>(mUi.btn_MoneyGot), static_cast<ZoGUIControl*>(mUi.btn_DiaGot),
          static_cast<ZoGUIControl*>(mUi.btn_BigDiaGot), static_cast<ZoGUIControl*>(mUi.btn_Closed),
          static_cast<ZoGUIControl*>(mUi.lab_Money), static_cast<ZoGUIControl*>(mUi.lab_Dia),
          static_cast<ZoGUIControl*>(mUi.lab_BigDia), static_cast<ZoGUIControl*>(mUi.lab_tips)}) {
        SetVisibleAtOnce(control, false);
    }
    // The guide panel leads on to the first battle, so it waits until no summon is running and the
    // novice's pet has hatched. After a failed first summon mNovicePet is still false and the
    // panel stays hidden.
    SetVisibleAtOnce(mUi.pan_petguidegot2, !mBusy && mNovicePet);
}

// The guided summon is kind 0 whatever the free counts are; the check made for btn_MoneyGot is
// skipped.
void PetSummonImpl::OnFirstSummonPageA() { StartSummon(0); }

void PetSummonImpl::AfterEggBrokeForNovice() {
    mNovicePet = true;
    // The normal result has to run first: it shows the pet, but also the purchase and result
    // buttons, which the loop below hides so that btn_FightGuide is left as the way on.
    AfterEggBrokeForNormal();
    for (ZoGUIControl* control :
         {static_cast<ZoGUIControl*>(mUi.btn_MoneyGot), static_cast<ZoGUIControl*>(mUi.btn_DiaGot),
          static_cast<ZoGUIControl*>(mUi.btn_BigDiaGot), static_cast<ZoGUIControl*>(mUi.btn_Closed),
          static_cast<ZoGUIControl*>(mUi.lab_Money), static_cast<ZoGUIControl*>(mUi.lab_Dia),
          static_cast<ZoGUIControl*>(mUi.lab_BigDia), static_cast<ZoGUIControl*>(mUi.btn_Change),
          static_cast<ZoGUIControl*>(mUi.btn_PutInPet), static_cast<ZoGUIControl*>(mUi.btn_Back),
          static_cast<ZoGUIControl*>(mUi.btn_SingleBack), static_cast<ZoGUIControl*>(mUi.lab_tips)}) {
        SetVisibleAtOnce(control, false);
    }
    SetVisibleAtOnce(mUi.pan_petguidegot2, true);
    SetVisibleAtOnce(mUi.btn_FightGuide, true);
    SetVisibleAtOnce(mUi.lab_AniHand, true);
    SetVisibleAtOnce(mUi.lab_moretips, false);
}

void PetSummonImpl::OnStartNoviceBattle() {
    SetVisibleAtOnce(mUi.lab_moretips, false);
    if (SignedInPlayer() != nullptr) GameNetHandler::GetInstance()->ReqStartBattle({}, 0, false);
}

void PetSummonImpl::StartBattleForNoviceFail(int code) {
    SetVisibleAtOnce(mUi.pan_petguidegot2, true);
    SetVisibleAtOnce(mUi.lab_moretips, true);
    SetVisibleAtOnce(mUi.btn_FightGuide, true);
    // The click on btn_FightGuide made it inactive before the request; it is made active again so
    // the novice can retry.
    SetControlActive(mUi.btn_FightGuide, true);
    SetVisibleAtOnce(mUi.lab_AniHand, true);
    // Code -3 puts the update notice in the label; other codes leave the text it already has.
    if (code == -3) mUi.lab_moretips->SetTextA(UIText(kTextNeedUpdate));
}

// ---- Buttons ----

void PetSummonImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    BoundPage::OnEventButtonClick(args);
    ZoGUIControl* sender = args.mSender;
    if (sender == nullptr) return;
    if (sender == mUi.btn_MoneyGot) {
        PostPetEntityEvent(GameEvent_UiClickSound);
        // With one free coin summon or more the click sends kind 3, otherwise the priced kind 0.
        StartSummon(FreeCoins() >= 1 ? 3 : 0);
    } else if (sender == mUi.btn_DiaGot) {
        PostPetEntityEvent(GameEvent_UiClickSound);
        // The gift alone is enough for the free kind 4, even with a free count of 0; with neither,
        // kind 1 is sent.
        StartSummon(HasDiamondGift() || FreeDiamonds() >= 1 ? 4 : 1);
    } else if (sender == mUi.btn_BigDiaGot) {
        PostPetEntityEvent(GameEvent_UiClickSound);
        StartSummon(2);
    } else if (sender == mUi.btn_OK) {
        HidePetBatchResult();
    } else if (sender == mUi.btn_Change) {
        if (!mSummonedPet) return;
        PostPetEntityEvent(GameEvent_UiClickSound);
        // The pet's id has to be read before InitializeEggUI, which empties mSummonedPet.
        if (mController != nullptr) mController->EquitPet(mSummonedPet->petId, 0);
        InitializeEggUI();
    } else if (sender == mUi.btn_PutInPet) {
        PostPetEntityEvent(GameEvent_UiClickSound);
        mBusy = true;
        if (mController != nullptr && mController->SummonPet(mSummonKind)) {
            InitializeEggUI();
            SetButtonClickable(false);
            ChangeVisibleInSummon(false);
        }
    } else if (sender == mUi.btn_Closed) {
        PostPetEntityEvent(GameEvent_UiCloseSound);
        // Closing leaves the page, so the pet home window is refreshed before the back event is
        // posted. The two Back buttons below merely return to the closed egg.
        if (mController != nullptr) mController->RefreshPetHomeWnd(1);
        PostPetEntityEvent(GameEvent_PetBack);
    } else if (sender == mUi.btn_Back || sender == mUi.btn_SingleBack) {
        PostPetEntityEvent(GameEvent_UiClickSound);
        InitializeEggUI();
    } else if (sender == mUi.btn_FightGuide) {
        SetControlActive(mUi.btn_FightGuide, false);
        PostPetEntityEvent(GameEvent_UiClickSound);
        OnStartNoviceBattle();
    }
}

// ---- The ten-pet result ----

void PetSummonImpl::SummonBatchPetSuccess(PkgCS::CSPetBatchSummonRes* reply) {
    mBatchPets.clear();
    if (reply != nullptr && mController != nullptr) {
        for (std::uint32_t id : reply->petIds) {
            PetPackGrid* cell = mController->GetPetPackGridByPetIndentity(static_cast<int>(id));
            const PetInfo* pet = cell != nullptr ? cell->GetPetInfo() : nullptr;
            // Ids that the controller's pack does not know are dropped, so the result can hold
            // fewer pets than the reply; later steps go by the size of mBatchPets and not by the
            // reply's count.
            if (pet != nullptr) mBatchPets.push_back(*pet);
        }
    }
    ShowPetBatchResult(mBatchPets);
}

PetSummonImpl::BatchPetCellUI PetSummonImpl::BatchCell(int i) const {
    const auto n = static_cast<std::size_t>(i);
    // The values are positional and must stay in the field order of BatchPetCellUI.
    return {mUi.pan_pet[n],    mUi.pan_pet_picc_Star[n], mUi.lab_PetNameTrue[n],  mUi.lab_pethead[n],
            mUi.pic_Shadow[n], mUi.pic_DownBGland[n],    mUi.lab_anim_PetBirth[n]};
}

void PetSummonImpl::ShowPetBatchResult(const std::vector<PetInfo>& pets) {
    // SummonBatchPetSuccess passes mBatchPets itself, in which case there is nothing to copy.
    if (&pets != &mBatchPets) mBatchPets = pets;
    // OK stays away until RevealCell reaches the last pet of the list, so the list must not be
    // longer than kBatchCells.
    SetVisibleAtOnce(mUi.btn_OK, false);
    mBatchAnim = true;
    mBatchTime = 0.0f;
    const int found = static_cast<int>(mBatchPets.size());
    for (int i = 0; i < kBatchCells; ++i) {
        const BatchPetCellUI cell = BatchCell(i);
        // A cell without a pet of its own stays hidden.
        ShowControlIf(cell.pan_pet, i < found, true);
        for (ZoGUIControl* control :
             {static_cast<ZoGUIControl*>(cell.lab_pethead), static_cast<ZoGUIControl*>(cell.lab_PetNameTrue),
              static_cast<ZoGUIControl*>(cell.picc_Star), static_cast<ZoGUIControl*>(cell.pic_Shadow),
              static_cast<ZoGUIControl*>(cell.pic_DownBGland), static_cast<ZoGUIControl*>(cell.lab_anim_PetBirth)}) {
            ShowControlIf(control, false, true);
        }
    }
    ShowControlIf(mUi.pan_background, false, true);
    ShowControlIf(mUi.pan_10pet, true, true);
    ShowControlIf(mUi.lab_blackground, true, true);
    // With no pets RevealCell gets no card to show and would not unlock the page, so input and OK
    // are restored here.
    if (found == 0) {
        SetButtonClickable(true);
        SetVisibleAtOnce(mUi.btn_OK, true);
    }
}

// Starts one card per 100 ms of play time. A step starts the cells after the one reached at its
// beginning, up to the one reached at its end: from 0.25 s with dt 0.2 s, from is 2 and to is 4,
// so cells 3 and 4 start. A long frame thus starts several cells and skips none.
void PetSummonImpl::TryPetBatchAni(float dt) {
    if (!mBatchAnim) return;
    const float t0 = mBatchTime;
    const float t1 = t0 + dt;
    mBatchTime = t1;
    const int from = static_cast<int>(t0 * 1000.0f / 100.0f);
    const int to = std::min(static_cast<int>(t1 * 1000.0f / 100.0f), kBatchCells - 1);
    // The batch ends when a step begins past the last cell; the clock goes back to 0 for the next
    // one.
    if (from >= kBatchCells) {
        mBatchTime = 0.0f;
        mBatchAnim = false;
        return;
    }
    // The loop below begins after from, so cell 0 needs its own start while the clock is still at
    // 0.
    if (t0 == 0.0f) StartBirth(from);
    for (int i = from + 1; i <= to; ++i) StartBirth(i);
}

void PetSummonImpl::StartBirth(int i) {
    // The clock runs over all kBatchCells cells even when fewer pets were found; the surplus
    // indices stop here.
    if (i < 0 || i >= static_cast<int>(mBatchPets.size())) return;
    const PetInfo& pet = mBatchPets[static_cast<std::size_t>(i)];
    const BatchPetCellUI cell = BatchCell(i);
    PetSystem* pets = SignedInPets();
    if (pets != nullptr) {
        pets->SetAnimationWithPetAvatar(cell.lab_anim_PetBirth, 2, pet.typeId, 1.0f);
        pets->SetAnimationWithPetStartLevel(cell.lab_anim_PetBirth, 3, pet.GetStarLevel());
    }
    const bool waits = ReplayShowAnims(cell.lab_anim_PetBirth);
    cell.lab_anim_PetBirth->SetShowAnimPlay();
    // The name is already shown during the birth animation; avatar and stars follow in RevealCell.
    cell.lab_PetNameTrue->SetTextA(pet.name);
    ShowControlIf(cell.lab_PetNameTrue, true, true);
    // Without a birth animation to wait for, the card shows at once.
    if (!waits) RevealCell(i);
}

void PetSummonImpl::RevealCell(int i) {
    const int found = static_cast<int>(mBatchPets.size());
    if (i < 0 || i >= found) return;
    const PetInfo& pet = mBatchPets[static_cast<std::size_t>(i)];
    const BatchPetCellUI cell = BatchCell(i);
    ShowControlIf(cell.pan_pet, true, true);
    ShowControlIf(cell.lab_pethead, true, true);
    PetSystem* pets = SignedInPets();
    if (pets != nullptr) pets->SetPicWithPetAvatar(cell.lab_pethead, pet.typeId);
    ShowControlIf(cell.lab_PetNameTrue, true, true);
    cell.lab_PetNameTrue->SetTextA(pet.name);
    ShowControlIf(cell.picc_Star, true, true);
    cell.picc_Star->SetIndex(static_cast<unsigned long>(pet.GetStarLevel() - 1));
    ShowControlIf(cell.pic_Shadow, true, true);
    ShowControlIf(cell.pic_DownBGland, true, true);
    ShowControlIf(cell.lab_anim_PetBirth, false, true);
    // With 7 pets this is card 6. It gives input back and shows OK, which leads to
    // HidePetBatchResult.
    if (i == found - 1) {
        SetButtonClickable(true);
        SetVisibleAtOnce(mUi.btn_OK, true);
    }
}

void PetSummonImpl::HidePetBatchResult() {
    ShowControlIf(mUi.pan_background, true, true);
    ShowControlIf(mUi.pan_10pet, false, true);
    ShowControlIf(mUi.lab_blackground, false, true);
    InitializeEggUI();
    // Brings back the purchase controls that StartSummon hid; their input was already restored
    // before OK appeared.
    ChangeVisibleInSummon(true);
}

}  // namespace VeyGame
