/*
 * Holds one replaceable capture function, which CaptureScreen calls only when both it and the
 * picture are there.
 */
#include "UIScreenCapture.h"

#include <utility>

namespace ui {

namespace {

ScreenCapturer& Capturer() {
    static ScreenCapturer capturer;
    return capturer;
}

}  // namespace

void SetScreenCapturer(ScreenCapturer capturer) { Capturer() = std::move(capturer); }

bool CaptureScreen(Picture* picture) { return picture && Capturer() && Capturer()(picture); }

}  // namespace ui
