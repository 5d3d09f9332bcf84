// The master list page: the leaders of ten achievements.

#include "MasterWindowImpl.h"

#include <string>

#include "AchievementLeader.h"
#include "ConfigCenter.h"
#include "ControlLookup.h"
#include "LabelText.h"
#include "MainWindowComp.h"
#include "PanelCenter.h"
#include "Player.h"
#include "PlayerUrlUtil.h"
#include "RankRows.h"
#include "SignedInPlayer.h"
#include "TextId.h"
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

// The attribute of a player's hide mask.
constexpr std::int32_t kAttrHideMask = 10;
// Image_CallBack finds the page by this type, so it has to be the type under which PanelCenter
// holds the page.
constexpr PanelType kPanelMaster = PanelType_MasterWindow;

}  // namespace

// Achievements own consecutive blocks of five frames: the first for no grade (-1), the next four
// for grades 0 to 3. Achievement 9 at grade 2 gives 5 * 2 + 1 + 2 = 13.
int MasterWindowImpl::IconFrame(int achievementId, int grade) {
    // Without the cap a higher grade would run into the next achievement's block: grade 4 of
    // achievement 9 would give 15, the first frame of achievement 10.
    if (grade > kMaxGrade) {
        ubxDebug("MasterWindowImpl: grade %d of achievement %d taken as %d\n", grade, achievementId, kMaxGrade);
        grade = kMaxGrade;
    }
    return kIconFrames * (achievementId - kFirstAchievement) + 1 + grade;
}

void MasterWindowImpl::OnShow(ZoGUIEventArgs& args) {
    BoundPage::OnShow(args);
    ShowControlIf(mUi.pan_Master, true, true);
}

void MasterWindowImpl::OnHide(ZoGUIEventArgs& args) {
    BoundPage::OnHide(args);
    ShowControlIf(mUi.pan_Master, false, true);
}

void MasterWindowImpl::RefreshInfo() {
    // The old rows go first, since AddItem would otherwise add to them. The new rows get their
    // content later, in OnEventListBoxItemShow.
    mUi.ListCol_Mail->DelItemAll();
    mUi.ListCol_Mail->AddItem(0, mAchievementIds.size());
}

void MasterWindowImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    BoundPage::OnEventButtonClick(args);
    if (args.mSender != mUi.btn_Closed) return;
    Hide(true);
    if (mMainWindowComp == nullptr) return;
    // This page's own state has to come off the stack before the top is read, so that the top
    // names the page underneath. For the two states tested below that page is shown again; for
    // other states this page just hides.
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

