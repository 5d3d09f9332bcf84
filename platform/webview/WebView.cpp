/*
 * Plays a web view without a browser: loads, history, scripts and the page bridge are plain state
 * with callbacks. Each way to load a URL ends in Start, which asks the delegate, updates the
 * history and reports the start; End then reports the outcome once. Without a hold End follows
 * inside Start, otherwise it waits for finishLoad, failLoad, stopLoading or a newer load. Scripts
 * are answered from a table, and bridge calls run the named handler directly.
 */
#include "WebView.h"

#include <cctype>

#include "UIControls.h"

namespace {

// A static inside a function is set up on first use, so views built during static initialisation
// read a valid value.
bool& HoldLoadsOfNewViews() {
    static bool hold = false;
    return hold;
}

}  // namespace

WebView::WebView(const WebViewFrame& frame)
    : mFrame(frame),
      mScrollView(std::make_shared<ui::ScrollView>(ui::Rect{0, 0, frame.width, frame.height})),
      mHold(HoldLoadsOfNewViews()) {}

void WebView::SetHoldLoadsOfNewViews(bool hold) { HoldLoadsOfNewViews() = hold; }

WebView::~WebView() = default;

bool WebView::CanLoad(const std::string& url) {
    const std::string::size_type colon = url.find(':');
    if (colon == std::string::npos) return false;
    std::string scheme = url.substr(0, colon);
    for (char& c : scheme) c = char(std::tolower(static_cast<unsigned char>(c)));
    return scheme == "http" || scheme == "https" || scheme == "file" || scheme == "about";
}

void WebView::Start(const std::string& url, WebViewNavigationType type, bool push) {
    // Asked before anything changes: a refusal leaves the URL, the history and a load under way as
    // they were.
    if (mDelegate && !mDelegate->shouldStartLoadWithRequest(this, url, type)) return;
    if (mLoading) End(false, kErrorCancelled);  // a new load replaces the one under way
    mURL = url;
    if (push) {
        // Visiting a new page after going back drops the entries ahead: at index 0 of two entries
        // the list is cut to one, then the new URL becomes index 1.
        if (mIndex + 1 < int32_t(mHistory.size())) mHistory.resize(size_t(mIndex + 1));
        mHistory.push_back(url);
        mIndex = int32_t(mHistory.size()) - 1;
    }
    // By now the URL is the current one and, with push, in the history, although the load fails.
    // No start is reported for it.
    if (!CanLoad(url)) {
        if (mDelegate) mDelegate->didFailLoadWithError(this, kErrorUnsupportedScheme, kURLErrorDomain);
        return;
    }
    mLoading = true;
    if (mDelegate) mDelegate->webViewDidStartLoad(this);
    // If the delegate stopped the load from webViewDidStartLoad, mLoading is already false and
    // this End does nothing.
    if (!mHold) End(true, 0);
}

void WebView::End(bool ok, int32_t code, const std::string& domain) {
    if (!mLoading) return;
    // Cleared before the delegate is called, so that a load it starts from the callback does not
    // cancel the one that has just ended.
    mLoading = false;
    if (!mDelegate) return;
    if (ok) {
        mDelegate->webViewDidFinishLoad(this);
    } else {
        mDelegate->didFailLoadWithError(this, code, domain);
    }
}

void WebView::LoadRequest(const std::string& url) {
    mData.clear();
    mMimeType.clear();
    Start(url, kWebViewNavigationOther, true);
}

void WebView::loadData(const std::vector<uint8_t>& bytes, const std::string& mimeType, const std::string& baseURL) {
    mData = bytes;
    mMimeType = mimeType;
    Start(baseURL.empty() ? "about:blank" : baseURL, kWebViewNavigationOther, true);
}

void WebView::reload() {
    if (mIndex >= 0) Start(mHistory[size_t(mIndex)], kWebViewNavigationReload, false);
}

void WebView::stopLoading() { End(false, kErrorCancelled); }

void WebView::goBack() {
    if (!canGoBack()) return;
    --mIndex;
    Start(mHistory[size_t(mIndex)], kWebViewNavigationBackForward, false);
}

void WebView::goForward() {
    if (!canGoForward()) return;
    ++mIndex;
    Start(mHistory[size_t(mIndex)], kWebViewNavigationBackForward, false);
}

void WebView::clickLink(const std::string& url) {
    mData.clear();
    mMimeType.clear();
    Start(url, kWebViewNavigationLinkClicked, true);
}

void WebView::finishLoad() { End(true, 0); }

void WebView::failLoad(int32_t code, const std::string& domain) { End(false, code, domain); }

namespace {

std::string& RegisteredAgent() {
    static std::string agent = WebView::kDefaultUserAgent;
    return agent;
}

}  // namespace

void WebView::RegisterUserAgent(const std::string& agent) {
    // Shared by all views, so a change also shows in views made earlier.
    if (!agent.empty()) RegisteredAgent() = agent;
}

std::string WebView::UserAgent() { return RegisteredAgent(); }

WebViewFrame WebView::sizeThatFits() const {
    if (mHasFittingSize) return mFittingSize;
    return WebViewFrame{0.0f, 0.0f, mFrame.width, mFrame.height};
}

void WebView::setFittingSize(float width, float height) {
    mHasFittingSize = true;
    mFittingSize = WebViewFrame{0.0f, 0.0f, width, height};
}

std::string WebView::stringByEvaluatingJavaScriptFromString(const std::string& script) const {
    mEvaluated.push_back(script);
    // Set answers come first and so can override even the user agent and the title.
    auto found = mAnswers.find(script);
    if (found != mAnswers.end()) return found->second;
    if (script == "navigator.userAgent") return UserAgent();
    return script == "document.title" ? mTitle : std::string();
}

void WebView::registerHandler(const std::string& name, BridgeHandler handler) {
    mNativeHandlers[name] = std::move(handler);
}

void WebView::setPageHandler(const std::string& name, BridgeHandler handler) {
    mPageHandlers[name] = std::move(handler);
}

bool WebView::callHandler(const std::string& name, const std::string& data, const Respond& respond) {
    auto found = mPageHandlers.find(name);
    if (found == mPageHandlers.end() || !found->second) return false;
    // Calling through a copy keeps the running function alive if it registers another under its
    // own name.
    const BridgeHandler handler = found->second;  // the handler may replace itself
    // A null respond becomes a function that does nothing, so handlers can call it without a
    // check.
    handler(data, respond ? respond : Respond([](const std::string&) {}));
    return true;
}

bool WebView::callFromPage(const std::string& name, const std::string& data, const Respond& respond) {
    auto found = mNativeHandlers.find(name);
    if (found == mNativeHandlers.end() || !found->second) return false;
    // Copied for the same reason as in callHandler.
    const BridgeHandler handler = found->second;
    handler(data, respond ? respond : Respond([](const std::string&) {}));
    return true;
}
