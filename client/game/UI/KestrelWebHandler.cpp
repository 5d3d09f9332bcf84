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
    const std::size_t scheme = url.find("://");
    if (scheme == std::string::npos) {
        return std::string();
    }
    const std::size_t begin = scheme + 3;
    const std::size_t end = url.find_first_of("/?#", begin);
    std::string authority = url.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
    const std::size_t at = authority.rfind('@');
    if (at != std::string::npos) {
        authority.erase(0, at + 1);
    }
    std::string host;
    if (!authority.empty() && authority[0] == '[') {
        const std::size_t close = authority.find(']');
        host = authority.substr(0, close == std::string::npos ? std::string::npos : close + 1);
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
