// The control's per-frame update and its retained drawing.

#include <algorithm>

#include "TextureManager.h"
#include "Zo2DSFrame.h"
#include "Zo2DSRenderPool.h"
#include "Zo2DSRenderStep.h"
#include "Zo2DSRenderUtil.h"
#include "ZoCamera.h"
#include "ZoConfig.h"
#include "ZoGUIActorKeyCtrl.h"
#include "ZoGUIActorRef.h"
#include "ZoGUIControl.h"
#include "ZoGUIListBoxBase.h"
#include "ZoRender.h"

namespace {

// An exact test without tolerance, so even a tiny angle counts as turned.
bool IsZero(const ZoVector3& v) { return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f; }

// Inverted rectangles count as empty too, as an intersection of separate rectangles may give.
bool IsEmptyRect(const ZoRect& r) { return !(r.right > r.left && r.bottom > r.top); }

// Whether the walk of RenderList takes child: shown (or marked to show next while such controls
// are drawn) and not clipped away.
bool WalkTakes(const ZoGUIControl* child) {
    if (!child->mVisible && !(child->mShowsNext && ZoGUIControl::sDrawShownNext)) {
        return false;
    }
    return !IsEmptyRect(ZoGUIControl::Intersect(child->GetOwnRealRTAbs(), child->GetClipedRealRTAbs()));
}

// Whether a child that the walk takes lies within the view's height.
bool WithinViewHeight(const ZoGUIControl* child, float h) {
    const ZoRect& clip = child->GetClipedRealRTAbs();
    const float top = float(clip.top);
    const float bottom = float(clip.bottom);
    // Three cases: the top edge is in view, the bottom edge is in view, or the rectangle spans the
    // view. With h = 720, -50 to 30 passes by its bottom edge and -50 to 800 by the last case,
    // while 720 to 760 passes none.
    return (top >= 0.0f && top < h) || (bottom >= 0.0f && bottom < h) || (top < 1.0f && bottom >= h);
}

// Whether the walk of RenderList draws child.
bool WalkDraws(const ZoGUIControl* child, float h) { return WalkTakes(child) && WithinViewHeight(child, h); }

// Whether the 2D batch draws vertices where they stand: no entry translation or scale.
bool EntryPlain() {
    const Zo2DSRenderStep* step = Zo2DSRenderStep::sInstance;
    if (!step) {
        return true;
    }
    const ZoVector3& t = step->GetEntryLocalT();
    const ZoVector3& s = step->GetEntryWorldS();
    return IsZero(t) && s.x == 1.0f && s.y == 1.0f && s.z == 1.0f;
}

// Whether a pool element is an opaque quad with straight sides over the box [left, right] x
// [top, bottom].
bool OpaqueQuadOver(const Zo2DSRenderPool::RenderElem& e, float left, float top, float right, float bottom) {
    // A clipped quad is refused because its vertices may reach further than what is drawn.
    if (e.mKind != Zo2DSRenderPool::NA_QUAD || e.mClipOn) {
        return false;
    }
    float x0 = e.mVertices[0].x;
    float x1 = x0;
    float y0 = e.mVertices[0].y;
    float y1 = y0;
    for (const Zo2DSRenderPool::Vertex& v : e.mVertices) {
        if (v.a != 255) {
            return false;
        }
        x0 = std::min(x0, v.x);
        x1 = std::max(x1, v.x);
        y0 = std::min(y0, v.y);
        y1 = std::max(y1, v.y);
    }
    // Straight sides: every corner on both an outer column and an outer row, each corner once.
    int corners = 0;
    for (const Zo2DSRenderPool::Vertex& v : e.mVertices) {
        const bool column = v.x == x0 || v.x == x1;
        const bool row = v.y == y0 || v.y == y1;
        if (!column || !row) {
            return false;
        }
        // Bit 0 is top left, bit 1 top right, bit 2 bottom left and bit 3 bottom right. A proper
        // box sets 1 + 2 + 4 + 8 = 0xF. Two vertices on the same corner leave a bit unset, and a
        // quad of zero width sets only the right-hand bits, so both are refused.
        corners |= 1 << ((v.x == x1 ? 1 : 0) + (v.y == y1 ? 2 : 0));
    }
    return corners == 0xF && x0 <= left && y0 <= top && x1 >= right && y1 >= bottom;
}

// The pool, made when first asked for.
Zo2DSRenderPool* MadePool(Zo2DSRenderPool*& pool) {
    // The pointer is taken by reference, so the new pool is kept in the caller's member and later
    // calls return it.
    if (!pool) {
        pool = new Zo2DSRenderPool();
    }
    return pool;
}

// A pool not made yet has recorded nothing: one shared empty pool stands for it.
const Zo2DSRenderPool& ReadPool(const Zo2DSRenderPool* pool) {
    static const Zo2DSRenderPool kNone;
    return pool ? *pool : kNone;
}

void SetProjection(const ZoMatrix4x4& projection) {
    // Without a renderer or a camera the projection is left alone.
    ZoCamera* camera = ZoRender::sInstance ? ZoRender::sInstance->GetCamera() : nullptr;
    if (camera) {
        camera->mProjMatrix = projection;
    }
}

}  // namespace

