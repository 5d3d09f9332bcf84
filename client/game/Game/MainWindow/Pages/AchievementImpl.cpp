// The profile page of the player or a friend: the header, the back navigation and the avatars.
// The medal list, its detail and the hide toggle are in AchievementMedals.cpp.

#include "AchievementImpl.h"

#include <cstring>
#include <string>

#include "ConfigCenter.h"
#include "ControlLookup.h"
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

// Posted by Close once its guards have passed, before the hide animation starts.
constexpr std::int32_t kProfileCloseSound = 297;
// The lobby's back-stack values the closing reads besides the named ones: the nearby message list
// the page was opened from.
constexpr UIStatus kProfileBackToMessages = static_cast<UIStatus>(8);

// A null control, or one that carries no key animation controller, counts as standing still.
bool KeyAnimating(const ZoGUIControl* control) {
    return control != nullptr && control->mAnimKeyCtrl != nullptr && control->mAnimKeyCtrl->mPlay;
}

// Negative frames are dropped before the cast, which would otherwise turn -1 into a huge unsigned
// index. The current frame then stays.
void SetProfileFrame(ZoGUIPictureCondition* picture, int frame) {
    if (picture != nullptr && frame >= 0) picture->SetIndex(static_cast<unsigned long>(frame));
}

}  // namespace

const ZoRTTI AchievementImpl::sRTTI("AchievementImpl", &VeyWindow::sRTTI);

AchievementImpl::AchievementImpl()
    : mMainWindowComp(nullptr), mIsSelf(true), mAchievements{}, mSelectedIndex(-1), mHideMask(0), mClosing(false) {}

// The helper gets the address of the member template before any control is bound. BindInfoRow
// later fills that same object, so the helper needs no second call when the row is bound again.
void AchievementImpl::OnBound() {
    mPetHelper.SetTemplate(&mPetTemplate);
    // The info list holds one row: the header, the pet block and the medals.
    mUi.listbox_infolist->AddItem(0, 1);
    if (ZoGUIControl* row = mUi.listbox_infolist->GetItem(0ul)) BindInfoRow(row);
}

// Binding goes into a local first, so a row that fails halfway cannot leave mRow with a mix of old
// and new controls. The pet template is bound after the assignment because it takes its controls
// from mRow.
void AchievementImpl::BindInfoRow(ZoGUIControl* row) {
    PlayerInfoRowBinder bound;
    if (row == nullptr || !bound.Bind(row)) return;
    mRow = bound;
    mPetTemplate.Bind(mRow, mRow.picc_Skill[0], mRow.picc_Skill[1], mRow.picc_Skill[2]);
}

// ---- Filling ----

