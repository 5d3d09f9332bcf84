// The master list page: the leaders of ten achievements.

#include "MasterWindowImpl.h"

#include <string>

#include "AchievementLeader.h"
#include "ConfigCenter.h"
#include "ControlLookup.h"
#include "GameNetHandlerSession.h"
#include "LabelText.h"
#include "MainWindowComp.h"
#include "PanelCenter.h"
#include "Player.h"
#include "PlayerUrlUtil.h"
#include "RankRows.h"
#include "SignedInPlayer.h"
#include "UIText.h"
#include "UserImageMgr.h"
#include "VeyGameConfig.h"
#include "ZoGUIButton.h"
#include "ZoGUIEvent.h"
#include "ZoGUILabel.h"
#include "ZoGUIListBox.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIRemotePicture.h"
#include "ubxDebug.h"

namespace VeyGame {

namespace {

// Shown in place of another player's value when that player's hide mask does not let it be seen.
constexpr std::int32_t kTextHidden = 100116;
// Stands in the name label of an achievement that has no leader.
constexpr std::int32_t kTextNoMaster = 100118;
// The attribute of a player's hide mask.
constexpr std::int32_t kAttrHideMask = 10;
constexpr PanelType kPanelMaster = PanelType_MasterWindow;

}  // namespace

// Each achievement owns a block of kIconFrames frames. The first frame of a block is for an
// achievement without a leader, and grade 0 follows it. Grade 0 of the first achievement gives
// frame 1, and grade 2 of the second gives kIconFrames + 3. Capping the grade keeps the result
// from running into the next block.
int MasterWindowImpl::IconFrame(int achievementId, int grade) {
    if (grade > kMaxGrade) {
        ubxDebug("MasterWindowImpl: grade %d of achievement %d taken as %d\n", grade, achievementId, kMaxGrade);
        grade = kMaxGrade;
    }
    return kIconFrames * (achievementId - kFirstAchievement) + 1 + grade;
}

// The base class handles the event first, then the controls are looked up by name. RefreshInfo and
// the click handler check their controls for null before using them.
void MasterWindowImpl::OnLoadChildren(ZoGUIEventArgs& args) {
    MasterWindowUI::OnLoadChildren(args);
    m_pan_Master = FindControl<ZoGUIPanel>(this, "pan_Master");
    m_btn_Closed = FindControl<ZoGUIButton>(this, "btn_Closed");
    m_ListCol_Mail = FindControl<ZoGUIListBoxCol>(this, "ListCol_Mail");
    m_pic_UpArrow = FindControl<ZoGUIPicture>(this, "pic_UpArrow");
    m_pic_DownArrow = FindControl<ZoGUIPicture>(this, "pic_DownArrow");
}

void MasterWindowImpl::OnShow(ZoGUIEventArgs& args) {
    MasterWindowUI::OnShow(args);
    ShowControlIf(m_pan_Master, true, true);
}

void MasterWindowImpl::OnHide(ZoGUIEventArgs& args) {
    MasterWindowUI::OnHide(args);
    ShowControlIf(m_pan_Master, false, true);
}

// Empties the list before adding one row per achievement, so repeated calls don't pile up rows.
// The rows get their content in OnEventListBoxItemShow.
void MasterWindowImpl::RefreshInfo() {
    if (m_ListCol_Mail == nullptr) return;
    m_ListCol_Mail->DelItemAll();
    m_ListCol_Mail->AddItem(0, mAchievementIds.size());
}

void MasterWindowImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    MasterWindowUI::OnEventButtonClick(args);
    // The null check matters when the sender is null too: the two would compare equal and the page
    // would close.
    if (args.mSender != m_btn_Closed || m_btn_Closed == nullptr) return;
    Hide(true);
    if (mMainWindowComp == nullptr) return;
    // This page's own status has to go first, so that the top one names the page beneath. Nearby
    // reopens the achievements with 1 and friend rank with 0; any other status opens nothing.
    mMainWindowComp->PopUIStatus();
    const UIStatus top = mMainWindowComp->TopUIStatus();
    if (top == kUIStatusNearby) mMainWindowComp->ShowAchievement(1);
    if (top == kUIStatusFriendRank) mMainWindowComp->ShowAchievement(0);
}

std::string MasterWindowImpl::AchievementTip(int id) {
    VeyGameConfig* config = ConfigCenter::self != nullptr ? ConfigCenter::self->GetVeyGameConfig() : nullptr;
    // The table's fifth text is the tip; the other four are the profile's name and value lines.
    return config != nullptr ? config->GetAchievementConfig(id).descText4 : std::string();
}

