/*
 * Drives the settings page for two hosts, the lobby and the level map, and applies what the player
 * changes on it. LoadSettingConfig fills the controls from the stored settings and the signed-in
 * player, and the slider and switch handlers take the changes from there. Closing and some of the
 * sub-pages go through HideFor, which notes an action in mPendingAction and plays the panel out;
 * OnEventHide then carries that action out on whichever host is set. Volumes are written to the
 * settings object as the sliders move, while the heart choice is sent once, on closing.
 */
#include "VeyGameSettingUIImpl.h"

#include <algorithm>
#include <string>

#include "ConfigCenter.h"
#include "ControlLookup.h"
#include "CvPlatformUtil.h"
#include "DeveloperSwitch.h"
#include "Entity/EntityManager.h"
#include "Event/Event.h"
#include "GameEvent.h"
#include "GameNetHandlerFriend.h"
#include "GameNetHandlerSession.h"
#include "GameNetHandlerSettings.h"
#include "JqPlatform.h"
#include "LevelWorldPageHost.h"
#include "LobbyPageHost.h"
#include "MessageInfo.h"
#include "PanelType.h"
#include "PetInfoDesignHelper.h"
#include "Player.h"
#include "PopupGUI.h"
#include "ServiceContacts.h"
#include "SettingConfig.h"
#include "SignedInPlayer.h"
#include "SystemUtil.h"
#include "TextId.h"
#include "UIText.h"
#include "WorldData.h"
#include "WorldHooks.h"
#include "ZoCSSocketService.h"
#include "ZoConfig.h"
#include "ZoGUIButton.h"
#include "ZoGUIEditBox.h"
#include "ZoGUILabel.h"
#include "ZoGUILabelCondition.h"
#include "ZoGUIPanel.h"
#include "ZoGUISwitch.h"
#include "ZoMemberSlot.h"
#include "ubxDebug.h"

