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

constexpr PanelType kNearbyProfilePage = PanelType_AchievementLBS;
// The status-mark attribute and its word with the achievement hide mask.
constexpr std::int32_t kAttrStatusMark = 10;
// An index, so the attribute needs at least four words for the mask to be there; RefreshData
// checks this.
constexpr std::uint32_t kHideMaskWord = 3;
// Table numbers: grading 0 single-grade; listing 0 and 1 listed.
constexpr std::int32_t kMostListed = 1;
// The lobby's back-stack values this page reads.
constexpr UIStatus kBackToSettings = kUIStatusSetting;

// Null without a configuration centre; callers then leave out the preset texts, the level's
// progress and the medal list.
VeyGameConfig* NearbyGameConfig() {
    return ConfigCenter::self != nullptr ? ConfigCenter::self->GetVeyGameConfig() : nullptr;
}

// The page as the registry holds it, or null. The static image callbacks go through here, so an
// answer for a page that is gone is dropped.
AchievementImplLBS* NearbyProfilePage() {
    return PanelCenter::self != nullptr
               ? ZoDynamicCast<AchievementImplLBS>(PanelCenter::self->GetPanel(kNearbyProfilePage, false))
               : nullptr;
}

// "$s$" of a table text replaced by value; the value is data, never read as a format.
std::string NearbyTableLine(std::string line, const std::string& value) {
    replace_string(line, "$s$", value);
    return line;
}

// A frame below 0 (an id without a medal icon) shows no picture: list rows are recycled, and a
// skipped frame would leave the last medal's icon in the slot.
void NearbySetFrame(ZoGUIPictureCondition* picture, int frame) {
    if (picture == nullptr) return;
    // A recycled slot needs an explicit "no picture" value here, where the index is unsigned and
    // -1 could not be passed on as it is.
    picture->SetIndex(frame >= 0 ? static_cast<unsigned long>(frame) : ZoGUIPictureCondition::kNoIndex);
}

// The icon frame of a listed achievement: single-grade id - 4, graded 5 id + grade - 32.
int NearbyIconFrame(int id, bool graded, int grade) { return graded ? 5 * id + grade - 32 : id - 4; }

bool NearbyOwnMessage(const HistroyMessageBox::HistroyMsg& message) {
    // A message counts as the player's own when its text1 equals the log-in id; without a platform
    // object each message counts as the other side's.
    CvPlatformUtil* platform = CvPlatformUtil::GetIns();
    return platform != nullptr && message.text1 == platform->mAuthData.openId;
}

}  // namespace

// ---- Loading and binding ----

void AchievementImplLBS::OnLoadChildren(ZoGUIEventArgs& args) {
    AchievementDesignLBS::OnLoadChildren(args);
    mPetHelper.SetTemplate(&mPetTemplate);
    for (const char* snow : {"pic_snow", "pic_snow1", "pic_snow2"})
        SetVisibleAtOnce(FindControl<ZoGUIPicture>(this, snow), false);
}

void AchievementImplLBS::OnEventListBoxItemShow(ZoGUIEventArgs& args) {
    AchievementDesignLBS::OnEventListBoxItemShow(args);
    if (args.mSender == nullptr) return;
    if (args.mSender == m_listbox_infolist) {
        SetChild(args);
    } else if (args.mSender == m_list_medal) {
        SetMedalChild(args);
    }
}

void AchievementImplLBS::SetChild(ZoGUIEventArgs& args) {
    // The list passes the row as an integer in mParam2. The controls found below belong to that
    // row, so they are bound again whenever the info list shows one.
    auto* row = reinterpret_cast<ZoGUIControl*>(args.mParam2);
    if (row == nullptr) return;
    m_lab_level = FindControl<ZoGUILabel>(row, "lab_level");
    m_pan_levelprogress = FindControl<ZoGUIPanel>(row, "pan_levelprogress");
    m_ProgressBar_level = FindControl<ZoGUIProgressBar>(row, "ProgressBar_level");
    m_pic_Defaule = FindControl<ZoGUIPicture>(row, "pic_Defaule");
    m_pic_User = FindControl<ZoGUIRemotePicture>(row, "pic_User");
    m_lab_bestscore = FindControl<ZoGUILabel>(row, "lab_bestscore");
    m_lab_NoResult = FindControl<ZoGUILabel>(row, "lab_NoResult");
    m_lab_scorerank = FindControl<ZoGUILabel>(row, "lab_scorerank");
    m_pan_Begin = FindControl<ZoGUIPanel>(row, "pan_Begin");
    m_btn_Message = FindControl<ZoGUIButton>(row, "btn_Message");
    m_btn_clickimage = FindControl<ZoGUIButton>(row, "btn_clickimage");
    m_pan_Message = FindControl<ZoGUIPanel>(row, "pan_Message");
    // Searched inside the panel found just before, and the edit controls inside pan_Edit in turn;
    // the outer panel must therefore be bound first.
    m_pan_Loading = FindControl<ZoGUIPanel>(m_pan_Message, "pan_Loading");
    m_pan_Edit = FindControl<ZoGUIPanel>(m_pan_Message, "pan_Edit");
    m_edit_Text = FindControl<ZoGUIEditBox>(m_pan_Edit, "edit_Text");
    m_btn_Send = FindControl<ZoGUIButton>(m_pan_Edit, "btn_Send");
    m_btn_Reply = FindControl<ZoGUIButton>(m_pan_Edit, "btn_Reply");
    m_lab_lefttips = FindControl<ZoGUILabel>(m_pan_Edit, "lab_lefttips");
    if (VeyGameConfig* config = NearbyGameConfig()) {
        mPresetId = config->GetRandSendId();
        // Stored before the field is written: OnEventEditBoxTextChanged compares the field with
        // mPresetText, and a preset put in first would be taken for the player's typing.
        mPresetText = config->GetSendMessage(mPresetId);
        SetInputText(mPresetText);
    }
    m_pan_Contend = FindControl<ZoGUIPanel>(row, "pan_Contend");
    for (int i = 0; i < 3; ++i)
        m_lab_contend[i] = FindControl<ZoGUILabel>(m_pan_Contend, "lab_contend" + std::to_string(i + 1));
    m_pan_Fly = FindControl<ZoGUIPanel>(row, "pan_Fly");
    m_pan_Medal = FindControl<ZoGUIPanel>(row, "pan_Medal");
    // A freshly bound row starts in the profile view, with the message panels and the loading mark
    // hidden.
    ShowControlIf(m_pan_Medal, true, true);
    ShowControlIf(m_pan_Begin, true, true);
    ShowControlIf(m_pan_Loading, false, true);
    ShowControlIf(m_pan_Edit, false, true);
    ShowControlIf(m_pan_Contend, false, true);
    ShowControlIf(m_btn_MasterList, true, true);
    ShowControlIf(m_pan_Fly, false, true);
    m_PicCon_Sex = FindControl<ZoGUIPictureCondition>(row, "PicCon_Sex");
    m_lab_playername = FindControl<ZoGUILabel>(row, "lab_playername");
    m_list_medal = FindControl<ZoGUIListBoxCol>(row, "list_medal");
    m_pic_RichIcon = FindControl<ZoGUIPicture>(row, "pic_RichIcon");
    ShowControlIf(m_pic_RichIcon, false, true);
    m_picc_bordercover = FindControl<ZoGUIPictureCondition>(row, "picc_bordercover");
    ShowControlIf(m_picc_bordercover, true, true);
    // A row made only when first drawn carries the pet block the binder could not find yet.
    if (m_pan_middle == nullptr) {
        // The helper gets its template a second time, because OnLoadChildren handed it over before
        // the pet block's controls could be found.
        BindPetBlock();
        mPetHelper.SetTemplate(&mPetTemplate);
    }
}

