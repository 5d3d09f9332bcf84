// The control's derived geometry (cached, recomputed lazily), hit tests and alignment layout.

#include <algorithm>
#include <cstdint>

#include "Zo2DSActor.h"
#include "Zo2DSActorFile.h"
#include "Zo2DSActorFileMgr.h"
#include "Zo2DSFrameRef.h"
#include "Zo2DSLayer.h"
#include "ZoGUIActorRef.h"
#include "ZoGUIControl.h"
#include "ZoMathWrap.h"

namespace {

// From 2^23 on every float is whole already (and past 2^63 the cast would be undefined).
float RoundHalfAway(float v) {
    // Written as a negated range test so that NaN, which fails both comparisons, also returns here
    // and never reaches the cast.
    if (!(v > -8388608.0f && v < 8388608.0f)) return v;
    // The cast cuts toward zero, so half is added away from zero first: 2.5 becomes 3 and -2.5
    // becomes -3.
    return float(int64_t(v > 0.0f ? v + 0.5f : v - 0.5f));
}

// Inverted edges count as empty too, as do the zero-width results Intersect can give.
bool IsEmptyRect(const ZoRect& r) { return !(r.right > r.left && r.bottom > r.top); }

}  // namespace

// The tests are strict, so rectangles that merely touch are not rejected: a right edge of 10
// against a left edge of 10 gives a rectangle of zero width, not ZoRect::Empty. Callers that need
// an area must check for that.
ZoRect ZoGUIControl::Intersect(const ZoRect& a, const ZoRect& b) {
    if (a.right < b.left || a.left > b.right || a.bottom < b.top || a.top > b.bottom) {
        return ZoRect::Empty;
    }
    return ZoRect(std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                  std::min(a.bottom, b.bottom));
}

// Recomputes only while its dirty flag is set, and asks the parent chain in turn, so a change of
// position, scale or scroll must mark the flag here and in the descendants or they keep the old
// place.
const ZoVector2& ZoGUIControl::GetRenderRealPTAbs() const {
    if (mDirty[kCachePTAbs]) {
        ZoVector2 p = mRenderPT.ToReal(mAcceptPTLS);
        if (mParent) {
            const ZoVector2 parentScale = mParent->GetRenderRealScale();
            p = p * parentScale;
            // Scaling keeps the pivot point in place, so the top left corner moves. With a width
            // of 100, a parent scale of 2, an own scale of 0.5 and a pivot of 0.5, the 200 pixels
            // shrink to 100 and the corner moves right by 0.5 * 200 * 0.5 = 50.
            if (mScale != ZoVector2(1.0f, 1.0f) && mPivot != ZoVector2(0.0f, 0.0f)) {
                const ZoVector2 s = mRenderSZ.ToReal(mAcceptSZLS) * parentScale;
                p.x += RoundHalfAway(mPivot.x * s.x * (1.0f - mScale.x));
                p.y += RoundHalfAway(mPivot.y * s.y * (1.0f - mScale.y));
            }
        }
        // Subtracted after the parent's scale is applied, so the scroll offset counts in absolute
        // pixels.
        p -= mScrollOffset;
        if (mParent) {
            p += mParent->GetRenderRealPTAbs();
        }
        mRealPTAbs = p;
        mDirty[kCachePTAbs] = false;
    }
    return mRealPTAbs;
}

ZoVector2 ZoGUIControl::GetRenderRealScale() const {
    if (mDirty[kCacheScale]) {
        // Scales multiply down the tree: 0.5 under a parent of 2 gives 1.
        mRealScale = mParent ? mScale * mParent->GetRenderRealScale() : mScale;
        mDirty[kCacheScale] = false;
    }
    return mRealScale;
}

ZoVector3 ZoGUIControl::GetRenderRealAngle() const {
    if (mDirty[kCacheAngle]) {
        // An own angle replaces the inherited one and is not added to it: 10 under a parent turned
        // by 30 gives 10.
        if (mAngle != ZoVector3(0.0f, 0.0f, 0.0f)) {
            mRealAngle = mAngle;
        } else {
            mRealAngle = mParent ? mParent->GetRenderRealAngle() : ZoVector3(0.0f, 0.0f, 0.0f);
        }
        mDirty[kCacheAngle] = false;
    }
    return mRealAngle;
}

