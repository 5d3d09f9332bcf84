#pragma once

#include <functional>

class Picture;

namespace ui {

// Takes a picture of the screen as it is shown (the game's frame with the windows over it), in
// pixels, rows top first. The shell connects its frame reader and tests a fake; without one
// there is no picture.
using ScreenCapturer = std::function<bool(Picture* picture)>;
void SetScreenCapturer(ScreenCapturer capturer);
// False (and the picture left alone) without a capturer or when it fails.
bool CaptureScreen(Picture* picture);

}  // namespace ui
