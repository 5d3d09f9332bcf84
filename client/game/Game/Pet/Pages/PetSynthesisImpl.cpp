/*
 * Shows a host pet with what an upgrade would bring, lets the player choose pets to feed to it,
 * sends the request and plays the absorb animation. Host, candidates, chosen materials and
 * projected values live in the controller's preview, which is read afresh through Preview();
 * choices go through the controller's VicePetPackClickByID. An accepted request locks the page.
 * ShowUpgradeAnim then glides the list to a whole row, flies the chosen heads to the host and
 * bounces it. The end of the combine effect, and after a level gain that of the level-up effect,
 * leads to FinishUpgradeAnim, which unlocks and redraws the page.
 */
#include "PetSynthesisImpl.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "ControlLookup.h"
#include "Entity/EntityManager.h"
#include "GameEvent.h"
#include "NewGUIActorRef.h"
#include "PanelCenter.h"
#include "PetDetailInfoImpl.h"
#include "PetEvents.h"
#include "PetGrids.h"
#include "PetHomeWindowComp.h"
#include "PetHomeWindowImpl.h"
#include "PetPageModel.h"
#include "PetSystem.h"
#include "PetUpgradeVirtualInfo.h"
#include "Player.h"
#include "PopupGUI.h"
#include "PuzzleCommonHeadImpl.h"
#include "TextId.h"
#include "UIText.h"
#include "VeyTutorial.h"
#include "Zo2DSActor.h"
#include "ZoGUIActorKeyCtrlScroll.h"
#include "ZoGUIButton.h"
#include "ZoGUIEvent.h"
#include "ZoGUILabel.h"
#include "ZoGUILabelCondition.h"
#include "ZoGUIListBox.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIProgressBar.h"
#include "ZoMathWrap.h"
#include "ZoMemberSlot.h"

