/*
 * Shows and hides a text box with at most one pending hide, whose timer is in mTimer. Both show
 * and hide cancel that timer first. HideNow, called directly or by the timer, fades the box out
 * and consults mShown at the end.
 */
#include "UIToast.h"

namespace ui {

Toast::Toast(const Rect& frame) : View(frame), mLabel(std::make_shared<Label>(Rect{0, 0, frame.width, frame.height})) {
    backgroundColor = Color::Rgba(0, 0, 0, 0.8f);
    cornerRadius = 6.0f;
    userInteractionEnabled = false;
    mLabel->textColor = Color::Rgba(1, 1, 1, 1);
    mLabel->textAlignment = kAlignCenter;
    mLabel->fontSize = 14.0f;
    addSubview(mLabel);
    setHidden(true);
}

Toast::~Toast() { MainQueue::Get()->cancelTimer(mTimer); }

void Toast::show(bool animated) {
    MainQueue::Get()->cancelTimer(mTimer);
    mTimer = 0;
    mLabel->setFrame(Rect{0, 0, bounds().width, bounds().height});
    mShown = true;
    setHidden(false);
    if (!animated) {
        setAlpha(1.0f);
        return;
    }
    // Set outside the block, so that the block itself changes the alpha; only a change made inside
    // it is animated.
    setAlpha(0.0f);
    View::animate(0.3, [this] { setAlpha(1.0f); });
}

void Toast::hide(bool animated, double delay) {
    MainQueue::Get()->cancelTimer(mTimer);
    mTimer = 0;
    if (delay <= 0.0) {
        HideNow(animated);
        return;
    }
    std::weak_ptr<View> weak = weak_from_this();
    mTimer = MainQueue::Get()->addTimer(int64_t(delay * 1e6), 0, [weak, animated] {
        auto self = std::static_pointer_cast<Toast>(weak.lock());
        if (!self) return;
        self->mTimer = 0;
        self->HideNow(animated);
    });
}

void Toast::HideNow(bool animated) {
    mShown = false;
    std::weak_ptr<View> weak = weak_from_this();
    auto done = [weak](bool) {
        auto self = std::static_pointer_cast<Toast>(weak.lock());
        // A show during the fade has set mShown again; without this check the old fade's end would
        // hide the new message.
        if (!self || self->mShown) return;
        self->setHidden(true);
        if (self->removeFromSuperViewOnHide) self->removeFromSuperview();
    };
    // With no shared_ptr owning the toast, done could not lock it and would never hide it, so the
    // work is finished here.
    if (!animated || weak.expired()) {
        setAlpha(0.0f);
        setHidden(true);
        if (removeFromSuperViewOnHide) removeFromSuperview();
        return;
    }
    View::animate(
        0.3, [this] { setAlpha(0.0f); }, done);
}

}  // namespace ui
