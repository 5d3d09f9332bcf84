#pragma once

#include <cstdint>
#include <string>

namespace Talum {
class AppListener;
}

// The frame entry points through which the shell starts, runs, pauses and ends the engine and the
// game. Main thread only.
void ubxFrameWorkStart();
// width and height: the screen in pixels; buildNumber goes to the engine configuration.
void ubxFrameWorkInit(int width, int height, int buildNumber);
void ubxFrameWorkUpdate();
// The frame time handed to the game for two 32-bit millisecond clock readings (the clock may wrap
// between them): 0 for a clock going back, at most 0.25 s.
float ubxFrameWorkFrameSeconds(int32_t previous, int32_t now);
void ubxFrameWorkRender();
void ubxFrameWorkPause();
void ubxFrameWorkResume();
void ubxFrameWorkDone();

// True between the end of ubxFrameWorkInit and ubxFrameWorkDone.
bool ubxFrameWorkIsStarted();
// The game listener the framework runs (owned by the frame entry points); null outside a run.
Talum::AppListener* ubxFrameWorkGetListener();
// Folder searched for a system font that the resources do not carry (default: the system's
// DejaVu folder).
void ubxFrameWorkSetSystemFontFolder(const std::string& folder);
