/*
 * Shows one remote web page in a screen and turns some of its navigations into delegate calls or
 * notices. loadScheme builds the URL and first asks for it with a separate HTTP request; a 2xx
 * status makes the web view load the same URL, another status loads 404.html from the bundle. The
 * web view starts hidden and appears in webViewDidFinishLoad, once it has been sized. Navigations
 * pass through shouldStartLoadWithRequest, which hands callbacks to parseParam and Dispatch. The
 * screens share a live count and a saved user agent, which loadView and the destructor keep in
 * step.
 */
#include "UIH5ViewController.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "CommonUtility.h"
#include "DeviceSettings.h"
#include "HttpClientHelper.h"
#include "HttpConnection.h"
#include "NamedNotificationCenter.h"
#include "VqGlobalInfoManager.h"
#include "VqTextUtil.h"
#include "WebViewHost.h"

namespace Corvane {
namespace Tally {
namespace IAP {

namespace {

// Screens alive and the agent web views had before the first of them changed it: the last one to
// go restores it, whichever order they go in.
int gLiveScreens = 0;
std::string gRawUserAgent;

// The host of a URL, lower case, without port or user part; empty when there is none.
std::string HostOf(const std::string& url) {
    const std::string::size_type scheme = url.find("://");
    if (scheme == std::string::npos) return std::string();
    std::string::size_type start = scheme + 3;
    const std::string::size_type end = url.find_first_of("/?#", start);
    std::string authority = url.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // The user part has to go before the port is looked for, since one like "me:pw@" holds a colon
    // of its own.
    const std::string::size_type at = authority.rfind('@');
    if (at != std::string::npos) authority = authority.substr(at + 1);
    const std::string::size_type colon = authority.find(':');
    if (colon != std::string::npos) authority = authority.substr(0, colon);
    // The cast matters: tolower is undefined for a negative char, which a non-ASCII byte can be.
    for (char& c : authority) c = char(std::tolower(static_cast<unsigned char>(c)));
    return authority;
}

// The whole origin of the page's back link.
constexpr const char* kBackOrigin = "objc://back";

std::string SchemeOf(const std::string& url) {
    const std::string::size_type colon = url.find(':');
    std::string scheme = colon == std::string::npos ? std::string() : url.substr(0, colon);
    for (char& c : scheme) c = char(std::tolower(static_cast<unsigned char>(c)));
    return scheme;
}

// Scheme and authority ("https://host:port"), lower case; empty without "://".
std::string OriginOf(const std::string& url) {
    const std::string::size_type scheme = url.find("://");
    if (scheme == std::string::npos) return std::string();
    std::string origin = url.substr(0, url.find_first_of("/?#", scheme + 3));
    for (char& c : origin) c = char(std::tolower(static_cast<unsigned char>(c)));
    return origin;
}

bool IsFileURL(const std::string& url) { return SchemeOf(url) == "file"; }

std::string LocalPageBase() { return "file://" + CommonUtility::frameworkBundle(); }

// A text's truth as the system reads it: after blanks, a sign and zeros, Y, y, T, t or a digit
// from 1 to 9.
bool BoolValue(const std::string& text) {
    // So " +007" is true through its 7, while "-0", "no" and an empty text are false.
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    while (i < text.size() && text[i] == '0') ++i;
    if (i >= text.size()) return false;
    const char c = text[i];
    return c == 'Y' || c == 'y' || c == 'T' || c == 't' || (c >= '1' && c <= '9');
}

std::string Value(const std::map<std::string, std::string>& params, const char* key) {
    // A missing key and a key with an empty value look the same to the caller.
    auto found = params.find(key);
    return found == params.end() ? std::string() : found->second;
}

}  // namespace

std::shared_ptr<UIH5ViewController> UIH5ViewController::h5ViewControllerWithOrientation(int orientation) {
    return std::make_shared<UIH5ViewController>(orientation);
}

// The bool behind mAlive is not read; weak copies of the pointer tell a late HTTP answer whether
// the screen still exists.
UIH5ViewController::UIH5ViewController(int orientation)
    : mOrientation(orientation), mAlive(std::make_shared<bool>(true)) {}

UIH5ViewController::~UIH5ViewController() {
    // The web view refers to this object as its delegate and its host is shared, so the link is
    // cut in case the host outlives the screen.
    if (mWebHost) mWebHost->webView()->setDelegate(nullptr);
    // The count goes up in loadView, so a screen whose view was not loaded must not lower it.
    if (!isViewLoaded()) return;
    if (--gLiveScreens == 0) CommonUtility::registerUserAgent(gRawUserAgent);
}

std::shared_ptr<ui::View> UIH5ViewController::loadView() {
    std::shared_ptr<ui::View> view = ui::ViewController::loadView();
    view->backgroundColor = ui::Color::Clear();
    view->cornerRadius = 2.0f;
    // The first frame on the systems this runs as: below the status bar, within the margins.
    const ui::Size pad = getPadding();
    // With a 400 x 800 view, a bar of 20 and a padding of 10 the frame is {10, 30, 380, 760},
    // which leaves 10 free at the bottom.
    const float bar = DeviceSettings::Get()->statusBarHeight();
    const ui::Rect b = view->bounds();
    mWebHost = std::make_shared<WebViewHost>(
        ui::Rect{pad.width, pad.height + bar, b.width - 2 * pad.width, b.height - bar - 2 * pad.height});
    mWebHost->tag = kTagWebView;
    mWebHost->cornerRadius = 2.0f;
    mWebHost->clipsToBounds = true;
    mWebHost->backgroundColor = ui::Color::Clear();
    mWebHost->webView()->setDelegate(this);
    // The page stays out of sight until webViewDidFinishLoad has sized it.
    mWebHost->setWebHidden(true);
    view->addSubview(mWebHost);

    // The agent must be read before the registration below changes it. A second screen opened
    // meanwhile reuses the saved text; probing again could pick up the suffix and append it twice.
    if (gLiveScreens++ == 0) {
        WebView probe(WebViewFrame{});
        gRawUserAgent = probe.stringByEvaluatingJavaScriptFromString("navigator.userAgent");
    }
    mRawUserAgent = gRawUserAgent;
    CommonUtility::registerUserAgent(mRawUserAgent + " TallyIAPSDK/" + VqGlobalInfoManager::singleton()->Version);
    return view;
}

WebViewHost* UIH5ViewController::webHost() {
    // Called for its effect: loading the view runs loadView, which creates mWebHost.
    view();
    return mWebHost.get();
}

WebView* UIH5ViewController::webView() { return webHost() ? mWebHost->webView() : nullptr; }

ui::Size UIH5ViewController::getPadding() const {
    // A pad gets the fixed margin whatever mUseScreenSizeRatio says; elsewhere a ratio of 1.5
    // turns the margin of 10 into 15.
    if (CommonUtility::isPad()) return ui::Size{100, 100};
    if (!mUseScreenSizeRatio) return ui::Size{10, 10};
    const ui::Size ratio = CommonUtility::getSizeRatio(mOrientation);
    return ui::Size{10 * ratio.width, 10 * ratio.height};
}

void UIH5ViewController::loadScheme(const std::string& scheme, const std::string& host, const std::string& path) {
    // The web view is built before the request goes out, so it is there when the answer comes. The
    // URL is joined as it stands, so path must bring its own leading slash.
    view();
    mUrlReq = scheme + "://" + host + path;
    StartConnection();
}

void UIH5ViewController::StartConnection() {
    HttpRequest request;
    request.url = mUrlReq;
    // The answer may arrive after the screen is gone, so the callback holds a weak token beside
    // the raw this and checks it before touching a member.
    std::weak_ptr<bool> alive = mAlive;
    // Only the status counts; a connection that fails before answering leaves the page hidden.
    HttpConnection::Send(request, [this, alive](const HttpResponse& response) {
        if (!alive.lock() || response.error != 0) return;
        connectionDidReceiveResponse(response.status);
    });
}

void UIH5ViewController::connectionDidReceiveResponse(long status) {
    // The body of the first request is not used; the web view fetches the page itself. A status
    // such as 304 or 404 falls through to the error page.
    if (status >= 200 && status <= 299) {
        webView()->LoadRequest(mUrlReq);
        return;
    }
    // The report is chosen by text found anywhere in the URL. "list" is tested first, so a URL
    // holding both words counts as the list page, and one holding neither sends no report.
    if (mUrlReq.find("list") != std::string::npos) {
        HttpClientHelper::reportOneRequest("sdk.iap.mallpage.h5.loadfailure", VqText(), VqText());
    } else if (mUrlReq.find("result") != std::string::npos) {
        HttpClientHelper::reportOneRequest("sdk.iap.resultpage.h5.loadfailure", VqText(), VqText());
    }
    // No separator is added here, so the bundle path has to end with one. A file that can't be
    // opened simply yields no bytes.
    std::ifstream file(CommonUtility::frameworkBundle() + "404.html", std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::string text;
    // The decoded text serves only as a check; the raw bytes are what gets loaded. With a missing
    // or undecodable error page the delegate hears of the HTTP status instead.
    if (bytes.empty() || !VqUtf8Text(bytes, &text)) {
        VqError error;
        error.domain = "HTTP错误";
        error.code = int(status);
        FailWith(error);
        return;
    }
    // The file base lets IsOwnPage accept callbacks from the error page, and lets the delegate be
    // told "404" instead of mPage.
    webView()->loadData(bytes, "text/html", LocalPageBase());
}

void UIH5ViewController::FailWith(const VqError& error) {
    if (delegate) delegate->onPageLoadError(IsFileURL(webView()->url()) ? "404" : mPage, error);
}

bool UIH5ViewController::parseParam(const std::string& url, std::map<std::string, std::string>* params) {
    params->clear();
    const std::string::size_type mark = url.find('?');
    if (mark == std::string::npos || mark + 1 == url.size()) return false;
    const std::vector<std::string> pieces = VqSplit(url.substr(mark + 1), '&');
    if (pieces.empty()) return false;
    for (const std::string& piece : pieces) {
        const std::vector<std::string> parts = VqSplit(piece, '=');
        if (parts.size() >= 2) {
            (*params)[parts[0]] = parts[1];
            continue;
        }
        // A piece without '=' is reported and skipped, and the rest are still read; the result is
        // true even when no piece was usable.
        if (delegate) {
            VqError error;
            error.domain = "H5ParamParseCountError:" + piece;
            error.code = -1;
            delegate->onPageError(mPage, error);
        }
    }
    return true;
}

bool UIH5ViewController::IsOwnPage(const std::string& url) const {
    if (url.empty()) return false;
    if (IsFileURL(url)) return url.compare(0, LocalPageBase().size(), LocalPageBase()) == 0;
    // Scheme, host and port must match the requested URL. The empty check is needed because two
    // URLs without an origin would otherwise compare equal.
    return !OriginOf(url).empty() && OriginOf(url) == OriginOf(mUrlReq);
}

bool UIH5ViewController::IsCallback(WebView* web, const std::string& url) const {
    // Only the marker host itself, asked for by a page this screen showed, speaks for the page.
    return HostOf(url) == kCallbackHost && IsOwnPage(web->url());
}

bool UIH5ViewController::shouldStartLoadWithRequest(WebView* web, const std::string& url) {
    // Returning true lets the navigation go on, false cancels it. Other web views are left alone.
    if (!mWebHost || web != mWebHost->webView()) return true;
    if (IsCallback(web, url)) {
        std::map<std::string, std::string> params;
        // The result can be ignored: without parameters Dispatch returns at once, and the callback
        // navigation is cancelled all the same.
        parseParam(url, &params);
        Dispatch(params);
        return false;
    }
    if (OriginOf(url) == kBackOrigin && IsOwnPage(web->url())) {
        // The back link returns to the game; it never stands for a payment. Only a navigation
        // to that very scheme and host, from a page this screen showed, closes it.
        if (delegate) delegate->onClose();
        HttpClientHelper::reportOneRequest("sdk.iap.resultpage.h5.returntogamebtn", VqText(), VqText());
        return false;
    }
    return true;
}

void UIH5ViewController::Dispatch(const std::map<std::string, std::string>& params) {
    const std::string page = Value(params, "page");
    const std::string action = Value(params, "action");
    if (page.empty() && action.empty()) return;
    // page=list with action=pay gives "on_list_pay:"; an action of close alone gives "on_close:",
    // which matches no branch below and ends in the cancel notice.
    const std::string handler = "on" + (page.empty() ? "" : "_" + page) + (action.empty() ? "" : "_" + action) + ":";
    auto pageError = [&](const char* domain) {
        VqError error;
        error.domain = domain + Value(params, "detail");
        error.code = -1;
        error.userInfo = params;
        if (delegate) delegate->onPageError(mPage, error);
    };
    if (handler == "on_list_pay:") {
        // The page's saveNumber travels as the product id; the deposit flag and product type are
        // fixed here, not taken from the page.
        if (delegate)
            delegate->onH5RequestPayProduct(Value(params, "saveNumber"), Value(params, "zoneId"), true, "Consumable");
    } else if (handler == "on_list_close:" || handler == "on_404_returntogame:") {
        if (delegate) delegate->onClose();
    } else if (handler == "on_list_error:") {
        pageError("H5ListCallBackError:");
    } else if (handler == "on_result_error:") {
        pageError("H5ResultCallBackError:");
    } else if (handler == "on_404_refresh:") {
        // The delegate is told first, so it can show its waiting state before mUrlReq is requested
        // again.
        if (delegate) delegate->onPageRefresh(mPage);
        StartConnection();
    } else if (handler == "on_result_repay:") {
        if (delegate) delegate->onRepay();
        HttpClientHelper::reportOneRequest("sdk.iap.resultpage.h5.continuetobuybtn", VqText(), VqText());
    } else if (handler == "on_result_cancel:") {
        if (BoolValue(Value(params, "jailbreak"))) {
            // The result page's word for a payment made through another channel.
            PostNotice(kJbH5PayOkNotification, params);
        } else {
            if (delegate) delegate->onClose();
            HttpClientHelper::reportOneRequest("sdk.iap.resultpage.h5.returntogamebtn", VqText(), VqText());
        }
    } else {
        // Each page and action pair not listed above counts as a cancel.
        PostNotice(kJbH5CancelNotification, params);
    }
}

void UIH5ViewController::PostNotice(const char* name, const std::map<std::string, std::string>& params) {
    std::map<std::string, std::string> info;
    // The page's offerId is sent on as kNoticeAppId. An empty value is still passed; only an
    // absent one is left out.
    auto offer = params.find("offerId");
    if (offer != params.end()) info[kNoticeAppId] = offer->second;
    auto product = params.find("productId");
    if (product != params.end()) info[kNoticeProductId] = product->second;
    NamedNotificationCenter::defaultCenter()->postNotification(name, info);
}

void UIH5ViewController::webViewDidFinishLoad(WebView* web) {
    if (!mWebHost || web != mWebHost->webView()) return;
    web->stringByEvaluatingJavaScriptFromString("document.documentElement.style.webkitTouchCallout=\"none\"");
    web->stringByEvaluatingJavaScriptFromString("document.documentElement.style.webkitUserSelect=\"none\"");
    const ui::Rect f = mWebHost->frame();
    // The height is cut to 1 before measuring, so that the result reflects the content and not the
    // height of the present frame.
    mWebHost->setWebFrame(ui::Rect{f.x, f.y, f.width, 1});
    const WebViewFrame fitting = web->sizeThatFits();
    const ui::Size screen = CommonUtility::getSystemScreenMetrics(mOrientation);
    const float bar = DeviceSettings::Get()->statusBarHeight();
    const ui::Size pad = getPadding();
    const float width = screen.width - 2 * pad.width;
    // On a 400 x 800 screen with a bar of 20, content of 500 is centred at y = 150, while content
    // of 2000 is capped at 760 and starts at y = 20.
    const float height = std::min(fitting.height, screen.height - 2 * bar);
    mWebHost->setWebFrame(ui::Rect{screen.width * 0.5f - width / 2, screen.height * 0.5f - height / 2, width, height});
    // 1 and 2 are the two portrait orientations; there the page's viewport is set to the width
    // just computed, so 380 is written as 380.000000.
    if (mOrientation == 1 || mOrientation == 2) {
        char script[256];
        std::snprintf(script, sizeof script,
                      "document.getElementsByName(\"viewport\")[0].content = \"width=%f, initial-scale=1.0, "
                      "minimum-scale=1.0, maximum-scale=1.0, user-scalable=no\"",
                      double(width));
        web->stringByEvaluatingJavaScriptFromString(script);
    }
    // Revealed after the last size change, so the resizing isn't seen.
    mWebHost->setWebHidden(false);
    if (delegate) delegate->onPageLoadSucess(IsFileURL(web->url()) ? "404" : mPage);
}

void UIH5ViewController::didFailLoadWithError(WebView* web, int32_t code) {
    if (!mWebHost || web != mWebHost->webView()) return;
    VqError error;
    error.domain = "WebViewLoadError";
    error.code = code;
    FailWith(error);
}

}  // namespace IAP
}  // namespace Tally
}  // namespace Corvane
