/*
 * Stands between the game and the shell's web view: load, visibility and placement calls go out to
 * the view, and request, finish and failure events come back to the one listener. The view is
 * fetched from GameWebViewHook on each call and not kept, so a view that the shell replaces or
 * withdraws is noticed at the next call.
 */
#include "KestrelWebHandler.h"

#include <algorithm>
#include <cctype>

#include "DeviceSettings.h"
#include "KestrelWebCallback.h"
#include "WebView.h"
#include "ubxDebug.h"

namespace VeyGame {

KestrelWebHandler* KestrelWebHandler::GetIns() {
    // The initialiser runs once, so the hook registration does too; the instance is never deleted
    // here.
    static KestrelWebHandler* instance = [] {
        auto* made = new KestrelWebHandler();
        // The logic's web commands reach the game's one web view from now on.
        WebViewHooks::Register(made);
        return made;
    }();
    return instance;
}

KestrelWebHandler::KestrelWebHandler() { GameWebViewHook::SetEvents(this); }

KestrelWebHandler::~KestrelWebHandler() {
    // Clears the hook only while it still points here, so destroying an older handler doesn't cut
    // off one made after it.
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
    // Written as a negated test so that NaN falls back to 1 along with zero and negatives. At
    // scale 2, a rectangle from left 100 to right 740 gives x 50 and width 320.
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

void KestrelWebHandler::OnWebRequest(const std::string& url) {
    if (mListener == nullptr || url.find(kMarker) == std::string::npos) {
        return;
    }
    std::string trusted = mTrustedHost;
    std::transform(trusted.begin(), trusted.end(), trusted.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // The empty test is needed because a URL without a host could otherwise equal an empty trusted
    // host. Only the trusted name is lowered here, so a match relies on HostOf giving lower case.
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