// ---- Filling ----

void AchievementImplLBS::RefreshData(const LocalPlayerInfo& info) {
    // An entry without an id is refused before anything changes, so the page keeps the player it
    // shows.
    if (info.openId.empty()) return;
    Player* player = SignedInPlayer();
    BringToFront();
    if (m_listbox_infolist != nullptr) m_listbox_infolist->SetVScrollValue(0);
    // With nobody signed in the entry is treated as another player's. The header and the medal
    // loop below depend on this, so it comes before both.
    mIsSelf = player != nullptr && player->GetOpenId() == info.openId;

    const int level = Player::GetBaseInfoLevel(info);
    const int exp = Player::GetBaseInfoLevelExp(info);
    VeyGameConfig* config = NearbyGameConfig();
    const int needed = config != nullptr ? config->GetLevelNeedExp(level) : 0;
    playerBaseInfo base;
    base.openId = info.openId;
    base.name = info.name;
    base.level = std::to_string(level);
    // Widened before the multiplication: 30,000,000 points times 100 is 3,000,000,000, more than a
    // 32-bit int holds. The division drops the fraction, so 150 of 400 gives 37, and a need of 0
    // gives no progress.
    base.progress = needed != 0 ? static_cast<float>(static_cast<long long>(exp) * 100 / needed) : 0.0f;
    base.sex = info.detail;
    base.headUrl = info.headUrl;
    RefreshPlayerBaseInfo(base);

    // Each player's records replace the last one's whole: entries the new player lacks must not
    // show another player's values.
    mAchievements.fill(PkgCS::achievementdata{});
    mMedalIds.clear();
    const PkgCS::attrdataunion* mark = info.FindAttr(kAttrStatusMark);
    if (mark == nullptr) {
        // No attribute at all means mask 1, while an attribute with too few words means mask 0
        // below; the two cases differ on purpose of the checks that read the mask later.
        mHideMask = 1;
    } else {
        const PkgCS::statusmark& words = mark->statusmark;
        mHideMask = words.statusWordsCount > kHideMaskWord ? words.statusWords[kHideMaskWord] : 0;
    }
    for (const auto& [id, record] : info.achievements) {
        if (id < 0 || id >= kAchievementCount) continue;
        // The record is kept even when its medal is not listed, as the crowns and the best score
        // are read from this array directly.
        mAchievements[static_cast<std::size_t>(id)] = record;
        if (config == nullptr) continue;
        const VeyGameConfig::AchievementData row = config->GetAchievementConfig(id);
        if (row.switchB < 0 || row.switchB > kMostListed) continue;
        // On the own page the hide mask does not filter the list. For others a medal must pass the
        // mask, and then have switchA 0, or switchA 1 with its first grade reached.
        if (mIsSelf) {
            mMedalIds.push_back(id);
        } else if (MainWindowComp::CheckAchievementHideFlag(static_cast<int>(mHideMask), id) &&
                   (row.switchA == 0 || (row.switchA == 1 && record.valuesCount >= 1 && record.values[0] == 1))) {
            mMedalIds.push_back(id);
        }
    }
    playerBestScoreInfo best;
    // Achievement 3 carries the best score; it is read once the loop has copied the records, and
    // is 0 for a player without one.
    best.score = static_cast<std::int32_t>(mAchievements[3].value1);
    best.rank = 50;
    RefreshPlayerBestScore(best);
    mOpenId = info.openId;
    // A page left in the message view by the last player goes back to the profile view for this
    // one.
    SetShowType(kShowProfile);

    bool landlord = false;
    if (player != nullptr)
        landlord = player->IsLandLord(mIsSelf ? player->GetPvpData() : player->GetOtherPvpData(info)) != 0;
    ShowControlIf(m_pic_RichIcon, landlord, true);
    NearbySetFrame(m_picc_bordercover, landlord ? 1 : 0);
    // Comes last: OnEventShow sizes the medal list from mMedalIds and picks the pet block by
    // mPetOwnerId, both filled above.
    Show(true);
}

