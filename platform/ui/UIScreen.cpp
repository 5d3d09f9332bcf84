/*
 * Answers screen sizes and orientations from the device settings and one shared OrientationState.
 * Screen only reads that state, to turn its bounds and to take off the status bar, while
 * Orientation reads and changes it. The orientation setters store the new values before they post,
 * so an observer that asks back gets the new ones.
 */
#include "UIScreen.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "DeviceSettings.h"
#include "NamedNotificationCenter.h"

namespace ui {

namespace {

// The initial values are also what reset returns to, since it assigns a fresh instance.
struct OrientationState {
    int32_t statusBar = kOrientationPortrait;
    int32_t device = kOrientationPortrait;
    double duration = 0.3;
    Rect statusBarFrame;
    int32_t generating = 0;
};

// Built at the first call, so code that runs during static initialisation can use it too.
OrientationState& State() {
    static OrientationState state;
    return state;
}

}  // namespace

Rect Screen::portraitBounds() {
    DeviceSettings* device = DeviceSettings::Get();
    // A scale of 0 or less counts as 1, which keeps the divisions valid. 1536 pixels at scale 2
    // give 768 points.
    const float scale = device->screenScale() > 0.0f ? device->screenScale() : 1.0f;
    return Rect{0, 0, float(device->screenWidthPixels()) / scale, float(device->screenHeightPixels()) / scale};
}

Rect Screen::bounds() {
    Rect portrait = portraitBounds();
    // Only the status bar's orientation counts here, not the device's: 768 by 1024 becomes 1024 by
    // 768.
    if (systemVersion() >= 8.0f && IsLandscape(State().statusBar)) return Rect{0, 0, portrait.height, portrait.width};
    return portrait;
}

float Screen::scale() {
    const float scale = DeviceSettings::Get()->screenScale();
    return scale > 0.0f ? scale : 1.0f;
}

Rect Screen::applicationFrame() {
    Rect frame = bounds();
    const Rect bar = State().statusBarFrame;
    // A bar of 768 by 20 and one of 20 by 768 both take 20 points off the top; the zero rectangle
    // takes nothing.
    const float height = std::fmin(bar.width, bar.height);  // the bar's thickness in any orientation
    frame.y += height;
    frame.height -= height;
    return frame;
}

// Reading stops at the second dot, so "8.1.2" gives 8.1. Text that does not start with a number
// gives 0, which bounds treats as older than 8.
float Screen::systemVersion() { return std::strtof(DeviceSettings::Get()->systemVersion().c_str(), nullptr); }

int32_t Orientation::statusBarOrientation() { return State().statusBar; }

void Orientation::setStatusBarOrientation(int32_t orientation) {
    State().statusBar = orientation;
    State().device = orientation;
    NamedNotificationCenter::defaultCenter()->postNotification(kDeviceOrientationDidChange);
}

int32_t Orientation::deviceOrientation() { return State().device; }

void Orientation::setDeviceOrientation(int32_t orientation) {
    State().device = orientation;
    NamedNotificationCenter::defaultCenter()->postNotification(kDeviceOrientationDidChange);
}

double Orientation::statusBarOrientationAnimationDuration() { return State().duration; }
void Orientation::setStatusBarOrientationAnimationDuration(double seconds) { State().duration = seconds; }
Rect Orientation::statusBarFrame() { return State().statusBarFrame; }
void Orientation::setStatusBarFrame(const Rect& frame) { State().statusBarFrame = frame; }
void Orientation::beginGeneratingDeviceOrientationNotifications() { ++State().generating; }

void Orientation::endGeneratingDeviceOrientationNotifications() {
    // A surplus end is ignored; a count below zero would swallow the next begin.
    if (State().generating > 0) --State().generating;
}

int32_t Orientation::generatingDeviceOrientationNotifications() { return State().generating; }
// Posts no notification, so observers are not told of the change.
void Orientation::reset() { State() = OrientationState(); }

float UIInterfaceOrientationAngleOfOrientation(int32_t orientation) {
    switch (orientation) {
        case kOrientationPortraitUpsideDown:
            return float(M_PI);
        case kOrientationLandscapeLeft:
            return float(M_PI / 2);
        case kOrientationLandscapeRight:
            return float(-M_PI / 2);
        default:
            return 0.0f;
    }
}

}  // namespace ui
