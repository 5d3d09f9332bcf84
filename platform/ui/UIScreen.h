#pragma once

#include <cstdint>

#include "UIGeometry.h"

namespace ui {

// Interface orientations as the status bar reports them.
enum InterfaceOrientation : int32_t {
    kOrientationUnknown = 0,
    kOrientationPortrait = 1,
    kOrientationPortraitUpsideDown = 2,
    kOrientationLandscapeLeft = 3,
    kOrientationLandscapeRight = 4,
};

inline bool IsLandscape(int32_t orientation) {
    return orientation == kOrientationLandscapeLeft || orientation == kOrientationLandscapeRight;
}
inline bool IsPortrait(int32_t orientation) {
    return orientation == kOrientationPortrait || orientation == kOrientationPortraitUpsideDown;
}

// The main screen: its size comes from the device settings (pixels, portrait, and the scale).
// Main thread.
class Screen {
public:
    // In points. Before system version 8.0 always portrait-shaped; from 8.0 on turned with the
    // status bar orientation (landscape-shaped while it is landscape).
    static Rect bounds();
    // The portrait-shaped bounds whatever the orientation and system version.
    static Rect portraitBounds();
    static float scale();
    // The bounds less the status bar's height at the top.
    static Rect applicationFrame();
    // The system version text of the device settings read as a number ("8.0" gives 8).
    static float systemVersion();
};

// The orientations of the status bar and the device, the status bar's turn duration and frame:
// settings that the shell and tests change. Setting an orientation posts
// kDeviceOrientationDidChange through the default notification centre. Main thread.
class Orientation {
public:
    static constexpr const char* kDeviceOrientationDidChange = "UIDeviceOrientationDidChangeNotification";

    static int32_t statusBarOrientation();
    // Turns the interface (and the device the same way) and posts the notification.
    static void setStatusBarOrientation(int32_t orientation);
    static int32_t deviceOrientation();
    // Turns only the device (the interface stays) and posts the notification.
    static void setDeviceOrientation(int32_t orientation);
    // Seconds the status bar takes for a quarter turn; 0.3 by default.
    static double statusBarOrientationAnimationDuration();
    static void setStatusBarOrientationAnimationDuration(double seconds);
    // In screen points; the zero rectangle (no status bar) by default.
    static Rect statusBarFrame();
    static void setStatusBarFrame(const Rect& frame);
    // Views that follow the device ask for its notifications and give the request back.
    static void beginGeneratingDeviceOrientationNotifications();
    static void endGeneratingDeviceOrientationNotifications();
    static int32_t generatingDeviceOrientationNotifications();
    // Tests: portrait, 0.3 s, no status bar, no requests.
    static void reset();
};

// The rotation in radians that turns portrait content to the orientation: 2 gives pi, 3 pi/2,
// 4 -pi/2, anything else 0.
float UIInterfaceOrientationAngleOfOrientation(int32_t orientation);

}  // namespace ui
