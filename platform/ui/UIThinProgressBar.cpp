/*
 * Clamps the progress and paints that share of the width from the left: 0.25 of 200 points fills
 * 50, and 0 draws nothing.
 */
#include "UIThinProgressBar.h"

namespace ui {

void ThinProgressBar::setProgress(float progress, bool) {
    mProgress = progress < 0.0f ? 0.0f : progress > 1.0f ? 1.0f : progress;
}

void ThinProgressBar::drawContent(Renderer& renderer, const Transform& m, float alpha) {
    if (mProgress <= 0.0f) return;
    const Rect b = presentationBounds();
    Color color = barColor;
    color.a *= alpha;
    renderer.fillRect(Rect{b.x, b.y, b.width * mProgress, b.height}, m, color, 0.0f);
}

}  // namespace ui
