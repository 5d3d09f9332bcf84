// The profile page of the player or a friend: the header, the back navigation and the avatars.
// The medal list, its detail and the hide toggle are in AchievementMedals.cpp.

#include "AchievementImpl.h"

#include <cstring>
#include <string>

#include "ConfigCenter.h"
#include "ControlLookup.h"
#include "GameNetHandlerSession.h"
#include "KoVipUIImpl.h"
#include "LabelText.h"
#include "MainWindowComp.h"
#include "MasterWindowImpl.h"
#include "PanelCenter.h"
#include "PetEvents.h"
#include "Player.h"
#include "PlayerUrlUtil.h"
#include "SignedInPlayer.h"
#include "StringHelpers.h"
#include "UserImageMgr.h"
#include "VeyGameConfig.h"
#include "ZoGUIButton.h"
#include "ZoGUIEvent.h"
#include "ZoGUILabel.h"
#include "ZoGUIListBox.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIProgressBar.h"
#include "ZoGUIRemotePicture.h"
#include "ZoGUIToggle.h"
#include "ubxDebug.h"

namespace VeyGame {

namespace {

constexpr std::int32_t kProfileCloseSound = 297;
// The lobby's back-stack values the closing reads besides the named ones: the nearby message list
// the page was opened from.
constexpr UIStatus kProfileBackToMessages = static_cast<UIStatus>(8);

// True while a key animation runs on the control; a missing control or one without key animation
// counts as still, so Animating can pass unbound panels.
bool KeyAnimating(const ZoGUIControl* control) {
    return control != nullptr && control->mAnimKeyCtrl != nullptr && control->mAnimKeyCtrl->mPlay;
}

// A negative frame leaves the picture on the frame it had, so callers hide the picture themselves
// when there is nothing to show.
void SetProfileFrame(ZoGUIPictureCondition* picture, int frame) {
    if (picture != nullptr && frame >= 0) picture->SetIndex(static_cast<unsigned long>(frame));
}

}  // namespace

const ZoRTTI AchievementImpl::sRTTI("AchievementImpl", &AchievementDesign::sRTTI);

// No medal is selected at first (-1), and the page counts as the player's own until RefreshData
// compares the ids.
AchievementImpl::AchievementImpl()
    : mMainWindowComp(nullptr), mIsSelf(true), mAchievements{}, mSelectedIndex(-1), mHideMask(0), mClosing(false) {}

void AchievementImpl::OnLoadChildren(ZoGUIEventArgs& args) {
    AchievementDesign::OnLoadChildren(args);
    mPetHelper.SetTemplate(&mPetTemplate);
    for (const char* snow : {"pic_snow", "pic_snow1", "pic_snow2"}) {
        SetVisibleAtOnce(FindControl<ZoGUIPicture>(this, snow), false);
    }
}

// ---- Filling ----

void AchievementImpl::RefreshData(const LocalPlayerInfo& info) {
    // Fills the page from one player's entry: identity first, then the header, the achievement
    // records and the medal ids. OnEventShow builds the medal list from those ids, so this must
    // run before the page is shown. Without a signed-in player nothing changes, not even the
    // stored id.
    Player* player = SignedInPlayer();
    if (player == nullptr) {
        ubxLog("AchievementImpl::RefreshData: no signed-in player; the page keeps what it shows\n");
        return;
    }
    // Set before the header is filled, because RefreshPlayerBaseInfo reads it for the progress bar
    // and the medal loop below reads it to decide what is listed.
    mIsSelf = player->GetOpenId() == info.openId;
    mOpenId = info.openId;
    mPlayerName = info.name;
    BringToFront();
    if (m_listbox_infolist != nullptr) m_listbox_infolist->SetVScrollValue(0);

    if (m_picc_KoVIPIcon != nullptr) {
        // Kinds 1 and 2 have an icon, on frames 0 and 1; another kind hides the picture and leaves
        // its frame alone.
        SetVisibleAtOnce(m_picc_KoVIPIcon, info.vipKind == 1 || info.vipKind == 2);
        if (info.vipKind == 1 || info.vipKind == 2) SetProfileFrame(m_picc_KoVIPIcon, info.vipKind - 1);
    }

    const int level = Player::GetBaseInfoLevel(info);
    const int exp = Player::GetBaseInfoLevelExp(info);
    const VeyGameConfig* config = ConfigCenter::self != nullptr ? ConfigCenter::self->GetVeyGameConfig() : nullptr;
    const int needed = config != nullptr ? config->GetLevelNeedExp(level) : 0;
    playerBaseInfo base;
    base.openId = info.openId;
    base.name = info.name;
    base.level = std::to_string(level);
    // The percentage is a whole number: 150 of 400 points gives 15000 / 400 = 37, shown as "37%"
    // with the bar at 0.37. A level with no known need gives 0, which also avoids a division by
    // zero.
    base.progress = needed > 0 ? static_cast<float>(exp * 100 / needed) : 0.0f;
    base.sex = info.detail;
    base.headUrl = info.headUrl;
    RefreshPlayerBaseInfo(base);

    // A record the new player lacks must not keep the previous player's value.
    for (PkgCS::achievementdata& record : mAchievements) record = PkgCS::achievementdata{};
    mMedalIds.clear();
    const PkgCS::attrdataunion* status = info.FindAttr(kStatusAttribute);
    // An entry without the status attribute gets the mask 1, not 0.
    mHideMask = status != nullptr ? status->statusmark.statusWords[kHideMaskWord] : 1u;
    for (const auto& [id, record] : info.achievements) {
        // The id indexes a fixed array, so ids outside it are dropped. Ids from
        // kListedAchievements upwards are stored but get no medal, and without a configuration the
        // records are stored while the medal list stays empty.
        if (id < 0 || id >= kAchievements) continue;
        mAchievements[id] = record;
        if (id >= kListedAchievements || config == nullptr) continue;
        const VeyGameConfig::AchievementData row = config->GetAchievementConfig(id);
        if (row.switchB != 0 && row.switchB != 1) continue;
        const bool firstGrade = record.valuesCount > 0 && record.values[0] == 1;
        // The player sees each listed medal on the own page. On a friend's page a medal with
        // switchA 0 is listed too, one with switchA 1 needs its first grade reached (values[0] is
        // 1), and one with another switchA is left out.
        if (mIsSelf || row.switchA == 0 || (row.switchA == 1 && firstGrade)) mMedalIds.push_back(id);
    }

    // Read after the loop, when the record has been copied; a player without that record has the
    // cleared value and gets the "no result" view.
    playerBestScoreInfo best;
    best.bestScore = static_cast<std::int32_t>(mAchievements[kBestScoreAchievement].value1);
    RefreshPlayerBestScore(best);

    // The player's own standing comes from the own pvp data, a friend's from the entry passed in.
    // The result drives both the icon and the border frame, 1 for a landlord and 0 otherwise.
    const bool landlord = player->IsLandLord(mIsSelf ? player->GetPvpData() : player->GetOtherPvpData(info)) != 0;
    ShowControlIf(m_pic_RichIcon, landlord, true);
    SetProfileFrame(m_picc_bordercover, landlord ? 1 : 0);
}

// Writes the header and starts the avatar's download. The pictures go back to the default face
// first, and the answer comes through ImageCallBack, which finds the page again and compares the
// key with mOpenId.
void AchievementImpl::RefreshPlayerBaseInfo(const playerBaseInfo& base) {
    SetDottedText(m_lab_playername, base.name);
    SetLabelText(m_lab_level, base.level);
    // Must be set before the image request below, since SetImageContent drops an answer whose key
    // differs from this id.
    mOpenId = base.openId;
    if (mIsSelf) {
        ShowControlIf(m_pan_levelprogress, true, true);
        ShowControlIf(m_ProgressBar_level, true, true);
        if (m_ProgressBar_level != nullptr) {
            m_ProgressBar_level->SetTextA(std::to_string(static_cast<int>(base.progress)) + "%");
            m_ProgressBar_level->SetProgress(base.progress / 100.0f);
        }
    } else {
        ShowControlIf(m_pan_levelprogress, false, true);
        ShowControlIf(m_ProgressBar_level, false, true);
    }

    // Back to the default faces, so that the previous player's avatar is not seen while the new
    // one is on its way or if it fails.
    ShowControlIf(m_pic_User, false, true);
    ShowControlIf(m_pic_Defaule, true, true);
    ShowControlIf(m_Remote_bigFace, false, true);
    ShowControlIf(m_pic_Default, true, true);
    if (UserImageMgr::self != nullptr) {
        UserImageMgr::self->SetContent(&AchievementImpl::ImageCallBack, base.openId,
                                       PlayerUrlUtil::GetPlayerUrl(base.headUrl, false, false));
    }

    // 1 and 2 map to frames 0 and 1; with another value the icon is hidden.
    ShowControlIf(m_PicCon_Sex, base.sex == 1 || base.sex == 2, true);
    if (base.sex == 1 || base.sex == 2) SetProfileFrame(m_PicCon_Sex, base.sex - 1);

    if (m_pan_background != nullptr) {
        // An interrupted show or hide animation may have left the body scaled.
        m_pan_background->mScale = ZoVector2(1.0f, 1.0f);
        m_pan_background->RecalcRecur();
    }
    // Places the sex icon behind the name's end, so it has to follow the writing of the name,
    // which may have been shortened to fit.
    if (m_lab_playername != nullptr && m_PicCon_Sex != nullptr) {
        SetToLabelEnd(m_lab_playername, m_lab_playername->mText, m_PicCon_Sex);
    }
}

// A score of 0 or less swaps the score label for the "no result" label; the hidden score label is
// still set to "0" so that no earlier score stays in it. The rank label is hidden in both cases.
void AchievementImpl::RefreshPlayerBestScore(const playerBestScoreInfo& score) {
    if (score.bestScore > 0) {
        ShowControlIf(m_lab_bestscore, true, true);
        SetLabelText(m_lab_bestscore, addSplit(score.bestScore, 3));
        ShowControlIf(m_lab_NoResult, false, true);
    } else {
        ShowControlIf(m_lab_bestscore, false, true);
        SetLabelText(m_lab_bestscore, "0");
        ShowControlIf(m_lab_NoResult, true, true);
    }
    ShowControlIf(m_lab_scorerank, false, true);
}

// Takes the header's controls out of the list row that carries them. The list hands the row over
// as an integer in mParam2, and the lookups search below that row, so the pointers are renewed
// whenever the info list shows one.
void AchievementImpl::SetChild(ZoGUIEventArgs& args) {
    auto* row = reinterpret_cast<ZoGUIControl*>(args.mParam2);
    if (row == nullptr) return;
    BindInfoRow();
    m_lab_level = FindControl<ZoGUILabel>(row, "lab_level");
    m_pan_levelprogress = FindControl<ZoGUIPanel>(row, "pan_levelprogress");
    m_ProgressBar_level = FindControl<ZoGUIProgressBar>(row, "ProgressBar_level");
    m_pic_Defaule = FindControl<ZoGUIPicture>(row, "pic_Defaule");
    m_pic_User = FindControl<ZoGUIRemotePicture>(row, "pic_User");
    m_btn_clickimage = FindControl<ZoGUIButton>(row, "btn_clickimage");
    m_lab_bestscore = FindControl<ZoGUILabel>(row, "lab_bestscore");
    m_lab_NoResult = FindControl<ZoGUILabel>(row, "lab_NoResult");
    m_lab_scorerank = FindControl<ZoGUILabel>(row, "lab_scorerank");
    m_PicCon_Sex = FindControl<ZoGUIPictureCondition>(row, "PicCon_Sex");
    m_picc_KoVIPIcon = FindControl<ZoGUIPictureCondition>(row, "picc_KoVIPIcon");
    m_lab_playername = FindControl<ZoGUILabel>(row, "lab_playername");
    m_list_medal = FindControl<ZoGUIListBoxCol>(row, "list_medal");
    m_pic_RichIcon = FindControl<ZoGUIPicture>(row, "pic_RichIcon");
    // Hidden until RefreshData has worked out whether this player is a landlord.
    HideControl(m_pic_RichIcon);
    m_picc_bordercover = FindControl<ZoGUIPictureCondition>(row, "picc_bordercover");
    ShowControlIf(m_picc_bordercover, true);
}

// ---- Showing and closing ----

void AchievementImpl::ShowAnim() {
    // Clears a closing that was never finished, as Close refuses to run while the flag is set. The
    // page itself is shown before its body's animation starts.
    mClosing = false;
    Show(true);
    PlayShowKeys(m_pan_background);
}

void AchievementImpl::OnEventShow(ZoGUIEventArgs& args) {
    AchievementDesign::OnEventShow(args);
    // Shows of child controls come through here as well; the lists are rebuilt only when the page
    // itself appears.
    if (args.mSender != this) return;
    ShowControlIf(m_btn_MasterList, true, true);
    // The monster map is reached from the player's own profile, not from a friend's.
    SetVisibleAtOnce(m_btn_PVE, mIsSelf);

    const int rows = MedalRows(static_cast<int>(mMedalIds.size()));
    if (m_list_medal != nullptr && m_list_medal->mItemTemplateCtrl != nullptr) {
        const ZoGUIControl* templ = m_list_medal->mItemTemplateCtrl;
        const float rowHeight = templ->mRenderSZ.ToReal(templ->mAcceptSZLS).y;
        const ZoVector2 own = m_list_medal->mClientSZ.ToReal(m_list_medal->mAcceptSZLS);
        // The list grows with its rows up to kVisibleRows and keeps that height beyond it, while
        // AddItem below still gets the full number of rows.
        const int shownRows = rows < kVisibleRows ? rows : kVisibleRows;
        ZoGUIUnitVec2 size;
        // Width and row height are cut to whole numbers before multiplying: two rows of 120.7 give
        // 120 * 2 = 240, not 241. ToUnit then turns the result back into the list's own units.
        size.ToUnit(m_list_medal->mAcceptSZLS, ZoVector2(static_cast<float>(static_cast<int>(own.x)),
                                                         static_cast<float>(static_cast<int>(rowHeight) * shownRows)));
        // The size is written straight into the member, so the change has to be announced by hand;
        // when the size is unchanged no new layout is needed.
        if (size != m_list_medal->mClientSZ) {
            m_list_medal->mClientSZ = size;
            ZoGUIEventArgs changed(m_list_medal, 0, 0);
            m_list_medal->OnClientSZChanged(changed);
        }
        // The old rows go first, because otherwise the new player's rows would be added to those
        // of the last one. The rows shown then come back through OnEventListBoxItemShow.
        m_list_medal->DelItemAll();
        m_list_medal->AddItem(0, static_cast<unsigned long>(rows));
    }

    Player* player = SignedInPlayer();
    // The pet is withheld when nobody is signed in, or when bit 0 of the friend's hide word is
    // set. On the own page that bit is not looked at.
    const bool petsHidden =
        player == nullptr || (!mIsSelf && (player->GetStatusMarkFlag(mOpenId, kPetHideWord) & 1u) != 0);
    if (!petsHidden && mPetHelper.HasPet(mOpenId, kUIStatusFriendRank)) {
        mPetHelper.ShowPlayerPetInfo(m_pan_middle, m_pan_bottom, m_btn_MasterList);
        mPetHelper.RefreshPetInfo(mIsSelf, mOpenId, kUIStatusFriendRank);
    } else {
        mPetHelper.HidePlayerPetInfo(m_pan_middle, m_pan_bottom, m_btn_MasterList);
    }
    // After both branches, so that the rename button is gone whether or not the pet block was
    // shown.
    mPetHelper.HideChangeNameBtn();

    ShowControlIf(m_btn_OpeningKoVIP, false, true);
    ShowControlIf(m_btn_RenewalsKoVIP, false, true);
}

void AchievementImpl::Close() {
    // A page that is not shown, or is closing already, has no entry of its own left on the back
    // stack: popping again would drop the entry of the page below.
    if (!mVisible || mClosing || m_pan_background == nullptr || !m_pan_background->mVisible) return;
    // Blocks a second Close until the body has hidden; OnEventHide and ShowAnim clear it.
    mClosing = true;
    PostPetEntityEvent(kProfileCloseSound);
    if (mMainWindowComp != nullptr) {
        // The page's own entry is popped first, so that the top read next belongs to the page
        // below.
        mMainWindowComp->PopUIStatus();
        if (mMainWindowComp->TopUIStatus() == kProfileBackToMessages) mMainWindowComp->BackLBS();
    }
    // The back navigation follows when the body has hidden (OnEventHide).
    m_pan_background->SetHideAnimPlay();
}

void AchievementImpl::OnEventHide(ZoGUIEventArgs& args) {
    AchievementDesign::OnEventHide(args);
    // Counts only the body's hide while the page itself is still visible. Leaving for another page
    // hides the page directly, and that event, sent by the page, must not run the back navigation.
    if (args.mSender != m_pan_background || m_pan_background == nullptr || !mVisible) return;
    mClosing = false;
    if (mMainWindowComp != nullptr) {
        // Close has popped this page's entry already, so the top names the page to return to.
        switch (mMainWindowComp->TopUIStatus()) {
            case kUIStatusMain:
                mMainWindowComp->SetPanelAnimPlay(true);
                break;
            case kUIStatusLBSRank:
                mMainWindowComp->ShowLBSWindow(2);
                break;
            // These two entries are popped as well before the lobby's panel plays its animation
            // again.
            case kUIStatusMasterFromProfile:
            case kUIStatusMatch:
                mMainWindowComp->PopUIStatus();
                mMainWindowComp->SetPanelAnimPlay(true);
                break;
            // Another entry needs no action here; the page just hides and uncovers what lies
            // below.
            default:
                break;
        }
    }
    // Last, since the test at the top requires the page to be visible.
    Hide(true);
}

// While the medal detail or the body is moving, OnEventButtonClick ignores clicks, so a page that
// is going away starts nothing new.
bool AchievementImpl::Animating() const { return KeyAnimating(m_pan_medalmore) || KeyAnimating(m_pan_background); }

void AchievementImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    AchievementDesign::OnEventButtonClick(args);
    ZoGUIControl* sender = args.mSender;
    if (sender == nullptr || Animating()) return;
    if (sender == m_btn_close) {
        Close();
    } else if (sender == m_btn_CancelQu_unlock || sender == m_btn_CancelQu_lock || sender == m_btn_CancelQu_other) {
        CloseDetail();
    } else if (sender == m_btn_PVE) {
        // Hides the page without Close, so its own entry stays on the back stack and the monster
        // map's entry lands above it.
        Hide(true);
        if (mMainWindowComp != nullptr) {
            mMainWindowComp->PushUIStatus(kUIStatusMonsterMap);
            mMainWindowComp->ShowMonsterWindow();
        }
    } else if (sender == m_btn_MasterList) {
        // The entry is pushed before the lookup, and OnEventHide knows this value: coming back to
        // it pops it and plays the lobby's panel.
        if (mMainWindowComp != nullptr) mMainWindowComp->PushUIStatus(kUIStatusMasterFromProfile);
        if (PanelCenter::self != nullptr) {
            if (auto* masters =
                    ZoDynamicCast<MasterWindowImpl>(PanelCenter::self->GetPanel(PanelType_MasterWindow, false))) {
                masters->Show(true);
                masters->RefreshInfo();
            }
        }
        Hide(true);
    } else if (sender == m_btn_clickimage) {
        EnlargeAvatar();
    } else if (sender == m_btn_OpeningKoVIP || sender == m_btn_RenewalsKoVIP) {
        if (PanelCenter::self != nullptr) {
            if (auto* membership = ZoDynamicCast<KoVipUIImpl>(PanelCenter::self->GetPanel(PanelType_KoVip, true))) {
                membership->Show(true);
                membership->BringToFront();
            }
        }
    }
}