void AchievementImplLBS::RefreshPlayerBaseInfo(const playerBaseInfo& base) {
    if (m_lab_playername != nullptr) {
        // The label's present width in real units sets the room the name may take before it is
        // shortened.
        const unsigned width =
            static_cast<unsigned>(m_lab_playername->mClientSZ.ToReal(m_lab_playername->mAcceptSZLS).x);
        const std::wstring shown = AddDotStringSet(m_lab_playername, base.name, width, 3);
        // Rewrites the label only when the text differs, and converts it back, as the shortened
        // name is wide text and SetTextA takes UTF-8.
        if (shown != m_lab_playername->mText) m_lab_playername->SetTextA(ZoStringUtil::UnicodeToUTF8(shown));
    }
    SetLabelText(m_lab_level, base.level);
    mOpenId = base.openId;
    // HasPeerPet asks by this id, so it has to change together with mOpenId.
    mPetOwnerId = base.openId;
    const bool own = mIsSelf;
    ShowControlIf(m_pan_levelprogress, own, true);
    ShowControlIf(m_ProgressBar_level, own, true);
    if (own && m_ProgressBar_level != nullptr) {
        m_ProgressBar_level->SetTextA(std::to_string(static_cast<int>(base.progress)) + "%");
        m_ProgressBar_level->SetProgress(base.progress / 100.0f);
    }
    // The default face covers the time until the avatar arrives; SetImageContent swaps it when the
    // answer's key still matches mOpenId.
    ShowControlIf(m_pic_User, false, true);
    ShowControlIf(m_pic_Defaule, true, true);
    if (UserImageMgr::self != nullptr)
        UserImageMgr::self->SetContent(&AchievementImplLBS::ImageCallBack, base.openId, base.headUrl);
    // Only 1 and 2 have a picture, frames 0 and 1.
    ShowControlIf(m_PicCon_Sex, base.sex == 1 || base.sex == 2, true);
    if (base.sex == 1 || base.sex == 2) NearbySetFrame(m_PicCon_Sex, base.sex == 1 ? 0 : 1);
    // Puts the body back to full scale and lays it out again before the sex icon is placed behind
    // the name.
    if (m_pan_background != nullptr) {
        m_pan_background->mScale = ZoVector2(1.0f, 1.0f);
        m_pan_background->RecalcRecur();
    }
    if (m_lab_playername != nullptr && m_PicCon_Sex != nullptr)
        SetToLabelEnd(m_lab_playername, m_lab_playername->mText, m_PicCon_Sex);
}

void AchievementImplLBS::RefreshPlayerBestScore(const playerBestScoreInfo& score) {
    // A score of 0 or less shows the "no result" label instead; the hidden score label is reset to
    // "0" so that no earlier value stays in it.
    if (score.score > 0) {
        SetLabelText(m_lab_bestscore, addSplit(score.score, 3));
        ShowControlIf(m_lab_bestscore, true, true);
        ShowControlIf(m_lab_NoResult, false, true);
    } else {
        ShowControlIf(m_lab_bestscore, false, true);
        SetLabelText(m_lab_bestscore, "0");
        ShowControlIf(m_lab_NoResult, true, true);
    }
    ShowControlIf(m_lab_scorerank, false, true);
}

// ---- Avatars ----

void AchievementImplLBS::SmallImageCallBack(const char* key, int result) {
    if (AchievementImplLBS* page = NearbyProfilePage()) page->SetSmallImageContent(key, result);
}

void AchievementImplLBS::ImageCallBack(const char* key, int result) {
    if (AchievementImplLBS* page = NearbyProfilePage()) page->SetImageContent(key, result);
}

void AchievementImplLBS::BigImageCallBack(const char* key, int result) {
    if (AchievementImplLBS* page = NearbyProfilePage()) page->SetBigImageContent(key, result);
}

void AchievementImplLBS::SetImageContent(const char* key, int result) {
    // A late answer for the player shown before must not land on this one.
    if (key == nullptr || result != 0 || mOpenId != key || UserImageMgr::self == nullptr) return;
    UserImageMgr::self->setPic(key, m_pic_User, m_pic_Defaule);
}

void AchievementImplLBS::SetSmallImageContent(const char* key, int result) {
    // Done for failures too, so the loading mark does not outlive the request; the default face
    // then stays.
    ShowControlIf(m_pic_AniLoading, false, true);
    if (result != 0 || key == nullptr) return;
    ShowControlIf(m_pic_Default, false, true);
    // The key must match the player ShowBigFace noted on the panel, and the picture becomes
    // visible only if the manager reports that it could set the image.
    if (m_pan_bigFace != nullptr && m_pan_bigFace->mUserText == key && UserImageMgr::self != nullptr &&
        UserImageMgr::self->SetPictureContent(m_Remote_bigFace, key))
        ShowControlIf(m_Remote_bigFace, true, true);
}

void AchievementImplLBS::SetBigImageContent(const char* key, int result) {
    // A failed large image, or one for another player, leaves the small image as it is.
    if (result != 0 || key == nullptr || m_pan_bigFace == nullptr || m_pan_bigFace->mUserText != key) return;
    if (UserImageMgr::self != nullptr) UserImageMgr::self->setHDPic(key, 0, m_Remote_bigFace);
}

// Looks among the nearby players first and falls back to the stranger records when no address was
// found there. builtIn follows the record that was read last; callers use it only once they know
// the address is not empty.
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

