#pragma once

#include <memory>
#include <string>

#include "MainQueue.h"
#include "UIControls.h"

namespace ui {

// A short message over a view: a dark rounded box with a text (text-only mode) that comes in and
// hides again, animated or not, at once or after a delay on the main queue's clock.
class Toast : public View {
public:
    explicit Toast(const Rect& frame = Rect());
    ~Toast() override;

    void setText(const std::string& text) { mLabel->text = text; }
    const std::string& text() const { return mLabel->text; }
    // Fades in over 0.3 s when animated.
    void show(bool animated);
    // Hides after delay seconds (at once for 0), fading out over 0.3 s when animated.
    void hide(bool animated, double delay = 0.0);
    bool isShown() const { return mShown; }
    // Taken out of its superview once hidden.
    bool removeFromSuperViewOnHide = false;

private:
    void HideNow(bool animated);
    std::shared_ptr<Label> mLabel;
    bool mShown = false;
    MainQueue::TimerId mTimer = 0;
};

}  // namespace ui
