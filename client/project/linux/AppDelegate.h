#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DeviceLocationService.h"
#include "FramePNGWriter.h"
#include "KestrelWebViewDelegate.h"
#include "LoadingViewController.h"
#include "PnPush.h"
#include "ShellKeyboard.h"
#include "ShellSettings.h"
#include "ShellTouch.h"
#include "ViewController.h"
#include "WebView.h"

// The application's delegate: runs the launch handler, answers the life-cycle calls and owns the
// view controller for the whole run. Main thread only.
class AppDelegate : public DeviceLocationServiceDelegate {
public:
    // The application's delegate while one exists (the plain device functions reach it here).
    static AppDelegate* sShared;

    explicit AppDelegate(const ShellSettings& settings);
    ~AppDelegate() override;
    AppDelegate(const AppDelegate&) = delete;
    AppDelegate& operator=(const AppDelegate&) = delete;

    // The launch handler; answers true.
    bool didFinishLaunching();
    // Starts the level world offline on the stored stage with the seed (the "--level" option).
    void StartStoredLevel(int32_t stage, int32_t seed);
    void initAppPath();

    void applicationWillResignActive();
    void applicationDidEnterBackground();
    void applicationWillEnterForeground();
    void applicationDidBecomeActive();
    void applicationWillTerminate();
    // Both URL handlers answer what the platform SDK answers.
    bool handleOpenURL(const std::string& url);
    // A URL another app opened for the game, with that app's id (kept as the last sender).
    bool openURL(const std::string& url, const std::string& sourceApplication);
    const std::string& lastURLSource() const { return mLastURLSource; }

    // Notifications.
    void registerPush();
    void didRegisterForRemoteNotifications(const std::vector<uint8_t>& deviceToken);
    void didFailToRegisterForRemoteNotifications(const std::string& error);
    void didReceiveLocalNotification(const PnPush::LocalNotification& notification);
    void didReceiveRemoteNotification(const PnPush::Options& userInfo);
    // The device token as the push service gave it back (held for the log-in message).
    const std::string& deviceTokenPn() const { return mDeviceTokenPn; }
    int32_t applicationIconBadgeNumber() const { return mBadgeNumber; }
    void setApplicationIconBadgeNumber(int32_t number) { mBadgeNumber = number; }

    // Location.
    void getLocation();
    double getLongitude() const { return mLongitude; }
    double getLatitude() const { return mLatitude; }
    void didUpdateToLocation(double longitude, double latitude) override;
    void didFailWithError(int32_t code) override;
    DeviceLocationService* locationService() const { return mLocationService.get(); }

    // The loading cover.
    void FadeInLoading();
    void FadeOutLoading();
    void HideLoading();
    // 0 when there is no loading cover.
    int32_t GetLoadingStatus() const { return mLoadingView ? mLoadingView->GetStatus() : 0; }
    // Whether the GL view takes touches.
    void SetInteraction(bool enabled) { mInteractive = enabled; }
    bool isInteractive() const { return mInteractive; }
    LoadingViewController* loadingView() const { return mLoadingView.get(); }
    // One tick of the loading timer per 1/60 s of nowMicros.
    void TickLoadingTimer(int64_t nowMicros);

    // Runs frames until the frame count is reached or the window is closed, then terminates.
    // Returns the process's exit code.
    int Run();
    // The run loop's clock and wait, in microseconds (null: the steady clock and a real sleep); a
    // test's wait advances its own clock.
    void SetRunClock(int64_t (*now)(), void (*wait)(int64_t micros));
    // Takes the events of SDL's queue while SDL's video runs (touches, keys, focus, minimise, close,
    // resizing); false once it should quit.
    bool PumpEvents();
    // One window event; false when it asks to quit.
    bool HandleEvent(const SDL_Event& event);
    // Injects the scripted touches of frame.
    void InjectTouches(uint32_t frame);
    // Types the scripted text of frame into the keyboard bridge.
    void InjectTyping(uint32_t frame);
    // The window's keyboard, made by the launch handler.
    ShellKeyboard* keyboard() const { return mKeyboard.get(); }

    ViewController* viewController() const { return mViewController.get(); }
    // Writes the view's last frame drawn to path as a PNG; false when there is none or it cannot be written.
    bool writeLastFrame(const std::string& path) const;
    // Reads the view's last frame drawn and hands it over to be written to path as a PNG on the
    // pictures' worker; false when there is no frame. The file is whole once picturesNotWritten(true)
    // returns.
    bool takeLastFrame(const std::string& path);
    // The paths of pictures taken that could not be written, not told before; with wait, once every
    // picture taken is written.
    std::vector<std::string> picturesNotWritten(bool wait);
    const std::string& versionText() const { return mVersionText; }
    bool isWeakDevice() const { return mWeakDevice; }
    // The in-game web view made by the launch handler (hidden until the game shows it); null before.
    // Owned by the delegate.
    WebView* GetKestrelWebView() const { return mKestrelWebView.get(); }
    bool isTerminated() const { return mTerminated; }
    uint32_t framesRun() const { return mFramesRun; }
    // True while a stage start's log-in page waits for the stage to be left (the message box is
    // built by the first message, wherever it shows).
    bool startPagesLate() const { return mStartPagesLate; }
    // Before each frame after the first: builds them once the world loader is on (or bound for)
    // another world than the stage.
    void BuildStartPagesOnceStageLeft();

private:
    // Waits for the files the stores hand to the background writer (the keychain's, the
    // pasteboards') to be written.
    static void FinishStoreWrites();

    ShellSettings mSettings;
    std::unique_ptr<ViewController> mViewController;
    ShellTouchTranslator mTranslator;
    std::unique_ptr<ShellKeyboard> mKeyboard;
    std::string mVersionText;
    bool mWeakDevice = false;
    // Declared before the web view, which points to it, so that it goes after the view.
    std::unique_ptr<KestrelWebViewDelegate> mKestrelWebViewDelegate;
    std::unique_ptr<WebView> mKestrelWebView;
    std::string mDeviceTokenPn;
    std::string mLastURLSource;
    std::unique_ptr<DeviceLocationService> mLocationService;
    double mLongitude = 0.0;
    double mLatitude = 0.0;
    std::unique_ptr<LoadingViewController> mLoadingView;
    int64_t mNextLoadingTick = 0;
    bool mInteractive = true;
    int32_t mBadgeNumber = 0;
    bool mActive = true;
    bool mTerminated = false;
    uint32_t mFramesRun = 0;
    // The pictures a run script's shots take, written off the frame thread.
    FramePNGWriter mPictures;
    // The log-in page is still to be built, once the stage is left.
    bool mStartPagesLate = false;
    int64_t (*mRunNow)() = &ViewController::NowMicros;
    void (*mRunWait)(int64_t micros);
};

// Stores both callbacks (replacing earlier ones) and asks the delegate for the position. success
// takes no arguments; failure gets 0 when location is off or denied and 1 on any other error.
void DeviceGetLocation(const std::function<void()>& success, const std::function<void(int32_t)>& failure);
double GetLongitude();
double GetLatitude();

// Writes width x height RGBA rows (top row first) as an 8-bit RGBA PNG, every pixel opaque as a
// screen shows it. False on any error, and then no file is left at path.
bool WriteFramePNG(const std::string& path, const uint8_t* rgba, int32_t width, int32_t height);
// Row y of width RGBA pixels, asked top row first; null when it cannot be had.
using FrameRowSource = std::function<const uint8_t*(int32_t y)>;
// The same from rows the source hands over one at a time; false as well when it has no row to give.
bool WriteFramePNG(const std::string& path, int32_t width, int32_t height, const FrameRowSource& source);