void AchievementImplLBS::ShowBigFace() {
    // Opens the panel with the default face and the loading mark, then asks for the small image.
    // The large one follows from OnEventAnimStop when the opening animation has ended.
    if (m_pan_bigFace != nullptr) m_pan_bigFace->SetShowAnimPlay();
    ShowControlIf(m_pic_Default, true, true);
    ShowControlIf(m_Remote_bigFace, false, true);
    if (m_pic_AniLoading != nullptr) m_pic_AniLoading->SetShowAnimPlay();
    bool builtIn = false;
    const std::string url = NearbyHeadUrl(builtIn);
    // No request goes out without an address, so the loading mark has to be taken away here.
    if (url.empty()) {
        ShowControlIf(m_pic_AniLoading, false, true);
        return;
    }
    // Written before the request, because both image answers are compared with this text.
    if (m_pan_bigFace != nullptr) m_pan_bigFace->mUserText = mOpenId;
    if (UserImageMgr::self != nullptr)
        UserImageMgr::self->SetContent(&AchievementImplLBS::SmallImageCallBack, mOpenId,
                                       PlayerUrlUtil::GetPlayerUrl(url, builtIn, false));
}

// ---- Views and the message board ----

void AchievementImplLBS::SetShowType(std::int32_t state) {
    // The three states are steps of one path: profile, message board, sending. Panels that exclude
    // each other are switched in OnEventShow; a value outside the three changes nothing.
    switch (state) {
        case kShowProfile:
            ShowControlIf(m_pan_Begin, true, true);
            SetControlActive(m_btn_Message, true);
            break;
        case kShowMessage:
            ShowControlIf(m_pan_Begin, false, true);
            PutCaretAtEnd();
            // Visible at once, so that its show (which hides both send buttons) comes before the
            // history picks one.
            PlayShowKeys(m_pan_Edit);
            ShowCharactersLeft();
            // After the edit panel's show, as FillHistroyMsg decides which send button appears and
            // what the field holds.
            FillHistroyMsg();
            break;
        case kShowSending:
            // Lies over the message view, which stays as it is, so a refused message can be sent
            // again from the same field.
            ShowControlIf(m_pan_Loading, true, true);
            break;
        default:
            break;
    }
}

bool AchievementImplLBS::HasPeerPet() const { return mPetHelper.HasPet(mPetOwnerId, kUIStatusNearby); }

void AchievementImplLBS::ShowPetBlockPanels() {
    // The middle panel belongs to the pet block and comes back only for a player with a pet; the
    // other two return regardless.
    if (HasPeerPet()) ShowControlIf(m_pan_middle, true, true);
    ShowControlIf(m_pan_bottom, true, true);
    ShowControlIf(m_btn_MasterList, true, true);
}

void AchievementImplLBS::FillHistroyMsg() {
    // Starts from the state of an empty history, with Send and the pet block visible, and then
    // changes it by what the history holds. The visible button later decides how the field is
    // filled.
    ShowControlIf(m_btn_Send, true, true);
    ShowControlIf(m_btn_Reply, false, true);
    ShowPetBlockPanels();
    // The three lines are emptied first, since a shorter history would leave old text in the
    // remaining ones.
    for (ZoGUILabel* line : m_lab_contend) SetLabelText(line, "");

    const std::vector<HistroyMessageBox::HistroyMsg>* history = nullptr;
    int peerMessages = 0;
    if (Player* player = SignedInPlayer()) {
        history = player->GetLBSSystem().GetMessageBox().GetHistroyMsg(mOpenId);
        const std::string own = UIText(kTextOwnLine);
        const std::string peer = UIText(kTextPeerLine);
        if (history != nullptr) {
            // There are three labels, so at most the first three messages are shown. peerMessages
            // counts within these, not in the whole history.
            const std::size_t shown = std::min<std::size_t>(history->size(), 3);
            for (std::size_t i = 0; i < shown; ++i) {
                const HistroyMessageBox::HistroyMsg& message = (*history)[i];
                const bool mine = NearbyOwnMessage(message);
                if (!mine) ++peerMessages;
                SetLabelText(m_lab_contend[i], (mine ? own : peer) + message.text3);
            }
        }
    }
    const bool any = history != nullptr && !history->empty();
    if (any) {
        // The front message decides the button. With peer, own, own, peer the first three are
        // shown and Reply appears; with own, peer it stays at Send.
        if (!NearbyOwnMessage(history->front())) {
            ShowControlIf(m_btn_Send, false, true);
            ShowControlIf(m_btn_Reply, true, true);
        }
        // The message lines take the place of the pet block and the master list's button;
        // ShowPetBlockPanels brings those back.
        ShowControlIf(m_pan_Contend, true, true);
        ShowControlIf(m_btn_MasterList, false, true);
        if (HasPeerPet()) ShowControlIf(m_pan_middle, false, true);
        ShowControlIf(m_pan_bottom, false, true);
    }

    // Cleared first, so that an empty field written below equals the preset and is not remembered
    // as typed text.
    mPresetText.clear();
    if (m_btn_Send != nullptr && m_btn_Send->mVisible) {
        // An unsent text comes back only for the player it was written to. Otherwise the field
        // stays blank if the other side has a message among the shown ones, and gets a random
        // preset if not.
        if (mTypedOpenId == mOpenId && !mTypedText.empty()) {
            SetInputText(mTypedText);
            mHasTypedText = true;
        } else {
            mHasTypedText = false;
            if (peerMessages > 0) {
                SetInputText("");
            } else if (VeyGameConfig* config = NearbyGameConfig()) {
                mPresetId = config->GetRandSendId();
                mPresetText = config->GetSendMessage(mPresetId);
                SetInputText(mPresetText);
            }
        }
    } else if (m_btn_Reply != nullptr && m_btn_Reply->mVisible) {
        // A reply gets no preset: either the text typed for this player returns or the field is
        // empty.
        if (mTypedOpenId == mOpenId) {
            SetInputText(mTypedText);
            mHasTypedText = true;
        } else {
            SetInputText("");
        }
    }
    // With no history the field takes the input focus and the input method at once, so the player
    // can start to write.
    if (!any && m_edit_Text != nullptr) {
        if (ZoGUIDesktop::sInstance != nullptr) ZoGUIDesktop::sInstance->SetCatchCtrl(m_edit_Text);
        if (ZoGUIImeManager::sInstance != nullptr) ZoGUIImeManager::sInstance->AttachWithIME(m_edit_Text);
    }
    if (m_edit_Text != nullptr) {
        // Moves the caret to the front and then to the end, so its position is worked out anew for
        // the text just written.
        m_edit_Text->mCaretIndex = 0;
        m_edit_Text->SetCaretVisible();
        m_edit_Text->SetCaretRT();
        PutCaretAtEnd();
    }
}

