#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ShellSettings.h"
#include "ShellTouch.h"
#include "ViewController.h"

// The application's delegate: runs the launch handler, answers the life-cycle calls and owns the
// view controller for the whole run. Main thread only.
class AppDelegate {
public:
    explicit AppDelegate(const ShellSettings& settings);
    ~AppDelegate();
    AppDelegate(const AppDelegate&) = delete;
    AppDelegate& operator=(const AppDelegate&) = delete;

    // The launch handler; answers true.
    bool didFinishLaunching();
    void initAppPath();

    void applicationWillResignActive();
    void applicationDidEnterBackground();
    void applicationWillEnterForeground();
    void applicationDidBecomeActive();
    void applicationWillTerminate();
    // Both URL handlers answer what the platform SDK answers.
    bool handleOpenURL(const std::string& url);

    // Runs frames until the frame count is reached or the window is closed, then terminates.
    // Returns the process's exit code.
    int Run();
    // Takes the window's events (touches, focus, minimise, close); false once it should quit.
    bool PumpEvents();
    // Injects the scripted touches of frame.
    void InjectTouches(uint32_t frame);

    ViewController* viewController() const { return mViewController.get(); }
    const std::string& versionText() const { return mVersionText; }
    bool isWeakDevice() const { return mWeakDevice; }
    bool isTerminated() const { return mTerminated; }
    uint32_t framesRun() const { return mFramesRun; }

private:
    ShellSettings mSettings;
    std::unique_ptr<ViewController> mViewController;
    ShellTouchTranslator mTranslator;
    std::string mVersionText;
    bool mWeakDevice = false;
    bool mActive = true;
    bool mTerminated = false;
    uint32_t mFramesRun = 0;
};

// Writes width x height RGBA rows (top row first) as an 8-bit RGBA PNG. False on any error.
bool WriteFramePNG(const std::string& path, const uint8_t* rgba, int32_t width, int32_t height);
