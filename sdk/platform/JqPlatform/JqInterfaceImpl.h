#pragma once

#include <cstdint>
#include <string>

#include "JqPlatformRecords.h"

// The base of the three log-in back-ends and their registry: one long-lived object per platform
// (chat app 1, IM app 2, guest 5), each knowing the app id under which its platform knows the game.
// It holds the default of every operation a back-end may override, the entry of URLs through which
// another app opened the game, the common steps after a log-in was stored and the refusal of shares
// in guest mode. Texts that may be absent are empty. Main thread.
class JqInterfaceImpl {
public:
    virtual ~JqInterfaceImpl() = default;

    // The app id of this back-end's platform; empty when not configured.
    const std::string& appID() const { return mAppID; }
    void setAppID(const std::string& appID) { mAppID = appID; }

    // Creates, each only once, the chat, the IM and the guest back-end; they live for the run.
    static void createAllInstance();
    // The back-end of the stored log-in's platform, or of the platform last asked for when nothing
    // is stored; null for none.
    static JqInterfaceImpl* getLoginInstance();
    // The back-end of platform (1, 2 or 5), null for any other; remembers platform as the fallback.
    static JqInterfaceImpl* getLoginInstance(int32_t platform);
    // The platform last asked for through getLoginInstance(platform); 0 at first.
    static int32_t platformID();

    // Whether ret has an open id and tokens that still hold; an empty open id sets its flag to -1,
    // an expired token its expiry flag.
    static bool isRetCorrect(LoginRet& ret);

    // Reports the device and the account once per open id: nothing for an empty open id or the
    // one reported last ("currentReportOpenId").
    static void UploadDeviceInfo(const std::string& openId);
    static void doUploadDeviceInfo(const std::string& openId);

    // Fills tokens, pf and pf key of ret from a launch URL; the base leaves ret as it is. The chat
    // and IM back-ends hide it with their own.
    static void generateLoginInfoByUrl(LoginRet& ret, const std::string& url);

    // The ids of the IM app and the chat app as senders of URLs (settings VEYGAME_KO_APP_SENDER
    // and VEYGAME_CP_APP_SENDER); only their links may log the player in.
    static std::string KoAppSender();
    static std::string CpAppSender();
    static bool isLoginAppSender(const std::string& sourceApplication);

    // Tests: forgets platformID (the objects stay, as in a run).
    static void ResetForTests();

    // Starts a log-in with the IM permission mask; the base does nothing.
    virtual void doAuth(uint32_t permission);
    // A URL through which the app sourceApplication (empty when unknown) opened the game: becomes
    // wake-up data for the observer (or the user defaults until there is one) and a URL log-in.
    // The base always answers true.
    virtual bool doHandleOpenURL(const std::string& url, const std::string& sourceApplication);
    // Examines the log-in a URL carries (0, 3001 to 3004) and keeps it in the keychain item
    // "kUrlLoginInfo". Only a link sent by the IM or chat app is adopted (3002) or refreshes the
    // stored log-in (3004); another sender's log-in answers 3003 and is only kept.
    int32_t parseUrl(const std::string& url, const std::string& sourceApplication);
    // The log-in record a URL carries: flag -1 and platform 0 for an empty text.
    LoginRet getLoginInfoByUrl(const std::string& url);
    // Refreshes stored's tokens in place (and pf and pf key when both are given) from fromUrl of
    // the same open id; stores nothing.
    void updateLogin(LoginRet& stored, const LoginRet& fromUrl);
    // The common steps after a log-in: the ad query for its open id and "kNexoLoginSuccessed". The
    // back-ends store the record first and then call this.
    virtual void saveLoginInfo(const LoginRet& ret);

    // Shares: the base answers handleShareWhenGuest and does nothing else. A back-end's share first
    // calls the base and gives up with false when it answers false. Images are not owned; a length
    // of 0 or less means none.
    virtual bool sendAppContent(int32_t scene, const std::string& title, const std::string& desc,
                                const std::string& url, const uint8_t* imgData, int32_t imgDataLen);
    virtual bool sendAppContent(int32_t scene, const std::string& title, const std::string& desc,
                                const std::string& url, const std::string& mediaTagName, const uint8_t* imgData,
                                int32_t imgDataLen, const std::string& messageExt);
    virtual bool sendShareUrlContent(int32_t scene, const std::string& title, const std::string& desc,
                                     const std::string& url, const std::string& mediaTagName, const uint8_t* imgData,
                                     int32_t imgDataLen, const std::string& messageExt);
    virtual bool sendPhotoContent(int32_t scene, const std::string& mediaTagName, const uint8_t* imgData,
                                  int32_t imgDataLen);
    virtual bool sendPhotoContent(int32_t scene, const std::string& mediaTagName, const uint8_t* imgData,
                                  int32_t imgDataLen, const std::string& messageExt, const std::string& messageAction);
    virtual bool sendAudioContent(int32_t scene, const std::string& title, const std::string& desc,
                                  const std::string& musicUrl, const std::string& musicDataUrl,
                                  const std::string& imgUrl);
    virtual bool sendAudioContent(int32_t scene, const std::string& title, const std::string& desc,
                                  const std::string& musicUrl, const std::string& musicDataUrl, const uint8_t* imgData,
                                  int32_t imgDataLen);
    virtual bool sendAudioContent(int32_t scene, const std::string& title, const std::string& desc,
                                  const std::string& musicUrl, const std::string& musicDataUrl, const uint8_t* imgData,
                                  int32_t imgDataLen, const std::string& mediaTagName, const std::string& messageExt);

    // False, after telling the observer (-7 to OnShareNotify), when the current platform is the
    // guest's; true otherwise.
    bool handleShareWhenGuest();
    // Whether the facade's current platform is the guest's.
    bool isGuest();

    // Sends the feedback command; answers true when it was NOT sent.
    virtual bool feedBack(const std::string& context, const std::string& text);
    // Sets (or appends) a token of the stored record and stores it; chat access tokens and codes
    // (3 and 4) are refused, and each platform takes only its own kinds. timestamp: seconds since
    // 1970.
    virtual void setToken(const std::string& unused, int32_t type, const std::string& value, int32_t timestamp);
    // Gives the stored record (when there is one) a new open id.
    virtual void setOpenID(const std::string& openId);
    // The base does nothing.
    virtual void bindGroup(const std::string& signature, const std::string& unionId, const std::string& zoneId,
                           const std::string& appDisplayName);
    virtual void addFriend(const std::string& openId, const std::string& remark, const std::string& description,
                           const std::string& subId);
    // The base answers true and does nothing.
    virtual bool joinGroup(const std::string& groupKey);

protected:
    JqInterfaceImpl() = default;

    // Tell the observer, when there is one, a log-in outcome or a share result of platform; the
    // record's other texts are empty and it has no tokens.
    static void NotifyLogin(int32_t platform, int32_t flag, const std::string& desc);
    static void NotifyShare(int32_t platform, int32_t flag);

private:
    std::string mAppID;
};
