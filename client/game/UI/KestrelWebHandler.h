#pragma once

#include <string>

#include "GameWebViewHook.h"
#include "WebViewHooks.h"
#include "ZoRectangle.h"

namespace VeyGame {

class KestrelWebCallback;

// The game's one handle on the in-game web view the shell owns. Without a view handed over by
// the shell every operation does nothing. Marked requests reach the listener only from the
// trusted host; every load still goes ahead.
class KestrelWebHandler : public GameWebViewEvents, public WebViewHooks {
public:
    // The host whose pages may talk to the game unless SetTrustedHost names another.
    static constexpr const char* kDefaultTrustedHost = "127.0.0.1";

    // The single instance, made on first use; it listens to the shell's web view from then on.
    static KestrelWebHandler* GetIns();

    KestrelWebHandler();
    ~KestrelWebHandler() override;
    KestrelWebHandler(const KestrelWebHandler&) = delete;
    KestrelWebHandler& operator=(const KestrelWebHandler&) = delete;

    // Stops a load under way, then loads url.
    void RequstUrl(const std::string& url);
    void ShowWebView(bool show) override;
    // Places the view on the rectangle, pixels turned into points by the screen's scale.
    void OnViewSizeChanged();

    // listener is not owned; null hears nothing.
    void SetListener(KestrelWebCallback* listener) { mListener = listener; }
    KestrelWebCallback* GetListener() const { return mListener; }
    // In screen pixels.
    void SetRect(const ZoRect& rect) { mRect = rect; }
    const ZoRect& GetRect() const { return mRect; }
    // Compared without regard to case; empty trusts no host.
    void SetTrustedHost(const std::string& host) { mTrustedHost = host; }
    const std::string& GetTrustedHost() const override { return mTrustedHost; }

    void OnWebRequest(const std::string& url) override;
    void OnWebFinish() override;
    void OnWebFail(int32_t code) override;

private:
    KestrelWebCallback* mListener = nullptr;
    ZoRect mRect;
    std::string mTrustedHost = kDefaultTrustedHost;
};

}  // namespace VeyGame
