#include "AppDelegate.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include <SDL.h>
#include <sys/stat.h>
#include <unistd.h>

#include "AnalyticsInterface.h"
#include "AppConfiguration.h"
#include "AppScriptHost.h"
#include "AtomicFile.h"
#include "ConfigCenter.h"
#include "CrashReporter.h"
#include "DeviceServices.h"
#include "DeviceSettings.h"
#include "FrameWork.h"
#include "Game.h"
#include "GameNetHandlerSession.h"
#include "GameWebViewHook.h"
#include "HttpConnection.h"
#include "JqInterface.h"
#include "Keychain.h"
#include "LoadingScene.h"
#include "MainQueue.h"
#include "NamedNotificationCenter.h"
#include "NotificationCenter.h"
#include "PanelCenter.h"
#include "Picture.h"
#include "PnPush.h"
#include "PnSetting.h"
#include "Random.h"
#include "ResManager.h"
#include "ScreenGeometry.h"
#include "ServerConfig.h"
#include "ShellFirstFrame.h"
#include "ShellScript.h"
#include "ShellSdl.h"
#include "ShellStopSignal.h"
#include "ShellStoresAhead.h"
#include "ShellUrlRoutes.h"
#include "ShellWindows.h"
#include "SystemUtil.h"
#include "TranslationConfig.h"
#include "UIScreen.h"
#include "UIScreenCapture.h"
#include "UIView.h"
#include "UIViewSnapshot.h"
#include "WorldLoader.h"
#include "Ybs.h"
#include "ZoAudioLoader.h"
#include "ZoCSSocketService.h"
#include "ZoSystemInfo.h"
#include "ubxDebug.h"
#include "ubxFile.h"
#include "ubxImeController.h"
#include "ubxSoundNew.h"

AppDelegate* AppDelegate::sShared = nullptr;

