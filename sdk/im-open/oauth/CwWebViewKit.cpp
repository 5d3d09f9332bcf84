#include "CwWebViewKit.h"

#include <algorithm>

#include "CwWindowMove.h"
#include "MainQueue.h"

CwWebViewKit::CwWebViewKit(const std::string& url, const std::string& webTitle, CwWebViewKitDelegate* delegate) {
    initWithUrl(url, webTitle, delegate);
}

CwWebViewKit::~CwWebViewKit() {
    *mAlive = false;
    if (mWebViewController) mWebViewController->setDelegate(nullptr);
    if (mWindow) {
        CwWindowMove::MoveAllWindowIntoScreen(mMovedWindows, false, 0.0);
        ReleaseWindow();
    }
}

void CwWebViewKit::initWithUrl(const std::string& url, const std::string& webTitle, CwWebViewKitDelegate* delegate) {
    setRequest(url, webTitle, delegate);
}

void CwWebViewKit::setRequest(const std::string& url, const std::string& webTitle, CwWebViewKitDelegate* delegate) {
    mRequestUrl = url;
    mWebTitle = webTitle;
    mDelegate = delegate;
}

bool CwWebViewKit::openWithUrl(const std::string& url, const std::string& webTitle, CwWebViewKitDelegate* delegate) {
    setRequest(url, webTitle, delegate);
    return ShowWindow();
}

std::shared_ptr<CwWebViewController> CwWebViewKit::getViewControllerWithUrl(const std::string& url,
                                                                            const std::string& webTitle,
                                                                            CwWebViewKitDelegate* delegate) {
    setRequest(url, webTitle, delegate);
    auto controller = std::make_shared<CwWebViewController>(url, webTitle, this);
    controller->view()->setFrame(CwWindowMove::ScreenBounds());
    mWebViewController = controller;
    return controller;
}

bool CwWebViewKit::open() { return ShowWindow(); }

bool CwWebViewKit::ShowWindow() {
    if (mWindow) {
        CwWindowMove::MoveAllWindowIntoScreen(mMovedWindows, false, 0.0);
        mMovedWindows.clear();
        ReleaseWindow();
    }
    mKeywindow = ui::Window::keyWindow();
    const ui::Rect screen = CwWindowMove::ScreenBounds();
    mWindow = std::make_shared<ui::Window>(ui::Rect{-screen.width, 0, screen.width, screen.height});
    mWindow->windowLevel = ui::Window::kLevelNormal;
    mWindow->makeKeyAndVisible();
    CwWindowMove::MoveWindowAnimation(mWindow.get(), screen, kOpenSeconds, nullptr);  // "moveIntoFrame"

    if (mWebViewController) mWebViewController->setDelegate(nullptr);
    mWebViewController = std::make_shared<CwWebViewController>(mRequestUrl, mWebTitle, this);
    mNavigationController = std::make_shared<CwWebNavigationController>(mWebViewController);
    mWindow->setRootViewController(mNavigationController);
    ui::NavigationBar* bar = mNavigationController->navigationBar();
    bar->topItem.title = mWebTitle;
    std::weak_ptr<bool> alive = mAlive;
    bar->topItem.leftBarButtonItem =
        std::make_shared<ui::BarButtonItem>("关闭", ui::BarButtonItem::kStylePlain, [this, alive](ui::BarButtonItem*) {
            if (!alive.expired()) onClickClose();
        });

    mWindowsArray.assign(1, mWindow.get());
    for (ui::Window* window : ui::Window::WindowsByLevel()) {
        if (window != mWindow.get() && CwWindowMove::IsOffScreen(window)) mWindowsArray.push_back(window);
    }
    mMovedWindows = CwWindowMove::MoveAllWindowOutOfScreen(mWindowsArray, true, kSlideSeconds);
    return true;
}

