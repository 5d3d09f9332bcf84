/*
 * Builds a controller's view on first use, puts presented controllers on top of a window and keeps
 * the tree of child controllers. Ownership runs downwards: mPresented and mChildren hold shared
 * references, while mPresenting and mParent are bare pointers that dismissal and removal reset.
 * Presenting, dismissing and swapping children change the links or the view tree at once and leave
 * the closing steps to the completion of View::animate.
 */
#include "UIViewController.h"

#include <algorithm>

#include "UIWindow.h"

namespace ui {

// mView is set before viewDidLoad runs, so an override may call view() without loading a second
// time. A null result of loadView is replaced by a plain view.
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
    // isViewLoaded is asked first so that looking for the window does not create this controller's
    // view.
    Window* window = isViewLoaded() ? mView->window() : nullptr;
    if (!window) window = Window::AppWindow();
    if (!window) return false;
    mPresented = controller;
    controller->mPresenting = this;
    const std::shared_ptr<View>& view = controller->view();
    window->addSubview(view);
    // The view's own alpha is the fade's target: a view set to 0.8 fades from 0 to 0.8, not to 1.
    // Without animation the same path runs with zero duration.
    const float alpha = view->alpha();
    if (animated) view->setAlpha(0.0f);
    std::weak_ptr<ViewController> shown = controller;
    View::animate(
        animated ? 0.3 : 0.0, [view, alpha]() { view->setAlpha(alpha); },
        [completion, shown, animated](bool) {
            if (auto presented = shown.lock()) presented->viewDidAppear(animated);
            if (completion) completion();
        });
    return true;
}

void ViewController::dismissViewController(bool animated, std::function<void()> completion) {
    // With A presenting B and B presenting C, a call on B takes C away; a call on C, which
    // presents nothing, is passed to B and does the same.
    if (!mPresented && mPresenting) {
        mPresenting->dismissViewController(animated, std::move(completion));
        return;
    }
    if (!mPresented) {
        if (completion) completion();
        return;
    }
    std::shared_ptr<ViewController> gone = mPresented;
    // The link is cut before the fade, so another controller can be presented meanwhile. The
    // completion's copy of gone keeps the controller alive until viewDidDisappear.
    mPresented.reset();
    gone->mPresenting = nullptr;
    std::shared_ptr<View> view = gone->view();
    const float alpha = view->alpha();
    View::animate(
        animated ? 0.3 : 0.0,
        [view, animated]() {
            if (animated) view->setAlpha(0.0f);
        },
        [gone, view, alpha, completion, animated](bool) {
            view->removeFromSuperview();
            // Restored after removal, so a later presentation does not take the faded 0 as its
            // target.
            view->setAlpha(alpha);
            gone->viewDidDisappear(animated);
            if (completion) completion();
        });
}

void ViewController::addChildViewController(const std::shared_ptr<ViewController>& child) {
    if (!child || child.get() == this || child->mParent == this) return;
    const std::shared_ptr<ViewController> keep = child;
    if (child->mParent) child->removeFromParentViewController();
    child->willMoveToParentViewController(this);
    mChildren.push_back(child);
    child->mParent = this;
}

void ViewController::removeFromParentViewController() {
    ViewController* parent = mParent;
    if (!parent) return;
    // The parent's list may hold the last reference: keep this controller until it is told.
    const std::shared_ptr<ViewController> keep = shared_from_this();
    mParent = nullptr;
    auto& siblings = parent->mChildren;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), keep), siblings.end());
    didMoveToParentViewController(nullptr);
}

bool ViewController::transitionFromViewController(const std::shared_ptr<ViewController>& from,
                                                  const std::shared_ptr<ViewController>& to, double duration, uint32_t,
                                                  const std::function<void()>& animations,
                                                  const std::function<void(bool)>& completion) {
    if (!from || !to || from == to || from->mParent != this || to->mParent != this) return false;
    View* container = from->view()->superview();
    if (!container) return false;
    // Both views share the container during the animation, the new one on top. Only views are
    // swapped: from stays in mChildren.
    container->addSubview(to->view());
    const std::shared_ptr<View> outgoing = from->view();
    View::animate(duration, animations, [outgoing, completion](bool finished) {
        outgoing->removeFromSuperview();
        if (completion) completion(finished);
    });
    return true;
}

}  // namespace ui
