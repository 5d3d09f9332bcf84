/*
 * Scrolls a control's children by whole-pixel offsets, with dragging, flinging, spring-back and
 * fading bars. The setters store a value and raise an event, and this class's own handlers for
 * that event copy the value into the children's scroll offsets. Mouse drags call the setters and
 * add up movement and time, from which the release computes a fling; animations are handed to one
 * key controller per axis. UpdateSelf advances the controllers and, once nothing is held or
 * playing, springs back values out of range and then fades the bars. The panel class derives its
 * client size from its children, which in turn sets the scroll range.
 */
#include "ZoGUIScrollable.h"

#include <algorithm>
#include <cmath>

#include <tinyxml.h>

#include "ZoBinHelper.h"
#include "ZoGUIActorKeyCtrlScroll.h"
#include "ZoGUIDesktop.h"
#include "ZoGUITemplateStore.h"
#include "ZoMathWrap.h"
#include "ZoXmlHelper.h"

const ZoRTTI ZoGUIScrollable::sRTTI("ZoGUIScrollable", &ZoGUIControl::sRTTI);
const ZoRTTI ZoGUIScrollPanel::sRTTI("ZoGUIScrollPanel", &ZoGUIScrollable::sRTTI);

namespace {

const std::string kVScrollSoft("VScrollSoft");
const std::string kHScrollSoft("HScrollSoft");
const std::string kVScrollAutoHide("VScrollAutoHide");
const std::string kHScrollAutoHide("HScrollAutoHide");
const std::string kVScrollBarFrame("VScrollBarFrame");
const std::string kVScrollMidFrame("VScrollMidFrame");
const std::string kHScrollBarFrame("HScrollBarFrame");
const std::string kHScrollMidFrame("HScrollMidFrame");

// Seconds of rest after which a drag no longer counts as moving.
constexpr float kIdleLimit = 0.1f;
constexpr uint32_t kFadeSteps = 15;
// The few steps past the bound let a fling overshoot visibly before BounceH or BounceV pulls the
// value back.
constexpr int32_t kCutSteps = 5;

// The thumb's span [x0, x1) along one axis of a track [lo, hi); range is the scroll maximum and
// natural the thumb frame's own length. A range of 0 leaves the thumb at the start of its track.
void ThumbSpan(int32_t lo, int32_t hi, int32_t value, int32_t range, int32_t natural, int32_t& x0, int32_t& x1) {
    const int32_t view = hi - lo;
    // The thumb loses one pixel for each pixel of range. On a track from 0 to 200 with range 50 it
    // is 150 long, and value 50 puts it at 50 to 200.
    const int32_t length = view - range;
    if (length < natural) {
        // When the range is too large for that, the thumb keeps its natural length and its travel
        // is scaled. With track 0 to 200, range 900 and natural 20, value 450 gives 450 * 180 /
        // 900 = 90, so 90 to 110. The 64-bit product cannot overflow before the division.
        x0 = range > 0 ? lo + int32_t(int64_t(value) * (view - natural) / range) : lo;
        x1 = x0 + natural;
    } else {
        x0 = lo + value;
        x1 = x0 + length;
    }
    // A value below 0 squeezes the thumb against the start, but never below its natural length. In
    // the first example, value -30 gives -30 to 120, cut to 0 to 120.
    if (x0 < lo) {
        x0 = lo;
        if (x1 - lo < natural) {
            x1 = lo + natural;
        }
    }
    // The same squeeze at the far end: value 80 gives 80 to 230, cut to 80 to 200.
    if (x1 > hi) {
        x1 = hi;
        if (hi - x0 < natural) {
            x0 = hi - natural;
        }
    }
}

// The eased animation's target and length, cut five steps after a bound when the target leaves
// [min, max].
void CutAtBound(long cur, long& target, long& steps, long min, long max) {
    // A target inside the bounds keeps its full length. Requiring steps above 0 also protects the
    // division by steps below.
    if ((target >= min && target <= max) || steps <= 0) {
        return;
    }
    const double bound = double(target < min ? min : max);
    // A value already beyond the bound crosses it at once; asin is kept inside its domain.
    const double r = std::clamp((double(cur) - bound) / (double(cur) - double(target)), 0.0, 1.0);
    // The easing follows sin(PI/2 * t / steps), so asin of the covered fraction gives the step at
    // which the bound is crossed. From 100 to -300 in 60 steps with min 0, the fraction is 0.25,
    // crossed at step 9, so the cut is at step 14.
    const double a = std::asin(r);
    const long cut = long(double(steps) * a / ZoMathWrap::PIHalf) + kCutSteps;
    // The new target is where the original curve stands at the cut, so distance and duration
    // shrink together. In the example s is about 0.358, which moves the value by 143 to -43.
    const double s = std::sin(ZoMathWrap::PIHalf * double(cut) / double(steps));
    target = cur - long(double(cur - target) * s);
    steps = cut;
}

}  // namespace

