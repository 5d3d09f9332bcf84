/*
 * Shows one achievement medal in a pop-up. ShowAchievementUnlock empties the list and adds a
 * single row; when that row is shown, OnEventListBoxItemShow reads the achievement id and grade
 * index from GameNetHandler and fills the picture, the name and the value line. The configuration
 * is looked up anew for each text, and without one a default record is used instead.
 */
#include "AchievementUnlockImpl.h"

#include <iterator>

#include "ConfigCenter.h"
#include "ControlLookup.h"
#include "GameNetHandlerCore.h"
#include "StringHelpers.h"
#include "VeyGameConfig.h"
#include "ZoGUILabel.h"
#include "ZoGUIListBox.h"
#include "ZoGUIPicture.h"

namespace VeyGame {

namespace {

// Medal frames: 5 x id + grade - 32 for the grade counted from 1.
constexpr int kMedalFramesPerAchievement = 5;
constexpr int kMedalFrameBase = 32;

VeyGameConfig::AchievementData UnlockedAchievementRow(int id) {
    const VeyGameConfig* config = ConfigCenter::self != nullptr ? ConfigCenter::self->GetVeyGameConfig() : nullptr;
    return config != nullptr ? config->GetAchievementConfig(id) : VeyGameConfig::AchievementData();
}

}  // namespace

void AchievementUnlockImpl::ShowAchievementUnlock() {
    Show(true);
    ZoGUIListBoxCol* list = mUi.list_medalshow;
    if (list == nullptr || list->mItemTemplateCtrl == nullptr) return;
    list->DelItemAll();
    list->AddItem(0, 1);
    list->Show(true);
    list->SetShowAnimPlay();
    BringToFront();
}

std::string AchievementUnlockImpl::ValueLine(int id, int k) {
    const VeyGameConfig::AchievementData row = UnlockedAchievementRow(id);
    std::string line = row.descText1;
    // A grade index outside the target table returns the text with its "$s$" mark still in place.
    if (k < 0 || k >= static_cast<int>(std::size(row.targets))) return line;
    int value = row.targets[k];
    if (id == kThousandsAchievement) value /= 1000;
    replace_string(line, "$s$", addSplit(value, 3));
    return line;
}

void AchievementUnlockImpl::OnEventListBoxItemShow(ZoGUIEventArgs& args) {
    BoundPage::OnEventListBoxItemShow(args);
    if (args.mSender != mUi.list_medalshow) return;
    auto* row = reinterpret_cast<ZoGUIControl*>(args.mParam2);
    if (row == nullptr) return;
    const GameNetHandler* hub = GameNetHandler::GetInstance();
    const int id = hub->mBestAchievementIndex;
    const int k = hub->mBestAchievementValue;
    MedalShowRowBinder cells;
    if (!cells.Bind(row)) return;
    // k counts from 0, hence the + 1: id 15 with k 0 gives 75 + 1 - 32 = 44. Id 6 with k 0 gives
    // -1, and the check below then leaves the picture's index as it was.
    const int frame = kMedalFramesPerAchievement * id + k + 1 - kMedalFrameBase;
    if (frame >= 0) cells.picc_icon->SetIndex(static_cast<unsigned long>(frame));
    SetLabelText(cells.lab_medalname, UnlockedAchievementRow(id).nameText);
    SetLabelText(cells.lab_medalnow, ValueLine(id, k));
}

}  // namespace VeyGame