void AchievementImpl::RefreshData(const LocalPlayerInfo& info) {
    Player* player = SignedInPlayer();
    if (player == nullptr) {
        ubxLog("AchievementImpl::RefreshData: no signed-in player; the page keeps what it shows\n");
        return;
    }
    // Set before anything else is filled: the level bar, the medal filter and the landlord lookup
    // below read mIsSelf, and so does OnEventShow later.
    mIsSelf = player->GetOpenId() == info.openId;
    mOpenId = info.openId;
    mPlayerName = info.name;
    BringToFront();
    mUi.listbox_infolist->SetVScrollValue(0);

    if (mRow.picc_KoVIPIcon != nullptr) {
        // Kind 1 shows frame 0 and kind 2 shows frame 1. Any other kind hides the icon and leaves
        // its frame alone.
        SetVisibleAtOnce(mRow.picc_KoVIPIcon, info.vipKind == 1 || info.vipKind == 2);
        if (info.vipKind == 1 || info.vipKind == 2) SetProfileFrame(mRow.picc_KoVIPIcon, info.vipKind - 1);
    }

    const int level = Player::GetBaseInfoLevel(info);
    const int exp = Player::GetBaseInfoLevelExp(info);
    const VeyGameConfig* config = ConfigCenter::self != nullptr ? ConfigCenter::self->GetVeyGameConfig() : nullptr;
    const int needed = config != nullptr ? config->GetLevelNeedExp(level) : 0;
    playerBaseInfo base;
    base.openId = info.openId;
    base.name = info.name;
    base.level = std::to_string(level);
    // The division is done in integers, so the percentage is cut to a whole number: 350 of 800
    // gives 35000 / 800 = 43. A missing config or a level without a needed amount gives 0 instead
    // of dividing by zero.
    base.progress = needed > 0 ? static_cast<float>(exp * 100 / needed) : 0.0f;
    base.sex = info.detail;
    base.headUrl = info.headUrl;
    RefreshPlayerBaseInfo(base);

    // A record the new player lacks must not keep the previous player's value.
    for (PkgCS::achievementdata& record : mAchievements) record = PkgCS::achievementdata{};
    mMedalIds.clear();
    const PkgCS::attrdataunion* status = info.FindAttr(kStatusAttribute);
    // A player without the status attribute gets a mask with only bit 0 set.
    mHideMask = status != nullptr ? status->statusmark.statusWords[kHideMaskWord] : 1u;
    // Two limits apply. Ids 0 to 30 are stored, and anything outside is skipped because it would
    // index past mAchievements; only ids 0 to 16 can become medals. Id 20, for example, is kept as
    // a record but never listed. The record is stored before the config is checked, so the best
    // score below is found without a config too.
    for (const auto& [id, record] : info.achievements) {
        if (id < 0 || id >= kAchievements) continue;
        mAchievements[id] = record;
        if (id >= kListedAchievements || config == nullptr) continue;
        const VeyGameConfig::AchievementData row = config->GetAchievementConfig(id);
        if (row.switchB != 0 && row.switchB != 1) continue;
        const bool firstGrade = record.valuesCount > 0 && record.values[0] == 1;
        // The own page lists every row that got this far. On a friend's page switchA 0 always
        // lists, 1 lists only when the first grade flag is 1, and other values never list.
        if (mIsSelf || row.switchA == 0 || (row.switchA == 1 && firstGrade)) mMedalIds.push_back(id);
    }

    playerBestScoreInfo best;
    best.bestScore = static_cast<std::int32_t>(mAchievements[kBestScoreAchievement].value1);
    RefreshPlayerBestScore(best);

    // The landlord state comes from the signed-in player's own data on the own page, and from the
    // passed entry on a friend's page.
    const bool landlord = player->IsLandLord(mIsSelf ? player->GetPvpData() : player->GetOtherPvpData(info)) != 0;
    ShowControlIf(mRow.pic_RichIcon, landlord, true);
    SetProfileFrame(mRow.picc_bordercover, landlord ? 1 : 0);
}

// Reads mIsSelf but does not set it, so RefreshData must have decided it first. mOpenId has to be
// current before the avatar is requested, since SetImageContent drops answers for any other id.
void AchievementImpl::RefreshPlayerBaseInfo(const playerBaseInfo& base) {
    SetDottedText(mRow.lab_playername, base.name);
    SetLabelText(mRow.lab_level, base.level);
    mOpenId = base.openId;
    if (mIsSelf) {
        ShowControlIf(mRow.pan_levelprogress, true, true);
        ShowControlIf(mRow.ProgressBar_level, true, true);
        if (mRow.ProgressBar_level != nullptr) {
            mRow.ProgressBar_level->SetTextA(std::to_string(static_cast<int>(base.progress)) + "%");
            // The text takes the whole percentage and the bar takes a fraction: 43 gives "43%" and
            // 0.43.
            mRow.ProgressBar_level->SetProgress(base.progress / 100.0f);
        }
    } else {
        ShowControlIf(mRow.pan_levelprogress, false, true);
        ShowControlIf(mRow.ProgressBar_level, false, true);
    }

    // Falls back to the default pictures before the request goes out, so the previous player's
    // face does not stay up while waiting or after a failure. Resetting after the request could
    // wipe out an answer delivered during the call.
    ShowControlIf(mRow.pic_User, false, true);
    ShowControlIf(mRow.pic_Defaule, true, true);
    ShowControlIf(mUi.Remote_bigFace, false, true);
    ShowControlIf(mUi.pic_Default, true, true);
    if (UserImageMgr::self != nullptr) {
        UserImageMgr::self->SetContent(&AchievementImpl::ImageCallBack, base.openId,
                                       PlayerUrlUtil::GetPlayerUrl(base.headUrl, false, false));
    }

    ShowControlIf(mRow.PicCon_Sex, base.sex == 1 || base.sex == 2, true);
    // Code 1 maps to frame 0 and code 2 to frame 1.
    if (base.sex == 1 || base.sex == 2) SetProfileFrame(mRow.PicCon_Sex, base.sex - 1);

    // An interrupted show or hide animation may have left the body scaled.
    mUi.pan_background->mScale = ZoVector2(1.0f, 1.0f);
    mUi.pan_background->RecalcRecur();
    if (mRow.lab_playername != nullptr && mRow.PicCon_Sex != nullptr) {
        SetToLabelEnd(mRow.lab_playername, mRow.lab_playername->mText, mRow.PicCon_Sex);
    }
}