// Fills one row when the list shows it: mParam1 is the row's index into mAchievementIds, mParam2
// the row control. The row is first set to its defaults, then the leader's data is laid over them,
// so stopping early still leaves nothing from an earlier fill.
void MasterWindowImpl::OnEventListBoxItemShow(ZoGUIEventArgs& args) {
    BoundPage::OnEventListBoxItemShow(args);
    ZoGUIListBoxCol* list = mUi.ListCol_Mail;
    if (args.mSender != list) return;
    RankRows::ShowScrollHints(list, mUi.pic_UpArrow, mUi.pic_DownArrow);
    auto* row = ZoDynamicCast<ZoGUIListBoxAdvItem>(reinterpret_cast<ZoGUIControl*>(args.mParam2));
    Player* player = SignedInPlayer();
    // A negative index turns into a huge unsigned one here, so the single upper bound check below
    // rejects it too.
    const auto index = static_cast<std::size_t>(args.mParam1);
    MasterRowBinder cells;
    if (row == nullptr || player == nullptr || index >= mAchievementIds.size() || !cells.Bind(row)) return;
    const int id = mAchievementIds[index];

    ShowControlIf(cells.pic_User, false, true);
    ShowControlIf(cells.pic_Defaule, true, true);
    // The medal name has one frame per achievement, from 0 for id 7 to 9 for id 16, unlike the
    // icon with its five.
    RankRows::SetFrame(cells.picc_medalname, id - kFirstAchievement);
    ZoGUIControl* background = cells.PicCon_BG;
    RankRows::SetFrame(background, 0);
    RankRows::SetText(cells.lab_medaltips, AchievementTip(id));
    ZoGUIControl* value = cells.lab_medalnum;
    RankRows::SetText(value, "0");
    ZoGUIControl* border = cells.picc_bordercover;
    ShowControlIf(border, true, true);
    RankRows::SetFrame(border, 0);
    ZoGUIControl* rich = cells.pic_RichSelfIcon;
    ShowControlIf(rich, false, true);
    ZoGUIControl* icon = cells.picc_icon;

    AchievementLeader* leaders = player->GetAchievementLeader();
    const std::string openId = leaders != nullptr ? leaders->GetOpenId(id) : std::string();
    // With no leader the row keeps its default picture and "0", and drops its old open id. The
    // icon frame is the one IconFrame gives for grade -1, for example 10 for achievement 9.
    if (openId.empty()) {
        row->mUserText.clear();
        RankRows::SetText(cells.lab_name, UIText(kTextNoMaster));
        RankRows::SetFrame(icon, kIconFrames * (id - kFirstAchievement));
        return;
    }
    const bool own = openId == player->GetOpenId();
    if (own) RankRows::SetFrame(background, 1);
    // The open id is stored before the picture is requested under the same id, so the row already
    // carries it when the picture arrives.
    row->mUserText = openId;
    const LocalPlayerInfo& leader = leaders->GetAchPlayerInfo(openId);
    {
        ZoGUILabel* name = cells.lab_name;
        const float width = name->mRenderSZ.ToReal(name->mAcceptSZLS).x;
        // The name is shortened to the label's real width. A width of zero or less is passed as 0,
        // because converting a negative float to unsigned is undefined.
        const std::wstring cut = AddDotStringSet(name, leader.name, width > 0 ? static_cast<unsigned>(width) : 0, 3);
        // Laying out the text again is skipped when the label already holds this name.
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
    // A leader without a record for this achievement keeps grade 0, hence the second frame of the
    // block, and the value "0" set above.
    int grade = 0;
    auto record = leader.achievements.find(id);
    if (record != leader.achievements.end()) {
        grade = MainWindowComp::GetAchievementUnlockLevel(record->second);
        const PkgCS::attrdataunion* maskAttr = leader.FindAttr(kAttrHideMask);
        const int mask = maskAttr != nullptr ? static_cast<int>(maskAttr->statusmark.statusWords[0]) : 1;
        const std::string shown =
            MainWindowComp::GetAchievementValueStr(id, static_cast<int>(record->second.value1), 0);
        // The signed-in player's own value is shown whatever the mask says; for others the hide
        // flag decides between the value and the hidden text.
        if (own || MainWindowComp::CheckAchievementHideFlag(mask, static_cast<int>(record->second.achievementId))) {
            RankRows::SetText(value, shown);
        } else {
            RankRows::SetText(value, UIText(kTextHidden));
        }
    }
    RankRows::SetFrame(icon, IconFrame(id, grade));
    // With no head picture address nothing is requested and the default picture stays.
    if (UserImageMgr::self != nullptr && !leader.headUrl.empty())
        UserImageMgr::self->SetContent(&MasterWindowImpl::Image_CallBack, openId,
                                       PlayerUrlUtil::GetPlayerUrl(leader.headUrl, leader.platformFlag != 0, false));
}

// The callback gets no page pointer, so it looks the page up again when the picture arrives. If
// the page or PanelCenter is gone by then, the picture is dropped.
void MasterWindowImpl::Image_CallBack(const char* key, int) {
    if (key == nullptr || PanelCenter::self == nullptr) return;
    if (auto* page = ZoDynamicCast<MasterWindowImpl>(PanelCenter::self->GetPanel(kPanelMaster, false)))
        page->SetRankImageContent(key);
}

void MasterWindowImpl::SetRankImageContent(const std::string& key) { RankRows::PutAvatar(mUi.ListCol_Mail, key, true); }

}  // namespace VeyGame
