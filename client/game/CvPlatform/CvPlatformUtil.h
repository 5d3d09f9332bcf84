#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace VeyGame {

// The wake-up record the bridge hands over with game event 371: the account that woke the game.
struct WakeupRet {
    std::int32_t flag = 0;
    std::int32_t platform = 0;
    std::string mediaTagName;
    std::string openId;
    std::string description;
    std::string lang;
    std::string country;
    std::string messageExt;
    std::vector<std::pair<std::string, std::string>> extInfo;
};

// The SDK's stored log-in record.
struct LoginRet {
    // -1 when nothing is stored.
    std::int32_t platform = -1;
    std::string openId;
};

// One message the bridge would hand to the chat or IM service (no such service exists here).
struct SentShare {
    enum Kind { kPhotoToChirpy, kPhotoToKo, kMsgToKo };
    Kind kind = kPhotoToChirpy;
    std::int32_t scene = 0;
    std::string title;
    std::string text;
    std::string url;
    std::vector<std::uint8_t> bytes;
};

// Token slots of the current log-in.
enum TTokenType : std::int32_t {
    kTokenOther = 0,    // any SDK token type not listed below; not read
    kTokenSlot1 = 1,    // SDK type 4
    kTokenSlot2 = 2,    // SDK type 5
    kTokenAccess = 3,   // SDK types 1, 3, 6: sent to the game server; the pay open key off the IM service
    kTokenPay = 4,      // SDK type 2: the pay open key on the IM service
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

// The bridge to the platform SDK. So far it counts the calls the game's frame makes into it, keeps
// the log-in state the game reads, and records what it would send to the chat and IM services.
class CvPlatformUtil {
public:
    // The bridge, made on first use.
    static CvPlatformUtil* GetIns();
    // Deletes the bridge; the next GetIns makes a new one.
    static void Release();

    // Starts the SDK at the end of start-up.
    void InitPlatform() { ++mInitCalls; }
    // Polls the SDK's results once a frame, even while the game is halted.
    void Update(float seconds) {
        mLastUpdate = seconds;
        ++mUpdateCalls;
    }
    // The application came back to the foreground.
    void GameResume() { ++mResumeCalls; }
    // The platform the game is logged in with; 0 when none.
    std::int32_t GetLoginPlatform() const { return mLoginPlatform; }

    // The waking platform, set before game event 371 is posted; cleared by a new platform log-in.
    std::int32_t mWakeupPlatform = 0;
    // Fills record with the SDK's stored log-in and returns its platform kind (-1 when none).
    std::int32_t GetLoginRecord(LoginRet& record) const {
        record = mStoredLogin;
        return record.platform;
    }
    // Forgets the platform log-in and its tokens.
    void Logout() {
        ++mLogoutCalls;
        mLoginPlatform = 0;
        mStoredLogin = LoginRet();
    }

    // Whether the logged-in platform can send photo messages.
    bool SupportPhotoMsg() const { return mSupportPhoto; }
    // A photo with a text to the chat service; scene 0 a friend, 1 the friends feed.
    void SendPhoto2Chirpy(int scene, const std::string& text, const std::uint8_t* data, const int& length);
    // A photo to the IM service (scene 1 or 2).
    void SendPhoto2Ko(int scene, const std::string& text, const std::uint8_t* data, const int& length);
    // A link message with a thumbnail to the IM service; extra is not passed on. Nothing while no
    // platform is logged in.
    void SendMsg2Ko(int scene, const std::string& title, const std::string& description,
                    const std::string& url, const std::string& extra, const std::uint8_t* image,
                    const int& length);

    LoginRet mStoredLogin;
    bool mSupportPhoto = false;
    std::int32_t mLogoutCalls = 0;
    std::vector<SentShare> mSent;

    // ---- The current log-in as the account log-in sends and renews it ----
    void SetOpenId(const std::string& openId) { mAuthData.openId = openId; }
    // Stores text in slot with its time; adjust (issue times from the SDK's expiries) is not
    // applied in this build.
    void SetToken(TTokenType slot, const std::string& text, std::int32_t time, bool adjust) {
        (void)adjust;
        mAuthData.tokens[slot] = TAuthData::Token{text, time};
    }
    // The SDK's channel id as a number; 0 while there is no SDK.
    std::int32_t GetChannelID() { return 0; }
    // Forgets the current log-in and logs the platform out.
    void LogoutPlatform() {
        Logout();
        mAuthData = TAuthData();
    }
    TAuthData mAuthData;
    // The account log-in reply's platform value; -1 until the first account log-in.
    std::int32_t mAccountValue = -1;
    bool mShareEnabled = false;

    std::int32_t mInitCalls = 0;
    std::int32_t mUpdateCalls = 0;
    std::int32_t mResumeCalls = 0;
    float mLastUpdate = 0.0f;
    std::int32_t mLoginPlatform = 0;

private:
    CvPlatformUtil() = default;
};

}  // namespace VeyGame
