#pragma once

#include <string>
#include <vector>

#include "UIWindow.h"

// Slides the app's windows aside while an SDK window covers the screen, and back. Main thread.
namespace CwWindowMove {

// The screen in points, from the device's screen size and scale.
ui::Rect ScreenBounds();
// Whether none of the window's four corners lies inside the screen.
bool IsOffScreen(const ui::Window* window);
// Moves every shown window not in skip one screen width to the right (over seconds when
// animated) and returns the windows moved.
std::vector<ui::Window*> MoveAllWindowOutOfScreen(const std::vector<ui::Window*>& skip, bool animated, double seconds);
// Moves the windows (those that still exist) one screen width back to the left.
void MoveAllWindowIntoScreen(const std::vector<ui::Window*>& moved, bool animated, double seconds);
// Moves window to frame over seconds (at once for 0); done runs once it is there.
void MoveWindowAnimation(ui::Window* window, const ui::Rect& frame, double seconds, std::function<void(bool)> done);

}  // namespace CwWindowMove
