#include "AppDelegate.h"

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdio>
#include <thread>
#include <vector>

#include <SDL.h>

#include "AnalyticsInterface.h"
#include "CrashReporter.h"
#include "DeviceServices.h"
#include "FrameWork.h"
#include "JqInterface.h"
#include "PnPush.h"
#include "ScreenGeometry.h"
#include "Ybs.h"
#include "ubxDebug.h"
#include "ubxFile.h"

namespace {

bool IsFolder(const char* path) {
    struct stat info;
    return stat(path, &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

AppDelegate::AppDelegate(const ShellSettings& settings) : mSettings(settings) {}

AppDelegate::~AppDelegate() {
    if (!mTerminated && ubxFrameWorkIsStarted()) applicationWillTerminate();
}

bool AppDelegate::didFinishLaunching() {
    PnPush::startApp(mSettings.pushAccessId, mSettings.pushAppKey);
    PnPush::initForReregister([]() {
        // Remote notifications are registered through the notification stand-in, which has
        // nothing to ask of a desktop.
        if (!PnPush::isUnRegisterStatus()) ubxLog("[PnPush]register for notifications");
    });
    const PnPush::Options launchOptions;
    PnPush::handleLaunching(launchOptions);
    PnPush::handleLaunching(
        launchOptions, []() { ubxLog("[PnPush]handleLaunching's successBlock"); },
        []() { ubxLog("[PnPush]handleLaunching's errorBlock"); });
    Ybs::startWithAppkey(mSettings.pushAppKey);

    mVersionText = mSettings.bundleVersion + " " + mSettings.buildVersion;
    const int buildNumber = BuildNumberOf(mSettings.buildVersion);
    AnalyticsInterface::setBundleVersion(mVersionText);
    CrashReporter::sharedInstance()->setBundleVer(mVersionText);

    if (!mSettings.dataRoot.empty()) ubxSetUserDirectory(mSettings.dataRoot.c_str());
    initAppPath();

    mViewController.reset(new ViewController(mSettings.headless));
    mViewController->viewDidLoad();
    mViewController->viewWillAppear();

    mWeakDevice = IsWeakModel(DevicePlatform());
    SetWeakDeviceFlag(mWeakDevice);

    ubxFrameWorkStart();
    float size[2] = {0.0f, 0.0f};
    GetScreenSizeInPixels(size);
    std::printf("screen Size: %f, %f\n ", size[0], size[1]);
    std::fflush(stdout);
    ubxFrameWorkInit(int(size[0]), int(size[1]), buildNumber);

    const float scale = GetScreen().scale > 0.0f ? GetScreen().scale : 1.0f;
    mTranslator.SetViewSize(size[0] / scale, size[1] / scale);
    return true;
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
    ubxFrameWorkPause();
    mViewController->stopAnimation();
}

void AppDelegate::applicationDidEnterBackground() { ubxLog("Location Number: %d\n", 0); }

void AppDelegate::applicationWillEnterForeground() {}

void AppDelegate::applicationDidBecomeActive() {
    if (mActive) return;
    mActive = true;
    mViewController->startAnimation();
    ubxFrameWorkResume();
}

void AppDelegate::applicationWillTerminate() {
    if (mTerminated) return;
    mTerminated = true;
    ubxFrameWorkDone();
}

bool AppDelegate::handleOpenURL(const std::string& url) { return JqInterface::HandleOpenURL(url); }

void AppDelegate::InjectTouches(uint32_t frame) {
    std::vector<ShellTouch> due;
    for (const ScriptedTouch& scripted : mSettings.touches) {
        if (scripted.frame == frame) due.push_back(scripted.touch);
    }
    if (!due.empty()) mViewController->touchedProcess(due.data(), due.size());
}

bool AppDelegate::PumpEvents() {
    if (!mViewController->context() || !mViewController->context()->IsWindow()) return true;
    SDL_Event event;
    std::vector<ShellTouch> touches;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) return false;
        if (event.type == SDL_WINDOWEVENT) {
            switch (event.window.event) {
            case SDL_WINDOWEVENT_FOCUS_LOST:
            case SDL_WINDOWEVENT_MINIMIZED: applicationWillResignActive(); break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
            case SDL_WINDOWEVENT_RESTORED: applicationDidBecomeActive(); break;
            case SDL_WINDOWEVENT_CLOSE: return false;
            default: break;
            }
            continue;
        }
        touches.clear();
        // Touches go to the game one event at a time, between frames.
        if (mTranslator.Translate(event, &touches)) mViewController->touchedProcess(touches.data(), touches.size());
    }
    return true;
}

int AppDelegate::Run() {
    bool running = true;
    while (running && (mSettings.frames == 0 || mFramesRun < mSettings.frames)) {
        running = PumpEvents();
        if (!running) break;
        const int64_t now = ViewController::NowMicros();
        DisplayLink* link = mViewController->displayLink();
        if (!mViewController->isAnimating()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            continue;
        }
        if (!mSettings.unpaced && !mViewController->displayLinkFires(now)) {
            const int64_t wait = link ? link->GetNextMicros() - now : 1000;
            std::this_thread::sleep_for(std::chrono::microseconds(wait > 0 ? wait : 0));
            continue;
        }
        InjectTouches(mFramesRun);
        mViewController->ImpLoop();
        ++mFramesRun;
    }
    int code = 0;
    if (!mSettings.pngPath.empty()) {
        EAGLView& view = mViewController->view();
        const std::vector<uint8_t> rgba = view.readPixels();
        if (rgba.empty() || !WriteFramePNG(mSettings.pngPath, rgba.data(), view.getFramebufferWidth(),
                                           view.getFramebufferHeight())) {
            ubxLog("the last frame could not be written to \"%s\"", mSettings.pngPath.c_str());
            code = 1;
        }
    }
    applicationWillTerminate();
    return code;
}
