// The PvP page's challenge list: one row per current challenge the player sent or received, with
// the rival, the "new" mark, his cups and PvP stage or the score the player set, the challenge's
// age and, for a received challenge still open, the versus panel. Its buttons take the player to
// the lobby's item page with the challenge pending, or poke the receiver.
#include <cstdint>
#include <ctime>
#include <initializer_list>
#include <string>

#include "ChallengeRankImpl.h"
#include "ChallengeSystem.h"
#include "ControlLookup.h"
#include "GameNetHandlerCore.h"
#include "LabelText.h"
#include "MainWindowComp.h"
#include "PanelCenter.h"
#include "Player.h"
#include "RankRows.h"
#include "SignedInPlayer.h"
#include "StringHelpers.h"
#include "TextId.h"
#include "UIText.h"
#include "ZoGUIActorKeyCtrlScroll.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIListBox.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoStringUtil.h"

namespace VeyGame {

namespace {

// The server's challenge times run this far ahead of the device's clock.
constexpr double kChallClockLead = 230400.0;
// The rank kind of the PvP cups.
constexpr int kChallCupKind = 2;
// The pending challenge's kinds: a new one (or a repeat), an answer to the rival's.
constexpr std::int32_t kChallKindNew = 0;
constexpr std::int32_t kChallKindAnswer = 1;
// UpdatePVPListStatus acts on this status alone; a call with another value leaves the rows as they
// are.
constexpr ChallengeVSUIStatus kChallStatusAnswered = 5;

// The rival's name cut with three dots to the label's width; the text changes only when it differs.
void SetChallName(ZoGUILabel* label, const std::string& name) {
    // The width is the label's client size resolved against its accepted size, so the cut follows
    // the current layout and not the template's size.
    const auto width = static_cast<unsigned>(label->mClientSZ.ToReal(label->mAcceptSZLS).x);
    const std::wstring shown = AddDotStringSet(label, name, width, 3);
    if (shown != label->mText) label->SetTextA(ZoStringUtil::UnicodeToUTF8(shown));
}

// The cup picture of a PvP stage with its backing; none hides both.
void SetChallCup(const tpl_PvpChallRowBinder& cells, int stage) {
    // A negative stage is what PvpStageOf returns without a cup table. The early return also keeps
    // such a value from being cast to an unsigned picture index.
    ZoGUIPictureCondition* cup = cells.picc_wincup;
    ZoGUIPicture* backing = cells.pic_BG;
    if (stage < 0) {
        cup->Hide(true);
        ShowControlIf(backing, false, true);
        return;
    }
    cup->SetIndex(static_cast<unsigned long>(stage));
    cup->Show(true);
    ShowControlIf(backing, true, true);
}

}  // namespace

// Rebuilds the list from the signed-in player's challenges. The old rows and the scroll position
// go first, so without a player or challenge system the list ends up empty. This method only sets
// the number of rows; ShowChallist fills each one when the list box reports it as shown.
void ChallengeRankImpl::RefreshChallInfo() {
    ZoGUIListBoxCol* list = mUi.pan_PVPMyListList_ChallengeList;
    list->DelItemAll();
    list->SetVScrollValue(0);
    if (list->mVScrollCtrl != nullptr) list->mVScrollCtrl->Clear();
    Player* player = SignedInPlayer();
    const ChallengeSystem* challenges = player != nullptr ? player->GetChallengeSystem() : nullptr;
    if (challenges == nullptr) return;
    // The badge counts received challenges, while the rows and the empty notice count all the open
    // ones. With two sent and none received, the badge is hidden, yet two rows appear and the
    // notice stays away.
    const int received = challenges->GetRecvCount();
    if (received > 0) {
        SetLabelText(mUi.lab_myListTips, std::to_string(received));
        ShowControlIf(mUi.lab_myListTips, true, true);
    } else {
        ShowControlIf(mUi.lab_myListTips, false, true);
        ShowControlIf(mUi.pan_PVPMyListList_pic_UpArrow, false, true);
        ShowControlIf(mUi.pan_PVPMyListList_pic_DownArrow, false, true);
    }
    const std::size_t count = challenges->GetOpenChallenges().size();
    ShowControlIf(mUi.lab_noPVP, count == 0, true);
    ShowControlIf(mUi.pic_AninoPVP, count == 0, true);
    list->mUserText = "-1";
    HideControl(list->mHeadItem);
    HideControl(list->mTailItem);
    list->mHeadShown = false;
    list->mTailShown = false;
    if (count > 0) list->AddItem(0, static_cast<unsigned long>(count));
}

// Drops the rows only; the badge and the empty notice keep their state until the next
// RefreshChallInfo.
void ChallengeRankImpl::ClearChallInfo() { mUi.pan_PVPMyListList_ChallengeList->DelItemAll(); }

// Fills one row on the list box's item-show event: mParam1 carries the index and mParam2 the row
// control. The row's mUserText becomes the rival's open id, which later clicks and status updates
// use to find the challenge again.
void ChallengeRankImpl::ShowChallist(ZoGUIEventArgs& args) {
    const auto index = static_cast<std::size_t>(args.mParam1);
    auto* row = ZoDynamicCast<ZoGUIListBoxAdvItem>(reinterpret_cast<ZoGUIControl*>(args.mParam2));
    RankRows::ShowScrollHints(mUi.pan_PVPMyListList_ChallengeList, mUi.pan_PVPMyListList_pic_UpArrow,
                              mUi.pan_PVPMyListList_pic_DownArrow);
    Player* player = SignedInPlayer();
    ChallengeSystem* challenges = player != nullptr ? player->GetChallengeSystem() : nullptr;
    tpl_PvpChallRowBinder cells;
    if (challenges == nullptr || row == nullptr || !cells.Bind(row)) return;
    // The row count was fixed when the list was built, so the index is checked against the
    // challenges as they are now. A row left without a key answers a click with the challenge
    // error.
    if (index >= challenges->GetOpenChallenges().size()) {
        row->mUserText.clear();
        return;
    }
    const LocalChallengeInfo challenge = challenges->GetOpenChallenges()[index];
    // A challenge counts as received when someone else sent it, and the rival is then the sender;
    // otherwise the rival is the receiver.
    const bool received = challenge.sender != player->GetOpenId();
    const std::string rival = received ? challenge.sender : challenge.receiver;
    const LocalPlayerInfo* entry = challenges->GetPlayerBaseInfoPtrByUin(rival);
    if (entry == nullptr) {
        row->mUserText.clear();
        return;
    }
    ShowControlIf(cells.NormalItem, true, true);
    SetChallName(cells.lab_name, entry->name);
    row->mUserText = rival;

    ShowControlIf(cells.pic_new, challenge.timeValue >= player->GetPvpData().value5, true);
    // Rows are reused, so the optional parts are all hidden before the ones this challenge needs
    // are shown. Without this, a sent challenge could still show the win count of a received one
    // that used the row before.
    for (ZoGUIControl* part :
         std::initializer_list<ZoGUIControl*>{cells.pic_Numwin, cells.lab_Numwin, cells.picc_wincup,
                                              cells.lab_LastScore, cells.lab_LastTips, cells.pic_RichIcon}) {
        ShowControlIf(part, false, true);
    }
    ZoGUIPictureCondition* border = cells.picc_bordercover;
    // The border goes back to picture 0 first, because a reused row may still carry picture 1 from
    // a rival for whom IsLandLord answered non-zero.
    border->SetIndex(0);
    border->Show(true);
    if (player->IsLandLord(player->GetOtherPvpData(*entry)) != 0) {
        ShowControlIf(cells.pic_RichIcon, true, true);
        border->SetIndex(1);
    }

    // Cups are a signed count the server keeps in an unsigned field.
    const auto cups = static_cast<std::int32_t>(Player::GetScoreByType(*entry, kChallCupKind));
    SetChallCup(cells, PvpStageOf(cups));
    // A received challenge shows the rival's cups; a sent one shows the score stored with the
    // challenge as the sender's. The cup picture above is set from the rival's cups in both cases.
    if (received) {
        ShowControlIf(cells.pic_Numwin, true, true);
        SetLabelText(cells.lab_Numwin, addSplit(cups, 3));
        ShowControlIf(cells.lab_Numwin, true, true);
    } else {
        ShowControlIf(cells.lab_LastTips, true, true);
        SetLabelText(cells.lab_LastScore, addSplit(challenge.senderScore, 3));
        ShowControlIf(cells.lab_LastScore, true, true);
    }

    ZoGUIPanel* versus = cells.Panel_VSbtn;
    // The panel is shown before the test, since an earlier use of the row may have hidden it. It
    // stays only for a received challenge whose state is none of -1, 1 and 2.
    ShowControlIf(versus, true, true);
    const int state = challenges->GetChallStatus(challenge.sender, challenge.receiver);
    if (!received || state == -1 || state == 1 || state == 2) ShowControlIf(versus, false, true);

    // Only the low 32 bits are read as a time in seconds, while the test for the new mark above
    // compares the whole value.
    const auto stamp = static_cast<std::time_t>(challenge.timeValue & 0xFFFFFFFFu);
    // The lead of 230400 seconds, or 64 hours, is added to the device time before the stamp is
    // taken off. With a device time of 1000000 and a stamp of 1223200, the age is 1230400 -
    // 1223200 = 7200 seconds, shown as 2 hours.
    const double age = std::difftime(
        static_cast<std::time_t>(Player::GetDeviceTime()) + static_cast<std::time_t>(kChallClockLead), stamp);
    SetLabelText(cells.lab_lefttime, ChallengeAgeText(age));

    RankRows::AskAvatar(row, &ChallengeRankImpl::ChallUserImage_CallBack, rival, entry->headUrl, entry->IsNpc());
}

// Gives the largest whole unit and drops the rest: 90000 seconds is 1 day, 7199 is 1 hour. Under a
// minute the count would be 0, so it is raised to 1.
std::string ChallengeRankImpl::ChallengeAgeText(double seconds) {
    const auto days = static_cast<long long>(seconds / 86400.0);
    if (days >= 1) return std::to_string(days) + UIText(kTextDaysSuffix);
    const auto hours = static_cast<long long>(seconds / 3600.0);
    if (hours >= 1) return std::to_string(hours) + UIText(kTextHoursSuffix);
    const auto minutes = static_cast<long long>(seconds / 60.0);
    return std::to_string(minutes == 0 ? 1 : minutes) + UIText(kTextMinutesSuffix);
}

// Returns true when the click is used up, which stops OnEventButtonClick from trying its later
// handlers. A click outside the rows, or on a part of a row that is not one of its four buttons,
// returns false.
bool ChallengeRankImpl::ChallListButtonClick(ZoGUIEventArgs& args) {
    Player* player = SignedInPlayer();
    ChallengeSystem* challenges = player != nullptr ? player->GetChallengeSystem() : nullptr;
    ZoGUIControl* clicked = args.mSender;
    ZoGUIListBoxCol* list = mUi.pan_PVPMyListList_ChallengeList;
    if (challenges == nullptr || clicked == list || !IsWithin(clicked, list)) return false;
    ZoGUIListBoxAdvItem* row = list->GetItem(clicked);
    if (row == nullptr) return false;
    if (row->mUserText.empty()) {
        PostChallengeError();
        return true;
    }
    const std::string rival = row->mUserText;
    tpl_PvpChallRowBinder cells;
    if (!cells.Bind(row)) return false;
    std::int32_t kind = 0;
    if (clicked == cells.btn_VS || clicked == cells.btn_Fightagain) {
        kind = kChallKindNew;
    } else if (clicked == cells.btn_Fight) {
        kind = kChallKindAnswer;
    } else if (clicked == cells.btn_Push) {
        // Poking the receiver leaves the page open and the pending challenge untouched.
        GameNetHandler::GetInstance()->PokeChallenge(rival);
        return true;
    } else {
        return false;
    }
    // The pending record is written before the lobby is sent to its item page, so the rival and
    // the kind are already in place when that page takes over.
    challenges->GetPendingAction() = LocalRecord{0, kind, rival};
    Hide(true);
    if (mMainWindowComp != nullptr) mMainWindowComp->ChallToItemPage();
    PostToEntities(kSoundConfirm);
    return true;
}

// Changes the rows on screen without rebuilding the list, so the scroll position survives. Each
// row in use that carries this open id loses its versus panel.
void ChallengeRankImpl::UpdatePVPListStatus(const std::string& openId, ChallengeVSUIStatus status) {
    Player* player = SignedInPlayer();
    if (status != kChallStatusAnswered || player == nullptr) return;
    if (player->GetPlayerBaseInfoByUin(openId) == nullptr) return;
    for (ZoGUIListBoxAdvItem* row : mUi.pan_PVPMyListList_ChallengeList->mItemPool) {
        tpl_PvpChallRowBinder cells;
        // The pool also holds free rows, which may still carry an old open id, so they are passed
        // over.
        if (row == nullptr || row->mFree || row->mUserText != openId || !cells.Bind(row)) continue;
        ShowControlIf(cells.Panel_VSbtn, false, true);
    }
}

// Being static, the callback holds no page pointer. It looks the page up again through the panel
// center, and the avatar is dropped when the page is not found.
void ChallengeRankImpl::ChallUserImage_CallBack(const char* openId, int) {
    if (PanelCenter::self == nullptr || openId == nullptr) return;
    if (auto* page = ZoDynamicCast<ChallengeRankImpl>(PanelCenter::self->GetPanel(PanelType_ChallengeRank, false))) {
        page->SetChallImageContent(openId);
    }
}

void ChallengeRankImpl::SetChallImageContent(const std::string& openId) {
    RankRows::PutAvatar(mUi.pan_PVPMyListList_ChallengeList, openId, true);
}

}  // namespace VeyGame