namespace VeyGame {

namespace {

void SynthesisBar(ZoGUIProgressBar* bar, float fraction) {
    if (bar != nullptr) bar->SetProgress(fraction);
}

// value / need, or 0 for a level the table lacks or that needs nothing.
float SynthesisFill(std::int32_t value, std::int32_t need) {
    // The ratio is not clamped here: 30 of 120 gives 0.25, and 150 of 120 would pass 1.25 on.
    return need > 0 ? static_cast<float>(value) / static_cast<float>(need) : 0.0f;
}

// A bonus bar pair: the present bonus against the best, and over it the projected one when it grows.
void SynthesisBonusBars(ZoGUIProgressBar* present, ZoGUIProgressBar* next, std::int32_t now, std::int32_t best,
                        std::int32_t after) {
    // A best bonus below 1 would make the divisions below meaningless or divide by zero, so both
    // bars are emptied and the projected one is hidden.
    if (best < 1) {
        SynthesisBar(present, 0.0f);
        SynthesisBar(next, 0.0f);
        HideControl(next);
        return;
    }
    // Both bars share the best bonus as their scale: with 20 now, 30 after and a best of 50 they
    // stand at 0.4 and 0.6.
    SynthesisBar(present, static_cast<float>(now) / static_cast<float>(best));
    if (now < after) {
        ShowControlIf(next, true);
        SynthesisBar(next, static_cast<float>(after) / static_cast<float>(best));
    } else {
        SynthesisBar(next, 0.0f);
        HideControl(next);
    }
}

void SynthesisAlign(ZoGUILabel* label, std::uint8_t align) {
    // An unchanged alignment returns early, which spares the label a redraw on each refresh of the
    // host's figures.
    if (label == nullptr || label->mTextAlign == align) return;
    label->mTextAlign = align;
    label->Redraw();
}

// GameEvent_AbsorbSound and GameEvent_AbsorbLevelUpSound carry the host's voice in their data word, with only the first
// flag set.
void PostSoundCue(std::int32_t id, std::int32_t sound) {
    // The sound number itself travels in the pointer-sized data word, so a receiver must cast it
    // back to an integer and not follow it as an address. The event lives on the stack and is gone
    // once this function returns.
    Talum::Event event(Talum::kEventTypeEntity, id, reinterpret_cast<void*>(static_cast<std::intptr_t>(sound)));
    event.mFlag = false;
    if (Talum::EntityManager::self != nullptr) Talum::EntityManager::self->OnEvent(&event);
}

// Gives the position in pixels, worked out against mAcceptPTLS; PlaceAt is the way back. The
// control must not be null.
ZoVector2 PixelPos(const ZoGUIControl* control) { return control->mRenderPT.ToReal(control->mAcceptPTLS); }

ZoVector2 PixelSize(const ZoGUIControl* control) { return control->mClientSZ.ToReal(control->mAcceptSZLS); }

// Moves a control to a pixel position; its position handler runs only when the position in its
// own units changes.
void PlaceAt(ZoGUIControl* control, const ZoVector2& pixels) {
    if (control == nullptr) return;
    ZoGUIUnitVec2 at = control->mRenderPT;
    at.ToUnit(control->mAcceptPTLS, pixels);
    if (at == control->mRenderPT) return;
    control->mRenderPT = at;
    // The position was written straight into the member, so the change has to be announced by hand
    // here.
    ZoGUIEventArgs changed(control, 0, 0);
    control->OnRenderPTChanged(changed);
}

// Rewinds the control's first animation and plays it; false when it has none to play, so that a
// wait on its end would never end.
bool ReplayFirstAnim(ZoGUIControl* control) {
    ZoGUIActorRef* anim = FireAnim(control, 0);
    // A reference without an actor counts as no animation, so callers go on at once instead of
    // waiting for a stop event.
    if (anim == nullptr || anim->GetActor() == nullptr) return false;
    anim->Reset();
    anim->mPlay = true;
    return true;
}

}  // namespace

const ZoRTTI PetSynthesisImpl::sRTTI("PetSynthesisImpl", &VeyWindow::sRTTI);

PetSynthesisImpl::~PetSynthesisImpl() {
    // The message boxes opened here carry slots bound to this page. Dropping them keeps a later
    // button press from calling into a destroyed object.
    if (PopupGUI::self != nullptr) PopupGUI::self->ForgetCallbacksOf(this);
}

void PetSynthesisImpl::OnBound() {
    // The resting positions are taken before an animation moves the controls. The target must be
    // known before InitVicePetAnimationUI, which copies it into the record.
    mHostHome = PixelPos(mUi.pic_AniPetIn);
    mAbsorbTarget = PixelPos(mUi.lab_AnipetMain);
    InitVicePetAnimationUI(mAnimUI);
}

void PetSynthesisImpl::SettingShowPlay() { mUi.pan_background->SetShowAnimPlay(); }

PetUpgradeVirtualInfo* PetSynthesisImpl::Preview() const {
    // The preview belongs to the controller and is not owned here. A non-null result also proves
    // that mController is set, and several methods below rely on that and check only the preview.
    return mController != nullptr ? &mController->GetUpgradeInfo() : nullptr;
}

int PetSynthesisImpl::CandidateCount() const {
    const PetUpgradeVirtualInfo* preview = Preview();
    // Without a controller the count is 0, so the page looks the same as with an empty pack.
    return preview != nullptr ? static_cast<int>(preview->mCandidates.size()) : 0;
}

void PetSynthesisImpl::OnEventShow(ZoGUIEventArgs& args) {
    BoundPage::OnEventShow(args);
    // A show event sent by another control passes through the base handler but must not rebuild
    // the list.
    if (args.mSender != this) return;
    InitPackGridList();
    HideControl(mUi.pic_AniCombine);
    // Drops the key frames of an earlier glide, so that the reopened list does not start from an
    // old scroll animation.
    if (mUi.ListC_Pet->mVScrollCtrl != nullptr) mUi.ListC_Pet->mVScrollCtrl->Clear();
}

// Sets up the portrait and name and restarts the portrait's animation. UpdateHostPetInfo does the
// figures alone, so that it can run after an absorb without restarting the portrait.
void PetSynthesisImpl::ShowHostPetInfo(PetUpgradeVirtualInfo* preview) {
    const PetInfo* host = preview != nullptr ? preview->GetHost() : nullptr;
    PetSystem* pets = SignedInPets();
    if (host != nullptr && pets != nullptr) {
        pets->SetAnimationWithPetAvatar(mUi.pic_AniPetIn, 0, host->typeId, 1.5f);
        ShowControlIf(mUi.pic_AniPetIn, true, true);
        RestartFireAnim(mUi.pic_AniPetIn, 0);
        mUi.lab_PetName->SetTextA(host->name);
    }
    UpdateHostPetInfo(preview);
}

// Works out each bonus at three levels: the present one, the species' maximum, and the one the
// chosen materials would reach. The bars compare the three, while the score and gold texts give
// the present bonus.
void PetSynthesisImpl::UpdateHostPetInfo(PetUpgradeVirtualInfo* preview) {
    const PetInfo* host = preview != nullptr ? preview->GetHost() : nullptr;
    PetSystem* pets = SignedInPets();
    const PetSpecies* species = host != nullptr && pets != nullptr ? pets->FindPetSpecies(host->typeId) : nullptr;
    // A species implies a host, and a host implies a preview and a signed-in pet system, so the
    // pointers below need no further checks. Without a species the controls keep what they showed.
    if (species == nullptr) return;

    const std::int32_t level = host->level;
    const std::int32_t exp = host->exp;
    const std::int32_t gain = preview->mLevelGain;
    const std::int32_t projected = preview->mExpAfter;
    // A host at level 7 with a projected gain of 2 is shown as level 9, and the experience need
    // below is that of level 9.
    const std::int32_t reached = level + gain;
    const std::int32_t maxLevel = species->maxLevel;
    const std::int32_t score = pets->GetSpeciesLevelScoreAdd(host->typeId, level);
    const std::int32_t bestScore = pets->GetSpeciesLevelScoreAdd(host->typeId, maxLevel);
    const std::int32_t nextScore = pets->GetSpeciesLevelScoreAdd(host->typeId, reached);
    const std::int32_t money = pets->GetSpeciesLevelMoneyAdd(host->typeId, level);
    const std::int32_t bestMoney = pets->GetSpeciesLevelMoneyAdd(host->typeId, maxLevel);
    const std::int32_t nextMoney = pets->GetSpeciesLevelMoneyAdd(host->typeId, reached);

    if (reached < maxLevel) {
        const std::int32_t need = pets->GetLevelUpExp(reached);
        for (ZoGUIControl* bar : {mUi.ProgressBar_level, mUi.PB_NextProgressBar, mUi.PB_ThirdProgressBar}) {
            ShowControlIf(bar, true);
        }
        // Without a level gain the first two bars share one scale: 40 experience now, 90 projected
        // and a need of 120 fill them to a third and to 0.75. With a gain, the old experience no
        // longer fits the reached level, so the first bar is emptied, the second filled, and the
        // third shows the progress within the new level.
        if (!preview->IsLevelUp()) {
            SynthesisBar(mUi.ProgressBar_level, SynthesisFill(exp, need));
            SynthesisBar(mUi.PB_NextProgressBar, SynthesisFill(projected, need));
            SynthesisBar(mUi.PB_ThirdProgressBar, 0.0f);
        } else {
            SynthesisBar(mUi.ProgressBar_level, 0.0f);
            SynthesisBar(mUi.PB_NextProgressBar, 1.0f);
            // A level just begun still shows a sliver.
            SynthesisBar(mUi.PB_ThirdProgressBar, projected == 0 ? 0.03f : SynthesisFill(projected, need));
        }
        // The text gives the projected experience, not the present one, so it changes as materials
        // are chosen.
        mUi.ProgressBar_level->SetTextA(std::to_string(projected) + "/" + std::to_string(need));
        HideControl(mUi.lab_LevelMAXTips);
    } else {
        SynthesisBar(mUi.ProgressBar_level, 1.0f);
        mUi.ProgressBar_level->SetTextA("Max");
        HideControl(mUi.PB_NextProgressBar);
        HideControl(mUi.PB_ThirdProgressBar);
        ShowControlIf(mUi.lab_LevelMAXTips, true);
    }
    // Tested against the present level, not the reached one: a host that the chosen materials
    // would bring to the maximum must still be able to take them.
    ShowControlIf(mUi.pan_LevelUPBtn, level < maxLevel);
    mUi.lab_PetLv->SetTextA(std::to_string(reached));

    mUi.lab_ScoreUP->SetTextA(UIText(kTextScorePlus) + PetDetailInfoImpl::BonusText(score));
    SynthesisBonusBars(mUi.PB_ScorePro, mUi.PB_NextScorePro, score, bestScore, nextScore);
    mUi.lab_MoneyUP->SetTextA(UIText(kTextGoldPlus) + PetDetailInfoImpl::BonusText(money));
    SynthesisBonusBars(mUi.PB_MoneyPro, mUi.PB_NextMoneyPro, money, bestMoney, nextMoney);

    mUi.lab_Attack->SetTextA(std::to_string(host->GetAttackPower()));
    SynthesisAlign(mUi.lab_Attack, 5);
    // The gain covers the levels still to come: 2 levels at a growth of 15 read "+30", and with
    // nothing gained it reads "+0".
    mUi.lab_AttackNext->SetTextA("+" + std::to_string(gain * species->attackGrow));
    SynthesisAlign(mUi.lab_AttackNext, 3);
}

// ---- The candidate grid ----

void PetSynthesisImpl::InitPackGridList() { PetHomeWindowImpl::InitPackGridRows(mUi.ListC_Pet, CandidateCount()); }

void PetSynthesisImpl::RefreshPetPack() {
    // The row count must match the candidates before rows are drawn, since the preview may have
    // gained or lost some since the last refresh.
    InitPackGridList();
    if (CandidateCount() == 0) {
        // With no candidates the list and its buttons make way for pan_havepet, whose button leads
        // to the summon page or back.
        for (ZoGUIControl* control :
             {static_cast<ZoGUIControl*>(mUi.ListC_Pet), static_cast<ZoGUIControl*>(mUi.pan_LevelUPBtn_btn_LevelUP),
              static_cast<ZoGUIControl*>(mUi.btn_AutoSelect), static_cast<ZoGUIControl*>(mUi.lab_PetLvUPtips)}) {
            ShowControlIf(control, false, true);
        }
        ShowControlIf(mUi.pan_havepet, true, true);
        return;
    }
    for (ZoGUIControl* control :
         {static_cast<ZoGUIControl*>(mUi.ListC_Pet), static_cast<ZoGUIControl*>(mUi.pan_LevelUPBtn_btn_LevelUP),
          static_cast<ZoGUIControl*>(mUi.btn_AutoSelect), static_cast<ZoGUIControl*>(mUi.lab_PetLvUPtips)}) {
        ShowControlIf(control, true, true);
    }
    ShowControlIf(mUi.pan_havepet, false, true);
    ZoGUIListBoxCol* list = mUi.ListC_Pet;
    // A negative start means that no row is on screen; rows that appear later are filled by
    // OnEventListBoxItemShow.
    if (list->GetViewStart() < 0) return;
    // GetViewFinal is the last row in view and is included.
    for (long row = list->GetViewStart(); row <= list->GetViewFinal(); ++row) {
        ShowRow(row, list->GetItem(static_cast<unsigned long>(row)));
    }
}

void PetSynthesisImpl::OnEventListBoxItemShow(ZoGUIEventArgs& args) {
    BoundPage::OnEventListBoxItemShow(args);
    if (args.mSender != mUi.ListC_Pet) return;
    // A row coming into view brings its number in the first parameter and its control in the
    // second. It is drawn from the preview at that moment, so choices made while it was out of
    // view show correctly.
    ShowRow(static_cast<long>(args.mParam1), reinterpret_cast<ZoGUIControl*>(args.mParam2));
}

void PetSynthesisImpl::ShowRow(long row, ZoGUIControl* item) {
    if (item == nullptr) return;
    for (int column = 0; column < kColumns; ++column) {
        // Candidates run left to right, then down: with four cells a row, row 2 and column 3 is
        // candidate 11.
        ShowCell(PackCellOfRow<PetComRowBinder>(item, column), static_cast<int>(row) * kColumns + column);
    }
}

void PetSynthesisImpl::ShowCell(ZoGUIPanel* panel, int index) {
    if (panel == nullptr) return;
    const PetUpgradeVirtualInfo* preview = Preview();
    // The last row may be partly filled, so an index past the candidates gives a null cell.
    // ShowCellPanel is still called with it and its answer ends the drawing.
    PetPackGrid* cell = preview != nullptr && index >= 0 && index < CandidateCount()
                            ? preview->mCandidates[static_cast<std::size_t>(index)]
                            : nullptr;
    if (!PetHomeWindowImpl::ShowCellPanel(panel, cell)) return;
    PetPackGridUI record;
    if (!GetPackGridUIByPan(panel, record)) return;
    // The panel may still show an earlier candidate, so it is emptied before it is filled.
    PetHomeWindowImpl::SetPackGridEmpty(record);
    if (cell->HasPet()) AddPetInPackGrid(*cell, record);
    // The selection look comes last: AddPetInPackGrid sets the name and level labels to index 0,
    // which would undo the index 1 of a chosen cell.
    if (cell->IsSelect()) {
        SelectPetPackGrid(record, true);
    } else {
        UnSelectPetPackGrid(record, true);
    }
}

// Finds the row that holds the panel and the panel's column in it, then picks that column's entry
// from each of the row's arrays. The record borrows its pointers from the row. When the panel is
// not a cell the result is false and the record is left untouched.
bool PetSynthesisImpl::GetPackGridUIByPan(ZoGUIControl* panel, PetPackGridUI& record) {
    PetComRowBinder row;
    const int column = BindRowOfCell(panel, row);
    if (column < 0) return false;
    const auto i = static_cast<std::size_t>(column);
    record = PetPackGridUI{};
    record.lab_bringtag = row.lab_bringtag[i];
    record.lab_EXPtag = row.lab_EXPtag[i];
    record.lab_Maxlv = row.lab_Maxlv[i];
    record.picc_Star = row.picc_Star[i];
    record.lab_pethead = row.lab_pethead[i];
    record.labc_PetName = row.labc_PetName[i];
    record.labc_Petlv = row.labc_Petlv[i];
    record.pic_unseleced = row.pic_unseleced[i];
    record.pan_seleced = row.pan_seleced[i];
    record.pic_unselcedBG = row.pic_unselcedBG[i];
    record.pic_selecedBG = row.pic_selecedBG[i];
    return true;
}

void PetSynthesisImpl::AddPetInPackGrid(const PetPackGrid& cell, PetPackGridUI& record) {
    const PetInfo* pet = cell.GetPetInfo();
    if (pet == nullptr) return;
    // The home grid's fill, whose maximum-level mark this page decides again below.
    PetHomeWindowImpl::AddPetInPackGrid(cell, record);
    if (record.labc_PetName != nullptr) record.labc_PetName->SetIndex(0);
    if (record.labc_Petlv != nullptr) record.labc_Petlv->SetIndex(0);
    PetSystem* pets = SignedInPets();
    const PetSpecies* species = pets != nullptr ? pets->FindPetSpecies(pet->typeId) : nullptr;
    if (species == nullptr) return;
    // Species with feedKind 1 get the EXP tag in place of the maximum-level mark, whatever their
    // level. OnButtonClickAutoSelect takes them whatever their star, and ConfirmToSynthesisPets
    // leaves them out of its three-star counts.
    if (species->feedKind == 1) {
        ShowControlIf(record.lab_EXPtag, true);
        HideControl(record.lab_Maxlv);
    } else {
        HideControl(record.lab_EXPtag);
        ShowControlIf(record.lab_Maxlv, pet->level >= species->maxLevel);
    }
}

void PetSynthesisImpl::SelectPetPackGrid(PetPackGridUI& r, bool play) {
    ShowControlIf(r.pan_seleced, true, play);
    HideControl(r.pic_unseleced);
    HideControl(r.pic_unselcedBG);
    ShowControlIf(r.pic_selecedBG, true);
    if (r.labc_Petlv != nullptr) r.labc_Petlv->SetIndex(1);
    if (r.labc_PetName != nullptr) r.labc_PetName->SetIndex(1);
    HideControl(r.lab_bringtag);
}

void PetSynthesisImpl::UnSelectPetPackGrid(PetPackGridUI& r, bool play) {
    ShowControlIf(r.pan_seleced, false, play);
    ShowControlIf(r.pic_unseleced, true);
    ShowControlIf(r.pic_unselcedBG, true);
    HideControl(r.pic_selecedBG);
    if (r.labc_Petlv != nullptr) r.labc_Petlv->SetIndex(0);
    if (r.labc_PetName != nullptr) r.labc_PetName->SetIndex(0);
}

// Changes the look alone, not the cell's own flag. A cell scrolled out of view has no panel to
// change; ShowCell gives it the right look from IsSelect() when its row comes back.
void PetSynthesisImpl::SelectPetPackGrid(PetPackGrid& cell, bool play) {
    if (!cell.HasPet()) return;
    PetPackGridUI record;
    if (GetPackGridUIByPan(GetPackPanByPackGridID(cell.mGridId), record)) SelectPetPackGrid(record, play);
}

void PetSynthesisImpl::UnSelectPetPackGrid(PetPackGrid& cell, bool play) {
    if (!cell.HasPet()) return;
    PetPackGridUI record;
    if (GetPackGridUIByPan(GetPackPanByPackGridID(cell.mGridId), record)) UnSelectPetPackGrid(record, play);
}

ZoGUIPanel* PetSynthesisImpl::GetPackPanByPackGridID(std::int32_t cellId) const {
    ZoGUIListBoxCol* list = mUi.ListC_Pet;
    if (list == nullptr || list->GetViewStart() < 0) return nullptr;
    const int n = CandidateCount();
    // Panels carry their cell's grid id as text in mUserText, so the id is turned into text once
    // and compared with the panels in view.
    const std::string id = std::to_string(cellId);
    for (long row = list->GetViewStart(); row <= list->GetViewFinal(); ++row) {
        ZoGUIControl* item = list->GetItem(static_cast<unsigned long>(row));
        for (int column = 0; item != nullptr && column < kColumns; ++column) {
            auto* panel = PackCellOfRow<PetComRowBinder>(item, column);
            // The index test keeps a panel beyond the last candidate from matching by an id left
            // in it earlier.
            if (panel != nullptr && row * kColumns + column < n && panel->mUserText == id) return panel;
        }
    }
    return nullptr;
}

// ---- Choosing by touch ----

void PetSynthesisImpl::OnEventMouseDown(ZoGUIEventArgs& args) {
    BoundPage::OnEventMouseDown(args);
    ZoGUIControl* sender = args.mSender;
    // A press outside the list forgets the pressed cell, so a release that follows cannot count as
    // a tap on it.
    if (sender == nullptr || !mUi.ListC_Pet->WasDescendant(sender)) {
        mPressedCell = nullptr;
        return;
    }
    // A press on something in the list that is not a panel leaves this null, and the release then
    // does nothing.
    mPressedCell = ZoDynamicCast<ZoGUIPanel>(sender);
    if (const auto* mouse = dynamic_cast<const ZoGUIMouseEventArgs*>(&args)) mTouchPoint = mouse->mPoint;
}

void PetSynthesisImpl::OnEventMouseRise(ZoGUIEventArgs& args) {
    BoundPage::OnEventMouseRise(args);
    ZoGUIControl* sender = args.mSender;
    if (sender == nullptr || !mUi.ListC_Pet->WasDescendant(sender)) {
        mPressedCell = nullptr;
        return;
    }
    if (mPressedCell == nullptr) return;
    const auto* mouse = dynamic_cast<const ZoGUIMouseEventArgs*>(&args);
    // Without mouse data the release is taken to be at the press point, so the distance is 0 and
    // it counts as a tap.
    const ZoVector2 release = mouse != nullptr ? mouse->mPoint : mTouchPoint;
    const float dx = release.x - mTouchPoint.x;
    const float dy = release.y - mTouchPoint.y;
    const float distance = ZoMathWrap::Sqrt(dx * dx + dy * dy);
    mTouchPoint = release;
    // A tap may wander by less than a third of the cell's height, cut to whole pixels: a cell 100
    // pixels high allows anything under 33. From there on the movement is a scroll of the list and
    // chooses nothing.
    const int threshold = static_cast<int>(PixelSize(mPressedCell).y / 3.0f);
    if (distance >= static_cast<float>(threshold)) return;
    PetPackGridUI record;
    if (!GetPackGridUIByPan(mPressedCell, record)) return;
    // The tap goes to the cell that was pressed, even when the finger was lifted over its
    // neighbour.
    PetPackGrid* cell = PetHomeWindowImpl::CellOfPanel(mPressedCell, mController);
    if (cell != nullptr) mController->VicePetPackClickByID(cell->mGridId, true);
    // Reported after the toggle, so that the tutorial's next step finds the choice already made.
    if (mState == 1 && VeyTutorial::self != nullptr) VeyTutorial::self->StepAction(kTutorialAction);
}

// ---- Buttons ----

void PetSynthesisImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    BoundPage::OnEventButtonClick(args);
    ZoGUIControl* sender = args.mSender;
    if (sender == nullptr) return;
    if (sender == mUi.btn_Back) {
        PostPetEntityEvent(GameEvent_UiCloseSound);
        PostPetEntityEvent(GameEvent_PetBack);
    } else if (sender == mUi.pan_LevelUPBtn_btn_LevelUP) {
        PetUpgradeVirtualInfo* preview = Preview();
        if (preview == nullptr || preview->GetHost() == nullptr) return;
        // Three outcomes: nothing chosen gives a message, materials the controller wants confirmed
        // give a question, and the rest are sent at once.
        if (preview->mMaterials.empty()) {
            if (PopupGUI::self != nullptr)
                PopupGUI::self->ShowMessage(kMessageTypePopUpQu, {UIText(kTextNothingChosen)}, kMessageButtonOk);
        } else if (mController->ShouldConfirmSynthesis(preview->mMaterials)) {
            ShowMessageToEatThreeStarPet();
        } else {
            SendSynthesis();
        }
    } else if (sender == mUi.pan_havepet_btn_LevelUP) {
        if (mController == nullptr) return;
        // The state does not go to EnterSummon unchanged: 0 passes 0, 1 passes 2 and 2 passes 1.
        // State 3 goes back instead, and other states do nothing.
        switch (mState) {
            case 0:
                mController->EnterSummon(true, 0, true);
                break;
            case 1:
                mController->EnterSummon(true, 2, true);
                break;
            case 2:
                mController->EnterSummon(true, 1, true);
                break;
            case 3:
                PostPetEntityEvent(GameEvent_PetBack);
                break;
            default:
                break;
        }
    } else if (sender == mUi.btn_AutoSelect) {
        OnButtonClickAutoSelect();
    }
}

