#pragma once

#include <cstdint>
#include <string>

// The frame entry points through which the application shell starts, runs, pauses and ends the
// engine and the game. Main thread only.
void ubxFrameWorkStart();
// width and height: the screen in pixels; buildVersion goes to the engine configuration.
void ubxFrameWorkInit(int width, int height, int buildVersion);
void ubxFrameWorkUpdate();
// The real milliseconds handed to the game's clock for two 32-bit clock readings (the clock may
// wrap between them): 0 for a clock going back, at most 250.
std::int32_t ubxFrameWorkFrameMilliseconds(std::int32_t previous, std::int32_t now);
void ubxFrameWorkRender();
void ubxFrameWorkPause();
void ubxFrameWorkResume();
void ubxFrameWorkDone();

// True between the end of ubxFrameWorkInit and ubxFrameWorkDone.
bool ubxFrameWorkIsStarted();
// The millisecond clock the entry points read (ubxTimerGetUST when null); tests advance their own.
void ubxFrameWorkSetClock(std::int64_t (*clock)());
// The clock reading now (ms), from the clock set above.
std::int64_t ubxFrameWorkNow();
// Folder searched for a system font that the resources do not carry (default: the system's
// DejaVu folder).
void ubxFrameWorkSetSystemFontFolder(const std::string& folder);
// True reads the generated binary twins of layouts, templates, sprite files and the language table
// even where "ZoEngine.zoConfig" says otherwise (the shipped program); false leaves the choice to the
// configuration file.
void ubxFrameWorkPreferBinaryResources(bool prefer);
// Before ubxFrameWorkInit: whether a stored level is started as soon as the framework is, without
// the start-up pages; Init then starts decoding the sheets of the level's first frame.
void ubxFrameWorkStartsWithStoredLevel(bool starts);