// Zero and negative scores count as no result. The hidden score label is still set to "0" so that
// it does not hold the previous player's score.
void AchievementImpl::RefreshPlayerBestScore(const playerBestScoreInfo& score) {
    if (score.bestScore > 0) {
        ShowControlIf(mRow.lab_bestscore, true, true);
        SetLabelText(mRow.lab_bestscore, addSplit(score.bestScore, 3));
        ShowControlIf(mRow.lab_NoResult, false, true);
    } else {
        ShowControlIf(mRow.lab_bestscore, false, true);
        SetLabelText(mRow.lab_bestscore, "0");
        ShowControlIf(mRow.lab_NoResult, true, true);
    }
    ShowControlIf(mRow.lab_scorerank, false, true);
}

void AchievementImpl::SetChild(ZoGUIEventArgs& args) {
    // The event carries the row control as an integer in mParam2. If it is null or does not bind,
    // BindInfoRow keeps the controls bound earlier.
    BindInfoRow(reinterpret_cast<ZoGUIControl*>(args.mParam2));
    HideControl(mRow.pic_RichIcon);
    ShowControlIf(mRow.picc_bordercover, true);
}

// ---- Showing and closing ----

void AchievementImpl::ShowAnim() {
    // OnEventHide normally clears this. Clearing it here as well lets Close work again when an
    // earlier hide animation never reached its end.
    mClosing = false;
    Show(true);
    PlayShowKeys(mUi.pan_background);
}

// Only the page's own show event passes the sender test. RefreshData must have run before, because
// the medal rows, the monster map button and the pet block follow from mMedalIds, mIsSelf and
// mOpenId.
void AchievementImpl::OnEventShow(ZoGUIEventArgs& args) {
    BoundPage::OnEventShow(args);
    if (args.mSender != this) return;
    ShowControlIf(mRow.btn_MasterList, true, true);
    SetVisibleAtOnce(mUi.btn_PVE, mIsSelf);

    const int rows = MedalRows(static_cast<int>(mMedalIds.size()));
    if (mRow.list_medal != nullptr && mRow.list_medal->mItemTemplateCtrl != nullptr) {
        const ZoGUIControl* templ = mRow.list_medal->mItemTemplateCtrl;
        const float rowHeight = templ->mRenderSZ.ToReal(templ->mAcceptSZLS).y;
        const ZoVector2 own = mRow.list_medal->mClientSZ.ToReal(mRow.list_medal->mAcceptSZLS);
        // The list is as tall as its rows, up to three. With a row height of 90.5, two rows give
        // 90 x 2 = 180, while five rows give 90 x 3 = 270 and scroll.
        const int shownRows = rows < kVisibleRows ? rows : kVisibleRows;
        ZoGUIUnitVec2 size;
        size.ToUnit(mRow.list_medal->mAcceptSZLS,
                    ZoVector2(static_cast<float>(static_cast<int>(own.x)),
                              static_cast<float>(static_cast<int>(rowHeight) * shownRows)));
        // The size field is written directly, so the change handler is called by hand; an
        // unchanged size skips both.
        if (size != mRow.list_medal->mClientSZ) {
            mRow.list_medal->mClientSZ = size;
            ZoGUIEventArgs changed(mRow.list_medal, 0, 0);
            mRow.list_medal->OnClientSZChanged(changed);
        }
        // Old rows are dropped rather than reused, since they show the previous player's medals.
        // New ones are filled when their item show events reach OnEventListBoxItemShow.
        mRow.list_medal->DelItemAll();
        mRow.list_medal->AddItem(0, static_cast<unsigned long>(rows));
    }

    Player* player = SignedInPlayer();
    // The hide bit counts only on a friend's page: a status word of 3 hides the pets, a word of 2
    // does not. The own page ignores it.
    const bool petsHidden =
        player == nullptr || (!mIsSelf && (player->GetStatusMarkFlag(mOpenId, kPetHideWord) & 1u) != 0);
    if (!petsHidden && mPetHelper.HasPet(mOpenId, kUIStatusFriendRank)) {
        mPetHelper.ShowPlayerPetInfo(mRow.pan_middle, mRow.pan_bottom, mRow.btn_MasterList);
        mPetHelper.RefreshPetInfo(mIsSelf, mOpenId, kUIStatusFriendRank);
    } else {
        mPetHelper.HidePlayerPetInfo(mRow.pan_middle, mRow.pan_bottom, mRow.btn_MasterList);
    }
    mPetHelper.HideChangeNameBtn();

    ShowControlIf(mUi.btn_OpeningKoVIP, false, true);
    ShowControlIf(mUi.btn_RenewalsKoVIP, false, true);
}

