// The nearby player's profile: header, medals, enlarged avatar, pet block and the message board.

#include "AchievementImplLBS.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "ConfigCenter.h"
#include "ControlLookup.h"
#include "CvPlatformUtil.h"
#include "GameEvent.h"
#include "GameNetHandlerCore.h"
#include "GameNetHandlerSession.h"
#include "HistroyMessageBox.h"
#include "LBSSystem.h"
#include "LabelText.h"
#include "MainWindowComp.h"
#include "MasterWindowImpl.h"
#include "PanelCenter.h"
#include "PetEvents.h"
#include "Player.h"
#include "PlayerUrlUtil.h"
#include "PopupGUI.h"
#include "RankRows.h"
#include "SignedInPlayer.h"
#include "StringHelpers.h"
#include "TextId.h"
#include "UIText.h"
#include "UserImageMgr.h"
#include "VeyGameConfig.h"
#include "ZoGUIButton.h"
#include "ZoGUIDesktop.h"
#include "ZoGUIEditBox.h"
#include "ZoGUIEvent.h"
#include "ZoGUIImeManager.h"
#include "ZoGUILabel.h"
#include "ZoGUIListBox.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIProgressBar.h"
#include "ZoGUIRemotePicture.h"
#include "ZoStringUtil.h"

namespace VeyGame {

namespace {

// Panel id under which the avatar callbacks look this page up again in PanelCenter.
constexpr PanelType kNearbyProfilePage = PanelType_AchievementLBS;
// The status-mark attribute and its word with the achievement hide mask.
constexpr std::int32_t kAttrStatusMark = 10;
// Zero-based position, so the mask exists only when the mark carries at least four status words;
// RefreshData tests the count before reading it.
constexpr std::uint32_t kHideMaskWord = 3;
// Table numbers: grading 0 single-grade; listing 0 and 1 listed.
constexpr std::int32_t kMostListed = 1;
// The lobby's back-stack values this page reads.
constexpr UIStatus kBackToSettings = kUIStatusSetting;

// The result may be null while no ConfigCenter exists, so each caller tests it and goes on with a
// default such as no preset text or a progress of 0.
VeyGameConfig* NearbyGameConfig() {
    return ConfigCenter::self != nullptr ? ConfigCenter::self->GetVeyGameConfig() : nullptr;
}

// Gives null when there is no PanelCenter or the panel found is not this page's type. The image
// callbacks rely on that to drop an answer that arrives when the page cannot take it.
AchievementImplLBS* NearbyProfilePage() {
    return PanelCenter::self != nullptr
               ? ZoDynamicCast<AchievementImplLBS>(PanelCenter::self->GetPanel(kNearbyProfilePage, false))
               : nullptr;
}

// "$s$" of a table text replaced by value; the value is data, never read as a format.
std::string NearbyTableLine(std::string line, const std::string& value) {
    // line was taken by value, so the replacement changes this copy and not the caller's table
    // text.
    replace_string(line, "$s$", value);
    return line;
}

// A frame below 0 (an id without a medal icon) shows no picture: list rows are recycled, and a
// skipped frame would leave the last medal's icon in the slot.
void NearbySetFrame(ZoGUIPictureCondition* picture, int frame) {
    // Cells come from binders that may leave a control unset, so a missing picture is skipped here
    // rather than tested at each call.
    if (picture == nullptr) return;
    // The sign is tested before the cast, because -1 turned into an unsigned long would become a
    // huge frame number instead of "no picture".
    picture->SetIndex(frame >= 0 ? static_cast<unsigned long>(frame) : ZoGUIPictureCondition::kNoIndex);
}

// The icon frame of a listed achievement: single-grade id - 4, graded 5 id + grade - 32.
int NearbyIconFrame(int id, bool graded, int grade) { return graded ? 5 * id + grade - 32 : id - 4; }

// text1 is compared with the log-in's open id, so it has to hold the author's id. Without a
// platform object each message counts as the peer's, which FillHistroyMsg then shows with the peer
// prefix.
bool NearbyOwnMessage(const HistroyMessageBox::HistroyMsg& message) {
    CvPlatformUtil* platform = CvPlatformUtil::GetIns();
    return platform != nullptr && message.text1 == platform->mAuthData.openId;
}

}  // namespace

// ---- Loading and binding ----

void AchievementImplLBS::OnBound() {
    // The helper keeps the address of mPetTemplate, a member, so it can be handed over before
    // BindInfoRow has filled the template with the row's controls.
    mPetHelper.SetTemplate(&mPetTemplate);
    // The info list holds one row: the header, the message panels, the pet block and the medals.
    mUi.listbox_infolist->AddItem(0, 1);
    // The row is bound here as well as in SetChild, so that mRow is usable as soon as the row
    // exists and does not depend on the list having reported it as shown.
    if (ZoGUIControl* row = mUi.listbox_infolist->GetItem(0ul)) BindInfoRow(row);
}

// Binding goes through a local binder: if the row is null or does not fit, mRow and the pointers
// derived from it keep their last good values. On success mContend and the pet template must be
// renewed together with mRow, since they point to controls of the same row.
void AchievementImplLBS::BindInfoRow(ZoGUIControl* row) {
    LBSInfoRowBinder bound;
    if (row == nullptr || !bound.Bind(row)) return;
    mRow = bound;
    mContend = {mRow.lab_contend1, mRow.lab_contend2, mRow.lab_contend3};
    mPetTemplate.Bind(mRow, mRow.picc_Skill1, mRow.picc_Skill2, mRow.picc_Skill3);
}

// Both lists report their rows through this one event, told apart by sender. The medal list lies
// inside the info row, so its branch can match only after BindInfoRow has set mRow.list_medal.
void AchievementImplLBS::OnEventListBoxItemShow(ZoGUIEventArgs& args) {
    BoundPage::OnEventListBoxItemShow(args);
    if (args.mSender == nullptr) return;
    if (args.mSender == mUi.listbox_infolist) {
        SetChild(args);
    } else if (args.mSender == mRow.list_medal) {
        SetMedalChild(args);
    }
}

// Puts the info row into its starting state: controls bound, a random preset in the edit box, and
// the profile panels visible with message, loading and fly panels hidden. The row pointer travels
// in mParam2.
void AchievementImplLBS::SetChild(ZoGUIEventArgs& args) {
    auto* row = reinterpret_cast<ZoGUIControl*>(args.mParam2);
    if (row == nullptr) return;
    BindInfoRow(row);
    if (VeyGameConfig* config = NearbyGameConfig()) {
        mPresetId = config->GetRandSendId();
        // mPresetText is stored before the box is filled. OnEventEditBoxTextChanged compares the
        // new text with it, and an equal text is not recorded as something the player typed.
        mPresetText = config->GetSendMessage(mPresetId);
        SetInputText(mPresetText);
    }
    ShowControlIf(mRow.pan_Medal, true, true);
    ShowControlIf(mRow.pan_Begin, true, true);
    ShowControlIf(mRow.pan_Loading, false, true);
    ShowControlIf(mRow.pan_Edit, false, true);
    ShowControlIf(mRow.pan_Contend, false, true);
    ShowControlIf(mUi.btn_MasterList, true, true);
    ShowControlIf(mRow.pan_Fly, false, true);
    ShowControlIf(mRow.pic_RichIcon, false, true);
    ShowControlIf(mRow.picc_bordercover, true, true);
}

// ---- Filling ----

void AchievementImplLBS::RefreshData(const LocalPlayerInfo& info) {
    // A record without an open id leaves the page exactly as it was. From here on the steps depend
    // on order: mIsSelf first, then the base info, the medal ids, the view, and Show at the end.
    if (info.openId.empty()) return;
    Player* player = SignedInPlayer();
    BringToFront();
    mUi.listbox_infolist->SetVScrollValue(0);
    // Has to be known before RefreshPlayerBaseInfo and the medal loop, as both treat the signed-in
    // player's own profile differently. With nobody signed in, the profile counts as another
    // player's.
    mIsSelf = player != nullptr && player->GetOpenId() == info.openId;

    const int level = Player::GetBaseInfoLevel(info);
    const int exp = Player::GetBaseInfoLevelExp(info);
    VeyGameConfig* config = NearbyGameConfig();
    // A zero from the table or a missing config is caught below, where the progress becomes 0
    // instead of a division by zero.
    const int needed = config != nullptr ? config->GetLevelNeedExp(level) : 0;
    playerBaseInfo base;
    base.openId = info.openId;
    base.name = info.name;
    base.level = std::to_string(level);
    // The product is formed in 64 bits, so a large exp times 100 cannot overflow an int. The
    // division is whole-numbered: 250 of 400 gives 25000 / 400 = 62, not 62.5.
    base.progress = needed != 0 ? static_cast<float>(static_cast<long long>(exp) * 100 / needed) : 0.0f;
    base.sex = info.detail;
    base.headUrl = info.headUrl;
    RefreshPlayerBaseInfo(base);

    // Each player's records replace the last one's whole: entries the new player lacks must not
    // show another player's values.
    mAchievements.fill(PkgCS::achievementdata{});
    // Positions in this vector are the medal indexes used by the list and the detail window, so it
    // is rebuilt in step with the records.
    mMedalIds.clear();
    const PkgCS::attrdataunion* mark = info.FindAttr(kAttrStatusMark);
    if (mark == nullptr) {
        // Two different defaults: no status mark at all gives mask 1, while a mark with too few
        // words gives mask 0.
        mHideMask = 1;
    } else {
        const PkgCS::statusmark& words = mark->statusmark;
        mHideMask = words.statusWordsCount > kHideMaskWord ? words.statusWords[kHideMaskWord] : 0;
    }
    for (const auto& [id, record] : info.achievements) {
        // The id becomes an array index two lines down, so values outside the array are dropped
        // first.
        if (id < 0 || id >= kAchievementCount) continue;
        mAchievements[static_cast<std::size_t>(id)] = record;
        // The record is already stored at this point. Without a config no medal is listed, but the
        // crowns and the best score still have their values.
        if (config == nullptr) continue;
        const VeyGameConfig::AchievementData row = config->GetAchievementConfig(id);
        // Rows whose listing number is not 0 or 1 get no medal slot, though their record stays
        // readable by id.
        if (row.switchB < 0 || row.switchB > kMostListed) continue;
        // The own profile lists each achievement that passed the listing test, earned or hidden.
        // For another player the hide check must pass too, and a graded one (switchA 1) needs its
        // first grade reached: values {1,0} is listed, {0,0} is not.
        if (mIsSelf) {
            mMedalIds.push_back(id);
        } else if (MainWindowComp::CheckAchievementHideFlag(static_cast<int>(mHideMask), id) &&
                   (row.switchA == 0 || (row.switchA == 1 && record.valuesCount >= 1 && record.values[0] == 1))) {
            mMedalIds.push_back(id);
        }
    }
    playerBestScoreInfo best;
    // Record 3 supplies the best score. It is read from the array by id, so neither the hide mask
    // nor the listing number affects it.
    best.score = static_cast<std::int32_t>(mAchievements[3].value1);
    best.rank = 50;
    RefreshPlayerBestScore(best);
    mOpenId = info.openId;
    // Returns the page to the profile view in case the last player was left in the message view;
    // showing pan_Begin also hides the edit and fly panels through OnEventShow.
    SetShowType(kShowProfile);

    bool landlord = false;
    // The own profile is judged by the signed-in player's pvp data, another one by data taken from
    // info. With nobody signed in the landlord mark stays off.
    if (player != nullptr)
        landlord = player->IsLandLord(mIsSelf ? player->GetPvpData() : player->GetOtherPvpData(info)) != 0;
    ShowControlIf(mRow.pic_RichIcon, landlord, true);
    NearbySetFrame(mRow.picc_bordercover, landlord ? 1 : 0);
    // Comes last because the show event sizes and fills the medal list from mMedalIds and looks up
    // the pet by mPetOwnerId, both of which must belong to the new player by then.
    Show(true);
}

void AchievementImplLBS::RefreshPlayerBaseInfo(const playerBaseInfo& base) {
    // The name is fitted to the label's real width, so the unit size is first turned into pixels
    // against the parent area. mText holds wide characters while SetTextA takes UTF-8, hence the
    // conversion back.
    if (mRow.lab_playername != nullptr) {
        const unsigned width =
            static_cast<unsigned>(mRow.lab_playername->mClientSZ.ToReal(mRow.lab_playername->mAcceptSZLS).x);
        const std::wstring shown = AddDotStringSet(mRow.lab_playername, base.name, width, 3);
        if (shown != mRow.lab_playername->mText) mRow.lab_playername->SetTextA(ZoStringUtil::UnicodeToUTF8(shown));
    }
    SetLabelText(mRow.lab_level, base.level);
    // Set before the avatar is requested below: SetImageContent accepts an answer only if its key
    // equals mOpenId.
    mOpenId = base.openId;
    mPetOwnerId = base.openId;
    const bool own = mIsSelf;
    ShowControlIf(mRow.pan_levelprogress, own, true);
    ShowControlIf(mRow.ProgressBar_level, own, true);
    // progress is a percentage, while the bar takes a fraction: 62 is written as "62%" and set as
    // 0.62.
    if (own && mRow.ProgressBar_level != nullptr) {
        mRow.ProgressBar_level->SetTextA(std::to_string(static_cast<int>(base.progress)) + "%");
        mRow.ProgressBar_level->SetProgress(base.progress / 100.0f);
    }
    // The default picture stands in until the avatar arrives, so the last player's face is not
    // shown under the new name, even when the request fails.
    ShowControlIf(mRow.pic_User, false, true);
    ShowControlIf(mRow.pic_Defaule, true, true);
    if (UserImageMgr::self != nullptr)
        UserImageMgr::self->SetContent(&AchievementImplLBS::ImageCallBack, base.openId, base.headUrl);
    // 1 selects frame 0 and 2 selects frame 1; with another value the icon is hidden and its frame
    // left alone.
    ShowControlIf(mRow.PicCon_Sex, base.sex == 1 || base.sex == 2, true);
    if (base.sex == 1 || base.sex == 2) NearbySetFrame(mRow.PicCon_Sex, base.sex == 1 ? 0 : 1);
    // The background is put back to full scale and laid out again before the sex icon is placed
    // behind the name, since that placement depends on the label's current geometry and text.
    mUi.pan_background->mScale = ZoVector2(1.0f, 1.0f);
    mUi.pan_background->RecalcRecur();
    if (mRow.lab_playername != nullptr && mRow.PicCon_Sex != nullptr)
        SetToLabelEnd(mRow.lab_playername, mRow.lab_playername->mText, mRow.PicCon_Sex);
}

// A score of 0 or less counts as no result: the label is reset to "0" but hidden, and the
// no-result label takes its place.
void AchievementImplLBS::RefreshPlayerBestScore(const playerBestScoreInfo& score) {
    if (score.score > 0) {
        SetLabelText(mRow.lab_bestscore, addSplit(score.score, 3));
        ShowControlIf(mRow.lab_bestscore, true, true);
        ShowControlIf(mRow.lab_NoResult, false, true);
    } else {
        ShowControlIf(mRow.lab_bestscore, false, true);
        SetLabelText(mRow.lab_bestscore, "0");
        ShowControlIf(mRow.lab_NoResult, true, true);
    }
    ShowControlIf(mRow.lab_scorerank, false, true);
}

// ---- Avatars ----

void AchievementImplLBS::SmallImageCallBack(const char* key, int result) {
    if (AchievementImplLBS* page = NearbyProfilePage()) page->SetSmallImageContent(key, result);
}

// Answers the request made in RefreshPlayerBaseInfo for the small avatar in the header.
void AchievementImplLBS::ImageCallBack(const char* key, int result) {
    if (AchievementImplLBS* page = NearbyProfilePage()) page->SetImageContent(key, result);
}

// Answers the high-definition request that OnEventAnimStop makes once the enlarged avatar has
// opened.
void AchievementImplLBS::BigImageCallBack(const char* key, int result) {
    if (AchievementImplLBS* page = NearbyProfilePage()) page->SetBigImageContent(key, result);
}

void AchievementImplLBS::SetImageContent(const char* key, int result) {
    // A late answer for the player shown before must not land on this one.
    if (key == nullptr || result != 0 || mOpenId != key || UserImageMgr::self == nullptr) return;
    UserImageMgr::self->setPic(key, mRow.pic_User, mRow.pic_Defaule);
}

void AchievementImplLBS::SetSmallImageContent(const char* key, int result) {
    // The loading animation ends before the result is looked at, so a failed request does not
    // leave it running over the default picture.
    ShowControlIf(mUi.pic_AniLoading, false, true);
    if (result != 0 || key == nullptr) return;
    ShowControlIf(mUi.pic_Default, false, true);
    // mUserText holds the open id the enlarged avatar was opened for. An answer for another id
    // does not reach the picture.
    if (mUi.pan_bigFace->mUserText == key && UserImageMgr::self != nullptr &&
        UserImageMgr::self->SetPictureContent(mUi.Remote_bigFace, key))
        ShowControlIf(mUi.Remote_bigFace, true, true);
}

void AchievementImplLBS::SetBigImageContent(const char* key, int result) {
    // The same key test as for the small picture: by the time the large image arrives the panel
    // may have been opened for someone else. On failure the smaller picture already shown remains.
    if (result != 0 || key == nullptr || mUi.pan_bigFace->mUserText != key) return;
    if (UserImageMgr::self != nullptr) UserImageMgr::self->setHDPic(key, 0, mUi.Remote_bigFace);
}

// Looks for the avatar address first among the nearby players and then, if that gives none, among
// the strangers. builtIn is set from the entry found, and an empty result tells the caller that
// there is nothing to load.
std::string AchievementImplLBS::NearbyHeadUrl(bool& builtIn) const {
    builtIn = false;
    Player* player = SignedInPlayer();
    if (player == nullptr) return std::string();
    LBSSystem& nearby = player->GetLBSSystem();
    std::string url;
    if (LocalPlayerInfo* entry = nearby.FindPlayer(mOpenId)) {
        url = entry->headUrl;
        builtIn = entry->IsNpc();
    }
    if (url.empty()) {
        if (LocalPlayerInfoLBS* stranger = nearby.GetStrangerInfo(mOpenId)) {
            url = stranger->headUrl;
            builtIn = stranger->IsNpc();
        }
    }
    return url;
}

// The enlarged avatar loads in two steps: the ordinary picture is requested here, and the
// high-definition one when the panel's show animation stops. Until the first answer the default
// picture and the loading animation are visible.
void AchievementImplLBS::ShowBigFace() {
    mUi.pan_bigFace->SetShowAnimPlay();
    ShowControlIf(mUi.pic_Default, true, true);
    ShowControlIf(mUi.Remote_bigFace, false, true);
    mUi.pic_AniLoading->SetShowAnimPlay();
    bool builtIn = false;
    const std::string url = NearbyHeadUrl(builtIn);
    // Without an address no answer will come to stop the loading animation, so it is hidden here
    // and the default picture stays.
    if (url.empty()) {
        ShowControlIf(mUi.pic_AniLoading, false, true);
        return;
    }
    // Set before the request, because SetSmallImageContent compares the answer's key with it and
    // would refuse an answer given during the call.
    mUi.pan_bigFace->mUserText = mOpenId;
    if (UserImageMgr::self != nullptr)
        UserImageMgr::self->SetContent(&AchievementImplLBS::SmallImageCallBack, mOpenId,
                                       PlayerUrlUtil::GetPlayerUrl(url, builtIn, false));
}

// ---- Views and the message board ----

void AchievementImplLBS::SetShowType(std::int32_t state) {
    // Switches between the profile, the message board and the sending overlay. Sending adds the
    // loading panel on top of the message view; MessageSendSuccess, MessageSendRefused or
    // MessageSendFailure takes it off again. An unknown state changes nothing.
    switch (state) {
        case kShowProfile:
            ShowControlIf(mRow.pan_Begin, true, true);
            // Close disables this button, so the profile view has to enable it again.
            SetControlActive(mRow.btn_Message, true);
            break;
        case kShowMessage:
            ShowControlIf(mRow.pan_Begin, false, true);
            PutCaretAtEnd();
            // Visible at once, so that its show (which hides both send buttons) comes before the
            // history picks one.
            PlayShowKeys(mRow.pan_Edit);
            ShowCharactersLeft();
            // Runs after the edit panel is shown, as it reads the visibility of the send and reply
            // buttons that it has just chosen to decide what goes into the box.
            FillHistroyMsg();
            break;
        case kShowSending:
            ShowControlIf(mRow.pan_Loading, true, true);
            break;
        default:
            break;
    }
}

// Asked by mPetOwnerId, so the answer is right only after RefreshPlayerBaseInfo has set it for the
// current player.
bool AchievementImplLBS::HasPeerPet() const { return mPetHelper.HasPet(mPetOwnerId, kUIStatusNearby); }

void AchievementImplLBS::ShowPetBlockPanels() {
    // The middle panel comes back only for a player with a pet; otherwise it is left as the pet
    // helper set it.
    if (HasPeerPet()) ShowControlIf(mRow.pan_middle, true, true);
    ShowControlIf(mRow.pan_bottom, true, true);
    ShowControlIf(mUi.btn_MasterList, true, true);
}

// Rebuilds the message board for mOpenId: up to three history lines, the send or reply button, and
// the text in the edit box. It runs when the message view opens and again when the edit panel has
// finished hiding.
void AchievementImplLBS::FillHistroyMsg() {
    // Start from the state for an empty history: send button, pet block visible, blank lines. The
    // part below changes this only when messages exist, so lines of a former player cannot remain.
    ShowControlIf(mRow.btn_Send, true, true);
    ShowControlIf(mRow.btn_Reply, false, true);
    ShowPetBlockPanels();
    for (ZoGUILabel* line : mContend) SetLabelText(line, "");

    const std::vector<HistroyMessageBox::HistroyMsg>* history = nullptr;
    int peerMessages = 0;
    if (Player* player = SignedInPlayer()) {
        history = player->GetLBSSystem().GetMessageBox().GetHistroyMsg(mOpenId);
        const std::string own = UIText(kTextOwnLine);
        const std::string peer = UIText(kTextPeerLine);
        if (history != nullptr) {
            // mContend has three labels, so at most three entries are read; a history of two fills
            // two and leaves the third blank.
            const std::size_t shown = std::min<std::size_t>(history->size(), 3);
            for (std::size_t i = 0; i < shown; ++i) {
                const HistroyMessageBox::HistroyMsg& message = (*history)[i];
                const bool mine = NearbyOwnMessage(message);
                // Counts the peer's messages among the lines shown, not in the whole history. Any
                // such line later keeps the preset greeting out of the box.
                if (!mine) ++peerMessages;
                SetLabelText(mContend[i], (mine ? own : peer) + message.text3);
            }
        }
    }
    const bool any = history != nullptr && !history->empty();
    if (any) {
        // The first entry decides the button: written by the peer it offers a reply, written by
        // the player it leaves send. front() is valid because any has ruled out an empty list.
        if (!NearbyOwnMessage(history->front())) {
            ShowControlIf(mRow.btn_Send, false, true);
            ShowControlIf(mRow.btn_Reply, true, true);
        }
        // The history lines take the place of the pet block and the master list button;
        // OnEventHide puts these back when the page closes.
        ShowControlIf(mRow.pan_Contend, true, true);
        ShowControlIf(mUi.btn_MasterList, false, true);
        if (HasPeerPet()) ShowControlIf(mRow.pan_middle, false, true);
        ShowControlIf(mRow.pan_bottom, false, true);
    }

    // Emptied so that a blank box set below equals the preset and is not recorded as typed, while
    // a restored draft differs from it and is.
    mPresetText.clear();
    if (mRow.btn_Send != nullptr && mRow.btn_Send->mVisible) {
        // Order of choice when sending: an unsent draft for this same player, then a blank box if
        // the peer has already written, and otherwise a random preset. A draft for another open id
        // is not offered.
        if (mTypedOpenId == mOpenId && !mTypedText.empty()) {
            SetInputText(mTypedText);
            mHasTypedText = true;
        } else {
            mHasTypedText = false;
            if (peerMessages > 0) {
                SetInputText("");
            } else if (VeyGameConfig* config = NearbyGameConfig()) {
                // Id and text are drawn together, since the id is sent with the message and should
                // name the preset in the box.
                mPresetId = config->GetRandSendId();
                mPresetText = config->GetSendMessage(mPresetId);
                SetInputText(mPresetText);
            }
        }
    } else if (mRow.btn_Reply != nullptr && mRow.btn_Reply->mVisible) {
        // A reply gets the draft for this player or a blank box, with no preset.
        if (mTypedOpenId == mOpenId) {
            SetInputText(mTypedText);
            mHasTypedText = true;
        } else {
            SetInputText("");
        }
    }
    // With no history yet the edit box takes the input focus and the input method at once, so the
    // player can type without clicking it.
    if (!any && mRow.edit_Text != nullptr) {
        if (ZoGUIDesktop::sInstance != nullptr) ZoGUIDesktop::sInstance->SetCatchCtrl(mRow.edit_Text);
        if (ZoGUIImeManager::sInstance != nullptr) ZoGUIImeManager::sInstance->AttachWithIME(mRow.edit_Text);
    }
    if (mRow.edit_Text != nullptr) {
        // The caret is first drawn at the start and then moved behind the text, whose length may
        // have just changed.
        mRow.edit_Text->mCaretIndex = 0;
        mRow.edit_Text->SetCaretVisible();
        mRow.edit_Text->SetCaretRT();
        PutCaretAtEnd();
    }
}

// An unbound edit box reads as empty text, which the send branch treats as nothing to send.
std::string AchievementImplLBS::InputText() const {
    return mRow.edit_Text != nullptr ? mRow.edit_Text->GetTextA() : std::string();
}

void AchievementImplLBS::SetInputText(const std::string& text) {
    if (mRow.edit_Text != nullptr) mRow.edit_Text->SetTextA(text);
}

void AchievementImplLBS::ShowCharactersLeft() {
    if (mRow.edit_Text == nullptr || mRow.lab_lefttips == nullptr) return;
    const std::size_t most = mRow.edit_Text->mMaxLength;
    const std::size_t length = mRow.edit_Text->mText.size();
    // The minimum keeps the unsigned subtraction from wrapping: with a limit of 30, 12 characters
    // leave 18, and 35 leave 0 instead of a huge number.
    SetLabelText(mRow.lab_lefttips, std::to_string(most - std::min(most, length)));
}

void AchievementImplLBS::PutCaretAtEnd() {
    if (mRow.edit_Text == nullptr) return;
    // The index counts the characters of mText, not the UTF-8 bytes that InputText returns.
    mRow.edit_Text->mCaretIndex = static_cast<std::uint32_t>(mRow.edit_Text->mText.size());
    mRow.edit_Text->SetCaretVisible();
    mRow.edit_Text->SetCaretRT();
}

void AchievementImplLBS::OnEventEditBoxTextChanged(ZoGUIEventArgs& args) {
    BoundPage::OnEventEditBoxTextChanged(args);
    if (args.mSender == nullptr || args.mSender != mRow.edit_Text) return;
    const std::string text = InputText();
    // Both buttons follow the text although one of them is hidden, so whichever FillHistroyMsg
    // shows is in the right state. Empty text cannot be sent.
    SetControlActive(mRow.btn_Send, !text.empty());
    SetControlActive(mRow.btn_Reply, !text.empty());
    // Text that differs from the preset is kept as a draft together with the open id it was meant
    // for, so that FillHistroyMsg can restore it for this player and not for another. Clearing a
    // preset also counts as a change and stores an empty draft.
    if (text != mPresetText) {
        mTypedOpenId = mOpenId;
        mTypedText = text;
        mHasTypedText = true;
    }
    ShowCharactersLeft();
}

// Forgets the draft and its addressee together; the text in the edit box itself stays.
void AchievementImplLBS::ClearUnsentMessage() {
    mTypedOpenId.clear();
    mTypedText.clear();
    mHasTypedText = false;
}

// Drops the draft and starts a chain that ends in the profile view: the edit panel's hide
// animation stops, OnEventAnimStop refills the history and starts pan_Fly, and when that has
// hidden too it calls SetShowType for the profile.
void AchievementImplLBS::MessageSendSuccess() {
    mHasTypedText = false;
    mTypedText.clear();
    ShowControlIf(mRow.pan_Loading, false, true);
    if (mRow.pan_Edit != nullptr) mRow.pan_Edit->SetHideAnimPlay();
}

// Maps the refusal codes -3, -2 and -1 to their own texts; any other code gets the general one.
std::int32_t AchievementImplLBS::RefusalText(int code) {
    switch (code) {
        case -3:
            return kTextRefusedFull;
        case -2:
            return kTextRefusedCooling;
        case -1:
            return kTextRefusedUnknown;
        default:
            return kTextRefusedOther;
    }
}

// Takes off the sending overlay and tells the reason. The edit panel and the draft are not
// touched, so the player can change the text and send again.
void AchievementImplLBS::MessageSendRefused(int code) {
    ShowControlIf(mRow.pan_Loading, false, true);
    if (PopupGUI::self != nullptr)
        PopupGUI::self->ShowMessage(kMessageTypePopUpQu, {UIText(RefusalText(code))}, kMessageButtonOk);
}

// Same as a refusal but without a popup: the message view and the draft stay.
void AchievementImplLBS::MessageSendFailure() { ShowControlIf(mRow.pan_Loading, false, true); }

// ---- Medals ----

int AchievementImplLBS::CurrentGrade(const PkgCS::achievementdata& record) {
    // The highest grade reached is the last position holding 1, plus one: {1,1,0} gives 2, {1,0,1}
    // gives 3, and no 1 at all gives 0. Reading stops at five values even if the count says more.
    int grade = 0;
    for (std::uint32_t k = 0; k < record.valuesCount && k < 5; ++k) {
        if (record.values[k] == 1) grade = static_cast<int>(k) + 1;
    }
    return grade;
}

// Fills one medal row, numbered by mParam1. Row 0 begins with the crowns, and its last slot takes
// the first medal; later rows hold medals alone.
void AchievementImplLBS::SetMedalChild(ZoGUIEventArgs& args) {
    auto* row = ZoDynamicCast<ZoGUIListBoxAdvItem>(reinterpret_cast<ZoGUIControl*>(args.mParam2));
    if (row == nullptr) return;
    const int r = static_cast<int>(args.mParam1);
    if (r == 0) {
        for (int k = 0; k < kCrowns; ++k) SetMedal(row, k);
    }
    LBSMedalRowBinder cells;
    if (!cells.Bind(row)) return;
    // Row 0 runs for the last slot only, since SetMedal has filled the crown cells and this loop
    // would hide them again.
    for (int s = r == 0 ? kSlotsPerRow : 1; s <= kSlotsPerRow; ++s) {
        const auto column = static_cast<std::size_t>(s - 1);
        ZoGUIPanel* slot = cells.pan_medal[column];
        // Rows are reused, so a crown left from an earlier use as row 0 must be hidden.
        ShowControlIf(cells.pan_crown[column], false, true);
        // Row 0, last slot, gives index 0; row 1, slot 1, gives index 1; row 2, slot 1, gives
        // kSlotsPerRow + 1. ShowAchievementDetail computes the same index from a click, so both
        // must change together.
        const int index = kSlotsPerRow * r - kSlotsPerRow + s;
        // Slots behind the last medal in the final row are hidden, which also clears what a reused
        // row showed there.
        if (index < 0 || static_cast<std::size_t>(index) >= mMedalIds.size()) {
            ShowControlIf(slot, false, true);
            continue;
        }
        ShowControlIf(slot, true, true);
        const int id = mMedalIds[static_cast<std::size_t>(index)];
        const PkgCS::achievementdata& record = mAchievements[static_cast<std::size_t>(id)];
        const bool shown = MainWindowComp::CheckAchievementHideFlag(static_cast<int>(mHideMask), id);
        VeyGameConfig* config = NearbyGameConfig();
        // Without a config the medal is treated as single-grade.
        const bool graded = config != nullptr && config->GetAchievementConfig(id).switchA != 0;
        ZoGUILabel* value = cells.lab_medalnum[column];
        ShowControlIf(value, true, true);
        SetLabelText(value, shown ? MainWindowComp::GetAchievementValueStr(id, static_cast<int>(record.value1), 0)
                                  : UIText(kTextHidden));
        ZoGUIPictureCondition* icon = cells.picc_icon[column];
        ShowControlIf(icon, true, true);
        // A hidden medal shows its frame for grade 0, so the icon does not give the grade away.
        // Graded id 7 at grade 2 has frame 35 + 2 - 32 = 5, and hidden it has 3; single-grade id 6
        // has frame 2 either way.
        NearbySetFrame(icon, NearbyIconFrame(id, graded, shown ? CurrentGrade(record) : 0));
    }
}

// Turns cell k of row 0 into a crown. Crown k shows the value of achievement id k, whatever the
// hide mask says, and the medal number and icon in the same cell are hidden.
void AchievementImplLBS::SetMedal(ZoGUIListBoxAdvItem* row, int k) {
    if (row == nullptr || k < 0 || k >= kCrowns) return;
    LBSMedalRowBinder cells;
    if (!cells.Bind(row)) return;
    const auto column = static_cast<std::size_t>(k);
    ShowControlIf(cells.pan_medal[column], true, true);
    ShowControlIf(cells.pan_crown[column], true, true);
    NearbySetFrame(cells.picc_crown[column], k);
    SetLabelText(cells.lab_copper[column], std::to_string(mAchievements[static_cast<std::size_t>(k)].value1));
    ShowControlIf(cells.lab_medalnum[column], false, true);
    ShowControlIf(cells.picc_icon[column], false, true);
}

// Finds the medal slot that was clicked and returns true if there was one, so that
// OnEventMouseClick stops there. A crown or an empty slot also returns true, although no detail
// opens for it.
bool AchievementImplLBS::AchievementMedalButton(ZoGUIEventArgs& args) {
    ZoGUIControl* sender = args.mSender;
    if (sender == nullptr || mRow.list_medal == nullptr || !mRow.list_medal->WasDescendant(sender)) return false;
    ZoGUIListBoxAdvItem* row = mRow.list_medal->GetItem(sender);
    LBSMedalRowBinder cells;
    if (row == nullptr || !cells.Bind(row)) return false;
    for (int s = 1; s <= kSlotsPerRow; ++s) {
        if (sender != cells.pan_medal[static_cast<std::size_t>(s - 1)]) continue;
        // The column is passed as s - kSlotsPerRow, from 1 - kSlotsPerRow up to 0, which makes the
        // sum in ShowAchievementDetail equal to the index used by SetMedalChild. In row 0 the
        // slots before the last come out negative.
        ShowAchievementDetail(row->GetIndex(), s - kSlotsPerRow);
        return true;
    }
    return false;
}

void AchievementImplLBS::ShowAchievementDetail(int row, int column) {
    const int index = kSlotsPerRow * row + column;
    // A crown (negative index) opens nothing; neither does a slot past the listed medals.
    if (index < 0 || static_cast<std::size_t>(index) >= mMedalIds.size()) return;
    // Kept until CloseDetail sets it back to -1.
    mSelectedIndex = index;
    mUi.pan_medalmore->SetShowAnimPlay();
    ShowControlIf(mUi.pic_medalmoreBG, true, true);
    const int id = mMedalIds[static_cast<std::size_t>(index)];
    const PkgCS::achievementdata& record = mAchievements[static_cast<std::size_t>(id)];
    const int grade = CurrentGrade(record);
    // When this is false the value, the description line and the grade are replaced by the hidden
    // text or the grade 0 icon, as in the list.
    const bool shown = MainWindowComp::CheckAchievementHideFlag(static_cast<int>(mHideMask), id);
    VeyGameConfig* config = NearbyGameConfig();
    const VeyGameConfig::AchievementData table =
        config != nullptr ? config->GetAchievementConfig(id) : VeyGameConfig::AchievementData();
    const int value = static_cast<int>(record.value1);

    // This page shows every player, the signed-in one too, as others see him.
    ShowControlIf(mUi.pan_other, true, true);
    ZoGUIPictureCondition* icon = mUi.picc_icon;
    ZoGUILabel* iconNum = mUi.lab_iconnum;
    ZoGUILabel* medalNum = mUi.lab_medalnum;
    ZoGUILabel* medalNow = mUi.lab_medalnow;
    ZoGUILabel* noSee = mUi.lab_nosee;
    ZoGUILabel* title = mUi.lab_title;
    const std::string hidden = UIText(kTextHidden);
    SetLabelText(iconNum, shown ? MainWindowComp::GetAchievementValueStr(id, value, 0) : hidden);
    const std::string line = NearbyTableLine(table.descText1, MainWindowComp::GetAchievementValueStr(id, value, 1));
    // A single-grade medal puts its description into medalNum and has a fixed title; a graded one
    // below uses medalNow and a title by grade. Each branch hides the other's label, as the window
    // is reused from one medal to the next.
    if (table.switchA == 0) {
        NearbySetFrame(icon, NearbyIconFrame(id, false, 0));
        ShowControlIf(medalNum, true, true);
        SetLabelText(medalNum, shown ? line : hidden);
        ShowControlIf(medalNow, false, true);
        ShowControlIf(noSee, false, true);
        ShowControlIf(title, true, true);
        SetLabelText(title, UIText(kTextSingleTitle));
        return;
    }
    ShowControlIf(medalNum, false, true);
    ShowControlIf(title, shown, true);
    // The grade titles follow the no-master text, grade 1 first.
    if (shown) SetLabelText(title, UIText(kTextNoMaster + grade));
    NearbySetFrame(icon, NearbyIconFrame(id, true, shown ? grade : 0));
    SetLabelText(medalNow, shown ? line : hidden);
    ShowControlIf(medalNow, true, true);
    ShowControlIf(noSee, false, true);
}

void AchievementImplLBS::CloseDetail() {
    PostPetEntityEvent(GameEvent_UiCloseSound);
    mUi.pan_medalmore->SetHideAnimPlay();
    ShowControlIf(mUi.pic_medalmoreBG, false, true);
    // -1 means that no medal is open, as 0 is a valid index.
    mSelectedIndex = -1;
}

// ---- Showing, clicks and closing ----

void AchievementImplLBS::ShowAnim() {
    // The page itself must be visible before its background can be seen playing the show
    // animation.
    Show(true);
    mUi.pan_background->SetShowAnimPlay();
}

// Clicks and buttons are ignored while this is true, so a second click cannot act on a window that
// is still opening or closing.
bool AchievementImplLBS::Busy() const {
    return RankRows::Animating(mUi.pan_medalmore) || RankRows::Animating(mUi.pan_background);
}

void AchievementImplLBS::OnEventShow(ZoGUIEventArgs& args) {
    BoundPage::OnEventShow(args);
    ZoGUIControl* sender = args.mSender;
    if (sender == nullptr) return;
    // The begin, edit and fly panels exclude each other: showing one hides the other two.
    if (sender == mRow.pan_Begin) {
        ShowControlIf(mRow.pan_Edit, false, true);
        ShowControlIf(mRow.pan_Fly, false, true);
    } else if (sender == mRow.pan_Edit) {
        ShowControlIf(mRow.pan_Begin, false, true);
        ShowControlIf(mRow.pan_Fly, false, true);
        // Both buttons go off with each opening of the edit panel; FillHistroyMsg, called
        // afterwards, shows the one that fits the history.
        ShowControlIf(mRow.btn_Reply, false, true);
        ShowControlIf(mRow.btn_Send, false, true);
    } else if (sender == mRow.pan_Fly) {
        ShowControlIf(mRow.pan_Begin, false, true);
        ShowControlIf(mRow.pan_Edit, false, true);
    }
    if (sender != this) return;

    if (mRow.list_medal != nullptr && mRow.list_medal->mItemTemplateCtrl != nullptr) {
        const long count = static_cast<long>(mMedalIds.size());
        // Crowns and medals share the cells, and adding kSlotsPerRow - 1 rounds up. If there were
        // 3 crowns and 4 slots a row, 6 medals would give (6 + 3 + 3) / 4 = 3 rows. With no medals
        // the crowns still get their row.
        const long rows = (count + kCrowns + kSlotsPerRow - 1) / kSlotsPerRow;
        const ZoGUIControl* templ = mRow.list_medal->mItemTemplateCtrl;
        const float rowHeight = templ->mRenderSZ.ToReal(templ->mAcceptSZLS).y;
        const ZoVector2 own = mRow.list_medal->mClientSZ.ToReal(mRow.list_medal->mAcceptSZLS);
        ZoGUIUnitVec2 size;
        // The list is as high as its rows, up to kMostVisibleRows; further rows are reached by
        // scrolling. Width and height are cut to whole pixels.
        size.ToUnit(mRow.list_medal->mAcceptSZLS,
                    ZoVector2(std::trunc(own.x),
                              std::trunc(rowHeight * static_cast<float>(std::min<long>(rows, kMostVisibleRows)))));
        if (size != mRow.list_medal->mClientSZ) {
            // The size is written straight into the field, so the list has to be told through its
            // change handler; an unchanged size skips that.
            mRow.list_medal->mClientSZ = size;
            ZoGUIEventArgs changed(mRow.list_medal, 0, 0);
            mRow.list_medal->OnClientSZChanged(changed);
        }
        // The rows are rebuilt after the size is set. Each one is filled by SetMedalChild when the
        // list reports it as shown.
        mRow.list_medal->DelItemAll();
        mRow.list_medal->AddItem(0, static_cast<unsigned long>(rows));
        // The pet block needs a signed-in player and a pet of the profile's owner. It is shown
        // before it is refreshed, and in the other two cases hidden.
        if (SignedInPlayer() == nullptr) {
            mPetHelper.HidePlayerPetInfo(mRow.pan_middle, mRow.pan_bottom, mUi.btn_MasterList);
        } else if (HasPeerPet()) {
            mPetHelper.ShowPlayerPetInfo(mRow.pan_middle, mRow.pan_bottom, mUi.btn_MasterList);
            mPetHelper.RefreshPetInfo(mIsSelf, mPetOwnerId, kUIStatusNearby);
        } else {
            mPetHelper.HidePlayerPetInfo(mRow.pan_middle, mRow.pan_bottom, mUi.btn_MasterList);
        }
        // Done after the pet block is set up, and for the own profile too, so a pet cannot be
        // renamed from this page.
        mPetHelper.HideChangeNameBtn();
    }
}

void AchievementImplLBS::OnEventHide(ZoGUIEventArgs& args) {
    BoundPage::OnEventHide(args);
    ZoGUIControl* sender = args.mSender;
    if (sender == nullptr) return;
    // Two different hides arrive here: the page itself, which resets its panels, and the
    // background at the end of Close, which leads back to the earlier screen and then hides the
    // page.
    if (sender == this) {
        // The next opening starts in the profile view.
        if (mRow.pan_Contend != nullptr && mRow.pan_Contend->mVisible) {
            ShowControlIf(mRow.pan_Contend, false, true);
            ShowPetBlockPanels();
        }
        if (mRow.pan_Begin != nullptr && !mRow.pan_Begin->mVisible) {
            ShowControlIf(mRow.pan_Begin, true, true);
            ShowControlIf(mRow.pan_Edit, false, true);
            ShowControlIf(mRow.pan_Loading, false, true);
            ShowControlIf(mRow.pan_Fly, false, true);
        }
    } else if (sender == mUi.pan_background) {
        if (mMainWindowComp != nullptr) {
            // Close has already popped this page's status, so the top is the screen the player
            // came from; other values open nothing here.
            const UIStatus top = mMainWindowComp->TopUIStatus();
            if (top == kUIStatusLBSMessage) {
                mMainWindowComp->ShowCallYou();
            } else if (top == kUIStatusLBSRank) {
                mMainWindowComp->ShowLBSWindow(2);
            }
        }
        Hide(true);
    }
}

void AchievementImplLBS::OnEventMouseDown(ZoGUIEventArgs& args) { BoundPage::OnEventMouseDown(args); }

void AchievementImplLBS::OnEventMouseClick(ZoGUIEventArgs& args) {
    BoundPage::OnEventMouseClick(args);
    if (Busy()) return;
    // A click on a medal slot is used up here and does not go on to the enlarged avatar.
    if (AchievementMedalButton(args)) return;
    // A click anywhere on the enlarged avatar closes it, unless it is still opening or closing.
    if (mUi.pan_bigFace->mVisible && !RankRows::Animating(mUi.pan_bigFace) && args.mSender != nullptr &&
        (args.mSender == mUi.pan_bigFace || mUi.pan_bigFace->WasDescendant(args.mSender)))
        mUi.pan_bigFace->SetHideAnimPlay();
}

void AchievementImplLBS::OnEventCheckBoxChanged(ZoGUIEventArgs& args) { BoundPage::OnEventCheckBoxChanged(args); }

void AchievementImplLBS::OnEventAnimStop(ZoGUIEventArgs& args) {
    BoundPage::OnEventAnimStop(args);
    ZoGUIControl* sender = args.mSender;
    if (sender == nullptr) return;
    // The cast is unchecked, so this handler may be raised only with animation event arguments.
    const std::uint32_t event = static_cast<ZoGUIAnimEventArgs&>(args).mEventID;
    if (sender == mRow.pan_Edit && event == ZoGUIEvent_Hide) {
        // The history is built anew once the edit panel is out of sight, so the change of lines
        // and buttons does not show while it closes.
        FillHistroyMsg();
        if (mRow.pan_Fly != nullptr) {
            // The panel is made visible just to play its hide animation, which is the visible
            // effect; its end is caught in the next branch and brings the profile view back.
            mRow.pan_Fly->Show(true);
            mRow.pan_Fly->SetHideAnimPlay();
        }
    } else if (sender == mRow.pan_Fly && event == ZoGUIEvent_Hide) {
        SetShowType(kShowProfile);
    } else if (sender == mUi.pan_background) {
        // Undoes the disabling in Close. It runs when the background animation stops, whether it
        // was opening or closing, so the next opening finds working buttons.
        SetControlActive(mUi.btn_close, true);
        SetControlActive(mRow.btn_Message, true);
    } else if (sender == mUi.pan_bigFace && event == ZoGUIEvent_Show) {
        // The large image is requested only after the opening animation, and the address is looked
        // up again because nothing kept it from ShowBigFace.
        bool builtIn = false;
        const std::string url = NearbyHeadUrl(builtIn);
        if (!url.empty() && UserImageMgr::self != nullptr)
            UserImageMgr::self->SetHDContent(&AchievementImplLBS::BigImageCallBack, mOpenId, 0,
                                             PlayerUrlUtil::GetPlayerUrl(url, builtIn, true));
    }
}

void AchievementImplLBS::Close() {
    PostPetEntityEvent(GameEvent_UiCloseSound);
    // Popped before the background starts to hide: both the test below and the one in OnEventHide
    // read the status that lies beneath this page.
    if (mMainWindowComp != nullptr) mMainWindowComp->PopUIStatus();
    mUi.pan_background->SetHideAnimPlay();
    // The buttons stay disabled while the closing animation runs, and OnEventAnimStop enables them
    // again.
    SetControlActive(mUi.btn_close, false);
    SetControlActive(mRow.btn_Message, false);
    if (mMainWindowComp != nullptr && mMainWindowComp->TopUIStatus() == kBackToSettings) mMainWindowComp->BackLBS();
}

void AchievementImplLBS::OnEventButtonClick(ZoGUIEventArgs& args) {
    BoundPage::OnEventButtonClick(args);
    ZoGUIControl* sender = args.mSender;
    if (sender == nullptr || Busy()) return;
    if (sender == mUi.btn_close) {
        Close();
    } else if (sender == mRow.btn_Message) {
        PostPetEntityEvent(GameEvent_UiConfirmSound);
        // Gives the message an id even if FillHistroyMsg restores a draft or leaves the box blank;
        // when it inserts a preset it draws again and replaces this id.
        if (VeyGameConfig* config = NearbyGameConfig()) mPresetId = config->GetRandSendId();
        SetShowType(kShowMessage);
    } else if (sender == mRow.btn_Send || sender == mRow.btn_Reply) {
        const std::string text = InputText();
        Player* player = SignedInPlayer();
        // The buttons are disabled for empty text, and this test also covers an edit box that is
        // not bound.
        if (text.empty()) return;
        PostPetEntityEvent(GameEvent_UiConfirmSound);
        // The loading panel goes up before the request, so that an answer which takes it off
        // cannot come first.
        SetShowType(kShowSending);
        // A named object, so it lives until the end of this branch and spans the request; an
        // unnamed one would be destroyed before SendMessageReq is called.
        const PageAsking asking(PanelType_AchievementLBS);
        GameNetHandler::GetInstance()->SendMessageReq(mOpenId, mPresetId, text);
        if (player != nullptr) {
            // The sent line is the player's own under the open id the board tells own lines by: the
            // log-in's, which the own rank row need not carry (a row missing, or another account's).
            LocalPlayerInfo& me = player->GetMyRankInfo();
            CvPlatformUtil* platform = CvPlatformUtil::GetIns();
            const std::string own = platform != nullptr ? platform->mAuthData.openId : me.openId;
            // Hands the line to the message box of the nearby system, from which FillHistroyMsg
            // reads its history. The text is the copy taken before sending, so later changes to
            // the edit box do not affect it.
            player->GetLBSSystem().GetMessageBox().PrepareAddSelfMsg(own, me.name, text);
        }
    } else if (sender == mUi.btn_CancelQu) {
        CloseDetail();
    } else if (sender == mUi.btn_MasterList) {
        if (mMainWindowComp != nullptr) mMainWindowComp->PushUIStatus(kUIStatusMasterFromProfile);
        auto* masters =
            PanelCenter::self != nullptr
                ? ZoDynamicCast<MasterWindowImpl>(PanelCenter::self->GetPanel(PanelType_MasterWindow, false))
                : nullptr;
        if (masters != nullptr) {
            masters->Show(true);
            masters->RefreshInfo();
        }
        Hide(true);
    } else if (sender == mRow.btn_clickimage) {
        ShowBigFace();
    }
}

}  // namespace VeyGame