std::string AchievementImplLBS::InputText() const {
    // A missing field reads as empty text, which the send branch of OnEventButtonClick refuses.
    return m_edit_Text != nullptr ? m_edit_Text->GetTextA() : std::string();
}

void AchievementImplLBS::SetInputText(const std::string& text) {
    if (m_edit_Text != nullptr) m_edit_Text->SetTextA(text);
}

void AchievementImplLBS::ShowCharactersLeft() {
    if (m_edit_Text == nullptr || m_lab_lefttips == nullptr) return;
    const std::size_t most = m_edit_Text->mMaxLength;
    const std::size_t length = m_edit_Text->mText.size();
    // Both numbers are unsigned, so the smaller one is subtracted: limit 50 with 12 characters
    // leaves 38, and 60 characters leave 0 instead of wrapping to a huge number. Characters of the
    // wide text are counted, not UTF-8 bytes.
    SetLabelText(m_lab_lefttips, std::to_string(most - std::min(most, length)));
}

void AchievementImplLBS::PutCaretAtEnd() {
    if (m_edit_Text == nullptr) return;
    m_edit_Text->mCaretIndex = static_cast<std::uint32_t>(m_edit_Text->mText.size());
    m_edit_Text->SetCaretVisible();
    m_edit_Text->SetCaretRT();
}

void AchievementImplLBS::OnEventEditBoxTextChanged(ZoGUIEventArgs& args) {
    AchievementDesignLBS::OnEventEditBoxTextChanged(args);
    // The null test matters while the field is unbound, when a null sender would equal it.
    if (args.mSender == nullptr || args.mSender != m_edit_Text) return;
    const std::string text = InputText();
    // An empty message cannot be sent, so both buttons follow the field, whichever of them is
    // visible.
    SetControlActive(m_btn_Send, !text.empty());
    SetControlActive(m_btn_Reply, !text.empty());
    // Text that differs from the preset is the player's own and is kept together with the player
    // it is for; FillHistroyMsg uses the pair to restore it when the board opens again.
    if (text != mPresetText) {
        mTypedOpenId = mOpenId;
        mTypedText = text;
        mHasTypedText = true;
    }
    ShowCharactersLeft();
}

void AchievementImplLBS::ClearUnsentMessage() {
    // Forgets the addressee as well as the text, so no player gets anything restored.
    mTypedOpenId.clear();
    mTypedText.clear();
    mHasTypedText = false;
}

void AchievementImplLBS::MessageSendSuccess() {
    mHasTypedText = false;
    // The addressee stays, but with an empty text FillHistroyMsg has nothing to restore and does
    // not offer the sent message again.
    mTypedText.clear();
    ShowControlIf(m_pan_Loading, false, true);
    // The rest hangs on this animation: when it stops, OnEventAnimStop refills the history and
    // plays the fly panel, whose end leads back to the profile view.
    if (m_pan_Edit != nullptr) m_pan_Edit->SetHideAnimPlay();
}

