/*
 * Turns a view tree into a picture, through a connected drawer when there is one and otherwise
 * with a small software renderer. In the second case View::drawTree walks the tree and calls the
 * renderer, which reduces a shape to its bounding box, limits it to the top of a clip stack and
 * blends it pixel by pixel. The renderer only points to its target, which must outlive it.
 */
#include "UIViewSnapshot.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "Picture.h"
#include "UIView.h"

namespace ui {

namespace {

ViewDrawer& Drawer() {
    static ViewDrawer drawer;
    return drawer;
}

uint8_t Channel(float value) { return uint8_t(std::lround(std::min(1.0f, std::max(0.0f, value)) * 255.0f)); }

// Draws into the picture's pixels with the boxes of the drawn rectangles (enough for the stand-in's
// views, which are not turned); text is left out.
class PictureRenderer : public Renderer {
public:
    explicit PictureRenderer(Picture* target) : mTarget(target) {
        // The whole picture is the bottom clip, which popClip never removes, so mClips.back() has
        // an entry to read.
        mClips.push_back(Rect{0, 0, float(target->width()), float(target->height())});
    }

    void fillRect(const Rect& rect, const Transform& m, const Color& color, float) override {
        if (color.a <= 0.0f) return;
        const Rect box = BoundingBox(rect, m);
        ForEachPixel(box, [&](int32_t x, int32_t y, float, float) { Blend(x, y, color.r, color.g, color.b, color.a); });
    }
    void drawPicture(const Picture& picture, const Rect& source, const Rect& dest, const Transform& m,
                     float alpha) override {
        if (picture.empty() || alpha <= 0.0f || dest.width <= 0.0f || dest.height <= 0.0f) return;
        const Rect box = BoundingBox(dest, m);
        // Takes one source pixel per target pixel, without smoothing: a source 2 pixels wide drawn
        // 4 wide has u = 0.125, 0.375, 0.625, 0.875 and reads columns 0, 0, 1, 1.
        ForEachPixel(box, [&](int32_t x, int32_t y, float u, float v) {
            const uint32_t pixel =
                picture.pixelAt(int32_t(source.x + u * source.width), int32_t(source.y + v * source.height));
            const float a = float(pixel & 0xFF) / 255.0f * alpha;
            Blend(x, y, float(pixel >> 24) / 255.0f, float((pixel >> 16) & 0xFF) / 255.0f,
                  float((pixel >> 8) & 0xFF) / 255.0f, a);
        });
    }
    void drawText(const std::string&, float, const Color&, const Rect&, TextAlignment, bool,
                  const Transform&) override {}
    void pushClip(const Rect& screenRect) override {
        const Rect& top = mClips.back();
        const float x0 = std::max(top.x, screenRect.x), y0 = std::max(top.y, screenRect.y);
        const float x1 = std::min(top.x + top.width, screenRect.x + screenRect.width);
        const float y1 = std::min(top.y + top.height, screenRect.y + screenRect.height);
        // A clip can only narrow the one below it. Disjoint ones, say 0 to 10 and 12 to 20, give a
        // width of max(0, 10 - 12) = 0, still pushed so that pops stay matched.
        mClips.push_back(Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)});
    }
    void popClip() override {
        if (mClips.size() > 1) mClips.pop_back();
    }

private:
    // Runs f for each pixel centre inside box and the clip, with its place (0 to 1) across the box.
    template <class F>
    void ForEachPixel(const Rect& box, F f) {
        const Rect& clip = mClips.back();
        // Rounding by ceil(edge - 0.5) keeps the pixels whose centre lies in the half-open box:
        // 1.5 to 3.5 gives pixels 1 and 2, and boxes sharing an edge do not both paint a pixel
        // there. The limits to the target's size matter because Blend does no range check.
        const int32_t x0 = std::max(int32_t(std::ceil(std::max(box.x, clip.x) - 0.5f)), 0);
        const int32_t y0 = std::max(int32_t(std::ceil(std::max(box.y, clip.y) - 0.5f)), 0);
        const int32_t x1 =
            std::min(int32_t(std::ceil(std::min(box.x + box.width, clip.x + clip.width) - 0.5f)), mTarget->width());
        const int32_t y1 =
            std::min(int32_t(std::ceil(std::min(box.y + box.height, clip.y + clip.height) - 0.5f)), mTarget->height());
        for (int32_t y = y0; y < y1; ++y) {
            for (int32_t x = x0; x < x1; ++x) {
                f(x, y, (float(x) + 0.5f - box.x) / box.width, (float(y) + 0.5f - box.y) / box.height);
            }
        }
    }
    // The colour is multiplied by a here, and what is already there keeps 1 - a. Red at a = 0.5
    // over opaque white gives 255, 128, 128 with alpha 255.
    void Blend(int32_t x, int32_t y, float r, float g, float b, float a) {
        uint8_t* p = &mTarget->pixels()[(size_t(y) * size_t(mTarget->width()) + size_t(x)) * 4];
        const float keep = 1.0f - std::min(1.0f, a);
        p[0] = Channel(r * a + float(p[0]) / 255.0f * keep);
        p[1] = Channel(g * a + float(p[1]) / 255.0f * keep);
        p[2] = Channel(b * a + float(p[2]) / 255.0f * keep);
        p[3] = Channel(a + float(p[3]) / 255.0f * keep);
    }

    Picture* mTarget;
    std::vector<Rect> mClips;
};

}  // namespace

void SetViewDrawer(ViewDrawer drawer) { Drawer() = std::move(drawer); }

bool RenderViewToPicture(View& view, float scale, Picture* picture) {
    const Rect frame = view.frame();
    // Written as !(scale > 0) so that NaN is refused too.
    if (picture == nullptr || !(scale > 0.0f)) return false;
    // Rounded to whole pixels: 10.4 points at scale 2 make 21. A side that rounds to 0 is refused
    // before a drawer is called.
    const int32_t width = int32_t(std::lround(frame.width * scale));
    const int32_t height = int32_t(std::lround(frame.height * scale));
    if (width < 1 || height < 1) return false;
    if (Drawer()) return Drawer()(view, scale, picture);
    Picture canvas(width, height);
    PictureRenderer renderer(&canvas);
    // From the superview's points: the frame's corner becomes the picture's corner.
    view.drawTree(renderer, Transform::Scale(scale, scale) * Transform::Translation(-frame.x, -frame.y), 1.0f);
    canvas.scale = scale;
    *picture = std::move(canvas);
    return true;
}

}  // namespace ui
