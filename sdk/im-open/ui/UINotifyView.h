#pragma once

#include <functional>
#include <memory>
#include <string>

#include "MainQueue.h"
#include "UIControls.h"

class Picture;

// The small rounded message of the head-picture screen: a picture and a line of white bold text
// side by side on a dark translucent rounded rectangle. It fades in, stays, fades out and calls a
// completion; the caller adds it to its view and removes it. Make it with notifyViewWithImage
// (it lives in a shared pointer so that its timers can see whether it is still there). Main thread.
class UINotifyView : public ui::View {
public:
    using Completion = std::function<void()>;

    // The frame a new notify view gets: (0, 0, 280, 45).
    static ui::Rect defaultFrame() { return ui::Rect{0, 0, 280, 45}; }
    static std::shared_ptr<UINotifyView> notifyViewWithImage(std::shared_ptr<const Picture> image,
                                                             const std::string& text);
    UINotifyView(std::shared_ptr<const Picture> image, const std::string& text);
    ~UINotifyView() override;

    // Fades in over speed seconds, stays duration seconds, fades out over speed seconds, then calls
    // completion (may be empty). view is not used: the caller adds the notify view itself.
    void presentWithDuration(double duration, double speed, ui::View* view, Completion completion);
    // After delay seconds fades out over speed seconds, then clears isAnimating and calls completion.
    void fadeAfter(double delay, double speed, Completion completion);
    // Stops the running fade and the waiting fade-out: neither finishes, so isAnimating stays as it
    // is and no completion runs.
    void removeAllAnimations();

    float destinationOpacity() const { return mDestinationOpacity; }
    void setDestinationOpacity(float opacity) { mDestinationOpacity = opacity; }
    float currentOpacity() const { return mCurrentOpacity; }
    // Picture and text are fully shown above 0, hidden at 0; the background is black at the opacity.
    void setCurrentOpacity(float opacity);
    const std::shared_ptr<const Picture>& image() const { return mImage; }
    void setImage(std::shared_ptr<const Picture> image);
    const std::string& text() const { return mText; }
    void setText(const std::string& text);
    float roundness() const { return mRoundness; }
    void setRoundness(float roundness);
    const ui::Color& borderColorOfBackground() const { return mBorderColor; }
    void setBorderColor(const ui::Color& color);
    bool bordered = false;
    bool isAnimating() const { return mIsAnimating; }

    ui::View* backgroundView();
    ui::ImageView* imageView();
    ui::Label* textLabel();

private:
    // Moves the current opacity to target over seconds of the main queue's clock; done(finished)
    // runs at the end, with false when the move was stopped first.
    void AnimateOpacity(float target, double seconds, std::function<void(bool finished)> done);
    void AjustTextAndImagePosition();

    float mDestinationOpacity = 0.75f;
    float mCurrentOpacity = 0.0f;
    std::shared_ptr<const Picture> mImage;
    float mRoundness = 10.0f;
    bool mIsAnimating = false;
    ui::Color mBorderColor;
    std::string mText;
    std::shared_ptr<ui::View> mBackgroundView;
    std::shared_ptr<ui::ImageView> mImageView;
    std::shared_ptr<ui::Label> mTextLabel;
    MainQueue::TimerId mFadeTimer = 0;
    std::function<void(bool)> mFadeDone;
    MainQueue::TimerId mDelayTimer = 0;
};
