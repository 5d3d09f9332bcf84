#include "CwWindowMove.h"

#include <algorithm>

#include "DeviceSettings.h"

namespace CwWindowMove {

ui::Rect ScreenBounds() {
    DeviceSettings* device = DeviceSettings::Get();
    const float scale = device->screenScale() > 0.0f ? device->screenScale() : 1.0f;
    return ui::Rect{0, 0, float(device->screenWidthPixels()) / scale, float(device->screenHeightPixels()) / scale};
}

bool IsOffScreen(const ui::Window* window) {
    const ui::Rect screen = ScreenBounds();
    const ui::Rect f = window->frame();
    const ui::Point corners[4] = {
        {f.x, f.y}, {f.x + f.width, f.y}, {f.x, f.y + f.height}, {f.x + f.width, f.y + f.height}};
    for (const ui::Point& p : corners) {
        if (screen.contains(p)) return false;
    }
    return true;
}

void MoveWindowAnimation(ui::Window* window, const ui::Rect& frame, double seconds, std::function<void(bool)> done) {
    if (seconds <= 0.0) {
        window->setFrame(frame);
        if (done) done(true);
        return;
    }
    ui::View::animate(
        seconds, [window, frame]() { window->setFrame(frame); }, done);
}

std::vector<ui::Window*> MoveAllWindowOutOfScreen(const std::vector<ui::Window*>& skip, bool animated, double seconds) {
    const float width = ScreenBounds().width;
    std::vector<ui::Window*> moved;
    for (ui::Window* window : ui::Window::WindowsByLevel()) {
        if (std::find(skip.begin(), skip.end(), window) != skip.end()) continue;
        ui::Rect f = window->frame();
        f.x += width;
        MoveWindowAnimation(window, f, animated ? seconds : 0.0, nullptr);
        moved.push_back(window);
    }
    return moved;
}

void MoveAllWindowIntoScreen(const std::vector<ui::Window*>& moved, bool animated, double seconds) {
    const float width = ScreenBounds().width;
    for (ui::Window* window : moved) {
        if (!ui::Window::Exists(window)) continue;
        ui::Rect f = window->frame();
        f.x -= width;
        MoveWindowAnimation(window, f, animated ? seconds : 0.0, nullptr);
    }
}

}  // namespace CwWindowMove