void PetSynthesisImpl::SendSynthesis() {
    PetUpgradeVirtualInfo* preview = Preview();
    // Checked again because a confirmation arrives some time after the button press, and the
    // preview may have changed in between.
    if (preview == nullptr || preview->GetHost() == nullptr) return;
    // Locked only once the request is on its way: a refused send would leave the page locked
    // with nothing to unlock it.
    if (mController->PetSynthesis(preview->mHostPetId, preview->mMaterials)) LockScreen(true);
}

void PetSynthesisImpl::OnButtonClickAutoSelect() {
    PetUpgradeVirtualInfo* preview = Preview();
    PetSystem* pets = SignedInPets();
    if (preview == nullptr || pets == nullptr) return;
    // A toggle changes only the cells' flags and the preview, never the candidate list itself.
    const std::vector<PetPackGrid*> candidates = preview->mCandidates;
    // Earlier choices are cleared first, so the result depends on the candidates alone. A null
    // cell ends the walk.
    for (PetPackGrid* cell : candidates) {
        if (cell == nullptr) break;
        if (cell->IsSelect()) mController->VicePetPackClickByID(cell->mGridId, false);
    }
    int chosen = 0;
    for (PetPackGrid* cell : candidates) {
        // At most twenty pets are chosen. Each toggle updates the preview, so mAtMax is read again
        // on every pass, and the choosing stops as soon as the host would reach its maximum and
        // further pets would be wasted.
        if (cell == nullptr || chosen > 19 || !cell->HasPet() || preview->mAtMax) break;
        const PetInfo* pet = cell->GetPetInfo();
        const PetSpecies* species = pet != nullptr ? pets->FindPetSpecies(pet->typeId) : nullptr;
        const int star = pet != nullptr ? pet->GetStarLevel() : 0;
        // Takes pets of one or two stars, and those with feedKind 1 whatever their star. Pets of
        // three or more stars are left for the player to choose by hand.
        if (star == 1 || star == 2 || (species != nullptr && species->feedKind == 1)) {
            mController->VicePetPackClickByID(cell->mGridId, false);
            ++chosen;
        }
    }
    if (chosen > 0 || PopupGUI::self == nullptr) return;
    PopupGUI::self->ShowMessage(
        kMessageTypePopUpQu, {UIText(kTextNothingCheap)}, kMessageButtonOk, kMessageButtonLater,
        new ZoMemberSlot2<PetSynthesisImpl, int, void*>(this, &PetSynthesisImpl::OnGotoSummonPet));
}

