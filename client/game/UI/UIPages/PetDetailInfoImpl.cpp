/*
 * Fills the pet detail pop-up from a pack cell and turns its button clicks into calls on the pet
 * pages' controller. Loading the page collects the controls into mUI, InitButtons picks the
 * buttons for a mode, and the overload taking a cell then writes the pet's level, bonuses and
 * animation. InitButtons has to run before that overload, which swaps an upgrade button for a
 * maximum picture and does not undo the swap for the next pet. The id kept in mShownPetId links
 * what is shown to what a click acts on.
 */
#include "PetDetailInfoImpl.h"

#include <string>

#include "ControlLookup.h"
#include "GameEvent.h"
#include "GameNetHandlerPet.h"
#include "GameNetHandlerSession.h"
#include "PetEvents.h"
#include "PetGrids.h"
#include "PetHomeWindowComp.h"
#include "PetInfo.h"
#include "PetPageModel.h"
#include "PetSystem.h"
#include "Player.h"
#include "SafeFormat.h"
#include "UIText.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIProgressBar.h"

namespace VeyGame {

const ZoRTTI PetDetailInfoImpl::sRTTI("PetDetailInfoImpl", &PetDetailInfoDesign::sRTTI);

namespace {

// A bar the layout lacks is skipped.
void SetBar(ZoGUIProgressBar* bar, float fraction) {
    if (bar != nullptr) bar->SetProgress(fraction);
}

// A part of a best value; a best value below 1 gives an empty bar.
float Share(std::int32_t value, std::int32_t best) {
    return best >= 1 ? static_cast<float>(value) / static_cast<float>(best) : 0.0f;
}

}  // namespace

// The base class runs first, as m_pan_PetInfo is read from it right below. Controls are searched
// under the narrowest panel at hand, and the pop-up and both maximum pictures start hidden.
void PetDetailInfoImpl::OnLoadChildren(ZoGUIEventArgs& args) {
    PetDetailInfoDesign::OnLoadChildren(args);
    ZoGUIPanel* pet = FindControl<ZoGUIPanel>(this, "pan_Pet");
    ZoGUIPanel* name = FindControl<ZoGUIPanel>(this, "pan_name");
    ZoGUIPanel* bonuses = FindControl<ZoGUIPanel>(this, "pan_PetDetailInfo");
    PetDetailInfoUI& ui = mUI;
    ui.pan_PetInfo = m_pan_PetInfo;
    ui.ProgressBar_level = FindControl<ZoGUIProgressBar>(this, "ProgressBar_level");
    ui.pic_AniPetIn = FindControl<ZoGUIPicture>(pet, "pic_AniPetIn");
    ui.picc_Star = FindControl<ZoGUIPictureCondition>(this, "picc_Star");
    ui.lab_PetName = FindControl<ZoGUILabel>(name, "lab_PetName");
    ui.lab_PetLv = FindControl<ZoGUILabel>(this, "lab_PetLv");
    ui.lab_ScoreUP = FindControl<ZoGUILabel>(bonuses, "lab_ScoreUP");
    ui.PB_ScorePro = FindControl<ZoGUIProgressBar>(bonuses, "PB_ScorePro");
    ui.lab_MoneyUP = FindControl<ZoGUILabel>(bonuses, "lab_MoneyUP");
    ui.PB_MoneyPro = FindControl<ZoGUIProgressBar>(bonuses, "PB_MoneyPro");
    ui.lab_Attack = FindControl<ZoGUILabel>(this, "lab_Attack");
    ui.lab_Grow = FindControl<ZoGUILabel>(this, "lab_Grow");
    ui.lab_EXPPetTips = FindControl<ZoGUILabel>(this, "lab_EXPPetTips");
    ui.lab_LevelMAXTips = FindControl<ZoGUILabel>(this, "lab_LevelMAXTips");
    ui.lab_MaxLV = FindControl<ZoGUILabel>(this, "lab_MaxLV");
    ui.btn_levelUP = FindControl<ZoGUIButton>(m_pan_PetInfo, "btn_levelUP");
    ui.btn_Change = FindControl<ZoGUIButton>(m_pan_PetInfo, "btn_Change");
    ui.btn_SinglelevelUP = FindControl<ZoGUIButton>(m_pan_PetInfo, "btn_SinglelevelUP");
    ui.btn_SingleChang = FindControl<ZoGUIButton>(m_pan_PetInfo, "btn_SingleChang");
    ui.btn_Closed = FindControl<ZoGUIButton>(m_pan_PetInfo, "btn_Closed");
    ui.pic_max = FindControl<ZoGUIPicture>(this, "pic_max");
    ui.pic_Singlemax = FindControl<ZoGUIPicture>(this, "pic_Singlemax");
    HideControl(ui.pan_PetInfo);
    HideControl(ui.pic_max);
    HideControl(ui.pic_Singlemax);
}

// Only sets the show animation going; making the panel visible is left to ShowBody.
void PetDetailInfoImpl::SettingShowPlay() {
    if (m_pan_PetInfo != nullptr) m_pan_PetInfo->SetShowAnimPlay();
}

// The mode is stored even when no button changes, because ShowPetDetailInfo reads it to choose
// between the two maximum pictures.
void PetDetailInfoImpl::InitButtons(PetDetailWndStatue mode) {
    mButtonMode = mode;
    // Shown: upgrade, change, single upgrade, single equip.
    static const bool kButtons[6][4] = {{true, true, false, false},   {false, false, false, true},
                                        {false, false, true, false},  {true, false, false, true},
                                        {false, false, false, false}, {false, true, false, false}};
    // Mode 4 and values outside 0 to 5 leave the buttons and maximum pictures as they were. The
    // range test also keeps the table index within its six rows.
    if (mode < 0 || mode > 5 || mode == 4) return;
    // Mode 3, for example, shows the upgrade and single equip buttons and hides the other two.
    const bool* shown = kButtons[mode];
    ShowControlIf(mUI.btn_levelUP, shown[0]);
    ShowControlIf(mUI.btn_Change, shown[1]);
    ShowControlIf(mUI.btn_SinglelevelUP, shown[2]);
    ShowControlIf(mUI.btn_SingleChang, shown[3]);
    // Clears the mark a pet at its top level left behind. Calling this after the pet was filled in
    // would remove that pet's mark and could bring its upgrade button back.
    HideControl(mUI.pic_max);
    HideControl(mUI.pic_Singlemax);
}

// The panel is raised to the front and made visible before its animation starts, so that it plays
// above the window below.
void PetDetailInfoImpl::ShowBody() {
    if (m_pan_PetInfo != nullptr) {
        m_pan_PetInfo->BringToFront();
        m_pan_PetInfo->Show(true);
        m_pan_PetInfo->SetShowAnimPlay();
    }
    if (m_pic_AniCloud1 != nullptr) {
        m_pic_AniCloud1->Hide(false);
        m_pic_AniCloud1->SetShowAnimPlay();
    }
    if (m_pic_AniCloud2 != nullptr) {
        m_pic_AniCloud2->Show(false);
        m_pic_AniCloud2->SetShowAnimPlay();
    }
}

// Writes no fields: the pop-up comes back with the contents the other overload last gave it.
void PetDetailInfoImpl::ShowPetDetailInfo() { ShowBody(); }

// mShownPetId is kept, so the pop-up can be shown again for the same pet.
void PetDetailInfoImpl::HidePetDetailInfo() {
    if (m_pan_PetInfo != nullptr) m_pan_PetInfo->Hide(true);
}

// Turns tenths of a percent into text and shows a decimal only when there is one: 125 is printed
// from 12.5, 120 from the whole number 12.
std::string PetDetailInfoImpl::BonusText(std::int32_t perMille) {
    if (perMille % 10 != 0) {
        return SafeFormat(UIText(kTextBonusTenths), {FormatArg::Floating(static_cast<double>(perMille) / 10.0)});
    }
    return SafeFormat(UIText(kTextBonusWhole), {FormatArg::Integer(perMille / 10)});
}

// A cell without a pet changes nothing, not even the visibility of the pop-up.
void PetDetailInfoImpl::ShowPetDetailInfo(PetPackGrid& cell) {
    const PetInfo* pet = cell.GetPetInfo();
    if (pet == nullptr) return;
    ShowBody();
    // Kept before the species is looked up, so clicks refer to this cell's pet even if the method
    // returns early below.
    mShownPetId = pet->petId;
    PetSystem* pets = SignedInPets();
    const PetSpecies* species = pets != nullptr ? pets->FindPetSpecies(pet->typeId) : nullptr;
    // Also covers a missing pet system, since species is null then; pets can be used without a
    // check from here on.
    if (species == nullptr) return;
    PetDetailInfoUI& ui = mUI;

    const std::int32_t level = pet->level;
    const std::int32_t exp = pet->exp;
    const std::int32_t maxLevel = species->maxLevel;
    // Pets of feed kind 1 are shown as full at any level and offer no upgrade.
    const bool feedPet = species->feedKind == 1;
    const std::int32_t score = pets->GetPetScoreAdd(pet->petId);
    // The best values are those of the same species at its top level, so the bonus bars show how
    // far this pet has come: 50 out of 200 fills a quarter.
    const std::int32_t bestScore = pets->GetSpeciesLevelScoreAdd(pet->typeId, maxLevel);
    const std::int32_t money = pets->GetPetMoneyAdd(pet->petId);
    const std::int32_t bestMoney = pets->GetSpeciesLevelMoneyAdd(pet->typeId, maxLevel);

    if (!feedPet && level >= maxLevel) {
        SetBar(ui.ProgressBar_level, 1.0f);
        SetLabelText(ui.ProgressBar_level, "Max");
        ShowControlIf(ui.lab_LevelMAXTips, true);
        ShowControlIf(ui.lab_MaxLV, true);
        // Mode 2 is the one that shows only the single upgrade button, so that button gives way to
        // its own maximum picture. Other modes use the common pair.
        if (mButtonMode == 2) {
            HideControl(ui.btn_SinglelevelUP);
            ShowControlIf(ui.pic_Singlemax, true);
        } else {
            HideControl(ui.btn_levelUP);
            ShowControlIf(ui.pic_max, true);
        }
    } else {
        // A level the table lacks, or one that needs no experience, shows an empty bar.
        const std::int32_t needed = pets->GetLevelUpExp(level);
        // With 30 experience out of 120 the bar stands at 0.25 and its text reads 30/120.
        SetBar(ui.ProgressBar_level, needed > 0 ? static_cast<float>(exp) / static_cast<float>(needed) : 0.0f);
        SetLabelText(ui.ProgressBar_level, std::to_string(exp) + "/" + std::to_string(needed));
        HideControl(ui.lab_LevelMAXTips);
        HideControl(ui.lab_MaxLV);
        // Overrides the experience bar and text just written. lab_MaxLV stays hidden, unlike for
        // an ordinary pet at its top level.
        if (feedPet) {
            SetBar(ui.ProgressBar_level, 1.0f);
            SetLabelText(ui.ProgressBar_level, "Max");
            ShowControlIf(ui.lab_LevelMAXTips, true);
            HideControl(ui.btn_levelUP);
            HideControl(ui.btn_SinglelevelUP);
            ShowControlIf(ui.pic_max, true);
        }
    }

    if (ui.pic_AniPetIn != nullptr) {
        pets->SetAnimationWithPetAvatar(ui.pic_AniPetIn, 1, pet->typeId, 1.5f);
        ShowControlIf(ui.pic_AniPetIn, true);
    }
    SetLabelText(ui.lab_PetName, pet->name);
    if (ui.picc_Star != nullptr) {
        ShowControlIf(ui.picc_Star, true);
        // Picture indices start at 0, so one star takes index 0.
        ui.picc_Star->SetIndex(static_cast<unsigned long>(pet->GetStarLevel() - 1));
    }
    SetLabelText(ui.lab_PetLv, std::to_string(level));
    SetLabelText(ui.lab_ScoreUP, UIText(kTextScore) + BonusText(score));
    SetBar(ui.PB_ScorePro, Share(score, bestScore));
    SetLabelText(ui.lab_MoneyUP, UIText(kTextGold) + BonusText(money));
    SetBar(ui.PB_MoneyPro, Share(money, bestMoney));
    SetLabelText(ui.lab_Attack, std::to_string(pet->GetAttackPower()));
    SetLabelText(ui.lab_Grow, std::to_string(pet->GetAttackGrow()));
    ShowControlIf(ui.lab_EXPPetTips, feedPet);
}

// Nothing happens until a pet has been shown, as every action but closing and changing needs its
// id.
void PetDetailInfoImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    PetDetailInfoDesign::OnEventButtonClick(args);
    ZoGUIControl* sender = args.mSender;
    if (sender == nullptr || mShownPetId == -1) return;
    const PetDetailInfoUI& ui = mUI;
    // Clicks from other controls leave here, before the click sound is posted.
    if (sender != ui.btn_Change && sender != ui.btn_levelUP && sender != ui.btn_SinglelevelUP &&
        sender != ui.btn_SingleChang && sender != ui.btn_Closed) {
        return;
    }
    PostPetEntityEvent(GameEvent_UiClickSound);
    // Closing only posts an event and so works without a controller, which the remaining buttons
    // need.
    if (sender == ui.btn_Closed) {
        PostPetEntityEvent(GameEvent_HideDetail);
        return;
    }
    if (mController == nullptr) return;
    // A pet eaten or given up since it was shown is not acted on.
    PetSystem* pets = SignedInPets();
    // The change button is let through because it passes no pet id on.
    if (sender != ui.btn_Change && (pets == nullptr || pets->FindPetInfo(mShownPetId) == nullptr)) {
        HidePetDetailInfo();
        return;
    }
    if (sender == ui.btn_Change) {
        mController->EnterPetMainHome(1, true);
    } else if (sender == ui.btn_SingleChang) {
        mController->EquitPet(mShownPetId, 0);
        // The pop-up goes away after equipping, while the change and upgrade branches leave it to
        // the controller.
        HidePetDetailInfo();
    } else {
        // Reached by both upgrade buttons.
        mController->EnterUpgrade(mShownPetId, true, 0);
    }
}

}  // namespace VeyGame