namespace VeyGame {

namespace {

// Log-in kinds that choose the caption of labc_Change.
constexpr std::int32_t kSettingChatLogin = 1;
constexpr std::int32_t kSettingGuestLogin = 5;

// Posts an entity event by its id, for sounds as well as for the notice that the volumes changed.
// Without an entity manager nothing is posted.
void PostSettingSound(std::int32_t id) {
    if (Talum::EntityManager::self == nullptr) return;
    Talum::Event event(Talum::kEventTypeEntity, id);
    Talum::EntityManager::self->OnEvent(&event);
}

// Null as long as there is no config centre, so callers test the result before using it.
SettingConfig* StoredSettings() {
    return ConfigCenter::self != nullptr ? ConfigCenter::self->GetSettingConfig() : nullptr;
}

// A stored volume as a slider value: negative ones count as 0 (the slider clamps the top).
std::uint32_t SliderVolume(std::int32_t stored) { return stored < 0 ? 0u : static_cast<std::uint32_t>(stored); }

// Whether address may leave the game. The update and offer-wall addresses come from servers, and
// another scheme could start any app: only web addresses are opened, the others logged.
bool SettingWebAddress(const std::string& address, const char* what) {
    if (IsWebAddress(address)) return true;
    ubxLog("VeyGameSettingUIImpl: the %s address is not a web address; not opened\n", what);
    return false;
}

}  // namespace

VeyGameSettingUIImpl::VeyGameSettingUIImpl() = default;

VeyGameSettingUIImpl::~VeyGameSettingUIImpl() = default;

// Needs both the stored flag and a build with the developer switches; the flag alone does not
// bring up the console buttons.
bool VeyGameSettingUIImpl::ConsoleOn() {
    const SettingConfig* settings = StoredSettings();
    return settings != nullptr && settings->mGMCmd != 0 && DeveloperSwitchesBuilt();
}

void VeyGameSettingUIImpl::OnBound() {
    const bool console = ConsoleOn();
    ShowControlIf(mUi.btn_GM, console);
    ShowControlIf(mUi.btn_NewGuide, console);
}

int VeyGameSettingUIImpl::LoadSettingConfig() {
    // While this is set, OnEventSwitchChanged returns before it can take the filling for the
    // player's choice and ask for a confirmation.
    mLoading = true;
    // Undoes the switching off done by a press on btn_Quit, which would otherwise last into the
    // next showing.
    SetControlActive(mUi.btn_Quit, true);
    if (const SettingConfig* settings = StoredSettings()) {
        // Copies: filling a slider raises its change, which stores the (clamped) value at once.
        const std::int32_t effect = settings->mSfxVolume;
        const std::int32_t music = settings->mMusicVolume;
        // The control names run crosswise to their use: pan_MusicAN_Sl_Sound carries the effect
        // volume and pan_SoundAN_Sl_Sound the music volume. OnEventSliderChanged stores them by
        // the same pairing, so both places must change together.
        mUi.pan_MusicAN_Sl_Sound->SetSliderValue(SliderVolume(effect));
        mUi.pan_SoundAN_Sl_Sound->SetSliderValue(SliderVolume(music));
    }
    if (Player* player = SignedInPlayer()) {
        const bool on = player->GetHeartControl(player->GetOpenId());
        mUi.Swi_Heart->SetTurnon(on, false);
        // Both values start equal; closing compares them to find out whether the player changed
        // anything.
        mHeartOnAtOpen = on;
        mHeartOn = on;
    }
    SetLabelText(mUi.lab_CurVerNum, WorldHooks::Get() != nullptr ? WorldHooks::Get()->UpdateVersion() : std::string());
    const std::int32_t kind = CvPlatformUtil::GetIns()->GetLoginPlatform();
    // The caption index is 0 for the chat log-in, 2 for the guest log-in and 1 for the others.
    mUi.labc_Change->SetIndex(kind == kSettingChatLogin ? 0 : kind == kSettingGuestLogin ? 2 : 1);
    mLoading = false;
    return 0;
}

void VeyGameSettingUIImpl::SettingShowPlay() { PlayShowKeys(mUi.pan_Setting); }

// A panel without an animation controller counts as standing still.
bool VeyGameSettingUIImpl::PanelMoving() const {
    return mUi.pan_Setting->mAnimKeyCtrl != nullptr && mUi.pan_Setting->mAnimKeyCtrl->mPlay;
}

// The action is noted before the animation starts, so it is in place whenever the panel's hide
// event arrives. A second call before that event would replace the first action.
void VeyGameSettingUIImpl::HideFor(std::int32_t pending) {
    mPendingAction = pending;
    mUi.pan_Setting->SetHideAnimPlay();
}

void VeyGameSettingUIImpl::OnEventShow(ZoGUIEventArgs& args) {
    BoundPage::OnEventShow(args);
    // Show events of child controls can arrive here as well; the version controls are set just for
    // the page's own.
    if (args.mSender == this) {
        // Exactly one of the two is visible: the note that the version is the newest, or the
        // update button.
        const bool latest = IsLastestVersion() == 1;
        ShowControlIf(mUi.lab_NewestTips, latest);
        ShowControlIf(mUi.btn_Update, !latest);
    }
    // In the lobby the four general buttons are shown and the offer wall depends on the player's
    // switch; on the level map all five are hidden. With neither host set they stay as they are.
    if (mMainWindowComp != nullptr) {
        for (ZoGUIControl* button :
             {static_cast<ZoGUIControl*>(mUi.btn_Q_A), static_cast<ZoGUIControl*>(mUi.btn_Change),
              static_cast<ZoGUIControl*>(mUi.btn_About), static_cast<ZoGUIControl*>(mUi.btn_FeedBack)}) {
            ShowControlIf(button, true);
        }
        const Player* player = SignedInPlayer();
        ShowControlIf(mUi.btn_IntegralWall, player != nullptr && player->mLoginSwitch15);
    } else if (mPuzzleWindowComp != nullptr) {
        for (ZoGUIControl* button :
             {static_cast<ZoGUIControl*>(mUi.btn_Q_A), static_cast<ZoGUIControl*>(mUi.btn_Change),
              static_cast<ZoGUIControl*>(mUi.btn_About), static_cast<ZoGUIControl*>(mUi.btn_FeedBack),
              static_cast<ZoGUIControl*>(mUi.btn_IntegralWall)}) {
            ShowControlIf(button, false);
        }
    }
}

void VeyGameSettingUIImpl::OnEventHide(ZoGUIEventArgs& args) {
    BoundPage::OnEventHide(args);
    // Only the setting panel's own hide completes an action; hides of other controls, such as the
    // console panel, must leave mPendingAction alone.
    if (args.mSender == nullptr || args.mSender != mUi.pan_Setting) return;
    const std::int32_t pending = mPendingAction;
    // Cleared before the host is called, so the action runs once and a hide that was not started
    // through HideFor finds kPendingNone and does nothing.
    mPendingAction = kPendingNone;
    // The lobby is asked first; the level map's host gets the action only when no lobby host is
    // set.
    if (mMainWindowComp != nullptr) {
        switch (pending) {
            case kPendingClose:
                mMainWindowComp->BackMainWindow();
                mMainWindowComp->SetPanelAnimPlay(true);
                break;
            case kPendingStyle:
                mMainWindowComp->EnterStyleSelect();
                break;
            case kPendingFeedback:
                mMainWindowComp->EnterFeedBack();
                break;
            case kPendingTraffic:
                mMainWindowComp->EnterNetData();
                break;
            default:
                break;
        }
    } else if (mPuzzleWindowComp != nullptr) {
        switch (pending) {
            case kPendingClose:
                mPuzzleWindowComp->RollBack();
                break;
            case kPendingStyle:
                mPuzzleWindowComp->EnterPuzzleStyleSelect(true);
                break;
            case kPendingFeedback:
                mPuzzleWindowComp->EnterPuzzleFeedBack(true);
                break;
            case kPendingTraffic:
                mPuzzleWindowComp->EnterPuzzleNetData(true);
                break;
            default:
                break;
        }
    }
}

void VeyGameSettingUIImpl::OnEventMouseDown(ZoGUIEventArgs& args) {
    BoundPage::OnEventMouseDown(args);
    if (args.mSender == nullptr || args.mSender != mUi.lab_CurVerNum) return;
    // A press on the version number reveals the build number as well, but only for builds above
    // the limit; at the limit itself nothing happens.
    if (ZoConfig::mVezazuBuildVersion <= kShownBuildAbove) return;
    SetLabelText(mUi.lab_VezazuVer, std::to_string(ZoConfig::mVezazuBuildVersion));
    ShowControlIf(mUi.lab_VezazuVer, true);
}

void VeyGameSettingUIImpl::OnEventMouseRise(ZoGUIEventArgs& args) {
    BoundPage::OnEventMouseRise(args);
    // Must come before front() below, which is undefined on an empty list of children.
    if (mUi.pan_MusicAN_Sl_Sound->mChildren.empty() || args.mSender == nullptr) return;
    // The slider's first child is the part being dragged. The sample sounds when it is let go
    // after a change, not at every step of the drag, and clearing the flag keeps a later plain tap
    // silent.
    if (args.mSender != mUi.pan_MusicAN_Sl_Sound->mChildren.front() || !mEffectSliderMoved) return;
    PostSettingSound(GameEvent_EffectSampleSound);
    mEffectSliderMoved = false;
}

void VeyGameSettingUIImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    BoundPage::OnEventButtonClick(args);
    ZoGUIControl* sender = args.mSender;
    // A tap while the panel opens or closes would start a second close or sub-page.
    if (sender == nullptr || PanelMoving()) return;
    if (sender == mUi.btn_Closed) {
        PostSettingSound(GameEvent_UiCloseSound);
        if (mMainWindowComp != nullptr) mMainWindowComp->PopUIStatus();
        HideFor(kPendingClose);
        // The sliders have changed only the settings object so far; this is where the page has it
        // saved.
        if (SettingConfig* settings = StoredSettings()) settings->SaveSetting();
        // Compares the end state with the one at opening, so switching the heart off and on again
        // sends nothing.
        if (SignedInPlayer() != nullptr && mHeartOn != mHeartOnAtOpen) {
            // Sent as the page closes: its answer belongs to the lobby the player is back on.
            const PageAsking asking(PanelType_MainWindow);
            GameNetHandler::GetInstance()->ReqControlHeartOp(mHeartOn);
        }
    } else if (sender == mUi.btn_Quit) {
        PostSettingSound(GameEvent_UiConfirmSound);
        // The player logs out at once; the button stays off until the page is shown again, so a
        // second press reaches no second log-out.
        if (mUi.btn_Quit->mEnable) SetControlActive(mUi.btn_Quit, false);
        LeaveGame();
    } else if (sender == mUi.btn_GM) {
        PostSettingSound(GameEvent_UiConfirmSound);
        if (ZoCSSocketService* session = ZoCSSocketService::GetInstance()) session->SaveNetDataLog();
        SetVisibleAtOnce(mUi.pan_GM, true);
    } else if (sender == mUi.btn_GMCancel) {
        SetVisibleAtOnce(mUi.pan_GM, false);
    } else if (sender == mUi.EditBox_cmd) {
        mUi.EditBox_cmd->SetTextA(std::string());
    } else if (sender == mUi.btn_GMCommit) {
        // Has to be a named local: it then lives until the end of this branch, while a temporary
        // would be destroyed before ReqGM is called.
        const PageAsking asking(PanelType_Setting);
        GameNetHandler::GetInstance()->ReqGM(mUi.EditBox_cmd->GetTextA());
    } else if (sender == mUi.btn_IntegralWall) {
        OpenIntegralWall();
    } else if (sender == mUi.btn_Q_A) {
        PostSettingSound(GameEvent_UiConfirmSound);
        // The question page and the about page are entered at once, without HideFor, so the
        // setting panel's hide animation and mPendingAction play no part in them.
        if (mMainWindowComp != nullptr) {
            mMainWindowComp->PushUIStatus(kUIStatusQAPVP);
            mMainWindowComp->EnterQA();
        } else if (mPuzzleWindowComp != nullptr) {
            mPuzzleWindowComp->EnterPuzzleQA(true);
        }
    } else if (sender == mUi.btn_FeedBack) {
        PostSettingSound(GameEvent_UiConfirmSound);
        // The host is not called here; OnEventHide enters the feedback page once the panel is
        // hidden. The style and traffic pages below work the same way.
        HideFor(kPendingFeedback);
    } else if (sender == mUi.btn_Change) {
        PostSettingSound(GameEvent_UiConfirmSound);
        HideFor(kPendingStyle);
    } else if (sender == mUi.btn_About) {
        PostSettingSound(GameEvent_UiConfirmSound);
        if (mMainWindowComp != nullptr) {
            mMainWindowComp->EnterAbout();
        } else if (mPuzzleWindowComp != nullptr) {
            mPuzzleWindowComp->EnterPuzzleAbout(true);
        }
    } else if (sender == mUi.btn_Static) {
        PostSettingSound(GameEvent_UiConfirmSound);
        HideFor(kPendingTraffic);
    } else if (sender == mUi.btn_NewGuide) {
        GameNetHandler::GetInstance()->ReqResetNewPlayerFlag();
    } else if (sender == mUi.btn_Update) {
        UpdateVersion();
    }
}

