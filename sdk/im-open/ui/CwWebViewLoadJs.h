#pragma once

#include <memory>
#include <string>

#include "WebView.h"

// Hands the encrypted token of a log-in to the social-space web pages: loads that site's root in
// a hidden, zero-sized web view and runs a script that keeps the token in the site's local
// storage under "<open id>_<app id>". Nothing is shown or reported. Process-wide; main thread.
class CwWebViewLoadJs : public WebViewDelegate {
public:
    static CwWebViewLoadJs* getInstance();
    // Drops the instance and its web view; the next getInstance makes a new one.
    static void clear();

    // Does nothing unless all three are non-empty; otherwise replaces any web view still loading.
    void loadJS(const std::string& appId, const std::string& openId, const std::string& key);

    // The hidden web view while it loads; null otherwise.
    WebView* webView() const { return mWebView.get(); }
    // The script for the values kept now: each value is a quoted script string literal, so none
    // can end its literal or add script.
    std::string Script() const;

    bool shouldStartLoadWithRequest(WebView* webView, const std::string& url) override;
    void webViewDidStartLoad(WebView*) override {}
    void webViewDidFinishLoad(WebView* webView) override;
    void didFailLoadWithError(WebView* webView, int32_t code) override;

    ~CwWebViewLoadJs() override;

private:
    CwWebViewLoadJs() = default;
    void RemoveWebView();

    std::string mKey;
    std::string mOpenId;
    std::string mAppId;
    std::unique_ptr<WebView> mWebView;
};
