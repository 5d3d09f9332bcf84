// The weekly free pet-skill panels of the lobby page.

#include "FreeSkillController.h"

#include <algorithm>
#include <string>

#include "ControlLookup.h"
#include "GameEvent.h"
#include "IconPicture.h"
#include "MainWindowBinder.h"
#include "MessageInfo.h"
#include "PetAttackQueue.h"
#include "PetEvents.h"
#include "PetInfo.h"
#include "PetSkillSystem.h"
#include "PetSystem.h"
#include "Player.h"
#include "PopupGUI.h"
#include "RankRows.h"
#include "SignedInPlayer.h"
#include "TextId.h"
#include "UIText.h"
#include "ZoGUIActorRef.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIProgressBar.h"
#include "ZoGUIRichText.h"
#include "ZoGUIToggle.h"

namespace VeyGame {

namespace {

// A control the layout did not supply is skipped, so callers pass model pointers unchecked.
void SetIndex(ZoGUIPictureCondition* picture, int index) {
    if (picture != nullptr) picture->SetIndex(static_cast<unsigned long>(index));
}

// Writes the number into element 1 and leaves element 0, the caption part, alone; a text with
// fewer than two elements is not touched. The new element is a copy of the style's element 1 if it
// has one, else of the text's own, so only the wording changes.
void SetValue(ZoGUIRichText* text, const ZoGUIRichText* style, int value) {
    if (text == nullptr || text->mRichElemList.size() < 2) return;
    ZoGUIRichText::RichElem elem =
        style != nullptr && style->mRichElemList.size() >= 2 ? style->mRichElemList[1] : text->mRichElemList[1];
    const std::string digits = std::to_string(value);
    elem.mText.assign(digits.begin(), digits.end());
    // The copied element may carry a text key; it is cleared so that the element holds the digits
    // alone. SplitElem then runs on the changed list.
    elem.mTextKey.clear();
    text->SetRichElem(1, elem);
    text->SplitElem();
}

void Refuse() {
    if (PopupGUI::self != nullptr)
        PopupGUI::self->ShowMessage(kMessageTypePopUpQu, {UIText(kTextNoFreeSkill)}, kMessageButtonNone);
}

}  // namespace

// The control pointers are copied once, here. Controls bound in the lobby afterwards do not reach
// the models, and the copied ones must outlive this object.
FreeSkillController::FreeSkillController(const MainWindowBinder& lobby) {
    GetPveFreeSkillUI(lobby, mPve);
    GetPvPFreeSkillUI(lobby, mPvp);
    GetFreeSkillDetailUI(lobby, mDetail);
}

void FreeSkillController::GetPveFreeSkillUI(const MainWindowBinder& ui, PveFreeSkillUIModel& model) {
    model.root = ui.pan_item_pan_FreeSkill;
    model.gotoSkill = ui.btn_GotoSkill;
    // Slot i collects the i-th entry of each binder array, so those arrays must keep the same grid
    // order.
    for (std::size_t i = 0; i < model.slots.size(); ++i) {
        PveFreeSkillSlotUIModel& slot = model.slots[i];
        slot.aniChange = ui.pic_AniChange[i];
        slot.skill = ui.pan_FreeSkill_picc_Skill[i];
        slot.lockLvPanel = ui.pan_lockLv[i];
        slot.lockLv = ui.lab_lockLv[i];
        slot.lock = ui.lab_lock[i];
        slot.noLearn = ui.lab_nolearn[i];
        slot.bottom = ui.pic_bottom[i];
        slot.petLv = ui.lab_petlv[i];
        slot.petLvTips = ui.lab_petlvtips[i];
    }
    model.intro = ui.pan_item_pan_FreeSkill_btn_IntroFreeSkill;
    model.freeSkill = ui.pan_item_pan_FreeSkill_picc_FreeSkill;
    model.leftTime = ui.pan_item_pan_FreeSkill_RT_LeftTimeSkill;
    model.checkBox = ui.pan_item_pan_FreeSkill_CB_FreeSkill;
}

// This strip has no grids: where the weekly skill sits is drawn only on the item page's panel.
void FreeSkillController::GetPvPFreeSkillUI(const MainWindowBinder& ui, PvpFreeSkillUIModel& model) {
    model.root = ui.pan_item_PVP_pan_FreeSkill;
    model.intro = ui.pan_item_PVP_pan_FreeSkill_btn_IntroFreeSkill;
    model.freeSkill = ui.pan_item_PVP_pan_FreeSkill_picc_FreeSkill;
    model.leftTime = ui.pan_item_PVP_pan_FreeSkill_RT_LeftTimeSkill;
    model.checkBox = ui.pan_item_PVP_pan_FreeSkill_CB_FreeSkill;
}

void FreeSkillController::GetFreeSkillDetailUI(const MainWindowBinder& ui, FreeSkillDetailUIModel& model) {
    model.root = ui.pan_Skillinfo;
    model.skill = ui.pan_Skillinfo_picc_Skill;
    model.description = ui.lab_SkillDes;
    model.levelProgress = ui.pan_levelprogress;
    model.level = ui.lab_lv;
    model.skillExp = ui.pan_SkillEXP;
    model.maxExp = ui.lab_MAXEXP;
    model.curExp = ui.lab_CurEXP;
    model.allExpTips = ui.lab_AllEXPtips;
    model.allExp = ui.lab_AllEXP;
    model.progress = ui.ProgressBar_level;
    model.notLearn = ui.pan_notlearn;
    model.confirm = ui.btn_Comfirm;
}

// Either box may be missing, so each is tested by itself; going through here keeps the two in
// step.
void FreeSkillController::SetBothChecked(bool checked) {
    if (mPve.checkBox != nullptr) mPve.checkBox->SetChecked(checked, true);
    if (mPvp.checkBox != nullptr) mPvp.checkBox->SetChecked(checked, true);
}

// The boxes come first because the redraw reads mPve.checkBox to decide whether the weekly skill
// is put in a grid.
void FreeSkillController::InitFreeSkillUI(bool on) {
    SetBothChecked(on);
    RefreshFreeSkillUI();
}

// Draws in two passes. The first shows the grids with the pet's own skills and resets what an
// earlier overlay changed; the second, with the box checked, lays the weekly skill over the grid
// that EnableWeekFreeSkill names. Unchecking the box and redrawing is therefore enough to take the
// overlay away.
void FreeSkillController::RefreshFreeSkillUI() {
    Player* player = SignedInPlayer();
    PetSkillSystem* skills = player != nullptr ? player->GetPetSkillSystem() : nullptr;
    if (skills == nullptr) return;
    // A leading pet of an unknown species leaves the panel as it was.
    if (PetSystem* pets = player->GetPetSystem()) {
        // Having no leading pet (-1), or one without a PetInfo, does not stop the redraw; only a
        // pet that is found but whose species is not does.
        const std::int32_t id = pets->GetAttackQueue().GetEquiptPet(0);
        const PetInfo* pet = id != -1 ? pets->FindPetInfo(id) : nullptr;
        if (pet != nullptr && pets->FindPetSpecies(pet->typeId) == nullptr) return;
    }
    // The panel has three slots, so further grids are not drawn; with fewer grids, the remaining
    // slots stay as they were.
    const int grids = std::min(skills->GetPetSkillGridCount(), 3);
    for (int n = 0; n < grids; ++n) {
        PveFreeSkillSlotUIModel& slot = mPve.slots[static_cast<std::size_t>(n)];
        const PetSkillGrid* grid = skills->GetPetSkillGridByIndex(n);
        // A missing grid counts as not closed and without a skill: its lock controls are hidden
        // and noLearn is shown.
        const bool closed = grid != nullptr && !grid->IsOpen();
        const PetSkill* skill =
            grid != nullptr && grid->IsOpen() && grid->HasPetSkill() ? grid->GetPetSkill() : nullptr;
        ShowControlIf(slot.skill, skill != nullptr);
        if (skill != nullptr) {
            // Display values count from 1 and frames from 0, so display value 4 uses frame 3.
            SetIndex(slot.skill, skill->displayValue - 1);
            ShowIcon(slot.skill, SkillIcon(skill->displayValue, SkillIconSize::kRow));
        }
        ShowControlIf(slot.lockLvPanel, closed);
        ShowControlIf(slot.lockLv, closed);
        ShowControlIf(slot.lock, closed);
        // closed is true only for an existing grid, which is why grid needs no further null test
        // here.
        if (closed) SetLabelText(slot.lockLv, std::to_string(grid->GetOpenLevelReq()));
        ShowControlIf(slot.noLearn, !closed);
        HideControl(slot.bottom);
        ShowControlIf(slot.petLv, skill != nullptr);
        ShowControlIf(slot.petLvTips, skill != nullptr);
        if (skill != nullptr) SetLabelText(slot.petLv, std::to_string(skill->level));
    }
    const PetSkill* weekly = skills->GetPetSkillById(skills->mWeekSkillId);
    if (weekly == nullptr) return;
    SetIndex(mPve.freeSkill, weekly->displayValue - 1);
    SetIndex(mPvp.freeSkill, weekly->displayValue - 1);
    ShowIcon(mPve.freeSkill, SkillIcon(weekly->displayValue, SkillIconSize::kSmall));
    ShowIcon(mPvp.freeSkill, SkillIcon(weekly->displayValue, SkillIconSize::kSmall));
    SetValue(mPve.leftTime, mPve.leftTime, skills->mWeekValue);
    // The PvP number takes its look from the PvE text, so both panels show it alike.
    SetValue(mPvp.leftTime, mPve.leftTime, skills->mWeekValue);
    // Asking one box is enough because both hold the same state.
    if (mPve.checkBox == nullptr || !mPve.checkBox->mChecked) return;
    // A redraw with the box checked is more than a read: it calls into the skill system again. A
    // result outside 0 to 2 names no drawn slot, and the overlay is left out.
    const std::int32_t s = skills->EnableWeekFreeSkill(true);
    if (s < 0 || s >= 3) return;
    PveFreeSkillSlotUIModel& slot = mPve.slots[static_cast<std::size_t>(s)];
    ShowControlIf(slot.skill, true);
    SetIndex(slot.skill, weekly->displayValue - 1);
    ShowIcon(slot.skill, SkillIcon(weekly->displayValue, SkillIconSize::kRow));
    // The lock controls go as well, so the weekly skill also covers a closed grid. With s = 1 the
    // second slot shows it at its maximum level, even if the first pass had just drawn a lock
    // there.
    HideControl(slot.lockLvPanel);
    HideControl(slot.lockLv);
    HideControl(slot.lock);
    HideControl(slot.noLearn);
    ShowControlIf(slot.bottom, true);
    ShowControlIf(slot.petLv, true);
    ShowControlIf(slot.petLvTips, true);
    SetLabelText(slot.petLv, std::to_string(weekly->GetMaxSkillLevel()));
}

// The pop-up is raised and shown before the data is looked up, so without a weekly skill it
// appears with its former contents.
void FreeSkillController::ShowFreeSkillDetail() {
    if (mDetail.root == nullptr) return;
    mDetail.root->BringToFront();
    mDetail.root->Show(true);
    Player* player = SignedInPlayer();
    PetSkillSystem* skills = player != nullptr ? player->GetPetSkillSystem() : nullptr;
    const PetSkill* weekly = skills != nullptr ? skills->GetPetSkillById(skills->mWeekSkillId) : nullptr;
    if (weekly == nullptr) return;
    const int maxLevel = weekly->GetMaxSkillLevel();
    // Frames in this picture are two apart: display values 1, 2 and 3 use frames 0, 2 and 4,
    // unlike the grids' value - 1.
    SetIndex(mDetail.skill, 2 * weekly->displayValue - 2);
    ShowIcon(mDetail.skill, SkillIcon(weekly->displayValue, SkillIconSize::kSmall));
    SetLabelText(mDetail.description, PetSkillSystem::GetSkillDetail(skills->mWeekSkillId, maxLevel));
    ShowControlIf(mDetail.levelProgress, true);
    SetLabelText(mDetail.level, "Lv." + std::to_string(maxLevel));
    ShowControlIf(mDetail.skillExp, true);
    ShowControlIf(mDetail.maxExp, true);
    HideControl(mDetail.curExp);
    HideControl(mDetail.allExpTips);
    HideControl(mDetail.allExp);
    // The skill is presented at its maximum level, hence the full bar and the hidden current
    // experience.
    if (mDetail.progress != nullptr) mDetail.progress->SetProgress(1.0f);
    HideControl(mDetail.notLearn);
    ShowControlIf(mDetail.confirm, true);
}

void FreeSkillController::HideFreeSkillDetail() { SetVisibleAtOnce(mDetail.root, false); }

void FreeSkillController::SetCheckBoxEnable(bool enable) {
    SetControlActive(mPve.checkBox, enable);
    SetControlActive(mPvp.checkBox, enable);
}

// Callers test mWeekValue first; nothing here does. checkFirst decides whether the boxes are set
// before or after the redraw, which reads mPve.checkBox.
void FreeSkillController::SwitchOn(bool checkFirst) {
    Player* player = SignedInPlayer();
    PetSkillSystem* skills = player != nullptr ? player->GetPetSkillSystem() : nullptr;
    if (skills == nullptr) return;
    if (checkFirst) SetBothChecked(true);
    const std::int32_t s = skills->EnableWeekFreeSkill(true);
    RefreshFreeSkillUI();
    if (!checkFirst) SetBothChecked(true);
    // Without a drawn slot the boxes still end up checked; only the change animation is left out.
    if (s < 0 || s >= 3) return;
    ZoGUIPicture* change = mPve.slots[static_cast<std::size_t>(s)].aniChange;
    SetVisibleAtOnce(change, true);
    RestartFireAnim(change, 0);
}

bool FreeSkillController::CheckButtonClick(ZoGUIControl* control) {
    // This test must come first: controls the layout did not supply are null in the models, and a
    // null argument would match them.
    if (control == nullptr) return false;
    if (control == mPve.gotoSkill) {
        PostPetEntityEvent(GameEvent_GotoPetSkill);
        return true;
    }
    if (control == mPve.intro || control == mPvp.intro) {
        ShowFreeSkillDetail();
        return true;
    }
    if (control == mDetail.confirm) {
        HideFreeSkillDetail();
        Player* player = SignedInPlayer();
        PetSkillSystem* skills = player != nullptr ? player->GetPetSkillSystem() : nullptr;
        // A missing box counts as off. When the skill is already on, confirming just closes the
        // pop-up.
        const bool bothOff = (mPve.checkBox == nullptr || !mPve.checkBox->mChecked) &&
                             (mPvp.checkBox == nullptr || !mPvp.checkBox->mChecked);
        if (skills != nullptr && bothOff) {
            if (skills->mWeekValue > 0) {
                SwitchOn(false);
            } else {
                Refuse();
            }
        }
        return true;
    }
    return false;
}

// By now the clicked box already holds its new state; the code brings the other box and the skill
// system in line with it, or takes the change back.
bool FreeSkillController::CheckSelectStateChanged(ZoGUIControl* control) {
    auto* box = ZoDynamicCast<ZoGUICheckBox>(control);
    if (box == nullptr || (box != mPve.checkBox && box != mPvp.checkBox)) return false;
    Player* player = SignedInPlayer();
    PetSkillSystem* skills = player != nullptr ? player->GetPetSkillSystem() : nullptr;
    if (skills == nullptr) return false;
    if (!box->mChecked) {
        // The boxes are cleared before the redraw. With mPve.checkBox still checked,
        // RefreshFreeSkillUI would call EnableWeekFreeSkill(true) and undo the switch.
        SetBothChecked(false);
        skills->EnableWeekFreeSkill(false);
        RefreshFreeSkillUI();
    } else if (skills->mWeekValue > 0) {
        SwitchOn(true);
    } else {
        Refuse();
        // The click has already checked the box, so a refusal must clear it again.
        SetBothChecked(false);
    }
    return true;
}

}  // namespace VeyGame
