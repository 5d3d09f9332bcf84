/*
 * Drives the log-in scene from the logo to the lobby as a chain in which one answer starts the
 * next step. OnFinalize starts the logo and the update check together, DealAfterLogo waits for
 * both, and UpdateFinished leads into the platform log-in. A platform success starts the session's
 * authentication, and LoginGameSuccess waits for the data parts before the start panel shows.
 * mLoginStep holds the place: 1 update answer, 2 log-in, 3 start panel, 4 left. Update progress
 * lives in WorldData, and the update service and the session hold callbacks to this component that
 * must be taken back when it ends.
 */
#include "LoginUIComp.h"

#include <cstdio>
#include <cstring>

#include "ConfigCenter.h"
#include "CvPlatformUtil.h"
#include "DeveloperSwitch.h"
#include "Entity/Component/GUI/GUIManager.h"
#include "Entity/Entity.h"
#include "Event/Event.h"
#include "GameBaseConfig.h"
#include "GameEvent.h"
#include "GameNetHandlerActivity.h"
#include "GameNetHandlerBattle.h"
#include "GameNetHandlerFriend.h"
#include "GameNetHandlerSession.h"
#include "GameNetHandlerUtil.h"
#include "JqPlatformRecords.h"
#include "KestrelWebHandler.h"
#include "LoginGUIImpl.h"
#include "LogoUIImpl.h"
#include "MainQueue.h"
#include "NoticeSystem.h"
#include "PanelCenter.h"
#include "PetSystem.h"
#include "PhotoCreator.h"
#include "PlayerData.h"
#include "PopupGUI.h"
#include "ServerConfig.h"
#include "SignedInPlayer.h"
#include "StringHelpers.h"
#include "SystemUtil.h"
#include "TextId.h"
#include "UIText.h"
#include "VeyTutorial.h"
#include "WorldData.h"
#include "WorldHooks.h"
#include "ZoCSSocketService.h"
#include "ZoConfig.h"
#include "ZoHostInfo.h"
#include "ZoMemberSlot.h"
#include "ubxDebug.h"