ZoGUIScrollable::ZoGUIScrollable() { Initialize(nullptr); }

ZoGUIScrollable::ZoGUIScrollable(ZoGUIWindow* window) : ZoGUIControl(window) { Initialize(window); }

// Shared by both constructors. The header gives the scalar members no initial values, so a newly
// added one has to be set here.
void ZoGUIScrollable::Initialize(ZoGUIWindow*) {
    mVScrollAutoHide = true;
    mHScrollAutoHide = true;
    mVScrollSoft = true;
    mHScrollSoft = true;
    mVScrollEnable = true;
    mHScrollEnable = true;
    // With auto-hide on, zero alpha keeps the bars invisible until the first press sets it to 1.
    mVScrollAlpha = 0.0f;
    mHScrollAlpha = 0.0f;
    mVMinScrollValue = 0;
    mVScrollValue = 0;
    mHScrollValue = 0;
    mVMaxScrollValue = 0;
    mHMaxScrollValue = 0;
    mDragSum = ZoVector2(0, 0);
    mDragTime = 0.0f;
    mIdleTime = 0.0f;
    // Animation lengths are in key frames. The divisor turns release speed into distance: 800
    // pixels per second with divisor 2 gives a fling of 400 pixels.
    mFlingSteps = 60;
    mBounceSteps = 15;
    mFlingDivisor = 2;
    // The controllers exist for the whole life of the object; UpdateSelf and the mouse handlers
    // use them without a null check.
    mHScrollCtrl = new ZoGUIActorKeyCtrlHScroll(this);
    mVScrollCtrl = new ZoGUIActorKeyCtrlVScroll(this);
}

// Deleting needs the complete controller types, which the header only forward declares; hence the
// controller include above.
ZoGUIScrollable::~ZoGUIScrollable() {
    delete mHScrollCtrl;
    delete mVScrollCtrl;
}

const ZoRTTI* ZoGUIScrollable::GetRTTI() const { return &sRTTI; }

// Only the soft and auto-hide flags and the four frames are stored. Scroll positions, ranges and
// the enable flags are not part of the layout data.
void ZoGUIScrollable::LoadXmlProperty(TiXmlNode* node) {
    ZoGUIControl::LoadXmlProperty(node);
    if (mTemplateLink) {
        return;
    }
    ZoXmlHelper::ImportValue(node, kVScrollSoft, mVScrollSoft);
    ZoXmlHelper::ImportValue(node, kHScrollSoft, mHScrollSoft);
    ZoXmlHelper::ImportValue(node, kVScrollAutoHide, mVScrollAutoHide);
    ZoXmlHelper::ImportValue(node, kHScrollAutoHide, mHScrollAutoHide);
    ZoXmlHelper::ImportValue(node, kVScrollBarFrame, mVScrollBarFrame);
    ZoXmlHelper::ImportValue(node, kVScrollMidFrame, mVScrollMidFrame);
    ZoXmlHelper::ImportValue(node, kHScrollBarFrame, mHScrollBarFrame);
    ZoXmlHelper::ImportValue(node, kHScrollMidFrame, mHScrollMidFrame);
}

void ZoGUIScrollable::SaveXmlProperty(TiXmlNode* node) {
    ZoGUIControl::SaveXmlProperty(node);
    if (mTemplateLink) {
        return;
    }
    ZoXmlHelper::ExportValue(node, kVScrollSoft, mVScrollSoft);
    ZoXmlHelper::ExportValue(node, kHScrollSoft, mHScrollSoft);
    ZoXmlHelper::ExportValue(node, kVScrollAutoHide, mVScrollAutoHide);
    ZoXmlHelper::ExportValue(node, kHScrollAutoHide, mHScrollAutoHide);
    ZoXmlHelper::ExportValue(node, kVScrollBarFrame, mVScrollBarFrame);
    ZoXmlHelper::ExportValue(node, kVScrollMidFrame, mVScrollMidFrame);
    ZoXmlHelper::ExportValue(node, kHScrollBarFrame, mHScrollBarFrame);
    ZoXmlHelper::ExportValue(node, kHScrollMidFrame, mHScrollMidFrame);
}

