/*
 * Implements the view tree with its geometry, hit testing, drawing, animations and taps. Layout
 * and hit testing use the model values, while drawing uses presentation values, mixed from the
 * animation running at that moment on the main queue's clock. An animate call compares the live
 * views before and after its block and adds a record to one shared list for those that changed. A
 * superview owns its subviews and they point back without owning, so the destructor clears these
 * pointers. Taps climb the superviews and are counted per view until the count or a timer settles
 * them.
 */
#include "UIView.h"

#include <algorithm>
#include <map>
#include <set>

#include "MainQueue.h"

namespace ui {

namespace {

// The properties that can animate, copied together as one end of an animation.
struct Values {
    Point center;
    Rect bounds;
    Transform transform;
    float alpha = 1.0f;
};

// The view is not owned; its destructor removes its records. Times are in microseconds of the main
// queue's clock, and group joins the records of one animate call so that one timer can remove
// them.
struct Animation {
    View* view;
    Values from;
    Values to;
    int64_t start;
    int64_t end;
    uint64_t group;
    bool repeat;
};

// Both lists are never destroyed: views that other statics hold are released at the program's exit,
// possibly after this file's statics would have gone (an exit from inside the window system's error
// handler does that), and each view takes itself off them.
std::set<View*>& LiveViews() {
    static auto* views = new std::set<View*>();
    return *views;
}

std::vector<Animation>& Animations() {
    static auto* animations = new std::vector<Animation>();
    return *animations;
}

uint64_t gNextGroup = 1;

float Mix(float a, float b, float t) { return a + (b - a) * t; }

// The running animation of the view now, with its progress; null when none.
const Animation* Running(const View* view, float* progress) {
    const int64_t now = MainQueue::Get()->nowMicros();
    const Animation* found = nullptr;
    for (const Animation& animation : Animations()) {
        if (animation.view != view) continue;
        // Records are appended, so the last match is the newest. It alone sets all the
        // presentation values; older ones are not blended in.
        found = &animation;  // the newest wins
    }
    if (!found) return nullptr;
    // During a delay the progress stays 0, so the view holds its starting values.
    if (now <= found->start) {
        *progress = 0.0f;
    } else if (found->repeat && found->end > found->start) {
        // Each round starts over from the beginning: with a span of 1000000, a time 2250000 after
        // the start gives 0.25.
        const int64_t span = found->end - found->start;
        *progress = float(double((now - found->start) % span) / double(span));
    } else if (now >= found->end) {
        *progress = 1.0f;
    } else {
        *progress = float(double(now - found->start) / double(found->end - found->start));
    }
    // Points into the list, so it is valid only until a record is added or erased.
    return found;
}

}  // namespace

View::View(const Rect& frame) {
    LiveViews().insert(this);
    setFrame(frame);
}

View::~View() {
    LiveViews().erase(this);
    // A record left behind would animate a later view that happened to get the same address.
    auto& animations = Animations();
    animations.erase(
        std::remove_if(animations.begin(), animations.end(), [this](const Animation& a) { return a.view == this; }),
        animations.end());
    // Subviews and recognisers may be held elsewhere and live on, so their pointers to this view
    // must go.
    for (auto& subview : mSubviews) subview->mSuperview = nullptr;
    for (auto& recognizer : mRecognizers) recognizer->mView = nullptr;
}

Rect View::frame() const {
    // The upright box around the transformed bounds: a view of 100 by 40 after a quarter turn has
    // a frame of 40 by 100 about the same centre.
    const Rect local{-mBounds.width / 2, -mBounds.height / 2, mBounds.width, mBounds.height};
    return BoundingBox(local, Transform::Translation(mCenter.x, mCenter.y) * mTransform);
}

void View::setFrame(const Rect& frame) {
    // Only the size and the centre change; the bounds' origin and the transform stay. A frame of
    // {10, 20, 100, 40} puts the centre at (60, 40), and under a transform frame() may answer
    // another rectangle than the one set.
    mBounds.width = frame.width;
    mBounds.height = frame.height;
    mCenter = Point{frame.x + frame.width / 2, frame.y + frame.height / 2};
}

void View::addSubview(const std::shared_ptr<View>& view) { insertSubview(view, mSubviews.size()); }

void View::insertSubview(const std::shared_ptr<View>& view, size_t index) {
    if (!view || view.get() == this) return;
    // Holds the view through the removal, which may drop the last other reference.
    const std::shared_ptr<View> keep = view;
    if (view->mSuperview) view->removeFromSuperview();
    view->mSuperview = this;
    // The index is limited after the removal, which can shorten this very list: adding again one
    // of 3 subviews passes 3, but only 2 are left, so it goes in at 2.
    mSubviews.insert(mSubviews.begin() + long(std::min(index, mSubviews.size())), view);
}

void View::bringSubviewToFront(View* view) {
    auto found = std::find_if(mSubviews.begin(), mSubviews.end(),
                              [view](const std::shared_ptr<View>& v) { return v.get() == view; });
    if (found == mSubviews.end()) return;
    // Copied before the erase, which drops the list's reference. The last subview is drawn on top
    // and is the first to be hit.
    std::shared_ptr<View> keep = *found;
    mSubviews.erase(found);
    mSubviews.push_back(keep);
}

void View::removeFromSuperview() {
    View* parent = mSuperview;
    if (!parent) return;
    mSuperview = nullptr;
    auto& siblings = parent->mSubviews;
    auto found = std::find_if(siblings.begin(), siblings.end(),
                              [this](const std::shared_ptr<View>& v) { return v.get() == this; });
    // Erasing may drop the last reference to this view: nothing of it is used afterwards.
    if (found != siblings.end()) siblings.erase(found);
}

View* View::viewWithTag(int32_t wanted) {
    // The view itself comes first, then each subview with everything below it, so among equal tags
    // the earliest in that order wins.
    if (tag == wanted) return this;
    for (const auto& subview : mSubviews) {
        if (View* found = subview->viewWithTag(wanted)) return found;
    }
    return nullptr;
}

Window* View::window() { return mSuperview ? mSuperview->window() : nullptr; }

Transform View::MatrixToSuperview(bool presentation) const {
    const Point center = presentation ? presentationCenter() : mCenter;
    const Rect bounds = presentation ? presentationBounds() : mBounds;
    const Transform transform = presentation ? presentationTransform() : mTransform;
    // Applied from right to left: the middle of the bounds moves to the origin, is transformed
    // there, then moves to the centre. Scaling and turning thus happen about the middle, and a
    // bounds origin of y = 30 shifts the subviews up by 30.
    return Transform::Translation(center.x, center.y) * transform *
           Transform::Translation(-(bounds.x + bounds.width / 2), -(bounds.y + bounds.height / 2));
}

Transform View::toScreen() const {
    // Uses the model values, so during an animation touches are converted for the final position,
    // not the one shown.
    Transform m = MatrixToSuperview(false);
    for (const View* v = mSuperview; v; v = v->mSuperview) m = v->MatrixToSuperview(false) * m;
    return m;
}

Point View::convertFromScreen(const Point& screen) const { return toScreen().inverted().apply(screen); }

View* View::hitTest(const Point& point) {
    // This is the model alpha: a view that fades out to 0 stops taking touches as soon as the fade
    // begins.
    if (mHidden || mAlpha < 0.01f || !userInteractionEnabled) return nullptr;
    const bool inside = pointInside(point);
    // Without clipping the search goes on, as a subview may reach outside these bounds and be hit
    // there.
    if (clipsToBounds && !inside) return nullptr;
    // From last to first, the reverse of the drawing order, so that the topmost subview gets the
    // touch.
    for (auto it = mSubviews.rbegin(); it != mSubviews.rend(); ++it) {
        View* child = it->get();
        const Point local = child->MatrixToSuperview(false).inverted().apply(point);
        if (View* hit = child->hitTest(local)) return hit;
    }
    return inside ? this : nullptr;
}

void View::addGestureRecognizer(const std::shared_ptr<TapGestureRecognizer>& recognizer) {
    if (!recognizer) return;
    recognizer->mView = this;
    mRecognizers.push_back(recognizer);
}

void View::drawTree(Renderer& renderer, const Transform& parent, float parentAlpha) {
    // Alphas multiply down the tree: 0.5 inside 0.5 draws at 0.25. Below 0.01 the view is skipped
    // with everything under it.
    const float alpha = parentAlpha * presentationAlpha();
    if (mHidden || alpha < 0.01f) return;
    const Transform m = parent * MatrixToSuperview(true);
    const Rect bounds = presentationBounds();
    if (backgroundColor.a > 0.0f) {
        Color fill = backgroundColor;
        fill.a *= alpha;
        renderer.fillRect(bounds, m, fill, cornerRadius);
    }
    drawContent(renderer, m, alpha);
    // The clip is an upright box, so a turned view clips to more than its own shape. It limits the
    // subviews only: the background and content are drawn before it, the border after it is
    // popped.
    if (clipsToBounds) renderer.pushClip(BoundingBox(bounds, m));
    // A copy: drawing never changes the tree, but a renderer might.
    const std::vector<std::shared_ptr<View>> subviews = mSubviews;
    for (const auto& subview : subviews) subview->drawTree(renderer, m, alpha);
    if (clipsToBounds) renderer.popClip();
    if (borderWidth > 0.0f && borderColor.a > 0.0f) {
        Color edge = borderColor;
        edge.a *= alpha;
        const float w = borderWidth;
        renderer.fillRect({bounds.x, bounds.y, bounds.width, w}, m, edge, 0.0f);
        renderer.fillRect({bounds.x, bounds.y + bounds.height - w, bounds.width, w}, m, edge, 0.0f);
        // The side edges leave out the corners that the top and bottom edges cover; painted twice,
        // a translucent border would be darker there.
        renderer.fillRect({bounds.x, bounds.y + w, w, bounds.height - 2 * w}, m, edge, 0.0f);
        renderer.fillRect({bounds.x + bounds.width - w, bounds.y + w, w, bounds.height - 2 * w}, m, edge, 0.0f);
    }
}

void View::animate(double duration, double delay, const std::function<void()>& animations,
                   const std::function<void(bool)>& completion) {
    animate(duration, delay, 0, animations, completion);
}

void View::removeAllAnimations() {
    auto& animations = Animations();
    // The view shows its model values from now on. The timers of the animate calls stay, so their
    // completions still run.
    animations.erase(
        std::remove_if(animations.begin(), animations.end(), [this](const Animation& a) { return a.view == this; }),
        animations.end());
}

void View::animate(double duration, double delay, uint32_t options, const std::function<void()>& animations,
                   const std::function<void(bool)>& completion) {
    // Repeating needs a positive duration, because the progress is a remainder of the span;
    // otherwise the call acts as a single run.
    const bool repeat = (options & kAnimationRepeat) != 0 && duration > 0;
    // Changes are found on the model values; an animation starts from what is shown.
    std::map<View*, std::pair<Values, Values>> before;
    // The block may change any view, so all live ones are noted first. A view made inside the
    // block is not among them and does not animate.
    for (View* view : LiveViews()) {
        before[view] = {Values{view->mCenter, view->mBounds, view->mTransform, view->mAlpha},
                        Values{view->presentationCenter(), view->presentationBounds(), view->presentationTransform(),
                               view->presentationAlpha()}};
    }
    if (animations) animations();
    MainQueue* queue = MainQueue::Get();
    // A delay of 0.5 and a duration of 0.25 start 500000 microseconds from now and end 250000
    // after that; negative values count as 0.
    const int64_t start = queue->nowMicros() + int64_t((delay > 0 ? delay : 0) * 1e6);
    const int64_t end = start + int64_t((duration > 0 ? duration : 0) * 1e6);
    const uint64_t group = gNextGroup++;
    for (const auto& entry : before) {
        View* view = entry.first;
        if (!LiveViews().count(view)) continue;  // deleted inside the block
        const Values& model = entry.second.first;
        const Values& from = entry.second.second;
        const Values to{view->mCenter, view->mBounds, view->mTransform, view->mAlpha};
        const bool changed = model.center.x != to.center.x || model.center.y != to.center.y ||
                             model.bounds != to.bounds || model.transform != to.transform || model.alpha != to.alpha;
        // With no time left there is nothing to mix: no record is made and the new values show at
        // once.
        if (changed && end > queue->nowMicros())
            Animations().push_back(Animation{view, from, to, start, end, group, repeat});
    }
    // No timer is set, so the completion of a repeating animation is not called.
    if (repeat) return;  // it runs until removed
    // Set even when no view changed, so the completion still comes. Erasing by group leaves newer
    // animations of the same views running.
    queue->addTimer(end - queue->nowMicros(), 0, [group, completion]() {
        auto& all = Animations();
        all.erase(std::remove_if(all.begin(), all.end(), [group](const Animation& a) { return a.group == group; }),
                  all.end());
        if (completion) completion(true);
    });
}

Point View::presentationCenter() const {
    float t = 0.0f;
    const Animation* a = Running(this, &t);
    if (!a) return mCenter;
    return Point{Mix(a->from.center.x, a->to.center.x, t), Mix(a->from.center.y, a->to.center.y, t)};
}

Rect View::presentationBounds() const {
    float t = 0.0f;
    const Animation* a = Running(this, &t);
    if (!a) return mBounds;
    return Rect{Mix(a->from.bounds.x, a->to.bounds.x, t), Mix(a->from.bounds.y, a->to.bounds.y, t),
                Mix(a->from.bounds.width, a->to.bounds.width, t), Mix(a->from.bounds.height, a->to.bounds.height, t)};
}

Transform View::presentationTransform() const {
    float t = 0.0f;
    const Animation* a = Running(this, &t);
    if (!a) return mTransform;
    const Transform& f = a->from.transform;
    const Transform& g = a->to.transform;
    // Mixes the matrix entries, not an angle: halfway through a half turn, 1 and -1 mix to 0 and
    // the view shrinks to nothing instead of turning.
    return Transform{Mix(f.a, g.a, t), Mix(f.b, g.b, t),   Mix(f.c, g.c, t),
                     Mix(f.d, g.d, t), Mix(f.tx, g.tx, t), Mix(f.ty, g.ty, t)};
}

float View::presentationAlpha() const {
    float t = 0.0f;
    const Animation* a = Running(this, &t);
    return a ? Mix(a->from.alpha, a->to.alpha, t) : mAlpha;
}

size_t View::RunningAnimations() { return Animations().size(); }

bool TapGestureRecognizer::fire() {
    // False tells HandleTap that this recogniser did not take the tap, so it tries the next one.
    if (!enabled || !mAction) return false;
    mAction(this);
    return true;
}

namespace {

// The taps counted so far on one view. The map's key is a bare address, so the weak pointer tells
// whether the view still exists.
struct TapSequence {
    std::weak_ptr<View> view;
    uint32_t count = 0;
    MainQueue::TimerId timer = 0;
};

std::map<View*, TapSequence>& Sequences() {
    static std::map<View*, TapSequence> sequences;
    return sequences;
}

void EndSequence(View* key) {
    auto found = Sequences().find(key);
    if (found == Sequences().end()) return;
    // Copied and taken out of the map before anything fires, so an action that leads to another
    // tap starts a new sequence.
    const TapSequence sequence = found->second;
    Sequences().erase(found);
    MainQueue::Get()->cancelTimer(sequence.timer);
    // Keeps the view alive while its recogniser's action runs, even if the action removes it from
    // the tree.
    const std::shared_ptr<View> view = sequence.view.lock();
    if (!view) return;
    // Only the recogniser of the count reached fires, so those that had to fail did.
    const auto recognizers = view->gestureRecognizers();
    for (const auto& recognizer : recognizers) {
        // The count must match exactly: after 2 taps on a view with recognisers for 1 and 3,
        // nothing fires.
        if (recognizer->enabled && recognizer->numberOfTapsRequired == sequence.count) {
            recognizer->fire();
            return;
        }
    }
}

}  // namespace

void TapGestureRecognizer::HandleTap(View* view) {
    for (View* v = view; v; v = v->superview()) {
        uint32_t most = 0;
        bool any = false;
        for (const auto& recognizer : v->gestureRecognizers()) {
            if (!recognizer->enabled) continue;
            any = true;
            most = std::max(most, recognizer->numberOfTapsRequired);
        }
        // The nearest view with an enabled recogniser takes the tap. Its superviews are not asked,
        // even if nothing fires.
        if (!any) continue;
        // No recogniser here waits for a second tap, so there is no need to count or to delay.
        if (most <= 1) {
            for (const auto& recognizer : v->gestureRecognizers()) {
                if (recognizer->fire()) return;
            }
            return;
        }
        TapSequence& sequence = Sequences()[v];
        // A count of 0 means the lookup has just made the entry; an expired pointer means it
        // belonged to a view now gone. The view must be owned by a shared_ptr, or the count would
        // start again at each tap.
        if (sequence.count == 0 || sequence.view.expired()) sequence = TapSequence{v->weak_from_this(), 0, 0};
        MainQueue::Get()->cancelTimer(sequence.timer);
        ++sequence.count;
        // No recogniser wants more taps, so the sequence is settled without waiting for the timer.
        if (sequence.count >= most) {
            EndSequence(v);
            return;
        }
        // Each tap restarts the wait. With recognisers for 1 and 2 taps, a single tap fires only
        // when this timer runs out, a second one before that fires the double tap. The captured
        // address serves only as the map's key, so the view may be gone by then.
        sequence.timer = MainQueue::Get()->addTimer(int64_t(kMultiTapInterval * 1e6), 0, [v]() { EndSequence(v); });
        return;
    }
}

}  // namespace ui