ZoColor ZoGUIControl::GetRenderRealColor() const {
    if (mDirty[kCacheColor]) {
        // A disabled control swaps its colour for gray but keeps its own mAlpha. The alpha stored
        // in mColor is overwritten either way.
        ZoColor c = mEnable ? mColor : ZoColor::Gray;
        c.a = mAlpha;
        if (mParent) {
            c = c * mParent->GetRenderRealColor();
        }
        mRealColor = c;
        mDirty[kCacheColor] = false;
    }
    return mRealColor;
}

ZoVector2 ZoGUIControl::GetRenderViewPivot() const {
    if (mDirty[kCachePivot]) {
        // The same test as in GetRenderRealAngle, so angle and pivot come from the same control:
        // the nearest one up the tree with an angle of its own. Its subtree thus turns as one
        // piece about one point. At x 100 with a real width of 200 and a pivot of 0.5, that point
        // is x 200.
        if (mAngle != ZoVector3(0.0f, 0.0f, 0.0f)) {
            // This fills the shared size cache as well, and uses it as it stands when it is
            // current.
            if (mDirty[kCacheSize]) {
                mRealSize = mRenderSZ.ToReal(mAcceptSZLS) * GetRenderRealScale();
                mDirty[kCacheSize] = false;
            }
            mViewPivot = GetRenderRealPTAbs() + mRealSize * mPivot;
        } else {
            mViewPivot = mParent ? mParent->GetRenderViewPivot() : ZoVector2(0.0f, 0.0f);
        }
        mDirty[kCachePivot] = false;
    }
    return mViewPivot;
}

ZoRect ZoGUIControl::GetOwnRealRTAbs() const {
    const ZoVector2 size = mRenderSZ.ToReal(mAcceptSZLS);
    const ZoVector2 scale = GetRenderRealScale();
    // The size is cut to whole pixels before scaling and again after it: 10.9 at scale 1.5 gives
    // 10 * 1.5 = 15, not 16.
    const int32_t width = ZoMathWrap::ToPixel(float(ZoMathWrap::ToPixel(size.x)) * scale.x);
    const int32_t height = ZoMathWrap::ToPixel(float(ZoMathWrap::ToPixel(size.y)) * scale.y);
    const ZoVector2& abs = GetRenderRealPTAbs();
    const int32_t left = ZoMathWrap::ToPixel(abs.x);
    const int32_t top = ZoMathWrap::ToPixel(abs.y);
    // Right and bottom are built from the cut corner plus the cut size, so a fractional position
    // never changes the width or height.
    return ZoRect(left, top, left + width, top + height);
}

const ZoRect& ZoGUIControl::GetClipedRealRTAbs() const {
    if (mDirty[kCacheClip]) {
        // A root, or a control that does not accept clipping, is bounded by its own rectangle
        // alone. In the other two cases the result is the area the ancestors allow and leaves out
        // the own rectangle, which is why HitTest intersects the two.
        if (!mParent || !mAcceptClip) {
            mClipRT = GetOwnRealRTAbs();
        } else if (mParentClip) {
            // Takes over the parent's clip unchanged, so the control may reach beyond the parent's
            // own rectangle.
            mClipRT = mParent->GetClipedRealRTAbs();
        } else {
            mClipRT = Intersect(mParent->GetOwnRealRTAbs(), mParent->GetClipedRealRTAbs());
        }
        mDirty[kCacheClip] = false;
    }
    return mClipRT;
}

bool ZoGUIControl::HitTest(const ZoVector2& point) const {
    // A turned control is never hit, whether the angle is its own or inherited.
    if (GetRenderRealAngle() != ZoVector3(0.0f, 0.0f, 0.0f)) {
        return false;
    }
    const ZoRect r = Intersect(GetOwnRealRTAbs(), GetClipedRealRTAbs());
    if (IsEmptyRect(r)) {
        return false;
    }
    const int32_t x = ZoMathWrap::ToPixel(point.x);
    const int32_t y = ZoMathWrap::ToPixel(point.y);
    // Right and bottom are exclusive: edges of 10 and 20 take pixels 10 to 19, so neighbours
    // sharing an edge never both claim a point.
    return r.left <= x && x < r.right && r.top <= y && y < r.bottom;
}

bool ZoGUIControl::HitMask(const ZoVector2&) const { return true; }