void PetSynthesisImpl::OnGotoSummonPet(int result, void*) {
    // Result 0 accepts the offer to go and summon; another answer leaves the page as it is.
    if (result == 0 && mController != nullptr) mController->EnterSummon(true, 0, true);
}

void PetSynthesisImpl::ShowMessageToEatThreeStarPet() {
    // Without the popup the question cannot be asked, so nothing is sent.
    if (PopupGUI::self == nullptr) return;
    MessageInfo info;
    info.type = kMessageTypePopUpQu;
    info.texts = {UIText(kTextConfirmFirst), UIText(kTextConfirmSecond)};
    info.kind1 = kMessageButtonDone;
    info.kind2 = kMessageButtonStart;
    info.buttonCallback =
        new ZoMemberSlot2<PetSynthesisImpl, int, void*>(this, &PetSynthesisImpl::ConfirmToSynthesisPets);
    PopupGUI::self->ShowMessage(info);
}

void PetSynthesisImpl::ConfirmToSynthesisPets(int result, void*) {
    PetUpgradeVirtualInfo* preview = Preview();
    PetSystem* pets = SignedInPets();
    // The message may have stood open for a while, so the host and the materials are looked up
    // anew before anything is counted or sent.
    if (result != 0 || preview == nullptr || preview->GetHost() == nullptr || preview->mMaterials.empty()) return;
    bool threeStar = false;
    bool threeOrMore = false;
    for (std::int32_t petId : preview->mMaterials) {
        if (petId == -1 || pets == nullptr) continue;
        PetPackGrid* cell = mController->GetPetPackGridByPetIndentity(petId);
        const PetInfo* pet = cell != nullptr ? cell->GetPetInfo() : nullptr;
        const PetSpecies* species = pet != nullptr ? pets->FindPetSpecies(pet->typeId) : nullptr;
        if (species == nullptr || species->feedKind == 1) continue;
        // One flag is for exactly three stars, the other for three or more: a four-star pet sets
        // only the second.
        threeStar = threeStar || pet->GetStarLevel() == 3;
        threeOrMore = threeOrMore || pet->GetStarLevel() >= 3;
    }
    // The counts go up once per synthesis, not once per pet: feeding three three-star pets adds 1
    // to each of the two.
    if (threeStar) mController->SaveEatThreeStartTime(mController->GetEatThreeStartTime() + 1);
    if (threeOrMore) mController->SaveEatThreeAboveStartTime(mController->GetEatThreeAboveStartTime() + 1);
    SendSynthesis();
}

