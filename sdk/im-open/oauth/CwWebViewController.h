#pragma once

#include <memory>
#include <string>

#include "UIBars.h"
#include "UIViewController.h"
#include "WebView.h"

class CwWebViewController;

// A load error of the SDK's web window: its domain and code.
struct CwWebError {
    std::string domain;
    int32_t code = 0;
};

// Hears the SDK's web screen. Every operation is optional.
class CwWebViewControllerDelegate {
public:
    virtual ~CwWebViewControllerDelegate() = default;
    // error is the last load error, null when none.
    virtual void webViewControllerDidCloseWithLastError(CwWebViewController*, const CwWebError* error) { (void)error; }
    virtual void webViewControllerDidFailLoadWithError(CwWebViewController*, const CwWebError& error) { (void)error; }
    virtual bool webViewControllerShouldStartLoadWithRequest(CwWebViewController*, const std::string& url,
                                                             WebViewNavigationType type) {
        (void)url;
        (void)type;
        return true;
    }
    virtual bool webViewControllerShouldAutorotateToInterfaceOrientation(CwWebViewController*, int32_t orientation) {
        (void)orientation;
        return true;
    }
};

// The SDK's web screen: a web view filling its view with a grey spinner over it while a page
// loads. The title comes from the page when none is set. Main thread.
class CwWebViewController : public ui::ViewController, public WebViewDelegate {
public:
    // All orientations.
    static constexpr int32_t kSupportedOrientations = 30;

    // delegate is not owned; it is forgotten when the screen closes.
    CwWebViewController(const std::string& url, const std::string& title, CwWebViewControllerDelegate* delegate);
    ~CwWebViewController() override;

    void setDelegate(CwWebViewControllerDelegate* delegate) { mDelegate = delegate; }
    CwWebViewControllerDelegate* delegate() const { return mDelegate; }
    const std::string& webTitle() const { return mWebTitle; }
    void setWebTitle(const std::string& title) { mWebTitle = title; }
    const std::string& requestURLStr() const { return mRequestURLStr; }
    // Loads url in place of the page shown (the view loads it when it is made).
    void loadURL(const std::string& url);
    // Marks the screen finished, tells the delegate the last error and forgets the delegate.
    void doClose();
    // The screen went away: as doClose without marking it finished.
    void viewDidDisappear();
    bool finished() const { return mFinished; }
    const CwWebError* error() const { return mHasError ? &mError : nullptr; }
    int32_t nloadCount() const { return mLoadCount; }
    WebView* webview() const { return mWebView.get(); }
    ui::ActivityIndicatorView* activityIndicatorView() const { return mSpinner.get(); }
    int32_t supportedInterfaceOrientations() const { return kSupportedOrientations; }
    bool shouldAutorotate() const { return true; }
    bool shouldAutorotateToInterfaceOrientation(int32_t orientation);

    bool shouldStartLoadWithRequest(WebView* webView, const std::string& url) override;
    bool shouldStartLoadWithRequest(WebView* webView, const std::string& url, WebViewNavigationType type) override;
    void webViewDidStartLoad(WebView* webView) override;
    void webViewDidFinishLoad(WebView* webView) override;
    void didFailLoadWithError(WebView* webView, int32_t code) override;
    void didFailLoadWithError(WebView* webView, int32_t code, const std::string& domain) override;

protected:
    void viewDidLoad() override;

private:
    std::string mRequestURLStr;
    std::string mWebTitle;
    CwWebViewControllerDelegate* mDelegate = nullptr;
    std::unique_ptr<WebView> mWebView;
    std::shared_ptr<ui::ActivityIndicatorView> mSpinner;
    CwWebError mError;
    bool mHasError = false;
    int32_t mLoadCount = 0;
    bool mFinished = false;
};
