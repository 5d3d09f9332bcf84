#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "UIView.h"

class Picture;

namespace ui {

// A text view: one font size and colour, aligned in its bounds.
class Label : public View {
public:
    // Labels and image views let touches through to what lies behind them unless enabled.
    explicit Label(const Rect& frame = Rect()) : View(frame) { userInteractionEnabled = false; }
    std::string text;
    float fontSize = 17.0f;
    Color textColor = Color::Rgba(0, 0, 0, 1);
    TextAlignment textAlignment = kAlignLeft;
    // 1 keeps the text on one line; 0 wraps without limit.
    int32_t numberOfLines = 1;
    // Kept for the look a caller asked for; the stand-in draws no shadow.
    Color shadowColor;
    Size shadowOffset{0.0f, -1.0f};
    // Resizes the bounds to the measured text (wrapped to the current width when lines wrap).
    void sizeToFit();

protected:
    void drawContent(Renderer& renderer, const Transform& m, float alpha) override;
};

// Shows a picture laid into its bounds by the content mode, nine-sliced by the picture's stretch
// caps; clipped to the bounds, the part of the picture outside them is not drawn.
class ImageView : public View {
public:
    explicit ImageView(const Rect& frame = Rect()) : View(frame) { userInteractionEnabled = false; }
    std::shared_ptr<const Picture> image;

protected:
    void drawContent(Renderer& renderer, const Transform& m, float alpha) override;
};

enum ControlState : uint32_t { kStateNormal = 0, kStateHighlighted = 1, kStateDisabled = 2, kStateSelected = 4 };
enum ControlEvent : uint32_t { kTouchDown = 1, kTouchUpInside = 2, kTouchUpOutside = 4 };

// A button with a look per state (title, title colour, background colour and picture; a state
// without its own look uses the normal one) and actions per event. The background picture fills
// the bounds, nine-sliced by its stretch caps.
class Button : public View {
public:
    using Action = std::function<void(Button*)>;
    explicit Button(const Rect& frame = Rect()) : View(frame) {}

    void setTitle(const std::string& title, uint32_t state) {
        mLooks[state].title = title;
        mLooks[state].hasTitle = true;
    }
    void setTitleColor(const Color& color, uint32_t state) {
        mLooks[state].titleColor = color;
        mLooks[state].hasTitleColor = true;
    }
    void setBackgroundColor(const Color& color, uint32_t state) {
        mLooks[state].background = color;
        mLooks[state].hasBackground = true;
    }
    void setBackgroundImage(std::shared_ptr<const Picture> image, uint32_t state) {
        mLooks[state].image = std::move(image);
    }
    // The picture set for exactly this state; null when none.
    std::shared_ptr<const Picture> backgroundImage(uint32_t state) const {
        auto found = mLooks.find(state);
        return found == mLooks.end() ? nullptr : found->second.image;
    }
    float fontSize = 15.0f;

    // The state now: disabled, highlighted while pressed, selected.
    uint32_t state() const;
    bool enabled = true;
    bool selected = false;
    bool isHighlighted() const { return mHighlighted; }
    std::string currentTitle() const;

    void addTarget(uint32_t events, Action action) { mActions.push_back({events, std::move(action)}); }
    // Runs the actions of event.
    void sendActions(uint32_t event);

    View* hitTest(const Point& point) override;
    void touchesBegan(const Point& point) override;
    void touchesMoved(const Point& point) override;
    void touchesEnded(const Point& point, bool inside) override;

protected:
    void drawContent(Renderer& renderer, const Transform& m, float alpha) override;

private:
    struct Look {
        std::string title;
        bool hasTitle = false;
        Color titleColor = Color::Rgba(1, 1, 1, 1);
        bool hasTitleColor = false;
        Color background;
        bool hasBackground = false;
        std::shared_ptr<const Picture> image;
    };
    const Look* LookFor(uint32_t state) const;

    std::map<uint32_t, Look> mLooks;
    std::vector<std::pair<uint32_t, Action>> mActions;
    bool mHighlighted = false;
};

// Margins around a scroll view's content, in points.
struct EdgeInsets {
    float top = 0.0f;
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
};

// A view whose content (its subviews) is larger than its bounds and scrolls: the content offset is
// the bounds' origin, kept between minus the top-left insets and contentSize less the bounds plus
// the bottom-right insets. Dragging scrolls it. With a zooming view it zooms: the zoom scale, kept
// between the minimum and the maximum, scales that view from its top-left corner and sets the
// content size to the view's size times the scale.
class ScrollView : public View {
public:
    explicit ScrollView(const Rect& frame = Rect()) : View(frame) { clipsToBounds = true; }
    Size contentSize;
    EdgeInsets contentInset;
    bool scrollEnabled = true;
    bool showsHorizontalScrollIndicator = true;
    bool showsVerticalScrollIndicator = true;
    Point contentOffset() const { return Point{bounds().x, bounds().y}; }
    void setContentOffset(const Point& offset, bool animated);
    void touchesBegan(const Point& point) override;
    void touchesMoved(const Point& point) override;

    float minimumZoomScale = 1.0f;
    float maximumZoomScale = 1.0f;
    float zoomScale() const { return mZoomScale; }
    void setZoomScale(float scale);
    // The view that zooms (a subview; null: no zooming), asked at each zoom.
    std::function<View*()> viewForZooming;
    // Called when a drag begins.
    std::function<void()> willBeginDragging;
    // Called after every change of the content offset (drags, code and each animation's end).
    std::function<void()> didScroll;
    // Called when a drag ends (decelerate: the content goes on moving, which the stand-in never
    // does), and when a deceleration ends.
    std::function<void(bool decelerate)> didEndDragging;
    std::function<void()> didEndDecelerating;
    // A paging scroll view settles on whole pages of its width when a drag ends.
    bool pagingEnabled = false;
    // The stand-in's content never goes on moving after a drag.
    bool isDecelerating() const { return false; }
    void touchesEnded(const Point& point, bool inside) override;
    // Shows the indicators for a moment; the stand-in counts the requests.
    void flashScrollIndicators() { ++mFlashes; }
    uint32_t scrollIndicatorFlashes() const { return mFlashes; }

private:
    Point mLast;
    float mZoomScale = 1.0f;
    uint32_t mFlashes = 0;
};

}  // namespace ui
