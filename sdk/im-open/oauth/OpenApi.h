#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <json/value.h>

#include "URLTools.h"

class CorvaneLoginDelegate;
class CorvaneOAuth;
class CorvaneSessionDelegate;

// The open-API layer: the app's own URL scheme, which IM app (and social-space app) is installed,
// the sign-in round trip with the IM app (a request on a pasteboard, a URL that opens the app, an
// answer URL back to our scheme with a dictionary on a pasteboard) and the process-wide
// authorisation state. Class operations only; main thread.
class OpenApi {
public:
    enum AuthorizeState : int32_t { kStateIdle = 0, kStateWaitingForKo = 1, kStateWebPage = 2 };

    // Sets the app scheme "corvane<app id>"; true.
    static bool registerApp(const std::string& appId);
    // Remembers the client and makes the session delegate the login and share delegate.
    static bool registerApp(const std::string& appId, CorvaneSessionDelegate* delegate, CorvaneOAuth* client);
    static void clearParam();
    static void setCorvaneAuthorizeState(int32_t state);
    static int32_t corvaneAuhorizeState();
    static const std::string& appScheme();
    static CorvaneOAuth* registeredClient();

    static bool canParseURL(const std::string& url);
    // The IM app's API level, 0 to 5 (0: none installed).
    static int32_t koVersion();
    static int32_t lumeoVersion();
    static bool isLumeoInstalled();
    static bool isSupportGeneralPastboard();
    static std::string getLumeoInstallUrl() { return std::string(); }
    static std::string getSupportingMaxApiVersion() { return "10.0"; }
    static std::string getApiVersion() { return "1.1"; }

    // Opens the IM app to sign in with the permissions; whether it was opened.
    static bool authorizeWithPermission(const std::vector<std::string>& permissions, CorvaneLoginDelegate* delegate,
                                        bool firstCall);
    static bool openKoWithCommand(uint32_t command, const std::string& pasteboardName, const Json::Value& data);
    static bool openLumeoWithCommand(uint32_t command, const std::string& pasteboardName);
    static bool shareWithLumeoWithData(const Json::Value& data);
    static bool openLumeo();
    // Whether url was ours and handled (an IM-app answer, or the web page's browser return).
    static bool handleOpenURL(const std::string& url);
    static bool processMessage(const std::string& url);
    static URLTools::Params dictionaryByParseUrlFromSeparator(const std::string& text, const std::string& separator) {
        return URLTools::dictionaryByParseUrlFromSeparator(text, separator);
    }

    // The general pasteboard's type of our dictionaries: "com.corvane." + app scheme.
    static std::string GeneralPasteboardType();
    // The pasteboard type of dictionaries on a named pasteboard.
    static constexpr const char* kDataType = "lmappDataType";
    // Seconds since 1970 of the far future that an answer with "expires_in" 0 gets.
    static constexpr double kDistantFuture = 64092211200.0;
};