void VeyGameSettingUIImpl::OnEventSwitchChanged(ZoGUIEventArgs& args) {
    BoundPage::OnEventSwitchChanged(args);
    if (args.mSender == nullptr || args.mSender != mUi.Swi_Heart) return;
    PostSettingSound(GameEvent_OwnHeartSound);
    if (mLoading) return;
    // Turning the heart on takes effect directly. Turning it off asks first, and mHeartOn keeps
    // its value until the box is answered, so closing the page before that sends no change.
    if (mUi.Swi_Heart->mTurnon) {
        mHeartOn = true;
        return;
    }
    if (PopupGUI::self == nullptr) return;
    MessageInfo info;
    info.type = kMessageTypePopUpHeart;
    info.texts = {UIText(kTextTurnOffQuestion), std::string(), UIText(kTextTurnOnAgainTip)};
    info.kind1 = kMessageButtonTurnOff;
    info.kind2 = kMessageButtonLater;
    if (const Player* player = SignedInPlayer()) info.imageName = player->GetOpenId();
    // The answer comes back to this page through UnAcceptHeartConform, which settles both the
    // switch and mHeartOn.
    info.buttonCallback =
        new ZoMemberSlot2<VeyGameSettingUIImpl, int, void*>(this, &VeyGameSettingUIImpl::UnAcceptHeartConform);
    PopupGUI::self->ShowMessage(info);
}

