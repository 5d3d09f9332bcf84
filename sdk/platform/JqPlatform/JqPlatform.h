#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "JqPlatformObserver.h"
#include "JqPlatformRecords.h"

// The platform SDK's facade: log-in with the chat app, the IM app or as a guest, the stored log-in
// record, sharing, feedback and event reports. Results come later through the observer, from the
// main queue's next pump. On this platform the other apps are settings: VEYGAME_JQ_INSTALLED lists
// the installed ones ("1", "2" or "1,2"; a guest log-in always works), and SetLoginAnswer scripts
// the next answer of a platform. The log-in record is kept by JqAuthRecord.
class JqPlatform {
public:
    // One message handed to the chat or IM app.
    struct SentMessage {
        enum Kind { kToChirpix, kToKo, kToChirpixWithPhoto, kToKoWithPhoto, kToChirpixWithUrl };
        Kind kind = kToChirpix;
        int32_t scene = 0;
        std::string title;
        std::string desc;
        std::string url;
        std::string mediaTag;
        std::string messageExt;
        std::string messageAction;
        std::vector<uint8_t> bytes;
    };

    // The facade, made on first call: it takes the current platform from the user defaults and
    // moves older guest items once.
    static JqPlatform* GetInstance();

    // The platform of the current log-in (0 none): "currentPlatformType" at start, the platform
    // asked for at log-in, a saved record's platform; the server frame clears it on a failed step.
    int32_t GetCurrentPlatform();
    void SetCurrentPlatform(int32_t platform);
    // The register channel the platform server announced; empty until then.
    std::string GetRegisterChannelId();
    void SetRegisterChannelId(const std::string& channel);

    JqPlatformObserver* GetObserver();
    // Switches the SDK's log.
    void JqOpenNexoLog(bool on);
    // Stores the observer (not owned); answers that came while there was none go to it now.
    void JqSetObserver(JqPlatformObserver* observer);
    // Permissions asked for at the next IM log-in.
    void JqSetPermission(int32_t mask);
    void JqEnableCrashReport(bool reporter, bool statistics);
    // record := the stored log-in of the current platform with its expiry mark in the flag
    // (1006, 1007, 2007, 2008, 4001); returns its platform, 0 (and a prepared record) when none.
    int32_t JqGetLoginRecord(LoginRet& record);
    // Starts a log-in; the answer comes through OnLoginNotify. Unknown platforms get no answer.
    void JqLogin(int32_t platform);
    // Forgets the current log-in (the stored record stays for its platform); always true.
    bool JqLogout();
    // Refreshes the chat app's token of the stored record; the answer (2005 or 2006) comes through
    // OnLoginNotify. Nothing for other platforms.
    void JqRefreshCpToken();
    std::string JqGetGuestID();
    // The next guest log-in registers a new guest.
    void JqResetGuestID();
    // Whether the chat app (1) or the IM app (2) is installed; guest (5) always.
    bool JqIsPlatformInstalled(int32_t platform);
    bool JqSendToChirpix(const std::string& title, const std::string& desc, const std::string& mediaTag,
                         const uint8_t* thumb, int32_t thumbLength, const std::string& messageExt);
    // A link message through the chat app: scene 0 a chat, 1 the friends' feed.
    bool JqSendToChirpixWithUrl(int32_t scene, const std::string& title, const std::string& desc,
                                const std::string& url, const std::string& mediaTag, const uint8_t* image,
                                int32_t imageLength, const std::string& messageAction);
    bool JqSendToKo(int32_t scene, const std::string& title, const std::string& desc, const std::string& url,
                    const uint8_t* preview, int32_t previewLength);
    bool JqSendToChirpixWithPhoto(int32_t scene, const std::string& mediaTag, const uint8_t* image,
                                  int32_t imageLength, const std::string& messageExt,
                                  const std::string& messageAction);
    bool JqSendToKoWithPhoto(int32_t scene, const uint8_t* image, int32_t imageLength);
    void JqFeedback(const std::string& game, const std::string& text);
    void JqReportEvent(const std::string& name, const std::string& body, bool realTime);
    // The app's channel, "9528" when none is configured.
    std::string JqGetChannelId();
    // The pay token's validity in seconds; 172800 when not announced.
    int32_t JqGetPaytokenValidTime();
    std::string JqGetPf();
    std::string JqGetPfKey();

    // The messages handed to the other apps so far, in order.
    std::vector<SentMessage> SentMessages();
    void ClearSentMessages();
    // The answer of the next log-in on platform, in place of the built-in one.
    void SetLoginAnswer(int32_t platform, const LoginRet& answer);
    // Tests: forgets the observer, scripted answers, queued answers, sent messages and the register
    // channel, and takes the current platform from the user defaults again.
    void Reset();

private:
    JqPlatform();

    // Delivers through the observer at the main queue's next pump, or when one is set.
    void Deliver(std::function<void(JqPlatformObserver*)> answer);
    LoginRet BuiltInAnswer(int32_t platform);
    void Share(SentMessage message, int32_t platform);
    // Stores a successful answer as the platform's log-in, as the back-ends do.
    void SaveLogin(const LoginRet& answer);

    std::mutex mLock;
    JqPlatformObserver* mObserver = nullptr;
    std::vector<std::function<void(JqPlatformObserver*)>> mWaiting;  // answers without an observer
    std::map<int32_t, LoginRet> mScripted;
    std::vector<SentMessage> mSent;
    int32_t mPermission = 0x00FFFFFF;
    bool mLogOn = false;
    bool mCrashReport = false;
    int32_t m_platform = ePlatform_None;
    std::string m_registerChannelId;
};