namespace VeyGame {

namespace {

// World data's update states.
constexpr std::int32_t kUpdateNone = 0;
constexpr std::int32_t kUpdateChecking = 1;
constexpr std::int32_t kUpdateDownloading = 2;
constexpr std::int32_t kUpdateFinished = 3;

// Platform kinds.
constexpr std::int32_t kPlatformNone = 0;
constexpr std::int32_t kPlatformChat = 1;
constexpr std::int32_t kPlatformGuest = 5;

// Connect time-outs, seconds.
constexpr int kGameServerTimeOut = 20;
constexpr int kUpdateServerTimeOut = 5;

constexpr const char kSystemFont[] = "STHeitiSC-Medium";
constexpr const char kNoServerText[] = "Use DEV please.Get ServerInfo fail";
constexpr const char kTipsKey[] = "PLAYER_INFO_PROP_GUID_TIPS_NUM";
constexpr std::int32_t kFirstTutorial = 10;
constexpr int kJpegQuality = 60;
// The notices asked for at log-in.
constexpr int kLoginNoticeKind = 1;

// The message of an account log-in refusal code 0 and below; 0 for the server's own text (-13).
std::int32_t RefusalText(int code) {
    // Codes without a case of their own, such as 0, -2 and -14, get the general text. Code -14
    // arrives here when RedirectGameSvr turns a redirect down.
    switch (code) {
        case -1:
            return kTextLoginFailed;
        case -3:
            return kTextAccountUnreadable;
        case -4:
            return kTextServerFull;
        case -5:
            return kTextAccountLocked;
        case -6:
            return kTextLoginExpired;
        case -7:
            return kTextUpdateNeeded;
        case -8:
            return kTextVersionRefused;
        case -9:
            return kTextDataMismatch;
        case -10:
            return kTextServerServiced;
        case -11:
            return kTextLoginsClosed;
        case -12:
            return kTextDeviceUnsupported;
        case -13:
            return 0;
        default:
            return kTextLoginIncomplete;
    }
}

// The message of a failed platform log-in by its flag; 0 for none.
std::int32_t PlatformFailureText(std::int32_t flag) {
    // A flag that is not listed gives 0, and OnPlatLoginFailed then shows no message. A failed
    // guest registration is handled by that caller before it asks here.
    switch (flag) {
        case eFlag_Succ:
            return kTextLoginCancelled;
        case eFlag_Ko_NoToken:
            return kTextMessengerNotGranted;
        case eFlag_Ko_Cancelled:
            return kTextMessengerCancelled;
        case eFlag_Ko_LoginFailed:
            return kTextMessengerLoginFailed;
        case eFlag_Ko_NetworkError:
            return kTextMessengerUnreachable;
        case eFlag_Ko_NotInstalled:
            return kTextMessengerNotInstalled;
        case eFlag_Ko_ApiUnsupported:
            return kTextMessengerTooOld;
        case eFlag_Cp_NotInstalled:
            return kTextChatAppNotInstalled;
        case eFlag_Cp_ApiUnsupported:
            return kTextChatAppTooOld;
        case eFlag_Cp_Cancelled:
        case eFlag_Cp_Denied:
            return kTextChatAppRefused;
        case eFlag_Cp_LoginFailed:
            return kTextChatAppLoginFailed;
        case eFlag_Guest_LoginFailed:
        case eFlag_Error:
            return kTextLoginIncomplete;
        default:
            return 0;
    }
}

// Creates the world data on first use, so callers use the result without a null check.
WorldData* World() {
    if (WorldData::self == nullptr) WorldData::Create();
    return WorldData::self;
}

// Null until the config centre exists. Callers must test for it and treat it like a missing server
// entry.
ServerConfig* Servers() { return ConfigCenter::self ? ConfigCenter::self->GetServerConfig() : nullptr; }

// The game-server entry for a platform kind: 1 the chat service, 5 a guest, anything else the IM
// service's.
const ServerInfo* GameServerFor(std::int32_t kind) {
    ServerConfig* servers = Servers();
    if (servers == nullptr) return nullptr;
    // Kind 0 (no platform) also ends at the IM entry, so PreConnect without a stored record
    // connects to that server.
    const ServerType type = kind == kPlatformChat    ? kServerTypeChat
                            : kind == kPlatformGuest ? kServerTypeGuest
                                                     : kServerTypeIm;
    return servers->GetCurrentServer(type);
}

// Gives the session a list of just this one host. It does not connect by itself: PreConnect calls
// Connect afterwards, and the log-in goes on to RequestAuth.
void SetSessionHost(const std::string& host, int port) {
    ZoCSSocketService::GetInstance()->SetHostInfoVec({ZoHostInfo(host.c_str(), port, kGameServerTimeOut)});
}

// A one-button message without a handler. Nothing waits for the press, so the caller carries on at
// once; use ShowBox when the flow depends on the answer.
void ShowPlain(std::int32_t text) {
    if (PopupGUI::self != nullptr) PopupGUI::self->ShowMessage(kMessageTypePopUpQu, {UIText(text)}, kMessageButtonOk);
}

}  // namespace

const Talum::RTTI LoginUIComp::sRTTI("LoginUIComp", &Talum::GUIComponent::sRTTI);

namespace {
// Kept outside the component, so it outlives the component and its scene. TryAutoLogin clears it
// on the first pass, and from then on the stored record starts no log-in until ResetFirstEnter
// sets it again.
bool sFirstEnter = true;
}  // namespace

LoginUIComp::LoginUIComp() = default;

// Both services keep a plain pointer to this component, which would dangle once it is gone. The
// comparison leaves a callback alone that another object has registered in the meantime.
LoginUIComp::~LoginUIComp() {
    ResourceUpdateService* update = ResourceUpdateService::GetInstance();
    if (update->mCallback == this) update->mCallback = nullptr;
    if (ZoCSSocketService::Exists() && ZoCSSocketService::GetInstance()->mCallBack == this)
        ZoCSSocketService::GetInstance()->mCallBack = nullptr;
}

void LoginUIComp::ResetFirstEnter() { sFirstEnter = true; }

// Whole milliseconds, with the rest cut off: 1500999 microseconds give 1500.
std::uint64_t LoginUIComp::NowMilliseconds() {
    return static_cast<std::uint64_t>(MainQueue::Get()->nowMicros() / 1000);
}

// The result can be null, so each caller tests it. OnFinalize passes true to have the page built;
// later steps pass false and skip the page work when there is none.
LoginGUIImpl* LoginUIComp::GetLoginPage(bool create) {
    if (PanelCenter::self == nullptr) return nullptr;
    return ZoDynamicCast<LoginGUIImpl>(PanelCenter::self->GetPanel(LoginGUIImpl::kPanelType, create));
}

// A kind2 of -1 means no second button. The handlers see 0 for the first button and 1 for the
// second. Without the popup object nothing is shown and the handler is not called.
void LoginUIComp::ShowBox(std::uint32_t type, std::vector<std::string> texts, std::int32_t kind1, std::int32_t kind2,
                          void (LoginUIComp::*handler)(int, void*)) {
    if (PopupGUI::self == nullptr) return;
    PopupGUI::self->ShowMessage(type, std::move(texts), kind1, kind2,
                                new ZoMemberSlot2<LoginUIComp, int, void*>(this, handler));
}

// ---- Scene start and end ----

void LoginUIComp::OnFinalize() {
    Talum::GUIComponent::OnFinalize();
    // The page outlives the scene, so its owner and its panels are set here instead of being taken
    // as they were left.
    if (LoginGUIImpl* page = GetLoginPage(true)) {
        page->SetOwner(this);
        page->ShowQPlatforms(false);
        page->Show(false);
    }
    // Must come before CheckLogo, which sets the flag to true when there is no logo to play.
    // Clearing it afterwards would leave DealAfterLogo waiting for a logo that never ends.
    mLogoDone = false;
    const bool logo = CheckLogo();
    const bool update = CheckUpdate();
    // If either check has started something, its end carries the flow on through ExitLogo, the
    // update answer or UpdateFinished. Going on here as well would start the log-in too early.
    if (!logo && !update) ContinueLogin();
    if (Talum::GUIManager::self != nullptr) {
        Talum::Event hide(Talum::kEventTypeEntity, GameEvent_HideWebView);
        Talum::GUIManager::self->OnEvent(&hide);
    }
}

void LoginUIComp::OnDestroy() {
    Talum::GUIComponent::OnDestroy();
    if (PanelCenter::self != nullptr) {
        // Leaving the scene must not build a page, hence false. The owner goes first so that the
        // buttons stop reporting to this component, then the panels are put back for the next
        // visit.
        if (LoginGUIImpl* page = GetLoginPage(false)) {
            page->SetOwner(nullptr);
            page->Hide(false);
            page->ShowQPlatforms(true);
            page->ShowStartPanel(false);
        }
    }
    if (ZoCSSocketService::Exists() && ZoCSSocketService::GetInstance()->mCallBack == this)
        ZoCSSocketService::GetInstance()->mCallBack = nullptr;
    ResourceUpdateService* update = ResourceUpdateService::GetInstance();
    if (update->mCallback == this) update->mCallback = nullptr;
}

bool LoginUIComp::CheckLogo() {
    WorldData* world = World();
    // The flag sits in the world data and is cleared below, so coming back to this scene does not
    // play the logo again.
    if (!world->mLogoPending) {
        mLogoDone = true;
        return false;
    }
    if (PanelCenter::self != nullptr) {
        if (LogoUIImpl* logo = ZoDynamicCast<LogoUIImpl>(PanelCenter::self->GetPanel(PanelType_Logo, true))) {
            logo->SetLoginComp(this);
            logo->StartOrvoLogo();
        }
    }
    // CreateSystemFont fills in the path. If it stays empty, the font in use is left as it is.
    std::string path;
    SystemUtil::CreateSystemFont(kSystemFont, path);
    if (!path.empty()) ZoConfig::ReplaceSysFont(0, path);
    // Connects while the logo is still on screen, so that the connection can be under way before
    // the log-in needs it.
    PreConnect();
    world->mLogoPending = false;
    return true;
}

bool LoginUIComp::CheckUpdate() {
    WorldData* world = World();
    if (!world->mUpdateCheckPending) return false;
    // Cleared at once, because OnLoginError calls this method after every refusal: a second call
    // must not start another check unless OnAuthFailed has asked for one.
    world->mUpdateCheckPending = false;
    // On a repeated check the answer of the last one is still marked as given. Without this reset
    // DealAfterLogo could go on with the old answer.
    mUpdateInfoAnswered = false;
    world->mUpdateState = kUpdateChecking;
    InitResourceUpdate();
    // Without an update server the update step has ended already.
    if (world->mUpdateState == kUpdateChecking) ResourceUpdateService::GetInstance()->RequestUpdateInfo();
    return true;
}

void LoginUIComp::PreConnect() {
    LoginRet record;
    const std::int32_t kind = CvPlatformUtil::GetIns()->GetPlatformRecord(record);
    const ServerInfo* server = GameServerFor(kind);
    // A missing entry just means no early connection. OnLoginPlatform looks the server up again
    // and tells the player if there is none.
    if (server == nullptr) return;
    SetSessionHost(server->mHost, server->mPort);
    ZoCSSocketService::GetInstance()->Connect();
}

void LoginUIComp::InitResourceUpdate() {
    ServerConfig* servers = Servers();
    const ServerInfo* server = servers ? servers->GetCurrentServer(kServerTypeUpdate) : nullptr;
    if (server == nullptr) {
        UpdateFinished(false);
        return;
    }
    ResourceUpdateService* update = ResourceUpdateService::GetInstance();
    const std::string version = WorldHooks::Get() != nullptr ? WorldHooks::Get()->Version() : update->GetVersion();
    update->Init(ZoHostInfo(server->mHost.c_str(), server->mPort, kUpdateServerTimeOut), version);
    // Set before CheckUpdate sends its request, so that the answer finds its way to
    // RequestUpdateInfoSuccess or RequestUpdateInfoFailure.
    update->mCallback = this;
}

// ---- After logo and update check ----

void LoginUIComp::ExitLogo() {
    ++mExitLogoCalls;
    mLogoDone = true;
    DealAfterLogo();
}

// Stores the answer even while the logo is still playing; DealUpdateInfo reads it once both are
// done. The fields must be filled before DealAfterLogo is called, since that call may act on them
// immediately.
void LoginUIComp::RequestUpdateInfoSuccess(const UpdateInfo& info) {
    mUpdateInfoAnswered = true;
    mUpdateInfoOk = true;
    mUpdateInfo = info;
    if (info.updateType == 2) World()->mNewestVersion = info.fileName;
    DealAfterLogo();
}

void LoginUIComp::RequestUpdateInfoFailure(RequestUpdateInfoError error) {
    mUpdateInfoAnswered = true;
    mUpdateInfoOk = false;
    mUpdateInfoError = error;
    DealAfterLogo();
}

// Called from both ends, and whichever comes second moves the flow on. If the answer arrives
// during the logo, mLogoDone is false and nothing happens; ExitLogo then finds the answer and
// continues. A finished update state stands in for the answer when no request was sent.
void LoginUIComp::DealAfterLogo() {
    if (mLogoDone && (mUpdateInfoAnswered || World()->mUpdateState == kUpdateFinished)) ContinueLogin();
}

void LoginUIComp::ContinueLogin() {
    if (Talum::Entity* entity = GetEntity()) {
        Talum::Event music(Talum::kEventTypeEntity, GameEvent_PlayMusic);
        entity->OnEvent(&music);
    }
    // "Checking" here means that an answer has come but has not been acted on yet. In any other
    // state the update step is behind us, and the log-in starts directly if the game's config is
    // there.
    if (World()->mUpdateState == kUpdateChecking) {
        mLoginStep = 1;
        DealUpdateInfo();
    } else if (ConfigCenter::self != nullptr && ConfigCenter::self->GetVeyGameConfig() != nullptr) {
        mLoginStep = 2;
        TryAutoLogin();
    } else {
        UpdateFinished(false);
    }
}

// Type 2 asks for a new app, type 3 downloads resources, and any other type means there is nothing
// to update. A failed request does not block the log-in, except for the one error that refuses
// this version.
void LoginUIComp::DealUpdateInfo() {
    if (mUpdateInfoOk) {
        if (mUpdateInfo.updateType == 2) {
            PerpareForUpdateAPP();
        } else if (mUpdateInfo.updateType == 3) {
            PerpareForDowning();
        } else {
            UpdateFinished(false);
        }
        return;
    }
    if (mUpdateInfoError == kRequestUpdateInfo104) {
        // The update server refuses this version: the flow stops here.
        ShowPlain(kTextUpdateRefused);
        return;
    }
    UpdateFinished(false);
}

void LoginUIComp::PerpareForUpdateAPP() {
    // Copied because the box is answered later: a new update answer may overwrite mUpdateInfo by
    // then, and OnUpdateApp must open the address the box was shown for.
    mUpdateAppUrl = mUpdateInfo.fileName;
    ShowBox(kMessageTypeUpdate, {UIText(kTextAppUpdate), UIText(kTextAppUpdateTitle)}, kMessageButtonUpdate,
            mUpdateInfo.updateFlag != 0 ? kMessageButtonUpdateLater : -1, &LoginUIComp::OnUpdateApp);
}

void LoginUIComp::OnUpdateApp(int button, void*) {
    ++mUpdateAppCalls;
    mLastUpdateAppResult = button;
    if (button == 0 && !mUpdateAppUrl.empty()) SystemUtil::OpenWebView(mUpdateAppUrl);
    // The update step ends once, whatever was pressed.
    if (World()->mUpdateState != kUpdateFinished) UpdateFinished(false);
}

void LoginUIComp::PerpareForDowning() {
    // Remembered beyond this call, since UpdateFailureDeal chooses its boxes by it: non-zero lets
    // the player put the update off, 0 does not.
    mUpdateOptional = mUpdateInfo.updateFlag;
    if (mUpdateOptional != 0) {
        ShowBox(kMessageTypeUpdate, {UIText(kTextDownload), UIText(kTextUpdateTitle)}, kMessageButtonUpdate,
                kMessageButtonUpdateLater, &LoginUIComp::OnConfrimDowning);
    } else {
        StartDowning();
    }
}

// Also answers the boxes of UpdateFailureDeal, so a retry takes the same path as the first
// download. Forced boxes have no second button and offer no way to the branch that skips the
// update.
void LoginUIComp::OnConfrimDowning(int button, void*) {
    if (button == 0) {
        StartDowning();
    } else if (button == 1) {
        UpdateFinished(false);
    }
}

void LoginUIComp::StartDowning() {
    ResourceUpdateService::GetInstance()->StartUpdateResource();
    // From this state on OnUpdate drives the service and moves the bar. It stays set through
    // failures and retries until UpdateFinished ends the step.
    World()->mUpdateState = kUpdateDownloading;
    if (LoginGUIImpl* page = GetLoginPage(false)) page->ShowUpdateProgress(true);
}

// Only notes the outcome: 1 for success, 2 for failure, 0 for nothing new. OnUpdate picks it up
// and does the page and box work.
void LoginUIComp::ResourceUpdateSuccess() { mDownloadResult = 1; }

void LoginUIComp::ResourceUpdateFailure(ResourceUpdateError error) {
    mDownloadResult = 2;
    mDownloadError = error;
}

void LoginUIComp::OnUpdate(float seconds) {
    Talum::GUIComponent::OnUpdate(seconds);
    if (World()->mUpdateState == kUpdateDownloading) {
        // A download the worker finished is installed here, on the main thread; nothing else would.
        ResourceUpdateService::GetInstance()->Update();
        if (LoginGUIImpl* page = GetLoginPage(false))
            page->SetUpdateProgress(ResourceUpdateService::GetInstance()->GetUpdateProgress());
    }
    // Taken and cleared before it is acted on, so that one outcome is handled once and clearing it
    // afterwards cannot wipe a newer one.
    const std::int32_t result = mDownloadResult;
    mDownloadResult = 0;
    if (result == 2) {
        UpdateFailureDeal(mDownloadError);
    } else if (result == 1) {
        UpdateSuccessDeal();
    }
    UpdateLoginWaiting();
}

void LoginUIComp::UpdateSuccessDeal() {
    if (LoginGUIImpl* page = GetLoginPage(false)) page->ShowUpdateProgress(false);
    UpdateFinished(true);
}

// Download errors and broken packages each have an optional and a forced box, all of them leading
// back to OnConfrimDowning. For any other error a retry is not offered and the log-in goes on
// without the update. The bar is hidden first; StartDowning shows it again, reset to 0.
void LoginUIComp::UpdateFailureDeal(std::int32_t error) {
    if (LoginGUIImpl* page = GetLoginPage(false)) page->ShowUpdateProgress(false);
    const bool optional = mUpdateOptional != 0;
    if (error == kUpdateErrDownload) {
        if (optional) {
            ShowBox(kMessageTypeUpdate, {UIText(kTextDownloadRetry), UIText(kTextUpdateTitle)}, kMessageButtonConfirm,
                    kMessageButtonLater, &LoginUIComp::OnConfrimDowning);
        } else {
            ShowBox(kMessageTypeUpdate, {UIText(kTextDownloadForced), UIText(kTextUpdateTitle)}, kMessageButtonResend,
                    -1, &LoginUIComp::OnConfrimDowning);
        }
    } else if (error == kUpdateErrMd5 || error == kUpdateErrUnzip || error == kUpdateErrFileList) {
        if (optional) {
            ShowBox(kMessageTypeUpdate, {UIText(kTextPackageRetry), UIText(kTextUpdateTitle)}, kMessageButtonConfirm,
                    kMessageButtonLater, &LoginUIComp::OnConfrimDowning);
        } else {
            ShowBox(kMessageTypeUpdate, {UIText(kTextPackageForced), UIText(kTextUpdateTitle)}, kMessageButtonRetry, -1,
                    &LoginUIComp::OnConfrimDowning);
        }
    } else {
        UpdateFinished(false);
    }
}

// Ends the update step for all outcomes; reload is true only after an installed download. The
// order matters: the update version is loaded before the reload, and the tables are judged after
// it, so the warning speaks of the data now in use.
void LoginUIComp::UpdateFinished(bool reload) {
    if (WorldHooks::Get() != nullptr) WorldHooks::Get()->LoadUpdateVersion();
    World()->mUpdateState = kUpdateFinished;
    if (reload && WorldHooks::Get() != nullptr) WorldHooks::Get()->ProcessUpdateLoad(true);
    if (ConfigCenter::self != nullptr && !ConfigCenter::self->IsUsable()) ShowPlain(kTextTablesBroken);
    // Has to be set before the log-in starts, because LoginGameSuccess ignores finished data in
    // any other step.
    mLoginStep = 2;
    TryAutoLogin();
}

// ---- Platform log-in ----

void LoginUIComp::TryAutoLogin() {
    LoginGUIImpl* page = GetLoginPage(false);
    if (page != nullptr) page->ShowTips();
    CvPlatformUtil* bridge = CvPlatformUtil::GetIns();
    const std::int32_t woken = bridge->mWokenPlatform;
    if (sFirstEnter) {
        sFirstEnter = false;
        if (woken == kPlatformGuest) return;
        // The platform that opened the app goes before the stored record, which may belong to
        // another account or platform.
        if (woken != kPlatformNone) {
            TryExpectLogin();
            return;
        }
        LoginRet record;
        const std::int32_t kind = bridge->GetPlatformRecord(record);
        ubxLog("LoginUIComp: stored record of platform %d, flag %d\n", int(kind), int(record.flag));
        // Without a record, or with a guest's, the player chooses by button. A chat record flagged
        // eFlag_Cp_Refreshed logs in straight from the record, one flagged eFlag_Cp_AccessExpired
        // has its token refreshed first, and any other flag starts a full log-in with the same
        // platform.
        if (kind == kPlatformNone || kind == kPlatformGuest) {
            if (page != nullptr) page->ShowQPlatforms(true);
        } else if (record.flag == eFlag_Succ || record.flag == eFlag_Cp_Refreshed) {
            bridge->LoginFromRecord(record);
        } else if (record.flag == eFlag_Cp_AccessExpired) {
            bridge->JqRefreshCpToken();
        } else {
            OnLoginPlatform(kind);
        }
        return;
    }
    // On later visits the stored record is not consulted, so a player who has come back to this
    // scene can pick another platform.
    if (woken == kPlatformGuest) return;
    TryExpectLogin();
    if (woken == kPlatformNone && page != nullptr) page->ShowQPlatforms(true);
}

void LoginUIComp::TryExpectLogin() {
    CvPlatformUtil* bridge = CvPlatformUtil::GetIns();
    // Both tests are needed: GameEvent_AppWokenUp also leads here, and being woken again must not
    // disturb a platform that is already logged in.
    if (bridge->GetLoginPlatform() == kPlatformNone && bridge->mWokenPlatform != kPlatformNone)
        TryLoginPlatform(bridge->mWokenPlatform);
}

void LoginUIComp::TryLoginPlatform(std::int32_t kind) {
    CvPlatformUtil* bridge = CvPlatformUtil::GetIns();
    LoginRet record;
    const std::int32_t stored = bridge->GetPlatformRecord(record);
    // A record of another platform is logged out before the new log-in. Having no record counts as
    // different too, so the log-out is then called as well; a record of the same kind is kept.
    if (stored != kind) bridge->LogoutPlatform();
    OnLoginPlatform(kind);
}

void LoginUIComp::OnLoginPlatform(std::int32_t kind) {
    const ServerInfo* server = GameServerFor(kind);
    if (server == nullptr) {
        // A developer's text: players see the plain refusal.
        ubxLog("LoginUIComp: no game server for platform %d\n", int(kind));
        if (PopupGUI::self != nullptr) {
            if (IsDeveloperMarkerOn("EnableGMCmd")) {
                PopupGUI::self->ShowMessage(kMessageTypePopUpQu, {kNoServerText}, kMessageButtonOk);
            } else {
                ShowPlain(kTextLoginIncomplete);
            }
        }
        if (LoginGUIImpl* page = GetLoginPage(false)) page->ShowQPlatforms(true);
        return;
    }
    if (WorldHooks::Get() != nullptr) WorldHooks::Get()->SetChooseServer(server->mName + server->mHost);
    // The host must be in place before the platform log-in starts, because its success leads to
    // RequestAuth, which sends to whatever host the session holds.
    SetSessionHost(server->mHost, server->mPort);
    // A log-in the player starts anew gets the full number of redirects again.
    mRedirectCount = 0;
    CvPlatformUtil::GetIns()->LoginPlatform(kind);
}

void LoginUIComp::RequestAuth() {
    ZoCSSocketService* session = ZoCSSocketService::GetInstance();
    CvPlatformUtil* bridge = CvPlatformUtil::GetIns();
    // ReqAuth is not given the open id as an argument, so the session has to hold it before the
    // call. OnAuthSuccess reads it back from the same field.
    session->mOpenId = bridge->mAuthData.openId;
    // The token goes to the server as it is and is never logged.
    std::string token = bridge->mAuthData.tokens[kTokenAccess].text;
    session->ReqAuth(0, 0, static_cast<int>(token.size()), &token[0], nullptr, 0);
    // Lets the session report to this component. OnAuthFailed takes the registration back, as do
    // OnDestroy and the destructor, so each new attempt has to register again.
    session->mCallBack = this;
}

// The platform has accepted the player, and the account log-in begins. The request goes out first;
// the remaining calls do not wait for its answer.
void LoginUIComp::OnPlatLoginSuccess() {
    RequestAuth();
    if (WorldHooks::Get() != nullptr) WorldHooks::Get()->ProcessLoginLoad();
    GameNetHandler::GetInstance()->ReSendPushInfo();
    CvPlatformUtil::GetIns()->RegisterPay();
    if (LoginGUIImpl* page = GetLoginPage(false)) page->ShowLoading();
}

void LoginUIComp::OnPlatLoginFailed(const loginRet_& ret) {
    // A failed guest registration gets no message: the guest id is reset so that the next try
    // starts with a new one. In every case the buttons come back below.
    if (ret.flag == eFlag_Guest_RegisterFailed) {
        CvPlatformUtil::GetIns()->ResetGuestID();
    } else if (const std::int32_t text = PlatformFailureText(ret.flag)) {
        ShowPlain(text);
    }
    if (LoginGUIImpl* page = GetLoginPage(false)) page->ShowQPlatforms(true);
}

// ---- Account log-in ----

void LoginUIComp::OnAuthSuccess() {
    mRedirectCount = 0;
    LoginGUIImpl* page = GetLoginPage(false);
    if (page != nullptr) page->HideBlack();
    // Hands the id the session holds after authentication back to the platform bridge, so that
    // both work with the same one.
    CvPlatformUtil::GetIns()->SetOpenId(ZoCSSocketService::GetInstance()->mOpenId);
    if (page != nullptr) page->ShowQPlatforms(false);
    GameNetHandler* hub = GameNetHandler::GetInstance();
    // Their answer, or failure, marks base-information part 4 (event 248). Like the rest of the
    // log-in, the session asks it for no page.
    hub->ReqNotice(kLoginNoticeKind);
    hub->LoginSuccess();
    if (PhotoCreator::sInstance != nullptr) PhotoCreator::sInstance->mQuality = kJpegQuality;
}

void LoginUIComp::OnAuthFailed(int code, const char* text) {
    // This code is a redirect and not a refusal; the text names the new server. A null text
    // becomes an empty host, which then goes through the same host check as any other.
    if (code == -14) {
        RedirectGameSvr(text != nullptr ? text : "");
        return;
    }
    OnAuthFailed(code);
}

void LoginUIComp::RedirectGameSvr(const std::string& text) {
    // Splits at the first colon: "gs:9000" gives host "gs" and port 9000. "gs" alone, "gs:" and
    // "gs:70000" all leave port 0, which below means the port of the current platform's own server
    // entry.
    const std::size_t colon = text.find(':');
    const std::string host = colon == std::string::npos ? text : text.substr(0, colon);
    int port = 0;
    if (colon != std::string::npos && colon + 1 < text.size()) port = std::atoi(text.c_str() + colon + 1);
    if (port < 0 || port > 65535) port = 0;
    // A redirect may only lead to a game server the game knows, and only a few times in a row:
    // anything else is taken as a refusal.
    ServerConfig* servers = Servers();
    if (servers == nullptr || !servers->IsGameServerHost(host) || mRedirectCount >= kMaxRedirects) {
        ubxLog("LoginUIComp: redirect to \"%s\" refused\n", host.c_str());
        // Calls the overload without text. The one with text would take -14 as a redirect again
        // and come straight back here.
        OnAuthFailed(-14);
        return;
    }
    ++mRedirectCount;
    const ServerInfo* entry = GameServerFor(CvPlatformUtil::GetIns()->GetLoginPlatform());
    const int entryPort = entry != nullptr ? entry->mPort : 0;
    SetSessionHost(host, port != 0 ? port : entryPort);
    // The connection to the old server is dropped before the request is repeated, so that the
    // request goes to the host just set.
    ZoCSSocketService::GetInstance()->Close(false);
    RequestAuth();
}

void LoginUIComp::OnAuthFailed(int code) {
    ++mLoginFailCount;
    ZoCSSocketService* session = ZoCSSocketService::GetInstance();
    if (code >= 1) {
        ++mNetFailCount;
        // Codes from 1 up are connection failures, counted separately from refusals. The first
        // three show a plain message; from the fourth on the player is offered the website.
        if (mNetFailCount <= 3) {
            ShowPlain(kTextServerUnreachable);
        } else {
            ShowBox(kMessageTypePopUpQu, {UIText(kTextNetErrorWebsite)}, kMessageButtonYes, kMessageButtonLater,
                    &LoginUIComp::OnGotoWebsite);
        }
    } else {
        std::string message;
        const std::int32_t text = RefusalText(code);
        if (text == 0) {
            // The server's own text, bounded and cut on a character boundary.
            char bounded[kMaxServerText] = {};
            GameNetHandlerUtil::PutText(bounded, sizeof bounded, session->mErrMsg);
            // If nothing of the server's text is left after bounding, a general refusal is shown
            // instead of an empty box.
            message = bounded[0] != '\0' ? std::string(bounded) : UIText(kTextLoginRefused);
        } else {
            message = UIText(text);
        }
        ubxLog("LoginUIComp: the log-in was refused (%d): %s\n", code, message.c_str());
        ShowBox(kMessageTypePopUpQu, {message}, kMessageButtonOk, -1, &LoginUIComp::OnLoginError);
    }
    // These three codes call for a new update check, so the buttons are not brought back here.
    // Pressing OK on the box runs OnLoginError, whose CheckUpdate finds the flag set and leads
    // through the update step back to the log-in.
    if (code == -7 || code == -8 || code == -9) {
        World()->mUpdateCheckPending = true;
    } else {
        if (LoginGUIImpl* page = GetLoginPage(false)) page->ShowQPlatforms(true);
        // Must follow ShowQPlatforms, which enables the buttons: the other way round it would undo
        // the lock that the waiting time puts on them.
        CheckLoginWaiting();
    }
    if (session->mCallBack == this) session->mCallBack = nullptr;
}

// Runs after each refusal box but has an effect only if OnAuthFailed has asked for a new check.
// Otherwise CheckUpdate returns at once and the player stays at the buttons.
void LoginUIComp::OnLoginError(int, void*) { CheckUpdate(); }

void LoginUIComp::OnGotoWebsite(int button, void*) {
    if (button != 0) return;
    GameBaseConfig* base = ConfigCenter::self ? ConfigCenter::self->GetGameBaseConfig() : nullptr;
    if (base == nullptr) return;
    std::string url = base->GetText(10);
    // Puts the update version in place of the first "#ver#", five characters long: with version
    // "1.2", "page?v=#ver#" becomes "page?v=1.2". Text without the mark is opened unchanged.
    const std::size_t mark = url.find("#ver#");
    if (mark != std::string::npos)
        url.replace(mark, 5, WorldHooks::Get() != nullptr ? WorldHooks::Get()->UpdateVersion() : "");
    SystemUtil::OpenWebView(url);
}

void LoginUIComp::Login(const std::string&, const std::string&) {}

// ---- Waiting time ----

void LoginUIComp::CheckLoginWaiting() {
    GameBaseConfig* base = ConfigCenter::self ? ConfigCenter::self->GetGameBaseConfig() : nullptr;
    // The wait is looked up by the number of failures, so callers must raise mLoginFailCount
    // first. A result below 1 means no wait, and the buttons stay usable.
    mWaitTime = base != nullptr ? base->GetWaitingTime(mLoginFailCount) : 0;
    if (mWaitTime < 1) return;
    if (LoginGUIImpl* page = GetLoginPage(false)) {
        page->EnablePlatformBtn(false);
        page->ShowWaitingTime(true);
    }
    mWaitStart = NowMilliseconds();
    mWaiting = true;
}

void LoginUIComp::UpdateLoginWaiting() {
    if (!mWaiting) return;
    const std::uint64_t now = NowMilliseconds();
    // The comparison guards the unsigned subtraction: if the clock stood before the start, the
    // difference would wrap to a huge number and end the wait at once. Part seconds are dropped,
    // so 1999 ms count as 1.
    mWaitElapsed = now > mWaitStart ? static_cast<std::int32_t>((now - mWaitStart) / 1000) : 0;
    LoginGUIImpl* page = GetLoginPage(false);
    // With a wait of 10 the page shows 11 at first and 1 when 10 seconds have passed; at 11
    // elapsed seconds the buttons are enabled again. The number shown therefore never reaches 0.
    if (mWaitTime < mWaitElapsed) {
        if (page != nullptr) {
            page->EnablePlatformBtn(true);
            page->ShowWaitingTime(false);
        }
        mWaitStart = 0;
        mWaiting = false;
    } else if (page != nullptr) {
        page->SetWaitingTime(mWaitTime - mWaitElapsed + 1);
    }
}

// ---- The player's data ----

void LoginUIComp::LoginGameSuccess() {
    GameNetHandler* hub = GameNetHandler::GetInstance();
    // Called whenever a part of the player's data reports in, in whatever order. While one of the
    // five flags is missing it just returns, and the call after the last part gets through.
    for (int part = 1; part <= 5; ++part) {
        if (!hub->GetBaseInfoFlag(part)) return;
    }
    // EnterWaitLogin raises the step to 3, so a late or repeated progress event does not open the
    // start panel or send the two requests again.
    if (mLoginStep != 2) return;
    hub->DisarmLoginWait();
    EnterWaitLogin();
    hub->ReqWhetherDiamondChanged();
    hub->ReqGetLumeoShareStatus();
}

void LoginUIComp::EnterWaitLogin() {
    mLoginStep = 3;
    if (LoginGUIImpl* page = GetLoginPage(false)) page->ShowStartPanel(true);
}

void LoginUIComp::LoginGameFailed() {
    // The account was accepted but its data did not come, so the session is closed and the step
    // stays at or returns to 2, ready for another try.
    ZoCSSocketService::GetInstance()->Close(false);
    mLoginStep = 2;
    ShowPlain(kTextLoginDataFailed);
    if (LoginGUIImpl* page = GetLoginPage(false)) page->ShowQPlatforms(true);
    ++mLoginFailCount;
    // Comes after the count was raised and after ShowQPlatforms enabled the buttons, since it
    // looks the wait up by the one and locks the other.
    CheckLoginWaiting();
}

void LoginUIComp::EnterFinished() {
    mLoginStep = 4;
    if (Player* player = SignedInPlayer()) {
        PetSystem* pets = player->GetPetSystem();
        NoticeSystem* notices = player->GetNoticeSystem();
        if (pets != nullptr && notices != nullptr && pets->GetNewbieStage() <= 1) notices->SetWord(0);
        // Both must hold: value 4 not above 0 and flag 10 not set. Such a player goes to the
        // tutorial and returns before mMainEntered is set; anyone else, and also a missing player
        // object, goes on to the lobby.
        if (player->GetAchValue(4) <= 0 && !player->GetNewPlayerFlag(10)) {
            ubxLog("LoginUIComp: a new player: the first tutorial\n");
            EnterFirstTutorial();
            return;
        }
        player->SavePlayerPersistentInfo(kTipsKey, "0");
    }
    ubxLog("LoginUIComp: entering the lobby\n");
    World()->mMainEntered = true;
    if (WorldHooks::Get() != nullptr) WorldHooks::Get()->EnterMain();
}

void LoginUIComp::EnterFirstTutorial() {
    // The page makes way for the tutorial. When the tutorial reports its end, OnEvent asks for a
    // battle, and the battle's start event then enters the game.
    if (LoginGUIImpl* page = GetLoginPage(false)) page->Hide(false);
    if (VeyTutorial::self != nullptr) VeyTutorial::self->StartAction(kFirstTutorial);
}

// ---- Events ----

void LoginUIComp::OnEvent(Talum::Event* event) {
    Talum::GUIComponent::OnEvent(event);
    // The ids below are read as entity events only. Some cases also cast the event's data by id,
    // so an event of another type must not get through.
    if (event == nullptr || event->mType != Talum::kEventTypeEntity) return;
    switch (event->mID) {
        case GameEvent_LoginProgress:
            LoginGameSuccess();
            break;
        case GameEvent_LoginDataFailed:
            LoginGameFailed();
            break;
        case GameEvent_HideWebView:
            KestrelWebHandler::GetIns()->ShowWebView(false);
            break;
        case GameEvent_NoticesAnswered:
            // The flag has to be set before the check that follows: if the notices are the last
            // part to arrive, LoginGameSuccess would otherwise miss it, and no further event might
            // come.
            GameNetHandler::GetInstance()->SetGetInfoMapValue(4, 1);
            LoginGameSuccess();
            break;
        case GameEvent_BattleStarted:
            if (event->mData != nullptr && PlayerData::self != nullptr) {
                std::int32_t value = 0;
                // The sender must supply at least four bytes. Copying them makes no demand on how
                // the data is aligned.
                std::memcpy(&value, event->mData, sizeof value);
                PlayerData::self->userGameVO.battleId = value;
            }
            if (WorldHooks::Get() != nullptr) WorldHooks::Get()->EnterGame();
            break;
        case GameEvent_TutorialActionOver:
            GameNetHandler::GetInstance()->ReqStartBattle({}, 0, false);
            break;
        case GameEvent_PlatformLoginSucceeded:
            OnPlatLoginSuccess();
            break;
        case GameEvent_PlatformLoginFailed:
            if (event->mData != nullptr) {
                // The cast relies on the sender passing a LoginRet with this event. Without data a
                // default one is used, so the buttons still come back.
                OnPlatLoginFailed(*static_cast<const LoginRet*>(event->mData));
            } else {
                OnPlatLoginFailed(LoginRet());
            }
            break;
        case GameEvent_AppWokenUp:
            TryExpectLogin();
            break;
        case GameEvent_HolidayChanged:
            if (LoginGUIImpl* page = GetLoginPage(false)) page->UpdateBgFrame();
            break;
        default:
            break;
    }
}

// Builds the format first: "%%" yields a percent sign and "%d" the decimals, so 2 gives "%.2f" and
// 3.14159 becomes "3.14". The result is cut to 63 characters if a large number of decimals would
// make it longer.
std::string GetString(float value, int decimals) {
    char format[16];
    std::snprintf(format, sizeof format, "%%.%df", decimals);
    char out[64];
    std::snprintf(out, sizeof out, format, double(value));
    return out;
}

}  // namespace VeyGame
