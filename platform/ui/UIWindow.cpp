/*
 * Keeps a registry of the existing windows, orders them for drawing and sends touches to their
 * views. Drawing goes through the visible windows back to front, the search for a touched view
 * front to back. A touch that finds a view is recorded under its id, and its later phases go to
 * that view wherever the touch moves, until it ends or is cancelled.
 */
#include "UIWindow.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "UIViewController.h"

namespace ui {

Window* Window::sKeyWindow = nullptr;
Window* Window::sAppWindow = nullptr;

namespace {

std::vector<Window*>& Registry() {
    static std::vector<Window*> windows;
    return windows;
}

uint64_t gNextOrder = 1;

struct Capture {
    Window* window;
    View* view;
};

std::map<uintptr_t, Capture>& Captures() {
    static std::map<uintptr_t, Capture> captures;
    return captures;
}

// False also for a view that has moved to another window, since the walk up must reach the window
// that was hit.
bool StillIn(Window* window, View* view) {
    if (std::find(Registry().begin(), Registry().end(), window) == Registry().end()) return false;
    for (View* v = view; v; v = v->superview()) {
        if (v == window) return true;
    }
    return false;
}

void FireTap(View* view) { TapGestureRecognizer::HandleTap(view); }

}  // namespace

Window::Window(const Rect& frame) : View(frame), mOrder(gNextOrder++) {
    setHidden(true);
    Registry().push_back(this);
}

Window::~Window() {
    Registry().erase(std::remove(Registry().begin(), Registry().end(), this), Registry().end());
    if (sKeyWindow == this) sKeyWindow = nullptr;
    if (sAppWindow == this) sAppWindow = nullptr;
    for (auto it = Captures().begin(); it != Captures().end();) {
        it = it->second.window == this ? Captures().erase(it) : std::next(it);
    }
}

// Compares addresses only, so a pointer to a destroyed window may be asked about.
bool Window::Exists(const Window* window) {
    return window && std::find(Registry().begin(), Registry().end(), window) != Registry().end();
}

void Window::makeKeyAndVisible() {
    setHidden(false);
    sKeyWindow = this;
}

void Window::setRootViewController(const std::shared_ptr<ViewController>& controller) {
    // Asks isViewLoaded so that an unused view is not built just to be removed.
    if (mRootViewController && mRootViewController->isViewLoaded()) mRootViewController->view()->removeFromSuperview();
    mRootViewController = controller;
    if (!controller) return;
    const std::shared_ptr<View>& view = controller->view();
    view->setFrame(Rect{0, 0, bounds().width, bounds().height});
    // Index 0 puts it behind views already in the window, such as those of presented controllers.
    insertSubview(view, 0);
}

std::vector<Window*> Window::WindowsByLevel() {
    std::vector<Window*> visible;
    for (Window* window : Registry()) {
        if (!window->isHidden()) visible.push_back(window);
    }
    // Equal levels fall back to creation order: windows created with levels 0, 1, 0 come out as
    // first, third, second.
    std::stable_sort(visible.begin(), visible.end(), [](const Window* a, const Window* b) {
        return a->windowLevel != b->windowLevel ? a->windowLevel < b->windowLevel : a->mOrder < b->mOrder;
    });
    return visible;
}

bool Window::DispatchTouch(TouchPhase phase, uintptr_t touchId, const Point& screen) {
    auto& captures = Captures();
    if (phase == kTouchBegan) {
        // Drops a capture left under a reused id whose end never arrived.
        captures.erase(touchId);
        const std::vector<Window*> windows = WindowsByLevel();
        for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
            Window* window = *it;
            View* hit = window->hitTest(window->convertFromScreen(screen));
            if (!hit) continue;
            // The empty area of a clear window lets the touch through to what lies below.
            if (hit == window && window->backgroundColor.a <= 0.0f && window->gestureRecognizers().empty()) continue;
            captures[touchId] = Capture{window, hit};
            hit->touchesBegan(hit->convertFromScreen(screen));
            return true;
        }
        return false;
    }
    auto found = captures.find(touchId);
    if (found == captures.end()) return false;
    const Capture capture = found->second;
    if (phase == kTouchEnded || phase == kTouchCancelled) captures.erase(found);
    if (!StillIn(capture.window, capture.view)) return true;  // its view went away meanwhile
    const Point local = capture.view->convertFromScreen(screen);
    if (phase == kTouchMoved) {
        capture.view->touchesMoved(local);
        return true;
    }
    // Only the end point decides, so a touch that left the view and came back still counts as a
    // tap; a cancelled one never does.
    const bool inside = phase == kTouchEnded && capture.view->pointInside(local);
    capture.view->touchesEnded(local, inside);
    // Checked again because touchesEnded may have taken the view out of its window.
    if (inside && StillIn(capture.window, capture.view)) FireTap(capture.view);
    return true;
}

void Window::DrawAll(Renderer& renderer) {
    // Starts from the identity transform because a window's frame is already in screen points.
    for (Window* window : WindowsByLevel()) window->drawTree(renderer, Transform(), 1.0f);
}

}  // namespace ui