void AchievementImpl::Close() {
    // A page that is not shown, or is closing already, has no entry of its own left on the back
    // stack: popping again would drop the entry of the page below.
    if (!mVisible || mClosing || !mUi.pan_background->mVisible) return;
    // Set before the pop, so a second Close during the animation returns at the guard above and
    // cannot pop twice.
    mClosing = true;
    PostPetEntityEvent(kProfileCloseSound);
    if (mMainWindowComp != nullptr) {
        // The page's own entry goes first, so the top read next belongs to the page it was opened
        // from.
        mMainWindowComp->PopUIStatus();
        if (mMainWindowComp->TopUIStatus() == kProfileBackToMessages) mMainWindowComp->BackLBS();
    }
    // The back navigation follows when the body has hidden (OnEventHide).
    mUi.pan_background->SetHideAnimPlay();
}

// Finishes what Close began. Only the body's hide event counts; the Hide(true) calls elsewhere
// hide the page itself and so do not run this navigation.
void AchievementImpl::OnEventHide(ZoGUIEventArgs& args) {
    BoundPage::OnEventHide(args);
    if (args.mSender != mUi.pan_background || !mVisible) return;
    mClosing = false;
    if (mMainWindowComp != nullptr) {
        // Close has already popped this page's entry, so the top names the page to go back to.
        // Statuses not listed only hide this page.
        switch (mMainWindowComp->TopUIStatus()) {
            case kUIStatusMain:
                mMainWindowComp->SetPanelAnimPlay(true);
                break;
            case kUIStatusLBSRank:
                mMainWindowComp->ShowLBSWindow(2);
                break;
            case kUIStatusMasterFromProfile:
            case kUIStatusMatch:
                // These two entries are popped as well before the lobby panel animates back in.
                mMainWindowComp->PopUIStatus();
                mMainWindowComp->SetPanelAnimPlay(true);
                break;
            default:
                break;
        }
    }
    Hide(true);
}

bool AchievementImpl::Animating() const { return KeyAnimating(mUi.pan_medalmore) || KeyAnimating(mUi.pan_background); }

void AchievementImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    BoundPage::OnEventButtonClick(args);
    ZoGUIControl* sender = args.mSender;
    if (sender == nullptr || Animating()) return;
    if (sender == mUi.btn_close) {
        Close();
    } else if (sender == mUi.pan_unlock_btn_CancelQu || sender == mUi.pan_lock_btn_CancelQu ||
               sender == mUi.pan_other_btn_CancelQu) {
        CloseDetail();
    } else if (sender == mUi.btn_PVE) {
        // Hides without Close, so the profile's entry stays on the back stack beneath the monster
        // map's. The master list branch does the same.
        Hide(true);
        if (mMainWindowComp != nullptr) {
            mMainWindowComp->PushUIStatus(kUIStatusMonsterMap);
            mMainWindowComp->ShowMonsterWindow();
        }
    } else if (sender == mRow.btn_MasterList) {
        if (mMainWindowComp != nullptr) mMainWindowComp->PushUIStatus(kUIStatusMasterFromProfile);
        if (PanelCenter::self != nullptr) {
            if (auto* masters =
                    ZoDynamicCast<MasterWindowImpl>(PanelCenter::self->GetPanel(PanelType_MasterWindow, false))) {
                masters->Show(true);
                masters->RefreshInfo();
            }
        }
        Hide(true);
    } else if (sender == mRow.btn_clickimage) {
        EnlargeAvatar();
    } else if (sender == mUi.btn_OpeningKoVIP || sender == mUi.btn_RenewalsKoVIP) {
        if (PanelCenter::self != nullptr) {
            if (auto* membership = ZoDynamicCast<KoVipUIImpl>(PanelCenter::self->GetPanel(PanelType_KoVip, true))) {
                // Opens over the profile, which stays shown, and pushes no back-stack entry.
                membership->Show(true);
                membership->BringToFront();
            }
        }
    }
}

void AchievementImpl::OnEventCheckBoxChanged(ZoGUIEventArgs& args) { BoundPage::OnEventCheckBoxChanged(args); }