void AchievementImpl::OnEventCheckBoxChanged(ZoGUIEventArgs& args) { AchievementDesign::OnEventCheckBoxChanged(args); }

void AchievementImpl::OnEventListBoxItemShow(ZoGUIEventArgs& args) {
    AchievementDesign::OnEventListBoxItemShow(args);
    if (args.mSender == nullptr) return;
    if (args.mSender == m_listbox_infolist) {
        // The info row carries the medal list, so this binding sets the pointer that the next
        // comparison needs.
        SetChild(args);
    } else if (args.mSender == m_list_medal) {
        SetMedalChild(args);
    }
}

// ---- Avatars ----

void AchievementImpl::EnlargeAvatar() {
    // Opens the enlarged face in steps: the default picture and the loading mark at once, then the
    // small image, and the large one after the opening animation (OnEventAnimStop).
    PlayShowKeys(m_pan_bigFace);
    ShowControlIf(m_pic_Default, true, true);
    ShowControlIf(m_pic_AniLoading, true, true);
    Player* player = SignedInPlayer();
    const LocalPlayerInfo* entry = player != nullptr ? player->GetPlayerBaseInfoByUin(mOpenId) : nullptr;
    // The lookup's entry is used only if it really belongs to the player shown.
    if (entry == nullptr || entry->openId != mOpenId) return;
    // Without an address no answer will come to take the loading mark away, so it is hidden here
    // and the default face stays.
    if (entry->headUrl.empty()) {
        ShowControlIf(m_pic_AniLoading, false, true);
        return;
    }
    // Notes whose face the panel is for. Both image answers are compared with this text, so one
    // for an earlier player is not drawn, and it must be written before the request.
    if (m_pan_bigFace != nullptr) m_pan_bigFace->mUserText = mOpenId;
    if (UserImageMgr::self != nullptr) {
        UserImageMgr::self->SetContent(
            &AchievementImpl::SmallImageCallBack, mOpenId,
            PlayerUrlUtil::GetPlayerUrl(entry->headUrl, LocalPlayerInfo::IsNpc(mOpenId), false));
    }
}

