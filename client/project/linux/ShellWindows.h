#pragma once

#include <cstdint>
#include <string>

#include "ShellTouch.h"

// The SDKs' windows over the game: the shell connects the views stand-in's text measuring to the
// engine's fonts (with a CJK system font for the SDKs' Chinese texts), draws the visible windows by
// level over each frame and offers them every touch before the game.

// Makes the app's window (clear, full screen, in points) and connects text measuring. Call after
// the engine's fonts are up.
void ShellWindowsStart(float widthPoints, float heightPoints);
// Drops the app's window, the root controller and the measuring hook.
void ShellWindowsStop();
namespace ui {
class ViewController;
}
// The views' controller that stands for the window's root view controller: the SDKs present their
// screens over it, into the app's window. It is in no window itself, so it never takes the game's
// touches. Null outside Start and Stop.
ui::ViewController* ShellWindowsRootController();
// Draws the visible windows over the frame; scale is pixels per point.
void ShellWindowsDraw(float scale);
// A touch in points: true when a window took it (the game then does not see it).
bool ShellWindowsTouch(const ShellTouch& touch);
// The system font list's index of the CJK font, or -1 when it is not installed.
int32_t ShellWindowsCJKFace();
// Where the CJK font is looked for (tests point it elsewhere).
void ShellWindowsSetCJKFontPath(const std::string& path);
