#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "UIView.h"

namespace ui {

// Owns a view made on first use and presents other controllers over itself.
class ViewController : public std::enable_shared_from_this<ViewController> {
public:
    ViewController() = default;
    virtual ~ViewController() = default;
    ViewController(const ViewController&) = delete;
    ViewController& operator=(const ViewController&) = delete;

    // The view, made by loadView and followed by viewDidLoad on first use.
    const std::shared_ptr<View>& view();
    bool isViewLoaded() const { return mView != nullptr; }

    // Shows controller's view on top in this controller's window (the app's window when this one
    // is in none), fading in over 0.3 s when animated; completion runs once it is shown. Refused
    // (false) while another controller is presented or when there is no window.
    bool presentViewController(const std::shared_ptr<ViewController>& controller, bool animated,
                               std::function<void()> completion);
    // Takes the presented controller away (or this one from its presenter), fading out when
    // animated; completion runs once it is gone.
    void dismissViewController(bool animated, std::function<void()> completion);
    ViewController* presentedViewController() const { return mPresented.get(); }
    ViewController* presentingViewController() const { return mPresenting; }

    // Child controllers: the parent keeps them, in the order they were added; their views are
    // placed by the parent's own code. Adding tells the child willMoveToParentViewController(this)
    // (taking it from a former parent); removing tells it didMoveToParentViewController(null).
    void addChildViewController(const std::shared_ptr<ViewController>& child);
    void removeFromParentViewController();
    const std::vector<std::shared_ptr<ViewController>>& childViewControllers() const { return mChildren; }
    ViewController* parentViewController() const { return mParent; }
    virtual void willMoveToParentViewController(ViewController*) {}
    virtual void didMoveToParentViewController(ViewController*) {}

    // Swaps two children of this controller: to's view joins from's superview, animations runs
    // as an animation of duration seconds (View::animate), and when it ends from's view leaves its
    // superview and completion(finished) runs. Refused (false, nothing runs) unless both are
    // children of this controller and from's view is in a superview. options is kept for callers
    // that name a curve; the stand-in animates linearly.
    bool transitionFromViewController(const std::shared_ptr<ViewController>& from,
                                      const std::shared_ptr<ViewController>& to, double duration, uint32_t options,
                                      const std::function<void()>& animations,
                                      const std::function<void(bool)>& completion);
    static constexpr uint32_t kAnimationCurveEaseIn = 1u << 16;

    // The presented controller hears these once its presentation ended and once its dismissal
    // ended.
    virtual void viewDidAppear(bool) {}
    virtual void viewDidDisappear(bool) {}

protected:
    // Makes the view; by default a plain view the size of the app's window.
    virtual std::shared_ptr<View> loadView();
    virtual void viewDidLoad() {}

private:
    std::shared_ptr<View> mView;
    std::shared_ptr<ViewController> mPresented;
    ViewController* mPresenting = nullptr;
    std::vector<std::shared_ptr<ViewController>> mChildren;
    ViewController* mParent = nullptr;
};

}  // namespace ui
