#include "UIViewController.h"

#include "UIWindow.h"

namespace ui {

const std::shared_ptr<View>& ViewController::view() {
    if (!mView) {
        mView = loadView();
        if (!mView) mView = std::make_shared<View>();
        viewDidLoad();
    }
    return mView;
}

std::shared_ptr<View> ViewController::loadView() {
    Window* app = Window::AppWindow();
    const Rect frame = app ? Rect{0, 0, app->bounds().width, app->bounds().height} : Rect();
    return std::make_shared<View>(frame);
}

bool ViewController::presentViewController(const std::shared_ptr<ViewController>& controller, bool animated,
                                           std::function<void()> completion) {
    if (!controller || mPresented || controller.get() == this) return false;
    Window* window = isViewLoaded() ? mView->window() : nullptr;
    if (!window) window = Window::AppWindow();
    if (!window) return false;
    mPresented = controller;
    controller->mPresenting = this;
    const std::shared_ptr<View>& view = controller->view();
    window->addSubview(view);
    const float alpha = view->alpha();
    if (animated) view->setAlpha(0.0f);
    View::animate(animated ? 0.3 : 0.0, [view, alpha]() { view->setAlpha(alpha); },
                  [completion](bool) {
                      if (completion) completion();
                  });
    return true;
}

void ViewController::dismissViewController(bool animated, std::function<void()> completion) {
    if (!mPresented && mPresenting) {
        mPresenting->dismissViewController(animated, std::move(completion));
        return;
    }
    if (!mPresented) {
        if (completion) completion();
        return;
    }
    std::shared_ptr<ViewController> gone = mPresented;
    mPresented.reset();
    gone->mPresenting = nullptr;
    std::shared_ptr<View> view = gone->view();
    const float alpha = view->alpha();
    View::animate(animated ? 0.3 : 0.0, [view, animated]() {
        if (animated) view->setAlpha(0.0f);
    },
                  [gone, view, alpha, completion](bool) {
                      view->removeFromSuperview();
                      view->setAlpha(alpha);
                      if (completion) completion();
                  });
}

}  // namespace ui
