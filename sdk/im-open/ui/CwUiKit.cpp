#include "CwUiKit.h"

#include "CwDataReport.h"
#include "CwWindowMove.h"
#include "Picture.h"

CwUiKit::CwUiKit(const std::string& appId) : mAppId(appId) {}

CwUiKit::~CwUiKit() {
    *mAlive = false;
    MainQueue::Get()->cancelTimer(mTimer);
    if (mWindow) MoveOhterWindowIntoFrame();
    closeWindow();
}

std::shared_ptr<SetHeadImageViewController> CwUiKit::MakeScreen(setHeadImageDelegate* delegate,
                                                                const std::string& fileName,
                                                                const std::string& userNick) {
    auto screen = std::make_shared<SetHeadImageViewController>();
    screen->setFileName(fileName.empty() ? "koPic" : fileName);
    if (!userNick.empty()) screen->setNick(userNick);
    screen->setDelegate(delegate);
    screen->setAppId(mAppId);
    return screen;
}

bool CwUiKit::popSetHeadImageViewWnd(setHeadImageDelegate* delegate, std::shared_ptr<const Picture> image,
                                     const std::string& fileName, const std::string& userNick) {
    if (!image || mWindow) return false;
    mKeywindow = ui::Window::keyWindow();
    mWindow = std::make_shared<ui::Window>(CwWindowMove::ScreenBounds());
    MoveOtherWindowOutOfFrame();
    mWindow->windowLevel = ui::Window::kLevelNormal;
    mWindow->makeKeyAndVisible();
    mWindowScreen = MakeScreen(delegate, fileName, userNick);
    mWindow->setRootViewController(mWindowScreen);
    mWindowsArray.push_back(mWindow.get());
    Report("10653");
    StartPictureTimer(0.01, std::move(image), userNick);
    return true;
}

std::shared_ptr<SetHeadImageViewController> CwUiKit::getHeadImageViewController(setHeadImageDelegate* delegate,
                                                                                std::shared_ptr<const Picture> image,
                                                                                const std::string& fileName,
                                                                                const std::string& userNick) {
    if (!image) return nullptr;
    mHeadImageViewController = MakeScreen(delegate, fileName, userNick);
    Report("10653");
    StartPictureTimer(0.1, std::move(image), userNick);
    return mHeadImageViewController;
}

void CwUiKit::StartPictureTimer(double seconds, std::shared_ptr<const Picture> image, const std::string& nick) {
    MainQueue::Get()->cancelTimer(mTimer);
    std::weak_ptr<bool> alive = mAlive;
    mTimer = MainQueue::Get()->addTimer(int64_t(seconds * 1e6), 0, [this, alive, image, nick]() {
        if (!alive.expired()) onTimerSetPic(image, nick);
    });
}

SetHeadImageViewController* CwUiKit::Screen() const {
    if (mWindow && mWindowScreen) return mWindowScreen.get();
    return mHeadImageViewController.get();
}

void CwUiKit::onTimerSetPic(const std::shared_ptr<const Picture>& image, const std::string& nick) {
    mTimer = 0;
    SetHeadImageViewController* screen = Screen();
    if (!screen) return;
    screen->view();  // the screen lays itself out before it takes the values
    if (!nick.empty()) screen->setNick(nick);
    if (image) screen->setImage(image);
}

bool CwUiKit::popWebViewWnd(const std::string& url, const std::string& webTitle, CwWebViewKitDelegate* delegate) {
    if (mWebViewKit) {
        mWebViewKit->openWithUrl(url, webTitle, delegate);
    } else {
        mWebViewKit.reset(new CwWebViewKit(url, webTitle, delegate));
        mWebViewKit->open();
    }
    return true;
}

std::shared_ptr<CwWebViewController> CwUiKit::getWebViewController(const std::string& url, const std::string& webTitle,
                                                                   CwWebViewKitDelegate* delegate) {
    if (mWebViewKit) mWebViewKit->doCloseWithNotAnimation();
    mWebViewKit.reset(new CwWebViewKit());
    return mWebViewKit->getViewControllerWithUrl(url, webTitle, delegate);
}

std::shared_ptr<ui::ViewController> CwUiKit::getLoginViewController(const std::string&, const std::vector<std::string>&,
                                                                    const std::string&, const Json::Value&,
                                                                    CorvaneLoginDelegate*,
                                                                    CorvaneLoginDelegate*) const {
    return nullptr;
}

bool CwUiKit::popLoginWnd(const std::string&, const std::vector<std::string>&, const std::string&, const Json::Value&,
                          CorvaneLoginDelegate*, CorvaneLoginDelegate*) const {
    return true;
}

bool CwUiKit::setViewControllerData(const Json::Value& data) {
    if (data.isNull()) return false;
    SetHeadImageViewController* screen = Screen();
    return screen ? screen->setViewControllerData(data) : false;
}

bool CwUiKit::setViewControllerResponse(const APIResponse* response) {
    if (!response) return false;
    SetHeadImageViewController* screen = Screen();
    return screen ? screen->setViewControllerResponse(response) : false;
}

void CwUiKit::doClose() {
    if (mWindow) {
        MoveOhterWindowIntoFrame();
        closeWindow();
    }
    mHeadImageViewController.reset();
}

void CwUiKit::MoveOtherWindowOutOfFrame() {
    for (ui::Window* window : ui::Window::WindowsByLevel()) {
        if (window != mWindow.get() && CwWindowMove::IsOffScreen(window)) mWindowsArray.push_back(window);
    }
    std::vector<ui::Window*> skip = mWindowsArray;
    if (mWindow) skip.push_back(mWindow.get());
    mMovedWindows = CwWindowMove::MoveAllWindowOutOfScreen(skip, false, 0.0);
}

void CwUiKit::MoveOhterWindowIntoFrame() {
    CwWindowMove::MoveAllWindowIntoScreen(mMovedWindows, false, 0.0);
    mMovedWindows.clear();
    mWindowsArray.clear();
}

void CwUiKit::animationFinished(const std::string& animationName, bool finished) {
    if (animationName == "moveOutOfFrame" && finished) closeWindow();
}

void CwUiKit::closeWindow() {
    if (!mWindow) return;
    if (mWindowScreen) Report(mWindowScreen->nick().empty() ? "10661" : "10659");
    if (mKeywindow && ui::Window::Exists(mKeywindow)) mKeywindow->makeKeyAndVisible();
    mKeywindow = nullptr;
    // The screen may be the caller right now (its cancel): it goes on the next pump.
    std::shared_ptr<ui::Window> window = std::move(mWindow);
    std::shared_ptr<SetHeadImageViewController> screen = std::move(mWindowScreen);
    window->setRootViewController(nullptr);
    window->setHidden(true);
    DispatchMainAsync([window, screen]() {});
    MainQueue::Get()->cancelTimer(mTimer);
    mTimer = 0;
    mWindowsArray.clear();
}

void CwUiKit::Report(const std::string& action) { CwDataReport::reportData(false, action, mAppId, std::string()); }
