/*
 * Leads the user through the week's ranking: the list first, then an award panel if a reward is
 * due, then out of the page. The list box raises an event for a row to be shown, and the row reads
 * its player afresh from the signed-in Player, so the page keeps no ranking data of its own. A
 * picture that arrives later comes in through a static callback, which finds the page and redoes
 * only that row's picture. Leaving the page clears the ranking held by the player.
 */
#include "WeekRankImpl.h"

#include <string>

#include "ControlLookup.h"
#include "GameEvent.h"
#include "GameNetHandlerSession.h"
#include "GameNetHandlerSettings.h"
#include "LabelText.h"
#include "LocalPlayerInfo.h"
#include "MainWindowComp.h"
#include "PanelCenter.h"
#include "PetEvents.h"
#include "Player.h"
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
    Player::sWeekRankPicCallBack = &WeekRankImpl::RankWeekImageCallBack;
    return true;
}();

}  // namespace

void WeekRankImpl::OnLoadChildren(ZoGUIEventArgs& args) {
    WeekRankDesign::OnLoadChildren(args);
    ShowRankListPanel();
}

// The ranking and the award panel are never meant to show together. The confirm button goes with
// the ranking, so it cannot be clicked a second time once the award is up.
void WeekRankImpl::ShowRankListPanel() {
    ShowControlIf(m_pan_WeeklyRank, true, true);
    ShowControlIf(m_pan_RandomItemAward, false, true);
    ShowControlIf(m_btn_Confirm, true, true);
}

void WeekRankImpl::ShowRandomItemPanel() {
    ShowControlIf(m_pan_WeeklyRank, false, true);
    ShowControlIf(m_pan_RandomItemAward, true, true);
    ShowControlIf(m_btn_Confirm, false, true);
}

// Old rows go first, so a repeated call replaces the list instead of adding to it. A count of 0 or
// less leaves it empty, and the check keeps a negative count from becoming a huge unsigned one in
// the cast.
void WeekRankImpl::InitListItem(int count) {
    if (m_ListBCol_Weekly == nullptr) return;
    m_ListBCol_Weekly->DelItemAll();
    if (count > 0) m_ListBCol_Weekly->AddItem(0, static_cast<unsigned long>(count));
}

// mParam2 carries the row control and mParam1 its index from 0. Events of other senders end after
// the base class has had them.
void WeekRankImpl::OnEventListBoxItemShow(ZoGUIEventArgs& args) {
    WeekRankDesign::OnEventListBoxItemShow(args);
    if (args.mSender == nullptr || args.mSender != m_ListBCol_Weekly) return;
    auto* row = ZoDynamicCast<ZoGUIListBoxAdvItem>(reinterpret_cast<ZoGUIControl*>(args.mParam2));
    RefreshFriendList(row, static_cast<int>(args.mParam1));
}

// Fills entry and hides the row when the ranking has nobody at this index. Use entry only after
// true; true also proves that a player is signed in, which RefreshFriendList relies on when it
// fetches the pointer again without a check.
bool WeekRankImpl::ShowRowFor(ZoGUIListBoxAdvItem* row, int index, LocalPlayerInfo& entry) const {
    Player* player = SignedInPlayer();
    const bool exists = player != nullptr && player->GetWeekRankPlayerInfo(index, entry);
    SetVisibleAtOnce(row, exists);
    return exists;
}

