/*
 * Draws labels, pictures and buttons, and turns touches into button actions or scrolling. A
 * button's flags form a state mask that selects a look, and touches change the highlight before
 * actions run. A scroll view keeps its offset in the origin of its bounds, so drags and page
 * settling go through setContentOffset, which clamps and reports. touchesBegan must come before
 * touchesMoved, because it records the point that the first move is measured from.
 */
#include "UIControls.h"

#include <algorithm>
#include <cmath>

#include "Picture.h"
#include "UIPictureDrawing.h"

namespace ui {

void Label::sizeToFit() {
    // A wrap width of 0 measures the text as one line.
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
    const Rect bounds = presentationBounds();
    const Rect dest = ContentRect(PictureSize(*image), bounds, contentMode);
    DrawPicture(renderer, *image, dest, clipsToBounds ? &bounds : nullptr, m, alpha);
}

uint32_t Button::state() const {
    uint32_t state = kStateNormal;
    if (!enabled) state |= kStateDisabled;
    if (mHighlighted) state |= kStateHighlighted;
    if (selected) state |= kStateSelected;
    return state;
}

// The exact mask is tried first. State 5 (highlighted and selected) with looks only for 0 and 4
// misses 5, then 1, and finds 4. The result points into mLooks and is null when not even a normal
// look is set.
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
    // A look that sets only a colour or picture has no title of its own, so the normal title
    // shows.
    if (look && look->hasTitle) return look->title;
    const Look* normal = LookFor(kStateNormal);
    return normal ? normal->title : std::string();
}

void Button::sendActions(uint32_t event) {
    // A copy: an action may add or remove actions.
    const auto actions = mActions;
    for (const auto& entry : actions) {
        // The registered events are a mask: an action added for 6 runs on either kind of touch up.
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
    // Sliding off the button drops the highlight and sliding back restores it; no action runs.
    if (enabled) mHighlighted = pointInside(point);
}

void Button::touchesEnded(const Point&, bool inside) {
    if (!enabled) return;
    // Cleared before the actions run, so they read a state without the highlight.
    mHighlighted = false;
    sendActions(inside ? kTouchUpInside : kTouchUpOutside);
}

void Button::drawContent(Renderer& renderer, const Transform& m, float alpha) {
    const Look* look = LookFor(state());
    const Look* normal = LookFor(kStateNormal);
    const Rect bounds = presentationBounds();
    // Background, picture and title colour fall back to the normal look separately, so a state may
    // override just one of them.
    const Look* withBackground = look && look->hasBackground ? look : normal;
    if (withBackground && withBackground->hasBackground) {
        Color fill = withBackground->background;
        fill.a *= alpha;
        renderer.fillRect(bounds, m, fill, cornerRadius);
    }
    const Look* withImage = look && look->image ? look : normal;
    if (withImage && withImage->image && !withImage->image->empty()) {
        DrawPicture(renderer, *withImage->image, bounds, nullptr, m, alpha);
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
    // Content 300 wide in bounds of 100 without insets allows offsets 0 to 200. Content narrower
    // than the bounds would give a maximum below the minimum; the outer max then pins it to the
    // minimum.
    const float maxX = std::max(minX, contentSize.width - bounds().width + contentInset.right);
    const float maxY = std::max(minY, contentSize.height - bounds().height + contentInset.bottom);
    Rect b = bounds();
    b.x = std::min(std::max(offset.x, minX), maxX);
    b.y = std::min(std::max(offset.y, minY), maxY);
    if (animated) {
        // The completion holds only a weak pointer, so it skips the callback if the view has died
        // by then.
        std::weak_ptr<View> weak = weak_from_this();
        animate(
            0.3, [this, b]() { setBounds(b); },
            [weak](bool) {
                auto scroll = std::static_pointer_cast<ScrollView>(weak.lock());
                if (scroll && scroll->didScroll) scroll->didScroll();
            });
    } else {
        setBounds(b);
        if (didScroll) didScroll();
    }
}

void ScrollView::touchesEnded(const Point&, bool) {
    // Rounds to the nearest page: offset 500 at width 320 is 1.56 pages, so it settles at 640, if
    // the content reaches that far. The width test avoids dividing by zero.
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
    // If the maximum is set below the minimum, the minimum wins.
    mZoomScale = std::min(std::max(scale, minimumZoomScale), std::max(minimumZoomScale, maximumZoomScale));
    View* zooming = viewForZooming ? viewForZooming() : nullptr;
    if (!zooming) return;
    const Rect b = zooming->bounds();
    zooming->setTransform(Transform::Scale(mZoomScale, mZoomScale));
    // Half the scaled size as centre keeps the top-left corner at the origin. A 200 by 100 view at
    // scale 2 gets centre (200, 100) and content size 400 by 200.
    zooming->setCenter(Point{b.width * mZoomScale / 2.0f, b.height * mZoomScale / 2.0f});
    contentSize = Size{b.width * mZoomScale, b.height * mZoomScale};
}

void ScrollView::touchesMoved(const Point& point) {
    if (!scrollEnabled) return;
    // Points arrive in content units, which move with the offset: compare in fixed units.
    const Point fixed{point.x - bounds().x, point.y - bounds().y};
    const Point offset = contentOffset();
    // The content follows the finger: moving 10 left raises the x offset by 10, within the limits.
    setContentOffset(Point{offset.x - (fixed.x - mLast.x), offset.y - (fixed.y - mLast.y)}, false);
    mLast = fixed;
}

}  // namespace ui