std::int32_t AchievementImplLBS::RefusalText(int code) {
    // Three codes have a text of their own; another value, 0 or positive ones included, gets the
    // general one.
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

void AchievementImplLBS::MessageSendRefused(int code) {
    // Only the loading mark goes; the edit panel and its text stay for another try.
    ShowControlIf(m_pan_Loading, false, true);
    if (PopupGUI::self != nullptr) PopupGUI::self->ShowMessage(0, {UIText(RefusalText(code))}, 0);
}

void AchievementImplLBS::MessageSendFailure() { ShowControlIf(m_pan_Loading, false, true); }

// ---- Medals ----

int AchievementImplLBS::CurrentGrade(const PkgCS::achievementdata& record) {
    // The grade is the last reached slot plus one, within the first five: 1, 1, 0, 0, 0 gives 2,
    // and 1, 0, 1, 0, 0 gives 3 despite the gap. With no slot at 1 the grade is 0.
    int grade = 0;
    for (std::uint32_t k = 0; k < record.valuesCount && k < 5; ++k) {
        if (record.values[k] == 1) grade = static_cast<int>(k) + 1;
    }
    return grade;
}

void AchievementImplLBS::SetMedalChild(ZoGUIEventArgs& args) {
    auto* row = ZoDynamicCast<ZoGUIListBoxAdvItem>(reinterpret_cast<ZoGUIControl*>(args.mParam2));
    if (row == nullptr) return;
    const int r = static_cast<int>(args.mParam1);
    // The first row begins with the crowns and leaves only its last slot for a medal, which is why
    // the loop below starts there for row 0.
    if (r == 0) {
        for (int k = 0; k < kCrowns; ++k) SetMedal(row, k);
    }
    for (int s = r == 0 ? kSlotsPerRow : 1; s <= kSlotsPerRow; ++s) {
        ZoGUIPanel* slot = FindControl<ZoGUIPanel>(row, "pan_medal" + std::to_string(s));
        const std::string number = std::to_string(s);
        // Rows are reused, so a slot that held a crown before must drop it.
        ShowControlIf(FindControl<ZoGUIPanel>(slot, "pan_crown"), false, true);
        // The medals run on from the first row's last slot. Taking four slots to a row, row 0 slot
        // 4 gives 0, row 1 slot 1 gives 4 - 4 + 1 = 1, and row 1 slot 4 gives 4.
        const int index = kSlotsPerRow * r - kSlotsPerRow + s;
        // The last row may have more slots than medals left; the spare ones are hidden instead of
        // indexing past the list.
        if (index < 0 || static_cast<std::size_t>(index) >= mMedalIds.size()) {
            ShowControlIf(slot, false, true);
            continue;
        }
        ShowControlIf(slot, true, true);
        const int id = mMedalIds[static_cast<std::size_t>(index)];
        const PkgCS::achievementdata& record = mAchievements[static_cast<std::size_t>(id)];
        // On the own page hidden medals are listed too, so the mask is asked again here: such a
        // medal shows the hidden text in place of its value.
        const bool shown = MainWindowComp::CheckAchievementHideFlag(static_cast<int>(mHideMask), id);
        VeyGameConfig* config = NearbyGameConfig();
        const bool graded = config != nullptr && config->GetAchievementConfig(id).switchA != 0;
        auto* value = FindControl<ZoGUILabel>(slot, "lab_medalnum" + number);
        ShowControlIf(value, true, true);
        SetLabelText(value, shown ? MainWindowComp::GetAchievementValueStr(id, static_cast<int>(record.value1), 0)
                                  : UIText(kTextHidden));
        auto* icon = FindControl<ZoGUIPictureCondition>(slot, "picc_icon" + number);
        ShowControlIf(icon, true, true);
        // A graded id 8 at grade 2 gives 40 + 2 - 32 = 10, a single-grade id 5 gives 1. A hidden
        // medal uses grade 0, so that its icon does not give the grade away.
        NearbySetFrame(icon, NearbyIconFrame(id, graded, shown ? CurrentGrade(record) : 0));
    }
}

// Crown k sits in slot k + 1, uses frame k and shows the value of achievement k, so these
// achievements bypass the medal list and the hide mask.
void AchievementImplLBS::SetMedal(ZoGUIListBoxAdvItem* row, int k) {
    if (row == nullptr || k < 0 || k >= kCrowns) return;
    const std::string number = std::to_string(k + 1);
    ZoGUIPanel* slot = FindControl<ZoGUIPanel>(row, "pan_medal" + number);
    ShowControlIf(slot, true, true);
    ShowControlIf(FindControl<ZoGUIPanel>(slot, "pan_crown"), true, true);
    NearbySetFrame(FindControl<ZoGUIPictureCondition>(slot, "picc_crown"), k);
    SetLabelText(FindControl<ZoGUILabel>(slot, "lab_copper"),
                 std::to_string(mAchievements[static_cast<std::size_t>(k)].value1));
    // The slot's ordinary number and icon are hidden, as the crown panel takes their place.
    ShowControlIf(FindControl<ZoGUILabel>(slot, "lab_medalnum" + number), false, true);
    ShowControlIf(FindControl<ZoGUIPictureCondition>(slot, "picc_icon" + number), false, true);
}

bool AchievementImplLBS::AchievementMedalButton(ZoGUIEventArgs& args) {
    ZoGUIControl* sender = args.mSender;
    // Clicks from outside the medal list are turned down here, and the caller goes on to treat
    // them itself.
    if (sender == nullptr || m_list_medal == nullptr || !m_list_medal->WasDescendant(sender)) return false;
    for (int s = 1; s <= kSlotsPerRow; ++s) {
        // The slot is told by the control's name, so the panel names in the layout have to keep
        // the form pan_medal plus number.
        if (sender->mName != "pan_medal" + std::to_string(s)) continue;
        ZoGUIListBoxAdvItem* row = m_list_medal->GetItem(sender);
        if (row == nullptr) return false;
        // The column is counted back from the row's end, to match SetMedalChild: with four slots,
        // row 1 slot 2 passes -2, and 4 * 1 - 2 = 2 is the same index as there. Row 0 gives a
        // negative index for its crowns and 0 for its last slot.
        ShowAchievementDetail(row->GetIndex(), s - kSlotsPerRow);
        return true;
    }
    return false;
}

void AchievementImplLBS::ShowAchievementDetail(int row, int column) {
    const int index = kSlotsPerRow * row + column;
    // A crown (negative index) opens nothing; neither does a slot past the listed medals.
    if (index < 0 || static_cast<std::size_t>(index) >= mMedalIds.size()) return;
    mSelectedIndex = index;
    if (m_pan_medalmore != nullptr) m_pan_medalmore->SetShowAnimPlay();
    ShowControlIf(m_pic_medalmoreBG, true, true);
    const int id = mMedalIds[static_cast<std::size_t>(index)];
    // The id comes from mMedalIds, where RefreshData put only ids inside the array's range.
    const PkgCS::achievementdata& record = mAchievements[static_cast<std::size_t>(id)];
    const int grade = CurrentGrade(record);
    const bool shown = MainWindowComp::CheckAchievementHideFlag(static_cast<int>(mHideMask), id);
    VeyGameConfig* config = NearbyGameConfig();
    const VeyGameConfig::AchievementData table =
        config != nullptr ? config->GetAchievementConfig(id) : VeyGameConfig::AchievementData();
    const int value = static_cast<int>(record.value1);

    // This page shows every player, the signed-in one too, as others see him.
    ShowControlIf(m_pan_other, true, true);
    ZoGUIPanel* panel = m_pan_other;
    auto* icon = FindControl<ZoGUIPictureCondition>(panel, "picc_icon");
    auto* iconNum = FindControl<ZoGUILabel>(panel, "lab_iconnum");
    auto* medalNum = FindControl<ZoGUILabel>(panel, "lab_medalnum");
    auto* medalNow = FindControl<ZoGUILabel>(panel, "lab_medalnow");
    auto* noSee = FindControl<ZoGUILabel>(panel, "lab_nosee");
    auto* title = FindControl<ZoGUILabel>(panel, "lab_title");
    const std::string hidden = UIText(kTextHidden);
    SetLabelText(iconNum, shown ? MainWindowComp::GetAchievementValueStr(id, value, 0) : hidden);
    const std::string line = NearbyTableLine(table.descText1, MainWindowComp::GetAchievementValueStr(id, value, 1));
    // A single-grade medal has one fixed title and its line in lab_medalnum; a graded one uses
    // lab_medalnow below. Each branch hides the other's label, as the panel is shared.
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
    // The title names the grade, so it is hidden along with a hidden value.
    ShowControlIf(title, shown, true);
    // The grade titles are consecutive text ids beginning at grade 0, so grade 2 takes the base id
    // plus 2.
    if (shown) SetLabelText(title, UIText(kTextGradeTitle + grade));
    NearbySetFrame(icon, NearbyIconFrame(id, true, shown ? grade : 0));
    SetLabelText(medalNow, shown ? line : hidden);
    ShowControlIf(medalNow, true, true);
    ShowControlIf(noSee, false, true);
}

void AchievementImplLBS::CloseDetail() {
    PostPetEntityEvent(GameEvent_UiCloseSound);
    if (m_pan_medalmore != nullptr) m_pan_medalmore->SetHideAnimPlay();
    ShowControlIf(m_pic_medalmoreBG, false, true);
    mSelectedIndex = -1;
}

// ---- Showing, clicks and closing ----

void AchievementImplLBS::ShowAnim() {
    Show(true);
    if (m_pan_background != nullptr) m_pan_background->SetShowAnimPlay();
}

bool AchievementImplLBS::Busy() const {
    // Clicks are ignored while the detail or the body moves, so a button cannot act on a page
    // halfway through opening or closing.
    return RankRows::Animating(m_pan_medalmore) || RankRows::Animating(m_pan_background);
}

void AchievementImplLBS::OnEventShow(ZoGUIEventArgs& args) {
    AchievementDesignLBS::OnEventShow(args);
    ZoGUIControl* sender = args.mSender;
    if (sender == nullptr) return;
    // Profile, edit and fly panels exclude each other: whichever is shown hides the other two. The
    // edit panel's show also hides both send buttons, and FillHistroyMsg then brings back the
    // right one.
    if (sender == m_pan_Begin) {
        ShowControlIf(m_pan_Edit, false, true);
        ShowControlIf(m_pan_Fly, false, true);
    } else if (sender == m_pan_Edit) {
        ShowControlIf(m_pan_Begin, false, true);
        ShowControlIf(m_pan_Fly, false, true);
        ShowControlIf(m_btn_Reply, false, true);
        ShowControlIf(m_btn_Send, false, true);
    } else if (sender == m_pan_Fly) {
        ShowControlIf(m_pan_Begin, false, true);
        ShowControlIf(m_pan_Edit, false, true);
    }
    if (sender != this) return;

    if (m_list_medal != nullptr && m_list_medal->mItemTemplateCtrl != nullptr) {
        const long count = static_cast<long>(mMedalIds.size());
        // Rounds up, with the crowns counted as taken slots. For three crowns and four slots, 6
        // medals give (6 + 3 + 3) / 4 = 3 rows, and no medals still give 1 row for the crowns.
        const long rows = (count + kCrowns + kSlotsPerRow - 1) / kSlotsPerRow;
        const ZoGUIControl* templ = m_list_medal->mItemTemplateCtrl;
        const float rowHeight = templ->mRenderSZ.ToReal(templ->mAcceptSZLS).y;
        const ZoVector2 own = m_list_medal->mClientSZ.ToReal(m_list_medal->mAcceptSZLS);
        ZoGUIUnitVec2 size;
        // The height covers at most kMostVisibleRows and is cut after the multiplication: two rows
        // of 120.7 give 241.
        size.ToUnit(m_list_medal->mAcceptSZLS,
                    ZoVector2(std::trunc(own.x),
                              std::trunc(rowHeight * static_cast<float>(std::min<long>(rows, kMostVisibleRows)))));
        // The member is assigned directly, so the list has to be told of the change; an equal size
        // is left alone.
        if (size != m_list_medal->mClientSZ) {
            m_list_medal->mClientSZ = size;
            ZoGUIEventArgs changed(m_list_medal, 0, 0);
            m_list_medal->OnClientSZChanged(changed);
        }
        // Old rows are removed before the new number is added, or the last player's rows would
        // stay in the list.
        m_list_medal->DelItemAll();
        m_list_medal->AddItem(0, static_cast<unsigned long>(rows));
        if (SignedInPlayer() == nullptr) {
            mPetHelper.HidePlayerPetInfo(m_pan_middle, m_pan_bottom, m_btn_MasterList);
        } else if (HasPeerPet()) {
            mPetHelper.ShowPlayerPetInfo(m_pan_middle, m_pan_bottom, m_btn_MasterList);
            mPetHelper.RefreshPetInfo(mIsSelf, mPetOwnerId, kUIStatusNearby);
        } else {
            mPetHelper.HidePlayerPetInfo(m_pan_middle, m_pan_bottom, m_btn_MasterList);
        }
        mPetHelper.HideChangeNameBtn();
    }
}

void AchievementImplLBS::OnEventHide(ZoGUIEventArgs& args) {
    AchievementDesignLBS::OnEventHide(args);
    ZoGUIControl* sender = args.mSender;
    if (sender == nullptr) return;
    if (sender == this) {
        // The next opening starts in the profile view.
        if (m_pan_Contend != nullptr && m_pan_Contend->mVisible) {
            // The pet block had given way to the message lines, so it is brought back when they
            // go.
            ShowControlIf(m_pan_Contend, false, true);
            ShowPetBlockPanels();
        }
        if (m_pan_Begin != nullptr && !m_pan_Begin->mVisible) {
            ShowControlIf(m_pan_Begin, true, true);
            ShowControlIf(m_pan_Edit, false, true);
            ShowControlIf(m_pan_Loading, false, true);
            ShowControlIf(m_pan_Fly, false, true);
        }
    } else if (sender == m_pan_background) {
        // Runs when the body has hidden. Close has popped this page's entry by then, so the top
        // tells which nearby view to open again; another entry needs nothing.
        if (mMainWindowComp != nullptr) {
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

void AchievementImplLBS::OnEventMouseDown(ZoGUIEventArgs& args) { AchievementDesignLBS::OnEventMouseDown(args); }

void AchievementImplLBS::OnEventMouseClick(ZoGUIEventArgs& args) {
    AchievementDesignLBS::OnEventMouseClick(args);
    if (Busy()) return;
    // A tap on a medal is used up here and does not go on to the enlarged face below.
    if (AchievementMedalButton(args)) return;
    // A tap on the enlarged face or on something inside it closes it, but not while it is still
    // opening or closing.
    if (m_pan_bigFace != nullptr && m_pan_bigFace->mVisible && !RankRows::Animating(m_pan_bigFace) &&
        args.mSender != nullptr && (args.mSender == m_pan_bigFace || m_pan_bigFace->WasDescendant(args.mSender)))
        m_pan_bigFace->SetHideAnimPlay();
}

void AchievementImplLBS::OnEventCheckBoxChanged(ZoGUIEventArgs& args) {
    AchievementDesignLBS::OnEventCheckBoxChanged(args);
}

void AchievementImplLBS::OnEventAnimStop(ZoGUIEventArgs& args) {
    AchievementDesignLBS::OnEventAnimStop(args);
    ZoGUIControl* sender = args.mSender;
    if (sender == nullptr) return;
    const std::uint32_t event = static_cast<ZoGUIAnimEventArgs&>(args).mEventID;
    if (sender == m_pan_Edit && event == ZoGUIEvent_Hide) {
        // Refilled after the panel has gone, so the change from typed text to the new history is
        // not seen.
        FillHistroyMsg();
        if (m_pan_Fly != nullptr) {
            // The panel is shown only to play its hide animation; the end of that animation comes
            // back into this method and returns to the profile view.
            m_pan_Fly->Show(true);
            m_pan_Fly->SetHideAnimPlay();
        }
    } else if (sender == m_pan_Fly && event == ZoGUIEvent_Hide) {
        SetShowType(kShowProfile);
    } else if (sender == m_pan_background) {
        // Close switches these two off for its animation; they come on again when the body's
        // animation stops, so that the next opening finds them usable.
        SetControlActive(m_btn_close, true);
        SetControlActive(m_btn_Message, true);
    } else if (sender == m_pan_bigFace && event == ZoGUIEvent_Show) {
        bool builtIn = false;
        // Looked up afresh rather than kept from ShowBigFace, since the opening animation has run
        // in between.
        const std::string url = NearbyHeadUrl(builtIn);
        if (!url.empty() && UserImageMgr::self != nullptr)
            UserImageMgr::self->SetHDContent(&AchievementImplLBS::BigImageCallBack, mOpenId, 0,
                                             PlayerUrlUtil::GetPlayerUrl(url, builtIn, true));
    }
}

void AchievementImplLBS::Close() {
    PostPetEntityEvent(GameEvent_UiCloseSound);
    // Popped before the test at the end, which must see the entry of the page below and not this
    // one.
    if (mMainWindowComp != nullptr) mMainWindowComp->PopUIStatus();
    if (m_pan_background != nullptr) m_pan_background->SetHideAnimPlay();
    // Keeps a second tap from closing again, which would pop another page's entry off the stack.
    SetControlActive(m_btn_close, false);
    SetControlActive(m_btn_Message, false);
    if (mMainWindowComp != nullptr && mMainWindowComp->TopUIStatus() == kBackToSettings) mMainWindowComp->BackLBS();
}

void AchievementImplLBS::OnEventButtonClick(ZoGUIEventArgs& args) {
    AchievementDesignLBS::OnEventButtonClick(args);
    ZoGUIControl* sender = args.mSender;
    if (sender == nullptr || Busy()) return;
    if (sender == m_btn_close) {
        Close();
    } else if (sender == m_btn_Message) {
        PostPetEntityEvent(GameEvent_UiConfirmSound);
        // Gives the message an id even if the view then fills in no preset; FillHistroyMsg may
        // draw another one together with its text.
        if (VeyGameConfig* config = NearbyGameConfig()) mPresetId = config->GetRandSendId();
        SetShowType(kShowMessage);
    } else if (sender == m_btn_Send || sender == m_btn_Reply) {
        const std::string text = InputText();
        Player* player = SignedInPlayer();
        // Before the sound and the loading mark, so an empty field does nothing at all.
        if (text.empty()) return;
        PostPetEntityEvent(GameEvent_UiConfirmSound);
        SetShowType(kShowSending);
        // A named local, so it lives to the end of this branch and spans the request below.
        const PageAsking asking(PanelType_AchievementLBS);
        // The preset's id goes along with the text even when the player has typed something else.
        GameNetHandler::GetInstance()->SendMessageReq(mOpenId, mPresetId, text);
        if (player != nullptr) {
            LocalPlayerInfo& me = player->GetMyRankInfo();
            // Hands the text to the message box at once, under the player's own id and name.
            player->GetLBSSystem().GetMessageBox().PrepareAddSelfMsg(me.openId, me.name, text);
        }
    } else if (sender == m_btn_CancelQu) {
        CloseDetail();
    } else if (sender == m_btn_MasterList) {
        if (mMainWindowComp != nullptr) mMainWindowComp->PushUIStatus(kUIStatusMasterFromProfile);
        auto* masters =
            PanelCenter::self != nullptr
                ? ZoDynamicCast<MasterWindowImpl>(PanelCenter::self->GetPanel(PanelType_MasterWindow, false))
                : nullptr;
        if (masters != nullptr) {
            masters->Show(true);
            masters->RefreshInfo();
        }
        // Hides the page itself, not the body, so OnEventHide puts the view back to the profile
        // without running the back navigation.
        Hide(true);
    } else if (sender == m_btn_clickimage) {
        ShowBigFace();
    }
}

}  // namespace VeyGame
