#include "KestrelWebHandler.h"

#include <algorithm>
#include <cctype>

#include "DeviceSettings.h"
#include "KestrelWebCallback.h"
#include "WebView.h"
#include "ubxDebug.h"

namespace VeyGame {

KestrelWebHandler* KestrelWebHandler::GetIns() {
    static KestrelWebHandler* instance = new KestrelWebHandler();
    return instance;
}

KestrelWebHandler::KestrelWebHandler() { GameWebViewHook::SetEvents(this); }

KestrelWebHandler::~KestrelWebHandler() {
    if (GameWebViewHook::GetEvents() == this) {
        GameWebViewHook::SetEvents(nullptr);
    }
}

void KestrelWebHandler::RequstUrl(const std::string& url) {
    WebView* view = GameWebViewHook::GetView();
    if (view == nullptr) {
        return;
    }
    view->stopLoading();
    view->LoadRequest(url);
}

void KestrelWebHandler::ShowWebView(bool show) {
    WebView* view = GameWebViewHook::GetView();
    if (view != nullptr) {
        view->setHidden(!show);
    }
}

void KestrelWebHandler::OnViewSizeChanged() {
    WebView* view = GameWebViewHook::GetView();
    if (view == nullptr) {
        return;
    }
    float scale = DeviceSettings::Get()->screenScale();
    if (!(scale > 0.0f)) {
        scale = 1.0f;
    }
    WebViewFrame frame;
    frame.x = static_cast<float>(mRect.left) / scale;
    frame.y = static_cast<float>(mRect.top) / scale;
    frame.width = static_cast<float>(mRect.right - mRect.left) / scale;
    frame.height = static_cast<float>(mRect.bottom - mRect.top) / scale;
    view->setFrame(frame);
}

std::string KestrelWebHandler::HostOf(const std::string& url) {
    // The scheme is the URL's first part: a letter, then letters, digits, "+", "-" or ".", up to
    // the first ":". Only http and https, followed at once by "//" and an authority, name a host.
    std::size_t colon = 0;
    while (colon < url.size() && (std::isalnum(static_cast<unsigned char>(url[colon])) || url[colon] == '+' ||
                                  url[colon] == '-' || url[colon] == '.')) {
        ++colon;
    }
    if (colon == 0 || colon >= url.size() || url[colon] != ':' || !std::isalpha(static_cast<unsigned char>(url[0]))) {
        return std::string();
    }
    std::string scheme = url.substr(0, colon);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if ((scheme != "http" && scheme != "https") || url.compare(colon + 1, 2, "//") != 0) {
        return std::string();
    }
    const std::size_t begin = colon + 3;
    // A web view reads a backslash as a slash: it ends the authority too.
    const std::size_t end = url.find_first_of("/?#\\", begin);
    std::string authority = url.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
    for (unsigned char c : authority) {
        if (c <= 0x20 || c == 0x7f) return std::string();
    }
    const std::size_t at = authority.rfind('@');
    if (at != std::string::npos) {
        authority.erase(0, at + 1);
    }
    std::string host;
    if (!authority.empty() && authority[0] == '[') {
        const std::size_t close = authority.find(']');
        if (close == std::string::npos) return std::string();
        host = authority.substr(0, close + 1);
    } else {
        host = authority.substr(0, authority.find(':'));
    }
    std::transform(host.begin(), host.end(), host.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return host;
}

void KestrelWebHandler::OnWebRequest(const std::string& url) {
    if (mListener == nullptr || url.find(kMarker) == std::string::npos) {
        return;
    }
    std::string trusted = mTrustedHost;
    std::transform(trusted.begin(), trusted.end(), trusted.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (trusted.empty() || HostOf(url) != trusted) {
        // Any page could otherwise drive the game by navigating to a marked URL.
        ubxDebug("Web request from an untrusted host not handed on: %s\n", url.c_str());
        return;
    }
    mListener->OnWebAccessClient(url.c_str());
}

void KestrelWebHandler::OnWebFinish() {
    if (mListener != nullptr) {
        mListener->OnWebFinishLoaded();
    }
}

void KestrelWebHandler::OnWebFail(int32_t code) {
    if (mListener != nullptr) {
        mListener->OnWebFailedLoaded(static_cast<int>(code));
    }
}

}  // namespace VeyGame
