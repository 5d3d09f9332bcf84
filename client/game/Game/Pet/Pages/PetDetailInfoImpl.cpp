/*
 * Fills and shows the pet detail pop-up, and turns its button clicks into controller calls or
 * posted events. InitButtons picks the button set first; ShowPetDetailInfo with a cell then opens
 * the body, remembers the pet's id and works out the bars and labels from the pet, its species and
 * the pet system. The stored button mode decides which maximum badge a fully levelled pet gets,
 * and the stored id is what later clicks act on.
 */
#include "PetDetailInfoImpl.h"

#include <string>

#include "ControlLookup.h"
#include "GameEvent.h"
#include "PetEvents.h"
#include "PetGrids.h"
#include "PetHomeWindowComp.h"
#include "PetInfo.h"
#include "PetPageModel.h"
#include "PetSystem.h"
#include "Player.h"
#include "SafeFormat.h"
#include "TextId.h"
#include "UIText.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIProgressBar.h"

namespace VeyGame {

const ZoRTTI PetDetailInfoImpl::sRTTI("PetDetailInfoImpl", &VeyWindow::sRTTI);

namespace {

void SetBar(ZoGUIProgressBar* bar, float fraction) {
    if (bar != nullptr) bar->SetProgress(fraction);
}

// A part of a best value; a best value below 1 gives an empty bar.
float Share(std::int32_t value, std::int32_t best) {
    // The casts come before the division: 30 of 120 gives 0.25, where integer division would give
    // 0. The result is not clamped, so a value above the best gives more than 1.
    return best >= 1 ? static_cast<float>(value) / static_cast<float>(best) : 0.0f;
}

}  // namespace

void PetDetailInfoImpl::SettingShowPlay() { mUi.pan_PetInfo->SetShowAnimPlay(); }

void PetDetailInfoImpl::InitButtons(PetDetailWndStatue mode) {
    // Stored even for a mode that changes no buttons below, because ShowPetDetailInfo reads it
    // later.
    mButtonMode = mode;
    // Shown: upgrade, change, single upgrade, single equip.
    static const bool kButtons[6][4] = {{true, true, false, false},   {false, false, false, true},
                                        {false, false, true, false},  {true, false, false, true},
                                        {false, false, false, false}, {false, true, false, false}};
    // Mode 4 leaves the buttons and badges as they stand; the range check also keeps the index
    // inside the six rows.
    if (mode < 0 || mode > 5 || mode == 4) return;
    const bool* shown = kButtons[mode];
    ShowControlIf(mUi.btn_levelUP, shown[0]);
    ShowControlIf(mUi.btn_Change, shown[1]);
    ShowControlIf(mUi.btn_SinglelevelUP, shown[2]);
    ShowControlIf(mUi.btn_SingleChang, shown[3]);
    // ShowPetDetailInfo hides upgrade buttons and shows these badges for a pet at its maximum but
    // does not undo either for the next pet, so this reset has to run before it.
    HideControl(mUi.pic_max);
    HideControl(mUi.pic_Singlemax);
}

// Does not show the window itself, so after HidePetDetailInfo this alone does not bring the page
// back.
void PetDetailInfoImpl::ShowBody() {
    mUi.pan_PetInfo->BringToFront();
    mUi.pan_PetInfo->Show(true);
    mUi.pan_PetInfo->SetShowAnimPlay();
    mUi.pic_AniCloud1->Hide(false);
    mUi.pic_AniCloud1->SetShowAnimPlay();
    mUi.pic_AniCloud2->Show(false);
    mUi.pic_AniCloud2->SetShowAnimPlay();
}

void PetDetailInfoImpl::ShowPetDetailInfo() { ShowBody(); }

void PetDetailInfoImpl::HidePetDetailInfo() {
    // The body, its clouds and the window go together, so that nothing of the pop-up is left
    // standing in front of the pages shown after it; the controller shows the window again.
    mUi.pan_PetInfo->Hide(true);
    mUi.pic_AniCloud1->Hide(false);
    mUi.pic_AniCloud2->Hide(false);
    Hide(false);
}

std::string PetDetailInfoImpl::BonusText(std::int32_t perMille) {
    // Whole percentages drop the decimal: 125 is formatted as 12.5, 120 as the integer 12.
    if (perMille % 10 != 0) {
        return SafeFormat(UIText(kTextBonusTenths), {FormatArg::Floating(static_cast<double>(perMille) / 10.0)});
    }
    return SafeFormat(UIText(kTextBonusWhole), {FormatArg::Integer(perMille / 10)});
}

void PetDetailInfoImpl::ShowPetDetailInfo(PetPackGrid& cell) {
    const PetInfo* pet = cell.GetPetInfo();
    // An empty cell leaves the page and the remembered pet untouched.
    if (pet == nullptr) return;
    ShowBody();
    // The id is kept rather than the pointer, so a click can look the pet up again.
    mShownPetId = pet->petId;
    PetSystem* pets = SignedInPets();
    const PetSpecies* species = pets != nullptr ? pets->FindPetSpecies(pet->typeId) : nullptr;
    if (species == nullptr) return;

    const std::int32_t level = pet->level;
    const std::int32_t exp = pet->exp;
    const std::int32_t maxLevel = species->maxLevel;
    const bool feedPet = species->feedKind == 1;
    const std::int32_t score = pets->GetPetScoreAdd(pet->petId);
    // The species' bonus at its maximum level is what a full score bar stands for; the money bar
    // works the same way.
    const std::int32_t bestScore = pets->GetSpeciesLevelScoreAdd(pet->typeId, maxLevel);
    const std::int32_t money = pets->GetPetMoneyAdd(pet->petId);
    const std::int32_t bestMoney = pets->GetSpeciesLevelMoneyAdd(pet->typeId, maxLevel);

    if (!feedPet && level >= maxLevel) {
        SetBar(mUi.ProgressBar_level, 1.0f);
        SetLabelText(mUi.ProgressBar_level, "Max");
        ShowControlIf(mUi.lab_LevelMAXTips, true);
        ShowControlIf(mUi.lab_MaxLV, true);
        // Mode 2 is the set with only the single upgrade button, so that button gives way to its
        // own badge.
        if (mButtonMode == 2) {
            HideControl(mUi.btn_SinglelevelUP);
            ShowControlIf(mUi.pic_Singlemax, true);
        } else {
            HideControl(mUi.btn_levelUP);
            ShowControlIf(mUi.pic_max, true);
        }
    } else {
        // A level the table lacks, or one that needs no experience, shows an empty bar.
        const std::int32_t needed = pets->GetLevelUpExp(level);
        SetBar(mUi.ProgressBar_level, needed > 0 ? static_cast<float>(exp) / static_cast<float>(needed) : 0.0f);
        SetLabelText(mUi.ProgressBar_level, std::to_string(exp) + "/" + std::to_string(needed));
        HideControl(mUi.lab_LevelMAXTips);
        HideControl(mUi.lab_MaxLV);
        // Overrides the bar and text just set: a feed pet reads as full at any level and cannot be
        // upgraded from here, though lab_MaxLV stays hidden.
        if (feedPet) {
            SetBar(mUi.ProgressBar_level, 1.0f);
            SetLabelText(mUi.ProgressBar_level, "Max");
            ShowControlIf(mUi.lab_LevelMAXTips, true);
            HideControl(mUi.btn_levelUP);
            HideControl(mUi.btn_SinglelevelUP);
            ShowControlIf(mUi.pic_max, true);
        }
    }

    pets->SetAnimationWithPetAvatar(mUi.pic_AniPetIn, 1, pet->typeId, 1.5f);
    ShowControlIf(mUi.pic_AniPetIn, true);
    SetLabelText(mUi.lab_PetName, pet->name);
    ShowControlIf(mUi.picc_Star, true);
    // Star level 1 is picture index 0, so a three-star pet uses index 2.
    mUi.picc_Star->SetIndex(static_cast<unsigned long>(pet->GetStarLevel() - 1));
    SetLabelText(mUi.lab_PetLv, std::to_string(level));
    SetLabelText(mUi.lab_ScoreUP, UIText(kTextScorePlus) + BonusText(score));
    SetBar(mUi.PB_ScorePro, Share(score, bestScore));
    SetLabelText(mUi.lab_MoneyUP, UIText(kTextGoldPlus) + BonusText(money));
    SetBar(mUi.PB_MoneyPro, Share(money, bestMoney));
    SetLabelText(mUi.lab_Attack, std::to_string(pet->GetAttackPower()));
    SetLabelText(mUi.lab_Grow, std::to_string(pet->GetAttackGrow()));
    ShowControlIf(mUi.lab_EXPPetTips, feedPet);
}

void PetDetailInfoImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    BoundPage::OnEventButtonClick(args);
    ZoGUIControl* sender = args.mSender;
    // While the id is -1 no button responds, the close button included.
    if (sender == nullptr || mShownPetId == -1) return;
    // Other senders leave here, before the click sound is posted.
    if (sender != mUi.btn_Change && sender != mUi.btn_levelUP && sender != mUi.btn_SinglelevelUP &&
        sender != mUi.btn_SingleChang && sender != mUi.btn_Closed) {
        return;
    }
    PostPetEntityEvent(GameEvent_UiClickSound);
    // Closing is only announced by event, and comes before the controller check so that it works
    // without one.
    if (sender == mUi.btn_Closed) {
        PostPetEntityEvent(GameEvent_HideDetail);
        return;
    }
    if (mController == nullptr) return;
    // A pet eaten or given up since it was shown is not acted on.
    PetSystem* pets = SignedInPets();
    // Change is exempt because it opens the pet home without passing on the shown pet's id.
    if (sender != mUi.btn_Change && (pets == nullptr || pets->FindPetInfo(mShownPetId) == nullptr)) {
        HidePetDetailInfo();
        return;
    }
    if (sender == mUi.btn_Change) {
        mController->EnterPetMainHome(1, true);
    } else if (sender == mUi.btn_SingleChang) {
        mController->EquitPet(mShownPetId, 0);
        HidePetDetailInfo();
    } else {
        // Both upgrade buttons end up here, and the pop-up is not hidden by this method.
        mController->EnterUpgrade(mShownPetId, true, 0);
    }
}

}  // namespace VeyGame
