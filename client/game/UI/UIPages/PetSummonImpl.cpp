/*
 * Takes a summon through lock, request, animation and unlock. A button click or the tutorial picks
 * a kind, StartSummon locks the page and hands the kind to the controller, and the answer comes
 * back through a success or a fail method. A single pet waits for the end of the egg animation,
 * while a batch is paced by Update and finished cell by cell. mSummonedPet and mBatchPets carry
 * the pets across those waits, so the later steps check them before drawing. mState chooses
 * between the plain flow and the novice's (2), which reuses the plain drawing and then hides what
 * the novice must not press.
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

const ZoRTTI PetSummonImpl::sRTTI("PetSummonImpl", &PetSummonDesign::sRTTI);

namespace {

// Shows the control with its show-bound animations, replaying them when it was shown already;
// true while one of them plays, so that its end will be announced.
bool ReplayShowAnims(ZoGUIControl* control) {
    // A null control counts as nothing to wait for, so the caller goes on by itself.
    if (control == nullptr) return false;
    control->Hide(false);
    control->Show(true);
    // The list is read after Show, because the answer must tell what this show started. Animations
    // bound to other events do not count.
    return std::any_of(control->mFireAnimList.begin(), control->mFireAnimList.end(), [](const ZoGUIActorRef* anim) {
        return anim->mFireEvent == ZoGUIEvent_Show && anim->WasPlay();
    });
}

}  // namespace

// The base binds first. The card's and the cover's controls are looked up inside their own panels,
// so pan_HavePet and pan_petguidegot2 must be found before their children.
void PetSummonImpl::OnLoadChildren(ZoGUIEventArgs& args) {
    PetSummonDesign::OnLoadChildren(args);
    mNewPet.pan_HavePet = FindControl<ZoGUIPanel>(this, "pan_HavePet");
    mNewPet.lab_Attack = FindControl<ZoGUILabel>(mNewPet.pan_HavePet, "lab_Attack");
    mNewPet.picc_Star = FindControl<ZoGUIPictureCondition>(mNewPet.pan_HavePet, "picc_Star");
    mNewPet.labc_PetName = FindControl<ZoGUILabelCondition>(mNewPet.pan_HavePet, "labc_PetName");
    mNewPet.lab_AniPet = FindControl<ZoGUILabel>(mNewPet.pan_HavePet, "lab_AniPet");
    mEgg.pan_NormalEgg = FindControl<ZoGUIPanel>(this, "pan_NormalEgg");
    mEgg.lab_AniEgg = FindControl<ZoGUILabel>(this, "lab_AniEgg");
    mEgg.lab_AniOpenEgg = FindControl<ZoGUILabel>(this, "lab_AniOpenEgg");
    mEgg.lab_Money = FindControl<ZoGUILabel>(this, "lab_Money");
    mEgg.lab_Dia = FindControl<ZoGUILabel>(this, "lab_Dia");
    mEgg.lab_BigDia = FindControl<ZoGUILabel>(this, "lab_BigDia");
    mCover.pan_petguidegot2 = FindControl<ZoGUIPanel>(this, "pan_petguidegot2");
    mCover.btn_FightGuide = FindControl<ZoGUIButton>(mCover.pan_petguidegot2, "btn_FightGuide");
    mCover.lab_AniHand = FindControl<ZoGUILabel>(mCover.pan_petguidegot2, "lab_AniHand");
    mCover.lab_moretips = FindControl<ZoGUILabel>(mCover.pan_petguidegot2, "lab_moretips");
    SetVisibleAtOnce(mCover.pan_petguidegot2, false);
}

void PetSummonImpl::Update(float seconds) {
    PetSummonDesign::Update(seconds);
    // The births have no timer of their own: they advance only with the seconds passed in here.
    TryPetBatchAni(seconds);
}

void PetSummonImpl::SettingShowPlay() {
    if (m_pan_background != nullptr && m_pan_background->mVisible) m_pan_background->SetShowAnimPlay();
}

// ---- The pet model's free summons ----

std::int32_t PetSummonImpl::FreeCoins() const {
    // Without a signed-in pet model the count is 0, so the coin tags stay hidden and a click on
    // the coin button asks for kind 0.
    PetSystem* pets = SignedInPets();
    return pets != nullptr ? pets->GetPetAttr().freeGoldSummons : 0;
}

std::int32_t PetSummonImpl::FreeDiamonds() const {
    PetSystem* pets = SignedInPets();
    return pets != nullptr ? pets->GetPetAttr().freeDiamondSummons : 0;
}

// The gift acts like a free diamond summon for the tag and for the kind a click picks, but it adds
// nothing to the number shown.
bool PetSummonImpl::HasDiamondGift() const {
    PetSystem* pets = SignedInPets();
    return pets != nullptr && pets->HaveGiftPetByDiamond();
}

// One free summon shows the tag alone, and the number joins it from two on. With 1 free coin
// summon there is a tag and no number; with 3 the number label reads 3.
void PetSummonImpl::SetFreeTags() {
    const std::int32_t coins = FreeCoins();
    const std::int32_t diamonds = FreeDiamonds();
    SetVisibleAtOnce(m_lab_MoneyFreePettag, coins >= 1);
    SetVisibleAtOnce(m_lab_Moneyheng, coins >= 1);
    SetVisibleAtOnce(m_lab_MoneyFreeNum, coins >= 2);
    if (m_lab_MoneyFreeNum != nullptr && coins >= 2) m_lab_MoneyFreeNum->SetTextA(std::to_string(coins));
    const bool diamondTag = HasDiamondGift() || diamonds >= 1;
    SetVisibleAtOnce(m_lab_DiaFreePettag, diamondTag);
    SetVisibleAtOnce(m_lab_Diaheng, diamondTag);
    // The gift can raise the tag while diamonds is 0, so the number has its own test and stays
    // hidden then.
    SetVisibleAtOnce(m_lab_DiaFreeNum, diamondTag && diamonds >= 2);
    if (m_lab_DiaFreeNum != nullptr && diamonds >= 2) m_lab_DiaFreeNum->SetTextA(std::to_string(diamonds));
}

void PetSummonImpl::HideFreeTags() {
    for (ZoGUIControl* tag : {m_lab_MoneyFreePettag, m_lab_Moneyheng, m_lab_MoneyFreeNum, m_lab_DiaFreePettag,
                              m_lab_Diaheng, m_lab_DiaFreeNum}) {
        SetVisibleAtOnce(tag, false);
    }
}

// ---- Views ----

void PetSummonImpl::OnEventShow(ZoGUIEventArgs& args) {
    PetSummonDesign::OnEventShow(args);
    // Show events whose sender is another control are ignored, otherwise a child being shown would
    // reset the tags or the novice's view.
    if (args.mSender != this) return;
    if (mState == 0) {
        SetFreeTags();
    } else if (mState == 2) {
        InitUIForNovice();
    }
}

void PetSummonImpl::InitializeEggUI() {
    ShowControlIf(mEgg.pan_NormalEgg, true, true);
    ShowControlIf(mEgg.lab_AniOpenEgg, false, true);
    ShowControlIf(mEgg.lab_AniEgg, true, true);
    // Forgetting the pet also disarms a late animation end: AfterEggBroke and BeginSummonPet do
    // nothing without one. A caller that still needs the pet must read it before coming here.
    mSummonedPet.reset();
    PetSystem* pets = SignedInPets();
    if (pets != nullptr) {
        if (mEgg.lab_Dia != nullptr)
            mEgg.lab_Dia->SetTextA(std::to_string(static_cast<unsigned>(pets->GetSummonPrice(1))));
        if (mEgg.lab_Money != nullptr)
            mEgg.lab_Money->SetTextA(std::to_string(static_cast<unsigned>(pets->GetSummonPrice(0))));
        if (mEgg.lab_BigDia != nullptr) {
            mEgg.lab_BigDia->SetTextA(std::to_string(static_cast<unsigned>(pets->GetSummonPrice(2))));
        }
    }
    ShowControlIf(mNewPet.pan_HavePet, false, true);
}

void PetSummonImpl::ChangeVisibleInSummon(bool visible) {
    for (ZoGUIControl* control : {static_cast<ZoGUIControl*>(m_btn_MoneyGot), static_cast<ZoGUIControl*>(m_btn_DiaGot),
                                  static_cast<ZoGUIControl*>(m_btn_BigDiaGot), static_cast<ZoGUIControl*>(m_btn_Closed),
                                  static_cast<ZoGUIControl*>(m_lab_Money), static_cast<ZoGUIControl*>(m_lab_Dia),
                                  static_cast<ZoGUIControl*>(m_lab_BigDia), static_cast<ZoGUIControl*>(m_lab_tips)}) {
        SetVisibleAtOnce(control, visible);
    }
    // The free tags depend on the counts, so showing works them out again instead of turning all
    // of them on. That also picks up a free summon just spent.
    if (mState == 0) {
        if (visible) {
            SetFreeTags();
        } else {
            HideFreeTags();
        }
    } else if (mState == 2) {
        SetVisibleAtOnce(mCover.pan_petguidegot2, visible);
    }
}

// Only hits are switched here; visibility is the business of ChangeVisibleInSummon. Each lock
// needs a later call with true, which comes from the card, the failure or the last revealed cell.
void PetSummonImpl::SetButtonClickable(bool clickable) {
    for (ZoGUIControl* button : {m_btn_MoneyGot, m_btn_DiaGot, m_btn_Closed, m_btn_BigDiaGot, m_btn_OK}) {
        if (button != nullptr) button->mAcceptHits = clickable;
    }
    if (mState == 2 && mCover.btn_FightGuide != nullptr) mCover.btn_FightGuide->mAcceptHits = clickable;
    // The common head belongs to the page only when it was entered from the lobby. Its heart
    // button is then locked and unlocked together with the page's own buttons.
    if (mController == nullptr || !mController->IsEnteredFromLobby() || PanelCenter::self == nullptr) return;
    auto* head = ZoDynamicCast<PuzzleCommonHeadImpl>(PanelCenter::self->GetPanel(PanelType_PuzzleCommonHead, false));
    if (head == nullptr) return;
    head->Show(true);
    head->SetHeartButton(clickable);
}

// ---- Single summons ----

void PetSummonImpl::StartSummon(std::int32_t kind) {
    // The page is locked and the kind stored before the controller is called, so a failure
    // reported from within that call would still have the last word and unlock the page.
    mBusy = true;
    SetButtonClickable(false);
    ChangeVisibleInSummon(false);
    mSummonKind = kind;
    if (mController != nullptr) mController->SummonPet(kind);
}

void PetSummonImpl::SummonPetSuccess(PetInfo* pet) {
    if (pet == nullptr) return;
    // The copy is what AfterEggBroke draws from once the animation has ended, when the caller's
    // pointer may no longer be valid.
    mSummonedPet = *pet;
    BeginSummonPet();
}

void PetSummonImpl::BeginSummonPet() {
    if (!mSummonedPet) return;
    // The idle egg gives way to the opening one, whose end arrives in OnEventAnimStop.
    ShowControlIf(mEgg.lab_AniEgg, false, true);
    // Without an egg-break animation to wait for, the pet shows at once.
    if (!ReplayShowAnims(mEgg.lab_AniOpenEgg)) AfterEggBroke();
}

// Two kinds of animation end matter here: the opening egg leads to the card, and a birth label
// leads to its own cell. Others go to the base only.
void PetSummonImpl::OnEventAnimStop(ZoGUIEventArgs& args) {
    PetSummonDesign::OnEventAnimStop(args);
    ZoGUIControl* sender = args.mSender;
    if (sender == nullptr) return;
    if (sender == mEgg.lab_AniOpenEgg) {
        AfterEggBroke();
        return;
    }
    for (int i = 0; i < kBatchCells; ++i) {
        if (sender == m_BatchCells[i].lab_anim_PetBirth) {
            RevealCell(i);
            return;
        }
    }
}

void PetSummonImpl::AfterEggBroke() {
    // The end may arrive after InitializeEggUI has dropped the pet; then there is nothing to show.
    if (!mSummonedPet) return;
    mBusy = false;
    if (mState == 2) {
        AfterEggBrokeForNovice();
    } else {
        // Any state but the novice's goes on as the plain page, so the page never stays locked.
        AfterEggBrokeForNormal();
    }
}

// Draws the card from mSummonedPet and unlocks the page. The novice's path runs it too and hides
// the surplus afterwards.
void PetSummonImpl::AfterEggBrokeForNormal() {
    if (!mSummonedPet) return;
    const PetInfo& pet = *mSummonedPet;
    // Kinds 3 and 4 are the free ones. m_btn_PutInPet repeats mSummonKind, so after a free summon
    // it is hidden and the single back button replaces the pair.
    const bool free = mSummonKind == 3 || mSummonKind == 4;
    SetVisibleAtOnce(m_btn_PutInPet, !free);
    SetVisibleAtOnce(m_btn_Back, !free);
    SetVisibleAtOnce(m_btn_SingleBack, free);
    SetVisibleAtOnce(m_btn_Change, true);
    ShowControlIf(mEgg.pan_NormalEgg, false, true);
    SetButtonClickable(true);
    ChangeVisibleInSummon(true);
    ShowControlIf(mNewPet.pan_HavePet, true, true);
    if (ZoGUILabelCondition* name = mNewPet.labc_PetName) {
        ShowControlIf(name, true, true);
        if (!name->mRenderTextList.empty()) {
            // Entry 0 is copied, given the new text and written back, so its other settings
            // survive. An empty list has no entry to change.
            ZoGUILabelCondition::RenderText entry = name->mRenderTextList[0];
            entry.mText = ZoStringUtil::UTF8ToUnicode(pet.name);
            name->SetRenderText(0, entry);
        }
        name->SetIndex(0);
    }
    // The picture index counts from 0: a pet of star level 3 selects index 2.
    if (mNewPet.picc_Star != nullptr) mNewPet.picc_Star->SetIndex(static_cast<unsigned long>(pet.GetStarLevel() - 1));
    if (PetSystem* pets = SignedInPets()) {
        if (mNewPet.lab_AniPet != nullptr) pets->SetAnimationWithPetAvatar(mNewPet.lab_AniPet, 1, pet.typeId, 2.5f);
        pets->OnNewPetBeBorn(pet.typeId);
    }
    ShowControlIf(mNewPet.lab_AniPet, true, true);
    if (mNewPet.lab_Attack != nullptr) mNewPet.lab_Attack->SetTextA(std::to_string(pet.GetAttackPower()));
    // The controller is told last, after the final use of pet, which refers into mSummonedPet and
    // would dangle if that were reset earlier.
    if (mController != nullptr) mController->RefreshPetHomeWnd(1);
}

void PetSummonImpl::SummonPetFail() {
    // Cleared first, because InitUIForNovice below reads it to decide on the cover.
    mBusy = false;
    SetButtonClickable(true);
    ChangeVisibleInSummon(true);
    if (mState == 2) {
        // ChangeVisibleInSummon has just shown the eggs' buttons and the cover, so the novice's
        // view must be restored after it. The tutorial then gets its action to summon again.
        InitUIForNovice();
        if (VeyTutorial::self != nullptr) VeyTutorial::self->StartAction(kTutorialSummonAgain);
    }
}

// ---- The novice ----

void PetSummonImpl::InitUIForNovice() {
    for (ZoGUIControl* control : {static_cast<ZoGUIControl*>(m_btn_Change), static_cast<ZoGUIControl*>(m_btn_PutInPet),
                                  static_cast<ZoGUIControl*>(m_btn_MoneyGot), static_cast<ZoGUIControl*>(m_btn_DiaGot),
                                  static_cast<ZoGUIControl*>(m_btn_BigDiaGot), static_cast<ZoGUIControl*>(m_btn_Closed),
                                  static_cast<ZoGUIControl*>(m_lab_Money), static_cast<ZoGUIControl*>(m_lab_Dia),
                                  static_cast<ZoGUIControl*>(m_lab_BigDia), static_cast<ZoGUIControl*>(m_lab_tips)}) {
        SetVisibleAtOnce(control, false);
    }
    // The cover leads to the battle, so it needs a pet already born and no summon under way. After
    // a failed first summon it stays hidden.
    SetVisibleAtOnce(mCover.pan_petguidegot2, !mBusy && mNovicePet);
}

// Kind 0 is asked for directly, without looking at the free counts as the coin button does.
void PetSummonImpl::OnFirstSummonPageA() { StartSummon(0); }

void PetSummonImpl::AfterEggBrokeForNovice() {
    // Remembered so that a later show of the page brings the cover back through InitUIForNovice.
    mNovicePet = true;
    // The plain path turns buttons and labels on, so the hiding below has to follow it; the other
    // way round the novice could leave or summon again.
    AfterEggBrokeForNormal();
    for (ZoGUIControl* control :
         {static_cast<ZoGUIControl*>(m_btn_MoneyGot), static_cast<ZoGUIControl*>(m_btn_DiaGot),
          static_cast<ZoGUIControl*>(m_btn_BigDiaGot), static_cast<ZoGUIControl*>(m_btn_Closed),
          static_cast<ZoGUIControl*>(m_lab_Money), static_cast<ZoGUIControl*>(m_lab_Dia),
          static_cast<ZoGUIControl*>(m_lab_BigDia), static_cast<ZoGUIControl*>(m_btn_Change),
          static_cast<ZoGUIControl*>(m_btn_PutInPet), static_cast<ZoGUIControl*>(m_btn_Back),
          static_cast<ZoGUIControl*>(m_btn_SingleBack), static_cast<ZoGUIControl*>(m_lab_tips)}) {
        SetVisibleAtOnce(control, false);
    }
    SetVisibleAtOnce(mCover.pan_petguidegot2, true);
    SetVisibleAtOnce(mCover.btn_FightGuide, true);
    SetVisibleAtOnce(mCover.lab_AniHand, true);
    SetVisibleAtOnce(mCover.lab_moretips, false);
}

void PetSummonImpl::OnStartNoviceBattle() {
    SetVisibleAtOnce(mCover.lab_moretips, false);
    if (SignedInPlayer() != nullptr) GameNetHandler::GetInstance()->ReqStartBattle({}, 0, false);
}

void PetSummonImpl::StartBattleForNoviceFail(int code) {
    SetVisibleAtOnce(mCover.pan_petguidegot2, true);
    SetVisibleAtOnce(mCover.lab_moretips, true);
    SetVisibleAtOnce(mCover.btn_FightGuide, true);
    // The click on this button switched it off, so it is made active again for another try.
    SetControlActive(mCover.btn_FightGuide, true);
    SetVisibleAtOnce(mCover.lab_AniHand, true);
    if (code == -3 && mCover.lab_moretips != nullptr) mCover.lab_moretips->SetTextA(UIText(kTextNeedUpdate));
}

// ---- Buttons ----

void PetSummonImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    PetSummonDesign::OnEventButtonClick(args);
    ZoGUIControl* sender = args.mSender;
    if (sender == nullptr) return;
    if (sender == m_btn_MoneyGot) {
        PostPetEntityEvent(GameEvent_UiClickSound);
        // With 2 free coin summons the kind is 3, with none it is 0. The diamond button chooses
        // between 4 and 1 likewise, and the gift alone is enough for 4.
        StartSummon(FreeCoins() >= 1 ? 3 : 0);
    } else if (sender == m_btn_DiaGot) {
        PostPetEntityEvent(GameEvent_UiClickSound);
        StartSummon(HasDiamondGift() || FreeDiamonds() >= 1 ? 4 : 1);
    } else if (sender == m_btn_BigDiaGot) {
        PostPetEntityEvent(GameEvent_UiClickSound);
        StartSummon(2);
    } else if (sender == m_btn_OK) {
        HidePetBatchResult();
    } else if (sender == m_btn_Change) {
        if (!mSummonedPet) return;
        PostPetEntityEvent(GameEvent_UiClickSound);
        // The pet's id is read before InitializeEggUI, which empties mSummonedPet.
        if (mController != nullptr) mController->EquitPet(mSummonedPet->petId, 0);
        InitializeEggUI();
    } else if (sender == m_btn_PutInPet) {
        PostPetEntityEvent(GameEvent_UiClickSound);
        mBusy = true;
        if (mController != nullptr && mController->SummonPet(mSummonKind)) {
            InitializeEggUI();
            SetButtonClickable(false);
            ChangeVisibleInSummon(false);
        }
    } else if (sender == m_btn_Closed) {
        PostPetEntityEvent(GameEvent_UiCloseSound);
        if (mController != nullptr) mController->RefreshPetHomeWnd(1);
        PostPetEntityEvent(GameEvent_PetBack);
    } else if (sender == m_btn_Back || sender == m_btn_SingleBack) {
        PostPetEntityEvent(GameEvent_UiClickSound);
        InitializeEggUI();
    } else if (sender == mCover.btn_FightGuide) {
        // Switched off before the request goes out, so a second tap cannot ask for another battle;
        // StartBattleForNoviceFail switches it on again.
        SetControlActive(mCover.btn_FightGuide, false);
        PostPetEntityEvent(GameEvent_UiClickSound);
        OnStartNoviceBattle();
    }
}

// ---- The ten-pet result ----

void PetSummonImpl::SummonBatchPetSuccess(PkgCS::CSPetBatchSummonRes* reply) {
    mBatchPets.clear();
    if (reply != nullptr && mController != nullptr) {
        // The reply holds ids only, so the pets must already be in the pack. An id without a cell
        // or a pet is skipped, and the others close up: 10 ids with 2 unknown give 8 cards.
        for (std::uint32_t id : reply->petIds) {
            PetPackGrid* cell = mController->GetPetPackGridByPetIndentity(static_cast<int>(id));
            const PetInfo* pet = cell != nullptr ? cell->GetPetInfo() : nullptr;
            if (pet != nullptr) mBatchPets.push_back(*pet);
        }
    }
    // A null reply or a missing controller ends up here with an empty list, which opens the panel
    // without cards.
    ShowPetBatchResult(mBatchPets);
}

void PetSummonImpl::ShowPetBatchResult(const std::vector<PetInfo>& pets) {
    // SummonBatchPetSuccess passes the member itself, which needs no copying.
    if (&pets != &mBatchPets) mBatchPets = pets;
    SetVisibleAtOnce(m_btn_OK, false);
    mBatchAnim = true;
    mBatchTime = 0.0f;
    const int found = static_cast<int>(mBatchPets.size());
    for (int i = 0; i < kBatchCells; ++i) {
        BatchPetCellUI& cell = m_BatchCells[i];
        // A cell without a pet of its own stays hidden.
        ShowControlIf(cell.pan_pet, i < found, true);
        for (ZoGUIControl* control :
             {static_cast<ZoGUIControl*>(cell.lab_pethead), static_cast<ZoGUIControl*>(cell.lab_PetNameTrue),
              static_cast<ZoGUIControl*>(cell.picc_Star), static_cast<ZoGUIControl*>(cell.pic_Shadow),
              static_cast<ZoGUIControl*>(cell.pic_DownBGland), static_cast<ZoGUIControl*>(cell.lab_anim_PetBirth)}) {
            ShowControlIf(control, false, true);
        }
    }
    ShowControlIf(m_pan_background, false, true);
    ShowControlIf(m_pan_10pet, true, true);
    ShowControlIf(m_lab_blackground, true, true);
    // With no cards RevealCell never reaches a last one, so the page is unlocked here.
    if (found == 0) {
        SetButtonClickable(true);
        SetVisibleAtOnce(m_btn_OK, true);
    }
}

// Turns the elapsed time into cell numbers, one per 100 ms, and starts every cell passed since the
// last step, so a slow frame skips none. From 0.25 s with a step of 0.2 s, from is 2 and to is 4,
// and cells 3 and 4 start.
void PetSummonImpl::TryPetBatchAni(float dt) {
    if (!mBatchAnim) return;
    const float t0 = mBatchTime;
    const float t1 = t0 + dt;
    mBatchTime = t1;
    const int from = static_cast<int>(t0 * 1000.0f / 100.0f);
    // Capped at the last cell, so a step that runs past the end still starts the cells left over.
    const int to = std::min(static_cast<int>(t1 * 1000.0f / 100.0f), kBatchCells - 1);
    // The run ends one step after the time has passed the last cell. Resetting the time lets the
    // next batch start from zero.
    if (from >= kBatchCells) {
        mBatchTime = 0.0f;
        mBatchAnim = false;
        return;
    }
    // The loop below starts after from, so cell 0 needs its own start on the first step.
    if (t0 == 0.0f) StartBirth(from);
    for (int i = from + 1; i <= to; ++i) StartBirth(i);
}

void PetSummonImpl::StartBirth(int i) {
    // The timer runs over all cells, even with fewer pets; numbers beyond the list stop here.
    if (i < 0 || i >= static_cast<int>(mBatchPets.size())) return;
    const PetInfo& pet = mBatchPets[static_cast<std::size_t>(i)];
    BatchPetCellUI& cell = m_BatchCells[i];
    PetSystem* pets = SignedInPets();
    if (pets != nullptr && cell.lab_anim_PetBirth != nullptr) {
        // The avatar and star animations are set before the replay, so that it plays them for this
        // pet.
        pets->SetAnimationWithPetAvatar(cell.lab_anim_PetBirth, 2, pet.typeId, 1.0f);
        pets->SetAnimationWithPetStartLevel(cell.lab_anim_PetBirth, 3, pet.GetStarLevel());
    }
    const bool waits = ReplayShowAnims(cell.lab_anim_PetBirth);
    if (cell.lab_anim_PetBirth != nullptr) cell.lab_anim_PetBirth->SetShowAnimPlay();
    if (cell.lab_PetNameTrue != nullptr) {
        cell.lab_PetNameTrue->SetTextA(pet.name);
        ShowControlIf(cell.lab_PetNameTrue, true, true);
    }
    // Without a birth animation to wait for, the card shows at once.
    if (!waits) RevealCell(i);
}

// Reached from the end of a birth animation, or straight from StartBirth. It writes the whole card
// again, so it relies on nothing StartBirth did.
void PetSummonImpl::RevealCell(int i) {
    const int found = static_cast<int>(mBatchPets.size());
    if (i < 0 || i >= found) return;
    const PetInfo& pet = mBatchPets[static_cast<std::size_t>(i)];
    BatchPetCellUI& cell = m_BatchCells[i];
    ShowControlIf(cell.pan_pet, true, true);
    ShowControlIf(cell.lab_pethead, true, true);
    PetSystem* pets = SignedInPets();
    if (pets != nullptr && cell.lab_pethead != nullptr) pets->SetPicWithPetAvatar(cell.lab_pethead, pet.typeId);
    ShowControlIf(cell.lab_PetNameTrue, true, true);
    if (cell.lab_PetNameTrue != nullptr) cell.lab_PetNameTrue->SetTextA(pet.name);
    ShowControlIf(cell.picc_Star, true, true);
    if (cell.picc_Star != nullptr) cell.picc_Star->SetIndex(static_cast<unsigned long>(pet.GetStarLevel() - 1));
    ShowControlIf(cell.pic_Shadow, true, true);
    ShowControlIf(cell.pic_DownBGland, true, true);
    ShowControlIf(cell.lab_anim_PetBirth, false, true);
    // The last card unlocks the page and shows OK: with 8 pets that is cell 7. The earlier cells
    // are not counted.
    if (i == found - 1) {
        SetButtonClickable(true);
        SetVisibleAtOnce(m_btn_OK, true);
    }
}

void PetSummonImpl::HidePetBatchResult() {
    ShowControlIf(m_pan_background, true, true);
    ShowControlIf(m_pan_10pet, false, true);
    ShowControlIf(m_lab_blackground, false, true);
    InitializeEggUI();
    // Brings back the buttons and prices StartSummon hid, and works out the free tags again.
    ChangeVisibleInSummon(true);
}

}  // namespace VeyGame
