#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "UIGeometry.h"
#include "UIRenderer.h"

namespace ui {

class TapGestureRecognizer;
class Window;

enum TouchPhase { kTouchBegan = 0, kTouchMoved = 1, kTouchEnded = 2, kTouchCancelled = 3 };

// How a view lays its content (an image view its picture) into its bounds: stretched to fill them,
// scaled whole to fit inside them, or scaled to cover them (centred in both aspect modes).
enum ContentMode : int32_t {
    kContentModeScaleToFill = 0,
    kContentModeScaleAspectFit = 1,
    kContentModeScaleAspectFill = 2,
};

// A retained view: geometry (centre, bounds, transform), look (alpha, hidden, colours, corner
// radius, clipping) and ordered subviews, which it owns; its superview is only pointed to.
// Main thread.
class View : public std::enable_shared_from_this<View> {
public:
    explicit View(const Rect& frame = Rect());
    virtual ~View();
    View(const View&) = delete;
    View& operator=(const View&) = delete;

    // The frame in the superview: the box around the transformed bounds.
    Rect frame() const;
    // Sets centre and bounds size from frame (the transform applies around the centre).
    void setFrame(const Rect& frame);
    const Rect& bounds() const { return mBounds; }
    void setBounds(const Rect& bounds) { mBounds = bounds; }
    const Point& center() const { return mCenter; }
    void setCenter(const Point& center) { mCenter = center; }
    const Transform& transform() const { return mTransform; }
    void setTransform(const Transform& transform) { mTransform = transform; }
    float alpha() const { return mAlpha; }
    void setAlpha(float alpha) { mAlpha = alpha < 0.0f ? 0.0f : alpha > 1.0f ? 1.0f : alpha; }
    bool isHidden() const { return mHidden; }
    void setHidden(bool hidden) { mHidden = hidden; }

    int32_t tag = 0;
    Color backgroundColor;
    Color borderColor;
    float borderWidth = 0.0f;
    float cornerRadius = 0.0f;
    bool clipsToBounds = false;
    bool userInteractionEnabled = true;
    ContentMode contentMode = kContentModeScaleToFill;
    // Pixels per point of the view's content. The renderers draw at the screen's own resolution,
    // so the stand-in only keeps what a caller asked for.
    float contentScaleFactor = 1.0f;

    // Subviews, back to front.
    const std::vector<std::shared_ptr<View>>& subviews() const { return mSubviews; }
    View* superview() const { return mSuperview; }
    // Adds view on top (taking it from its former superview).
    void addSubview(const std::shared_ptr<View>& view);
    void insertSubview(const std::shared_ptr<View>& view, size_t index);
    void bringSubviewToFront(View* view);
    void removeFromSuperview();
    // This view or the first descendant (depth first) with the tag; null when none.
    View* viewWithTag(int32_t tag);
    // The window this view is in (itself for a window); null when it is in none.
    virtual Window* window();

    // Points of this view to and from the screen (the coordinates of the windows).
    Transform toScreen() const;
    Point convertFromScreen(const Point& screen) const;
    // The deepest visible, interactive view under point (in this view's units), or null.
    virtual View* hitTest(const Point& point);
    bool pointInside(const Point& point) const { return mBounds.contains(point); }

    // Touches delivered by the window to the view that the touch began on (in its units).
    virtual void touchesBegan(const Point&) {}
    virtual void touchesMoved(const Point&) {}
    virtual void touchesEnded(const Point&, bool /*inside*/) {}

    // Tap recognisers of this view (owned by it).
    void addGestureRecognizer(const std::shared_ptr<TapGestureRecognizer>& recognizer);
    const std::vector<std::shared_ptr<TapGestureRecognizer>>& gestureRecognizers() const { return mRecognizers; }

    // Draws this view and its subviews, parent being the transform to screen points of the
    // superview and parentAlpha its alpha. Hidden or transparent views draw nothing.
    void drawTree(Renderer& renderer, const Transform& parent, float parentAlpha);

    // Changes made in animations animate from the former values (centre, bounds, transform, alpha)
    // over duration seconds of the main queue's clock, starting after delay; completion(true) runs
    // once the clock passes the end (on the main queue, also for a zero duration).
    static void animate(double duration, double delay, const std::function<void()>& animations,
                        const std::function<void(bool)>& completion);
    static void animate(double duration, const std::function<void()>& animations,
                        const std::function<void(bool)>& completion = nullptr) {
        animate(duration, 0.0, animations, completion);
    }
    // Options of an animation: kAnimationRepeat runs it again and again from its start values and
    // never completes; the curves are recorded only (values move linearly).
    enum AnimationOptions : uint32_t {
        kAnimationRepeat = 1,
        kAnimationCurveEaseIn = 2,
        kAnimationCurveLinear = 4,
    };
    static void animate(double duration, double delay, uint32_t options, const std::function<void()>& animations,
                        const std::function<void(bool)>& completion);
    // Ends this view's running animations at once: it shows its model values; completions of
    // repeating animations never run.
    void removeAllAnimations();
    // The values being shown now: the model values, or in between while an animation runs.
    Point presentationCenter() const;
    Rect presentationBounds() const;
    Transform presentationTransform() const;
    float presentationAlpha() const;
    // Number of animations not yet finished (tests).
    static size_t RunningAnimations();

protected:
    // Draws what the view shows on top of its background, in its own units.
    virtual void drawContent(Renderer&, const Transform&, float) {}

private:
    Transform MatrixToSuperview(bool presentation) const;

    Point mCenter;
    Rect mBounds;
    Transform mTransform;
    float mAlpha = 1.0f;
    bool mHidden = false;
    View* mSuperview = nullptr;
    std::vector<std::shared_ptr<View>> mSubviews;
    std::vector<std::shared_ptr<TapGestureRecognizer>> mRecognizers;
};

// A tap recogniser: its action runs when a touch that began on its view (or a subview without a
// recogniser of its own) ends inside it. Tests fire it directly.
// A view whose recognisers ask for more than one tap counts quick taps: taps less than
// kMultiTapInterval seconds apart (main queue clock) form one sequence, which ends at the largest
// count asked for or when the interval passes without a tap; then the recogniser asking for that
// count fires (so a single-tap recogniser that requires the others to fail fires only for one).
class TapGestureRecognizer {
public:
    static constexpr double kMultiTapInterval = 0.3;

    explicit TapGestureRecognizer(std::function<void(TapGestureRecognizer*)> action) : mAction(std::move(action)) {}
    View* view() const { return mView; }
    bool enabled = true;
    uint32_t numberOfTapsRequired = 1;
    // This recogniser fires only when other did not recognise the same sequence (not owned).
    void requireGestureRecognizerToFail(const std::shared_ptr<TapGestureRecognizer>& other) {
        mMustFail.push_back(other);
    }
    // Runs the action when enabled; answers whether it ran.
    bool fire();
    // One tap ended inside view: fires the first enabled recogniser of it or of its nearest ancestor
    // that has one, counting sequences as above.
    static void HandleTap(View* view);

private:
    friend class View;
    std::function<void(TapGestureRecognizer*)> mAction;
    View* mView = nullptr;
    std::vector<std::weak_ptr<TapGestureRecognizer>> mMustFail;
};

}  // namespace ui
