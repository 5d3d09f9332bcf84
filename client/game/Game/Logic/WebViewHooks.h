#pragma once

#include <string>

namespace VeyGame {

// What the game's logic asks of the in-game web view: which host may command the game, and to
// hide the view. The UI layer's web-view handler implements it and registers the game's one
// handler when it is made, so that the logic includes no UI header. With none registered no host
// is trusted but the activity site, and hiding does nothing. Main thread only.
class WebViewHooks {
public:
    // The text a page puts in a URL to talk to the game.
    static constexpr const char* kMarker = "VeyGame=";

    virtual ~WebViewHooks() = default;

    // Compared without regard to case; empty trusts no host.
    virtual const std::string& GetTrustedHost() const = 0;
    virtual void ShowWebView(bool show) = 0;

    // The host of an http or https url (no user part, no port), lower case; empty for any other
    // scheme and for a url without an authority.
    static std::string HostOf(const std::string& url);

    // The registered web view (not owned), or null for none.
    static void Register(WebViewHooks* hooks);
    static WebViewHooks* Get();
};

}  // namespace VeyGame