// While set, drawing up to this control is skipped; Render clears it on reaching the cover, and
// drawing is normal from there on.
const ZoGUIControl* ZoGUIControl::sViewCover = nullptr;
bool ZoGUIControl::sDrawShownNext = false;

Zo2DSRenderPool* ZoGUIControl::BackPool() { return MadePool(mBackPool); }
Zo2DSRenderPool* ZoGUIControl::ForePool() { return MadePool(mForePool); }
Zo2DSRenderPool* ZoGUIControl::TailPool() { return MadePool(mTailPool); }
const Zo2DSRenderPool& ZoGUIControl::GetBackPool() const { return ReadPool(mBackPool); }
const Zo2DSRenderPool& ZoGUIControl::GetForePool() const { return ReadPool(mForePool); }
const Zo2DSRenderPool& ZoGUIControl::GetTailPool() const { return ReadPool(mTailPool); }

// Judges by the elements recorded earlier, so it answers false whenever these may differ from what
// the next drawing shows: a redraw is due, the control is turned or animated, the pool is invalid,
// or the batch moves or scales its vertices.
bool ZoGUIControl::CoversView() const {
    if (mRedraw || !IsZero(mAngle) || mAnimKeyCtrl->WasPlay() || !mFireAnimList.empty() || GetBackPool().WasInvalid() ||
        !EntryPlain()) {
        return false;
    }
    const ZoRender* render = ZoRender::sInstance;
    if (!render) {
        return false;
    }
    float left = 0.0f;
    float top = 0.0f;
    if (ZoCamera* camera = render->GetCamera()) {
        // The camera's translation gives the view's top left corner. With a camera at (100, 0) and
        // a resolution of 1280 x 720, a quad must cover 100 to 1380 by 0 to 720. One quad has to
        // do this alone; two halves side by side do not count.
        left = camera->GetFinalMatrix().m[12];
        top = camera->GetFinalMatrix().m[13];
    }
    const float right = left + float(render->GetResolutionW());
    const float bottom = top + float(render->GetResolutionH());
    for (const Zo2DSRenderPool::RenderElem* e : GetBackPool().GetElements()) {
        if (OpaqueQuadOver(*e, left, top, right, bottom)) {
            return true;
        }
    }
    return false;
}

// Finds the cover that is drawn last, so that the most drawing can be left out. Children are drawn
// over their parent's background and are therefore asked first. A turned or animated control gives
// up its whole subtree.
ZoGUIControl* ZoGUIControl::FindViewCover() const {
    if (!IsZero(mAngle) || mAnimKeyCtrl->WasPlay()) {
        return nullptr;
    }
    // The items of a list are drawn by the list's own walk.
    if (!ZoDynamicCast<ZoGUIListBoxBase>(const_cast<ZoGUIControl*>(this))) {
        const float h = ZoRender::sInstance ? float(ZoRender::sInstance->GetResolutionH()) : ZoConfig::mGUIDesktop.y;
        // The walk draws the children from the back of the list; the first ones come last.
        for (ZoGUIControl* child : mChildren) {
            // The same test as in RenderList. A cover that the walk does not reach would stay
            // pending and keep everything else from being drawn.
            if (!WalkDraws(child, h)) {
                continue;
            }
            if (ZoGUIControl* cover = child->FindViewCover()) {
                return cover;
            }
        }
    }
    // Reached when no child covers the view; for a list control it is the only candidate, since
    // its items are not searched.
    return CoversView() ? const_cast<ZoGUIControl*>(this) : nullptr;
}

