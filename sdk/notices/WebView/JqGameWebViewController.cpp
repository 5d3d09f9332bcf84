#include "JqGameWebViewController.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "GameWebPresentViewController.h"
#include "GameWebViewObserver.h"
#include "JqCommonMethods.h"
#include "JqPlatform.h"
#include "NamedNotificationCenter.h"
#include "NexoDBHelper.h"
#include "NexoLogger.h"
#include "OpenApiCommon.h"
#include "Picture.h"
#include "ResourceUtils.h"
#include "SdkJson.h"
#include "UIScreen.h"
#include "UIWindow.h"
#include "UrlOpener.h"
#include "WebViewHost.h"

namespace {

constexpr auto Log = &NexoLogger::LogLine;
constexpr float kBarHeight = 44.0f;
constexpr float kProgressHeight = 2.5f;

// The browser holding the facade's observer (not owned).
JqGameWebViewController* gActive = nullptr;

std::string Lower(std::string text) {
    for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

std::string Trim(const std::string& text) {
    const char* space = " \t\r\n\v\f";
    const std::string::size_type first = text.find_first_not_of(space);
    if (first == std::string::npos) return std::string();
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

// The host of an absolute URL in lower case, without user information or port; empty when the URL
// has none.
std::string HostOf(const std::string& url) {
    const std::string::size_type scheme = url.find("://");
    if (scheme == std::string::npos) return std::string();
    const std::string::size_type start = scheme + 3;
    const std::string::size_type end = url.find_first_of("/?#\\", start);
    std::string authority = url.substr(start, end == std::string::npos ? std::string::npos : end - start);
    const std::string::size_type at = authority.rfind('@');
    if (at != std::string::npos) authority = authority.substr(at + 1);
    const std::string::size_type colon = authority.find(':');
    if (colon != std::string::npos) authority = authority.substr(0, colon);
    return Lower(authority);
}

std::shared_ptr<const Picture> WebPicture(const std::string& name) {
    auto picture = std::make_shared<Picture>();
    if (!Picture::Load(ResourceUtils::webResourcePath() + "/" + name, picture.get())) {
        Log("JqGameWebViewController::WebPicture", "missing picture " + name);
        return nullptr;
    }
    return picture;
}

std::string Hex(const std::vector<uint8_t>& bytes) {
    static const char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (uint8_t byte : bytes) {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 15];
    }
    return text;
}

}  // namespace

std::shared_ptr<JqGameWebViewController> JqGameWebViewController::initWithHome(const std::string& home,
                                                                               JqPlatformObserver* observer,
                                                                               const std::string& openId) {
    std::shared_ptr<JqGameWebViewController> browser(new JqGameWebViewController());
    browser->setHome(home, observer, openId);
    browser->view();
    return browser;
}

JqGameWebViewController::~JqGameWebViewController() {
    if (mStoreTimer != 0) MainQueue::Get()->cancelTimer(mStoreTimer);
    if (mMoreTimer != 0) MainQueue::Get()->cancelTimer(mMoreTimer);
    if (auto sheet = mSheet.lock()) {
        // The sheet may outlive the browser on the window: it must not call back into it.
        sheet->IconDelegate = nullptr;
        sheet->removeFromSuperview();
    }
    if (mWebHost) {
        mWebHost->webView()->setDelegate(nullptr);
        mWebHost->webView()->stopLoading();
    }
    if (webViewOb) {
        // Never closed: the facade must not keep an observer that dies here.
        JqPlatform* facade = JqPlatform::GetInstance();
        if (facade->GetObserver() == webViewOb.get()) facade->JqSetObserver(orgObserver);
    }
    if (gActive == this) gActive = nullptr;
}

void JqGameWebViewController::setHome(const std::string& home, JqPlatformObserver* observer, const std::string&) {
    homeUrl = home;
    orgObserver = observer;
    if (!webViewOb) {
        webViewOb = std::make_unique<GameWebViewObserver>();
        webViewOb->setViewcontroller(this);
    }
    gActive = this;
    JqPlatform::GetInstance()->JqSetObserver(webViewOb.get());
    startLoad();
}

JqGameWebViewController* JqGameWebViewController::ActiveBrowser() { return gActive; }

WebView* JqGameWebViewController::webView() const { return mWebHost ? mWebHost->webView() : nullptr; }

std::shared_ptr<ui::View> JqGameWebViewController::loadView() {
    std::shared_ptr<ui::View> root = ViewController::loadView();
    root->backgroundColor = ui::Color::Rgba(1, 1, 1, 1);
    const ui::Rect b = root->bounds();
    titleBar = std::make_shared<ui::NavigationBar>(ui::Rect{0, 0, b.width, kBarHeight});
    titleLbl = std::make_shared<ui::Label>(ui::Rect{60, 0, b.width - 120, kBarHeight});
    titleLbl->textAlignment = ui::kAlignCenter;
    titleBar->addSubview(titleLbl);
    closeBtn = std::make_shared<ui::BarButtonItem>("关闭", ui::BarButtonItem::kStylePlain,
                                                   [this](ui::BarButtonItem*) { close(); });
    titleBar->topItem.leftBarButtonItem = closeBtn;
    mWebHost = std::make_shared<WebViewHost>(ui::Rect{0, kBarHeight, b.width, b.height - 2 * kBarHeight});
    toolBar = std::make_shared<ui::Toolbar>(ui::Rect{0, b.height - kBarHeight, b.width, kBarHeight});
    backBtn = std::make_shared<ui::BarButtonItem>("后退", ui::BarButtonItem::kStylePlain,
                                                  [this](ui::BarButtonItem*) { back(); });
    forwardBtn = std::make_shared<ui::BarButtonItem>("前进", ui::BarButtonItem::kStylePlain,
                                                     [this](ui::BarButtonItem*) { forward(); });
    refreshBtn = std::make_shared<ui::BarButtonItem>(std::string(), ui::BarButtonItem::kStylePlain,
                                                     [this](ui::BarButtonItem*) { refresh(); });
    homeBtn = std::make_shared<ui::BarButtonItem>("主页", ui::BarButtonItem::kStylePlain,
                                                  [this](ui::BarButtonItem*) { home(); });
    recommandBtn = std::make_shared<ui::BarButtonItem>("推荐", ui::BarButtonItem::kStylePlain,
                                                       [this](ui::BarButtonItem*) { showRecommandUrl(); });
    moreBtn = std::make_shared<ui::BarButtonItem>("分享", ui::BarButtonItem::kStylePlain,
                                                  [this](ui::BarButtonItem*) { showMore(); });
    toolBar->items = {backBtn,    ui::BarButtonItem::FlexibleSpace(), forwardBtn,  ui::BarButtonItem::FlexibleSpace(),
                      refreshBtn, ui::BarButtonItem::FlexibleSpace(), homeBtn,     ui::BarButtonItem::FlexibleSpace(),
                      moreBtn,    ui::BarButtonItem::FlexibleSpace(), recommandBtn};
    backBtn->enabled = false;
    forwardBtn->enabled = false;
    homeBtn->enabled = isLogin();
    root->addSubview(mWebHost);
    root->addSubview(titleBar);
    root->addSubview(toolBar);
    return root;
}

void JqGameWebViewController::viewDidLoad() {
    canShowMore = true;
    WebView* page = webView();
    if (page->url().empty() && !urlList.empty()) startLoad();
    if (AdvertisementDBHelper::getWebRecommAdInfo().empty()) {
        recommandBtn->enabled = false;
        recommandBtn->customView.reset();
        recommandBtn->imageInsets = ui::EdgeInsets();
    }
    if (!waittingView) {
        waittingView = std::make_shared<ui::ImageView>(ui::Rect{0, 0, 20, 20});
        waittingView->image = WebPicture("webview_stop.png");
        waittingView->addGestureRecognizer(
            std::make_shared<ui::TapGestureRecognizer>([this](ui::TapGestureRecognizer*) { refresh(); }));
    }
    if (!refreshView) {
        refreshView = std::make_shared<ui::ImageView>(ui::Rect{0, 0, 20, 20});
        refreshView->image = WebPicture("refresh.png");
        refreshView->userInteractionEnabled = true;
        refreshView->addGestureRecognizer(
            std::make_shared<ui::TapGestureRecognizer>([this](ui::TapGestureRecognizer*) { refresh(); }));
    }
    refreshBtn->customView = waittingView;
    page->scrollView()->willBeginDragging = [this]() { scrollViewWillBeginDragging(); };
    page->scrollView()->didScroll = [this]() { scrollViewDidScroll(); };
    toolBar->backgroundImage = WebPicture("webview_toolbg.png");
    toolBar->backgroundTopCapHeight = 10.0f;
    if (!progressView) {
        progressView = std::make_shared<ui::ThinProgressBar>(
            ui::Rect{0, titleBar->bounds().height - kProgressHeight, titleBar->bounds().width, kProgressHeight});
    }
    RegisterBridge();
}

void JqGameWebViewController::RegisterBridge() {
    if (mBridgeMade) return;
    mBridgeMade = true;
    WebView* page = webView();
    page->setDelegate(this);
    page->registerHandler("", [](const std::string& data, const WebView::Respond& respond) {
        Log("JqGameWebViewController::bridge", "Received message from javascript: " + data);
        if (respond) respond(kDefaultReply);
    });
#if VEYGAME_DEVELOPER_SWITCHES
    // A developer's probe of the bridge; release builds do not answer it.
    page->registerHandler("testObjcCallback", [](const std::string& data, const WebView::Respond& respond) {
        Log("JqGameWebViewController::bridge", "testObjcCallback called: " + data);
        if (respond) respond(kTestReply);
    });
#endif
    page->registerHandler("getInstallState", [page](const std::string& data, const WebView::Respond& respond) {
        Log("JqGameWebViewController::bridge", "testObjcCallback called: " + data);
        bool installed = false;
        // Only pages of the signed hosts may learn which apps the player has.
        if (IsSignedHost(page->url())) {
            Json::Value message;
            if (SdkJson::Parse(data, &message) && message.isObject() && message["packageUrl"].isString()) {
                installed = UrlOpener::Get()->canOpenURL(message["packageUrl"].asString());
            }
        }
        if (respond) respond(installed ? kInstalledYes : kInstalledNo);
    });
}

void JqGameWebViewController::viewDidAppear(bool) {
    if (progressView && titleBar) titleBar->addSubview(progressView);
}

bool JqGameWebViewController::isLogin() {
    LoginRet record;
    return JqPlatform::GetInstance()->JqGetLoginRecord(record) != ePlatform_None;
}

std::vector<std::string> JqGameWebViewController::SignedHosts() {
    std::vector<std::string> hosts;
    const char* setting = std::getenv("VEYGAME_NEXO_SIGNED_HOSTS");
    if (setting == nullptr || *setting == '\0') {
        const std::string host = HostOf(OpenApiCommon::getZMSServerUrlFromInfo());
        if (!host.empty()) hosts.push_back(host);
        return hosts;
    }
    std::string list = setting;
    size_t start = 0;
    while (start <= list.size()) {
        const size_t comma = list.find(',', start);
        const std::string host =
            Lower(Trim(list.substr(start, comma == std::string::npos ? std::string::npos : comma - start)));
        if (!host.empty()) hosts.push_back(host);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return hosts;
}

bool JqGameWebViewController::IsSignedHost(const std::string& url) {
    const std::string host = HostOf(url);
    if (host.empty()) return false;
    for (const std::string& allowed : SignedHosts()) {
        if (host == allowed) return true;
    }
    return false;
}

bool JqGameWebViewController::IsStoreLink(const std::string& url) {
    const std::string lower = Lower(url);
    const std::string tail = "://" + Lower(UrlOpener::StoreHost()) + "/";
    return StartsWith(lower, "http" + tail) || StartsWith(lower, "https" + tail);
}

std::string JqGameWebViewController::getParamStr(const LoginRet& record) {
    const char* acctype = nullptr;
    int32_t tokenType = 0;
    switch (record.platform) {
        case ePlatform_CpApp:
            acctype = "chirpix";
            tokenType = eToken_CpAccess;
            break;
        case ePlatform_KoApp:
            acctype = "ko";
            tokenType = eToken_KoAccess;
            break;
        case ePlatform_GuestUser:
            acctype = "Guest";
            tokenType = eToken_GuestAccess;
            break;
        default:
            return std::string();
    }
    // A record without a token of its kind sends an empty one.
    std::string token;
    for (const TokenRet& entry : record.token) {
        if (entry.type == tokenType) {
            token = entry.value;
            break;
        }
    }
    return std::string("acctype=") + acctype + "&appid=" + OpenApiCommon::getAppIdByPlatform(record.platform) +
           "&openid=" + record.open_id + "&access_token=" + token + "&platid=0";
}

std::string JqGameWebViewController::getRequestByStr(const std::string& address) {
    std::string url = Trim(address);
    if (url.empty()) return std::string();
    const std::string lower = Lower(url);
    if (StartsWith(lower, "file:")) {
        // Local files are not pages of ours; a page could read the device's files from there.
        Log("JqGameWebViewController::getRequestByStr:", "refused file address");
        return std::string();
    }
    if (!StartsWith(lower, "http")) url = "http://" + url;
    LoginRet record;
    if (JqPlatform::GetInstance()->JqGetLoginRecord(record) == ePlatform_None || !IsSignedHost(url)) {
        Log("JqGameWebViewController::getRequestByStr:", "request url = " + url);
        return url;
    }
    const std::string signedUrl = OpenApiCommon::getCommonUrlStringByUrl(url, record.platform, "v2");
    if (!signedUrl.empty()) url = signedUrl;
    if (!record.open_id.empty()) url += "&openid=" + JqCommonMethods::escapedString(record.open_id);
    const std::string params = getParamStr(record);
    if (!params.empty()) {
        std::vector<uint8_t> enciphered;
        if (OpenApiCommon::cryptData(std::vector<uint8_t>(params.begin(), params.end()), &enciphered)) {
            Log("JqGameWebViewController::getRequestByStr:", "cryptData len:" + std::to_string(enciphered.size()));
            url += std::string(url.find('?') == std::string::npos ? "?" : "&") + "nexoEncodeParam=" + Hex(enciphered);
        }
    }
    Log("JqGameWebViewController::getRequestByStr:", "request url = " + url);
    return url;
}

void JqGameWebViewController::loadUrl(const std::string& address) {
    if (address.empty()) return;
    urlList.clear();
    const std::string request = getRequestByStr(address);
    if (request.empty()) return;
    urlList.push_back(request);
    WebView* page = webView();
    if (!page) return;  // the view's first load builds the request again
    page->stopLoading();
    page->LoadRequest(request);
}

void JqGameWebViewController::back() {
    WebView* page = webView();
    if (page && page->canGoBack()) {
        page->goBack();
    } else if (backBtn) {
        backBtn->enabled = false;
    }
}

void JqGameWebViewController::forward() {
    WebView* page = webView();
    if (page && page->canGoForward()) {
        page->goForward();
    } else if (forwardBtn) {
        forwardBtn->enabled = false;
    }
}

void JqGameWebViewController::refresh() {
    WebView* page = webView();
    if (!page) return;
    if (isLoading) {
        page->stopLoading();
    } else {
        page->reload();
    }
}

void JqGameWebViewController::home() { loadUrl(homeUrl); }

void JqGameWebViewController::showRecommandUrl() {
    const std::vector<AdvertisementPosInfo> positions = AdvertisementDBHelper::getWebRecommAdInfo();
    if (positions.empty()) return;
    loadUrl(positions.back().adPosUrl);
}

void JqGameWebViewController::UpdateButtons() {
    WebView* page = webView();
    if (!page) return;
    if (homeBtn) homeBtn->enabled = isLogin();
    if (titleLbl) titleLbl->text = page->stringByEvaluatingJavaScriptFromString("document.title");
    if (forwardBtn) forwardBtn->enabled = page->canGoForward();
    if (backBtn) backBtn->enabled = page->canGoBack();
}

bool JqGameWebViewController::shouldStartLoadWithRequest(WebView* webView, const std::string& url) {
    return shouldStartLoadWithRequest(webView, url, kWebViewNavigationOther);
}

bool JqGameWebViewController::shouldStartLoadWithRequest(WebView*, const std::string& url, WebViewNavigationType type) {
    if (IsStoreLink(url)) {
        if (isPrensenting) {
            if (mStoreTimer != 0) MainQueue::Get()->cancelTimer(mStoreTimer);
            if (mMoreTimer != 0) MainQueue::Get()->cancelTimer(mMoreTimer);
            if (auto sheet = mSheet.lock()) {
                // The sheet may outlive the browser on the window: it must not call back into it.
                sheet->IconDelegate = nullptr;
                sheet->removeFromSuperview();
            }
            std::weak_ptr<ViewController> weak = weak_from_this();
            mStoreTimer = MainQueue::Get()->addTimer(int64_t(kStoreLinkDelaySeconds * 1e6), 0, [weak, url]() {
                if (auto browser = std::static_pointer_cast<JqGameWebViewController>(weak.lock())) {
                    browser->mStoreTimer = 0;
                    browser->openApp(url);
                }
            });
        } else {
            openApp(url);
        }
        return false;
    }
    if ((type == kWebViewNavigationLinkClicked || type == kWebViewNavigationFormSubmitted ||
         type == kWebViewNavigationFormResubmitted) &&
        !url.empty()) {
        urlList.push_back(url);
    }
    UpdateButtons();
    return true;
}

void JqGameWebViewController::webViewDidStartLoad(WebView*) {
    isLoading = true;
    if (refreshBtn) refreshBtn->customView = waittingView;
    // The stand-in's loads tell no progress: the bar shows only start and end.
    if (progressView) progressView->setProgress(0.1f, false);
}

void JqGameWebViewController::webViewDidFinishLoad(WebView*) {
    isLoading = false;
    UpdateButtons();
    if (refreshBtn) refreshBtn->customView = refreshView;
    if (progressView) progressView->setProgress(1.0f, true);
}

void JqGameWebViewController::didFailLoadWithError(WebView* webView, int32_t code) {
    didFailLoadWithError(webView, code, WebView::kURLErrorDomain);
}

void JqGameWebViewController::didFailLoadWithError(WebView*, int32_t code, const std::string& domain) {
    Log("JqGameWebViewController::webView:didFailLoadWithError:",
        "Load failed,reson:" + domain + " " + std::to_string(code));
    isLoading = false;
    if (refreshBtn) refreshBtn->customView = refreshView;
}

void JqGameWebViewController::openApp(const std::string& url) {
    if (url.empty() || appCtlPresented) return;
    appCtlPresented = true;
    if (!StoreProductViewController::IsAvailable()) {
        appCtlPresented = false;
        UrlOpener::Get()->openURL(url, std::string());
        return;
    }
    if (!presentCtl) presentCtl = std::make_shared<GameWebPresentViewController>();
    presentCtl->openApp(url);
    std::weak_ptr<ViewController> weak = weak_from_this();
    const bool presented = presentViewController(presentCtl, true, [weak]() {
        if (auto browser = std::static_pointer_cast<JqGameWebViewController>(weak.lock())) {
            browser->appCtlPresented = false;
        }
    });
    if (!presented) appCtlPresented = false;
}

ui::Rect JqGameWebViewController::TipFrame() const {
    const ui::Rect page = mWebHost->frame();
    return ui::Rect{80, page.y + page.height - 100, page.width - 160, 40};
}

void JqGameWebViewController::showTips(const std::string& text) {
    if (text.empty() || !mWebHost) return;
    if (!tipsView) {
        tipsView = std::make_shared<ui::Toast>(TipFrame());
        tipsView->removeFromSuperViewOnHide = true;
    }
    if (!tipsView->superview()) view()->addSubview(tipsView);
    tipsView->setFrame(TipFrame());
    tipsView->setText(text);
    tipsView->show(true);
    tipsView->hide(true, kTipSeconds);
}

void JqGameWebViewController::didRotateFromInterfaceOrientation(int32_t) {
    if (!tipsView || !tipsView->isShown()) return;
    const ui::Rect frame = TipFrame();
    auto tip = tipsView;
    ui::View::animate(0.3, [tip, frame]() { tip->setFrame(frame); });
}

void JqGameWebViewController::scrollViewWillBeginDragging() {
    WebView* page = webView();
    if (page) lastPositionY = page->scrollView()->contentOffset().y;
}

void JqGameWebViewController::scrollViewDidScroll() {
    WebView* page = webView();
    if (!page) return;
    if (ui::IsPortrait(ui::Orientation::statusBarOrientation())) {
        showTabBar(true, true);
        return;
    }
    const float y = page->scrollView()->contentOffset().y;
    if (std::fabs(y - lastPositionY) <= 5.0f) return;
    showTabBar(y <= lastPositionY, true);
}

void JqGameWebViewController::showTabBar(bool show, bool animated) {
    WebView* page = webView();
    if (!page || !titleBar || !toolBar || page->scrollView()->isDecelerating()) return;
    const ui::Rect b = view()->bounds();
    const float titleH = titleBar->bounds().height;
    const float toolH = toolBar->bounds().height;
    const float titleTop = titleBar->frame().y;
    std::function<void()> change;
    if (show) {
        if (!(titleTop < 0.0f)) return;
        change = [this, b, titleH, toolH]() {
            titleBar->setFrame(ui::Rect{0, 0, b.width, titleH});
            toolBar->setFrame(ui::Rect{0, b.height - toolH, b.width, toolH});
            mWebHost->setWebFrame(ui::Rect{0, titleH, b.width, b.height - titleH - toolH});
        };
    } else {
        if (titleTop < 0.0f) return;
        change = [this, b, titleH, toolH]() {
            titleBar->setFrame(ui::Rect{0, -titleH, b.width, titleH});
            toolBar->setFrame(ui::Rect{0, b.height, b.width, toolH});
            mWebHost->setWebFrame(ui::Rect{0, 0, b.width, b.height});
        };
    }
    if (animated) {
        ui::View::animate(0.3, change);
    } else {
        change();
    }
}

void JqGameWebViewController::show() {
    if (mClosed) return;  // closed before its posted showing ran
    mSelfHold = std::static_pointer_cast<JqGameWebViewController>(shared_from_this());
    ui::ViewController* presenter = nullptr;
    ui::Window* window = ui::Window::keyWindow();
    if (!window || window->windowLevel != ui::Window::kLevelNormal) {
        window = nullptr;
        for (ui::Window* candidate : ui::Window::WindowsByLevel()) {
            if (candidate->windowLevel == ui::Window::kLevelNormal) {
                window = candidate;
                break;
            }
        }
    }
    if (window) presenter = window->rootViewController();
    if (presenter) {
        isPrensenting = true;
        std::weak_ptr<ViewController> weak = weak_from_this();
        if (presenter->presentViewController(mSelfHold, true, [weak]() {
                if (auto browser = std::static_pointer_cast<JqGameWebViewController>(weak.lock())) {
                    browser->isPrensenting = false;
                    browser->isPresented = true;
                }
            })) {
            return;
        }
        isPrensenting = false;
    }
    ui::Window* app = ui::Window::AppWindow();
    if (!app) {
        Log("JqGameWebViewController::show", "no window to show the browser in");
        return;
    }
    app->addSubview(view());
    viewDidAppear(false);
    isPresented = false;
}

void JqGameWebViewController::dismiss() {
    // Kept alive until the end of this call even when the hold below was the last reference.
    const std::shared_ptr<JqGameWebViewController> keep = std::move(mSelfHold);
    mClosed = true;
    if (progressView) progressView->removeFromSuperview();
    if (isPresented || presentingViewController()) {
        dismissViewController(true, nullptr);
    } else if (isViewLoaded()) {
        view()->removeFromSuperview();
    }
    isPresented = false;
    if (webViewOb) {
        JqPlatform::GetInstance()->JqSetObserver(orgObserver);
        orgObserver = nullptr;
        webViewOb.reset();
    }
    if (gActive == this) gActive = nullptr;
    if (WebView* page = webView()) {
        page->setDelegate(nullptr);
        page->stopLoading();
    }
    NamedNotificationCenter* center = NamedNotificationCenter::defaultCenter();
    center->postNotification("nYrAlertViewCanShowNext");
    center->postNotification("nYrAlertViewDismissed");
}
