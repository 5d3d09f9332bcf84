#include "UIPageControl.h"

#include <algorithm>

namespace ui {

namespace {

constexpr float kDot = 6.0f;
constexpr float kGap = 4.0f;

}  // namespace

void PageControl::setNumberOfPages(int32_t pages) {
    mPages = std::max(0, pages);
    setCurrentPage(mCurrent);
}

void PageControl::setCurrentPage(int32_t page) { mCurrent = std::max(0, std::min(page, mPages - 1)); }

void PageControl::drawContent(Renderer& renderer, const Transform& m, float alpha) {
    if (!isShown() || mPages <= 0) return;
    const Rect b = bounds();
    const float width = mPages * kDot + (mPages - 1) * kGap;
    float x = b.x + (b.width - width) / 2.0f;
    const float y = b.y + (b.height - kDot) / 2.0f;
    for (int32_t page = 0; page < mPages; ++page) {
        Color color = page == mCurrent ? currentPageIndicatorTintColor : pageIndicatorTintColor;
        color.a *= alpha;
        renderer.fillRect(Rect{x, y, kDot, kDot}, m, color, kDot / 2.0f);
        x += kDot + kGap;
    }
}

}  // namespace ui
