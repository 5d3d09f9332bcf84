/*
 * Draws the host pet of an upgrade preview: its present level, experience, bonuses and attack,
 * with the projected values beside or over them. Loading the page collects the controls into
 * mHostUI. ShowHostPetInfo then sets up a host's picture and name, and UpdateHostPetInfo redraws
 * just the figures when the preview changes. Both end in the same private-style overload, which
 * takes its numbers from the preview and the signed-in pet model. The calls are also recorded as
 * text, with the pet's id in them.
 */
#include "PetSynthesisImpl.h"

#include <string>

#include "ControlLookup.h"
#include "GameNetHandler.h"
#include "PetDetailInfoImpl.h"
#include "PetGrids.h"
#include "PetPageModel.h"
#include "PetSystem.h"
#include "PetUpgradeVirtualInfo.h"
#include "Player.h"
#include "UIText.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIProgressBar.h"

namespace VeyGame {

namespace {

std::string HostOf(const PetUpgradeVirtualInfo* preview) {
    // The id is -1 unless the preview exists and its host can be found, so a recorded call tells
    // whether there was a pet to draw.
    return std::to_string(preview != nullptr && preview->GetHost() != nullptr ? preview->mHostPetId : -1);
}

// Builds the recorded form of a call: pet 12 with animation gives the name followed by (12,1).
std::string CellCall(const char* name, const PetPackGrid& cell, bool animate) {
    return std::string(name) + "(" + std::to_string(cell.mPetId) + "," + (animate ? "1" : "0") + ")";
}

void SetBar(ZoGUIProgressBar* bar, float fraction) {
    if (bar != nullptr) bar->SetProgress(fraction);
}

// value / need, or 0 for a level the table lacks or that needs nothing.
float Fill(std::int32_t value, std::int32_t need) {
    // Both sides become floats first, since a division of integers would drop the fraction: 30 of
    // 120 gives 0.25.
    return need > 0 ? static_cast<float>(value) / static_cast<float>(need) : 0.0f;
}

// A bonus bar pair: the present bonus against the best, and over it the projected one when it grows.
void SetBonusBars(ZoGUIProgressBar* present, ZoGUIProgressBar* next, std::int32_t now, std::int32_t best,
                  std::int32_t after) {
    // Without a best bonus there is nothing to measure against, and the divisions below would have
    // 0 as divisor.
    if (best < 1) {
        SetBar(present, 0.0f);
        SetBar(next, 0.0f);
        HideControl(next);
        return;
    }
    SetBar(present, static_cast<float>(now) / static_cast<float>(best));
    // With now 10, best 40 and after 20 the bars stand at 0.25 and 0.5. Without growth the second
    // bar is emptied and hidden, so no earlier preview lingers.
    if (now < after) {
        ShowControlIf(next, true);
        SetBar(next, static_cast<float>(after) / static_cast<float>(best));
    } else {
        SetBar(next, 0.0f);
        HideControl(next);
    }
}

void SetAlignment(ZoGUILabel* label, std::uint8_t align) {
    // An unchanged alignment returns early, which spares a redraw on each refresh.
    if (label == nullptr || label->mTextAlign == align) return;
    label->mTextAlign = align;
    label->Redraw();
}

}  // namespace

const ZoRTTI PetSynthesisImpl::sRTTI("PetSynthesisImpl", &PetSynthesisDesign::sRTTI);

void PetSynthesisImpl::OnLoadChildren(ZoGUIEventArgs& args) {
    PetSynthesisDesign::OnLoadChildren(args);
    // The base binds its controls first; the host's controls are then gathered once and reused by
    // each refresh.
    GetHostPetInfoUI(mHostUI);
}

// Fills r by name, searching the picture, the name and the bonus controls inside their own panels.
// It also sets the starting visibility: the pet's picture is shown, while the combine, level-up
// and suck pictures start hidden.
void PetSynthesisImpl::GetHostPetInfoUI(HostPetInfoUI& r) {
    ZoGUIPanel* pet = FindControl<ZoGUIPanel>(this, "pan_Pet");
    ZoGUIPanel* name = FindControl<ZoGUIPanel>(this, "pan_name");
    ZoGUIPanel* bonuses = FindControl<ZoGUIPanel>(this, "pan_PetDetailInfo");
    r.ProgressBar_level = FindControl<ZoGUIProgressBar>(this, "ProgressBar_level");
    r.PB_NextProgressBar = FindControl<ZoGUIProgressBar>(this, "PB_NextProgressBar");
    r.PB_ThirdProgressBar = FindControl<ZoGUIProgressBar>(this, "PB_ThirdProgressBar");
    r.pic_AniPetIn = FindControl<ZoGUIPicture>(pet, "pic_AniPetIn");
    ShowControlIf(r.pic_AniPetIn, true, true);
    r.lab_PetName = FindControl<ZoGUILabel>(name, "lab_PetName");
    r.lab_PetLv = FindControl<ZoGUILabel>(this, "lab_PetLv");
    r.lab_ScoreUP = FindControl<ZoGUILabel>(bonuses, "lab_ScoreUP");
    r.PB_ScorePro = FindControl<ZoGUIProgressBar>(bonuses, "PB_ScorePro");
    r.PB_NextScorePro = FindControl<ZoGUIProgressBar>(bonuses, "PB_NextScorePro");
    r.lab_MoneyUP = FindControl<ZoGUILabel>(bonuses, "lab_MoneyUP");
    r.PB_MoneyPro = FindControl<ZoGUIProgressBar>(bonuses, "PB_MoneyPro");
    r.PB_NextMoneyPro = FindControl<ZoGUIProgressBar>(bonuses, "PB_NextMoneyPro");
    r.lab_Attack = FindControl<ZoGUILabel>(this, "lab_Attack");
    r.lab_AttackNext = FindControl<ZoGUILabel>(this, "lab_AttackNext");
    r.pic_Anilight = FindControl<ZoGUIPicture>(this, "pic_Anilight");
    r.pic_AniCombine = FindControl<ZoGUIPicture>(this, "pic_AniCombine");
    ShowControlIf(r.pic_AniCombine, false, true);
    r.pic_AniPetLvUP = FindControl<ZoGUIPicture>(this, "pic_AniPetLvUP");
    ShowControlIf(r.pic_AniPetLvUP, false, true);
    r.pic_AniSuck = FindControl<ZoGUIPicture>(this, "pic_AniSuck");
    ShowControlIf(r.pic_AniSuck, false, true);
    r.lab_LevelMAXTips = FindControl<ZoGUILabel>(this, "lab_LevelMAXTips");
}

// Used when the host itself changes: it sets the avatar and restarts its animation, which a mere
// refresh of the figures leaves alone. Without a host or a pet model the old picture and name
// stay.
void PetSynthesisImpl::ShowHostPetInfo(PetUpgradeVirtualInfo* preview) {
    Record("ShowHostPetInfo(" + HostOf(preview) + ")");
    const PetInfo* host = preview != nullptr ? preview->GetHost() : nullptr;
    PetSystem* pets = SignedInPets();
    if (host != nullptr && pets != nullptr) {
        if (mHostUI.pic_AniPetIn != nullptr) {
            pets->SetAnimationWithPetAvatar(mHostUI.pic_AniPetIn, 0, host->typeId, 1.5f);
            ShowControlIf(mHostUI.pic_AniPetIn, true, true);
            RestartFireAnim(mHostUI.pic_AniPetIn, 0);
        }
        if (mHostUI.lab_PetName != nullptr) mHostUI.lab_PetName->SetTextA(host->name);
    }
    UpdateHostPetInfo(mHostUI, preview);
}

void PetSynthesisImpl::UpdateHostPetInfo(PetUpgradeVirtualInfo* preview) {
    Record("UpdateHostPetInfo(" + HostOf(preview) + ")");
    UpdateHostPetInfo(mHostUI, preview);
}

void PetSynthesisImpl::UpdateHostPetInfo(HostPetInfoUI& r, PetUpgradeVirtualInfo* preview) {
    const PetInfo* host = preview != nullptr ? preview->GetHost() : nullptr;
    PetSystem* pets = SignedInPets();
    const PetSpecies* species = host != nullptr && pets != nullptr ? pets->FindPetSpecies(host->typeId) : nullptr;
    // A species found implies a preview, a host and a pet model, so the code below uses all three
    // without further checks. Otherwise the page keeps its last figures.
    if (species == nullptr) return;

    const std::int32_t level = host->level;
    const std::int32_t exp = host->exp;
    const std::int32_t gain = preview->mLevelGain;
    const std::int32_t projected = preview->mExpAfter;
    // The level the host would reach. The experience need and the projected bonuses are looked up
    // for it, not for the present level.
    const std::int32_t reached = level + gain;
    const std::int32_t maxLevel = species->maxLevel;
    const std::int32_t score = pets->GetSpeciesLevelScoreAdd(host->typeId, level);
    const std::int32_t bestScore = pets->GetSpeciesLevelScoreAdd(host->typeId, maxLevel);
    const std::int32_t nextScore = pets->GetSpeciesLevelScoreAdd(host->typeId, reached);
    const std::int32_t money = pets->GetSpeciesLevelMoneyAdd(host->typeId, level);
    const std::int32_t bestMoney = pets->GetSpeciesLevelMoneyAdd(host->typeId, maxLevel);
    const std::int32_t nextMoney = pets->GetSpeciesLevelMoneyAdd(host->typeId, reached);

    if (reached < maxLevel) {
        // The need belongs to the reached level, because projected is the experience left within
        // that level.
        const std::int32_t need = pets->GetLevelUpExp(reached);
        for (ZoGUIControl* bar : {r.ProgressBar_level, r.PB_NextProgressBar, r.PB_ThirdProgressBar}) {
            ShowControlIf(bar, true);
        }
        // Without a level-up the first bar shows the present experience and the second the
        // projected one: 30 and 60 of 120 give 0.25 and 0.5, with the text 60/120.
        if (!preview->IsLevelUp()) {
            SetBar(r.ProgressBar_level, Fill(exp, need));
            SetBar(r.PB_NextProgressBar, Fill(projected, need));
            SetBar(r.PB_ThirdProgressBar, 0.0f);
        } else {
            // After a level-up the old experience says nothing about the new level, so the first
            // bar is emptied, the second filled and the third shows the progress in the reached
            // level.
            SetBar(r.ProgressBar_level, 0.0f);
            SetBar(r.PB_NextProgressBar, 1.0f);
            // A level just begun still shows a sliver.
            SetBar(r.PB_ThirdProgressBar, projected == 0 ? 0.03f : Fill(projected, need));
        }
        if (r.ProgressBar_level != nullptr) {
            r.ProgressBar_level->SetTextA(std::to_string(projected) + "/" + std::to_string(need));
        }
        HideControl(r.lab_LevelMAXTips);
    } else {
        // At or beyond the top level there is no further need to measure, so one full bar stands
        // for the rest.
        SetBar(r.ProgressBar_level, 1.0f);
        if (r.ProgressBar_level != nullptr) r.ProgressBar_level->SetTextA("Max");
        HideControl(r.PB_NextProgressBar);
        HideControl(r.PB_ThirdProgressBar);
        ShowControlIf(r.lab_LevelMAXTips, true);
    }
    // This tests the present level, not the reached one. A host at 9 of 10 with a gain of 1
    // already shows Max, yet keeps the button that would take it there.
    ShowControlIf(m_pan_LevelUPBtn, level < maxLevel);
    // The label shows the projected level, while the bonus texts below keep to the present one and
    // leave the growth to the bars.
    if (r.lab_PetLv != nullptr) r.lab_PetLv->SetTextA(std::to_string(reached));

    if (r.lab_ScoreUP != nullptr) {
        r.lab_ScoreUP->SetTextA(UIText(PetDetailInfoImpl::kTextScore) + PetDetailInfoImpl::BonusText(score));
    }
    SetBonusBars(r.PB_ScorePro, r.PB_NextScorePro, score, bestScore, nextScore);
    if (r.lab_MoneyUP != nullptr) {
        r.lab_MoneyUP->SetTextA(UIText(PetDetailInfoImpl::kTextGold) + PetDetailInfoImpl::BonusText(money));
    }
    SetBonusBars(r.PB_MoneyPro, r.PB_NextMoneyPro, money, bestMoney, nextMoney);

    if (r.lab_Attack != nullptr) {
        r.lab_Attack->SetTextA(std::to_string(host->GetAttackPower()));
        SetAlignment(r.lab_Attack, 5);
    }
    if (r.lab_AttackNext != nullptr) {
        // Attack grows by a fixed amount per level: a gain of 2 with attackGrow 5 reads +10, and
        // no gain reads +0.
        r.lab_AttackNext->SetTextA("+" + std::to_string(gain * species->attackGrow));
        SetAlignment(r.lab_AttackNext, 3);
    }
}

void PetSynthesisImpl::SelectPetPackGrid(PetPackGrid& cell, bool animate) {
    Record(CellCall("SelectPetPackGrid", cell, animate));
}

void PetSynthesisImpl::UnSelectPetPackGrid(PetPackGrid& cell, bool animate) {
    Record(CellCall("UnSelectPetPackGrid", cell, animate));
}

}  // namespace VeyGame
