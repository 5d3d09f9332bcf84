#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ActionSheetItem.h"
#include "JqPlatformRecords.h"
#include "MainQueue.h"
#include "QdActionSheet.h"
#include "UIBars.h"
#include "UIControls.h"
#include "UIThinProgressBar.h"
#include "UIToast.h"
#include "UIViewController.h"
#include "WebView.h"

class GameWebPresentViewController;
class GameWebViewObserver;
class JqPlatformObserver;
class Picture;
class WebViewHost;

// The in-game browser: a full-screen page viewer over the game. It passes the player's log-in to
// pages of the signed hosts, answers the page's script bridge, turns store links into the store's
// product sheet and, while open, stands in for the game's platform observer so that log-in and
// share results show as tips. Its share button opens an icon sheet that shares the page to the chat
// app, the IM app or the system browser. Its views are built in code. Main thread.
class JqGameWebViewController : public ui::ViewController, public WebViewDelegate, public QdActionSheetDelegate {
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

    // The share menu. The page's snapshot is a JPEG of at most this many bytes when a smaller
    // factor reaches it.
    static constexpr size_t kMaxSnapshotBytes = 32768;
    // The share button is ignored for this long after it opened the sheet.
    static constexpr double kShowMoreDebounceSeconds = 0.3;
    void showMore();
    void changeCanShowMore() { canShowMore = true; }
    // The JPEG bytes, at quality compression (0 to 1), of image drawn at scale times its size; empty
    // when nothing is left to draw.
    static std::vector<uint8_t> resizeWithImage(const Picture& image, float scale, float compression);
    // The log-in parameters the browser adds to signed addresses.
    static std::vector<std::string> paramKeyList();
    // url without everything from the first whole-word occurrence of a key onwards (keys in order,
    // empty ones skipped), then without a "?" left at its end; empty for an empty url.
    static std::string removeParamsFromUrl(const std::string& url, const std::vector<std::string>& keyList);
    // What a chosen target receives: the page's title (or "分享链接"), its address without the
    // log-in parameters and the snapshot, as the share entries' content.
    ActionSheetItem::Content shareContent();

    // QdActionSheetDelegate.
    int numberOfItemsInActionSheet() override { return int(moreItemList.size()); }
    std::shared_ptr<QdActionSheetCell> cellForActionAtIndex(int index) override;
    void DidTapOnItemAtIndex(int index) override;
    ui::Size cellSize() override { return ui::Size{70, 70}; }
    void sheetBeginPop() override;
    void sheetDidDismiss() override;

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
    std::shared_ptr<ui::BarButtonItem> backBtn, forwardBtn, homeBtn, refreshBtn, recommandBtn, closeBtn, moreBtn;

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
    std::vector<std::shared_ptr<ActionSheetItem>> moreItemList;
    bool canShowMore = false;

protected:
    JqGameWebViewController() = default;
    std::shared_ptr<ui::View> loadView() override;
    void viewDidLoad() override;

private:
    void UpdateButtons();
    ui::Rect TipFrame() const;
    void RegisterBridge();
    void BuildMoreItems();
    std::vector<uint8_t> PageSnapshot();
    void MoveToolBar(float top);

    std::shared_ptr<WebViewHost> mWebHost;
    std::shared_ptr<JqGameWebViewController> mSelfHold;  // from show to dismiss
    MainQueue::TimerId mStoreTimer = 0;
    MainQueue::TimerId mMoreTimer = 0;
    std::weak_ptr<QdActionSheet> mSheet;  // the share sheet while the window holds it
    bool mBridgeMade = false;
    bool mClosed = false;
};
