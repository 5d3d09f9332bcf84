#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "CpApi.h"
#include "JqInterfaceImpl.h"

class CpMediaMessage;
class Picture;

// The chat-app back-end (platform 1); its app id is the Info.plist "CpAppID". It asks the chat
// app for authorisation through the chat-app SDK, hands the code of the chat app's reply to the
// platform server, stores the finished log-in, turns the chat app's launch and show-message
// requests into wake-up records, and shares app, link, picture and music messages. Each log-in it
// starts carries a fresh random state, and only an authorisation reply that returns that state
// while the log-in waits sends its code to the server. Main thread.
class CpInterface : public JqInterfaceImpl, public CpApiDelegate {
public:
    // The permissions asked of the chat app.
    static constexpr const char* kAuthScope = "snsapi_userinfo,snsapi_friend,snsapi_message";

    CpInterface();

    // Logs the app id and registers it with the chat-app SDK.
    void doInit();
    // Sends the authorisation request, or reports 2000 (not installed) or 2001 (too old).
    void doAuth(uint32_t permission) override;
    bool doHandleOpenURL(const std::string& url, const std::string& sourceApplication) override;
    // Stores a finished chat log-in and asks for the pf update when pf, pf key or the pay token
    // changed.
    void saveLoginInfo(const LoginRet& ret) override;
    // Fills the tokens, pf and pf key that a chat-app launch URL carries: the code always, and the
    // access and refresh tokens when it carries "atoken".
    static void generateLoginInfoByUrl(LoginRet& ret, const std::string& url);

    using JqInterfaceImpl::sendAppContent;
    using JqInterfaceImpl::sendAudioContent;
    using JqInterfaceImpl::sendPhotoContent;
    bool sendAppContent(int32_t scene, const std::string& title, const std::string& desc, const std::string& url,
                        const std::string& mediaTagName, const uint8_t* imgData, int32_t imgDataLen,
                        const std::string& messageExt) override;
    bool sendShareUrlContent(int32_t scene, const std::string& title, const std::string& desc, const std::string& url,
                             const std::string& mediaTagName, const uint8_t* imgData, int32_t imgDataLen,
                             const std::string& messageExt) override;
    bool sendPhotoContent(int32_t scene, const std::string& mediaTagName, const uint8_t* imgData, int32_t imgDataLen,
                          const std::string& messageExt, const std::string& messageAction) override;
    bool sendAudioContent(int32_t scene, const std::string& title, const std::string& desc, const std::string& musicUrl,
                          const std::string& musicDataUrl, const uint8_t* imgData, int32_t imgDataLen,
                          const std::string& mediaTagName, const std::string& messageExt) override;

    void onReq(BaseReq& request) override;
    void onResp(BaseResp& response) override;

    // Wraps the message in a share request (with the stored chat open id) and sends it.
    void sendCpRequest(const std::shared_ptr<CpMediaMessage>& message, int32_t scene);
    // Whether the chat app is installed and supports the interface; else tells OnShareNotify
    // (2000 or 2001).
    bool checkCpSupportOrNot();
    // A copy scaled to 0.2 of the width and the height.
    static Picture imageWithImage(const Picture& image);

    // The state sent with the waiting log-in; empty when none waits.
    const std::string& authState() const { return mAuthState; }

private:
    std::string _openUrl;
    std::string mOpenUrlSender;
    std::string mAuthState;
};
