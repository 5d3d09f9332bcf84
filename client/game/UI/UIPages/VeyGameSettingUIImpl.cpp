/*
 * Drives the settings page, which serves the main window or a running puzzle, depending on which
 * component pointer is set. LoadSettingConfig fills the controls, and slider events write volumes
 * straight into the SettingConfig, while the heart choice is held until the page is closed.
 * Buttons act at once or go through HideFor, which notes a pending action and starts the hide
 * animation of pan_Setting; OnEventHide then carries that action out. Leaving the game and
 * switching hearts off first ask in a message box, whose answer returns through a member callback.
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
#include "Game.h"
#include "GameEvent.h"
#include "GameNetHandlerFriend.h"
#include "GameNetHandlerSession.h"
#include "GameNetHandlerSettings.h"
#include "JqPlatform.h"
#include "MainWindowComp.h"
#include "MessageInfo.h"
#include "PetInfoDesignHelper.h"
#include "Player.h"
#include "PopupGUI.h"
#include "PuzzleWindowComp.h"
#include "ServiceContacts.h"
#include "SettingConfig.h"
#include "SignedInPlayer.h"
#include "SystemUtil.h"
#include "UIText.h"
#include "WorldData.h"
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

// Sends the id as an entity event. It carries more than sounds to play: the slider code uses it
// for GameEvent_SoundSettingsChanged too. Without an entity manager the event is dropped.
void PostSettingSound(std::int32_t id) {
    if (Talum::EntityManager::self == nullptr) return;
    Talum::Event event(Talum::kEventTypeEntity, id);
    Talum::EntityManager::self->OnEvent(&event);
}

// May return null, and every caller has to test for it. The object stays with the ConfigCenter.
SettingConfig* StoredSettings() {
    return ConfigCenter::self != nullptr ? ConfigCenter::self->GetSettingConfig() : nullptr;
}

// A stored volume as a slider value: negative ones count as 0 (the slider clamps the top).
std::uint32_t SliderVolume(std::int32_t stored) { return stored < 0 ? 0u : static_cast<std::uint32_t>(stored); }

// The range the volumes move in; the knob follows a range that changed.
void SetVolumeRange(ZoGUISlider* slider) {
    if (slider == nullptr || slider->mSliderRange == VeyGameSettingUIImpl::kVolumeRange) return;
    slider->mSliderRange = VeyGameSettingUIImpl::kVolumeRange;
    // The fields are written directly, so the value has to be cut by hand: if the range went from
    // 200 to 100, a value of 150 would become 100. UpdateMidByPos comes after both, as it places
    // the knob from them.
    slider->mSliderValue = std::min(slider->mSliderValue, slider->mSliderRange);
    slider->UpdateMidByPos();
}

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

// Both conditions must hold: a stored mGMCmd other than 0 does nothing in a build without the
// developer switches, and such a build still needs the stored value.
bool VeyGameSettingUIImpl::ConsoleOn() {
    const SettingConfig* settings = StoredSettings();
    return settings != nullptr && settings->mGMCmd != 0 && DeveloperSwitchesBuilt();
}

void VeyGameSettingUIImpl::OnLoadChildren(ZoGUIEventArgs& args) {
    VeyGameSettingUIDesign::OnLoadChildren(args);
    btn_Closed = FindControl<ZoGUIButton>(this, "btn_Closed");
    btn_Quit = FindControl<ZoGUIButton>(this, "btn_Quit");
    Swi_Heart = FindControl<ZoGUISwitch>(this, "Swi_Heart");
    pan_Music = FindControl<ZoGUIPanel>(this, "pan_Music");
    pan_Sound = FindControl<ZoGUIPanel>(this, "pan_Sound");
    Swi_Sound = FindControl<ZoGUISwitch>(this, "Swi_Sound");
    Swi_Music = FindControl<ZoGUISwitch>(this, "Swi_Music");
    pan_MusicAN = FindControl<ZoGUIPanel>(this, "pan_MusicAN");
    pan_SoundAN = FindControl<ZoGUIPanel>(this, "pan_SoundAN");
    // One name, two sliders: each is looked up inside its own panel.
    mEffectSlider = FindControl<ZoGUISlider>(pan_MusicAN, "Sl_Sound");
    // The panel names run crosswise to the contents: pan_MusicAN holds the effect slider and
    // pan_SoundAN the music slider. OnEventSliderChanged stores them as mSfxVolume and
    // mMusicVolume accordingly.
    mMusicSlider = FindControl<ZoGUISlider>(pan_SoundAN, "Sl_Sound");
    lab_CurVerNum = FindControl<ZoGUILabel>(this, "lab_CurVerNum");
    lab_VezazuVer = FindControl<ZoGUILabel>(this, "lab_VezazuVer");
    btn_GM = FindControl<ZoGUIButton>(this, "btn_GM");
    pan_GM = FindControl<ZoGUIPanel>(this, "pan_GM");
    btn_GMCommit = FindControl<ZoGUIButton>(this, "btn_GMCommit");
    btn_GMCancel = FindControl<ZoGUIButton>(this, "btn_GMCancel");
    EditBox_cmd = FindControl<ZoGUIEditBox>(this, "EditBox_cmd");
    btn_Static = FindControl<ZoGUIButton>(this, "btn_Static");
    btn_IntegralWall = FindControl<ZoGUIButton>(this, "btn_IntegralWall");
    // The layout's name has an ampersand, which a C++ member name can't have, so here the two
    // differ.
    btn_QA = FindControl<ZoGUIButton>(this, "btn_Q&A");
    btn_Change = FindControl<ZoGUIButton>(this, "btn_Change");
    btn_About = FindControl<ZoGUIButton>(this, "btn_About");
    btn_FeedBack = FindControl<ZoGUIButton>(this, "btn_FeedBack");
    btn_NewGuide = FindControl<ZoGUIButton>(this, "btn_NewGuide");
    pan_Setting = FindControl<ZoGUIPanel>(this, "pan_Setting");
    labc_Change = FindControl<ZoGUILabelCondition>(this, "labc_Change");
    btn_Update = FindControl<ZoGUIButton>(this, "btn_Update");
    lab_NewestTips = FindControl<ZoGUILabel>(this, "lab_NewestTips");

    // The range must stand before LoadSettingConfig fills the sliders, because they clamp to it:
    // against a smaller range from the layout, a high stored volume would be cut and then stored
    // that way.
    SetVolumeRange(mEffectSlider);
    SetVolumeRange(mMusicSlider);
    // The plain sound and music panels give way to the two AN panels, in which the sliders were
    // looked up above.
    HideControl(pan_Sound);
    HideControl(pan_Music);
    ShowControlIf(pan_SoundAN, true);
    ShowControlIf(pan_MusicAN, true);
    // Stays hidden until a press on the version label brings it up in OnEventMouseDown.
    HideControl(lab_VezazuVer);
    const bool console = ConsoleOn();
    ShowControlIf(btn_GM, console);
    ShowControlIf(btn_NewGuide, console);
}

int VeyGameSettingUIImpl::LoadSettingConfig() {
    // Tells OnEventSwitchChanged that a change comes from this filling and not from the player.
    // The method has no early return, and a new one would have to clear the flag, or later switch
    // changes would be ignored.
    mLoading = true;
    // ConfirmLeaveGame disables the button when the player leaves, so it has to be enabled again
    // for the next visit.
    SetControlActive(btn_Quit, true);
    if (const SettingConfig* settings = StoredSettings()) {
        // Copies: filling a slider raises its change, which stores the (clamped) value at once.
        const std::int32_t effect = settings->mSfxVolume;
        const std::int32_t music = settings->mMusicVolume;
        if (mEffectSlider != nullptr) mEffectSlider->SetSliderValue(SliderVolume(effect));
        if (mMusicSlider != nullptr) mMusicSlider->SetSliderValue(SliderVolume(music));
    }
    if (Player* player = SignedInPlayer()) {
        const bool on = player->GetHeartControl(player->GetOpenId());
        if (Swi_Heart != nullptr) Swi_Heart->SetTurnon(on, false);
        // Both fields start out equal. Closing the page compares them and sends a request only if
        // the player's choice has ended up different.
        mHeartOnAtOpen = on;
        mHeartOn = on;
    }
    SetLabelText(lab_CurVerNum, Game::self != nullptr ? Game::self->GetUpdateVersion() : std::string());
    if (labc_Change != nullptr) {
        const std::int32_t kind = CvPlatformUtil::GetIns()->GetLoginPlatform();
        // Gives index 0 for the chat log-in, 2 for a guest and 1 for every other kind; a kind of
        // 5, for example, selects 2.
        labc_Change->SetIndex(kind == kSettingChatLogin ? 0 : kind == kSettingGuestLogin ? 2 : 1);
    }
    mLoading = false;
    return 0;
}

void VeyGameSettingUIImpl::SettingShowPlay() { PlayShowKeys(pan_Setting); }

// A missing panel or key controller counts as not moving, so the buttons keep working in a layout
// without the animation.
bool VeyGameSettingUIImpl::PanelMoving() const {
    return pan_Setting != nullptr && pan_Setting->mAnimKeyCtrl != nullptr && pan_Setting->mAnimKeyCtrl->mPlay;
}

void VeyGameSettingUIImpl::HideFor(std::int32_t pending) {
    // Noted before the animation starts, because OnEventHide reads it when the panel has gone.
    // There is room for one action only; the PanelMoving test in OnEventButtonClick keeps a second
    // tap from replacing it.
    mPendingAction = pending;
    if (pan_Setting != nullptr) pan_Setting->SetHideAnimPlay();
}

void VeyGameSettingUIImpl::OnEventShow(ZoGUIEventArgs& args) {
    VeyGameSettingUIDesign::OnEventShow(args);
    // The version controls are refreshed only when the page itself is shown, whereas the buttons
    // below are set on each show event that arrives here. Exactly one of the tip and the update
    // button is wanted, hence the opposite conditions.
    if (args.mSender == this) {
        const bool latest = IsLastestVersion() == 1;
        ShowControlIf(lab_NewestTips, latest);
        ShowControlIf(btn_Update, !latest);
    }
    // The main window is asked first, here and in the other handlers, so it wins if both
    // components are set. With neither, the buttons stay as they are.
    if (mMainWindowComp != nullptr) {
        for (ZoGUIControl* button : {static_cast<ZoGUIControl*>(btn_QA), static_cast<ZoGUIControl*>(btn_Change),
                                     static_cast<ZoGUIControl*>(btn_About), static_cast<ZoGUIControl*>(btn_FeedBack)}) {
            ShowControlIf(button, true);
        }
        const Player* player = SignedInPlayer();
        // The offer wall needs a signed-in player whose log-in data switches it on; without a
        // player the button is hidden.
        ShowControlIf(btn_IntegralWall, player != nullptr && player->mLoginSwitch15);
    } else if (mPuzzleWindowComp != nullptr) {
        for (ZoGUIControl* button : {static_cast<ZoGUIControl*>(btn_QA), static_cast<ZoGUIControl*>(btn_Change),
                                     static_cast<ZoGUIControl*>(btn_About), static_cast<ZoGUIControl*>(btn_FeedBack),
                                     static_cast<ZoGUIControl*>(btn_IntegralWall)}) {
            ShowControlIf(button, false);
        }
    }
}

void VeyGameSettingUIImpl::OnEventHide(ZoGUIEventArgs& args) {
    VeyGameSettingUIDesign::OnEventHide(args);
    // Hide events of other controls also arrive here, and only the end of pan_Setting may move the
    // window on. The null test keeps a missing panel from matching an event without a sender.
    if (args.mSender == nullptr || args.mSender != pan_Setting) return;
    const std::int32_t pending = mPendingAction;
    // Taken and cleared before any window call, so that a call leading back to this page finds
    // nothing pending. A hide that no button asked for carries kPendingNone and falls through to
    // the default case.
    mPendingAction = kPendingNone;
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
        // Has the same cases as the main window's switch above. A new pending action needs a case
        // in both, or the page would hide in one of the two windows and lead nowhere.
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
    VeyGameSettingUIDesign::OnEventMouseDown(args);
    if (args.mSender == nullptr || args.mSender != lab_CurVerNum) return;
    // The limit itself is excluded: a build number equal to kShownBuildAbove is not shown, one
    // higher is.
    if (ZoConfig::mVezazuBuildVersion <= kShownBuildAbove) return;
    SetLabelText(lab_VezazuVer, std::to_string(ZoConfig::mVezazuBuildVersion));
    ShowControlIf(lab_VezazuVer, true);
}

void VeyGameSettingUIImpl::OnEventMouseRise(ZoGUIEventArgs& args) {
    VeyGameSettingUIDesign::OnEventMouseRise(args);
    // The first child of the slider is taken as its knob, so the list must be tested for being
    // empty before front() is called.
    if (mEffectSlider == nullptr || mEffectSlider->mChildren.empty() || args.mSender == nullptr) return;
    // The sample sound waits for the release of the knob and for a value that changed, so a long
    // drag plays it once rather than at every change. Clearing the flag makes the next release
    // silent unless the value moves again.
    if (args.mSender != mEffectSlider->mChildren.front() || !mEffectSliderMoved) return;
    PostSettingSound(GameEvent_EffectSampleSound);
    mEffectSliderMoved = false;
}

void VeyGameSettingUIImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    VeyGameSettingUIDesign::OnEventButtonClick(args);
    ZoGUIControl* sender = args.mSender;
    // A tap while the panel opens or closes would start a second close or sub-page.
    if (sender == nullptr || PanelMoving()) return;
    if (sender == btn_Closed) {
        PostSettingSound(GameEvent_UiCloseSound);
        if (mMainWindowComp != nullptr) mMainWindowComp->PopUIStatus();
        HideFor(kPendingClose);
        // Dragging a slider changes the volumes only in memory; this call on closing is what saves
        // them.
        if (SettingConfig* settings = StoredSettings()) settings->SaveSetting();
        // Opened with hearts on and closed with them off, this sends one request with false.
        // Switching off and on again in the same visit sends nothing.
        if (SignedInPlayer() != nullptr && mHeartOn != mHeartOnAtOpen) {
            GameNetHandler::GetInstance()->ReqControlHeartOp(mHeartOn);
        }
    } else if (sender == btn_Quit) {
        PostSettingSound(GameEvent_UiConfirmSound);
        // Logging out leaves the game for the start page: the player confirms it first.
        if (PopupGUI::self == nullptr) return;
        MessageInfo info;
        info.type = kLeaveBoxPanel;
        info.texts = {UIText(kTextLeaveQuestion)};
        info.kind1 = kLeaveBoxFirstButton;
        info.kind2 = kLeaveBoxSecondButton;
        // The box answers with the number of the button, and ConfirmLeaveGame leaves the game only
        // for 0.
        info.buttonCallback =
            new ZoMemberSlot2<VeyGameSettingUIImpl, int, void*>(this, &VeyGameSettingUIImpl::ConfirmLeaveGame);
        PopupGUI::self->ShowMessage(info);
    } else if (sender == btn_GM) {
        PostSettingSound(GameEvent_UiConfirmSound);
        if (ZoCSSocketService* session = ZoCSSocketService::GetInstance()) session->SaveNetDataLog();
        SetVisibleAtOnce(pan_GM, true);
    } else if (sender == btn_GMCancel) {
        SetVisibleAtOnce(pan_GM, false);
    } else if (sender == EditBox_cmd) {
        // A tap on the command field empties it, so that each command is typed from a blank line.
        EditBox_cmd->SetTextA(std::string());
    } else if (sender == btn_GMCommit) {
        // The object needs its name: it lives to the end of this branch and so spans the request
        // on the next line, while an unnamed temporary would be gone before the request is made.
        const PageAsking asking(PanelType_Setting);
        GameNetHandler::GetInstance()->ReqGM(EditBox_cmd != nullptr ? EditBox_cmd->GetTextA() : std::string());
    } else if (sender == btn_IntegralWall) {
        OpenIntegralWall();
    } else if (sender == btn_QA) {
        PostSettingSound(GameEvent_UiConfirmSound);
        // This page and the about page open directly, without HideFor. Feedback, style and traffic
        // wait for the panel to hide and are entered from OnEventHide.
        if (mMainWindowComp != nullptr) {
            mMainWindowComp->PushUIStatus(kUIStatusQAPVP);
            mMainWindowComp->EnterQA();
        } else if (mPuzzleWindowComp != nullptr) {
            mPuzzleWindowComp->EnterPuzzleQA(true);
        }
    } else if (sender == btn_FeedBack) {
        PostSettingSound(GameEvent_UiConfirmSound);
        HideFor(kPendingFeedback);
    } else if (sender == btn_Change) {
        PostSettingSound(GameEvent_UiConfirmSound);
        HideFor(kPendingStyle);
    } else if (sender == btn_About) {
        PostSettingSound(GameEvent_UiConfirmSound);
        if (mMainWindowComp != nullptr) {
            mMainWindowComp->EnterAbout();
        } else if (mPuzzleWindowComp != nullptr) {
            mPuzzleWindowComp->EnterPuzzleAbout(true);
        }
    } else if (sender == btn_Static) {
        PostSettingSound(GameEvent_UiConfirmSound);
        HideFor(kPendingTraffic);
    } else if (sender == btn_NewGuide) {
        GameNetHandler::GetInstance()->ReqResetNewPlayerFlag();
    } else if (sender == btn_Update) {
        UpdateVersion();
    }
}

void VeyGameSettingUIImpl::OnEventSwitchChanged(ZoGUIEventArgs& args) {
    VeyGameSettingUIDesign::OnEventSwitchChanged(args);
    if (args.mSender == nullptr || args.mSender != Swi_Heart) return;
    PostSettingSound(GameEvent_OwnHeartSound);
    // A change raised while LoadSettingConfig fills the switch is not the player's choice and must
    // not open the question box.
    if (mLoading) return;
    // Switching on needs no question. The choice is only noted here and goes to the server when
    // the page is closed.
    if (Swi_Heart->mTurnon) {
        mHeartOn = true;
        return;
    }
    // Switching off is not noted yet: mHeartOn stays true until UnAcceptHeartConform has the
    // answer, so closing before that sends no change.
    if (PopupGUI::self == nullptr) return;
    MessageInfo info;
    info.type = kHeartBoxPanel;
    // The empty second text holds its place, so that the tip stays the third entry.
    info.texts = {UIText(kTextHeartOff), std::string(), UIText(kTextHeartOffTip)};
    info.kind1 = kHeartBoxFirstButton;
    info.kind2 = kHeartBoxSecondButton;
    if (const Player* player = SignedInPlayer()) info.imageName = player->GetOpenId();
    info.buttonCallback =
        new ZoMemberSlot2<VeyGameSettingUIImpl, int, void*>(this, &VeyGameSettingUIImpl::UnAcceptHeartConform);
    PopupGUI::self->ShowMessage(info);
}

void VeyGameSettingUIImpl::UnAcceptHeartConform(int button, void*) {
    // Button 0 confirms the switching off; any other answer puts the switch back on. With button
    // 0, mHeartOn becomes false, and closing the page then sends the request.
    const bool on = button != 0;
    if (Swi_Heart != nullptr) Swi_Heart->SetTurnon(on, true);
    mHeartOn = on;
}

void VeyGameSettingUIImpl::OnEventSliderChanged(ZoGUIEventArgs& args) {
    VeyGameSettingUIDesign::OnEventSliderChanged(args);
    SettingConfig* settings = StoredSettings();
    if (args.mSender == nullptr || settings == nullptr) return;
    if (args.mSender == mEffectSlider) {
        // Stored at once and announced by the event below, so listeners can follow the drag. There
        // is no mLoading test here, so the filling in LoadSettingConfig passes through as well.
        settings->mSfxVolume = static_cast<std::int32_t>(mEffectSlider->mSliderValue);
        PostSettingSound(GameEvent_SoundSettingsChanged);
        // Remembered for OnEventMouseRise, which plays the sample sound. The music slider sets no
        // such flag and has no sample.
        mEffectSliderMoved = true;
    } else if (args.mSender == mMusicSlider) {
        settings->mMusicVolume = static_cast<std::int32_t>(mMusicSlider->mSliderValue);
        PostSettingSound(GameEvent_SoundSettingsChanged);
    }
}

int VeyGameSettingUIImpl::IsLastestVersion() const {
    // No version numbers are compared: an empty mNewestVersion means there is nothing newer, and
    // so does a missing WorldData. A filled one holds the address that UpdateVersion opens.
    return WorldData::self == nullptr || WorldData::self->mNewestVersion.empty() ? 1 : 0;
}

void VeyGameSettingUIImpl::UpdateVersion() {
    // This return also covers a missing WorldData, which counts as the latest version, so the
    // pointer can be used on the next line without a test of its own.
    if (IsLastestVersion() == 1) return;
    const std::string& address = WorldData::self->mNewestVersion;
    if (SettingWebAddress(address, "update")) SystemUtil::OpenWebView(address);
}

void VeyGameSettingUIImpl::OpenIntegralWall() {
    // The address comes with the player's log-in data, so without a signed-in player there is
    // nothing to open.
    const Player* player = SignedInPlayer();
    if (player == nullptr) return;
    if (!SettingWebAddress(player->mLoginText16, "offer-wall")) return;
    if (JqPlatform* platform = JqPlatform::GetInstance()) platform->JqOpenUrl(player->mLoginText16);
}

void VeyGameSettingUIImpl::ConfirmLeaveGame(int button, void*) {
    // The enabled state of the button serves as a guard against leaving twice: a second answer
    // finds it disabled by the line below and returns. A page without the button does not leave at
    // all.
    if (button != 0 || btn_Quit == nullptr || !btn_Quit->mEnable) return;
    SetControlActive(btn_Quit, false);
    LeaveGame();
}

// Runs after the player has confirmed. The log-in platform is signed out first, then the socket
// session is closed and the popup's network load reset, and the game's own Logout ends the
// sequence. The session and the popup may be missing, and their steps are then skipped.
void VeyGameSettingUIImpl::LeaveGame() {
    CvPlatformUtil::GetIns()->LogoutPlatform();
    if (ZoCSSocketService* session = ZoCSSocketService::GetInstance()) session->Close(true);
    if (PopupGUI::self != nullptr) PopupGUI::self->ResetNetworkLoad();
    GameNetHandler::GetInstance()->Logout();
}

}  // namespace VeyGame