ZoGUIControl* ZoGUIControl::GetControlAtPosition(const ZoVector2& point) {
    // Front to back, so the topmost child wins. Children are asked before the own rectangle is
    // tested, so one lying outside it can still be found. The visible and enabled flags are
    // checked for children only; those of the starting control are up to the caller.
    for (ZoGUIControl* child : mChildren) {
        if (child->mVisible && child->mEnable) {
            if (ZoGUIControl* hit = child->GetControlAtPosition(point)) {
                return hit;
            }
        }
    }
    // Without mAcceptHits the control itself lets the point through to what lies behind, while its
    // children can still be hit.
    if (HitTest(point) && mAcceptHits && HitMask(point)) {
        return this;
    }
    return nullptr;
}

void ZoGUIControl::SetAcceptSZLS(bool accept) {
    if (accept == mAcceptSZLS) {
        return;
    }
    // Both sizes are read as pixels under the old mode before the flag flips, then written back in
    // the new mode, so the size on screen is kept while its units change.
    const ZoVector2 renderPixels = mRenderSZ.ToReal(mAcceptSZLS);
    const ZoVector2 clientPixels = mClientSZ.ToReal(mAcceptSZLS);
    mAcceptSZLS = accept;
    ZoGUIUnitVec2 render;
    ZoGUIUnitVec2 client;
    render.ToUnit(accept, renderPixels);
    client.ToUnit(accept, clientPixels);
    const bool clientChanged = client != mClientSZ;
    const bool renderChanged = render != mRenderSZ;
    // Both members are stored before either event goes out, so a handler never sees one size in
    // the old mode and one in the new.
    mClientSZ = client;
    mRenderSZ = render;
    ZoGUIEventArgs args(this, 0, 0);
    if (clientChanged) {
        OnClientSZChanged(args);
    }
    if (renderChanged) {
        OnRenderSZChanged(args);
    }
}

void ZoGUIControl::UpdateInvalid() { PerformLayout(); }

void ZoGUIControl::PerformLayout() {
    LayoutAlignHorz();
    LayoutAlignVert();
}

void ZoGUIControl::LayoutAlignHorz() {
    const ZoVector2 size = mRenderSZ.ToReal(mAcceptSZLS);
    const float left = float(mClientPD.left);
    // Widened to 64 bits so that the subtraction cannot overflow.
    const float right = float(int64_t(ZoMathWrap::ToPixel(size.x)) - mClientPD.right);
    // Iterates over a copy, because the change event below can reach application hooks that add or
    // remove children.
    const ControlList children = mChildren;
    for (ZoGUIControl* child : children) {
        if (child->mAlignHorz == 0) {
            continue;
        }
        float x = child->mRenderPT.ToReal(child->mAcceptPTLS).x;
        const float width = child->mRenderSZ.ToReal(child->mAcceptSZLS).x;
        switch (child->mAlignHorz) {
            case 1:
                x = left;
                break;
            case 2:
                // With a width of 200, padding of 10 on both sides and a child 50 wide, the inner
                // span is 10 to 190: centring gives 10 + (180 - 50) * 0.5 = 75, and alignment 3
                // gives 140.
                x = left + ((right - left) - width) * 0.5f;
                break;
            case 3:
                x = left + ((right - left) - width);
                break;
            default:
                break;
        }
        ZoGUIUnitVec2 unit;
        unit.ToUnit(child->mAcceptPTLS, ZoVector2(x, 0.0f));
        ZoGUIUnitVec2 position = child->mRenderPT;
        // Only this part of the position is replaced; y stays as it is for the vertical pass.
        position.x.k = unit.x.k;
        // A pass that moves nothing raises no event, so repeated layouts stay quiet.
        if (position != child->mRenderPT) {
            child->mRenderPT = position;
            ZoGUIEventArgs args(child, 0, 0);
            child->OnRenderPTChanged(args);
        }
    }
}

// Works like the horizontal pass but writes only y.k, so the two do not depend on each other's
// order.
void ZoGUIControl::LayoutAlignVert() {
    const ZoVector2 size = mRenderSZ.ToReal(mAcceptSZLS);
    const float top = float(mClientPD.top);
    const float bottom = float(int64_t(ZoMathWrap::ToPixel(size.y)) - mClientPD.bottom);
    const ControlList children = mChildren;
    for (ZoGUIControl* child : children) {
        if (child->mAlignVert == 0) {
            continue;
        }
        float y = child->mRenderPT.ToReal(child->mAcceptPTLS).y;
        const float height = child->mRenderSZ.ToReal(child->mAcceptSZLS).y;
        switch (child->mAlignVert) {
            case 1:
                y = top;
                break;
            case 2:
                // With a height of 100, a top padding of 20, no bottom padding and a child 30
                // high, this gives 20 + (80 - 30) * 0.5 = 45; alignment 3 gives 70.
                y = top + ((bottom - top) - height) * 0.5f;
                break;
            case 3:
                y = top + ((bottom - top) - height);
                break;
            default:
                break;
        }
        ZoGUIUnitVec2 unit;
        unit.ToUnit(child->mAcceptPTLS, ZoVector2(0.0f, y));
        ZoGUIUnitVec2 position = child->mRenderPT;
        position.y.k = unit.y.k;
        if (position != child->mRenderPT) {
            child->mRenderPT = position;
            ZoGUIEventArgs args(child, 0, 0);
            child->OnRenderPTChanged(args);
        }
    }
}