// Button 0 confirms turning off; another value puts the switch, already flipped by the player,
// back to on. Nothing is sent here, since the request waits for the page to close.
void VeyGameSettingUIImpl::UnAcceptHeartConform(int button, void*) {
    const bool on = button != 0;
    mUi.Swi_Heart->SetTurnon(on, true);
    mHeartOn = on;
}

void VeyGameSettingUIImpl::OnEventSliderChanged(ZoGUIEventArgs& args) {
    BoundPage::OnEventSliderChanged(args);
    SettingConfig* settings = StoredSettings();
    if (args.mSender == nullptr || settings == nullptr) return;
    if (args.mSender == mUi.pan_MusicAN_Sl_Sound) {
        settings->mSfxVolume = static_cast<std::int32_t>(mUi.pan_MusicAN_Sl_Sound->mSliderValue);
        // Posted after the new volume is stored, so whoever reads the settings on this event finds
        // the new value.
        PostSettingSound(GameEvent_SoundSettingsChanged);
        // Set for the effect slider only: letting it go plays a sample, while the music slider has
        // none.
        mEffectSliderMoved = true;
    } else if (args.mSender == mUi.pan_SoundAN_Sl_Sound) {
        settings->mMusicVolume = static_cast<std::int32_t>(mUi.pan_SoundAN_Sl_Sound->mSliderValue);
        PostSettingSound(GameEvent_SoundSettingsChanged);
    }
}

