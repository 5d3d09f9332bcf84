#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "KoApiObject.h"

// Whether the IM app is installed and supports the interface, from the URL-opening stand-in's
// table of apps.
class KoApi {
public:
    // The IM app's scheme, and the scheme of its interface.
    static constexpr const char* kKoScheme = "ko://";
    static constexpr const char* kKoApiScheme = "rvoapi://";

    static bool isKoInstalled();
    static bool isKoSupportApi();
};

// Receives what the IM app hands back through handleOpenURL.
class KoApiInterfaceDelegate {
public:
    virtual ~KoApiInterfaceDelegate() = default;
    virtual void onReq(KoApiReq& request) = 0;
    virtual void onResp(KoApiResp& response) = 0;
};

// The bridge that carries messages to the IM app. On this platform the IM app's side is absent:
// a send keeps the request and answers the code a test scripted (0, handed to the IM app, at
// first); no URL of the IM app is decoded.
class KoApiInterface {
public:
    // False: no URL of the IM app is taken here.
    static bool handleOpenURL(const std::string& url, KoApiInterfaceDelegate* delegate);
    // -1 for no request or one that is not a send-message request; otherwise the scripted code
    // (0 handed to the IM app, 1 not installed, 2 unsupported, 3 type refused, 4 no content,
    // 5 content not valid, 6 the game's scheme not registered).
    static int32_t sendReq(const std::shared_ptr<KoApiReq>& request);

    // Tests: the code of the next sends, the requests sent so far, and a fresh start.
    static void SetSendCodeForTests(int32_t code);
    static std::vector<std::shared_ptr<SendMessageToKoReq>> SentRequests();
    static void ResetForTests();
};
