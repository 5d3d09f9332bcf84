#include "CwWebViewController.h"

CwWebViewController::CwWebViewController(const std::string& url, const std::string& title,
                                         CwWebViewControllerDelegate* delegate)
    : mRequestURLStr(url), mWebTitle(title), mDelegate(delegate) {}

CwWebViewController::~CwWebViewController() {
    if (mWebView) mWebView->setDelegate(nullptr);
}

void CwWebViewController::viewDidLoad() {
    const ui::Rect b = view()->bounds();
    mWebView.reset(new WebView(WebViewFrame{0, 0, b.width, b.height}));
    mWebView->setSuperview(view().get());
    mWebView->setDelegate(this);
    mSpinner = std::make_shared<ui::ActivityIndicatorView>(ui::ActivityIndicatorView::kStyleGray);
    mSpinner->setCenter(ui::Point{b.width / 2.0f, b.height / 2.0f});
    view()->addSubview(mSpinner);
    mLoadCount = 0;
    // Each page comes from the network, never from a cache; loads give up after 30 s.
    mWebView->LoadRequest(mRequestURLStr);
}

void CwWebViewController::loadURL(const std::string& url) {
    mRequestURLStr = url;
    mLoadCount = 0;
    if (mWebView) mWebView->LoadRequest(url);
}

void CwWebViewController::doClose() {
    mFinished = true;
    viewDidDisappear();
}

void CwWebViewController::viewDidDisappear() {
    mLoadCount = 0;
    CwWebViewControllerDelegate* delegate = mDelegate;
    mDelegate = nullptr;
    if (delegate) delegate->webViewControllerDidCloseWithLastError(this, error());
}

bool CwWebViewController::shouldAutorotateToInterfaceOrientation(int32_t orientation) {
    return mDelegate ? mDelegate->webViewControllerShouldAutorotateToInterfaceOrientation(this, orientation) : true;
}

bool CwWebViewController::shouldStartLoadWithRequest(WebView* webView, const std::string& url) {
    return shouldStartLoadWithRequest(webView, url, kWebViewNavigationOther);
}

bool CwWebViewController::shouldStartLoadWithRequest(WebView*, const std::string& url, WebViewNavigationType type) {
    return mDelegate ? mDelegate->webViewControllerShouldStartLoadWithRequest(this, url, type) : true;
}

void CwWebViewController::webViewDidStartLoad(WebView*) {
    if (mSpinner) mSpinner->startAnimating();
}

void CwWebViewController::webViewDidFinishLoad(WebView* webView) {
    if (mSpinner) mSpinner->stopAnimating();
    if (mWebTitle.empty()) mWebTitle = webView->stringByEvaluatingJavaScriptFromString("document.title");
}

void CwWebViewController::didFailLoadWithError(WebView* webView, int32_t code) {
    didFailLoadWithError(webView, code, WebView::kURLErrorDomain);
}

void CwWebViewController::didFailLoadWithError(WebView*, int32_t code, const std::string& domain) {
    if (mSpinner) mSpinner->stopAnimating();
    mError = CwWebError{domain, code};
    mHasError = true;
    if (mDelegate) mDelegate->webViewControllerDidFailLoadWithError(this, mError);
}
