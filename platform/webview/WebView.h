#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ui {
class ScrollView;
}

class WebView;

// A rectangle in view points, origin at the top left of the view it belongs to.
struct WebViewFrame {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

// How a load came about.
enum WebViewNavigationType : int32_t {
    kWebViewNavigationLinkClicked = 0,
    kWebViewNavigationFormSubmitted = 1,
    kWebViewNavigationBackForward = 2,
    kWebViewNavigationReload = 3,
    kWebViewNavigationFormResubmitted = 4,
    kWebViewNavigationOther = 5,
};

// Hears a web view's loads on the main thread.
class WebViewDelegate {
public:
    virtual ~WebViewDelegate() {}
    // Asked before each load; false stops the load before it starts.
    virtual bool shouldStartLoadWithRequest(WebView* webView, const std::string& url) = 0;
    // The same with the navigation type; by default the question above.
    virtual bool shouldStartLoadWithRequest(WebView* webView, const std::string& url, WebViewNavigationType) {
        return shouldStartLoadWithRequest(webView, url);
    }
    virtual void webViewDidStartLoad(WebView*) {}
    virtual void webViewDidFinishLoad(WebView* webView) = 0;
    virtual void didFailLoadWithError(WebView* webView, int32_t code) = 0;
    // The same with the error's domain; by default the question above.
    virtual void didFailLoadWithError(WebView* webView, int32_t code, const std::string& domain) {
        (void)domain;
        didFailLoadWithError(webView, code);
    }
};

// Stands in for the device's web view. There is no browser: a load is reported to the delegate,
// first the request, then the start and the end of the load, or a load error when the URL's scheme
// is not http, https, file or about. Loads end at once unless tests hold them (setHoldLoads) and
// end them. It keeps a history, a document title and script answers that tests set, a scroll view,
// and a script-bridge channel through which tests play the page. Main thread.
class WebView {
public:
    // The code of the load error for a URL whose scheme cannot be loaded.
    static constexpr int32_t kErrorUnsupportedScheme = 1;
    // The code of a load stopped before it ended.
    static constexpr int32_t kErrorCancelled = -999;
    // The domains of load errors: the URL loading system's and the page engine's.
    static constexpr const char* kURLErrorDomain = "URLErrorDomain";
    static constexpr const char* kWebKitErrorDomain = "WebKitErrorDomain";

    explicit WebView(const WebViewFrame& frame);
    ~WebView();
    WebView(const WebView&) = delete;
    WebView& operator=(const WebView&) = delete;

    const WebViewFrame& frame() const { return mFrame; }
    void setFrame(const WebViewFrame& frame) { mFrame = frame; }
    void setHidden(bool hidden) { mHidden = hidden; }
    bool isHidden() const { return mHidden; }
    void setScalesPageToFit(bool scales) { mScalesPageToFit = scales; }
    bool scalesPageToFit() const { return mScalesPageToFit; }
    // delegate is not owned and must outlive the web view's loads; null hears nothing.
    void setDelegate(WebViewDelegate* delegate) { mDelegate = delegate; }
    WebViewDelegate* delegate() const { return mDelegate; }
    // The view this one was added to; not owned, only identified.
    void setSuperview(const void* view) { mSuperview = view; }
    const void* superview() const { return mSuperview; }
    // The URL of the last load that started; empty before the first.
    const std::string& url() const { return mURL; }
    // The page's scroll view (owned here).
    ui::ScrollView* scrollView() const { return mScrollView.get(); }

    void LoadRequest(const std::string& url);
    // Shows bytes of a MIME type as the page at baseURL (may be empty).
    void loadData(const std::vector<uint8_t>& bytes, const std::string& mimeType, const std::string& baseURL);
    const std::vector<uint8_t>& data() const { return mData; }
    const std::string& mimeType() const { return mMimeType; }
    void reload();
    // Ends a held load with error kErrorCancelled.
    void stopLoading();
    bool isLoading() const { return mLoading; }
    bool canGoBack() const { return mIndex > 0; }
    bool canGoForward() const { return mIndex + 1 < int32_t(mHistory.size()); }
    void goBack();
    void goForward();
    // The URLs visited, oldest first, and the position of the current one (-1 before the first).
    const std::vector<std::string>& history() const { return mHistory; }
    int32_t historyIndex() const { return mIndex; }

    // The answer a test set for script, "document.title" answering the document title; empty
    // otherwise.
    std::string stringByEvaluatingJavaScriptFromString(const std::string& script) const;
    std::vector<std::string> evaluatedScripts() const { return mEvaluated; }

    // Whether url's scheme (before the first ':', in any case) is http, https, file or about.
    static bool CanLoad(const std::string& url);

    // The size the page's content needs: the one a test set, else the frame's size.
    WebViewFrame sizeThatFits() const;
    void setFittingSize(float width, float height);

    // The user agent of every web view of the process, which pages read as "navigator.userAgent"
    // (a script answer a test set for it wins). An empty text keeps the current one.
    static void RegisterUserAgent(const std::string& agent);
    static std::string UserAgent();
    static constexpr const char* kDefaultUserAgent = "VeyGameWebView/1.0 (Linux)";

    // Tests play the page through these.
    void setDocumentTitle(const std::string& title) { mTitle = title; }
    void setScriptAnswer(const std::string& script, const std::string& answer) { mAnswers[script] = answer; }
    // Held loads wait for finishLoad or failLoad; on by default loads end at once.
    void setHoldLoads(bool hold) { mHold = hold; }
    // Tests: whether web views made from now on hold their loads (views made out of a test's reach).
    static void SetHoldLoadsOfNewViews(bool hold);
    void finishLoad();
    // Ends a held load with an error of the domain (-1009 no connection, 102 in the page engine's
    // domain an interrupted frame load, ...).
    void failLoad(int32_t code, const std::string& domain = kURLErrorDomain);
    // The page follows a link.
    void clickLink(const std::string& url);

    // The script bridge. Native handlers the page calls by name; the page answers through respond.
    using Respond = std::function<void(const std::string& data)>;
    using BridgeHandler = std::function<void(const std::string& data, const Respond& respond)>;
    void registerHandler(const std::string& name, BridgeHandler handler);
    // Calls the page's handler (a test registers it with setPageHandler); false when the page has
    // none of that name.
    bool callHandler(const std::string& name, const std::string& data, const Respond& respond);
    void setPageHandler(const std::string& name, BridgeHandler handler);
    // The page calls a native handler; false when there is none of that name.
    bool callFromPage(const std::string& name, const std::string& data, const Respond& respond);

private:
    // Starts a load; push adds it to the history (dropping what lay ahead).
    void Start(const std::string& url, WebViewNavigationType type, bool push);
    void End(bool ok, int32_t code, const std::string& domain = kURLErrorDomain);

    WebViewFrame mFrame;
    bool mHasFittingSize = false;
    WebViewFrame mFittingSize;
    bool mHidden = false;
    bool mScalesPageToFit = false;
    WebViewDelegate* mDelegate = nullptr;
    const void* mSuperview = nullptr;
    std::string mURL;
    std::shared_ptr<ui::ScrollView> mScrollView;
    std::vector<uint8_t> mData;
    std::string mMimeType;
    std::vector<std::string> mHistory;
    int32_t mIndex = -1;
    bool mLoading = false;
    bool mHold = false;
    std::string mTitle;
    std::map<std::string, std::string> mAnswers;
    mutable std::vector<std::string> mEvaluated;
    std::map<std::string, BridgeHandler> mNativeHandlers;
    std::map<std::string, BridgeHandler> mPageHandlers;
};
