#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Entity/Component/GUI/GUIComponent.h"
#include "KestrelWebCallback.h"
#include "ResourceUpdateService.h"
#include "ZoVormdSocketServiceCallBack.h"

struct loginRet_;

namespace VeyGame {

class LoginGUIImpl;

// The component that drives the log-in scene (the world entity "DFLogin"): the studio logo, the
// resource-update check and its prompts, the platform log-in (buttons, stored record, wake-up by the
// IM or chat app), the account log-in on the game-server session with its retries and waiting
// times, the arrival of the player's base information, the start panel and the hand-over to the
// first tutorial or the lobby. It drives the log-in page (page type 22) and the logo page (page
// type 1) and is the log-in callback of the game-server session and of the resource-update client.
// Main thread only; the download's results, which come from the download's thread, are only
// recorded and acted on in the next OnUpdate.
class LoginUIComp : public Talum::GUIComponent,
                    public ZoVormdSocketServiceCallBack,
                    public ResourceUpdateServiceCallback,
                    public KestrelWebCallback {
public:
    static const Talum::RTTI sRTTI;

    // Redirects in a row the log-in follows before it counts as a refusal.
    static constexpr std::int32_t kMaxRedirects = 3;
    // Longest refusal text shown, in bytes (cut on a character boundary).
    static constexpr std::size_t kMaxServerText = 128;

    LoginUIComp();
    ~LoginUIComp() override;

    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    Talum::Component* Clone() const override { return new LoginUIComp(); }
    void OnEvent(Talum::Event* event) override;
    // Scene start: the page, the logo, the update check; continues at once when neither runs.
    void OnFinalize() override;
    void OnDestroy() override;
    // The download's progress and result, then the waiting time.
    void OnUpdate(float seconds) override;

    // ResourceUpdateServiceCallback.
    void ResourceUpdateSuccess() override;
    void ResourceUpdateFailure(ResourceUpdateError error) override;
    void RequestUpdateInfoSuccess(const UpdateInfo& info) override;
    void RequestUpdateInfoFailure(RequestUpdateInfoError error) override;
    // ZoVormdSocketServiceCallBack.
    void OnAuthSuccess() override;
    // -14 is a redirect ("host:port"); every other code goes on to OnAuthFailed(code).
    void OnAuthFailed(int code, const char* text) override;
    void OnAuthFailed(int code) override;
    int DoUpdateSig() override { return 0; }
    // KestrelWebCallback: nothing here.
    void OnWebFailedLoaded(int) override {}
    void OnWebFinishLoaded() override {}
    void OnWebAccessClient(const char*) override {}

    // From the log-in page.
    void TryLoginPlatform(std::int32_t kind);
    void EnterFinished();
    // The developer panel's account log-in; does nothing.
    void Login(const std::string& account, const std::string& password);
    // From the logo page.
    void ExitLogo();

    // Message-box callbacks (button 0 first, 1 second).
    void OnConfrimDowning(int button, void* data);
    void OnUpdateApp(int button, void* data);
    void OnGotoWebsite(int button, void* data);
    void OnLoginError(int button, void* data);

    bool CheckLogo();
    bool CheckUpdate();
    void PreConnect();
    void InitResourceUpdate();
    void DealAfterLogo();
    void ContinueLogin();
    void DealUpdateInfo();
    void PerpareForUpdateAPP();
    void PerpareForDowning();
    void StartDowning();
    void UpdateSuccessDeal();
    void UpdateFailureDeal(std::int32_t error);
    void UpdateFinished(bool reload);
    void TryAutoLogin();
    void TryExpectLogin();
    void OnLoginPlatform(std::int32_t kind);
    void OnPlatLoginSuccess();
    void OnPlatLoginFailed(const loginRet_& ret);
    void RedirectGameSvr(const std::string& text);
    void CheckLoginWaiting();
    void UpdateLoginWaiting();
    void LoginGameSuccess();
    void LoginGameFailed();
    void EnterWaitLogin();
    void EnterFirstTutorial();

    // The log-in page, or null when the registry cannot build it.
    static LoginGUIImpl* GetLoginPage(bool create);
    // The run's first TryAutoLogin reads the stored record; tests start a fresh run with this.
    static void ResetFirstEnter();
    // Milliseconds of the monotonic clock that the waiting time runs on.
    static std::uint64_t NowMilliseconds();

    std::int32_t mLoginStep = 0;
    std::string mUpdateAppUrl;
    std::int32_t mUpdateOptional = 0;
    bool mUpdateInfoOk = false;
    std::int32_t mUpdateInfoError = 0;
    UpdateInfo mUpdateInfo;
    bool mUpdateInfoAnswered = false;
    bool mLogoDone = false;
    std::int32_t mLoginFailCount = 0;
    std::int32_t mNetFailCount = 0;
    std::uint64_t mWaitStart = 0;
    bool mWaiting = false;
    std::int32_t mWaitTime = 0;
    std::int32_t mWaitElapsed = 0;
    std::int32_t mDownloadResult = 0;
    std::int32_t mDownloadError = 0;
    // Redirects followed since the last log-in started.
    std::int32_t mRedirectCount = 0;

    // Counted for the pages' tests.
    std::int32_t mExitLogoCalls = 0;
    std::int32_t mUpdateAppCalls = 0;
    std::int32_t mLastUpdateAppResult = -1;

private:
    // Starts the account log-in on the session with the bridge's open id and access token.
    void RequestAuth();
    // A message box whose button calls handler on this component.
    void ShowBox(std::uint32_t type, std::vector<std::string> texts, std::int32_t kind1, std::int32_t kind2,
                 void (LoginUIComp::*handler)(int, void*));
};

// The value printed with decimals digits after the point ("%.2f" for 2).
std::string GetString(float value, int decimals);

}  // namespace VeyGame
