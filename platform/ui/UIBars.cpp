/*
 * Runs bar item actions, stacks a root controller's view under the navigation bar, and ties a
 * spinner's visibility to its animating flag.
 */
#include "UIBars.h"

namespace ui {

std::shared_ptr<BarButtonItem> BarButtonItem::FlexibleSpace() {
    auto item = std::make_shared<BarButtonItem>(std::string(), kStylePlain, nullptr);
    item->flexible = true;
    return item;
}

bool BarButtonItem::press() {
    // Calling an empty std::function would throw, so an item without an action, such as a flexible
    // space, answers false.
    if (!enabled || !mAction) return false;
    mAction(this);
    return true;
}

std::shared_ptr<View> NavigationController::loadView() {
    std::shared_ptr<View> view = ViewController::loadView();
    const Rect b = view->bounds();
    mBar = std::make_shared<NavigationBar>(Rect{0, 0, b.width, kBarHeight});
    if (mRoot) {
        const std::shared_ptr<View>& content = mRoot->view();
        // In a view 480 high, the content starts at 44 and gets 436.
        content->setFrame(Rect{0, kBarHeight, b.width, b.height - kBarHeight});
        view->addSubview(content);
    }
    view->addSubview(mBar);
    return view;
}

ActivityIndicatorView::ActivityIndicatorView(Style indicatorStyle)
    : View(Rect{0, 0, indicatorStyle == kStyleWhiteLarge ? 37.0f : 20.0f,
                indicatorStyle == kStyleWhiteLarge ? 37.0f : 20.0f}),
      style(indicatorStyle) {
    userInteractionEnabled = false;
    // A new spinner is not animating, so it starts hidden until startAnimating.
    setHidden(true);
}

void ActivityIndicatorView::startAnimating() {
    mAnimating = true;
    setHidden(false);
}

void ActivityIndicatorView::stopAnimating() {
    mAnimating = false;
    if (hidesWhenStopped) setHidden(true);
}

}  // namespace ui
