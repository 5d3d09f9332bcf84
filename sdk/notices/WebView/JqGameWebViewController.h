#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "JqPlatformRecords.h"
#include "MainQueue.h"
#include "UIBars.h"
#include "UIControls.h"
#include "UIThinProgressBar.h"
#include "UIToast.h"
#include "UIViewController.h"
#include "WebView.h"

class GameWebPresentViewController;
class GameWebViewObserver;
class JqPlatformObserver;
class WebViewHost;

// The in-game browser: a full-screen page viewer over the game. It passes the player's log-in to
// pages of the signed hosts, answers the page's script bridge, turns store links into the store's
// product sheet and, while open, stands in for the game's platform observer so that log-in and
// share results show as tips. Its views are built in code. Main thread.
class JqGameWebViewController : public ui::ViewController, public WebViewDelegate {
public:
    // Texts of the script bridge.
    static constexpr const char* kDefaultReply = "Right back atcha";
    static constexpr const char* kTestReply = "Response from testObjcCallback";
    static constexpr const char* kInstalledYes = "get_install_state:yes";
    static constexpr const char* kInstalledNo = "get_install_state:no";
    // Seconds a tip stays, and the delay of a store link while the browser still comes in.
    static constexpr double kTipSeconds = 3.0;
    static constexpr double kStoreLinkDelaySeconds = 1.0;

    // A browser on home with the facade's current observer; openId is not used. Builds the views
    // and starts the load.
    static std::shared_ptr<JqGameWebViewController> initWithHome(const std::string& home, JqPlatformObserver* observer,
                                                                 const std::string& openId);
    ~JqGameWebViewController() override;

    // Keeps home, takes over the facade's observer (observer is restored on closing) and loads.
    void setHome(const std::string& home, JqPlatformObserver* observer, const std::string& openId);
    // The browser that holds the facade's observer now; null when none is open. A second open
    // loads its page in this one, so that the game's observer is restored once.
    static JqGameWebViewController* ActiveBrowser();

    // Presents the browser over the game; it keeps itself alive until dismiss.
    void show();
    void dismiss();
    void close() { dismiss(); }

    void startLoad() { loadUrl(homeUrl); }
    // Loads address through the URL builder; an empty address or one the builder refuses is
    // ignored.
    void loadUrl(const std::string& address);

    // The toolbar's actions.
    void back();
    void forward();
    void refresh();
    void home();
    void showRecommandUrl();

    // Whether a log-in record is stored.
    static bool isLogin();
    // The URL builder: the trimmed address with "http://" put in front when it has no scheme,
    // signed with the log-in when its host is a signed host; empty for an empty or "file:" address.
    static std::string getRequestByStr(const std::string& address);
    // The log-in parameter text of record ("acctype=...&platid=0"); empty for other platforms.
    static std::string getParamStr(const LoginRet& record);
    // The hosts whose pages get the log-in: the setting VEYGAME_NEXO_SIGNED_HOSTS (comma-separated)
    // or else the activity centre's host.
    static std::vector<std::string> SignedHosts();
    // Whether url's host (lower case, without user or port) is one of them.
    static bool IsSignedHost(const std::string& url);
    // The store's web address that marks store links: "://" + the store host + "/".
    static bool IsStoreLink(const std::string& url);

    // A toast over the web view for kTipSeconds; nothing for an empty text.
    void showTips(const std::string& text);
    // Opens a store link in the product sheet, or with the system when there is none.
    void openApp(const std::string& url);

    // Scroll callbacks of the page (the bars hide while scrolling down in landscape).
    void scrollViewWillBeginDragging();
    void scrollViewDidScroll();
    void showTabBar(bool show, bool animated);

    // Rotation.
    bool shouldAutorotate() const { return true; }
    static constexpr uint32_t kSupportedOrientations = 30;
    void didRotateFromInterfaceOrientation(int32_t from);

    // WebViewDelegate.
    bool shouldStartLoadWithRequest(WebView* webView, const std::string& url) override;
    bool shouldStartLoadWithRequest(WebView* webView, const std::string& url, WebViewNavigationType type) override;
    void webViewDidStartLoad(WebView* webView) override;
    void webViewDidFinishLoad(WebView* webView) override;
    void didFailLoadWithError(WebView* webView, int32_t code) override;
    void didFailLoadWithError(WebView* webView, int32_t code, const std::string& domain) override;

    void viewDidAppear(bool animated) override;

    // Outlets, built with the view.
    WebView* webView() const;
    std::shared_ptr<ui::NavigationBar> titleBar;
    std::shared_ptr<ui::Toolbar> toolBar;
    std::shared_ptr<ui::Label> titleLbl;
    std::shared_ptr<ui::BarButtonItem> backBtn, forwardBtn, homeBtn, refreshBtn, recommandBtn, closeBtn;

    std::vector<std::string> urlList;
    bool isLoading = false;
    std::string homeUrl;
    std::shared_ptr<ui::ImageView> waittingView, refreshView;
    std::shared_ptr<GameWebPresentViewController> presentCtl;
    std::shared_ptr<ui::ThinProgressBar> progressView;
    JqPlatformObserver* orgObserver = nullptr;  // not owned
    std::unique_ptr<GameWebViewObserver> webViewOb;
    bool isPresented = false;
    bool isPrensenting = false;
    bool appCtlPresented = false;
    float lastPositionY = 0.0f;
    std::shared_ptr<ui::Toast> tipsView;

protected:
    JqGameWebViewController() = default;
    std::shared_ptr<ui::View> loadView() override;
    void viewDidLoad() override;

private:
    void UpdateButtons();
    ui::Rect TipFrame() const;
    void RegisterBridge();

    std::shared_ptr<WebViewHost> mWebHost;
    std::shared_ptr<JqGameWebViewController> mSelfHold;  // from show to dismiss
    MainQueue::TimerId mStoreTimer = 0;
    bool mBridgeMade = false;
    bool mClosed = false;
};
