#pragma once

#include <map>
#include <string>

#include "CpApiObject.h"

// What the chat-app SDK hands to its user: requests the chat app sends and responses to the
// requests the app sent. Both default to doing nothing.
class CpApiDelegate {
public:
    virtual ~CpApiDelegate() = default;
    virtual void onReq(BaseReq& request) { (void)request; }
    virtual void onResp(BaseResp& response) { (void)response; }
};

// The chat-app SDK's facade: registration of the app, whether the chat app is installed and
// supports the interface, requests and responses sent to it through the exchange pasteboards and
// its URL scheme, and the URLs by which it answers. The registered app id (kept for the run) is
// the URL path segment, the pasteboard key and the scheme of the answers. The conversation account
// of the last incoming message travels with the next outgoing one and is then cleared. Main thread.
class CpApi {
public:
    static bool registerApp(const std::string& appId);
    static bool registerApp(const std::string& appId, const std::string& description);
    // False before registration.
    static bool isCpAppInstalled();
    static bool isCpAppSupportApi();
    // The chat app's store page: the setting VEYGAME_CHIRPY_INSTALL_URL, else a page of the
    // store stand-in's host.
    static std::string getCpAppInstallUrl();
    static std::string getApiVersion() { return "1.4.3"; }
    static bool openCpApp();
    // Decodes a URL through which the chat app answered and hands the result to the delegate (not
    // owned); true when the URL was the chat app's.
    static bool handleOpenURL(const std::string& url, CpApiDelegate* delegate);
    // True when the chat app was opened.
    static bool sendReq(const BaseReq& request);
    static bool sendResp(const BaseResp& response);
    static bool safeSendReq(const BaseReq& request);
    static bool auth(const SendAuthReq& request);
    static bool pay(const PayReq& request);
    // The URL to open after the message is on the exchange; empty when it could not be written.
    static std::string packReq(const BaseReq& request);
    static std::string packResp(const BaseResp& response);
    static bool handleAuthOpenUrl(const std::string& url, CpApiDelegate* delegate);
    static bool handlePayOpenUrl(const std::string& url, CpApiDelegate* delegate);
    // Splits at "&" and "=" as the text stands (no percent-decoding); a later key replaces an
    // earlier, a part without "=" is skipped.
    static std::map<std::string, std::string> parseURLParams(const std::string& query);

    // The registered app id; empty before registration.
    static std::string registeredAppId();
    static std::string conversationAccount();
    // Tests: forgets the app id and the account, as a new process would.
    static void ResetForTests();
};