// ---- The lock ----

void PetSynthesisImpl::LockScreen(bool lock) {
    // SendSynthesis takes the lock and FinishUpgradeAnim gives it back, so each path through the
    // animation has to end there or the page stays locked.
    mLocked = lock;
    SetVisibleAtOnce(mUi.pan_LevelUPBtn, !lock);
    SetControlActive(mUi.btn_Back, !lock);
    SetControlActive(mUi.ListC_Pet, !lock);
    if (PanelCenter::self == nullptr) return;
    auto* head = ZoDynamicCast<PuzzleCommonHeadImpl>(PanelCenter::self->GetPanel(PanelType_PuzzleCommonHead, false));
    if (head == nullptr) return;
    // The head is shown both when locking and when unlocking; the heart button alone follows the
    // lock.
    head->Show(true);
    head->SetHeartButton(!lock);
}

// ---- The tutorial ----

void PetSynthesisImpl::OnFirstUpgradeHeadClick() {
    if (mController == nullptr) return;
    PetPackGrid* cell = mController->GetPetPackGridByIndex(0);
    PetBattleGrid* lead = mController->GetPetBattleGridByIndex(0);
    // When the first pack cell holds the lead battle pet, the second is taken instead, so that the
    // tutorial does not feed the lead to the host.
    if (cell != nullptr && lead != nullptr && cell->mPetId == lead->mPetId)
        cell = mController->GetPetPackGridByIndex(1);
    // Without the cell there is nothing to choose.
    if (cell != nullptr) mController->VicePetPackClickByID(cell->mGridId, true);
}

