#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "KoApiAdItem.h"
#include "KoApiMessage.h"
#include "KoApiReqResp.h"

// The app's side of the exchange with the IM app on the same device: registration, capability
// checks, sending messages as IM-app URLs and reading the URLs the IM app opens. Main thread.
class KoApi {
public:
    // Result codes of a send.
    static constexpr int32_t kOpened = 0;
    static constexpr int32_t kNotInstalled = 1;
    static constexpr int32_t kUnsupported = 2;
    static constexpr int32_t kIllegalType = 3;
    static constexpr int32_t kNoObject = 4;
    static constexpr int32_t kIllegalObject = 5;
    static constexpr int32_t kNotRegistered = 6;
    static constexpr int32_t kPreviewPending = 7;
    static constexpr int32_t kNotOpened = -1;

    static void registerKoConnectAppId(const std::string& appId);
    static void registerKoConnectOpenId(const std::string& openId);
    static void registerKoUin(const std::string& uin);
    // scheme: the app's callback scheme, the IM-app form of its app id. Registers the plug-in
    // metadata (bundle identifier, version, display name, up to two icons) with the IM app.
    static void registerPluginWithId(const std::string& scheme);

    static bool checkKoApiURLMessage(const std::shared_ptr<KoApiMessage>& message);
    // One of the result codes above.
    static int32_t sendMessage(const std::shared_ptr<KoApiMessage>& message);
    // The message a URL of the IM app or the share page carries; null otherwise.
    static std::shared_ptr<KoApiMessage> handleOpenURL(const std::string& url, const std::string& sourceApplication,
                                                       const std::string& annotation);
    static std::shared_ptr<KoApiMessage> handleOpenURL(const std::string& url);
    static bool getAdItemArray(std::vector<std::shared_ptr<KoApiAdItem>>* items);

    static bool isKoInstalled();
    static bool isKoSupportApi();
    static bool isKoSupportApiForWallet();
    static bool isKoSupportAddFriend();
    static bool isKoSupportApiForRpa();
    static bool isKoSupportApiForGameConsortiumBindingGroup();
    // The IM app's store page (a setting); empty when unset.
    static std::string getKoInstallURL();
    static bool openKoApp();
};

// Receives what the IM app hands back through handleOpenURL. Not owned.
class KoApiInterfaceDelegate {
public:
    virtual ~KoApiInterfaceDelegate() = default;
    virtual void onReq(KoBaseReq& request) = 0;
    virtual void onResp(KoBaseResp& response) = 0;
};

// The request and response facade the app calls.
class KoApiInterface {
public:
    // Whether the URL was a message of this SDK and was handled.
    static bool handleOpenURL(const std::string& url, KoApiInterfaceDelegate* delegate);
    // A send-message request goes out as a message of type 5; -1 for anything else.
    static int32_t sendReq(const std::shared_ptr<KoBaseReq>& request);
    static int32_t sendResp(const std::shared_ptr<KoBaseResp>& response);
    static int32_t sendGetMessageFromKoResp(const std::shared_ptr<KoBaseResp>& response);
    static int32_t sendShowMessageFromKoResp(const std::shared_ptr<KoBaseResp>& response);
    static int32_t sendMessageToKoWithReq(const std::shared_ptr<KoBaseReq>& request);
    static int32_t SendMessageToKoRequest(const std::shared_ptr<KoApiMessage>& message);
    static int32_t responseToGetMessageFromKo(const std::shared_ptr<KoApiMessage>& message);
    static int32_t responseToShowMessageFromKo(const std::shared_ptr<KoApiMessage>& message);
    static void showMessageRequestFromKo(const std::shared_ptr<KoApiObject>& object, KoApiInterfaceDelegate* delegate);
    static void getMessageRequestFromKo(KoApiInterfaceDelegate* delegate);
    static bool responseToSendMessageToKo(const std::shared_ptr<KoApiObject>& object, KoApiInterfaceDelegate* delegate);

    static bool isKoInstalled() { return KoApi::isKoInstalled(); }
    static bool isKoSupportApi() { return KoApi::isKoSupportApi(); }
    static bool openKo() { return KoApi::openKoApp(); }
    static std::string getKoInstallUrl() { return KoApi::getKoInstallURL(); }
};
