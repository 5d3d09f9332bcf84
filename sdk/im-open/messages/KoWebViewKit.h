#pragma once

#include <map>
#include <memory>
#include <string>

#include <json/value.h>

#include "KoApiMessage.h"
#include "MainQueue.h"

// A web page the kit may open; not owned.
class KoWebPage {
public:
    virtual ~KoWebPage() = default;
    virtual void open() = 0;
};

// The share through the IM service's web page when the IM app cannot take a link share, and the
// page's return to the app. Process-wide; main thread.
class KoWebViewKit {
public:
    static KoWebViewKit* instance();

    // Whether the share page was opened in the browser. Needs the "corvane<app id>" scheme in the
    // bundle, multitasking, and a share host setting.
    bool shareToFriend(const std::shared_ptr<KoApiMessage>& message);
    // The page URL shareToFriend opens; empty when the message cannot be shared that way.
    static std::string ShareURL(const std::shared_ptr<KoApiMessage>& message);

    // Whether the URL holds "corvane<app id>" and the web authorisation server's host name.
    static bool canHanleOpenUrlFromSafari(const std::string& url);
    // A send-message response (type 6) with the page's result; null unless the URL is the page's
    // return with action "shareToKo".
    static std::shared_ptr<KoApiMessage> messageWithSafariUrl(const std::string& url);
    // The parsed JSON; a null value (and a log line) when it does not parse.
    static Json::Value JSONValue(const std::string& text);
    static std::map<std::string, std::string> dictionaryByParseUrlFromSeparator(const std::string& text,
                                                                                const std::string& separator);
    void openWebKit();

    KoWebPage* webViewKit = nullptr;
    MainQueue::TimerId timer = 0;
};