void ZoGUIControl::Convert() {
    ZoGUIEventArgs args(this, 0, 0);
    // A zero old size means there is no old geometry to take over, so the old position is ignored
    // as well.
    if (mOldSize != ZoVector2(0.0f, 0.0f)) {
        ZoGUIUnitVec2 position;
        position.ToUnit(mAcceptPTLS, mOldPosition);
        if (position != mRenderPT) {
            mRenderPT = position;
            OnRenderPTChanged(args);
        }
        ZoGUIUnitVec2 size;
        size.ToUnit(mAcceptSZLS, mOldSize);
        if (size != mRenderSZ) {
            mRenderSZ = size;
            OnRenderSZChanged(args);
        }
    }
    // A control without a parent becomes a template at the origin, whatever position was converted
    // above.
    if (!mParent) {
        mRenderPT = ZoGUIUnitVec2::Zero;
        mTemplate = true;
    }
    static const uint32_t kEvents[4] = {ZoGUIEvent_Show, ZoGUIEvent_Hide, ZoGUIEvent_MouseDown, ZoGUIEvent_MouseRise};
    for (int i = 0; i < 4; ++i) {
        const ZoOldActorRef& old = mOldAnim[i];
        // Either index at its default of -1 means that no animation was set for this event.
        if (old.mFile < 0 || old.mActor < 0) {
            continue;
        }
        if (old.mMode == 1) {
            AddFireAnim(new ZoGUIActorRef(uint32_t(old.mFile), uint32_t(old.mActor), kEvents[i], old.mDrawFrame != 0));
            continue;
        }
        // Press and release animations exist only as fire animations.
        if (i != kAnimShow && i != kAnimHide) {
            // The loop index doubles as the key set slot, which fits only for show and hide: index
            // 2 is the press event here but kAnimDead in mAnimData.
            continue;
        }
        Zo2DSActorFile* file =
            Zo2DSActorFileMgr::sInstance ? Zo2DSActorFileMgr::sInstance->GetFile(uint32_t(old.mFile)) : nullptr;
        const Zo2DSActor* actor = file ? file->GetActor(uint32_t(old.mActor)) : nullptr;
        // Nothing has been cleared yet, so a missing file, actor or layer leaves the existing key
        // set untouched.
        if (!actor || actor->mLayers.empty()) {
            continue;
        }
        // The lead layer carries the actor's own placement; an actor without one uses its first layer.
        const Zo2DSLayer* layer = actor->mLayers.front();
        for (const Zo2DSLayer* l : actor->mLayers) {
            if (l->mLead) {
                layer = l;
                break;
            }
        }
        // The key set is replaced as a whole so that every track keeps one value per key.
        ZoGUIActorKeyData& keys = mAnimData[i];
        keys.mFrame.clear();
        keys.mTrans.clear();
        keys.mScale.clear();
        keys.mAlpha.clear();
        keys.mColor.clear();
        keys.mAngle.clear();
        for (const Zo2DSFrameRef* key : layer->mKeyFrames) {
            // The time is stored for every key and the other tracks only when their flag is set,
            // so a track is either empty or as long as mFrame. Three keys with only mUseAlpha set
            // give three times, three alphas and no colours or positions.
            keys.mFrame.push_back(key->mTime);
            if (old.mUseAlpha) {
                keys.mAlpha.push_back(key->BColor.a);
            }
            if (old.mUseColor) {
                keys.mColor.push_back(key->BColor);
            }
            if (old.mUsePosition) {
                // Key positions are control positions, so they take the control's own unit mode.
                ZoGUIUnitVec2 position;
                position.ToUnit(mAcceptPTLS, ZoVector2(key->WorldTrans.x, key->WorldTrans.y));
                keys.mTrans.push_back(position);
            }
        }
    }
    const ControlList children = mChildren;
    for (ZoGUIControl* child : children) {
        child->Convert();
    }
}