bool ZoGUIScrollable::LoadBinProperty(ZoStream* stream) {
    if (!ZoGUIControl::LoadBinProperty(stream)) {
        return false;
    }
    if (mTemplateLink) {
        return true;
    }
    // The order must match SaveBinProperty. Reading stops at the first failure, and fields read
    // before it keep their new values.
    return ZoBinHelper::ImportValue(stream, mVScrollSoft) && ZoBinHelper::ImportValue(stream, mHScrollSoft) &&
           ZoBinHelper::ImportValue(stream, mVScrollAutoHide) && ZoBinHelper::ImportValue(stream, mHScrollAutoHide) &&
           ZoBinHelper::ImportValue(stream, mVScrollBarFrame) && ZoBinHelper::ImportValue(stream, mVScrollMidFrame) &&
           ZoBinHelper::ImportValue(stream, mHScrollBarFrame) && ZoBinHelper::ImportValue(stream, mHScrollMidFrame);
}

void ZoGUIScrollable::SaveBinProperty(ZoStream* stream) {
    ZoGUIControl::SaveBinProperty(stream);
    if (mTemplateLink) {
        return;
    }
    ZoBinHelper::ExportValue(stream, mVScrollSoft);
    ZoBinHelper::ExportValue(stream, mHScrollSoft);
    ZoBinHelper::ExportValue(stream, mVScrollAutoHide);
    ZoBinHelper::ExportValue(stream, mHScrollAutoHide);
    ZoBinHelper::ExportValue(stream, mVScrollBarFrame);
    ZoBinHelper::ExportValue(stream, mVScrollMidFrame);
    ZoBinHelper::ExportValue(stream, mHScrollBarFrame);
    ZoBinHelper::ExportValue(stream, mHScrollMidFrame);
}

// Copies the enable flags as well, which the stored formats leave out. The controllers must not be
// copied: each object deletes its own, and a shared pointer would be deleted twice.
void ZoGUIScrollable::CloningProperty(ZoGUIControl* control) {
    ZoGUIControl::CloningProperty(control);
    if (const ZoGUIScrollable* source = ZoDynamicCast<ZoGUIScrollable>(control)) {
        mVScrollSoft = source->mVScrollSoft;
        mHScrollSoft = source->mHScrollSoft;
        mVScrollAutoHide = source->mVScrollAutoHide;
        mHScrollAutoHide = source->mHScrollAutoHide;
        mVScrollBarFrame = source->mVScrollBarFrame;
        mVScrollMidFrame = source->mVScrollMidFrame;
        mHScrollBarFrame = source->mHScrollBarFrame;
        mHScrollMidFrame = source->mHScrollMidFrame;
        mVScrollEnable = source->mVScrollEnable;
        mHScrollEnable = source->mHScrollEnable;
    }
}

void ZoGUIScrollable::UpdateScrollRange() {
    const ZoVector2 client = mClientSZ.ToReal(mAcceptSZLS);
    const ZoVector2 render = mRenderSZ.ToReal(mAcceptSZLS);
    const ZoRect& pd = mClientPD;
    // Each size is rounded to pixels before the subtraction, so the range is a whole number. On
    // the vertical axis, a client of 500, a render size of 200 and paddings of 10 and 10 give 480
    // - 180 = 300.
    mHMaxScrollValue = ZoMathWrap::ToPixel(client.x - float(pd.left) - float(pd.right)) -
                       ZoMathWrap::ToPixel((render.x - float(pd.right)) - float(pd.left));
    mVMaxScrollValue = ZoMathWrap::ToPixel(client.y - float(pd.top) - float(pd.bottom)) -
                       ZoMathWrap::ToPixel((render.y - float(pd.bottom)) - float(pd.top));
}

void ZoGUIScrollable::OnClientSZChanged(ZoGUIEventArgs& args) {
    ZoGUIControl::OnClientSZChanged(args);
    // Only the range changes here, not the value. If the maximum falls from 300 to 200 while the
    // value is 300, BounceV brings it back from a later UpdateSelf.
    UpdateScrollRange();
    PerformLayout();
}

