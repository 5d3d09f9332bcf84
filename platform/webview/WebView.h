#pragma once

#include <cstdint>
#include <string>

class WebView;

// A rectangle in view points, origin at the top left of the view it belongs to.
struct WebViewFrame {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

// Hears a web view's loads, on the main thread during WebView::LoadRequest.
class WebViewDelegate {
public:
    virtual ~WebViewDelegate() {}
    // Asked before each load; false stops the load before it starts.
    virtual bool shouldStartLoadWithRequest(WebView* webView, const std::string& url) = 0;
    virtual void webViewDidFinishLoad(WebView* webView) = 0;
    virtual void didFailLoadWithError(WebView* webView, int32_t code) = 0;
};

// Stands in for the device's web view. There is no browser: a load is only reported to the delegate,
// first the request, then the end of the load, or a load error when the URL's scheme is not http,
// https or file.
class WebView {
public:
    // The code of the load error for a URL whose scheme cannot be loaded.
    static constexpr int32_t kErrorUnsupportedScheme = 1;

    explicit WebView(const WebViewFrame& frame) : mFrame(frame) {}
    WebView(const WebView&) = delete;
    WebView& operator=(const WebView&) = delete;

    const WebViewFrame& frame() const { return mFrame; }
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

    void LoadRequest(const std::string& url);
    // Whether url's scheme (before the first ':', in any case) is http, https or file.
    static bool CanLoad(const std::string& url);

private:
    WebViewFrame mFrame;
    bool mHidden = false;
    bool mScalesPageToFit = false;
    WebViewDelegate* mDelegate = nullptr;
    const void* mSuperview = nullptr;
    std::string mURL;
};
