#pragma once

#include <string>
#include <vector>

#include "PlistValue.h"

// The chat app for tests: an in-process app on the URL-opening stand-in that reads the requests
// the game sends (by URL or on the exchange pasteboards) and answers the way the real one does:
// an authorisation by opening "<app id>://oauth?..." or with a response message, a share with a
// response message. It can grant, cancel, deny or answer without a code, and can be installed as
// an old version that lacks the SDK's interface scheme.
class ChirpyStandIn {
public:
    // The chat app's id as a sender of URLs (the default of the setting that names it).
    static constexpr const char* kBundleId = "com.chirpy.app";

    enum AuthAnswer { kGrant, kCancel, kDeny, kNoCode, kSilent };

    // Installs the app (with the interface scheme unless old); removes it on destruction.
    explicit ChirpyStandIn(bool supportsApi = true);
    ~ChirpyStandIn();
    ChirpyStandIn(const ChirpyStandIn&) = delete;
    ChirpyStandIn& operator=(const ChirpyStandIn&) = delete;

    // How the next authorisations are answered, with the code of a grant and extra query text
    // ("&name=value...") appended to the answer URL.
    void answerAuth(AuthAnswer answer, const std::string& code = "CODE", const std::string& extraQuery = "");
    // The error code of the response to the next shares (0 success).
    void answerShares(int errCode) { mShareResult = errCode; }
    // Sends a request of the chat app to the game: the message dictionary goes on the exchange
    // under appId and the game's URL "<app id>://platformId=chirpy" plus urlTail is opened.
    bool sendToGame(const std::string& appId, const PlistValue& message, const std::string& urlTail);

    // What the app received: every URL, the scope and state of the last authorisation, and the last
    // message read from the exchange with its bytes.
    std::vector<std::string> urls;
    std::string scope;
    std::string state;
    PlistValue lastMessage;
    std::vector<uint8_t> lastFileData;

private:
    bool Handle(const std::string& url);
    void Answer(const std::string& appId, int command, int result);
    void AnswerAuth(const std::string& appId);
    bool Open(const std::string& url);

    AuthAnswer mAuth = kGrant;
    std::string mCode = "CODE";
    std::string mExtra;
    int mShareResult = 0;
};
