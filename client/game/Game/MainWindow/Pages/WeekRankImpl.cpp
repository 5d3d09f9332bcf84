/*
 * Fills and drives the weekly friends' ranking page from the signed-in player's model. Rows are
 * made empty by count and filled when the list reports one as shown; avatars that arrive later
 * come in through a static callback that finds the row by open id. The row index is also the
 * model's index, so both must keep the same order. The confirm button leads to the award panel or
 * straight out, and the award's button sends the claim and then leaves.
 */
#include "WeekRankImpl.h"

#include <string>

#include "ControlLookup.h"
#include "GameEvent.h"
#include "LabelText.h"
#include "LocalPlayerInfo.h"
#include "MainWindowComp.h"
#include "PanelCenter.h"
#include "PetEvents.h"
#include "Player.h"
#include "Services/SettingsService.h"
#include "SignedInPlayer.h"
#include "UserImageMgr.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIListBox.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIRemotePicture.h"

namespace VeyGame {

namespace {

// The player model asks the avatar manager for the top list's pictures when the week's result
// arrives, before the page may have been built: the completion is installed with the program.
const bool kWeekRankPicHooked = [] {
    // Assigning the pointer is the point here; the constant exists only so that the lambda runs
    // during static initialisation.
    Player::sWeekRankPicCallBack = &WeekRankImpl::RankWeekImageCallBack;
    return true;
}();

}  // namespace

// Sets all three controls, as does ShowRandomItemPanel, so either can be called whatever state the
// page is in.
void WeekRankImpl::ShowRankListPanel() {
    ShowControlIf(mUi.pan_WeeklyRank, true, true);
    ShowControlIf(mUi.pan_RandomItemAward, false, true);
    ShowControlIf(mUi.btn_Confirm, true, true);
}

void WeekRankImpl::ShowRandomItemPanel() {
    ShowControlIf(mUi.pan_WeeklyRank, false, true);
    ShowControlIf(mUi.pan_RandomItemAward, true, true);
    ShowControlIf(mUi.btn_Confirm, false, true);
}

void WeekRankImpl::InitListItem(int count) {
    mUi.ListBCol_Weekly->DelItemAll();
    // The guard also keeps a negative count from turning into a huge unsigned one; zero or less
    // leaves the list empty.
    if (count > 0) mUi.ListBCol_Weekly->AddItem(0, static_cast<unsigned long>(count));
}

void WeekRankImpl::OnEventListBoxItemShow(ZoGUIEventArgs& args) {
    BoundPage::OnEventListBoxItemShow(args);
    if (args.mSender != mUi.ListBCol_Weekly) return;
    // The event carries the row's index in mParam1 and the row control as an integer in mParam2. A
    // control of another class casts to null, which RefreshFriendList ignores.
    auto* row = ZoDynamicCast<ZoGUIListBoxAdvItem>(reinterpret_cast<ZoGUIControl*>(args.mParam2));
    RefreshFriendList(row, static_cast<int>(args.mParam1));
}

bool WeekRankImpl::ShowRowFor(ZoGUIListBoxAdvItem* row, int index, LocalPlayerInfo& entry) const {
    Player* player = SignedInPlayer();
    // entry may be used only when this returns true, which also proves that a player is signed in.
    const bool exists = player != nullptr && player->GetWeekRankPlayerInfo(index, entry);
    SetVisibleAtOnce(row, exists);
    return exists;
}

void WeekRankImpl::RefreshFriendList(ZoGUIListBoxAdvItem* row, int index) {
    if (row == nullptr) return;
    LocalPlayerInfo entry;
    if (!ShowRowFor(row, index, entry)) return;
    Player* player = SignedInPlayer();
    tpl_WeekRankRowBinder shown;
    if (!shown.Bind(row)) return;
    ZoGUIPictureCondition* medal = shown.PicCon_Medals;
    ZoGUILabel* medalNumber = shown.lab_Medals;
    ZoGUILabel* rank = shown.lab_Rank;
    ZoGUILabel* name = shown.lab_name;
    ZoGUILabel* level = shown.lab_level;
    ZoGUILabel* score = shown.lab_Integration;
    ZoGUIPicture* noResult = shown.pic_NoResult;
    ZoGUIPicture* landlord = shown.pic_RichIcon;
    ZoGUIPictureCondition* frame = shown.picc_bordercover;

    // A row can be filled more than once, so the landlord mark and frame go back to the plain
    // state before the check below may set them.
    ShowControlIf(landlord, false, true);
    ShowControlIf(frame, true);
    frame->SetIndex(kFrameNormal);

    // Index 0 is place 1. Index 2 shows medal picture 2 with the number 3, while index 3 has no
    // medal and writes 4 into the rank label.
    const std::string place = std::to_string(index + 1);
    const bool medalled = index < kMedalPlaces;
    SetVisibleAtOnce(rank, !medalled);
    SetVisibleAtOnce(medal, medalled);
    SetVisibleAtOnce(medalNumber, medalled);
    if (medalled) {
        medal->SetIndex(static_cast<unsigned long>(index));
        SetLabelText(medalNumber, place);
    } else {
        SetLabelText(rank, place);
    }

    // A name is player data: it is cut to the label, never read as markup or a template.
    SetDottedText(name, entry.name);
    SetLabelText(level, std::to_string(Player::GetBaseInfoLevel(entry)));

    // The score is looked up by index, not taken from entry, and 0 counts as no result.
    const std::uint32_t weekScore = player->GetRankScore(index);
    SetVisibleAtOnce(noResult, weekScore == 0);
    SetVisibleAtOnce(score, weekScore != 0);
    if (weekScore != 0) SetLabelText(score, std::to_string(weekScore));

    if (player->IsLandLord(player->GetOtherPvpData(entry)) != 0) {
        ShowControlIf(landlord, true, true);
        frame->SetIndex(kFrameLandlord);
    }
    if (UserImageMgr::self != nullptr) UserImageMgr::self->setPic(entry.openId, shown.pic_User, shown.pic_Defaule);
}

// Touches only the avatar, so a finished download does not rewrite the row's texts and marks.
void WeekRankImpl::RefreshFriendPic(ZoGUIListBoxAdvItem* row, int index) {
    if (row == nullptr) return;
    LocalPlayerInfo entry;
    if (!ShowRowFor(row, index, entry) || UserImageMgr::self == nullptr) return;
    tpl_WeekRankRowBinder shown;
    if (shown.Bind(row)) UserImageMgr::self->setPic(entry.openId, shown.pic_User, shown.pic_Defaule);
}

void WeekRankImpl::RankWeekImageCallBack(const char* openId, int) {
    if (PanelCenter::self == nullptr || openId == nullptr) return;
    auto* page = ZoDynamicCast<WeekRankImpl>(PanelCenter::self->GetPanel(PanelType_WeekRank, false));
    Player* player = SignedInPlayer();
    if (page == nullptr || !page->mVisible || player == nullptr) return;
    const int position = player->GetWeekRankIndexById(openId);
    // A negative position means the friend is not in the list; it must be caught before the
    // unsigned cast below.
    if (position < 0) return;
    page->RefreshFriendPic(page->mUi.ListBCol_Weekly->GetItem(static_cast<unsigned long>(position)), position);
}

// A true answer uses up the award: a second call returns false. Call it only when the award panel
// will open at once. With no reward due the flag stays unset.
bool WeekRankImpl::CheckRandomItemAward() {
    Player* player = SignedInPlayer();
    if (player == nullptr || player->mWeekRewardConsumed) return false;
    const PkgCS::weekreward& reward = player->GetWeekReward();
    if (reward.value1 == 0 || reward.value7 < 1) return false;
    player->mWeekRewardConsumed = true;
    return true;
}

void WeekRankImpl::ExitRank() {
    Hide(true);
    if (Player* player = SignedInPlayer()) player->ClearWeekRankPlayers();
    if (mMainWindowComp != nullptr) mMainWindowComp->CheckPreRank();
}

void WeekRankImpl::OnEventAnimStop(ZoGUIEventArgs&) {}

void WeekRankImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    // Posted before the sender is examined, so every click event that gets here sounds.
    PostPetEntityEvent(GameEvent_UiClickSound);
    KestrelWindow::OnEventButtonClick(args);
    if (args.mSender == nullptr) return;
    if (args.mSender == mUi.btn_Confirm) {
        if (CheckRandomItemAward()) {
            ShowRandomItemPanel();
        } else {
            ExitRank();
        }
    } else if (args.mSender == mUi.btn_Gotit) {
        // The claim is sent first and the page closes without waiting for its result.
        HubSettings(PanelType_WeekRank)->ReqWeekReward();
        ExitRank();
    }
}

}  // namespace VeyGame
