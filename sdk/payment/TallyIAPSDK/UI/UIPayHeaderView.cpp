/*
 * Builds and lays out the mall's top bar from subviews that are found again by tag. Setting the
 * promotion message decides the bar's height and then runs the layout, which reads the label's
 * hidden flag to know whether to make room for it. In landscape the message sits beside the title
 * on one line, and in portrait it gets a band of its own below. Taps on the image areas go to the
 * optional delegate.
 */
#include "UIPayHeaderView.h"

#include <algorithm>

#include "CommonUtility.h"
#include "Picture.h"

namespace Corvane {
namespace Tally {
namespace IAP {

namespace {

constexpr float kTitleFont = 20.0f;
constexpr float kMessageFont = 14.0f;
constexpr float kBarHeight = 52.0f;
// The two-line limit of the portrait message on the systems this runs as.
constexpr float kMessageHeightLimit = 33.404f;

// The cast is unchecked: T must be the type that the constructor created under this tag, and the
// result is used without a null test, so the subview must already be there.
template <typename T>
T* Sub(ui::View* view, int tag) {
    return static_cast<T*>(CommonUtility::getSubview(view, tag));
}

}  // namespace

UIPayHeaderView::UIPayHeaderView(const std::string& title, int orientation)
    : ui::View(ui::Rect()), mOrientation(orientation), mTitle(title) {
    backgroundColor = ui::Color::Clear();
    auto left = std::make_shared<ui::ImageView>();
    left->tag = kTagLeftImage;
    left->userInteractionEnabled = true;
    left->setHidden(true);
    left->addGestureRecognizer(
        std::make_shared<ui::TapGestureRecognizer>([this](ui::TapGestureRecognizer*) { onLeftBtnTapped(); }));
    auto rightArea = std::make_shared<ui::View>();
    rightArea->tag = kTagRightArea;
    rightArea->backgroundColor = ui::Color::Clear();
    // The recogniser sits on a 52 by 52 area instead of on the 40 by 40 icon, which gives the
    // finger a larger target.
    rightArea->addGestureRecognizer(
        std::make_shared<ui::TapGestureRecognizer>([this](ui::TapGestureRecognizer*) { onRightBtnTapped(); }));
    auto right = std::make_shared<ui::ImageView>();
    right->tag = kTagRightImage;
    right->setHidden(true);
    auto titleLabel = std::make_shared<ui::Label>();
    titleLabel->tag = kTagTitle;
    titleLabel->fontSize = kTitleFont;
    titleLabel->textAlignment = landscape() ? ui::kAlignLeft : ui::kAlignCenter;
    titleLabel->text = title;
    auto messageBackground = std::make_shared<ui::View>();
    messageBackground->tag = kTagMessageBackground;
    messageBackground->backgroundColor = CommonUtility::getColorFromRed(255, 225, 155, 255);
    auto message = std::make_shared<ui::Label>();
    message->tag = kTagMessage;
    message->fontSize = kMessageFont;
    message->textColor = CommonUtility::getColorFromRed(255, 119, 30, 255);
    message->setHidden(true);
    // Portrait sets no line limit here; the height of the band bounds the text instead.
    message->numberOfLines = landscape() ? 1 : 0;
    addSubview(left);
    addSubview(rightArea);
    addSubview(right);
    addSubview(titleLabel);
    addSubview(messageBackground);
    addSubview(message);
    // This has to come last, because it looks up the label and its background by tag. It also
    // gives the new bar its first height of 52.
    setHeaderPromotionMessage(std::string());
}

bool UIPayHeaderView::landscape() const { return mOrientation == 3 || mOrientation == 4; }

void UIPayHeaderView::setTitle(const std::string& title) {
    mTitle = title;
    Sub<ui::Label>(this, kTagTitle)->text = title;
}

void UIPayHeaderView::setShowLeftImgBtn(const std::string& imageName) {
    auto* image = Sub<ui::ImageView>(this, kTagLeftImage);
    image->setHidden(imageName.empty());
    image->image = CommonUtility::imageNamed(imageName);
}

void UIPayHeaderView::setShowRightImgBtn(const std::string& imageName) {
    auto* image = Sub<ui::ImageView>(this, kTagRightImage);
    image->setHidden(imageName.empty());
    image->image = CommonUtility::imageNamed(imageName);
}

void UIPayHeaderView::setHeaderPromotionMessage(const std::string& message) {
    auto* label = Sub<ui::Label>(this, kTagMessage);
    label->text = message;
    label->setHidden(message.empty());
    Sub<ui::View>(this, kTagMessageBackground)->setHidden(message.empty());
    float height = kBarHeight;
    if (!message.empty() && !landscape()) {
        // The measuring width is fixed at 260, so the outcome does not depend on the bar's current
        // width, which is still zero during construction.
        const ui::Size size =
            CommonUtility::sizeWithText(message, kMessageFont, ui::Size{260.0f, kMessageHeightLimit}, 0);
        // Text that reaches the limit gets a 48 point band, other text one of 24. The bar is the
        // 52 point title row, the band and 10 points below it: 52 + 48 + 10 = 110, or 52 + 24 + 10
        // = 86.
        if (size.height >= kMessageHeightLimit) {
            mMsgLbHeightPortrait = 48.0f;
            height = 110.0f;
        } else {
            mMsgLbHeightPortrait = 24.0f;
            height = 100.0f - 24.0f + 10.0f;
        }
    }
    const ui::Rect f = frame();
    setFrame(ui::Rect{f.x, f.y, f.width, height});
    layoutSubviews();
}

void UIPayHeaderView::layoutSubviews() {
    const float W = bounds().width;
    const float H = bounds().height;
    auto* left = Sub<ui::ImageView>(this, kTagLeftImage);
    auto* title = Sub<ui::Label>(this, kTagTitle);
    auto* message = Sub<ui::Label>(this, kTagMessage);
    auto* background = Sub<ui::View>(this, kTagMessageBackground);
    left->setFrame(ui::Rect{0, 0, 52, 52});
    Sub<ui::View>(this, kTagRightImage)->setFrame(ui::Rect{W - 52, 12, 40, 40});
    Sub<ui::View>(this, kTagRightArea)->setFrame(ui::Rect{W - 52, 0, 52, 52});
    // The hidden flag is the only sign of a message here, so it must be set before the layout
    // runs.
    const bool hasMessage = !message->isHidden();
    if (landscape()) {
        const float y = (H - 20) / 2;
        ui::Rect t;
        if (left->isHidden()) {
            // A message limits the title to 90 points; otherwise the title runs up to the 52 point
            // area on the right.
            t = ui::Rect{15, y, hasMessage ? 90.0f : W - 52 - 15, 20};
        } else {
            const float x = left->frame().x + left->frame().width;
            t = ui::Rect{x, y, hasMessage ? 90.0f : W - 104, 20};
        }
        title->setFrame(t);
        if (hasMessage) {
            // In a 500 point bar without a left image the title ends at 105, which leaves 500 -
            // 105 - 52 = 343. A text 200 wide then gets a background of 220, and a longer one is
            // cut off at 343.
            const float available = W - t.x - t.width - 52;
            const ui::Size text =
                CommonUtility::sizeWithText(message->text, message->fontSize, ui::Size{available, 20}, 0);
            const ui::Rect b{t.x + t.width, y, std::min(available, text.width + 20), 20};
            background->setFrame(b);
            message->setFrame(ui::Rect{b.x + 10, b.y, b.width - 10, b.height});
        }
        return;
    }
    // The left square is kept free even when its image is hidden, so that the centred title stays
    // in the middle of the bar.
    title->setFrame(ui::Rect{left->frame().x + left->frame().width, 0, W - 104, 52});
    if (hasMessage) {
        // Counted from the bottom, the band starts right under the title row: 86 - 24 - 10 and 110
        // - 48 - 10 are both 52.
        const ui::Rect b{10, H - mMsgLbHeightPortrait - 10, W - 20, mMsgLbHeightPortrait};
        background->setFrame(b);
        message->setFrame(ui::Rect{b.x + 10, b.y, b.width - 20, b.height});
    }
}

void UIPayHeaderView::onLeftBtnTapped() {
    if (delegate) delegate->onLeftImgBtnTaped();
}

void UIPayHeaderView::onRightBtnTapped() {
    if (delegate) delegate->onRightImgBtnTaped();
}

}  // namespace IAP
}  // namespace Tally
}  // namespace Corvane
