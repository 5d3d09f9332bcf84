// The pet skill page: the skill list, the carried-skill slots, the choice and the learn button.
// The detail panel and the result animations are in PetSkillWindowDetail.cpp.
#include "PetSkillWindowImpl.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>

#include "ControlLookup.h"
#include "GameEvent.h"
#include "IconPicture.h"
#include "PetEvents.h"
#include "PetHomeWindowComp.h"
#include "PetHomeWindowImpl.h"
#include "PetInfo.h"
#include "PetPageModel.h"
#include "PetSkillSystem.h"
#include "PopupGUI.h"
#include "SignedInPlayer.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUILabelCondition.h"
#include "ZoGUIListBox.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoStringUtil.h"

namespace VeyGame {

const ZoRTTI PetSkillWindowImpl::sRTTI("PetSkillWindowImpl", &VeyWindow::sRTTI);

namespace {

PetSkillSystem* SkillPageSkills() {
    Player* player = SignedInPlayer();
    return player != nullptr ? player->GetPetSkillSystem() : nullptr;
}

// A negative index would turn into a huge one when cast to unsigned, so it is raised to 0.
void SkillPagePicture(ZoGUIPictureCondition* picture, int index) {
    if (picture != nullptr) picture->SetIndex(static_cast<unsigned long>(std::max(index, 0)));
}

// Sets entry index of a label condition to text, keeping the entry's own style; the text stands as
// typed, with no translation key.
void SkillPageConditionText(ZoGUILabelCondition* label, unsigned long index, const std::string& text) {
    if (label == nullptr || index >= label->mRenderTextList.size()) return;
    // Works on a copy of the entry and writes it back whole, which is how the style survives the
    // new text.
    ZoGUILabelCondition::RenderText entry = label->mRenderTextList[index];
    entry.mText = ZoStringUtil::UTF8ToUnicode(text);
    entry.mTextKey.clear();
    label->SetRenderText(index, entry);
}

}  // namespace

PetSkillWindowImpl::~PetSkillWindowImpl() {
    // A confirmation box still queued must not call into a page that is gone.
    if (PopupGUI::self != nullptr) PopupGUI::self->ForgetCallbacksOf(this);
}

// The user text of a control is the link from a cell or button to its skill: ShowCell and
// ShowPetSkillDetail write the id as decimal digits and this reads it back. An empty text, as on
// an empty cell, or one that does not start with a number gives null.
PetSkill* PetSkillWindowImpl::SkillOfControl(const ZoGUIControl* control) {
    PetSkillSystem* skills = SkillPageSkills();
    if (control == nullptr || skills == nullptr || control->mUserText.empty()) return nullptr;
    int id = 0;
    if (std::sscanf(control->mUserText.c_str(), "%d", &id) != 1) return nullptr;
    return skills->GetPetSkillById(id);
}

PetSkill* PetSkillWindowImpl::GetDetailSkill() const {
    PetSkillSystem* skills = SkillPageSkills();
    // An id of 0 means that no skill was shown yet.
    return skills != nullptr && mDetailSkillId != 0 ? skills->GetPetSkillById(mDetailSkillId) : nullptr;
}

PetSkill* PetSkillWindowImpl::GetLearntSkill() const {
    PetSkillSystem* skills = SkillPageSkills();
    return skills != nullptr && mLearntSkillId != 0 ? skills->GetPetSkillById(mLearntSkillId) : nullptr;
}

// Reading a choice also creates it: emplace keeps an existing entry and adds false for a new id.
// Drawing a cell through InitPetSkillUI therefore gives its skill the entry that ClickPetSkill
// looks for.
bool PetSkillWindowImpl::ChoiceOf(int skillId) { return mChoice.emplace(skillId, false).first->second; }

void PetSkillWindowImpl::SettingShowPlay() { mUi.pan_background->SetShowAnimPlay(); }

void PetSkillWindowImpl::OnEventShow(ZoGUIEventArgs& args) {
    BoundPage::OnEventShow(args);
    // Show events sent by other controls must not reload the choice or resize the list.
    if (args.mSender != this) return;
    PetSkillSystem* skills = SkillPageSkills();
    // Without the reload mark the choice made earlier on the page stays as it was; with it, the
    // selection held by the model overwrites it. This has to come before the calls below, which
    // count and draw the chosen skills.
    if (mReloadSelection && skills != nullptr) {
        for (int i = 0; i < skills->GetPetSkillCount(); ++i) {
            if (const PetSkill* skill = skills->GetPetSkillByIndex(i)) mChoice[skill->id] = skill->IsSelect();
        }
    }
    InitPetSkillList();
    ReFreshPetSkillViceTitle();
    RefreshLearnSkillButton();
}

void PetSkillWindowImpl::OnEventHide(ZoGUIEventArgs& args) { BoundPage::OnEventHide(args); }

// ---- The list ----

void PetSkillWindowImpl::InitPetSkillList() {
    PetSkillSystem* skills = SkillPageSkills();
    const int n = skills != nullptr ? skills->GetPetSkillCount() : 0;
    // Rounds up to whole rows and keeps at least one: 9 skills give 3 rows, 8 give 2 and 0 give 1.
    // The 4 has to agree with kColumns, by which the cells are numbered.
    PetHomeWindowImpl::SizeGridRows(mUi.ListC_Petskill, static_cast<unsigned long>(std::max(1, (n + 3) / 4)));
}

// The column is not checked here; callers keep it from 0 to kColumns - 1.
PetSkillUI PetSkillWindowImpl::CellOfRow(const PetSkillRowBinder& row, int column) {
    const auto i = static_cast<std::size_t>(column);
    PetSkillUI cell;
    cell.panel = row.pan_Skill[i];
    cell.lab_AniLight = row.lab_AniLight[i];
    cell.picc_Skill = row.picc_Skill[i];
    cell.lab_notlearn = row.lab_notlearn[i];
    cell.lab_learnbg = row.lab_learnbg[i];
    cell.labc_Skilllv = row.labc_Skilllv[i];
    return cell;
}

// Draws one cell; a null skill draws the empty one. Callers first hide the level, the picture and
// the not-learnt mark, because this shows what the new state needs and does not hide all that an
// earlier skill left.
void PetSkillWindowImpl::InitPetSkillUI(PetSkill* skill, PetSkillUI& ui) {
    PetSkillSystem* skills = SkillPageSkills();
    if (skill == nullptr) {
        ShowControlIf(ui.picc_Skill, true);
        ShowIconUnder(ui.picc_Skill, kNoIcon);
        // The frame after those of the skills: with 9 skills they take 0 to 26, given icons
        // numbered 1 to 9, and the empty cell takes 27.
        SkillPagePicture(ui.picc_Skill, 3 * (skills != nullptr ? skills->GetPetSkillCount() : 0));
        HideControl(ui.lab_learnbg);
        return;
    }
    const int icon = skill->displayValue;
    ShowControlIf(ui.picc_Skill, true);
    ShowControlIf(ui.lab_learnbg, true);
    // The skill drawn as what it is, greyed while not learnt; the cell's own picture rings a chosen one.
    ShowIconUnder(ui.picc_Skill, SkillIcon(icon, SkillIconSize::kCell),
                  skill->level > 0 ? ZoColor::White : kIconGreyed);
    // Three frames per icon: icon 2 has 3 when not chosen, 4 when chosen and 5 when not learnt.
    // The branch below overrides this choice for a skill not learnt.
    SkillPagePicture(ui.picc_Skill, ChoiceOf(skill->id) ? 3 * icon - 2 : 3 * icon - 3);
    if (skill->level > 0) {
        HideControl(ui.lab_notlearn);
        ShowControlIf(ui.labc_Skilllv, true);
        const std::string level = "Lv." + std::to_string(skill->level);
        ui.labc_Skilllv->SetTextA(level);
        SkillPageConditionText(ui.labc_Skilllv, 0, level);
        SkillPageConditionText(ui.labc_Skilllv, 1, level);
    } else {
        ShowControlIf(ui.lab_notlearn, true);
        SkillPagePicture(ui.picc_Skill, 3 * icon - 1);
    }
}

void PetSkillWindowImpl::ShowEmptyCell(const PetSkillUI& cell) {
    SetVisibleAtOnce(cell.panel, true);
    // With no id on the panel, SkillOfControl finds no skill, so a tap on the cell does nothing.
    // The panel has to exist; ShowCell checks that before calling.
    cell.panel->mUserText.clear();
    // The copy only meets the non-const parameter of InitPetSkillUI; its pointers lead to the same
    // controls.
    PetSkillUI ui = cell;
    HideControl(ui.labc_Skilllv);
    HideControl(ui.picc_Skill);
    HideControl(ui.lab_notlearn);
    InitPetSkillUI(nullptr, ui);
}

// Tells two cases without a skill apart: an index past the last skill draws the empty cell, while
// a missing skill within the count leaves the panel shown but bare.
void PetSkillWindowImpl::ShowCell(const PetSkillUI& cell, int index, int count) {
    if (cell.panel == nullptr) return;
    PetSkillSystem* skills = SkillPageSkills();
    PetSkill* skill = index < count && skills != nullptr ? skills->GetPetSkillByIndex(index) : nullptr;
    if (index >= count) {
        ShowEmptyCell(cell);
        return;
    }
    SetVisibleAtOnce(cell.panel, true);
    cell.panel->mUserText = skill != nullptr ? std::to_string(skill->id) : std::string();
    PetSkillUI ui = cell;
    // RefreshPetSkill calls this for cells that are already filled, so the marks of the earlier
    // state go first.
    HideControl(ui.labc_Skilllv);
    HideControl(ui.picc_Skill);
    HideControl(ui.lab_notlearn);
    if (skill != nullptr) InitPetSkillUI(skill, ui);
}

void PetSkillWindowImpl::OnEventListBoxItemShow(ZoGUIEventArgs& args) {
    BoundPage::OnEventListBoxItemShow(args);
    if (args.mSender != mUi.ListC_Petskill) return;
    // For this event the second parameter carries the row control and the first its row number.
    auto* item = reinterpret_cast<ZoGUIControl*>(args.mParam2);
    PetSkillRowBinder cells;
    if (item == nullptr || !cells.Bind(item)) return;
    PetSkillSystem* skills = SkillPageSkills();
    const int n = skills != nullptr ? skills->GetPetSkillCount() : 0;
    const int row = static_cast<int>(args.mParam1);
    for (int column = 0; column < kColumns; ++column) {
        // Cells are numbered row by row: with 4 columns, row 2 and column 1 is skill index 9.
        ShowCell(CellOfRow(cells, column), kColumns * row + column, n);
    }
}

// Calls visit for each cell of the rows in view, the last row included, until it returns false. A
// row that does not bind still passes its indexes with empty cells, so visitors have to allow for
// a null panel.
void PetSkillWindowImpl::ForVisibleCells(const std::function<bool(int, const PetSkillUI&)>& visit) const {
    ZoGUIListBoxCol* list = mUi.ListC_Petskill;
    // A negative start means that no row is in view.
    if (list->GetViewStart() < 0) return;
    for (long row = list->GetViewStart(); row <= list->GetViewFinal(); ++row) {
        ZoGUIControl* item = list->GetItem(static_cast<unsigned long>(row));
        if (item == nullptr) continue;
        PetSkillRowBinder cells;
        const bool bound = cells.Bind(item);
        for (int column = 0; column < kColumns; ++column) {
            const PetSkillUI cell = bound ? CellOfRow(cells, column) : PetSkillUI{};
            if (!visit(static_cast<int>(row) * kColumns + column, cell)) return;
        }
    }
}

// Redraws the cells in view from the model and the choice; with all set it first fits the number
// of rows to the number of skills.
void PetSkillWindowImpl::RefreshPetSkill(bool all) {
    if (all) InitPetSkillList();
    PetSkillSystem* skills = SkillPageSkills();
    const int n = skills != nullptr ? skills->GetPetSkillCount() : 0;
    // The skill count rounded up to full rows. With 9 skills and 4 columns this is 12: indexes 0
    // to 8 show skills, 9 the empty cell, and 10 and 11 are hidden. With 8 skills it is 8, and no
    // empty cell is drawn.
    const int cells = kColumns * ((n + kColumns - 1) / kColumns);
    ForVisibleCells([this, n, cells](int index, const PetSkillUI& cell) {
        if (index >= cells) return false;
        if (cell.panel == nullptr) return true;
        if (index <= n) {
            ShowCell(cell, index, n);
            return true;
        }
        // Only the first cell after the last skill shows the empty cell.
        HideControl(cell.labc_Skilllv);
        HideControl(cell.picc_Skill);
        HideControl(cell.lab_notlearn);
        cell.panel->mUserText.clear();
        SetVisibleAtOnce(cell.panel, false);
        return true;
    });
}

// ---- The slots and the choice ----

void PetSkillWindowImpl::ReFreshPetSkillViceTitle() {
    PetSkillSystem* skills = SkillPageSkills();
    PetSystem* pets = SignedInPets();
    if (skills == nullptr) return;
    int level = 0;
    int maxLevel = 0;
    const int leadId = pets != nullptr ? pets->GetAttackQueue().GetEquiptPet(0) : 0;
    // Without a lead pet both levels stay 0, so slots that require a level count as out of reach.
    if (PetInfo* lead = pets != nullptr && leadId > 0 ? pets->FindPetInfo(leadId) : nullptr) {
        PetSpecies* species = pets->FindPetSpecies(lead->typeId);
        if (species == nullptr) return;
        level = lead->level;
        maxLevel = species->maxLevel;
    }
    const int open = skills->GetOpenSkillGridCount();
    mPlacedCount = 0;
    mFreeSlotCount = 0;
    int reachable = 0;
    // Counts from 1 so that it ends as the number of the next slot to open. For requirements 1,
    // 10, 20 and 30, a lead at level 12 and a top level of 20, next ends at 3, reachable at 3 and
    // minReq at 20.
    int next = 1;
    int minReq = 0;
    // The slot controls are held in arrays by slot, so a model with more slots than kSlots must
    // not index past them.
    const int slots = std::min(skills->GetPetSkillGridCount(), static_cast<std::int32_t>(kSlots));
    for (int i = 0; i < slots; ++i) {
        const PetSkillGrid* grid = skills->GetPetSkillGridByIndex(i);
        if (grid == nullptr) continue;
        const auto slot = static_cast<std::size_t>(i);
        const int req = grid->GetOpenLevelReq();
        if (maxLevel >= req) ++reachable;
        if (level >= req) ++next;
        // Keeps the lowest requirement above the lead's level; 0 stands for none found yet.
        if (req > level && (minReq == 0 || req < minReq)) minReq = req;
        if (grid->IsOpen()) {
            HideControl(mUi.lab_lock[slot]);
            HideControl(mUi.lab_lockLv[slot]);
            HideControl(mUi.pan_lockLv[slot]);
        } else {
            ShowControlIf(mUi.lab_lock[slot], true);
            ShowControlIf(mUi.lab_lockLv[slot], true);
            ShowControlIf(mUi.pan_lockLv[slot], true);
            HideControl(mUi.pan_Skill_picc_Skill[slot]);
            HideControl(mUi.lab_nolearn[slot]);
            SetLabelText(mUi.lab_lockLv[slot], std::to_string(req));
        }
    }
    // Chosen skills fill the slots from the first one on, in the order of mChoice, not in the
    // slots the model carries them in.
    for (const auto& entry : mChoice) {
        if (mPlacedCount > kSlots - 1) break;
        if (!entry.second) continue;
        const auto slot = static_cast<std::size_t>(mPlacedCount);
        ShowControlIf(mUi.pan_Skill_picc_Skill[slot], true);
        HideControl(mUi.lab_nolearn[slot]);
        if (const PetSkill* skill = skills->GetPetSkillById(entry.first)) {
            SkillPagePicture(mUi.pan_Skill_picc_Skill[slot], skill->displayValue - 1);
            ShowIcon(mUi.pan_Skill_picc_Skill[slot], SkillIcon(skill->displayValue, SkillIconSize::kSlot));
        }
        ++mPlacedCount;
    }
    // The open slots left over show their empty label; closed ones were handled in the loop over
    // the grid.
    for (int i = mPlacedCount; i < std::min(open, static_cast<int>(kSlots)); ++i) {
        HideControl(mUi.pan_Skill_picc_Skill[static_cast<std::size_t>(i)]);
        ShowControlIf(mUi.lab_nolearn[static_cast<std::size_t>(i)], true);
    }
    mFreeSlotCount = open - mPlacedCount;
    // Equal counts mean that as many slots are open as the lead's top level allows, so the panel
    // shows that number. Otherwise it names the level and the number of the next slot.
    if (reachable == open) {
        ShowControlIf(mUi.pan_skillunlock, true);
        SetLabelText(mUi.lab_petlvunlock, std::to_string(reachable));
        HideControl(mUi.pan_skilllock);
    } else {
        HideControl(mUi.pan_skillunlock);
        ShowControlIf(mUi.pan_skilllock, true);
        SetLabelText(mUi.lab_petlv, std::to_string(minReq));
        SetLabelText(mUi.lab_Choosen, std::to_string(next));
    }
}

void PetSkillWindowImpl::ClickPetSkill(PetSkill* skill) {
    if (skill != nullptr) {
        auto entry = mChoice.find(skill->id);
        if (entry != mChoice.end() && skill->HasLearn()) {
            // Removing is possible at any time, adding only while a slot is free. The refresh that
            // follows brings the free count up to date before the next click.
            entry->second = entry->second ? false : mFreeSlotCount > 0;
        }
    }
    ReFreshPetSkillViceTitle();
    RefreshPetSkill(false);
    HideControl(mUi.pan_Skillinfo);
}

// Compares each entry of mChoice with the skills the slots carry now. A chosen skill that is not
// carried, or a carried one no longer chosen, makes an exchange necessary when the page is left.
bool PetSkillWindowImpl::IsExpPetSkills() const {
    PetSkillSystem* skills = SkillPageSkills();
    if (skills == nullptr) return false;
    for (const auto& entry : mChoice) {
        bool carried = false;
        for (int i = 0; i < skills->GetPetSkillGridCount(); ++i) {
            const PetSkillGrid* grid = skills->GetPetSkillGridByIndex(i);
            if (grid != nullptr && grid->HasPetSkill() && grid->GetSkillId() == entry.first) carried = true;
        }
        if (entry.second != carried) return true;
    }
    return false;
}

std::vector<int> PetSkillWindowImpl::GetSelectPetSkillId() const {
    std::vector<int> ids;
    for (const auto& entry : mChoice) {
        if (entry.second) ids.push_back(entry.first);
    }
    return ids;
}

// ---- Learning ----

void PetSkillWindowImpl::RefreshLearnSkillButton() {
    PetSkillSystem* skills = SkillPageSkills();
    if (skills == nullptr) return;
    // With every skill at its top level there is nothing left to learn, so a tip replaces the
    // button and the price is not filled in.
    if (skills->IsAllPetSkillLevelMax()) {
        HideControl(mUi.pan_HaveSkillBtn);
        ShowControlIf(mUi.pan_SkillFulltips, true);
        return;
    }
    ShowControlIf(mUi.pan_HaveSkillBtn, true);
    HideControl(mUi.pan_SkillFulltips);
    // The price in diamonds, beside the diamond.
    ShowIcon(mUi.picc_CostType, kIconPriceDiamond);
    SetLabelText(mUi.lab_CostNum, std::to_string(skills->GetLearnPetSkillPrice()));
    const int free = skills->GetFreeSkillLearns();
    // One free learn shows the mark without a number; from two on the number appears as well.
    ShowControlIf(mUi.lab_HaveFreeSkilltag, free >= 1);
    ShowControlIf(mUi.lab_HaveFreeSkillheng, free >= 1);
    ShowControlIf(mUi.lab_HaveFreeSkillNum, free >= 2);
    if (free >= 2) SetLabelText(mUi.lab_HaveFreeSkillNum, std::to_string(free));
}

void PetSkillWindowImpl::LearnSkill(bool tutorial) {
    // Kept until EndLearnSkillAni: it selects the tutorial view of the detail panel and lets its
    // buttons carry the animation on.
    mTutorialLearn = tutorial;
    // Inactive from the request until LearnPetSkillFailure or EndLearnSkillAni, so that a second
    // learn cannot be started from the button in between.
    SetControlActive(mUi.btn_HaveSkill, false);
    if (mController != nullptr) mController->LearnSkill();
}

void PetSkillWindowImpl::LearnPetSkillFailure(int) { SetControlActive(mUi.btn_HaveSkill, true); }

// Completes the way back that OnEventButtonClick held up while the exchange was under way.
void PetSkillWindowImpl::ExPetSkillListSuccess() { PostPetEntityEvent(GameEvent_PetBack); }

// Nothing to do: the page is still open with the choice as it was, so the back button can send the
// exchange again.
void PetSkillWindowImpl::ExPetSkillListFailure(int) {}

// ---- Buttons ----

void PetSkillWindowImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    BoundPage::OnEventButtonClick(args);
    ZoGUIControl* sender = args.mSender;
    // While an upgrade result plays, all buttons are ignored, the back button included.
    if (sender == nullptr || mBusy) return;
    if (sender == mUi.btn_Back) {
        PostPetEntityEvent(GameEvent_UiCloseSound);
        if (IsExpPetSkills()) {
            // The page stays open until the controller reports the exchange.
            if (mController != nullptr) mController->ExpPetSkillList(GetSelectPetSkillId());
        } else {
            PostPetEntityEvent(GameEvent_PetBack);
        }
    } else if (sender == mUi.btn_HaveSkill) {
        PostPetEntityEvent(GameEvent_UiClickSound);
        LearnSkill(false);
    } else {
        OnDetailButtonClick(sender);
    }
}

}  // namespace VeyGame