// Repeats the lookup instead of keeping the entry from EnlargeAvatar, as the animation has run in
// between. If a condition fails, the small image simply stays.
void AchievementImpl::AskHighResolutionAvatar() {
    Player* player = SignedInPlayer();
    const LocalPlayerInfo* entry = player != nullptr ? player->GetPlayerBaseInfoByUin(mOpenId) : nullptr;
    if (entry == nullptr || entry->openId != mOpenId || entry->headUrl.empty() || UserImageMgr::self == nullptr) return;
    UserImageMgr::self->SetHDContent(
        &AchievementImpl::BigImageCallBack, mOpenId, 0,
        PlayerUrlUtil::GetPlayerUrl(entry->headUrl, LocalPlayerInfo::IsNpc(mOpenId), true));
}

void AchievementImpl::OnEventAnimStop(ZoGUIEventArgs& args) {
    AchievementDesign::OnEventAnimStop(args);
    const auto* anim = dynamic_cast<const ZoGUIAnimEventArgs*>(&args);
    // The same panel also sends this event when its hiding ends; only the end of the showing asks
    // for the large image. The cast gives null for arguments of another kind.
    if (args.mSender == m_pan_bigFace && m_pan_bigFace != nullptr && anim != nullptr &&
        anim->mEventID == ZoGUIEvent_Show) {
        AskHighResolutionAvatar();
    }
}

