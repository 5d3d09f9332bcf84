#include "KestrelWebViewDelegate.h"

#include <cstdlib>

#include "KestrelWebHandler.h"

namespace {

// The game's web handler: registered once for the whole run, shared by every delegate.
KestrelWebViewDelegate::Callback gCallback;
std::string gMarker;

void Forward(KestrelWebViewDelegate::Event event, const std::string& url, int32_t code) {
    // A copy, so that the callback may register another one while it runs.
    const KestrelWebViewDelegate::Callback callback = gCallback;
    if (callback) callback(event, url, code);
}

}  // namespace

void KestrelWebViewDelegate::SetCallback(const Callback& callback) { gCallback = callback; }

void KestrelWebViewDelegate::SetMarker(const std::string& marker) { gMarker = marker; }

std::string KestrelWebViewDelegate::Marker() {
    if (!gMarker.empty()) return gMarker;
    const char* fromEnvironment = std::getenv("VEYGAME_WEB_MARKER");
    if (fromEnvironment && *fromEnvironment) return fromEnvironment;
    return kDefaultMarker;
}

bool KestrelWebViewDelegate::shouldStartLoadWithRequest(WebView*, const std::string& url) {
    // Only a web page (http or https with a host) may speak to the game; the game's handler then
    // checks that the host is its own.
    if (url.find(Marker()) != std::string::npos && !VeyGame::KestrelWebHandler::HostOf(url).empty()) {
        Forward(Event::kRequest, url, 0);
    }
    return true;
}

void KestrelWebViewDelegate::webViewDidFinishLoad(WebView*) { Forward(Event::kLoadEnd, std::string(), 0); }

void KestrelWebViewDelegate::didFailLoadWithError(WebView*, int32_t code) {
    Forward(Event::kLoadError, std::string(), code);
}