void ZoGUIScrollable::OnRenderSZChanged(ZoGUIEventArgs& args) {
    ZoGUIControl::OnRenderSZChanged(args);
    UpdateScrollRange();
    PerformLayout();
}

void ZoGUIScrollable::OnClientPDChanged(ZoGUIEventArgs& args) {
    ZoGUIControl::OnClientPDChanged(args);
    UpdateScrollRange();
    Refresh();
}

void ZoGUIScrollable::SetVScrollValue(long value) {
    if (!mVScrollSoft) {
        // The maximum is applied last, so it wins should it lie below the minimum. With soft edges
        // the value may leave the range, which is what makes overshoot and spring-back possible.
        value = std::min(std::max(value, long(mVMinScrollValue)), long(mVMaxScrollValue));
    }
    if (value == mVScrollValue) {
        return;
    }
    // Stored before the event is raised, so handlers that read the member see the new value.
    mVScrollValue = int32_t(value);
    Redraw();
    ZoGUIScrollEventArgs args(this, mVScrollValue);
    HandleEvent(ZoGUIEvent_VScrollChanged, args);
}

void ZoGUIScrollable::SetHScrollValue(long value) {
    if (!mHScrollSoft) {
        // The horizontal axis has no minimum member; its lower edge is fixed at 0.
        value = std::min(std::max(value, 0L), long(mHMaxScrollValue));
    }
    if (value == mHScrollValue) {
        return;
    }
    mHScrollValue = int32_t(value);
    Redraw();
    ZoGUIScrollEventArgs args(this, mHScrollValue);
    HandleEvent(ZoGUIEvent_HScrollChanged, args);
}

void ZoGUIScrollable::SetVMinScrollValue(long value) {
    // Set before the call below, because the clamp in SetVScrollValue reads it. With value 0 a new
    // minimum of 30 moves the content to 30, while a value of 50 stays.
    mVMinScrollValue = int32_t(value);
    if (mVScrollValue <= value) {
        SetVScrollValue(value);
    }
}

namespace {

void StartValueAnim(ZoGUIActorKeyCtrlScroll* ctrl, long cur, long target, long steps, long min, long max) {
    // Leaves a running animation untouched, and guarantees CutAtBound a non-zero distance to
    // divide by.
    if (target == cur) {
        return;
    }
    CutAtBound(cur, target, steps, min, max);
    ctrl->Clear();
    // Key frames and values pair up by index: the current value at frame 0, the target at the last
    // frame. Cutting comes first because it changes both target and steps.
    ctrl->mKeyFrames = {0u, uint32_t(std::max(steps, 0L))};
    ctrl->mValues = {int32_t(cur), int32_t(target)};
    ctrl->SetPlay(true);
}

// Uses the same controller as the value animation of its axis, so a fade and a scroll cannot run
// side by side; starting one replaces the other.
void StartAlphaAnim(ZoGUIActorKeyCtrlScroll* ctrl) {
    ctrl->Clear();
    ctrl->mKeyFrames = {0u, kFadeSteps};
    ctrl->mAlphas = {1.0f, 0.0f};
    ctrl->SetPlay(true);
}

}  // namespace

void ZoGUIScrollable::SetVScrollValueAnim(long target, long steps, long min, long max) {
    StartValueAnim(mVScrollCtrl, mVScrollValue, target, steps, min, max);
}

void ZoGUIScrollable::SetHScrollValueAnim(long target, long steps, long min, long max) {
    StartValueAnim(mHScrollCtrl, mHScrollValue, target, steps, min, max);
}

void ZoGUIScrollable::SetVScrollAlphaAnim() { StartAlphaAnim(mVScrollCtrl); }

void ZoGUIScrollable::SetHScrollAlphaAnim() { StartAlphaAnim(mHScrollCtrl); }

// Walks up from the caught control through its parents, so a touch on a deeply nested child holds
// each scrollable around it. Without a desktop or a caught control nothing is held.
bool ZoGUIScrollable::WasHeld() const {
    const ZoGUIDesktop* desktop = ZoGUIDesktop::sInstance;
    for (const ZoGUIControl* c = desktop ? desktop->GetCatchCtrl() : nullptr; c; c = c->mParent) {
        if (c == this) {
            return true;
        }
    }
    return false;
}

