// The nearby players' message page: senders, their first message, clearing, and the sender's
// profile in its message view.

#include "LBSRankCallYouImp.h"

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

#include "AchievementImplLBS.h"
#include "ControlLookup.h"
#include "GameNetHandlerMail.h"
#include "GameNetHandlerNearby.h"
#include "GameNetHandlerSession.h"
#include "HistroyMessageBox.h"
#include "LBSSystem.h"
#include "LabelText.h"
#include "MailSystem.h"
#include "MainWindowComp.h"
#include "PanelCenter.h"
#include "Player.h"
#include "PlayerUrlUtil.h"
#include "RankRows.h"
#include "SignedInPlayer.h"
#include "TextId.h"
#include "UIText.h"
#include "UserImageMgr.h"
#include "ZoGUIActorKeyCtrl.h"
#include "ZoGUIButton.h"
#include "ZoGUIEvent.h"
#include "ZoGUILabel.h"
#include "ZoGUIListBox.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIRemotePicture.h"
#include "ZoGUIRichText.h"

namespace VeyGame {

namespace {

// The clear button reads and writes the mail counts under this one type, so the three calls must
// agree on it.
constexpr int kMessageMailType = 5;

}  // namespace

// The day is taken in UTC, so around midnight it can differ from the player's local date. tm_mon
// counts from 0: 86400 seconds is 2 January 1970 and gives 1, the month text, 2 and the day text.
// A time that cannot be converted gives an empty string.
std::string LBSRankCallYouImp::MessageDate(std::int64_t seconds) {
    const std::time_t when = static_cast<std::time_t>(seconds);
    std::tm utc{};
    if (gmtime_r(&when, &utc) == nullptr) return std::string();
    return std::to_string(utc.tm_mon + 1) + UIText(kTextMonth) + std::to_string(utc.tm_mday) + UIText(kTextDay);
}

void LBSRankCallYouImp::ShowEmpty(bool empty) {
    ShowControlIf(mUi.lab_NoShow, empty);
    ShowControlIf(mUi.lab_AddTips, !empty);
    ShowControlIf(mUi.btn_clear, !empty);
}

// Shows the page and its state but adds no rows; that is AddPeopleList's work. The arrows are
// hidden here for an empty list, since without rows no item event would update them.
void LBSRankCallYouImp::Show() {
    VeyWindow::Show(true);
    Player* player = SignedInPlayer();
    if (player == nullptr) return;
    ShowControlIf(mUi.pan_Setting, true, true);
    const bool empty = player->GetLBSSystem().GetMessages().empty();
    ShowEmpty(empty);
    if (empty) {
        HideControl(mUi.pic_UpArrow);
        HideControl(mUi.pic_DownArrow);
    }
}

// Creates one row per sender group without contents; OnEventListBoxItemShow fills a row when it is
// shown. Row number and group index are the same, so the rows must be rebuilt when the groups
// change.
void LBSRankCallYouImp::AddPeopleList() {
    if (mUi.pan_Setting->mScale.x != 1.0f || mUi.pan_Setting->mScale.y != 1.0f) {
        mUi.pan_Setting->mScale = ZoVector2(1.0f, 1.0f);
        mUi.pan_Setting->RecalcRecur();
    }
    // The selection is an index into the message list, so it is dropped before the rows are
    // rebuilt.
    mSelectedMessage = -1;
    Player* player = SignedInPlayer();
    if (player == nullptr) return;
    mUi.ChallengeList->DelItemAll();
    const std::size_t groups = player->GetLBSSystem().GetUserGroups().size();
    if (groups > 0) mUi.ChallengeList->AddItem(0, groups);
}

void LBSRankCallYouImp::ClearRankList() {
    mUi.ChallengeList->DelItemAll();
    ShowEmpty(true);
}

// Fills one row: mParam1 is its number and mParam2 its control, passed as an integer. The number
// leads to a group, the group to its first message, and each step is range-checked because the
// lists may have changed since the row was added.
void LBSRankCallYouImp::OnEventListBoxItemShow(ZoGUIEventArgs& args) {
    VeyWindow::OnEventListBoxItemShow(args);
    ZoGUIListBoxCol* list = mUi.ChallengeList;
    if (list == nullptr || args.mSender != list) return;
    RankRows::ShowScrollHints(list, mUi.pic_UpArrow, mUi.pic_DownArrow);
    auto* row = ZoDynamicCast<ZoGUIListBoxAdvItem>(reinterpret_cast<ZoGUIControl*>(args.mParam2));
    Player* player = SignedInPlayer();
    if (row == nullptr || player == nullptr) return;
    LBSSystem& nearby = player->GetLBSSystem();
    const auto& messages = nearby.GetMessages();
    if (messages.empty()) {
        ShowEmpty(true);
        return;
    }
    ShowEmpty(false);
    const auto& groups = nearby.GetUserGroups();
    const auto group = static_cast<std::size_t>(args.mParam1);
    if (group >= groups.size() || groups[group].indices.empty()) return;
    // Only a group's first message is shown. With groups {0, 3} and {1}, row 0 shows message 0 and
    // row 1 shows message 1; message 3 gets no row.
    const std::int32_t first = groups[group].indices.front();
    if (first < 0 || static_cast<std::size_t>(first) >= messages.size()) return;
    const LBSMessageInfo& m = messages[static_cast<std::size_t>(first)];

    MessageRowBinder shown;
    if (!shown.Bind(row)) return;
    ZoGUIControl* sex = shown.PicCon_Sex;
    ShowControlIf(sex, m.value == 1 || m.value == 2);
    // Value 1 uses frame 0 and value 2 frame 1; for other values the picture is hidden.
    if (m.value == 1 || m.value == 2) RankRows::SetFrame(sex, m.value == 1 ? 0 : 1);
    row->mUserText = m.senderOpenId;
    ZoGUIControl* rich = shown.pic_RichIcon;
    ZoGUIControl* border = shown.picc_bordercover;
    // The row starts from the plain look; the landlord case below changes it. Without this reset,
    // a row filled again could keep the marks of another sender.
    HideControl(rich);
    ShowControlIf(border, true);
    RankRows::SetFrame(border, 0);
    // The picture is reported to a static function that gets just an id, so no pointer to this
    // page or row has to stay valid meanwhile.
    RankRows::AskAvatar(row, &LBSRankCallYouImp::UserImage_CallBack, m.senderOpenId, m.pictureUrl, m.builtIn);

    // The nickname sent with the message is a fallback: a player known locally appears under the
    // name stored there.
    std::string name = m.nickname;
    if (const LocalPlayerInfo* known = player->GetPlayerBaseInfoByUin(m.senderOpenId)) {
        name = known->name;
        if (player->IsLandLord(player->GetOtherPvpData(*known)) != 0) {
            ShowControlIf(rich, true);
            RankRows::SetFrame(border, 1);
        }
    }
    if (ZoGUIRichText* label = shown.lab_name; label->mRichElemList.size() >= 2) {
        // Inside this block first is a text element and hides the message index of the same name.
        ZoGUIRichText::RichElem first = label->mRichElemList[0];
        const float width = label->mRenderSZ.ToReal(label->mAcceptSZLS).x;
        // The name is shortened to the label's real width; a negative width is passed as 0, since
        // the conversion to unsigned would make no sense of it.
        first.mText = AddDotStringSet(label, 0, name, width > 0 ? static_cast<unsigned>(width) : 0, 3);
        first.mTextKey.clear();
        label->SetRichElem(0, first);
        ZoGUIRichText::RichElem second = label->mRichElemList[1];
        // The second element is emptied rather than removed, so the label keeps the two elements
        // that the test above asks for.
        second.mText.clear();
        second.mTextKey.clear();
        label->SetRichElem(1, second);
        label->SplitElem();
    }
    RankRows::SetText(shown.lab_lefttime, MessageDate(m.time));
    RankRows::SetText(shown.lab_ItemText, m.status == 0 ? UIText(kTextUnread) : std::string());
}

// Clicks are ignored while the panel is animating or the page is hidden, though the base class has
// handled them by then.
void LBSRankCallYouImp::OnEventButtonClick(ZoGUIEventArgs& args) {
    VeyWindow::OnEventButtonClick(args);
    ZoGUIControl* sender = args.mSender;
    if (sender == nullptr || RankRows::Animating(mUi.pan_Setting) || !mVisible) return;
    if (sender == mUi.btn_Back) {
        ShowControlIf(mUi.pan_Setting, false, true);
        if (mMainWindowComp != nullptr) {
            // The status is popped before BackLBS; OnEventHide reads the same status stack to
            // decide whether it has to go back itself.
            mMainWindowComp->PopUIStatus();
            mMainWindowComp->BackLBS();
        }
        return;
    }
    if (sender == mUi.btn_clear) {
        Player* player = SignedInPlayer();
        GameNetHandler* hub = GameNetHandler::GetInstance();
        if (player == nullptr || hub == nullptr) return;
        LBSSystem& nearby = player->GetLBSSystem();
        std::vector<std::uint64_t> ids;
        // The identifiers must be collected before ClearMessageMail, which empties the list they
        // come from.
        for (const LBSMessageInfo& m : nearby.GetMessages()) ids.push_back(m.mailId);
        const PageAsking asking(PanelType_LBSCallYou);
        hub->DeleteMail(ids);
        nearby.ClearMessageMail();
        nearby.GetMessageBox().DeleteAllMsg();
        if (MailSystem* mail = player->GetMailSystem()) {
            const MailTypeInfo counts = mail->GetMailCountInfoByType(kMessageMailType);
            // Clamped before the conversion: a count of -1 would become a huge unsigned number,
            // and goes out as 0 instead.
            mail->CalMailSendCountByType(kMessageMailType, static_cast<unsigned>(std::max(0, counts.sendableCount)));
            mail->CalMailNewCountByType(kMessageMailType, static_cast<unsigned>(std::max(0, counts.unreadCount)));
        }
        ClearRankList();
        return;
    }
    RankAchievementButton(mUi.ChallengeList, args);
}

// Returns true only for a row's message button with a valid group. The click marks the group as
// read, selects its first message and lets RefreshAchivement open the sender's profile.
bool LBSRankCallYouImp::RankAchievementButton(ZoGUIListBoxCol* list, ZoGUIEventArgs& args) {
    ZoGUIControl* sender = args.mSender;
    if (list == nullptr || sender == nullptr || !list->WasDescendant(sender)) return false;
    ZoGUIListBoxAdvItem* row = list->GetItem(sender);
    MessageRowBinder shown;
    if (row == nullptr || !shown.Bind(row) || sender != shown.btn_LBSMessage) return false;
    Player* player = SignedInPlayer();
    if (player == nullptr) return false;
    LBSSystem& nearby = player->GetLBSSystem();
    const int group = row->GetIndex();
    if (group < 0 || static_cast<std::size_t>(group) >= nearby.GetUserGroups().size()) return false;
    // The status is changed before the reference to the indices is taken, so that reference is not
    // held across the call.
    if (nearby.WasNewMsgOfUser(group)) nearby.SetMessageSt(group, 1);
    const auto& indices = nearby.GetUserGroups()[static_cast<std::size_t>(group)].indices;
    mSelectedMessage = indices.empty() ? -1 : indices.front();
    RefreshAchivement();
    // The unread mark goes even if the profile is not open yet because the sender's data had to be
    // requested first.
    if (mSelectedMessage >= 0 && static_cast<std::size_t>(mSelectedMessage) < nearby.GetMessages().size())
        RankRows::SetText(shown.lab_ItemText, std::string());
    return true;
}

// Works in up to two rounds. If the sender's data is not there, it is requested and the call ends;
// mSelectedMessage stays set, so a later call that finds the data opens the profile for the same
// message.
void LBSRankCallYouImp::RefreshAchivement() {
    Player* player = SignedInPlayer();
    GameNetHandler* hub = GameNetHandler::GetInstance();
    if (player == nullptr || hub == nullptr || mSelectedMessage < 0) return;
    LBSSystem& nearby = player->GetLBSSystem();
    if (static_cast<std::size_t>(mSelectedMessage) >= nearby.GetMessages().size()) return;
    const LBSMessageInfo& m = nearby.GetMessages()[static_cast<std::size_t>(mSelectedMessage)];
    LocalPlayerInfoLBS* stranger = nearby.GetStrangerInfo(m.senderOpenId);
    if (stranger == nullptr) {
        const PageAsking asking(PanelType_LBSCallYou);
        hub->ReqStrangerInfo({m.senderOpenId});
        return;
    }
    // kUIStatusNearby on top means that the profile was already opened from here; a repeated call
    // must not push the status twice.
    if (mMainWindowComp == nullptr || mMainWindowComp->TopUIStatus() == kUIStatusNearby || PanelCenter::self == nullptr)
        return;
    if (auto* profile =
            ZoDynamicCast<AchievementImplLBS>(PanelCenter::self->GetPanel(PanelType_AchievementLBS, true))) {
        profile->mPresetId = m.value2;
        profile->RefreshData(*stranger);
        profile->SetShowType(1);
    }
    Hide(false);
    mMainWindowComp->PushUIStatus(kUIStatusNearby);
    mMainWindowComp->ShowAchievement(1);
}

// Goes back only if the panel is hidden while kUIStatusLBSRank is still on top. Hides of other
// controls, or under another status, change nothing.
void LBSRankCallYouImp::OnEventHide(ZoGUIEventArgs& args) {
    VeyWindow::OnEventHide(args);
    if (args.mSender != mUi.pan_Setting || mMainWindowComp == nullptr) return;
    if (mMainWindowComp->TopUIStatus() != kUIStatusLBSRank) return;
    mMainWindowComp->BackLBS();
    if (Player* player = SignedInPlayer()) player->GetLBSSystem().ClearMessageMail();
}

// The page is looked up anew for each picture; if the panel centre has no such page, the picture
// is dropped.
void LBSRankCallYouImp::UserImage_CallBack(const char* openId, int) {
    if (openId == nullptr || PanelCenter::self == nullptr) return;
    if (auto* page = ZoDynamicCast<LBSRankCallYouImp>(PanelCenter::self->GetPanel(PanelType_LBSCallYou, false)))
        page->SetImageContent(openId);
}

void LBSRankCallYouImp::SetImageContent(const std::string& openId) { RankRows::PutAvatar(mUi.ChallengeList, openId); }

}  // namespace VeyGame