// Returns 1 when no newer version is known. mNewestVersion holds the address to update from, so an
// empty one, or no world data at all, counts as up to date.
int VeyGameSettingUIImpl::IsLastestVersion() const {
    return WorldData::self == nullptr || WorldData::self->mNewestVersion.empty() ? 1 : 0;
}

void VeyGameSettingUIImpl::UpdateVersion() {
    if (IsLastestVersion() == 1) return;
    // The check above has already returned when WorldData::self is null, so it can be used here
    // directly.
    const std::string& address = WorldData::self->mNewestVersion;
    if (SettingWebAddress(address, "update")) SystemUtil::OpenWebView(address);
}

// Opens the address kept with the signed-in player through the platform object. Without a player,
// a web address or a platform, nothing is opened.
void VeyGameSettingUIImpl::OpenIntegralWall() {
    const Player* player = SignedInPlayer();
    if (player == nullptr) return;
    if (!SettingWebAddress(player->mLoginText16, "offer-wall")) return;
    if (JqPlatform* platform = JqPlatform::GetInstance()) platform->JqOpenUrl(player->mLoginText16);
}

// The session and the popup may be absent and are then skipped; the platform log-out at the start
// and the game's own at the end run in any case.
void VeyGameSettingUIImpl::LeaveGame() {
    CvPlatformUtil::GetIns()->LogoutPlatform();
    if (ZoCSSocketService* session = ZoCSSocketService::GetInstance()) session->Close(true);
    if (PopupGUI::self != nullptr) PopupGUI::self->ResetNetworkLoad();
    GameNetHandler::GetInstance()->Logout();
}

}  // namespace VeyGame
