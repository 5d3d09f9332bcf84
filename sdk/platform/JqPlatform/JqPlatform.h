#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "CpMessageObjects.h"
#include "JqPlatformObserver.h"
#include "JqPlatformRecords.h"

// The platform SDK's facade: start-up, the observer and the wake-up data that waited for it, the
// log-ins on the chat app, the IM app or as a guest, the stored log-in record, the pf accessors,
// event reports and the SDK switches. Results come later through the observer; without one they
// are dropped, except wake-up data, which waits in the user defaults. Main thread.
class JqPlatform {
public:
    static constexpr const char* kVersion = "2.3.4i";
    static constexpr const char* kStatisticsVersion = "1.4.2";
    static constexpr const char* kDefaultChannel = "9528";

    virtual ~JqPlatform() = default;

    // The facade, made on the first call, which also switches crash reporting on, clears the
    // per-run keys, sends the device information, registers the jobs and the background clock.
    static JqPlatform* GetInstance();

    // The platform of the current log-in (0 none): "currentPlatformType" at start, the platform
    // asked for at log-in, a saved record's platform; the server frame clears it on a failed step.
    int32_t GetCurrentPlatform();
    void SetCurrentPlatform(int32_t platform);
    // The register channel the platform server announced; empty until then.
    std::string GetRegisterChannelId();
    void SetRegisterChannelId(const std::string& channel);

    JqPlatformObserver* GetObserver() const;
    // Stores the observer (not owned); a non-null one hears the saved wake-up record, or else the
    // share code of the stored platform.
    void JqSetObserver(JqPlatformObserver* observer);
    // Permissions asked for at the next IM log-in (0x00FFFFFF: all).
    void JqSetPermission(int32_t mask);
    // record := the stored log-in of the current platform with its expiry mark in the flag
    // (1006, 1007, 2007, 2008, 4001); returns its platform, 0 (and a prepared record) when none.
    int32_t JqGetLoginRecord(LoginRet& record);
    // Starts a log-in through the platform's back-end; the answer comes through OnLoginNotify.
    // Unknown platforms are stored and get no answer.
    void JqLogin(int32_t platform);
    // Resumes the stored log-in: a guest record is reported as it is, a chat record with an expired
    // access token is refreshed, a valid one checked with the server, anything else reported -2.
    void JqLoginWithLocalInfo();
    // Forgets the current log-in (the stored record stays) and hides the notice line; always true.
    bool JqLogout();
    // adopt: the log-in of the last wake-up link becomes the current one (false when there is none
    // or it is incomplete); otherwise that log-in is discarded.
    bool JqSwitchUser(bool adopt);
    // Refreshes the chat app's token of the stored record; the answer (2005 or 2006) comes through
    // OnLoginNotify. Nothing for other platforms or when the permission table forbids it.
    void JqRefreshCpToken();
    std::string JqGetGuestID();
    // The next guest log-in registers a new guest.
    void JqResetGuestID();
    // The pf and pf key of the server's last update, else of the stored record; empty when none.
    std::string JqGetPf();
    std::string JqGetPfKey();
    // The pay token's validity in seconds; 172800 when not announced or 0.
    int32_t JqGetPaytokenValidTime();

    // Installs the crash reporter (or removes it) and configures the analytics and statistics SDKs.
    void JqEnableCrashReport(bool crashReport, bool statisticsCapture);
    // Called by the crash reporter at crash time, on the crashed thread: attaches the observer's
    // extra text. Returns 1.
    static int ExtCrashMessage();
    // An event to the analytics SDK (pairs with an empty key or value dropped) and, with the log-in
    // kind as "loginType", to the statistics SDK.
    void JqReportEvent(const std::string& name, std::vector<KVPair>& params, bool realTime);
    // The same with the single pair "evtBody"; a null body reports nothing.
    void JqReportEvent(const char* name, const char* body, bool realTime);
    // Whether the SDK's log also goes to the console.
    void JqOpenNexoLog(bool on);
    std::string JqGetVersion() const { return kVersion; }
    void JqLogPlatformSDKVersion();
    // The app's channel, "9528" when none is configured.
    std::string JqGetChannelId() const;
    // The server's register channel, else the second piece of a pf of at least three "-" pieces.
    std::string JqGetRegisterChannelId();

