#include "UINotifyView.h"

#include "PerformBlockAfterDelay.h"
#include "Picture.h"
#include "UIRenderer.h"

namespace {

constexpr float kFontSize = 14.0f;

int64_t Micros(double seconds) { return seconds > 0.0 ? int64_t(seconds * 1e6 + 0.5) : 0; }

}  // namespace

std::shared_ptr<UINotifyView> UINotifyView::notifyViewWithImage(std::shared_ptr<const Picture> image,
                                                                const std::string& text) {
    return std::make_shared<UINotifyView>(std::move(image), text);
}

UINotifyView::UINotifyView(std::shared_ptr<const Picture> image, const std::string& text)
    : ui::View(defaultFrame()), mImage(std::move(image)), mText(text) {
    backgroundView();
    addSubview(mBackgroundView);
    imageView();
    addSubview(mImageView);
    textLabel();
    addSubview(mTextLabel);
    AjustTextAndImagePosition();
}

UINotifyView::~UINotifyView() {
    MainQueue::Get()->cancelTimer(mFadeTimer);
    MainQueue::Get()->cancelTimer(mDelayTimer);
}

ui::View* UINotifyView::backgroundView() {
    if (!mBackgroundView) {
        mBackgroundView = std::make_shared<ui::View>(ui::Rect{0, 0, bounds().width, bounds().height});
        mBackgroundView->cornerRadius = mRoundness;
        mBackgroundView->borderWidth = 1.0f;
        mBackgroundView->borderColor = mBorderColor;
        mBackgroundView->backgroundColor = ui::Color::Rgba(0, 0, 0, 0);
    }
    return mBackgroundView.get();
}

ui::ImageView* UINotifyView::imageView() {
    if (!mImageView) {
        // Pictures are drawn at half their nominal size.
        const float w = mImage ? float(mImage->width()) / 2.0f : 0.0f;
        const float h = mImage ? float(mImage->height()) / 2.0f : 0.0f;
        mImageView = std::make_shared<ui::ImageView>(ui::Rect{0, 0, w, h});
        mImageView->image = mImage;
        mImageView->setAlpha(0.0f);
    }
    return mImageView.get();
}

ui::Label* UINotifyView::textLabel() {
    if (!mTextLabel) {
        mTextLabel = std::make_shared<ui::Label>();
        mTextLabel->fontSize = kFontSize;
        mTextLabel->textColor = ui::Color::Rgba(1, 1, 1, 1);
        mTextLabel->setAlpha(0.0f);
        mTextLabel->textAlignment = ui::kAlignCenter;
        mTextLabel->numberOfLines = 0;
        mTextLabel->text = mText;
    }
    return mTextLabel.get();
}

void UINotifyView::AjustTextAndImagePosition() {
    const ui::Rect bg = backgroundView()->bounds();
    const float textWidth = ui::MeasureText(mText, kFontSize, 0.0f).width;
    ui::ImageView* picture = imageView();
    const ui::Rect own = picture->bounds();
    picture->setFrame(
        ui::Rect{(bg.width - own.width - textWidth) / 2.0f, (bg.height - own.height) / 2.0f, own.width, own.height});
    textLabel()->setFrame(ui::Rect{picture->frame().x + own.width, 0.0f, textWidth, bg.height});
}

void UINotifyView::setCurrentOpacity(float opacity) {
    mCurrentOpacity = opacity;
    const float shown = opacity > 0.0f ? 1.0f : 0.0f;
    imageView()->setAlpha(shown);
    textLabel()->setAlpha(shown);
    backgroundView()->backgroundColor = ui::Color::Rgba(0, 0, 0, opacity);
}

void UINotifyView::setImage(std::shared_ptr<const Picture> image) {
    mImage = std::move(image);
    if (mImageView) mImageView->image = mImage;  // the view keeps its first size
    AjustTextAndImagePosition();
}

void UINotifyView::setText(const std::string& text) {
    mText = text;
    if (mTextLabel) mTextLabel->text = text;
    AjustTextAndImagePosition();
}

void UINotifyView::setRoundness(float roundness) {
    mRoundness = roundness;
    if (mBackgroundView) mBackgroundView->cornerRadius = roundness;
}

void UINotifyView::setBorderColor(const ui::Color& color) {
    mBorderColor = color;
    if (mBackgroundView) mBackgroundView->borderColor = color;
}

void UINotifyView::AnimateOpacity(float target, double seconds, std::function<void(bool)> done) {
    // A new fade replaces the running one, which then did not finish.
    std::function<void(bool)> previous = std::move(mFadeDone);
    MainQueue::Get()->cancelTimer(mFadeTimer);
    mFadeTimer = 0;
    if (previous) previous(false);
    mFadeDone = std::move(done);
    std::weak_ptr<ui::View> weak = weak_from_this();
    mFadeTimer = MainQueue::Get()->addTimer(Micros(seconds), 0, [weak, target]() {
        std::shared_ptr<ui::View> alive = weak.lock();
        if (!alive) return;
        auto* self = static_cast<UINotifyView*>(alive.get());
        self->mFadeTimer = 0;
        self->setCurrentOpacity(target);
        std::function<void(bool)> finished = std::move(self->mFadeDone);
        self->mFadeDone = nullptr;
        if (finished) finished(true);
    });
}

void UINotifyView::presentWithDuration(double duration, double speed, ui::View* view, Completion completion) {
    (void)view;
    mIsAnimating = true;
    std::weak_ptr<ui::View> weak = weak_from_this();
    AnimateOpacity(mDestinationOpacity, speed, [weak, duration, speed, completion](bool finished) {
        std::shared_ptr<ui::View> alive = weak.lock();
        if (finished && alive) static_cast<UINotifyView*>(alive.get())->fadeAfter(duration, speed, completion);
    });
}

void UINotifyView::fadeAfter(double delay, double speed, Completion completion) {
    MainQueue::Get()->cancelTimer(mDelayTimer);
    std::weak_ptr<ui::View> weak = weak_from_this();
    mDelayTimer = performBlock(
        [weak, speed, completion]() {
            std::shared_ptr<ui::View> alive = weak.lock();
            if (!alive) return;
            auto* self = static_cast<UINotifyView*>(alive.get());
            self->mDelayTimer = 0;
            self->AnimateOpacity(0.0f, speed, [weak, completion](bool finished) {
                std::shared_ptr<ui::View> still = weak.lock();
                if (!finished || !still) return;
                static_cast<UINotifyView*>(still.get())->mIsAnimating = false;
                if (completion) completion();
            });
        },
        delay);
}

void UINotifyView::removeAllAnimations() {
    MainQueue::Get()->cancelTimer(mDelayTimer);
    mDelayTimer = 0;
    MainQueue::Get()->cancelTimer(mFadeTimer);
    mFadeTimer = 0;
    std::function<void(bool)> running = std::move(mFadeDone);
    mFadeDone = nullptr;
    if (running) running(false);
}
