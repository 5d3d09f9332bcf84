#pragma once

#include <memory>
#include <string>
#include <vector>

#include <json/value.h>

#include "CwWebViewKit.h"
#include "MainQueue.h"
#include "SetHeadImageViewController.h"
#include "UIWindow.h"

class APIResponse;
class CorvaneLoginDelegate;
class Picture;

// The head-picture and web-page kit of the OAuth client: shows the crop screen in a window of its
// own over the app (or hands the screen to the caller), feeds it the nickname and the upload's
// answer, and opens the SDK's web window. Owned by the OAuth client; main thread.
class CwUiKit {
public:
    explicit CwUiKit(const std::string& appId);
    ~CwUiKit();
    CwUiKit(const CwUiKit&) = delete;
    CwUiKit& operator=(const CwUiKit&) = delete;

    // Shows the crop screen in the kit's window; false without a picture or while a window is shown.
    bool popSetHeadImageViewWnd(setHeadImageDelegate* delegate, std::shared_ptr<const Picture> image,
                                const std::string& fileName, const std::string& userNick);
    // The crop screen for the caller to present; null without a picture.
    std::shared_ptr<SetHeadImageViewController> getHeadImageViewController(setHeadImageDelegate* delegate,
                                                                           std::shared_ptr<const Picture> image,
                                                                           const std::string& fileName,
                                                                           const std::string& userNick);
    // Opens url in the SDK's web window; true.
    bool popWebViewWnd(const std::string& url, const std::string& webTitle, CwWebViewKitDelegate* delegate);
    // A fresh web screen for the caller to present (an open web window is closed first).
    std::shared_ptr<CwWebViewController> getWebViewController(const std::string& url, const std::string& webTitle,
                                                              CwWebViewKitDelegate* delegate);
    // The kit has no log-in screen of its own (the log-in runs through the IM app or the web page):
    // the first hands out none, the second shows nothing and answers true.
    std::shared_ptr<ui::ViewController> getLoginViewController(const std::string& appId,
                                                               const std::vector<std::string>& permissions,
                                                               const std::string& serial,
                                                               const Json::Value& extraParams,
                                                               CorvaneLoginDelegate* newloginDelegate,
                                                               CorvaneLoginDelegate* loginDelegate) const;
    bool popLoginWnd(const std::string& appId, const std::vector<std::string>& permissions, const std::string& serial,
                     const Json::Value& extraParams, CorvaneLoginDelegate* newloginDelegate,
                     CorvaneLoginDelegate* loginDelegate) const;
    bool setViewControllerData(const Json::Value& data);
    bool setViewControllerResponse(const APIResponse* response);
    void doClose();
    void closeWindow();
    void MoveOtherWindowOutOfFrame();
    void MoveOhterWindowIntoFrame();
    void animationFinished(const std::string& animationName, bool finished);

    const std::string& appId() const { return mAppId; }
    ui::Window* window() const { return mWindow.get(); }
    CwWebViewKit* webViewKit() const { return mWebViewKit.get(); }
    SetHeadImageViewController* headImageViewController() const { return mHeadImageViewController.get(); }
    const std::vector<ui::Window*>& windowsArray() const { return mWindowsArray; }

private:
    std::shared_ptr<SetHeadImageViewController> MakeScreen(setHeadImageDelegate* delegate, const std::string& fileName,
                                                           const std::string& userNick);
    void StartPictureTimer(double seconds, std::shared_ptr<const Picture> image, const std::string& nick);
    void onTimerSetPic(const std::shared_ptr<const Picture>& image, const std::string& nick);
    // The screen the kit feeds: its window's root when that is a crop screen, else the one handed out.
    SetHeadImageViewController* Screen() const;
    void Report(const std::string& action);

    std::string mAppId;
    std::shared_ptr<ui::Window> mWindow;
    std::shared_ptr<SetHeadImageViewController> mWindowScreen;
    ui::Window* mKeywindow = nullptr;
    MainQueue::TimerId mTimer = 0;
    std::vector<ui::Window*> mWindowsArray;
    std::vector<ui::Window*> mMovedWindows;
    std::shared_ptr<SetHeadImageViewController> mHeadImageViewController;
    std::unique_ptr<CwWebViewKit> mWebViewKit;
    std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
};
