/*
 * Lays out, shows and fades an overlay whose box holds a custom view and two labels. The content
 * setters and show run layoutSubviews, which measures the content and centres the box around it. A
 * show or hide first drops the pending delayed hide. A show, and a hide that takes effect, also
 * raise mGeneration, by which the end of an older fade learns that it has been overtaken.
 */
#include "UIProgressHud.h"

#include <algorithm>

#include "MainQueue.h"

namespace ui {

ProgressHud::ProgressHud(const Rect& frame)
    : View(frame),
      mBox(std::make_shared<View>()),
      mLabel(std::make_shared<Label>()),
      mDetail(std::make_shared<Label>()) {
    mBox->backgroundColor = Color::Rgba(0, 0, 0, 0.8f);
    mBox->cornerRadius = 10.0f;
    mLabel->textColor = Color::Rgba(1, 1, 1, 1);
    mLabel->fontSize = 16.0f;
    mDetail->textColor = Color::Rgba(1, 1, 1, 1);
    mDetail->fontSize = 12.0f;
    addSubview(mBox);
    mBox->addSubview(mLabel);
    mBox->addSubview(mDetail);
    setHidden(true);
}

void ProgressHud::setCustomView(const std::shared_ptr<View>& view) {
    if (mCustomView == view) return;
    if (mCustomView) mCustomView->removeFromSuperview();
    mCustomView = view;
    if (view) mBox->addSubview(view);
    layoutSubviews();
}

void ProgressHud::setLabelText(const std::string& text) {
    mLabel->text = text;
    layoutSubviews();
}

void ProgressHud::setDetailsLabelText(const std::string& text) {
    mDetail->text = text;
    layoutSubviews();
}

void ProgressHud::layoutSubviews() {
    // Follows the superview's size at each layout; without a superview the overlay keeps its own
    // frame.
    if (superview()) setFrame(Rect{0, 0, superview()->bounds().width, superview()->bounds().height});
    const Size custom = mCustomView ? Size{mCustomView->bounds().width, mCustomView->bounds().height} : Size();
    // Both labels are fitted anew each time, because the frames set at the end give them the width
    // of the wider one.
    mLabel->sizeToFit();
    mDetail->sizeToFit();
    const float textWidth = std::max(mLabel->bounds().width, mDetail->bounds().width);
    const float textHeight = mLabel->bounds().height + mDetail->bounds().height;
    const float gap = mCustomView && textWidth > 0 ? margin : 0.0f;
    // A custom view 40 wide, text 100 wide and a margin of 20 make 40 + 20 + 100 + 40 = 200, with
    // the text starting at 80. Without a custom view or text the gap is dropped.
    const float width = custom.width + gap + textWidth + 2 * margin;
    const float height = std::max(custom.height, textHeight) + 2 * margin;
    const Rect b = bounds();
    mBox->setFrame(Rect{(b.width - width) / 2, (b.height - height) / 2, width, height});
    if (mCustomView) mCustomView->setFrame(Rect{margin, (height - custom.height) / 2, custom.width, custom.height});
    const float textX = margin + custom.width + gap;
    const float textY = (height - textHeight) / 2;
    mLabel->setFrame(Rect{textX, textY, textWidth, mLabel->bounds().height});
    mDetail->setFrame(Rect{textX, textY + mLabel->bounds().height, textWidth, mDetail->bounds().height});
}

void ProgressHud::show(bool animated) {
    MainQueue::Get()->cancelTimer(mDelayedHide);
    mDelayedHide = 0;
    // Outdates the completion of a hide that is still fading, which would otherwise hide the
    // overlay again.
    ++mGeneration;
    mShowing = true;
    layoutSubviews();
    setHidden(false);
    if (animated && alpha() < 1.0f) {
        View::animate(kFadeSeconds, [this]() { setAlpha(1.0f); });
    } else {
        setAlpha(1.0f);
    }
}

void ProgressHud::hide(bool animated) {
    MainQueue::Get()->cancelTimer(mDelayedHide);
    mDelayedHide = 0;
    // A hide before any show, or a second one during the fade, ends here, so onHidden does not run
    // twice for one show.
    if (!mShowing) return;
    mShowing = false;
    const uint64_t generation = ++mGeneration;
    // The completion acts only if this can be locked, so the overlay must be owned by a shared_ptr
    // for Hidden to run.
    std::weak_ptr<View> self = weak_from_this();
    View::animate(
        animated ? kFadeSeconds : 0.0, [this]() { setAlpha(0.0f); },
        [self, this, generation](bool) {
            // A show after this hide began keeps the overlay up.
            const std::shared_ptr<View> keep = self.lock();
            if (!keep || generation != mGeneration) return;
            Hidden();
        });
}

void ProgressHud::hide(bool animated, double delay) {
    MainQueue::Get()->cancelTimer(mDelayedHide);
    std::weak_ptr<View> self = weak_from_this();
    // The queue counts in microseconds: 1.5 seconds become 1500000, and a negative delay counts as
    // 0.
    mDelayedHide = MainQueue::Get()->addTimer(int64_t(std::max(0.0, delay) * 1e6), 0, [self, this, animated]() {
        const std::shared_ptr<View> keep = self.lock();
        if (!keep) return;
        mDelayedHide = 0;
        hide(animated);
    });
}

void ProgressHud::Hidden() {
    setHidden(true);
    // May drop the superview's reference; the completion that calls this holds its own, so
    // onHidden can still be read.
    if (removeFromSuperViewOnHide) removeFromSuperview();
    if (onHidden) onHidden();
}

}  // namespace ui
