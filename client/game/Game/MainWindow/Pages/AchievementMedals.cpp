// The profile page's medal list: the crowns and listed achievements four a row, the detail panel
// of a medal and the hide toggle of the own achievements.

#include <string>

#include "AchievementImpl.h"
#include "ConfigCenter.h"
#include "ControlLookup.h"
#include "GameNetHandlerCore.h"
#include "MainWindowComp.h"
#include "PetEvents.h"
#include "StringHelpers.h"
#include "TextId.h"
#include "UIText.h"
#include "VeyGameConfig.h"
#include "ZoGUIEvent.h"
#include "ZoGUILabel.h"
#include "ZoGUIListBox.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIToggle.h"

namespace VeyGame {

namespace {

constexpr std::int32_t kMedalCloseSound = 297;
// MedalLine swaps this mark for the value, so a table line without it comes out unchanged.
const char* const kValuePlaceholder = "$s$";

// Without a configuration centre or a game configuration this gives a default-built row, so
// callers read its fields without a null check.
VeyGameConfig::AchievementData MedalRow(int id) {
    const VeyGameConfig* config = ConfigCenter::self != nullptr ? ConfigCenter::self->GetVeyGameConfig() : nullptr;
    return config != nullptr ? config->GetAchievementConfig(id) : VeyGameConfig::AchievementData();
}

// A line of the achievement table with its value put in; the line is data, the value is ours.
std::string MedalLine(const std::string& line, const std::string& value) {
    // Works on a copy because replace_string edits its argument, and the table's line must keep
    // its placeholder for the next medal shown.
    std::string text = line;
    replace_string(text, kValuePlaceholder, value);
    return text;
}

// A negative frame leaves the picture as it is. The frame formulas below go negative for low ids,
// and the cast to unsigned long would turn such a number into a huge index.
void SetMedalFrame(ZoGUIControl* control, int frame) {
    auto* picture = ZoDynamicCast<ZoGUIPictureCondition>(control);
    if (picture != nullptr && frame >= 0) picture->SetIndex(static_cast<unsigned long>(frame));
}

// Frames of the medal icons: a single-grade achievement's own frame, five a graded one.
int SingleGradeFrame(int id) { return id - 4; }
// Grade 0 is the first frame of an id's block: id 10 starts at 5 * 10 - 32 = 18, its grade 2 is
// frame 20, and id 11 starts at 23.
int GradedFrame(int id, int grade) { return 5 * id + grade - 32; }

// The callers pass flag 0 for the bare number at an icon and 1 for a value put into a sentence by
// MedalLine.
std::string ValueText(int id, std::uint32_t value, int flag) {
    return MainWindowComp::GetAchievementValueStr(id, static_cast<int>(value), flag);
}

}  // namespace

// Scans down from the highest grade, so a gap below does not matter: flags 1, 0, 1 give grade 3.
// The count is capped at 5, and a record without values gives 0.
int AchievementImpl::CurrentGrade(const PkgCS::achievementdata& record) {
    const int grades = record.valuesCount < 5 ? static_cast<int>(record.valuesCount) : 5;
    for (int k = grades; k >= 1; --k) {
        if (record.values[k - 1] == 1) return k;
    }
    return 0;
}

// Rounds up, with the crowns taking the first three places of four-slot rows: no listed medal
// gives (0 + 3 + 3) / 4 = 1 row, one still gives 1, and two give 8 / 4 = 2.
int AchievementImpl::MedalRows(int listed) { return (listed + kCrowns + kSlots - 1) / kSlots; }

// Runs for a row the list is showing: mParam1 is its index and mParam2 the row control. The crowns
// shift the listed medals by three, so row 0 slot 4 shows listed medal 0 and row 1 slot 1 shows 4
// - 4 + 1 = 1.
void AchievementImpl::SetMedalChild(ZoGUIEventArgs& args) {
    auto* row = ZoDynamicCast<ZoGUIListBoxAdvItem>(reinterpret_cast<ZoGUIControl*>(args.mParam2));
    if (row == nullptr) return;
    const int index = static_cast<int>(args.mParam1);
    MedalRowBinder cells;
    if (!cells.Bind(row)) return;
    for (int slot = 1; slot <= kSlots; ++slot) {
        if (index == 0 && slot <= kCrowns) {
            SetMedal(row, slot - 1);
        } else {
            FillListedSlot(cells, slot - 1, kSlots * index - kSlots + slot);
        }
    }
}

// Crown k takes its number from record k and its frame from k itself, so the first records of
// mAchievements belong to the crowns. The listed medal's label and icon share the slot and have to
// be hidden.
void AchievementImpl::SetMedal(ZoGUIListBoxAdvItem* row, int k) {
    if (row == nullptr || k < 0 || k >= kCrowns) return;
    MedalRowBinder cells;
    if (!cells.Bind(row)) return;
    const auto i = static_cast<std::size_t>(k);
    ShowControlIf(cells.pan_medal[i], true, true);
    ShowControlIf(cells.pan_crown[i], true, true);
    SetMedalFrame(cells.picc_crown[i], k);
    SetLabelText(cells.lab_copper[i], std::to_string(mAchievements[k].value1));
    ShowControlIf(cells.lab_medalnum[i], false, true);
    ShowControlIf(cells.picc_icon[i], false, true);
}

void AchievementImpl::FillListedSlot(const MedalRowBinder& cells, int column, int index) {
    const auto i = static_cast<std::size_t>(column);
    ZoGUIPanel* slot = cells.pan_medal[i];
    ShowControlIf(cells.pan_crown[i], false, true);
    // The last row may reach past the list. With three listed medals there are two rows, and row 1
    // asks for 1 to 4: 1 and 2 are filled, 3 and 4 are hidden.
    if (index < 0 || static_cast<std::size_t>(index) >= mMedalIds.size()) {
        ShowControlIf(slot, false, true);
        return;
    }
    ShowControlIf(slot, true, true);
    const int id = mMedalIds[static_cast<std::size_t>(index)];
    // The id is used directly as an array index, so mMedalIds must hold only ids that have a
    // record in mAchievements.
    const PkgCS::achievementdata& record = mAchievements[id];
    const int grade = CurrentGrade(record);
    // Despite the function's name, true is taken as "may be seen": the hidden text appears to
    // others when it returns false.
    const bool shown = MainWindowComp::CheckAchievementHideFlag(static_cast<int>(mHideMask), id);
    ZoGUILabel* value = cells.lab_medalnum[i];
    ShowControlIf(value, true, true);
    SetLabelText(value, shown || mIsSelf ? ValueText(id, record.value1, 0) : UIText(kTextHidden));
    ZoGUIPictureCondition* icon = cells.picc_icon[i];
    ShowControlIf(icon, true, true);
    if (MedalRow(id).switchA == 0) {
        SetMedalFrame(icon, SingleGradeFrame(id));
    } else {
        // Another player's hidden medal gets the grade 0 frame, as the true frame would give the
        // grade away even with the number withheld.
        SetMedalFrame(icon, GradedFrame(id, shown || mIsSelf ? grade : 0));
    }
}

// The sender must be the slot's panel itself, so a click reported by a control inside it returns
// false. A crown's panel does return true, which ends the click without opening a detail.
bool AchievementImpl::AchievementMedalButton(ZoGUIEventArgs& args) {
    ZoGUIControl* sender = args.mSender;
    if (sender == nullptr || mRow.list_medal == nullptr || !mRow.list_medal->WasDescendant(sender)) return false;
    ZoGUIListBoxAdvItem* row = mRow.list_medal->GetItem(sender);
    MedalRowBinder cells;
    if (row == nullptr || !cells.Bind(row)) return false;
    for (int column = 0; column < kSlots; ++column) {
        if (sender != cells.pan_medal[static_cast<std::size_t>(column)]) continue;
        // Passes column - 3, so that the detail's 4 * row + column matches the index SetMedalChild
        // used: row 0 slot 4 gives 0, while the crowns give -3 to -1.
        ShowAchievementDetail(row->GetIndex(), column + 1 - kSlots);
        return true;
    }
    return false;
}

void AchievementImpl::ShowAchievementDetail(int row, int column) {
    const int index = kSlots * row + column;
    // A crown has no detail; an empty slot (or a slot left from a longer list) names no medal.
    if (index < 0 || static_cast<std::size_t>(index) >= mMedalIds.size()) {
        // Dropping the selection keeps the share box from flipping the bit of a medal chosen
        // earlier.
        mSelectedIndex = -1;
        return;
    }
    mSelectedIndex = index;
    PlayShowKeys(mUi.pan_medalmore);
    ShowControlIf(mUi.pic_medalmoreBG, true, true);

    const int id = mMedalIds[static_cast<std::size_t>(index)];
    const PkgCS::achievementdata& record = mAchievements[id];
    const int grade = CurrentGrade(record);
    const bool shown = MainWindowComp::CheckAchievementHideFlag(static_cast<int>(mHideMask), id);
    if (mIsSelf) {
        FillDetailOwn(id, static_cast<std::int32_t>(record.value1), grade, static_cast<int>(record.valuesCount));
    } else {
        FillDetailOther(id, static_cast<std::int32_t>(record.value1), grade, shown);
    }
}

// The lock, unlock and other panels take turns in the same detail, so both own-medal panels are
// hidden first. What is shown then depends on switchA, 0 for a single-grade medal, and on whether
// the owner lets it be seen.
void AchievementImpl::FillDetailOther(int id, std::int32_t value, int grade, bool shown) {
    ShowControlIf(mUi.pan_lock, false, true);
    ShowControlIf(mUi.pan_unlock, false, true);
    ShowControlIf(mUi.pan_other, true, true);
    const VeyGameConfig::AchievementData row = MedalRow(id);
    const std::uint32_t raw = static_cast<std::uint32_t>(value);
    SetLabelText(mUi.pan_other_lab_iconnum, shown ? ValueText(id, raw, 0) : UIText(kTextHidden));
    ZoGUIPictureCondition* icon = mUi.pan_other_picc_icon;
    ZoGUILabel* medalnum = mUi.lab_medalnum;
    ZoGUILabel* medalnow = mUi.pan_other_lab_medalnow;
    ZoGUILabel* nosee = mUi.lab_nosee;
    ZoGUILabel* title = mUi.pan_other_lab_title;
    if (row.switchA == 0) {
        SetMedalFrame(icon, SingleGradeFrame(id));
        ShowControlIf(medalnum, true, true);
        SetLabelText(medalnum, shown ? MedalLine(row.descText1, ValueText(id, raw, 1)) : UIText(kTextHidden));
        ShowControlIf(medalnow, false, true);
        ShowControlIf(nosee, false, true);
        ShowControlIf(title, true, true);
        SetLabelText(title, UIText(kTextSingleTitle));
        return;
    }
    ShowControlIf(medalnum, false, true);
    if (shown) {
        ShowControlIf(title, true, true);
        // The grade titles follow the no-master text, grade 1 first.
        SetLabelText(title, UIText(kTextNoMaster + grade));
        SetMedalFrame(icon, GradedFrame(id, grade));
        SetLabelText(medalnow, MedalLine(row.descText1, ValueText(id, raw, 1)));
    } else {
        ShowControlIf(title, false, true);
        SetMedalFrame(icon, GradedFrame(id, 0));
        SetLabelText(medalnow, UIText(kTextHidden));
    }
    ShowControlIf(medalnow, true, true);
    ShowControlIf(nosee, false, true);
}

void AchievementImpl::FillDetailOwn(int id, std::int32_t value, int grade, int grades) {
    ShowControlIf(mUi.pan_other, false, true);
    const VeyGameConfig::AchievementData row = MedalRow(id);
    const std::uint32_t raw = static_cast<std::uint32_t>(value);
    // Only a medal whose switchB is 0 can be hidden from others; the rest show neither the box nor
    // its text.
    const bool hideable = row.switchB == 0;
    ShowControlIf(mUi.cb_heartshare, hideable, true);
    ShowControlIf(mUi.lab_text, hideable, true);
    if (hideable) {
        mUi.cb_heartshare->SetChecked(MainWindowComp::CheckAchievementHideFlag(static_cast<int>(mHideMask), id), false);
    }
    // A single-grade medal counts as reached at once, a graded one from its first grade flag on.
    // This picks the panel, and the pointers below pick the matching controls in it.
    const bool reached = row.switchA == 0 || mAchievements[id].values[0] == 1;
    ShowControlIf(mUi.pan_lock, !reached, true);
    ShowControlIf(mUi.pan_unlock, reached, true);
    ZoGUIPictureCondition* icon = reached ? mUi.pan_unlock_picc_icon : mUi.pan_lock_picc_icon;
    ZoGUILabel* title = reached ? mUi.pan_unlock_lab_title : mUi.pan_lock_lab_title;
    ZoGUILabel* now = reached ? mUi.pan_unlock_lab_medalnow : mUi.pan_lock_lab_medalnow;
    ZoGUILabel* next = reached ? mUi.pan_unlock_lab_medalnext : mUi.pan_lock_lab_medalnext;
    SetLabelText(reached ? mUi.pan_unlock_lab_iconnum : mUi.pan_lock_lab_iconnum, ValueText(id, raw, 0));
    ShowControlIf(now, true, true);
    if (!reached) {
        SetMedalFrame(icon, GradedFrame(id, grade));
        SetLabelText(now, UIText(kTextNotReached));
        ShowControlIf(next, true, true);
        // Nothing is reached yet, so the next target is the first one, targets[0].
        SetLabelText(next, MedalLine(row.descText3, ValueText(id, static_cast<std::uint32_t>(row.targets[0]), 1)));
        ShowControlIf(title, false, true);
        return;
    }
    SetLabelText(now, MedalLine(row.descText1, ValueText(id, raw, 1)));
    ShowControlIf(title, true, true);
    if (row.switchA == 0) {
        SetMedalFrame(icon, SingleGradeFrame(id));
        ShowControlIf(next, false, true);
        SetLabelText(title, UIText(kTextSingleTitle));
        return;
    }
    SetMedalFrame(icon, GradedFrame(id, grade));
    // The grade titles follow the no-master text, grade 1 first.
    SetLabelText(title, UIText(kTextNoMaster + grade));
    // Grades count from 1 and targets from 0, so targets[grade] is the next grade's: at grade 2 it
    // reads the third target. At the top grade there is none, and the limit of 10 keeps the index
    // at 9 or below.
    const bool top = grade >= grades || grade >= 10;
    ShowControlIf(next, !top, true);
    if (!top)
        SetLabelText(next, MedalLine(row.descText2, ValueText(id, static_cast<std::uint32_t>(row.targets[grade]), 1)));
}

void AchievementImpl::CloseDetail() {
    PostPetEntityEvent(kMedalCloseSound);
    PlayHideKeys(mUi.pan_medalmore);
    ShowControlIf(mUi.pic_medalmoreBG, false, true);
    mSelectedIndex = -1;
}

// The medal slots are tried before the share box and the big face, and while the page animates a
// click does nothing.
void AchievementImpl::OnEventMouseClick(ZoGUIEventArgs& args) {
    BoundPage::OnEventMouseClick(args);
    ZoGUIControl* sender = args.mSender;
    if (sender == nullptr || Animating()) return;
    if (AchievementMedalButton(args)) return;
    if (sender == mUi.cb_heartshare) {
        if (mSelectedIndex < 0 || static_cast<std::size_t>(mSelectedIndex) >= mMedalIds.size()) return;
        const int id = mMedalIds[static_cast<std::size_t>(mSelectedIndex)];
        // The mask holds 32 achievements; a higher id has no bit to flip.
        if (id < 0 || id >= 32) return;
        // The flip is made locally first, and the request then carries the whole mask, not just
        // the changed bit.
        mHideMask ^= 1u << id;
        const PageAsking asking(PanelType_Achievement);
        GameNetHandler::GetInstance()->ReqHideAchievement(mHideMask);
        return;
    }
    // A picture already animating is left alone, so a second click does not restart its hiding.
    if (IsWithin(sender, mUi.pan_bigFace) && mUi.pan_bigFace->mVisible &&
        (mUi.pan_bigFace->mAnimKeyCtrl == nullptr || !mUi.pan_bigFace->mAnimKeyCtrl->mPlay)) {
        PlayHideKeys(mUi.pan_bigFace);
    }
}

}  // namespace VeyGame
