#pragma once

#include <memory>
#include <string>
#include <vector>

#include "CwWebNavigationController.h"
#include "CwWebViewController.h"
#include "UIWindow.h"

class CwWebViewKit;

// Hears the SDK's web window. Every operation is optional.
class CwWebViewKitDelegate {
public:
    virtual ~CwWebViewKitDelegate() = default;
    // The screen closed or went away; error is its last load error or null.
    virtual void webViewKitDidFinishedWithError(CwWebViewKit*, const CwWebError* error) { (void)error; }
    virtual void webViewKitDidLoadWithContentError(CwWebViewKit*, const CwWebError& error) { (void)error; }
    virtual void webViewKitDidLoadWithNetworkError(CwWebViewKit*, const CwWebError& error) { (void)error; }
    virtual bool webViewKitShouldStartLoadWithRequest(CwWebViewKit*, const std::string& url,
                                                      WebViewNavigationType type) {
        (void)url;
        (void)type;
        return true;
    }
    virtual bool webViewKitShouldAutorotateToInterfaceOrientation(CwWebViewKit*, int32_t orientation) {
        (void)orientation;
        return true;
    }
};

// The SDK's web window: a window of its own slid in from the left over the app, whose windows
// slide aside meanwhile, holding a web screen under a navigation bar with a "关闭" button. Owned by
// whoever made it; main thread.
class CwWebViewKit : public CwWebViewControllerDelegate {
public:
    static constexpr double kOpenSeconds = 0.2;
    static constexpr double kSlideSeconds = 0.3;

    CwWebViewKit() = default;
    // delegate is not owned.
    CwWebViewKit(const std::string& url, const std::string& webTitle, CwWebViewKitDelegate* delegate);
    ~CwWebViewKit() override;
    CwWebViewKit(const CwWebViewKit&) = delete;
    CwWebViewKit& operator=(const CwWebViewKit&) = delete;

    void initWithUrl(const std::string& url, const std::string& webTitle, CwWebViewKitDelegate* delegate);
    // Sets the three, then opens.
    bool openWithUrl(const std::string& url, const std::string& webTitle, CwWebViewKitDelegate* delegate);
    // Shows the window (closing a previous one at once); YES.
    virtual bool open();
    // A fresh screen for the URL, for a caller that presents it itself.
    std::shared_ptr<CwWebViewController> getViewControllerWithUrl(const std::string& url, const std::string& webTitle,
                                                                  CwWebViewKitDelegate* delegate);
    // With a screen present, shows url in it; else opens the window.
    void loadURL(const std::string& url, const std::string& webTitle, CwWebViewKitDelegate* delegate);
    void doClose();
    void doCloseWithNotAnimation();
    // The "关闭" button.
    void onClickClose();

    const std::string& requestUrl() const { return mRequestUrl; }
    const std::string& webTitle() const { return mWebTitle; }
    CwWebViewKitDelegate* delegate() const { return mDelegate; }
    bool isClosing() const { return mIsClosing; }
    ui::Window* window() const { return mWindow.get(); }
    CwWebViewController* webViewController() const { return mWebViewController.get(); }
    CwWebNavigationController* navigationController() const { return mNavigationController.get(); }
    // The windows left where they are: the SDK window and the app windows already off screen.
    const std::vector<ui::Window*>& windowsArray() const { return mWindowsArray; }

    void webViewControllerDidCloseWithLastError(CwWebViewController*, const CwWebError* error) override;
    void webViewControllerDidFailLoadWithError(CwWebViewController*, const CwWebError& error) override;
    bool webViewControllerShouldStartLoadWithRequest(CwWebViewController*, const std::string& url,
                                                     WebViewNavigationType type) override;
    bool webViewControllerShouldAutorotateToInterfaceOrientation(CwWebViewController*, int32_t orientation) override;

protected:
    // Shows the window with the request set (closing a previous one at once); YES.
    bool ShowWindow();
    void setRequest(const std::string& url, const std::string& webTitle, CwWebViewKitDelegate* delegate);
    // Tells callbacks still queued whether the kit is there.
    std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);

private:
    void Close(bool animated);
    void ReleaseWindow();

    bool mIsStatusBarHidden = false;
    bool mIsClosing = false;
    std::string mRequestUrl;
    std::string mWebTitle;
    CwWebViewKitDelegate* mDelegate = nullptr;
    std::shared_ptr<CwWebViewController> mWebViewController;
    std::shared_ptr<CwWebNavigationController> mNavigationController;
    std::shared_ptr<ui::Window> mWindow;
    std::vector<ui::Window*> mWindowsArray;
    std::vector<ui::Window*> mMovedWindows;
    ui::Window* mKeywindow = nullptr;
};
