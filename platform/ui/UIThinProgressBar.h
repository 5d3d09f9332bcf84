#pragma once

#include "UIView.h"

namespace ui {

// A thin bar that fills from the left with the progress of a load (0 to 1).
class ThinProgressBar : public View {
public:
    explicit ThinProgressBar(const Rect& frame = Rect()) : View(frame) { userInteractionEnabled = false; }

    float progress() const { return mProgress; }
    // Clamped to 0..1; the stand-in moves at once, animated or not.
    void setProgress(float progress, bool animated);
    Color barColor = Color::Rgba(0.09f, 0.56f, 1.0f, 1.0f);

protected:
    void drawContent(Renderer& renderer, const Transform& m, float alpha) override;

private:
    float mProgress = 0.0f;
};

}  // namespace ui