// Fills one row: mParam1 carries its index and mParam2 the row control. Everything is set to
// defaults first, and later steps change only what the leader's data supports, so an early return
// leaves a complete row.
void MasterWindowImpl::OnEventListBoxItemShow(ZoGUIEventArgs& args) {
    MasterWindowUI::OnEventListBoxItemShow(args);
    ZoGUIListBoxCol* list = m_ListCol_Mail;
    if (list == nullptr || args.mSender != list) return;
    RankRows::ShowScrollHints(list, m_pic_UpArrow, m_pic_DownArrow);
    auto* row = ZoDynamicCast<ZoGUIListBoxAdvItem>(reinterpret_cast<ZoGUIControl*>(args.mParam2));
    Player* player = SignedInPlayer();
    // A negative index becomes a very large unsigned value here and fails the range check below.
    const auto index = static_cast<std::size_t>(args.mParam1);
    if (row == nullptr || player == nullptr || index >= mAchievementIds.size()) return;
    const int id = mAchievementIds[index];

    ZoGUIControl* avatar = FindControl<ZoGUIControl>(row, "pic_User");
    ShowControlIf(avatar, false, true);
    ShowControlIf(FindControl<ZoGUIControl>(row, "pic_Defaule"), true, true);
    RankRows::SetFrame(FindControl<ZoGUIControl>(row, "picc_medalname"), id - kFirstAchievement);
    ZoGUIControl* background = FindControl<ZoGUIControl>(row, "PicCon_BG");
    RankRows::SetFrame(background, 0);
    RankRows::SetText(FindControl<ZoGUIControl>(row, "lab_medaltips"), AchievementTip(id));
    ZoGUIControl* value = FindControl<ZoGUIControl>(row, "lab_medalnum");
    RankRows::SetText(value, "0");
    ZoGUIControl* border = FindControl<ZoGUIControl>(row, "picc_bordercover");
    ShowControlIf(border, true, true);
    RankRows::SetFrame(border, 0);
    ZoGUIControl* rich = FindControl<ZoGUIControl>(row, "pic_RichSelfIcon");
    ShowControlIf(rich, false, true);
    ZoGUIControl* icon = FindControl<ZoGUIControl>(row, "picc_icon");

    AchievementLeader* leaders = player->GetAchievementLeader();
    const std::string openId = leaders != nullptr ? leaders->GetOpenId(id) : std::string();
    if (openId.empty()) {
        // An empty user text marks the row as belonging to nobody, so no open id from an earlier
        // fill remains on it.
        row->mUserText.clear();
        RankRows::SetText(FindControl<ZoGUIControl>(row, "lab_name"), UIText(kTextNoMaster));
        RankRows::SetFrame(icon, kIconFrames * (id - kFirstAchievement));
        return;
    }
    const bool own = openId == player->GetOpenId();
    if (own) RankRows::SetFrame(background, 1);
    // The open id stored on the row is also the key of the picture request below.
    row->mUserText = openId;
    // leaders can't be null here, since a null one gives an empty open id and the function has
    // already returned.
    const LocalPlayerInfo& leader = leaders->GetAchPlayerInfo(openId);
    if (auto* name = FindControl<ZoGUILabel>(row, "lab_name")) {
        // A width of zero or less is passed as 0, because converting a negative float to unsigned
        // is undefined.
        const float width = name->mRenderSZ.ToReal(name->mAcceptSZLS).x;
        const std::wstring cut = AddDotStringSet(name, leader.name, width > 0 ? static_cast<unsigned>(width) : 0, 3);
        if (cut != name->mText) {
            name->mText = cut;
            name->mTextKey.clear();
            name->Retext();
        }
    }
    if (player->IsLandLord(player->GetOtherPvpData(leader)) != 0) {
        ShowControlIf(rich, true, true);
        RankRows::SetFrame(border, 1);
    }
    // A leader without a record for this achievement keeps grade 0 and the "0" written above.
    int grade = 0;
    auto record = leader.achievements.find(id);
    if (record != leader.achievements.end()) {
        grade = MainWindowComp::GetAchievementUnlockLevel(record->second);
        const PkgCS::attrdataunion* maskAttr = leader.FindAttr(kAttrHideMask);
        // Without the attribute the mask is taken as 1.
        const int mask = maskAttr != nullptr ? static_cast<int>(maskAttr->statusmark.statusWords[0]) : 1;
        const std::string shown =
            MainWindowComp::GetAchievementValueStr(id, static_cast<int>(record->second.value1), 0);
        // Despite the function's name, a true result shows the value. The player's own value is
        // shown whatever the mask says.
        if (own || MainWindowComp::CheckAchievementHideFlag(mask, static_cast<int>(record->second.achievementId))) {
            RankRows::SetText(value, shown);
        } else {
            RankRows::SetText(value, UIText(kTextHidden));
        }
    }
    RankRows::SetFrame(icon, IconFrame(id, grade));
    // Without a picture address no request is made, and the default picture shown at the start
    // stays.
    if (UserImageMgr::self != nullptr && !leader.headUrl.empty())
        UserImageMgr::self->SetContent(&MasterWindowImpl::Image_CallBack, openId,
                                       PlayerUrlUtil::GetPlayerUrl(leader.headUrl, leader.platformFlag != 0, false));
}

// Being static, the callback gets only the key and looks the page up again, so no page pointer is
// held while the picture loads. If the page is not found, the picture is dropped.
void MasterWindowImpl::Image_CallBack(const char* key, int) {
    if (key == nullptr || PanelCenter::self == nullptr) return;
    if (auto* page = ZoDynamicCast<MasterWindowImpl>(PanelCenter::self->GetPanel(kPanelMaster, false)))
        page->SetRankImageContent(key);
}

// The key is the leader's open id, as handed to SetContent when the row was filled.
void MasterWindowImpl::SetRankImageContent(const std::string& key) { RankRows::PutAvatar(m_ListCol_Mail, key, true); }

}  // namespace VeyGame
