#include "UIControls.h"

#include <algorithm>
#include <cmath>

#include "Picture.h"

namespace ui {

namespace {

void DrawStretched(Renderer& renderer, const Picture& picture, const Rect& dest, float leftCap, float topCap,
                   const Transform& m, float alpha) {
    const float w = float(picture.width());
    const float h = float(picture.height());
    if (leftCap <= 0.0f && topCap <= 0.0f) {
        renderer.drawPicture(picture, Rect{0, 0, w, h}, dest, m, alpha);
        return;
    }
    // Nine parts: the caps keep their size, the one-pixel middle stretches.
    const float l = std::min(leftCap, w), t = std::min(topCap, h);
    const float r = std::max(0.0f, w - l - 1.0f), b = std::max(0.0f, h - t - 1.0f);
    const float srcX[4] = {0, l, w - r, w};
    const float srcY[4] = {0, t, h - b, h};
    const float dstX[4] = {dest.x, dest.x + l, dest.x + std::max(l, dest.width - r), dest.x + dest.width};
    const float dstY[4] = {dest.y, dest.y + t, dest.y + std::max(t, dest.height - b), dest.y + dest.height};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const Rect source{srcX[col], srcY[row], srcX[col + 1] - srcX[col], srcY[row + 1] - srcY[row]};
            const Rect target{dstX[col], dstY[row], dstX[col + 1] - dstX[col], dstY[row + 1] - dstY[row]};
            if (source.width <= 0 || source.height <= 0 || target.width <= 0 || target.height <= 0) continue;
            renderer.drawPicture(picture, source, target, m, alpha);
        }
    }
}

}  // namespace

void Label::sizeToFit() {
    const float wrap = numberOfLines == 1 ? 0.0f : bounds().width;
    const Size size = MeasureText(text, fontSize, wrap);
    Rect b = bounds();
    b.width = size.width;
    b.height = size.height;
    setBounds(b);
}

void Label::drawContent(Renderer& renderer, const Transform& m, float alpha) {
    if (text.empty()) return;
    Color color = textColor;
    color.a *= alpha;
    renderer.drawText(text, fontSize, color, presentationBounds(), textAlignment, numberOfLines == 1, m);
}

void ImageView::drawContent(Renderer& renderer, const Transform& m, float alpha) {
    if (!image || image->empty()) return;
    DrawStretched(renderer, *image, presentationBounds(), leftCapWidth, topCapHeight, m, alpha);
}

uint32_t Button::state() const {
    uint32_t state = kStateNormal;
    if (!enabled) state |= kStateDisabled;
    if (mHighlighted) state |= kStateHighlighted;
    if (selected) state |= kStateSelected;
    return state;
}

const Button::Look* Button::LookFor(uint32_t state) const {
    auto found = mLooks.find(state);
    if (found == mLooks.end()) {
        // A combined state falls back to its strongest single one, then to normal.
        for (uint32_t single : {uint32_t(kStateDisabled), uint32_t(kStateHighlighted), uint32_t(kStateSelected)}) {
            if ((state & single) && (found = mLooks.find(single)) != mLooks.end()) break;
        }
    }
    if (found == mLooks.end()) found = mLooks.find(kStateNormal);
    return found == mLooks.end() ? nullptr : &found->second;
}

std::string Button::currentTitle() const {
    const Look* look = LookFor(state());
    if (look && look->hasTitle) return look->title;
    const Look* normal = LookFor(kStateNormal);
    return normal ? normal->title : std::string();
}

void Button::sendActions(uint32_t event) {
    // A copy: an action may add or remove actions.
    const auto actions = mActions;
    for (const auto& entry : actions) {
        if ((entry.first & event) && entry.second) entry.second(this);
    }
}

View* Button::hitTest(const Point& point) {
    View* hit = View::hitTest(point);
    // A button takes the touches of its own title and picture.
    return hit ? this : nullptr;
}

void Button::touchesBegan(const Point&) {
    if (!enabled) return;
    mHighlighted = true;
    sendActions(kTouchDown);
}