    // Notices, ads and the in-game browser; screen work runs on the main queue.
    // Shows the due notices of the stored log-in's user of a type and scene (any scene when empty):
    // pop-ups one at a time, line notices in the scrolling line. Nothing while the switch is off.
    void JqShowNotice(_eMSG_NOTICETYPE type, const std::string& scene);
    // The due notices of the stored log-in's user of a type and scene (any scene when empty), as
    // records; empty while the notice switch is off.
    std::vector<NoticeInfo> JqGetNoticeData(_eMSG_NOTICETYPE type, const std::string& scene);
    // Hides the scrolling notice line at the next pump.
    void JqHideScrollNotice();
    // Shows the stored pause ads as the ad card at once (type is not read); nothing while the ad
    // switch is off, without pause ads, or while another pop-up is shown.
    void JqShowAD(const _eADType& type);
    // Closes the pop-up shown now, whatever it is (type is not read).
    void JqCloseAD(const _eADType& type);
    // The listener of ad-button taps (not owned; null for none).
    void JqSetADObserver(JqADObserver* observer);
    JqADObserver* GetADObserver() const;
    // Opens the in-game browser on url at the next pump (in the open one, when one is open).
    void JqOpenUrl(const std::string& url);
    // Opens the activity centre with params appended to its query; false for params over 256
    // characters, which open nothing.
    bool JqOpenZmsCenter(const std::string& params);
    static constexpr size_t kMaxZmsParamsLength = 256;

    // Whether the chat app (1) or the IM app (2) is installed; guest (5) always. Registers the
    // chat app id ("CpAppID") with the chat-app SDK first, whatever the platform.
    bool JqIsPlatformInstalled(int32_t platform);

    // Shares through the log-in back-ends: the chat app's for the Chirpix calls, the IM app's for
    // the Ko calls, whoever is logged in. The outcome comes through OnShareNotify; false when the
    // back-end refused at once (a guest log-in, a missing app, a denied permission). Byte buffers are
    // not kept; a length of 0 or less means none. Chat scenes: 0 a chat, 1 the friends' feed; IM
    // scenes: 1 the social space, 2 a friend.
    // An app message to a chat (scene 0).
    bool JqSendToChirpix(const std::string& title, const std::string& desc, const std::string& mediaTag,
                         const uint8_t* thumb, int32_t thumbLength, const std::string& messageExt);
    // An app message with a link; nothing while the permission table denies "JqSendToChirpix".
    bool JqSendToChirpixWithUrl(int32_t scene, const std::string& title, const std::string& desc,
                                const std::string& url, const std::string& mediaTag, const uint8_t* image,
                                int32_t imageLength, const std::string& messageExt);
    bool JqSendToChirpixWithPhoto(int32_t scene, const std::string& mediaTag, const uint8_t* image,
                                  int32_t imageLength);
    bool JqSendToChirpixWithPhoto(int32_t scene, const std::string& mediaTag, const uint8_t* image, int32_t imageLength,
                                  const std::string& messageExt, const std::string& messageAction);
    // A music message; unused is not read, messageExt travels as the message's ext.
    bool JqSendToChirpixWithMusic(int32_t scene, const std::string& title, const std::string& desc,
                                  const std::string& musicUrl, const std::string& musicDataUrl,
                                  const std::string& mediaTag, const uint8_t* thumb, int32_t thumbLength,
                                  const std::string& unused, const std::string& messageExt);
    bool JqSendToKo(int32_t scene, const std::string& title, const std::string& desc, const std::string& url,
                    const uint8_t* preview, int32_t previewLength);
    bool JqSendToKoWithPhoto(int32_t scene, const uint8_t* image, int32_t imageLength);
    // imageUrl: a file whose bytes become the preview when it exists, else the preview's address.
    bool JqSendToKoWithMusic(int32_t scene, const std::string& title, const std::string& desc,
                             const std::string& musicUrl, const std::string& musicDataUrl, const std::string& imageUrl);

