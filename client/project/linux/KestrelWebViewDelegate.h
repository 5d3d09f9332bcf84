#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "WebView.h"

// The delegate of the in-game web view. It keeps no state: what it hears goes to the callback
// registered for the game's web handler (marked requests only from http or https pages with a
// host), and every load is allowed.
class KestrelWebViewDelegate : public WebViewDelegate {
public:
    enum class Event { kRequest, kLoadEnd, kLoadError };
    // kRequest gives the request's URL text and code 0; kLoadEnd an empty text and code 0;
    // kLoadError an empty text and the error's code.
    using Callback = std::function<void(Event event, const std::string& url, int32_t code)>;

    // The marker used when neither SetMarker nor the environment variable VEYGAME_WEB_MARKER gives one.
    static constexpr const char* kDefaultMarker = "VeyGame=";

    // Registers the game's web handler callback, replacing the former one; an empty one hears nothing.
    static void SetCallback(const Callback& callback);
    // The text a request's URL must contain to reach the callback: set here, else VEYGAME_WEB_MARKER
    // when set and not empty, else kDefaultMarker. An empty text goes back to that choice.
    static void SetMarker(const std::string& marker);
    static std::string Marker();

    bool shouldStartLoadWithRequest(WebView* webView, const std::string& url) override;
    void webViewDidFinishLoad(WebView* webView) override;
    void didFailLoadWithError(WebView* webView, int32_t code) override;
};