void PetSynthesisImpl::OnFirstUpgradePageA() {
    if (PanelCenter::self != nullptr) {
        SetControlActive(PanelCenter::self->GetPanel(PanelType_PuzzleCommonHead, false), true);
    }
    // Leaving state 1 stops OnEventMouseRise from stepping the tutorial on further taps. It
    // happens even when nothing can be sent below.
    mState = 0;
    PetUpgradeVirtualInfo* preview = Preview();
    if (preview == nullptr || preview->GetHost() == nullptr) return;
    if (preview->mMaterials.empty()) {
        if (PopupGUI::self != nullptr)
            PopupGUI::self->ShowMessage(kMessageTypePopUpQu, {UIText(kTextNothingChosen)}, kMessageButtonOk);
        return;
    }
    // The tutorial goes straight to the request and skips the confirmation that the upgrade button
    // may ask for.
    SendSynthesis();
}

// ---- The absorb animation ----

void PetSynthesisImpl::InitVicePetAnimationUI(VicePetAnimationUI& record) {
    record.pan_Anicompose = mUi.pan_Anicompose;
    record.target = mAbsorbTarget;
    for (int i = 0; i < VicePetAnimationUI::kSlots; ++i) {
        VicePetAnimationController& slot = record.slots[i];
        const auto n = static_cast<std::size_t>(i);
        slot.panel = mUi.pan_Anipet[n];
        // This is the panel's resting place, where its flight begins and where EndVicePetAnim puts
        // it back. It must therefore be read while no flight is under way.
        slot.start = PixelPos(slot.panel);
        slot.avatar = mUi.lab_AnipetCo[n];
        slot.effect = mUi.lab_AnipetEff[n];
        slot.active = false;
    }
}

void PetSynthesisImpl::ShowUpgradeAnim(std::vector<int>) {
    const bool gliding = StandardizePetPack();
    // The chosen cells are noted by row and column, not by pixels, so the glide does not make them
    // stale. StartVicePetAnim matches them to the flying slots once the list has come to rest.
    GetAniPetPackGrids();
    // Without a glide to wait for, the rest starts at once.
    if (!gliding) ShowUpgradeAnim();
}

bool PetSynthesisImpl::StandardizePetPack() {
    ZoGUIListBoxCol* list = mUi.ListC_Pet;
    // False tells the caller that no glide will run, and so no stop event will come.
    if (list == nullptr || list->mItemTemplateCtrl == nullptr || list->mVScrollCtrl == nullptr) return false;
    const long v = list->mVScrollValue;
    const long s = std::max(0l, list->GetViewStart());
    // The distance from one row to the next: the height of the item template plus the vertical
    // gap.
    const long p = list->mVertGrap + static_cast<long>(PixelSize(list->mItemTemplateCtrl).y);
    // Rounds to the nearer row edge: with rows 100 apart and row 2 first in view, a scroll value
    // of 240 goes back to 200 and 260 goes on to 300. Exactly half way goes back.
    const long target =
        static_cast<double>(v) > static_cast<double>(s * p) + static_cast<double>(p) / 2.0 ? (s + 1) * p : s * p;
    ZoGUIActorKeyCtrlScroll* keys = list->mVScrollCtrl;
    keys->Clear();
    keys->mKeyFrames = {0, 5};
    keys->mValues = {static_cast<std::int32_t>(v), static_cast<std::int32_t>(target)};
    // The handler is in place before the glide starts, because its call is what starts the rest of
    // the animation.
    keys->SetStopHandler(new ZoGUIEventHandlerMem<PetSynthesisImpl>(this, &PetSynthesisImpl::OnEventScrollAnimStop));
    keys->SetPlay(true);
    return true;
}

