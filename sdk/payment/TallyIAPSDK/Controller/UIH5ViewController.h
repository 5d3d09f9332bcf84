#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "UIViewController.h"
#include "WebView.h"

class WebViewHost;

namespace Corvane {
namespace Tally {
namespace IAP {

// The notices the pay flow observes; their user info carries the request's values under
// kNoticeAppId (the offer id) and kNoticeProductId, each only when the page gave it.
constexpr const char* kJbH5CancelNotification = "com.corvane.tally.iap.jbh5cancel";
constexpr const char* kJbH5PayOkNotification = "com.corvane.tally.iap.jbh5payok";
constexpr const char* kNoticeAppId = "appid";
constexpr const char* kNoticeProductId = "productid";

// An error reported by a page: a domain text, a code and the callback's values.
struct VqError {
    std::string domain;
    int code = 0;
    std::map<std::string, std::string> userInfo;
};

// The container's side of an H5 page. Two error callbacks that share a selector's first part
// carry the rest of it in their names.
class UIH5ViewControllerDelegate {
public:
    virtual void onClose() = 0;
    virtual void onH5RequestPayProduct(const std::string& productId, const std::string& zoneId, bool deposit,
                                       const std::string& productType) = 0;
    virtual void onPageError(const std::string& page, const VqError& error) = 0;
    virtual void onPageLoadError(const std::string& page, const VqError& error) = 0;
    virtual void onPageRefresh(const std::string& page) = 0;
    virtual void onPageLoadSucess(const std::string& page) = 0;
    virtual void onRepay() = 0;

protected:
    ~UIH5ViewControllerDelegate() = default;
};

// One page of the payment server's web front end ("list" or "result"): the HTTP status is checked
// before the page shows, a local error page stands in for a failed one, the web view (tag 1) is
// sized to the content, and callback navigations to the marker host become calls on the
// container. Only navigations from a page this screen loaded count as callbacks.
class UIH5ViewController : public ui::ViewController, public WebViewDelegate {
public:
    static constexpr int kTagWebView = 1;
    // The host of callback URLs.
    static constexpr const char* kCallbackHost = "vendpay.sdk.ios";

    static std::shared_ptr<UIH5ViewController> h5ViewControllerWithOrientation(int orientation);
    explicit UIH5ViewController(int orientation);
    // Registers the user agent the web views had before this screen again.
    ~UIH5ViewController() override;

    // Checks the page's status on loopback or the network, then shows it (or the local error
    // page).
    void loadScheme(const std::string& scheme, const std::string& host, const std::string& path);
    const std::string& page() const { return mPage; }
    void setPage(const std::string& page) { mPage = page; }
    bool useScreenSizeRatio() const { return mUseScreenSizeRatio; }
    void setUseScreenSizeRatio(bool use) { mUseScreenSizeRatio = use; }
    ui::Size getPadding() const;
    const std::string& urlReq() const { return mUrlReq; }
    const std::string& rawUserAgent() const { return mRawUserAgent; }
    // The web view's host (tag 1) and the web view; null before the view loads.
    WebViewHost* webHost();
    WebView* webView();
    UIH5ViewControllerDelegate* delegate = nullptr;  // not owned: the container

    // The status of the page's response.
    void connectionDidReceiveResponse(long status);
    // The callback's values; false for a URL without a usable query. Malformed pieces are
    // reported to the delegate.
    bool parseParam(const std::string& url, std::map<std::string, std::string>* params);

    bool shouldStartLoadWithRequest(WebView* webView, const std::string& url) override;
    void webViewDidFinishLoad(WebView* webView) override;
    void didFailLoadWithError(WebView* webView, int32_t code) override;

protected:
    std::shared_ptr<ui::View> loadView() override;

private:
    void StartConnection();
    void ShowLocalErrorPage();
    void FailWith(const VqError& error);
    bool IsCallback(WebView* webView, const std::string& url) const;
    bool IsOwnPage(const std::string& url) const;
    void Dispatch(const std::map<std::string, std::string>& params);
    void PostNotice(const char* name, const std::map<std::string, std::string>& params);

    int mOrientation;
    bool mUseScreenSizeRatio = false;
    std::string mPage;
    std::string mUrlReq;
    std::string mRawUserAgent;
    std::shared_ptr<WebViewHost> mWebHost;
    std::shared_ptr<bool> mAlive;
};

}  // namespace IAP
}  // namespace Tally
}  // namespace Corvane
