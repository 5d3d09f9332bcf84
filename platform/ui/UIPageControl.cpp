/*
 * Keeps the current page within the page count and paints one round dot per page, centred in the
 * bounds as they are shown at that moment.
 */
#include "UIPageControl.h"

namespace ui {

void PageControl::setNumberOfPages(int32_t pages) {
    mPages = pages > 0 ? pages : 0;
    // Clamps again, as the count may have shrunk: with page 4 current, a change to 3 pages makes
    // it 2.
    setCurrentPage(mCurrent);
}

void PageControl::setCurrentPage(int32_t page) {
    mCurrent = page < 0 || mPages == 0 ? 0 : page >= mPages ? mPages - 1 : page;
}

void PageControl::drawContent(Renderer& renderer, const Transform& m, float alpha) {
    if (!showsDots()) return;
    const Rect b = presentationBounds();
    const float dot = 6.0f, gap = 4.0f;
    const float width = float(mPages) * dot + float(mPages - 1) * gap;
    float x = b.x + (b.width - width) / 2;
    const float y = b.y + (b.height - dot) / 2;
    for (int32_t i = 0; i < mPages; ++i) {
        Color color = i == mCurrent ? currentPageIndicatorTintColor : pageIndicatorTintColor;
        color.a *= alpha;
        renderer.fillRect(Rect{x, y, dot, dot}, m, color, dot / 2);
        x += dot + gap;
    }
}

}  // namespace ui