namespace {

std::function<void()> gLocationSuccess;
std::function<void(int32_t)> gLocationFailure;

bool IsFolder(const char* path) {
    struct stat info;
    return stat(path, &info) == 0 && S_ISDIR(info.st_mode);
}

// The game's clock of an unpaced run, in microseconds; 0 outside one.
int64_t gUnpacedMicros = 0;
// A frame's length when no display link gives one: 30 frames a second.
constexpr int64_t kUnpacedFrameMicros = 33334;

int64_t UnpacedMilliseconds() { return gUnpacedMicros / 1000; }

// The game's clock counts whole milliseconds: an unpaced frame is the period rounded to them, the
// same every frame. A period of 33.334 ms would hand the game 33 and 34 ms in turn, and the same
// play would then take a different number of frames depending on the frame it starts at, which
// the server's answers move.
int64_t UnpacedFrameMicros(int64_t period) { return (period + 500) / 1000 * 1000; }

// An unpaced frame does not wait for the clock, so a transfer to a local peer (the payment and
// platform peers) would last as many frames as the machine's load makes it: the frame waits for the
// transfers in flight to end, at most about a second each frame, so that a script's frame counts hold
// on a loaded machine as on an idle one.
void WaitPlatformTransfers() {
    constexpr int kMostWaits = 500;
    for (int i = 0; i < kMostWaits && HttpConnection::InFlight() > 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

// The game server's answers are read by the next frame's pump: while a request waits for one, an
// unpaced frame gives the server a moment, so that a loaded machine does not run a script's frames out
// before the answer comes. The moments after the last request sent last at most kMostMomentsWall of the
// wall clock: a request the server leaves unanswered (a test's server answers only what it serves) does
// not slow every later frame of the run.
constexpr std::chrono::milliseconds kMostMomentsWall{2000};

void GiveTheServerAMoment() {
    static unsigned lastSent = 0;
    static std::chrono::steady_clock::time_point sentAt;
    if (!ZoCSSocketService::Exists()) return;
    ZoCSSocketService* session = ZoCSSocketService::GetInstance();
    if (!session->HasWaitingRequest()) return;
    const auto now = std::chrono::steady_clock::now();
    if (session->GetRequestID() != lastSent) {
        lastSent = session->GetRequestID();
        sentAt = now;
    }
    if (now - sentAt < kMostMomentsWall) std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

void SleepMicros(int64_t micros) { std::this_thread::sleep_for(std::chrono::microseconds(micros)); }

// The exit code of a run whose script step was not met within its bound.
constexpr int kExitScriptStepMissed = 3;

}  // namespace

bool AppDelegate::writeLastFrame(const std::string& path) const {
    EAGLView& view = mViewController->view();
    // Read and written a band of rows at a time: a shot taken in a full page adds no copy of the frame.
    EAGLView::RowReader rows(view, EAGLView::kReadBandRows);
    return rows.ok() && WriteFramePNG(path, view.getFramebufferWidth(), view.getFramebufferHeight(),
                                      [&rows](int32_t y) { return rows.row(y); });
}

bool AppDelegate::takeLastFrame(const std::string& path) {
    EAGLView& view = mViewController->view();
    EAGLView::RowReader rows(view, EAGLView::kReadBandRows);
    if (!rows.ok()) return false;
    // The frame's colours only, a band of rows read at a time and packed as they come: the picture
    // is written opaque.
    const int32_t width = view.getFramebufferWidth();
    const int32_t height = view.getFramebufferHeight();
    FramePNGWriter::Rows packed(width);
    for (int32_t y = 0; y < height; ++y) {
        const uint8_t* from = rows.row(y);
        if (!from) return false;
        packed.Append(from);
    }
    mPictures.Write(path, width, height, std::move(packed));
    return true;
}

std::vector<std::string> AppDelegate::picturesNotWritten(bool wait) {
    return wait ? mPictures.Finish() : mPictures.TakeFailed();
}

AppDelegate::AppDelegate(const ShellSettings& settings) : mSettings(settings), mRunWait(&SleepMicros) {
    sShared = this;
}

AppDelegate::~AppDelegate() {
    if (!mTerminated && ubxFrameWorkIsStarted()) applicationWillTerminate();
    if (sShared == this) sShared = nullptr;
    if (GameWebViewHook::GetView() == mKestrelWebView.get()) GameWebViewHook::SetView(nullptr);
    VeyGame::LoadingScene::SetCover(VeyGame::LoadingScene::Cover());
    VeyGame::SystemUtil::SetPlatformHooks(VeyGame::SystemUtil::PlatformHooks());
}

bool AppDelegate::didFinishLaunching() {
    // Opening the sound device takes milliseconds the display's start can hide.
    if (mSettings.openSoundAhead) ubxSoundOpenAhead();
    // The push client's store lives in the data root, and the launch already reads it.
    if (!mSettings.dataRoot.empty()) ubxSetUserDirectory(mSettings.dataRoot.c_str());
    // The stores' files open on a worker while the view makes its GL context; the clients start
    // once both are done.
    ShellStoresAhead stores;
    stores.Start(mSettings.statAppKey);
    mViewController.reset(new ViewController(mSettings.headless));
    mViewController->viewDidLoad();
    mViewController->setFillsPixels(mSettings.fillsPixels);
    mViewController->viewWillAppear();
    stores.Wait();

    PnPush::startApp(mSettings.pushAccessId, mSettings.pushAppKey);
    // The block runs on the push store's queue: asking for remote notifications belongs to the main
    // thread, and the delegate may be gone by then.
    PnPush::initForReregister([]() {
        DispatchMainAsync([]() {
            if (AppDelegate::sShared && !PnPush::isUnRegisterStatus()) AppDelegate::sShared->registerPush();
        });
    });
    const PnPush::Options launchOptions;
    PnPush::handleLaunching(launchOptions);
    mBadgeNumber = 0;
    NotificationCenter::Get()->cancelAll();
    PnPush::handleLaunching(
        launchOptions, []() { ubxLog("[PnPush]handleLaunching's successBlock"); },
        []() { ubxLog("[PnPush]handleLaunching's errorBlock"); });

    mVersionText = mSettings.bundleVersion + " " + mSettings.buildVersion;
    const int buildNumber = BuildNumberOf(mSettings.buildVersion);
    AnalyticsInterface::setBundleVersion(mVersionText);
    CrashReporter::sharedInstance()->setBundleVer(mVersionText);

    initAppPath();
    // Statistics keep their database in the data root, so they start once it is chosen.
    Ybs::startWithAppkey(mSettings.statAppKey);

    // The keyboard bridge's hidden text view joins the window.
    mKeyboard.reset(new ShellKeyboard(ubxImeController::sharedInstance()));

    mWeakDevice = IsWeakModel(DevicePlatform());
    SetWeakDeviceFlag(mWeakDevice);

    WebViewFrame webFrame;
    webFrame.x = 120.0f;
    webFrame.y = 180.0f;
    webFrame.width = 400.0f;
    webFrame.height = 600.0f;
    mKestrelWebView.reset(new WebView(webFrame));
    mKestrelWebView->setSuperview(&mViewController->view());
    mKestrelWebView->setScalesPageToFit(true);
    mKestrelWebViewDelegate.reset(new KestrelWebViewDelegate());
    mKestrelWebView->setDelegate(mKestrelWebViewDelegate.get());
    mKestrelWebView->setHidden(true);
    // The game reaches the view and hears its delegate only through the hook.
    GameWebViewHook::SetView(mKestrelWebView.get());
    KestrelWebViewDelegate::SetCallback([](KestrelWebViewDelegate::Event event, const std::string& url, int32_t code) {
        GameWebViewEvents* events = GameWebViewHook::GetEvents();
        if (events == nullptr) return;
        switch (event) {
            case KestrelWebViewDelegate::Event::kRequest:
                events->OnWebRequest(url);
                break;
            case KestrelWebViewDelegate::Event::kLoadEnd:
                events->OnWebFinish();
                break;
            case KestrelWebViewDelegate::Event::kLoadError:
                events->OnWebFail(code);
                break;
        }
    });

    // The game reaches the loading cover and the bundle version only through what is handed over here.
    ZoSystemInfo::SetAppVersion(mSettings.bundleVersion);
    VeyGame::LoadingScene::Cover cover;
    cover.fadeIn = [this]() { FadeInLoading(); };
    cover.fadeOut = [this]() { FadeOutLoading(); };
    cover.hide = [this]() { HideLoading(); };
    cover.status = [this]() { return GetLoadingStatus(); };
    VeyGame::LoadingScene::SetCover(cover);
    VeyGame::SystemUtil::PlatformHooks hooks;
    hooks.isWeakDevice = []() { return IsWeakDevice(); };
    hooks.getLocation = [](std::function<void()> success, std::function<void(int32_t)> failure) {
        DeviceGetLocation(success, failure);
    };
    hooks.longitude = []() { return GetLongitude(); };
    hooks.latitude = []() { return GetLatitude(); };
    hooks.translation = [](int32_t id) {
        VeyGame::ConfigCenter* center = VeyGame::ConfigCenter::self;
        VeyGame::TranslationConfig* table = center != nullptr ? center->GetTranslationConfig() : nullptr;
        return table != nullptr ? table->GetTranslation(id) : std::string();
    };
    VeyGame::SystemUtil::SetPlatformHooks(hooks);

    // The game server of the log-in scene, before the tables load.
    VeyGame::ServerConfig::SetGameServerSetting(mSettings.gameServer);
    VeyGame::ServerConfig::SetUpdateServerSetting(mSettings.updateServer);
    VeyGame::ServerConfig::SetExtraGameHosts(mSettings.gameHosts);
    ubxFrameWorkPreferBinaryResources(mSettings.binaryResources);
    ubxFrameWorkStartsWithStoredLevel(mSettings.levelStage > 0);
    VeyGame::SetFixedSeed(mSettings.seed);
    ZoAudioLoader::sReadInBackground = mSettings.soundsInBackground;
    ubxFrameWorkStart();
    float size[2] = {0.0f, 0.0f};
    GetScreenSizeInPixels(size);
    std::printf("screen Size: %f, %f\n", size[0], size[1]);
    std::fflush(stdout);
    ubxFrameWorkInit(int(size[0]), int(size[1]), buildNumber);
    DeviceSettings::Get()->setScreen(int(size[0]), int(size[1]), GetScreen().scale);
    // A start straight into a stage does not show the log-in page during the stage: it is built
    // once the stage is left (the message box is built by the first message, as on any start).
    mStartPagesLate = mSettings.levelStage > 0;
    if (VeyGame::ResManager* resources = VeyGame::ResManager::self) resources->ProcessInitialLoad(!mStartPagesLate);
    if (mSettings.levelStage > 0) StartStoredLevel(mSettings.levelStage, mSettings.levelSeed);
    ShellWindowsStart(size[0] / (GetScreen().scale > 0.0f ? GetScreen().scale : 1.0f),
                      size[1] / (GetScreen().scale > 0.0f ? GetScreen().scale : 1.0f));
    // The game keeps the root view controller for the SDKs' screens (the payment screens present
    // over it): it must be a views controller, never the GL view's own controller.
    if (VeyGame::PanelCenter* panels = VeyGame::PanelCenter::self)
        panels->SetRootViewController(ShellWindowsRootController());
    ShellUrlRoutesStart([this](const std::string& url, const std::string& source) { return openURL(url, source); });
    // Screenshots (the payment screens' dimmed backgrounds) are the last frame drawn.
    ui::SetScreenCapturer([this](Picture* picture) {
        EAGLView& view = mViewController->view();
        std::vector<uint8_t> rgba = view.readPixels();
        if (rgba.empty()) return false;
        *picture = Picture(view.getFramebufferWidth(), view.getFramebufferHeight());
        picture->pixels() = std::move(rgba);
        return true;
    });
    // Page snapshots (the browser's share) are the view's part of the last frame drawn.
    ui::SetViewDrawer([](ui::View& view, float scale, Picture* picture) {
        Picture screen;
        const float points = ui::Screen::bounds().width;
        if (!ui::CaptureScreen(&screen) || !(points > 0.0f)) return false;
        const float pixels = float(screen.width()) / points;
        const ui::Rect box = ui::BoundingBox(view.bounds(), view.toScreen());
        const Picture part = screen.Cropped(int32_t(box.x * pixels), int32_t(box.y * pixels),
                                            int32_t(box.width * pixels), int32_t(box.height * pixels));
        if (part.empty()) return false;
        const ui::Rect frame = view.frame();
        *picture = part.Scaled(int32_t(std::lround(frame.width * scale)), int32_t(std::lround(frame.height * scale)));
        return !picture->empty();
    });

    mBadgeNumber = 0;
    NotificationCenter::Get()->cancelAll();
    mLocationService.reset(new DeviceLocationService());
    mLocationService->setDelegate(this);
    mLocationService->setDesiredAccuracy(0.0);
    mLocationService->setDistanceFilter(5.0);

    const float scale = GetScreen().scale > 0.0f ? GetScreen().scale : 1.0f;
    mTranslator.SetViewSize(size[0] / scale, size[1] / scale);
    int windowW = 0;
    int windowH = 0;
    if (mViewController->context() && mViewController->context()->GetWindowSize(&windowW, &windowH))
        mTranslator.SetWindowSize(float(windowW), float(windowH));
    return true;
}

void AppDelegate::BuildStartPagesOnceStageLeft() {
    if (!mStartPagesLate) return;
    // Held through the stage it would take memory that no part of the stage uses.
    VeyGame::WorldLoader* loader = VeyGame::Game::self ? VeyGame::Game::self->GetWorldLoader() : nullptr;
    if (loader && loader->GetCurrentType() == VeyGame::LOAD_PUZZLEGAME &&
        (loader->GetPendingType() == VeyGame::LOAD_NONE || loader->GetPendingType() == VeyGame::LOAD_PUZZLEGAME)) {
        return;
    }
    mStartPagesLate = false;
    if (VeyGame::ResManager* resources = VeyGame::ResManager::self) resources->BuildStartPages();
}

void AppDelegate::StartStoredLevel(int32_t stage, int32_t seed) {
    // Offline: the level controller plays the stored stage of that number from the data root, with
    // the seed as the stage's battle id; the level world replaces the first world at once.
    VeyGame::GameNetHandler* hub = VeyGame::GameNetHandler::GetInstance();
    hub->SetNetConnect(false);
    hub->SetCurrentStage(1, stage);
    hub->SetStageBattleId(uint64_t(uint32_t(seed)));
    VeyGame::Game* game = VeyGame::Game::self;
    if (!game) return;
    // The loader enters a world after the frame's entity updates; entered now, before the first
    // frame, the level's entities update in that frame and it already shows the board.
    game->GetWorldLoader()->Load(VeyGame::LOAD_PUZZLEGAME, false);
    game->GetWorldLoader()->Update(0.0f);
}

void AppDelegate::initAppPath() {
    char path[1024];
    if (mSettings.resources.size() >= sizeof path || !realpath(mSettings.resources.c_str(), path)) {
        ubxLog("the resources folder \"%s\" is not there", mSettings.resources.c_str());
        return;
    }
    std::string folder = path;
    if (folder.empty() || folder.back() != '/') folder += '/';
    if (chdir(folder.c_str()) != 0) {
        ubxLog("cannot enter the resources folder \"%s\"", folder.c_str());
        return;
    }
    // The platform server's address is a setting; the bundle's "Nexo_URL" is its default.
    if (const char* nexo = std::getenv("VEYGAME_NEXO_URL")) {
        if (*nexo != '\0') AppConfiguration::Get()->setValue("Nexo_URL", nexo);
    }
    // So are the payment server's (one host for every environment) and the payment SDK's base key.
    if (!mSettings.payHost.empty()) {
        AppConfiguration* bundle = AppConfiguration::Get();
        bundle->setValue("VqTallyScheme", mSettings.payScheme);
        for (const char* key : {"VqTallyProductionHost", "VqTallyHongKongHost", "VqTallySandboxHost", "VqTallyDevHost"})
            bundle->setValue(key, mSettings.payHost);
    }
    if (!mSettings.payBaseKey.empty()) AppConfiguration::Get()->setValue("VqTallyBaseKey", mSettings.payBaseKey);
    char documents[1024];
    if (ubxGetAppDirectory("/Documents", nullptr, documents, sizeof documents) != 0) return;
    for (const char* name : {"Replay", "Remain"}) {
        char made[256];
        if (std::snprintf(made, sizeof made, "%s/%s", documents, name) >= int(sizeof made)) continue;
        // A folder that cannot be made is left to whoever needs it.
        if (!IsFolder(made)) ubxCreateDirectories(made);
    }
}

void AppDelegate::applicationWillResignActive() {
    if (!mActive) return;
    mActive = false;
    NamedNotificationCenter::defaultCenter()->postNotification(NamedNotificationCenter::kWillResignActive);
    ubxFrameWorkPause();
    mViewController->stopAnimation();
}

void AppDelegate::applicationDidEnterBackground() {
    ubxLog("Location Number: %d\n", int(NotificationCenter::Get()->scheduled().size()));
    NamedNotificationCenter::defaultCenter()->postNotification(NamedNotificationCenter::kDidEnterBackground);
    FinishStoreWrites();
}

void AppDelegate::FinishStoreWrites() {
    // The stores write their files on the background writer: a program in the background may be
    // ended without another word, and one that ends should leave its files whole.
    Keychain::Get()->flush();
    FinishBackgroundWrites();
}

void AppDelegate::applicationWillEnterForeground() {
    NamedNotificationCenter::defaultCenter()->postNotification(NamedNotificationCenter::kWillEnterForeground);
}

void AppDelegate::applicationDidBecomeActive() {
    if (mActive) return;
    mActive = true;
    mViewController->startAnimation();
    mBadgeNumber = 0;
    ubxFrameWorkResume();
    NamedNotificationCenter::defaultCenter()->postNotification(NamedNotificationCenter::kDidBecomeActive);
}

void AppDelegate::applicationWillTerminate() {
    if (mTerminated) return;
    mTerminated = true;
    NamedNotificationCenter::defaultCenter()->postNotification(NamedNotificationCenter::kWillTerminate);
    ui::SetScreenCapturer(nullptr);
    ui::SetViewDrawer(nullptr);
    if (VeyGame::PanelCenter* panels = VeyGame::PanelCenter::self) panels->SetRootViewController(nullptr);
    ShellWindowsStop();
    ShellUrlRoutesStop();
    // The sound device's mixing thread is waited for while the game is released.
    ubxSoundStopMixingAhead();
    ubxFrameWorkDone();
    VeyGame::LoadingScene::SetCover(VeyGame::LoadingScene::Cover());
    FinishStoreWrites();
}

bool AppDelegate::handleOpenURL(const std::string& url) { return JqInterface::HandleOpenURL(url); }

bool AppDelegate::openURL(const std::string& url, const std::string& sourceApplication) {
    mLastURLSource = sourceApplication;
    return JqInterface::HandleOpenURL(url, sourceApplication);
}

void AppDelegate::registerPush() { NotificationCenter::Get()->registerForRemoteNotifications(); }

void AppDelegate::didRegisterForRemoteNotifications(const std::vector<uint8_t>& deviceToken) {
    PnSetting::getInstance()->setChannel("VeyGameAppstore");
    PnSetting::getInstance()->setGameServer(mSettings.gameServerLabel);
    mDeviceTokenPn = PnPush::registerDevice(
        deviceToken, []() { ubxLog("[PnPush]register successBlock"); },
        []() { ubxLog("[PnPush]register errorBlock"); });
    // The token identifies the device to the push service: it stays out of the log.
    ubxLog("deviceTokenStr is %s", mDeviceTokenPn.empty() ? "empty" : "stored");
    // The game sends it with the account's push information.
    ZoSystemInfo::SetDeviceTokenPn(mDeviceTokenPn);
}

void AppDelegate::didFailToRegisterForRemoteNotifications(const std::string& error) {
    ubxLog("Fail Register Notificaction: %s", error.c_str());
}

void AppDelegate::didReceiveLocalNotification(const PnPush::LocalNotification& notification) {
    mBadgeNumber = 0;
    PnPush::localNotificationAtFrontEnd(notification, "clockID", "myid");
    PnPush::delLocalNotification(notification);
}

void AppDelegate::didReceiveRemoteNotification(const PnPush::Options& userInfo) {
    PnPush::handleReceiveNotification(userInfo);
}

void AppDelegate::getLocation() {
    if (mLocationService && mLocationService->locationServicesEnabled()) {
        mLocationService->requestWhenInUseAuthorization();
        mLocationService->startUpdatingLocation();
        return;
    }
    std::function<void(int32_t)> failure;
    failure.swap(gLocationFailure);
    if (failure) failure(0);
}

void AppDelegate::didUpdateToLocation(double longitude, double latitude) {
    mLocationService->stopUpdatingLocation();
    mLongitude = longitude;
    mLatitude = latitude;
    std::function<void()> success;
    success.swap(gLocationSuccess);
    if (success) success();
}

void AppDelegate::didFailWithError(int32_t code) {
    mLocationService->stopUpdatingLocation();
    std::function<void(int32_t)> failure;
    failure.swap(gLocationFailure);
    if (failure) failure(code == DeviceLocationService::kErrorDenied ? 0 : 1);
}

void AppDelegate::FadeInLoading() {
    if (!mLoadingView) mLoadingView.reset(new LoadingViewController());
    if (mViewController) mViewController->setCover(mLoadingView.get());
    mLoadingView->FadeInLoading();
    SetInteraction(false);
}

void AppDelegate::FadeOutLoading() {
    if (mLoadingView) mLoadingView->FadeOutLoading();
}

void AppDelegate::HideLoading() {
    if (mLoadingView) mLoadingView->StopLoading();
    if (mViewController) mViewController->setCover(nullptr);
    SetInteraction(true);
}

void AppDelegate::TickLoadingTimer(int64_t nowMicros) {
    if (!mLoadingView) return;
    constexpr int64_t kTickMicros = 16667;
    if (mNextLoadingTick == 0) mNextLoadingTick = nowMicros;
    // A late run loop catches up a few ticks, never an unbounded number.
    for (int i = 0; i < 4 && nowMicros >= mNextLoadingTick; ++i) {
        mLoadingView->UpdateLoadingView();
        mNextLoadingTick += kTickMicros;
    }
    if (nowMicros >= mNextLoadingTick) mNextLoadingTick = nowMicros + kTickMicros;
}

void DeviceGetLocation(const std::function<void()>& success, const std::function<void(int32_t)>& failure) {
    gLocationSuccess = success;
    gLocationFailure = failure;
    if (AppDelegate::sShared) AppDelegate::sShared->getLocation();
}

double GetLongitude() { return AppDelegate::sShared ? AppDelegate::sShared->getLongitude() : 0.0; }

double GetLatitude() { return AppDelegate::sShared ? AppDelegate::sShared->getLatitude() : 0.0; }

void AppDelegate::InjectTouches(uint32_t frame) {
    if (!mInteractive) return;
    std::vector<ShellTouch> due;
    for (const ScriptedTouch& scripted : mSettings.touches) {
        if (scripted.frame == frame) due.push_back(scripted.touch);
    }
    if (!due.empty()) mViewController->touchedProcess(due.data(), due.size());
}

void AppDelegate::InjectTyping(uint32_t frame) {
    if (!mKeyboard) return;
    for (const ScriptedTyping& scripted : mSettings.typing) {
        if (scripted.frame == frame) mKeyboard->Type(scripted.text);
    }
}

bool AppDelegate::PumpEvents() {
    if (mLocationService) mLocationService->Poll();
    TickLoadingTimer(mSettings.unpaced && gUnpacedMicros > 0 ? gUnpacedMicros : mRunNow());
    // SDL's queue runs wherever SDL's video does: a window on a desktop, or its offscreen driver in
    // tests; a headless run without it has no events to take.
    const ShellSdlApi* sdl = ShellSdl(false);
    if (!sdl || sdl->WasInit(SDL_INIT_EVENTS) == 0) return true;
    if (mKeyboard) mKeyboard->SyncTextInput(*sdl);
    SDL_Event event;
    while (sdl->PollEvent(&event)) {
        if (!HandleEvent(event)) return false;
    }
    return true;
}

bool AppDelegate::HandleEvent(const SDL_Event& event) {
    if (event.type == SDL_QUIT) return false;
    if (event.type == SDL_WINDOWEVENT) {
        switch (event.window.event) {
            // A desktop window without focus is still on screen: only minimising stops the frames.
            case SDL_WINDOWEVENT_MINIMIZED:
                applicationWillResignActive();
                applicationDidEnterBackground();
                break;
            case SDL_WINDOWEVENT_RESTORED:
                applicationWillEnterForeground();
                applicationDidBecomeActive();
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                applicationDidBecomeActive();
                break;
            case SDL_WINDOWEVENT_CLOSE:
                return false;
            // The picture follows the window's size, and so do touches.
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                mTranslator.SetWindowSize(float(event.window.data1), float(event.window.data2));
                break;
            default:
                break;
        }
        return true;
    }
    if (mKeyboard && mKeyboard->Translate(event)) return true;
    std::vector<ShellTouch> touches;
    // Touches go to the game one event at a time, between frames.
    if (mTranslator.Translate(event, &touches) && mInteractive)
        mViewController->touchedProcess(touches.data(), touches.size());
    return true;
}

void AppDelegate::SetRunClock(int64_t (*now)(), void (*wait)(int64_t micros)) {
    mRunNow = now ? now : &ViewController::NowMicros;
    mRunWait = wait ? wait : &SleepMicros;
}

int AppDelegate::Run() {
    // Scripted touches and typing follow frame numbers; so does the game's clock in an unpaced run,
    // one frame length a frame, so that a scripted run plays the same however fast it runs.
    if (mSettings.unpaced) {
        gUnpacedMicros = ubxFrameWorkNow() * 1000;
        ubxFrameWorkSetClock(&UnpacedMilliseconds);
    }
    std::unique_ptr<ShellScriptRunner> script;
    if (!mSettings.scriptFile.empty()) {
        script.reset(new ShellScriptRunner(mSettings.scriptFile, mSettings.scriptSteps, mSettings.shotsFolder, stdout));
    }
    AppScriptHost scriptHost(this);
    const char* firstFrameLine = std::getenv(kShellFirstFrameVariable);
    bool tellFirstFrame = firstFrameLine != nullptr && *firstFrameLine != '\0';
    bool running = true;
    while (running && !ShellStopRequested() && (mSettings.frames == 0 || mFramesRun < mSettings.frames)) {
        running = PumpEvents();
        if (!running) break;
        const int64_t now = mRunNow();
        DisplayLink* link = mViewController->displayLink();
        if (!mViewController->isAnimating()) {
            mRunWait(20000);
            continue;
        }
        if (!mSettings.unpaced && !mViewController->displayLinkFires(now)) {
            const int64_t wait = link ? link->GetNextMicros() - now : 1000;
            mRunWait(wait > 0 ? wait : 0);
            continue;
        }
        if (mSettings.unpaced) {
            gUnpacedMicros += UnpacedFrameMicros(link ? link->GetPeriodMicros() : kUnpacedFrameMicros);
            // The system font is made on a thread while the logo shows: an unpaced run waits for it, so
            // that the logo lasts the same frames however fast the frames run.
            VeyGame::SystemUtil::WaitSystemFontJob();
            WaitPlatformTransfers();
            GiveTheServerAMoment();
        }
        InjectTouches(mFramesRun);
        InjectTyping(mFramesRun);
        if (mFramesRun > 0) BuildStartPagesOnceStageLeft();
        mViewController->ImpLoop();
        ++mFramesRun;
        if (tellFirstFrame && mViewController->context()) {
            tellFirstFrame = false;
            mViewController->context()->WhenDrawn([] {
                std::printf("%s\n", kShellFirstFrameLine);
                std::fflush(stdout);
            });
        }
        // The script looks at the frame just run; its touches reach the next one.
        if (script && script->AfterFrame(mFramesRun, scriptHost) != ShellScriptRunner::State::kRunning) break;
    }
    if (mSettings.unpaced) {
        ubxFrameWorkSetClock(nullptr);
        gUnpacedMicros = 0;
    }
    int code = 0;
    if (script && script->state() == ShellScriptRunner::State::kFailed) {
        std::fprintf(stderr, "%s\n", script->failure().c_str());
        code = kExitScriptStepMissed;
    } else if (script && script->state() == ShellScriptRunner::State::kRunning && mSettings.frames != 0 &&
               mFramesRun >= mSettings.frames) {
        std::fprintf(stderr, "%s: not met within the run's %u frames\n", script->Current().c_str(), mSettings.frames);
        code = kExitScriptStepMissed;
    }
    if (!mSettings.pngPath.empty()) {
        if (!writeLastFrame(mSettings.pngPath)) {
            ubxLog("the last frame could not be written to \"%s\"", mSettings.pngPath.c_str());
            code = 1;
        }
    }
    applicationWillTerminate();
    return code;
}