// The order matters: animations and their reactions come first, then the layout if it became
// invalid, then the control's own step, then the children, which thus see their parent's updated
// layout.
void ZoGUIControl::Update(float seconds) {
    mAnimKeyCtrl->Update(seconds);
    if (!mFireAnimList.empty()) {
        // A copy: the stop and fire reactions may change the list.
        const std::list<ZoGUIActorRef*> anims = mFireAnimList;
        for (ZoGUIActorRef* anim : anims) {
            // The live list is checked before the actor is touched: a reaction to an earlier actor
            // may have removed this one, and the copy would still hold its pointer.
            if (std::find(mFireAnimList.begin(), mFireAnimList.end(), anim) == mFireAnimList.end() ||
                !anim->WasPlay()) {
                continue;
            }
            anim->Update(seconds);
            // Both results are taken before any reaction runs, because the stop reaction may
            // remove the actor. For the same reason the list is checked again before the fire
            // reaction.
            const bool over = anim->WasPlayOver();
            const bool fired = !anim->mEvents.empty();
            ZoGUIAnimEventArgs args(this, anim, anim->mFireEvent);
            if (over) {
                OnAnimStop(args);
            }
            if (fired && std::find(mFireAnimList.begin(), mFireAnimList.end(), anim) != mFireAnimList.end()) {
                OnAnimFire(args);
            }
        }
    }
    if (mInvalid) {
        UpdateInvalid();
        mInvalid = false;
    }
    UpdateSelf(seconds);
    // A copy, so that a child's update may change mChildren without breaking the loop. A child
    // added meanwhile gets its first update on the next call.
    const ControlList children = mChildren;
    for (ZoGUIControl* child : children) {
        // A hidden child is skipped with its whole subtree, so its animations stand still until it
        // is shown.
        if (child->mVisible) {
            child->Update(seconds);
        }
    }
}

void ZoGUIControl::UpdateSelf(float) {}

void ZoGUIControl::ZoomByGlobalCoef() {}

// Recorded elements are kept in three pools and submitted again on each call; they are recorded
// anew only when mRedraw is set. From bottom to top the order is background, fire animations,
// foreground, children, tail.
void ZoGUIControl::Render() {
    const float w = ZoRender::sInstance ? float(ZoRender::sInstance->GetResolutionW()) : ZoConfig::mGUIDesktop.x;
    const float h = ZoRender::sInstance ? float(ZoRender::sInstance->GetResolutionH()) : ZoConfig::mGUIDesktop.y;
    const ZoVector3 angle = GetRenderRealAngle();
    const ZoVector2 pivot = GetRenderViewPivot();
    const bool turned = !IsZero(mAngle);
    Zo2DSRenderStep* step = Zo2DSRenderStep::sInstance;
    Zo2DSRenderUtil* util = Zo2DSRenderUtil::sInstance;
    if (turned && step) {
        // Draws what is already queued under the old projection, since the projection change would
        // otherwise turn earlier controls as well.
        step->RenderImmediate();
        step->SetZTest(false);
        ZoMatrix4x4 projection;
        projection.Persp2D(w, h, 2048.0f, 4096.0f, pivot.x, pivot.y);
        SetProjection(projection);
    }
    // Reached while a cover is pending, this control is the cover or holds it: from the cover's
    // background on everything is drawn, and an ancestor's own drawing, all under it, is left out.
    if (sViewCover == this) {
        sViewCover = nullptr;
    }
    // RenderList passes over controls that neither are nor hold the pending cover, so this is true
    // just for the cover's ancestors. Their tail is still submitted, because it is drawn after the
    // children and lies above the cover.
    const bool covered = sViewCover != nullptr;
    const bool redraw = mRedraw;
    // Cleared before recording, so that a request for a redraw made by a handler below survives
    // until the next call.
    mRedraw = false;
    if (util) {
        util->SetCliped(mAcceptClip);
        util->SetClipRT(GetClipedRealRTAbs());
    }
    if (redraw && util) {
        Zo2DSRenderPool* back = BackPool();
        Zo2DSRenderPool* fore = ForePool();
        Zo2DSRenderPool* tail = TailPool();
        back->DelElement();
        fore->DelElement();
        tail->DelElement();
        ZoGUIEventArgs args(this, 0, 0);
        // Each part is recorded into its own pool, the control's drawing first and the event
        // handlers' after it, so handlers draw on top within the same part.
        util->SetRenderPool(back);
        RenderBack();
        HandleEvent(ZoGUIEvent_RenderBack, args);
        util->SetRenderPool(fore);
        RenderFore();
        HandleEvent(ZoGUIEvent_RenderFore, args);
        util->SetRenderPool(tail);
        RenderTail();
        HandleEvent(ZoGUIEvent_RenderTail, args);
        back->SetElementAngle(angle, pivot);
        fore->SetElementAngle(angle, pivot);
        tail->SetElementAngle(angle, pivot);
    }
    if (util) {
        util->SetCliped(false);
        // The drawing helper is shared; a pool left set here would collect what other code draws
        // next.
        util->SetRenderPool(nullptr);
    }
    if (!covered) {
        GetBackPool().AddElementToMgr();
        if (util) {
            // Fire animations have a clip switch of their own, separate from the one used for the
            // recorded parts.
            util->SetCliped(mFireAnimClip);
            util->SetClipRT(GetClipedRealRTAbs());
        }
        RenderAnim();
        if (util) {
            util->SetCliped(false);
        }
        GetForePool().AddElementToMgr();
    }
    RenderList();
    GetTailPool().AddElementToMgr();
    // Elements that are not valid yet are recorded again on the next call.
    if (GetBackPool().WasInvalid() || GetForePool().WasInvalid() || GetTailPool().WasInvalid()) {
        mRedraw = true;
    }
    if (turned && step) {
        const ZoVector3 t = step->GetEntryLocalT();
        const ZoVector3 s = step->GetEntryWorldS();
        step->SetEntryLocalT(ZoVector3(0.0f, 0.0f, 0.0f));
        step->SetEntryWorldS(ZoVector3(1.0f, 1.0f, 1.0f));
        ZoMatrix4x4 projection;
        // The entry translation and scale are moved into the projection for this draw, which is
        // why the step's own are set to neutral first. With w = 1280 and a scale of 2 the
        // projection is 640 wide, so the contents appear twice as large. A zero scale is treated
        // as 1 to avoid dividing by zero.
        projection.Persp2D(w / (s.x != 0.0f ? s.x : 1.0f), h / (s.y != 0.0f ? s.y : 1.0f), 2048.0f, 4096.0f,
                           t.x + pivot.x, t.y + pivot.y);
        SetProjection(projection);
        // Must come between the two projections: the turned elements have to be drawn before the
        // entry values, the depth test and the flat projection return for the controls that
        // follow.
        step->RenderImmediate();
        step->SetEntryLocalT(t);
        step->SetEntryWorldS(s);
        step->SetZTest(true);
        ZoMatrix4x4 ortho;
        ortho.Ortho2D(w, h, 0.0f, 1000.0f);
        SetProjection(ortho);
    }
}