bool ZoGUIScrollable::BounceH() {
    const long max = mHMaxScrollValue;
    if (mHScrollValue < 0) {
        SetHScrollValueAnim(0, mBounceSteps, 0, max);
        // Can hold only when the maximum lies below 0. The second animation then replaces the
        // first, so the maximum wins, as it does in the clamp of SetHScrollValue.
        if (mHScrollValue > max) {
            SetHScrollValueAnim(max, mBounceSteps, 0, max);
        }
        // True tells the callers that a spring-back is wanted, so they start neither a fling nor a
        // fade on this axis.
        return true;
    }
    if (mHScrollValue > max) {
        SetHScrollValueAnim(max, mBounceSteps, 0, max);
        return true;
    }
    return false;
}

// Works like BounceH, with mVMinScrollValue as the lower edge instead of 0.
bool ZoGUIScrollable::BounceV() {
    const long min = mVMinScrollValue;
    const long max = mVMaxScrollValue;
    if (mVScrollValue < min) {
        SetVScrollValueAnim(min, mBounceSteps, min, max);
        if (mVScrollValue > max) {
            SetVScrollValueAnim(max, mBounceSteps, min, max);
        }
        return true;
    }
    if (mVScrollValue > max) {
        SetVScrollValueAnim(max, mBounceSteps, min, max);
        return true;
    }
    return false;
}

void ZoGUIScrollable::UpdateSelf(float seconds) {
    ZoGUIControl::UpdateSelf(seconds);
    mHScrollCtrl->Update(seconds);
    mVScrollCtrl->Update(seconds);
    // While held, only the clocks for the fling run; the content may rest beyond an edge and the
    // bars stay. Each drag event sets mIdleTime back to 0, whereas mDragTime keeps growing.
    if (WasHeld()) {
        mDragTime += seconds;
        mIdleTime += seconds;
        return;
    }
    // The order of the tests matters: a playing animation is left to finish, then BounceH may
    // start a spring-back, and only a value at rest in range lets the bar fade. The alpha test
    // keeps a bar that is already invisible from fading again.
    if (!mHScrollCtrl->WasPlay() && !BounceH() && mHScrollAutoHide && mHScrollAlpha != 0.0f) {
        SetHScrollAlphaAnim();
    }
    if (!mVScrollCtrl->WasPlay() && !BounceV() && mVScrollAutoHide && mVScrollAlpha != 0.0f) {
        SetVScrollAlphaAnim();
    }
}

void ZoGUIScrollable::OnEventMouseDown(ZoGUIEventArgs& args) {
    Redraw();
    if (args.mSender) {
        // A press that stops moving content should not count as a click on the child under it.
        // This must be read before the controllers are cleared below.
        args.mSender->mNoClick = mHScrollCtrl->WasScrolling() || mVScrollCtrl->WasScrolling();
    }
    mHScrollAlpha = 1.0f;
    mVScrollAlpha = 1.0f;
    mHScrollCtrl->Clear();
    mVScrollCtrl->Clear();
}

void ZoGUIScrollable::OnEventMouseRise(ZoGUIEventArgs&) {
    Redraw();
    // A fling needs movement within the last 0.1 seconds; holding still before release leaves the
    // content where it is. The second test keeps the divisions by mDragTime valid.
    if (mIdleTime < kIdleLimit && mDragTime > 0.0f) {
        if (mHScrollEnable && !BounceH()) {
            const long speed = long(mDragSum.x / mDragTime);
            SetHScrollValueAnim(mHScrollValue - speed / mFlingDivisor, mFlingSteps, 0, mHMaxScrollValue);
        }
        if (mVScrollEnable && !BounceV()) {
            // Speed in pixels per second: 120 pixels in 0.25 seconds is 480, halved by the divisor
            // to 240. A downward drag lowers the value, so 500 heads for 260.
            const long speed = long(mDragSum.y / mDragTime);
            SetVScrollValueAnim(mVScrollValue - speed / mFlingDivisor, mFlingSteps, mVMinScrollValue, mVMaxScrollValue);
        }
    }
    // Cleared on every release, fling or not, so the next touch measures only its own movement.
    mDragTime = 0.0f;
    mIdleTime = 0.0f;
    mDragSum = ZoVector2(0, 0);
}