void AchievementImpl::OnEventListBoxItemShow(ZoGUIEventArgs& args) {
    BoundPage::OnEventListBoxItemShow(args);
    // mRow.list_medal is null until the info row is bound, so a null sender would match it below
    // and be treated as a medal row.
    if (args.mSender == nullptr) return;
    if (args.mSender == mUi.listbox_infolist) {
        SetChild(args);
    } else if (args.mSender == mRow.list_medal) {
        SetMedalChild(args);
    }
}

// ---- Avatars ----

void AchievementImpl::EnlargeAvatar() {
    // The enlargement loads in two steps: the normal picture is requested here, and the high
    // resolution one when this show animation stops (OnEventAnimStop).
    PlayShowKeys(mUi.pan_bigFace);
    ShowControlIf(mUi.pic_Default, true, true);
    ShowControlIf(mUi.pic_AniLoading, true, true);
    Player* player = SignedInPlayer();
    const LocalPlayerInfo* entry = player != nullptr ? player->GetPlayerBaseInfoByUin(mOpenId) : nullptr;
    if (entry == nullptr || entry->openId != mOpenId) return;
    if (entry->headUrl.empty()) {
        // Without an avatar address nothing will arrive to stop the loading sign, so it is hidden
        // here and the default picture stays.
        ShowControlIf(mUi.pic_AniLoading, false, true);
        return;
    }
    // Remembers whom the enlargement is for. Both enlargement callbacks compare their key with it,
    // so it must be set before the request.
    mUi.pan_bigFace->mUserText = mOpenId;
    if (UserImageMgr::self != nullptr) {
        UserImageMgr::self->SetContent(
            &AchievementImpl::SmallImageCallBack, mOpenId,
            PlayerUrlUtil::GetPlayerUrl(entry->headUrl, LocalPlayerInfo::IsNpc(mOpenId), false));
    }
}

void AchievementImpl::AskHighResolutionAvatar() {
    Player* player = SignedInPlayer();
    // The entry is looked up again instead of being kept from EnlargeAvatar, as the animation has
    // run in between.
    const LocalPlayerInfo* entry = player != nullptr ? player->GetPlayerBaseInfoByUin(mOpenId) : nullptr;
    if (entry == nullptr || entry->openId != mOpenId || entry->headUrl.empty() || UserImageMgr::self == nullptr) return;
    UserImageMgr::self->SetHDContent(
        &AchievementImpl::BigImageCallBack, mOpenId, 0,
        PlayerUrlUtil::GetPlayerUrl(entry->headUrl, LocalPlayerInfo::IsNpc(mOpenId), true));
}

void AchievementImpl::OnEventAnimStop(ZoGUIEventArgs& args) {
    BoundPage::OnEventAnimStop(args);
    // The cast gives null for events that are not animation events. The event id test keeps the
    // end of a hide animation from requesting a picture.
    const auto* anim = dynamic_cast<const ZoGUIAnimEventArgs*>(&args);
    if (args.mSender == mUi.pan_bigFace && anim != nullptr && anim->mEventID == ZoGUIEvent_Show) {
        AskHighResolutionAvatar();
    }
}

// The completion is a static function and carries no page pointer, so the page is looked up when
// the answer arrives. An answer that finds no page is dropped.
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
    // The loading sign goes away on failure too; the default picture then stays in place.
    ShowControlIf(mUi.pic_AniLoading, false, true);
    if (result != 0 || key == nullptr) return;
    ShowControlIf(mUi.pic_Default, false, true);
    if (mUi.pan_bigFace->mUserText == key && UserImageMgr::self != nullptr) {
        ShowControlIf(mUi.Remote_bigFace, true, true);
        UserImageMgr::self->SetPictureContent(mUi.Remote_bigFace, key);
    }
}

// The null test must come before the comparison, because comparing a std::string with a null
// character pointer is undefined.
void AchievementImpl::SetImageContent(const char* key, int result) {
    // A late answer for the player shown before must not land on this one.
    if (result != 0 || key == nullptr || mOpenId != key || UserImageMgr::self == nullptr) return;
    UserImageMgr::self->setPic(key, mRow.pic_User, mRow.pic_Defaule);
}

// Replaces the picture set by SetSmallImageContent in the same control. On failure, or when the
// enlargement now belongs to another player, whatever is shown stays.
void AchievementImpl::SetBigImageContent(const char* key, int result) {
    if (result != 0 || key == nullptr || mUi.pan_bigFace->mUserText != key || UserImageMgr::self == nullptr) {
        return;
    }
    UserImageMgr::self->setHDPic(key, 0, mUi.Remote_bigFace);
}

}  // namespace VeyGame