void ZoGUIControl::RenderBack() {
    const ZoVector2 size = mRenderSZ.ToReal(mAcceptSZLS);
    const int32_t w = int32_t(size.x);
    const int32_t h = int32_t(size.y);
    // The rectangle is in the control's own coordinates; LocalMatrix places it on screen. With a
    // width of 200 and padding of 10 left and 20 right, the inner form runs from 10 to 180.
    const ZoRect rect = mDrawInner ? ZoRect(mClientPD.left, mClientPD.top, w - mClientPD.right, h - mClientPD.bottom)
                                   : ZoRect(0, 0, w, h);
    if (mDrawColor) {
        DrawColor(rect, ZoColor::White);
    }
    if (mDrawFrame) {
        for (const ZoGUIFrameRefWrap& frame : mBackFrames) {
            DrawFrame(rect, frame.mColor, frame.mFrame, mDrawAlign);
        }
    }
}

void ZoGUIControl::RenderFore() {}

void ZoGUIControl::RenderTail() {}

// Walks the children from last to first, so the first child in the list ends up on top.
// FindViewCover relies on this order.
void ZoGUIControl::RenderList() {
    const float h = ZoRender::sInstance ? float(ZoRender::sInstance->GetResolutionH()) : ZoConfig::mGUIDesktop.y;
    for (auto it = mChildren.rbegin(); it != mChildren.rend(); ++it) {
        ZoGUIControl* child = *it;
        if (child->mVisible) {
            // Once the child is visible, the mark for showing next has served its purpose.
            child->mShowsNext = false;
        }
        if (!WalkTakes(child)) {
            continue;
        }
        // A subtree drawn wholly before the pending cover is under it.
        if (sViewCover && child != sViewCover && !child->WasDescendant(sViewCover)) {
            continue;
        }
        if (!mParent && TextureManager::sInstance) {
            TextureManager::sInstance->SetCurrentRenderWindow(child->mName);
        }
        if (WithinViewHeight(child, h)) {
            child->Render();
        }
    }
}

