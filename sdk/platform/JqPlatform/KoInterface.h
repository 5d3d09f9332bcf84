#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CorvaneOAuth.h"
#include "JqInterfaceImpl.h"
#include "KoApi.h"

// The IM-app back-end (platform 2); its app id is the Info.plist "KoAppID". It is the delegate of
// the IM SDK's OAuth client, which authorises the player in the IM app and reports back, and of its
// message bridge, which carries shares, add-friend and group messages to the IM app. It stores the
// IM log-in and sends it to the platform server, whose reply tells the game. Main thread.
class KoInterface : public JqInterfaceImpl, public CorvaneSessionDelegate, public KoApiInterfaceDelegate {
public:
    // The permission mask that asks for everything ("all").
    static constexpr uint32_t kAllPermissions = 0x00FFFFFF;
    // The access token's lifetime: 89 days.
    static constexpr int64_t kAccessSeconds = 7689600;

    KoInterface();

    // Logs the app id and makes a new OAuth client bound to it and to this object.
    void doInit();
    // Asks the OAuth client to authorise with the permissions of the mask.
    void doAuth(uint32_t permission) override;
    bool doHandleOpenURL(const std::string& url, const std::string& sourceApplication) override;
    // Stores an IM log-in, hands its token to the OAuth client and asks for the IM log-in info.
    void saveLoginInfo(const LoginRet& ret) override;
    // Fills the tokens, pf key and description that an IM-app launch URL carries.
    static void generateLoginInfoByUrl(LoginRet& ret, const std::string& url);
    // The permission names of a mask: "all" for exactly 0x00FFFFFF, else one name per known bit.
    static std::vector<std::string> permissionNames(uint32_t mask);

    using JqInterfaceImpl::sendAppContent;
    using JqInterfaceImpl::sendAudioContent;
    using JqInterfaceImpl::sendPhotoContent;
    bool sendAppContent(int32_t scene, const std::string& title, const std::string& desc, const std::string& url,
                        const uint8_t* imgData, int32_t imgDataLen) override;
    bool sendShareUrlContent(int32_t scene, const std::string& title, const std::string& desc, const std::string& url,
                             const std::string& mediaTagName, const uint8_t* imgData, int32_t imgDataLen,
                             const std::string& messageExt) override;
    bool sendPhotoContent(int32_t scene, const std::string& mediaTagName, const uint8_t* imgData,
                          int32_t imgDataLen) override;
    // imgUrl names a file whose bytes become the preview when it exists, else the preview's URL.
    bool sendAudioContent(int32_t scene, const std::string& title, const std::string& desc, const std::string& musicUrl,
                          const std::string& musicDataUrl, const std::string& imgUrl) override;
    bool sendAudioContent(int32_t scene, const std::string& title, const std::string& desc, const std::string& musicUrl,
                          const std::string& musicDataUrl, const uint8_t* imgData, int32_t imgDataLen) override;
    bool sendAudioContent(int32_t scene, const std::string& title, const std::string& desc, const std::string& musicUrl,
                          const std::string& musicDataUrl, const uint8_t* imgData, int32_t imgDataLen,
                          const std::string& mediaTagName, const std::string& messageExt) override;
    void addFriend(const std::string& openId, const std::string& remark, const std::string& description,
                   const std::string& subId) override;
    void bindGroup(const std::string& signature, const std::string& unionId, const std::string& zoneId,
                   const std::string& appDisplayName) override;
    bool joinGroup(const std::string& groupKey) override;

    void corvaneDidLogin() override;
    void corvaneDidNotLogin(bool cancelled) override;
    void corvaneDidNotNetWork() override;
    void corvaneDidLogout() override;
    void onReq(KoBaseReq& request) override;
    void onResp(KoBaseResp& response) override;

    // Gives the OAuth client the record's open id, access token and expiry.
    void updateKoAuthInfo(const LoginRet& ret);
    // Gives the OAuth client the stored log-in's open id.
    void alertOpenIdToCorvaneOauth();
    // Tells OnShareNotify what a send code means (nothing for 0 and codes it does not know).
    void handleSendResult(int32_t code);
    // Whether the IM app is installed and supports the interface; else tells OnShareNotify (1004
    // or 1005).
    bool checkKoSupportOrNot();
    void sendAudioWithTitle(const std::string& title, const std::string& desc, const std::string& musicUrl,
                            const std::string& musicDataUrl, const std::string& imgUrl,
                            const std::vector<uint8_t>& imgData, int32_t scene);

    // The OAuth client; owned.
    CorvaneOAuth* corvaneOAuth() { return _corvaneOAuth.get(); }

private:
    void Send(const std::shared_ptr<KoApiObject>& object, int32_t scene);

    std::unique_ptr<CorvaneOAuth> _corvaneOAuth;
};
