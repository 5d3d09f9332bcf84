#include "UICornerTextView.h"

#include <cmath>

#include "CommonUtility.h"

namespace Corvane {
namespace Tally {
namespace IAP {

std::shared_ptr<UICornerTextView> UICornerTextView::cornerTextView() { return std::make_shared<UICornerTextView>(); }

UICornerTextView::UICornerTextView(const ui::Rect& frame) : ui::View(frame), mLabel(std::make_shared<ui::Label>()) {
    mLabel->tag = 1;
    mLabel->backgroundColor = ui::Color::Clear();
    mLabel->textAlignment = ui::kAlignCenter;
    addSubview(mLabel);
}

void UICornerTextView::drawContent(ui::Renderer& renderer, const ui::Transform& m, float alpha) {
    // The triangle (0, 0) - (w, 0) - (w, h) as one-point strips: the renderer fills rectangles.
    const ui::Rect b = bounds();
    ui::Color fill = CommonUtility::getColorFromRed(255, 119, 0, 255);
    fill.a *= alpha;
    for (float y = 0.0f; y < b.height; y += 1.0f) {
        const float from = b.height > 0.0f ? b.width * y / b.height : 0.0f;
        renderer.fillRect(ui::Rect{b.x + from, b.y + y, b.width - from, 1.0f}, m, fill, 0.0f);
    }
}

void UICornerTextView::layoutSubviews() {
    const float w = bounds().width;
    const float h = bounds().height;
    const float d = std::sqrt(w * w + h * h);
    const float labelHeight = mLabel->bounds().height;
    mLabel->setTransform(ui::Transform::Identity());
    mLabel->setFrame(ui::Rect{0, 0, d - 2 * labelHeight, labelHeight});
    // The systems this runs as inset by a quarter of the label's height.
    const float e = labelHeight * 0.25f;
    const float g = std::sqrt((d * 0.5f - e) * (d * 0.5f - e) * 0.5f);
    mLabel->setCenter(ui::Point{w - g, g});
    mLabel->setTransform(ui::Transform::Rotation(0.7853982f));
}

}  // namespace IAP
}  // namespace Tally
}  // namespace Corvane