void ZoGUIControl::RenderAnim() {
    if (mFireAnimList.empty()) {
        return;
    }
    const ZoVector2& position = GetRenderRealPTAbs();
    const float alpha = GetRenderRealColor().a;
    const float kx = ZoConfig::mOriDesktop.x != 0.0f ? ZoConfig::mGUIDesktop.x / ZoConfig::mOriDesktop.x : 1.0f;
    const float ky = ZoConfig::mOriDesktop.y != 0.0f ? ZoConfig::mGUIDesktop.y / ZoConfig::mOriDesktop.y : 1.0f;
    // With desktops of 1280 x 720 and 1920 x 900 the ratios are 1.5 and 1.25. A control that
    // stretches uses both; otherwise the smaller one, 1.25, serves both axes and keeps the actor's
    // proportions. An mFireAnimScale other than 1 replaces either result.
    float sx = mAcceptSZLS ? kx : std::min(kx, ky);
    float sy = mAcceptSZLS ? ky : std::min(kx, ky);
    if (mFireAnimScale != 1.0f) {
        sx = sy = mFireAnimScale;
    }
    for (ZoGUIActorRef* anim : mFireAnimList) {
        if (!anim->WasPlay()) {
            continue;
        }
        if (!mParent && TextureManager::sInstance) {
            TextureManager::sInstance->SetCurrentRenderWindow(mName);
        }
        // Set anew on each drawing, so a playing actor follows a control that moves.
        anim->LocalTrans = ZoVector3(position.x, position.y, 0.0f);
        anim->LocalScale = ZoVector3(sx, sy, 1.0f);
        anim->mLocalChanged = true;
        anim->Render(alpha);
    }
}

// Maps the control's coordinates to the screen: with scale 2 and position (100, 50), the point
// (10, 10) lands on (120, 70). The angle is not part of it; Render applies that to the recorded
// elements.
ZoMatrix4x4 ZoGUIControl::LocalMatrix() const {
    const ZoVector2 scale = GetRenderRealScale();
    const ZoVector2& position = GetRenderRealPTAbs();
    ZoMatrix4x4 m;
    m.m[0] = scale.x;
    m.m[5] = scale.y;
    m.m[12] = position.x;
    m.m[13] = position.y;
    return m;
}

void ZoGUIControl::DrawColor(const ZoRect& rect, const ZoColor& color) {
    if (!Zo2DSRenderUtil::sInstance) {
        return;
    }
    Zo2DSRenderUtil::sInstance->DrawRect(ZoVector2(float(rect.left), float(rect.top)),
                                         ZoVector2(float(rect.right), float(rect.bottom)), LocalMatrix(),
                                         color * GetRenderRealColor());
}

void ZoGUIControl::DrawFrame(const ZoRect& rect, const ZoColor& color, const ZoGUIFrameRef& frameRef, uint8_t align) {
    Zo2DSRenderUtil* util = Zo2DSRenderUtil::sInstance;
    Zo2DSFrame* frame = frameRef.GetFrame();
    if (!util || !frame) {
        return;
    }
    const ZoColor c = color * GetRenderRealColor();
    // Texture environment 1 modulates the frame by the colour; blending follows the images' own
    // alpha flags.
    constexpr uint32_t kTexEnv = 1;
    // A frame that accepts scaling is fitted to the rectangle by the helper, so align has no
    // effect on it.
    if (frame->mAcceptScale) {
        util->DrawFrameStrench(frame, rect, LocalMatrix(), c, kTexEnv, 0, 0, 0);
        return;
    }
    const ZoRect bounding = frame->GetBounding();
    const int32_t fw = bounding.Width();
    const int32_t fh = bounding.Height();
    const int32_t rw = rect.Width();
    const int32_t rh = rect.Height();
    // The frame's bounding box, not its origin, goes to the rectangle's corner: frames that are also
    // actor key frames are centred on their origin, and would otherwise show only their lower right
    // quarter. Frames drawn from their top-left corner have a bounding at (0, 0) and sit as before.
    ZoMatrix4x4 placement;
    // Alignment 0 stretches the frame to the rectangle, 1 centres it at its own size, and other
    // values leave it at the top left corner. An empty bounding box keeps a scale of 1 instead of
    // dividing by zero.
    if (align == 0) {
        placement.m[0] = fw != 0 ? float(rw) / float(fw) : 1.0f;
        placement.m[5] = fh != 0 ? float(rh) / float(fh) : 1.0f;
    }
    // For a bounding box from -32 to 32 stretched to a rectangle from 0 to 128, the scale is 2 and
    // the offset 0 - 2 * -32 = 64, so the left edge falls on -64 + 64 = 0.
    placement.m[12] = float(rect.left) - placement.m[0] * float(bounding.left);
    placement.m[13] = float(rect.top) - placement.m[5] * float(bounding.top);
    if (align == 1) {
        // Integer division keeps the offset on whole units: 101 against 64 gives 18. A frame
        // larger than the rectangle gets a negative offset and sticks out on both sides.
        placement.m[12] += float((rw - fw) / 2);
        placement.m[13] += float((rh - fh) / 2);
    }
    util->DrawFrame(frame, LocalMatrix() * placement, c, kTexEnv, 0, 0, 0);
}