// A static callback has no page to work on, so it looks the page up again; an answer that comes
// when the page no longer exists is dropped. The other two callbacks do the same.
void AchievementImpl::SmallImageCallBack(const char* key, int result) {
    if (PanelCenter::self == nullptr) return;
    if (auto* page = ZoDynamicCast<AchievementImpl>(PanelCenter::self->GetPanel(PanelType_Achievement, false)))
        page->SetSmallImageContent(key, result);
}

void AchievementImpl::ImageCallBack(const char* key, int result) {
    if (PanelCenter::self == nullptr) return;
    if (auto* page = ZoDynamicCast<AchievementImpl>(PanelCenter::self->GetPanel(PanelType_Achievement, false)))
        page->SetImageContent(key, result);
}

void AchievementImpl::BigImageCallBack(const char* key, int result) {
    if (PanelCenter::self == nullptr) return;
    if (auto* page = ZoDynamicCast<AchievementImpl>(PanelCenter::self->GetPanel(PanelType_Achievement, false)))
        page->SetBigImageContent(key, result);
}

void AchievementImpl::SetSmallImageContent(const char* key, int result) {
    // Before the result is tested, so that a failed download also ends the loading mark and leaves
    // the default face.
    ShowControlIf(m_pic_AniLoading, false, true);
    if (result != 0 || key == nullptr) return;
    ShowControlIf(m_pic_Default, false, true);
    if (m_pan_bigFace != nullptr && m_pan_bigFace->mUserText == key && UserImageMgr::self != nullptr &&
        m_Remote_bigFace != nullptr) {
        ShowControlIf(m_Remote_bigFace, true, true);
        UserImageMgr::self->SetPictureContent(m_Remote_bigFace, key);
    }
}

void AchievementImpl::SetImageContent(const char* key, int result) {
    // A late answer for the player shown before must not land on this one.
    if (result != 0 || key == nullptr || mOpenId != key || UserImageMgr::self == nullptr) return;
    UserImageMgr::self->setPic(key, m_pic_User, m_pic_Defaule);
}

// A failed or late large image changes nothing: the small one already in m_Remote_bigFace remains.
void AchievementImpl::SetBigImageContent(const char* key, int result) {
    if (result != 0 || key == nullptr || m_pan_bigFace == nullptr || m_pan_bigFace->mUserText != key ||
        UserImageMgr::self == nullptr) {
        return;
    }
    UserImageMgr::self->setHDPic(key, 0, m_Remote_bigFace);
}

}  // namespace VeyGame