void PetSynthesisImpl::GetAniPetPackGrids() {
    mAniCells.clear();
    ZoGUIListBoxCol* list = mUi.ListC_Pet;
    if (list == nullptr || list->GetViewStart() < 0) return;
    for (long row = list->GetViewStart(); row <= list->GetViewFinal(); ++row) {
        ZoGUIListBoxAdvItem* item = list->GetItem(static_cast<unsigned long>(row));
        for (int column = 0; item != nullptr && column < kColumns; ++column) {
            auto* panel = PackCellOfRow<PetComRowBinder>(item, column);
            PetPackGridUI record;
            if (!GetPackGridUIByPan(panel, record)) continue;
            // Goes by what is on screen, not by the cells' flags: the panel must be visible and
            // its selection mark shown.
            if (record.pan_seleced != nullptr && record.pan_seleced->mVisible && panel->mVisible) {
                // The column goes into x and the list row into y; StartVicePetAnim reads them back
                // in that order.
                mAniCells.emplace_back(static_cast<float>(column), static_cast<float>(item->GetIndex()));
            }
        }
    }
}

void PetSynthesisImpl::OnEventScrollAnimStop(ZoGUIEventArgs&) {
    // The glide's handler goes with it: a later scroll animation must not start the absorb again.
    if (mUi.ListC_Pet->mVScrollCtrl != nullptr) mUi.ListC_Pet->mVScrollCtrl->SetStopHandler(nullptr);
    ShowUpgradeAnim();
}

void PetSynthesisImpl::ShowUpgradeAnim() {
    ShowControlIf(mUi.pic_AniCombine, true);
    const bool combining = ReplayFirstAnim(mUi.pic_AniCombine);
    mBounceRunning = true;
    mSpeed = mLaunchSpeed;
    mBounceClock = 0.0f;
    mHoldDone = false;
    mHolding = false;
    mHoldClock = 0.0f;
    // Comes before a possible immediate AfterCombine, whose refresh redraws the rows that the
    // flying heads are copied from.
    StartVicePetAnim();
    // The combine effect's end releases the page; without one to wait for, it ends now.
    if (!combining) AfterCombine();
}

void PetSynthesisImpl::StartVicePetAnim() {
    mFlightClock = 0.0f;
    mFlightRunning = true;
    ShowControlIf(mAnimUI.pan_Anicompose, true);
    ZoGUIListBoxCol* list = mUi.ListC_Pet;
    const long first = list != nullptr ? std::max(0l, list->GetViewStart()) : 0;
    for (const ZoVector2& at : mAniCells) {
        const int column = static_cast<int>(at.x);
        const long row = static_cast<long>(at.y);
        // The slot counts from the first row in view: with four cells a row and row 3 first, row 4
        // and column 1 is 16 + 1 - 12 = slot 5.
        const long k = row * kColumns + column - kColumns * first;
        // Only the first two rows on screen fly.
        if (k < 0 || k >= VicePetAnimationUI::kSlots) continue;
        VicePetAnimationController& slot = mAnimUI.slots[k];
        slot.active = true;
        // The controls are hidden before they are shown, so that Show(true) starts from the hidden
        // state even if an earlier flight left them visible.
        HideControl(slot.panel);
        if (slot.panel != nullptr) slot.panel->Show(true);
        HideControl(slot.avatar);
        if (slot.avatar != nullptr) slot.avatar->Show(true);
        HideControl(slot.effect);
        RestartFireAnim(slot.effect, 0);
        if (slot.effect != nullptr) slot.effect->Show(true);
        ZoGUIControl* item = list != nullptr ? list->GetItem(static_cast<unsigned long>(row)) : nullptr;
        PetPackGridUI record;
        if (GetPackGridUIByPan(PackCellOfRow<PetComRowBinder>(item, column), record) && record.lab_pethead != nullptr) {
            CopyPetHead(record.lab_pethead, slot.avatar);
            // The head in the list disappears as its copy takes off, so the pet is not seen twice.
            HideControl(record.lab_pethead);
        }
        if (slot.avatar != nullptr && slot.effect != nullptr) {
            const ZoVector2 size = PixelSize(slot.avatar);
            const ZoVector2 pos = PixelPos(slot.avatar);
            // The effect is placed at the avatar's middle, lowered by a fifth of its height: an
            // avatar at (100, 200) and 50 by 50 pixels puts it at (125, 235).
            PlaceAt(slot.effect, ZoVector2(pos.x + size.x / 2.0f, pos.y + size.y / 2.0f + size.y / 5.0f));
        }
        slot.pathKind = 2;
        // The path is y = a * x * x from the start, with a chosen so that it meets the target: an
        // offset of (100, 50) gives a = 0.005, so y is 12.5 half way across and 50 at the end.
        slot.offset = ZoVector2(mAnimUI.target.x - slot.start.x, mAnimUI.target.y - slot.start.y);
        // With no horizontal distance the parabola is undefined: the pet flies straight in.
        slot.a = slot.offset.x != 0.0f ? slot.offset.y / (slot.offset.x * slot.offset.x) : 0.0f;
        slot.b = 0.0f;
        slot.c = 0.0f;
    }
}

void PetSynthesisImpl::CopyPetHead(ZoGUIControl* source, ZoGUIControl* destination) {
    ZoGUIActorRef* anim = FireAnim(destination, 0);
    if (source == nullptr || anim == nullptr || anim->GetActor() == nullptr) return;
    // The avatar is fixed in the slot's own animation: the actor itself is shared by all eight
    // slots, and a frame set on it would show the last pet copied in every slot.
    NewGUIActorRef::ReplaceAnmiWithFrame(destination, 0, static_cast<int>(source->GetBackFrame().mFrameID), 1.0f);
}

void PetSynthesisImpl::Update(float seconds) {
    BoundPage::Update(seconds);
    UpdatePetFly(seconds);
    UpdateVicePetAnim(seconds);
}