void ZoGUIScrollable::OnEventMouseDrag(ZoGUIEventArgs& args) {
    ZoGUIDesktop* desktop = ZoGUIDesktop::sInstance;
    ZoGUIControl* sender = args.mSender;
    if (!desktop || !sender) {
        return;
    }
    // The first scrollable to act on a drag claims it through SetEventCtrl, so nested scrollables
    // receiving the same event do not move together.
    if (desktop->GetEventCtrl() && desktop->GetEventCtrl() != this) {
        return;
    }
    // After a pause the measurement restarts, so the fling reflects the last stretch of movement
    // and not the average over the whole touch.
    if (mIdleTime > kIdleLimit) {
        mDragTime = 0.0f;
        mDragSum = ZoVector2(0, 0);
    }
    ZoVector2 d = sender->mCurrPoint - sender->mPrevPoint;
    // Added before the damping below, so the fling speed follows the finger even when the content
    // lags behind at an edge.
    mDragSum = mDragSum + d;
    mIdleTime = 0.0f;
    if (mHScrollEnable && sender->mDragHorz) {
        // Only pulling further outward at or beyond an edge is damped: 8 pixels of finger then
        // move the content by 4. Dragging back inward runs at full speed.
        if ((d.x > 0 && mHScrollValue <= 0) || (d.x < 0 && mHScrollValue >= mHMaxScrollValue)) {
            d.x *= 0.5f;
        }
        SetHScrollValue(long(mHScrollValue) - long(d.x));
        // The drag is claimed even if the value did not change, for instance when hard edges
        // clamped it.
        desktop->SetEventCtrl(this);
    }
    if (mVScrollEnable && sender->mDragVert) {
        if ((d.y > 0 && mVMinScrollValue >= mVScrollValue) || (d.y < 0 && mVScrollValue >= mVMaxScrollValue)) {
            d.y *= 0.5f;
        }
        SetVScrollValue(long(mVScrollValue) - long(d.y));
        desktop->SetEventCtrl(this);
    }
}

void ZoGUIScrollable::OnEventVScrollChanged(ZoGUIEventArgs& args) {
    // Ignores events sent by other controls, such as a nested scrollable, whose value must not
    // move this control's children.
    if (args.mSender != this) {
        return;
    }
    const float value = float(static_cast<ZoGUIScrollEventArgs&>(args).mValue);
    for (ZoGUIControl* child : mChildren) {
        // Children already at the offset are skipped, which spares them the recursive
        // recalculation.
        if (child->mScrollOffset.y != value) {
            child->mScrollOffset.y = value;
            child->RecalcRecur();
        }
    }
}

// The horizontal twin of the handler above. The cast relies on SetHScrollValue raising this event
// with ZoGUIScrollEventArgs.
void ZoGUIScrollable::OnEventHScrollChanged(ZoGUIEventArgs& args) {
    if (args.mSender != this) {
        return;
    }
    const float value = float(static_cast<ZoGUIScrollEventArgs&>(args).mValue);
    for (ZoGUIControl* child : mChildren) {
        if (child->mScrollOffset.x != value) {
            child->mScrollOffset.x = value;
            child->RecalcRecur();
        }
    }
}

