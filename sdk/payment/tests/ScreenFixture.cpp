/*
 * Puts a screen test on a fixed screen with its own window and clears the shared objects before
 * and after.
 */
#include "ScreenFixture.h"

#include "AppConfiguration.h"
#include "DeviceSettings.h"
#include "MainQueue.h"
#include "PayTool.h"
#include "UIRenderer.h"
#include "VqGlobalInfoManager.h"

using namespace Corvane::Tally::IAP;

void ScreenFixture::SetUp() {
    ASSERT_TRUE(AppConfiguration::Get()->setBundlePath(VEYGAME_RESOURCES));
    DeviceSettings::Get()->reset();
    DeviceSettings::Get()->setScreen(640, 960, 2.0f);
    MainQueue::Get()->reset();
    MainQueue::Get()->setManualClock(true);
    ui::SetTextMeasurer(nullptr);
    VqGlobalInfoManager::releaseInstance();
    PayTool::releaseInstance();
    mWindow.reset(new ui::Window(ui::Rect{0, 0, 320, 480}));
    mWindow->makeKeyAndVisible();
    ui::Window::SetAppWindow(mWindow.get());
}

void ScreenFixture::TearDown() {
    // The app window is held as a bare pointer, so it is unset before the window is destroyed.
    ui::Window::SetAppWindow(nullptr);
    mWindow.reset();
    MainQueue::Get()->reset();
    VqGlobalInfoManager::releaseInstance();
    PayTool::releaseInstance();
    DeviceSettings::Get()->reset();
}

void ScreenFixture::Advance(double seconds) {
    // Ten additions of 0.1 come to just under 1.0; without the 1e-9, Advance(1.0) would take an
    // eleventh step.
    for (double t = 0.0; t < seconds - 1e-9; t += 0.1) {
        MainQueue::Get()->advance(100000);
        MainQueue::Get()->Pump();
    }
}