void WeekRankImpl::RefreshFriendList(ZoGUIListBoxAdvItem* row, int index) {
    if (row == nullptr) return;
    LocalPlayerInfo entry;
    if (!ShowRowFor(row, index, entry)) return;
    Player* player = SignedInPlayer();
    auto* medal = FindControl<ZoGUIPictureCondition>(row, "PicCon_Medals");
    auto* medalNumber = FindControl<ZoGUILabel>(row, "lab_Medals");
    auto* rank = FindControl<ZoGUILabel>(row, "lab_Rank");
    auto* name = FindControl<ZoGUILabel>(row, "lab_name");
    auto* level = FindControl<ZoGUILabel>(row, "lab_level");
    auto* score = FindControl<ZoGUILabel>(row, "lab_Integration");
    auto* noResult = FindControl<ZoGUIPicture>(row, "pic_NoResult");
    auto* landlord = FindControl<ZoGUIPicture>(row, "pic_RichIcon");
    auto* frame = FindControl<ZoGUIPictureCondition>(row, "picc_bordercover");

    // Back to the plain look first: the landlord branch below only turns things on, so a row
    // refreshed for another player would otherwise keep the former one's icon and frame.
    ShowControlIf(landlord, false, true);
    ShowControlIf(frame, true);
    if (frame != nullptr) frame->SetIndex(kFrameNormal);

    // Index 0 is place 1. Below kMedalPlaces the row index also picks the medal image, and the
    // place goes into the medal's label; later places use the plain rank label.
    const std::string place = std::to_string(index + 1);
    const bool medalled = index < kMedalPlaces;
    SetVisibleAtOnce(rank, !medalled);
    SetVisibleAtOnce(medal, medalled);
    SetVisibleAtOnce(medalNumber, medalled);
    if (medalled) {
        if (medal != nullptr) medal->SetIndex(static_cast<unsigned long>(index));
        SetLabelText(medalNumber, place);
    } else {
        SetLabelText(rank, place);
    }

    // A name is player data: it is cut to the label, never read as markup or a template.
    SetDottedText(name, entry.name);
    SetLabelText(level, std::to_string(Player::GetBaseInfoLevel(entry)));

    // A score of 0 shows the no-result picture in place of the number.
    const std::uint32_t weekScore = player->GetRankScore(index);
    SetVisibleAtOnce(noResult, weekScore == 0);
    SetVisibleAtOnce(score, weekScore != 0);
    if (weekScore != 0) SetLabelText(score, std::to_string(weekScore));

    if (player->IsLandLord(player->GetOtherPvpData(entry)) != 0) {
        ShowControlIf(landlord, true, true);
        if (frame != nullptr) frame->SetIndex(kFrameLandlord);
    }
    if (UserImageMgr::self != nullptr) {
        UserImageMgr::self->setPic(entry.openId, FindControl<ZoGUIRemotePicture>(row, "pic_User"),
                                   FindControl<ZoGUIPicture>(row, "pic_Defaule"));
    }
}

// Goes through ShowRowFor again because the ranking may have changed since the row was filled; a
// row whose player is gone is hidden.
void WeekRankImpl::RefreshFriendPic(ZoGUIListBoxAdvItem* row, int index) {
    if (row == nullptr) return;
    LocalPlayerInfo entry;
    if (!ShowRowFor(row, index, entry) || UserImageMgr::self == nullptr) return;
    UserImageMgr::self->setPic(entry.openId, FindControl<ZoGUIRemotePicture>(row, "pic_User"),
                               FindControl<ZoGUIPicture>(row, "pic_Defaule"));
}

// May fire with the page closed or never built, so it gives up unless the page is visible. The
// position in the ranking is also the row index; a negative one means the picture belongs to
// nobody in the list.
void WeekRankImpl::RankWeekImageCallBack(const char* openId, int) {
    if (PanelCenter::self == nullptr || openId == nullptr) return;
    auto* page = ZoDynamicCast<WeekRankImpl>(PanelCenter::self->GetPanel(PanelType_WeekRank, false));
    Player* player = SignedInPlayer();
    if (page == nullptr || !page->mVisible || player == nullptr || page->m_ListBCol_Weekly == nullptr) return;
    const int position = player->GetWeekRankIndexById(openId);
    if (position < 0) return;
    page->RefreshFriendPic(page->m_ListBCol_Weekly->GetItem(static_cast<unsigned long>(position)), position);
}

// Says yes once: a due reward is marked consumed in the same call, so the next confirm leaves the
// page. A failed check does not set the mark, so reward data that arrives later still counts.
bool WeekRankImpl::CheckRandomItemAward() {
    Player* player = SignedInPlayer();
    if (player == nullptr || player->mWeekRewardConsumed) return false;
    const PkgCS::weekreward& reward = player->GetWeekReward();
    if (reward.value1 == 0 || reward.value7 < 1) return false;
    player->mWeekRewardConsumed = true;
    return true;
}

// The ranking is cleared before CheckPreRank runs, so whatever follows from there no longer finds
// this week's list.
void WeekRankImpl::ExitRank() {
    Hide(true);
    if (Player* player = SignedInPlayer()) player->ClearWeekRankPlayers();
    if (mMainWindowComp != nullptr) mMainWindowComp->CheckPreRank();
}

// The end of an animation does nothing here; the base class is not called either.
void WeekRankImpl::OnEventAnimStop(ZoGUIEventArgs&) {}

void WeekRankImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    PostPetEntityEvent(GameEvent_UiClickSound);
    KestrelWindow::OnEventButtonClick(args);
    if (args.mSender == nullptr) return;
    if (args.mSender == m_btn_Confirm) {
        if (CheckRandomItemAward()) {
            ShowRandomItemPanel();
        } else {
            ExitRank();
        }
    } else if (args.mSender == m_btn_Gotit) {
        // A named object, so it lives to the end of this branch and spans both the request and
        // ExitRank.
        const PageAsking asking(PanelType_WeekRank);
        GameNetHandler::GetInstance()->ReqWeekReward();
        ExitRank();
    }
}

}  // namespace VeyGame