    // Feedback through the back-end of the stored log-in's platform; the answer comes through
    // OnFeedbackNotify. Nothing goes out without a log-in.
    void JqFeedback(const std::string& game, const std::string& text);
    void JqFeedback(const std::string& text);

    // Profiles and game friends of the stored log-in on the IM app or the chat app; the answer
    // comes through OnRelationNotify. False when nothing went out.
    bool JqQueryKoMyInfo();
    bool JqQueryKoGameFriendsInfo();
    bool JqQueryCpMyInfo();
    bool JqQueryCpGameFriendsInfo();

    // Game messages through the platform server; the answer comes through OnShareNotify. Texts
    // are UTF-8 and NUL-terminated; the friend, title, summary, target and picture (IM), the
    // friend, title, description and media id (chat), and the friend, title and content (card)
    // are required: a null one sends nothing and answers false. Other null texts are left out.
    bool JqSendToKoGameFriend(int act, const unsigned char* fopenid, const unsigned char* title,
                              const unsigned char* summary, const unsigned char* targetUrl, const unsigned char* imgUrl,
                              const unsigned char* previewText, const unsigned char* gameTag,
                              const unsigned char* extInfo);
    bool JqSendToKoGameFriend(int act, const unsigned char* fopenid, const unsigned char* title,
                              const unsigned char* summary, const unsigned char* targetUrl, const unsigned char* imgUrl,
                              const unsigned char* previewText, const unsigned char* gameTag);
    bool JqSendToCpGameFriend(const unsigned char* fopenid, const unsigned char* title, const unsigned char* desc,
                              const unsigned char* mediaId, const unsigned char* messageExt,
                              const unsigned char* mediaTagName, const unsigned char* extNexoInfo);
    bool JqSendToCpGameFriend(const unsigned char* fopenid, const unsigned char* title, const unsigned char* desc,
                              const unsigned char* mediaId, const unsigned char* messageExt,
                              const unsigned char* mediaTagName);
    // A card in a chat friend's game centre: a text card unless typeInfo renders a typed part;
    // the button only when it renders. Neither object is kept.
    bool JqSendMessageToChirpyGameCenter(const unsigned char* fopenid, const unsigned char* title,
                                         const unsigned char* content, CpMessageTypeInfo* typeInfo,
                                         CpMessageButton* button, const unsigned char* extInfo);

    // The IM app binds a group or adds a friend, when the permission table allows "JqSendToKo".
    void JqBindKoGroup(const unsigned char* unionId, const unsigned char* unionName, const unsigned char* zoneId,
                       const unsigned char* signature);
    void JqAddGameFriendToKo(const unsigned char* fopenid, const unsigned char* remark,
                             const unsigned char* description);
    // Whether the chat app (1) or the IM app (2) takes app-to-app requests; guest (5) always.
    bool JqIsPlatformSupportApi(int32_t platform);
    // The installed IM app's version number.
    int JqGetIphoneKoVersion();

    // The players near the device's next position fix; the answer comes through OnLocationNotify.
    void JqGetNearbyPersonInfo();
    // Reports the device's next position fix through OnLocationGotNotify and to the server.
    bool JqGetLocationInfo();
    // Clears the player's stored position on the server (OnLocationNotify); false when nothing went
    // out.
    bool JqCleanLocation();

    // Tests: forgets the observer and the register channel, and takes the current platform from the
    // user defaults again.
    void Reset();

    // Tests: the next GetInstance makes a new facade and runs the start-up work again.
    static void DiscardForTests();

    static JqPlatform* m_pInst;

private:
    JqPlatform();

    mutable std::mutex mLock;
    int32_t m_permission = 0x00FFFFFF;
    JqPlatformObserver* m_observer = nullptr;
    JqADObserver* m_adObserver = nullptr;
    std::string m_registerChannelId;
    int32_t m_platform = ePlatform_None;
};