void ZoGUIScrollable::RenderTail() {
    ZoGUIControl::RenderTail();
    const bool held = WasHeld();
    // A held control shows its bars at full strength, and so does one without auto-hide; otherwise
    // the fading alpha applies.
    const float hAlpha = held ? 1.0f : (mHScrollAutoHide ? mHScrollAlpha : 1.0f);
    const float vAlpha = held ? 1.0f : (mVScrollAutoHide ? mVScrollAlpha : 1.0f);
    const ZoVector2 render = mRenderSZ.ToReal(mAcceptSZLS);
    const int32_t left = mClientPD.left;
    const int32_t top = mClientPD.top;
    // The track comes from the render size less padding, not from the client size, so the bars do
    // not grow with the content.
    const int32_t right = ZoMathWrap::ToPixel(render.x) - mClientPD.right;
    const int32_t bottom = ZoMathWrap::ToPixel(render.y) - mClientPD.bottom;
    if (mHScrollEnable && hAlpha != 0.0f) {
        const ZoColor color(1, 1, 1, hAlpha);
        // The bar is drawn before the thumb so that the thumb lies on top. Either frame may be
        // missing without affecting the other.
        if (mHScrollBarFrame.GetFrame()) {
            const int32_t th = mHScrollBarFrame.GetFrameBounding().Height();
            DrawFrame(ZoRect(left, bottom - th, right, bottom), color, mHScrollBarFrame, 0);
        }
        if (mHScrollMidFrame.GetFrame()) {
            const ZoRect b = mHScrollMidFrame.GetFrameBounding();
            int32_t x0 = 0;
            int32_t x1 = 0;
            ThumbSpan(left, right, mHScrollValue, mHMaxScrollValue, b.Width(), x0, x1);
            DrawFrame(ZoRect(x0, bottom - b.Height(), x1, bottom), color, mHScrollMidFrame, 0);
        }
    }
    if (mVScrollEnable && vAlpha != 0.0f) {
        const ZoColor color(1, 1, 1, vAlpha);
        if (mVScrollBarFrame.GetFrame()) {
            const int32_t tw = mVScrollBarFrame.GetFrameBounding().Width();
            DrawFrame(ZoRect(right - tw, top, right, bottom), color, mVScrollBarFrame, 0);
        }
        if (mVScrollMidFrame.GetFrame()) {
            const ZoRect b = mVScrollMidFrame.GetFrameBounding();
            int32_t y0 = 0;
            int32_t y1 = 0;
            // The same geometry as the horizontal thumb, turned to the vertical axis: the frame's
            // height is the natural length, and its width sets the distance from the right edge.
            ThumbSpan(top, bottom, mVScrollValue, mVMaxScrollValue, b.Height(), y0, y1);
            DrawFrame(ZoRect(right - b.Width(), y0, right, y1), color, mVScrollMidFrame, 0);
        }
    }
}

// ---- Scroll panel ----

ZoGUIScrollPanel::ZoGUIScrollPanel() { mHScrollEnable = false; }

ZoGUIScrollPanel::~ZoGUIScrollPanel() = default;

const ZoRTTI* ZoGUIScrollPanel::GetRTTI() const { return &sRTTI; }

ZoGUIControl* ZoGUIScrollPanel::NewControl() { return new ZoGUIScrollPanel(); }

// Built on first use, like any function-local static, and shared by all callers.
ZoGUITemplateStore& ZoGUIScrollPanel::sTemplateStore() {
    static ZoGUITemplateStore store("ZoGUIScrollPanel", &ZoGUIScrollPanel::NewControl);
    return store;
}

void ZoGUIScrollPanel::UpdateInvalid() {
    // Starting at 0 means parts of children left of or above the origin never enlarge the panel,
    // and a panel without children falls back to its render size.
    ZoVector2 ext(0, 0);
    for (const ZoGUIControl* child : mChildren) {
        // Uses the children's own positions without mScrollOffset, so scrolling does not alter the
        // measured extent.
        const ZoVector2 pt = child->mRenderPT.ToReal(child->mAcceptPTLS);
        const ZoVector2 sz = child->mRenderSZ.ToReal(child->mAcceptSZLS);
        ext.x = std::max(ext.x, std::max(0.0f, pt.x + sz.x));
        ext.y = std::max(ext.y, std::max(0.0f, pt.y + sz.y));
    }
    const ZoVector2 render = mRenderSZ.ToReal(mAcceptSZLS);
    // Paddings come from the layout file: summed as floats, two large ones cannot wrap.
    const ZoVector2 pixels(std::max(render.x, ext.x + (float(mClientPD.left) + float(mClientPD.right))),
                           std::max(render.y, ext.y + (float(mClientPD.top) + float(mClientPD.bottom))));
    ZoGUIUnitVec2 client = mClientSZ;
    client.ToUnit(mAcceptSZLS, pixels);
    // Compared in pixels: a client size given in offsets equals its fraction form.
    if (client.ToReal(mAcceptSZLS) == mClientSZ.ToReal(mAcceptSZLS)) {
        // Without this exit each call would raise a size change and lay out again even though
        // nothing moved.
        return;
    }
    // Must precede the notification, since OnClientSZChanged recomputes the scroll range from
    // mClientSZ. If children reach down to 470 and the paddings are 10 and 20, the new height is
    // 500, provided the render height is no larger.
    mClientSZ = client;
    ZoGUIEventArgs args(this, 0, 0);
    OnClientSZChanged(args);
}
