#pragma once

#include <cstdint>
#include <string>

#include "JqPlatformRecords.h"

namespace VeyGame {

class CvPlatformObserver;

// Token slots of the current log-in.
enum TTokenType : std::int32_t {
    kTokenOther = 0,   // any SDK token type not listed below; not read
    kTokenSlot1 = 1,   // SDK type 4
    kTokenSlot2 = 2,   // SDK type 5
    kTokenAccess = 3,  // SDK types 1, 3, 6: sent to the game server; the pay open key off the IM service
    kTokenPay = 4,     // SDK type 2: the pay open key on the IM service
    kTokenSlotCount = 5,
};

// The game's copy of the current log-in: platform kind (0 none, 1 chat service, 2 IM service,
// 5 guest), open id and five token slots, each a token text and its issue time (seconds).
struct TAuthData {
    struct Token {
        std::string text;
        std::int32_t time = 0;
    };
    std::int32_t platform = 0;
    std::string openId;
    Token tokens[kTokenSlotCount];
};

// The game's only way to the platform SDK. It owns the current log-in, the sharing switch and a
// watchdog against SDK log-ins that never answer; SDK results reach the game as game events from
// Update, on the main thread. Made on first use and kept for the run.
class CvPlatformUtil {
public:
    // Seconds the watchdog waits for the SDK after the game returns to the foreground.
    static constexpr float kWatchdogSeconds = 5.0f;

    static CvPlatformUtil* GetIns();
    // Deletes the bridge and its observer (tests, shut-down); the next GetIns makes a new one.
    static void Release();
    virtual ~CvPlatformUtil();

    // At start-up: sharing allowed, SDK log off, observer installed, permissions, crash reports.
    void InitPlatform();
    // Once per frame with the frame's game time: delivers at most one SDK result, then runs the
    // watchdog.
    void Update(float dt);
    // The game came back to the foreground: the watchdog starts.
    void GameResume();
    // The SDK's stored log-in record; returns its platform kind (0 none).
    std::int32_t GetPlatformRecord(LoginRet& record);
    void LoginPlatform(std::int32_t kind);
    // Logs in from a stored record (flag 0 or 2005): true, GameEvent_PlatformLoginSucceeded; any other flag: false,
    // GameEvent_PlatformLoginFailed.
    bool LoginFromRecord(LoginRet& record);
    void JqRefreshCpToken();
    // Forgets the current log-in and logs the SDK out.
    void LogoutPlatform();
    void DelTokens();
    void ResetGuestID();
    bool HasInstalled(std::int32_t kind);
    void SetOpenId(const std::string& openId) { mAuthData.openId = openId; }
    // Stores text in slot with its issue time computed from the expiry time the SDK gives when
    // adjust is set.
    void SetToken(TTokenType slot, const std::string& text, std::int32_t time, bool adjust);
    // The product's application id on the chat service (platform 1) or the IM service.
    std::string GetAppID();
    // The SDK's channel id as a number.
    std::int32_t GetChannelID();
    // True when the invitation was handed to the chat or IM app (false while sharing is off).
    bool InviteFriendWith(const std::string& title, const std::string& desc, const std::string& url,
                          const std::string& mediaTag, const std::uint8_t* thumb, std::int32_t thumbLen);
    // The sends below do nothing (0) while sharing is off, except SendPhoto2Ko.
    int SendMsg2Chirpy(const std::string& title, const std::string& desc, const std::string& mediaTag,
                       const std::uint8_t* thumb, std::int32_t thumbLen, const std::string& messageExt);
    // The image URL is not passed on.
    int SendMsg2Ko(std::int32_t scene, const std::string& title, const std::string& desc, const std::string& url,
                   const std::string& imageUrl, const std::uint8_t* thumb, std::int32_t thumbLen);
    int SendPhoto2Chirpy(std::int32_t scene, const std::string& mediaTag, const std::uint8_t* image,
                         std::int32_t imageLen);
    // The text is not passed on.
    int SendPhoto2Ko(std::int32_t scene, const std::string& text, const std::uint8_t* image, std::int32_t imageLen);
    bool SupportPhotoMsg() const { return mAuthData.platform == 1 || mAuthData.platform == 2; }
    void SendFeedback(const std::string& first, const std::string& second);
    void ReportEvent(const std::string& name, const std::string& body, bool realTime);
    // Share bookkeeping of a delivered share answer: reports the share the game asked for.
    void ProcessShareNotify(const ShareRet& ret);
    // Registers the payment session of the current platform with the payment SDK; nothing without
    // a platform. Called after every platform log-in.
    void RegisterPay();
    // Starts a purchase of the store's productId under the server's payItem number.
    // Whether a Pay now would reach the payment service: one within a second of the last is ignored
    // by it without an answer.
    bool TakesAPayNow();
    void Pay(const std::string& productId, const std::string& payItem);
    // What a purchase takes from the layers above the bridge, each registered by its layer: the
    // payment bridge's custom pf text (empty when unset), and the store control's answer to a
    // store that cannot pay.
    static std::string (*sCustomPfSource)();
    static void (*sPayUnavailable)();
    // The request hub's share report (registered when the hub is made; unset, a share reports
    // nothing) and the page registry's root view controller, the purchase page's parent (null
    // when unset).
    static void (*sShareReport)(int shareId, bool flag);
    static void* (*sRootViewSource)();

    // The platform the game is logged in with; 0 when none.
    std::int32_t GetLoginPlatform() const { return mAuthData.platform; }
    CvPlatformObserver* GetObserver() const { return mObserver; }
    float GetWatchdog() const { return mWatchdog; }
    void SetWatchdog(float seconds) { mWatchdog = seconds; }

    TAuthData mAuthData;
    // The account log-in reply's platform value; -1 until the first account log-in.
    std::int32_t mAccountValue = -1;
    bool mShareEnabled = false;
    // Platform kind of the last wake-up by the IM or chat app; 0 none.
    std::int32_t mWokenPlatform = 0;
    // Payment session values.
    std::string mOpenKey;
    std::string mSessionId;
    std::string mSessionType;
    // What the pending share is for: 0 none, 1 the in-game web page, 2 the weekly-contest invitation.
    std::int32_t mSharePurpose = 0;

private:
    CvPlatformUtil();

    CvPlatformObserver* mObserver;  // owned
    float mWatchdog = 0.0f;
};

// Posts a game event (kind 10, both flags set) to the entity manager, or to the GUI manager.
void PostPlatformEvent(std::int32_t id, void* data, bool toGUI = false);
// The token slot of an SDK token type; type 6 only counts for a live log-in answer.
TTokenType TokenSlotOf(std::int32_t sdkType, bool liveAnswer);

}  // namespace VeyGame