void Button::touchesMoved(const Point& point) {
    if (enabled) mHighlighted = pointInside(point);
}

void Button::touchesEnded(const Point&, bool inside) {
    if (!enabled) return;
    mHighlighted = false;
    sendActions(inside ? kTouchUpInside : kTouchUpOutside);
}

void Button::drawContent(Renderer& renderer, const Transform& m, float alpha) {
    const Look* look = LookFor(state());
    const Look* normal = LookFor(kStateNormal);
    const Rect bounds = presentationBounds();
    const Look* withBackground = look && look->hasBackground ? look : normal;
    if (withBackground && withBackground->hasBackground) {
        Color fill = withBackground->background;
        fill.a *= alpha;
        renderer.fillRect(bounds, m, fill, cornerRadius);
    }
    const Look* withImage = look && look->image ? look : normal;
    if (withImage && withImage->image && !withImage->image->empty()) {
        const Picture& picture = *withImage->image;
        renderer.drawPicture(picture, Rect{0, 0, float(picture.width()), float(picture.height())}, bounds, m, alpha);
    }
    const std::string title = currentTitle();
    if (!title.empty()) {
        const Look* withColor = look && look->hasTitleColor ? look : normal;
        Color color = withColor ? withColor->titleColor : Color::Rgba(1, 1, 1, 1);
        color.a *= alpha;
        const Size size = MeasureText(title, fontSize, 0.0f);
        const Rect line{bounds.x, bounds.y + (bounds.height - size.height) / 2, bounds.width, size.height};
        renderer.drawText(title, fontSize, color, line, kAlignCenter, true, m);
    }
}

void ScrollView::setContentOffset(const Point& offset, bool animated) {
    const float minX = -contentInset.left;
    const float minY = -contentInset.top;
    const float maxX = std::max(minX, contentSize.width - bounds().width + contentInset.right);
    const float maxY = std::max(minY, contentSize.height - bounds().height + contentInset.bottom);
    Rect b = bounds();
    b.x = std::min(std::max(offset.x, minX), maxX);
    b.y = std::min(std::max(offset.y, minY), maxY);
    if (animated) {
        std::weak_ptr<View> weak = weak_from_this();
        animate(0.3, [this, b]() { setBounds(b); }, [weak](bool) {
            auto scroll = std::static_pointer_cast<ScrollView>(weak.lock());
            if (scroll && scroll->didScroll) scroll->didScroll();
        });
    } else {
        setBounds(b);
        if (didScroll) didScroll();
    }
}

void ScrollView::touchesEnded(const Point&, bool) {
    if (pagingEnabled && bounds().width > 0.0f) {
        const Point offset = contentOffset();
        setContentOffset(Point{std::round(offset.x / bounds().width) * bounds().width, offset.y}, false);
    }
    if (didEndDragging) didEndDragging(false);
}

void ScrollView::touchesBegan(const Point& point) {
    mLast = Point{point.x - bounds().x, point.y - bounds().y};
    if (willBeginDragging) willBeginDragging();
}

void ScrollView::setZoomScale(float scale) {
    mZoomScale = std::min(std::max(scale, minimumZoomScale), std::max(minimumZoomScale, maximumZoomScale));
    View* zooming = viewForZooming ? viewForZooming() : nullptr;
    if (!zooming) return;
    const Rect b = zooming->bounds();
    zooming->setTransform(Transform::Scale(mZoomScale, mZoomScale));
    zooming->setCenter(Point{b.width * mZoomScale / 2.0f, b.height * mZoomScale / 2.0f});
    contentSize = Size{b.width * mZoomScale, b.height * mZoomScale};
}

void ScrollView::touchesMoved(const Point& point) {
    if (!scrollEnabled) return;
    // Points arrive in content units, which move with the offset: compare in fixed units.
    const Point fixed{point.x - bounds().x, point.y - bounds().y};
    const Point offset = contentOffset();
    setContentOffset(Point{offset.x - (fixed.x - mLast.x), offset.y - (fixed.y - mLast.y)}, false);
    mLast = fixed;
}

}  // namespace ui
