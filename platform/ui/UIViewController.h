#pragma once

#include <functional>
#include <memory>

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

protected:
    // Makes the view; by default a plain view the size of the app's window.
    virtual std::shared_ptr<View> loadView();
    virtual void viewDidLoad() {}

private:
    std::shared_ptr<View> mView;
    std::shared_ptr<ViewController> mPresented;
    ViewController* mPresenting = nullptr;
};

}  // namespace ui
