#pragma once

#include <functional>
#include <memory>
#include <string>

#include "UIControls.h"

namespace ui {

// A waiting overlay: a rounded dark box in the middle of its superview holding a custom view and
// a text with a detail text beside it (horizontal layout), shown and hidden with a fade. Main
// thread.
class ProgressHud : public View {
public:
    static constexpr double kFadeSeconds = 0.3;

    // Fills the view it is made for; the caller adds it.
    explicit ProgressHud(const Rect& frame = Rect());

    // Taken out of its superview once hidden.
    bool removeFromSuperViewOnHide = false;
    // Space around the box's content, in points.
    float margin = 20.0f;
    // Runs once each hide has ended (not owned by the overlay).
    std::function<void()> onHidden;

    void setCustomView(const std::shared_ptr<View>& view);
    View* customView() const { return mCustomView.get(); }
    void setLabelText(const std::string& text);
    const std::string& labelText() const { return mLabel->text; }
    void setDetailsLabelText(const std::string& text);
    const std::string& detailsLabelText() const { return mDetail->text; }

    void show(bool animated);
    void hide(bool animated);
    // Hides after delay seconds of the main queue's clock (a later show or hide drops it).
    void hide(bool animated, double delay);
    // Shown and not being hidden.
    bool isShowing() const { return mShowing; }

    void layoutSubviews();

private:
    void Hidden();

    std::shared_ptr<View> mBox;
    std::shared_ptr<View> mCustomView;
    std::shared_ptr<Label> mLabel;
    std::shared_ptr<Label> mDetail;
    bool mShowing = false;
    uint64_t mDelayedHide = 0;
    uint64_t mGeneration = 0;
};

}  // namespace ui