void PetSynthesisImpl::UpdatePetFly(float dt) {
    if (!mBounceRunning) return;
    // The time the first throw takes to reach its top: launch speed 600 and gravity 1200 give 0.5
    // seconds. Gravity must not be 0.
    const float hold = mLaunchSpeed / mGravity;
    // True in the one step that would carry the clock past the top. mHoldDone keeps the lower
    // bounces that follow from pausing as well.
    if (mBounceClock <= hold && mBounceClock + dt > hold && !mHoldDone) {
        mHoldDone = true;
        mHolding = true;
        mHoldClock = 0.0f;
    }
    if (mHolding) {
        // The bounce clock stands still during the pause, so the host hangs where the last step
        // left it and then goes on from there.
        mHoldClock += dt;
        if (mHoldClock >= mHoldDuration) mHolding = false;
        return;
    }
    mBounceClock += dt;
    const float u = mSpeed;
    const float g = mGravity;
    const float t = mBounceClock;
    float h = 0.0f;
    // Rising follows u * t - g * t * t / 2; after the top the fall is taken from the greatest
    // height, u * u / (2 * g). With u = 600 and g = 1200 the top is 150 at 0.5 seconds, and at
    // 0.75 seconds the height is 150 - 37.5 = 112.5.
    if (t <= u / g) {
        h = u * t - g * t * t / 2.0f;
    } else {
        const float after = t - u / g;
        h = static_cast<float>(static_cast<double>(u) * u / (2.0 * g)) - g / 2.0f * after * after;
    }
    // On landing the next throw starts with less speed: 600 with a loss of 200 gives throws at
    // 600, 400 and 200 and then ends. The loss must be above 0 for the bouncing to end.
    if (h <= 0.0f) {
        mSpeed -= mSpeedLoss;
        mBounceClock = 0.0f;
        h = 0.0f;
    }
    if (mSpeed <= 0.0f) {
        EndPetFly();
        return;
    }
    // Screen y grows downwards, so the height is subtracted.
    PlaceAt(mUi.pic_AniPetIn, ZoVector2(mHostHome.x, mHostHome.y - h));
}

void PetSynthesisImpl::EndPetFly() {
    // Put back exactly home, so that no remainder of the last bounce carries over into the next
    // upgrade.
    PlaceAt(mUi.pic_AniPetIn, mHostHome);
    mBounceRunning = false;
    mBounceClock = 0.0f;
}

void PetSynthesisImpl::UpdateVicePetAnim(float dt) {
    if (!mFlightRunning) return;
    mFlightClock += dt;
    for (VicePetAnimationController& slot : mAnimUI.slots) {
        if (slot.active) CaculateVicePetPos(slot);
    }
    // Tested after the slots have moved, so the heads reach the target before they are hidden.
    if (mFlightClock >= mFlightDuration) EndVicePetAnim();
}

void PetSynthesisImpl::CaculateVicePetPos(VicePetAnimationController& slot) {
    // The share of the flight already done, held at 1 so that a long frame cannot carry a head
    // past the target.
    const float t = std::min(mFlightClock, mFlightDuration) / mFlightDuration;
    const float x = (mAnimUI.target.x - slot.start.x) * t;
    // With no horizontal distance (a = 0) the pet goes straight towards the target.
    const float y = slot.offset.x != 0.0f ? slot.a * x * x : slot.offset.y * t;
    PlaceAt(slot.panel, ZoVector2(slot.start.x + x, slot.start.y + y));
}

void PetSynthesisImpl::EndVicePetAnim() {
    HideControl(mAnimUI.pan_Anicompose);
    mFlightClock = 0.0f;
    mFlightRunning = false;
    for (VicePetAnimationController& slot : mAnimUI.slots) {
        if (!slot.active) continue;
        slot.active = false;
        HideControl(slot.panel);
        // Moved back only after hiding, so the jump is not seen and the next flight starts from
        // the right place.
        PlaceAt(slot.panel, slot.start);
    }
    mAniCells.clear();
    const PetUpgradeVirtualInfo* preview = Preview();
    // The burst on the host differs when the projected level is the maximum; without a preview the
    // ordinary one is used.
    const bool atMax = preview != nullptr && preview->mAtMax;
    PetSystem::ChangeAnimToPictureCtrl(mUi.pic_AniSuck, "UIMenu_effect3.zoAction", atMax ? "pet_upMAX" : "pet_up00");
    ShowControlIf(mUi.pic_AniSuck, true);
    RestartFireAnim(mUi.pic_AniSuck, 0);
}

std::int32_t PetSynthesisImpl::HostSound() const {
    const PetUpgradeVirtualInfo* preview = Preview();
    const PetInfo* host = preview != nullptr ? preview->GetHost() : nullptr;
    PetSystem* pets = SignedInPets();
    const PetSpecies* species = host != nullptr && pets != nullptr ? pets->FindPetSpecies(host->typeId) : nullptr;
    // Falls back to voice 0 when the host or its species cannot be found.
    return species != nullptr ? species->voiceIndex : 0;
}

void PetSynthesisImpl::OnEventAnimStop(ZoGUIEventArgs& args) {
    BoundPage::OnEventAnimStop(args);
    ZoGUIControl* sender = args.mSender;
    if (sender == nullptr) return;
    // Each of these two effects hands on to the next stage when it ends; the stops of other
    // animations are ignored here.
    if (sender == mUi.pic_AniCombine) {
        AfterCombine();
    } else if (sender == mUi.pic_AniPetLvUP) {
        FinishUpgradeAnim(true);
    }
}

void PetSynthesisImpl::AfterCombine() {
    const PetUpgradeVirtualInfo* preview = Preview();
    const std::int32_t sound = HostSound();
    // A level gain plays a second effect, and the page stays locked until that ends too. Otherwise
    // the absorb sound is posted and the page is released at once, with the list left where it is.
    if (preview != nullptr && preview->IsLevelUp()) {
        PostSoundCue(GameEvent_AbsorbLevelUpSound, sound);
        const bool placed = PetSystem::ChangeAnimToPictureCtrl(mUi.pic_AniPetLvUP, "UIMenu_effect3.zoAction",
                                                               preview->mAtMax ? "petLVMAX" : "petLVUP");
        ShowControlIf(mUi.pic_AniPetLvUP, true);
        // The level-up effect's end releases the page; without one it is released now.
        if (!placed || !ReplayFirstAnim(mUi.pic_AniPetLvUP)) FinishUpgradeAnim(true);
        return;
    }
    PostSoundCue(GameEvent_AbsorbSound, sound);
    FinishUpgradeAnim(false);
}

void PetSynthesisImpl::FinishUpgradeAnim(bool scrollToTop) {
    // Unlocking must come before UpdateHostPetInfo: it shows the upgrade button panel again, and
    // the update then hides it if the host has reached its maximum level.
    LockScreen(false);
    PostPetEntityEvent(GameEvent_SynthesisAnimEnded);
    UpdateHostPetInfo(Preview());
    RefreshPetPack();
    // Done after the refresh, which sets the number of rows anew for the candidates that are left.
    if (scrollToTop) mUi.ListC_Pet->SetVScrollValue(0);
}

}  // namespace VeyGame