void CwWebViewKit::loadURL(const std::string& url, const std::string& webTitle, CwWebViewKitDelegate* delegate) {
    if (!mWebViewController || !mWindow || mIsClosing) {
        setRequest(url, webTitle, delegate);
        ShowWindow();
        return;
    }
    setRequest(url, webTitle, delegate);
    mWebViewController->setWebTitle(webTitle);
    mWebViewController->setDelegate(this);
    mWebViewController->loadURL(url);
}

void CwWebViewKit::doClose() { Close(true); }

void CwWebViewKit::doCloseWithNotAnimation() { Close(false); }

void CwWebViewKit::onClickClose() {
    if (mWebViewController) mWebViewController->doClose();
    doClose();
}

void CwWebViewKit::Close(bool animated) {
    if (!mWindow || mIsClosing) return;
    mIsClosing = true;
    // The screen goes away: it tells its last error, once.
    if (mWebViewController) {
        std::shared_ptr<CwWebViewController> screen = mWebViewController;
        screen->viewDidDisappear();
    }
    if (!mWindow) return;
    CwWindowMove::MoveAllWindowIntoScreen(mMovedWindows, animated, kSlideSeconds);
    mMovedWindows.clear();
    mWindowsArray.clear();
    ui::Rect away = mWindow->frame();
    away.x -= CwWindowMove::ScreenBounds().width;
    if (!animated) {
        mWindow->setFrame(away);
        ReleaseWindow();
        return;
    }
    std::weak_ptr<bool> alive = mAlive;
    std::shared_ptr<ui::Window> window = mWindow;
    CwWindowMove::MoveWindowAnimation(mWindow.get(), away, kSlideSeconds, [this, alive, window](bool finished) {
        // "moveOutOfFrame": the window goes once it is off screen, unless another took its place.
        if (finished && !alive.expired() && mWindow == window) ReleaseWindow();
    });
}

void CwWebViewKit::ReleaseWindow() {
    if (mKeywindow && ui::Window::Exists(mKeywindow) && mKeywindow != mWindow.get()) mKeywindow->makeKeyAndVisible();
    mKeywindow = nullptr;
    if (mWindow) {
        mWindow->setHidden(true);
        mWindow->setRootViewController(nullptr);
    }
    if (mWebViewController) mWebViewController->setDelegate(nullptr);
    // The screen may be telling us something right now (a page's navigation, its close): it goes
    // on the next pump, not under its own feet.
    std::shared_ptr<ui::Window> window = std::move(mWindow);
    std::shared_ptr<CwWebViewController> controller = std::move(mWebViewController);
    std::shared_ptr<CwWebNavigationController> navigation = std::move(mNavigationController);
    if (window || controller || navigation) DispatchMainAsync([window, controller, navigation]() {});
    mWindowsArray.clear();
    mIsClosing = false;
}

void CwWebViewKit::webViewControllerDidCloseWithLastError(CwWebViewController*, const CwWebError* error) {
    if (mDelegate) mDelegate->webViewKitDidFinishedWithError(this, error);
    doClose();
}

void CwWebViewKit::webViewControllerDidFailLoadWithError(CwWebViewController*, const CwWebError& error) {
    if (!mDelegate) return;
    if (error.domain == WebView::kURLErrorDomain && error.code == WebView::kErrorCancelled) {
        mDelegate->webViewKitDidLoadWithContentError(this, error);
    } else if (error.domain == WebView::kWebKitErrorDomain && error.code == 102) {
        // An interrupted frame load: the page moved on by itself.
    } else {
        mDelegate->webViewKitDidLoadWithNetworkError(this, error);
    }
}

bool CwWebViewKit::webViewControllerShouldStartLoadWithRequest(CwWebViewController*, const std::string& url,
                                                               WebViewNavigationType type) {
    return mDelegate ? mDelegate->webViewKitShouldStartLoadWithRequest(this, url, type) : true;
}

bool CwWebViewKit::webViewControllerShouldAutorotateToInterfaceOrientation(CwWebViewController*, int32_t orientation) {
    return mDelegate ? mDelegate->webViewKitShouldAutorotateToInterfaceOrientation(this, orientation) : true;
}
