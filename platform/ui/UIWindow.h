#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "UIView.h"

namespace ui {

class ViewController;

// A window: the root of a view tree, drawn over the game's frame by level (higher on top) and
// offered every touch before the game. Windows are registered while they exist; the registry
// does not own them. Main thread.
class Window : public View {
public:
    static constexpr float kLevelNormal = 0.0f;
    static constexpr float kLevelStatusBar = 1000.0f;
    static constexpr float kLevelAlert = 2000.0f;

    explicit Window(const Rect& frame = Rect());
    ~Window() override;

    float windowLevel = kLevelNormal;
    Window* window() override { return this; }
    // Shows the window and makes it the key window.
    void makeKeyAndVisible();
    bool isKeyWindow() const { return sKeyWindow == this; }
    // The controller whose view fills the window (shared with the caller).
    void setRootViewController(const std::shared_ptr<ViewController>& controller);
    ViewController* rootViewController() const { return mRootViewController.get(); }

    // The visible windows, lowest level first (equal levels in creation order).
    static std::vector<Window*> WindowsByLevel();
    static Window* keyWindow() { return sKeyWindow; }
    // Whether window is a window that still exists (shown or not).
    static bool Exists(const Window* window);
    // The application's window, set by the shell; null when none.
    static Window* AppWindow() { return sAppWindow; }
    static void SetAppWindow(Window* window) { sAppWindow = window; }

    // Offers a touch in screen points to the windows, top level first. A touch that begins on a view
    // of a window (not on a clear window's empty area) belongs to that view until it ends; returns
    // whether a window took it. Taps: a touch ending inside its view fires the first enabled tap
    // recogniser of the view or of its nearest ancestor that has one.
    static bool DispatchTouch(TouchPhase phase, uintptr_t touchId, const Point& screen);
    // Draws the visible windows by level.
    static void DrawAll(Renderer& renderer);

private:
    static Window* sKeyWindow;
    static Window* sAppWindow;
    uint64_t mOrder = 0;
    std::shared_ptr<ViewController> mRootViewController;
};

}  // namespace ui
