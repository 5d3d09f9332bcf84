/*
 * Turns horizontal drags into page changes. Each drag event shifts all children and adds to
 * mDragSum, UpdateSelf runs the two clocks while the pointer is held inside, and the release
 * weighs travel and speed to pick the page given to SetCurrPage. That either slides the pages by
 * their own key controllers or leaves the placing to PerformLayout. Hidden children take no slot,
 * so mCurrPage counts visible children only.
 */
#include "ZoGUISwiper.h"

#include <tinyxml.h>

#include "ZoBinHelper.h"
#include "ZoGUIActorKeyCtrl.h"
#include "ZoGUIDesktop.h"
#include "ZoGUITemplateStore.h"
#include "ZoMathWrap.h"
#include "ZoXmlHelper.h"

const ZoRTTI ZoGUISwiper::sRTTI("ZoGUISwiper", &ZoGUIControl::sRTTI);

namespace {

const std::string kCurrPageFrame("CurrPageFrame");
const std::string kGrayPageFrame("GrayPageFrame");

// Seconds without movement after which the finger counts as resting and earlier movement no longer
// feeds a flick.
constexpr float kFlickIdle = 0.05f;
constexpr uint32_t kSlideSteps = 10;

// Positions are stored as units relative to mAcceptPTLS, so they are compared and set in pixels
// here. An unchanged position returns early and raises no change event.
void MoveTo(ZoGUIControl* child, const ZoVector2& pixels) {
    if (child->mRenderPT.ToReal(child->mAcceptPTLS) == pixels) {
        return;
    }
    child->mRenderPT.ToUnit(child->mAcceptPTLS, pixels);
    ZoGUIEventArgs args(child, 0, 0);
    child->OnRenderPTChanged(args);
}

}  // namespace

ZoGUISwiper::ZoGUISwiper() : mCurrPage(0), mDragSum(0.0f), mDragTime(0.0f), mIdleTime(0.0f), mCanMove(true) {}

ZoGUISwiper::~ZoGUISwiper() = default;

const ZoRTTI* ZoGUISwiper::GetRTTI() const { return &sRTTI; }

ZoGUIControl* ZoGUISwiper::NewControl() { return new ZoGUISwiper(); }

ZoGUITemplateStore& ZoGUISwiper::sTemplateStore() {
    static ZoGUITemplateStore store("ZoGUISwiper", &ZoGUISwiper::NewControl);
    return store;
}

void ZoGUISwiper::LoadXmlProperty(TiXmlNode* node) {
    ZoGUIControl::LoadXmlProperty(node);
    if (mTemplateLink) {
        return;
    }
    ZoXmlHelper::ImportValue(node, kCurrPageFrame, mCurrPageFrame);
    ZoXmlHelper::ImportValue(node, kGrayPageFrame, mGrayPageFrame);
}

void ZoGUISwiper::SaveXmlProperty(TiXmlNode* node) {
    ZoGUIControl::SaveXmlProperty(node);
    if (mTemplateLink) {
        return;
    }
    ZoXmlHelper::ExportValue(node, kCurrPageFrame, mCurrPageFrame);
    ZoXmlHelper::ExportValue(node, kGrayPageFrame, mGrayPageFrame);
}

bool ZoGUISwiper::LoadBinProperty(ZoStream* stream) {
    if (!ZoGUIControl::LoadBinProperty(stream)) {
        return false;
    }
    // Values carry no key in the stream, so the order and the template test must match
    // SaveBinProperty exactly.
    return mTemplateLink ||
           (ZoBinHelper::ImportValue(stream, mCurrPageFrame) && ZoBinHelper::ImportValue(stream, mGrayPageFrame));
}

void ZoGUISwiper::SaveBinProperty(ZoStream* stream) {
    ZoGUIControl::SaveBinProperty(stream);
    if (mTemplateLink) {
        return;
    }
    ZoBinHelper::ExportValue(stream, mCurrPageFrame);
    ZoBinHelper::ExportValue(stream, mGrayPageFrame);
}

// Only the two frames are copied; the current page and the drag state stay the target's own.
void ZoGUISwiper::CloningProperty(ZoGUIControl* control) {
    ZoGUIControl::CloningProperty(control);
    if (const ZoGUISwiper* source = ZoDynamicCast<ZoGUISwiper>(control)) {
        mCurrPageFrame = source->mCurrPageFrame;
        mGrayPageFrame = source->mGrayPageFrame;
    }
}

int32_t ZoGUISwiper::InnerW() const {
    const ZoVector2 size = mRenderSZ.ToReal(mAcceptSZLS);
    return ZoMathWrap::ToPixel(float(ZoMathWrap::ToPixel(size.x)) - float(mClientPD.right) - float(mClientPD.left));
}

int32_t ZoGUISwiper::InnerH() const {
    const ZoVector2 size = mRenderSZ.ToReal(mAcceptSZLS);
    return ZoMathWrap::ToPixel(float(ZoMathWrap::ToPixel(size.y)) - float(mClientPD.bottom) - float(mClientPD.top));
}

long ZoGUISwiper::GetPageCount() const {
    long n = 0;
    for (const ZoGUIControl* child : mChildren) {
        n += child->mVisible ? 1 : 0;
    }
    return n;
}

void ZoGUISwiper::PerformLayout() {
    const int32_t iw = InnerW();
    const ZoVector2 size(static_cast<float>(iw), static_cast<float>(InnerH()));
    // Starts far enough left that the current page lands on the left padding: page 2 with an inner
    // width of 300 and padding 10 starts at -590, and two steps later x is 10.
    float x = float(mClientPD.left) - float(mCurrPage) * float(iw);
    for (ZoGUIControl* child : mChildren) {
        if (!child->mVisible) {
            continue;
        }
        MoveTo(child, ZoVector2(x, float(mClientPD.top)));
        // The size is written only when it differs, which spares the page a needless size
        // notification on each layout.
        if (!(child->mRenderSZ.ToReal(child->mAcceptSZLS) == size)) {
            child->mRenderSZ.ToUnit(child->mAcceptSZLS, size);
            ZoGUIEventArgs args(child, 0, 0);
            child->OnRenderSZChanged(args);
        }
        x += float(iw);
    }
}

void ZoGUISwiper::OnRenderSZChanged(ZoGUIEventArgs& args) {
    ZoGUIControl::OnRenderSZChanged(args);
    PerformLayout();
}

void ZoGUISwiper::OnLoadChildren(ZoGUIEventArgs& args) {
    ZoGUIControl::OnLoadChildren(args);
    // Every loaded child is shown, so each one counts as a page from the start.
    for (ZoGUIControl* child : mChildren) {
        child->Show(true);
    }
}

void ZoGUISwiper::OnEventShow(ZoGUIEventArgs& args) {
    // Only a direct child changes the page count; it needs both a redraw for the dots and a new
    // layout to close or open its slot.
    if (args.mSender && args.mSender->mParent == this) {
        Redraw();
        Invalid();
    }
}

void ZoGUISwiper::OnEventHide(ZoGUIEventArgs& args) { OnEventShow(args); }

// Every visible page's controller gets this handler, so one slide can raise the event once per
// page, with that page as sender.
void ZoGUISwiper::OnPlaySwiperAnim(ZoGUIEventArgs& args) {
    ZoGUIAnimEventArgs anim(args.mSender, nullptr, ZoGUIEvent_SwiperChanged);
    HandleEvent(ZoGUIEvent_AnimPlay, anim);
}

void ZoGUISwiper::OnStopSwiperAnim(ZoGUIEventArgs& args) {
    ZoGUIAnimEventArgs anim(args.mSender, nullptr, ZoGUIEvent_SwiperChanged);
    HandleEvent(ZoGUIEvent_AnimStop, anim);
}

// Asking for the page already current raises no event but still slides, which is how a short drag
// springs back. The page is stored as given, so the caller must keep it in range.
void ZoGUISwiper::SetCurrPage(long page, bool animate) {
    if (page != mCurrPage) {
        mCurrPage = int32_t(page);
        ZoGUIEventArgs args(this, 0, 0);
        HandleEvent(ZoGUIEvent_SwiperChanged, args);
        // A handler that moved the swiper elsewhere (back to a page it allows) has laid out or
        // started its own slide; this one would leave the pages off the current page.
        if (page != mCurrPage) {
            return;
        }
    }
    if (!animate) {
        Invalid();
        return;
    }
    const int32_t iw = InnerW();
    float x = float(mClientPD.left) - float(page) * float(iw);
    for (ZoGUIControl* child : mChildren) {
        if (!child->mVisible) {
            continue;
        }
        // The target is worked out in a copy, so the page stays where the finger left it and the
        // slide starts from there.
        ZoGUIUnitVec2 target = child->mRenderPT;
        target.ToUnit(child->mAcceptPTLS, ZoVector2(x, float(mClientPD.top)));
        ZoGUIActorKeyData keys;
        keys.mSoft = true;
        keys.mFrame = {0u, kSlideSteps};
        keys.mTrans = {child->mRenderPT, target};
        ZoGUIActorKeyCtrlMove* ctrl = child->mAnimKeyCtrl;
        ctrl->Clear();
        ctrl->SetActorKeyVec(keys);
        ctrl->SetPlayHandler(new ZoGUIEventHandlerMem<ZoGUISwiper>(this, &ZoGUISwiper::OnPlaySwiperAnim));
        ctrl->SetStopHandler(new ZoGUIEventHandlerMem<ZoGUISwiper>(this, &ZoGUISwiper::OnStopSwiperAnim));
        ctrl->SetPlay(true);
        x += float(iw);
    }
}

void ZoGUISwiper::UpdateSelf(float seconds) {
    ZoGUIControl::UpdateSelf(seconds);
    const ZoGUIDesktop* desktop = ZoGUIDesktop::sInstance;
    // Climbs from the control holding the pointer to the root; time counts only if this swiper is
    // on that path, so a press on a button inside a page counts too.
    for (const ZoGUIControl* c = desktop ? desktop->GetCatchCtrl() : nullptr; c; c = c->mParent) {
        if (c == this) {
            mIdleTime += seconds;
            mDragTime += seconds;
            return;
        }
    }
}

bool ZoGUISwiper::Ignored(const ZoGUIControl* sender) const {
    const ZoGUIDesktop* desktop = ZoGUIDesktop::sInstance;
    if (!mCanMove || !sender || !desktop || (desktop->GetEventCtrl() && desktop->GetEventCtrl() != this) ||
        !sender->mDragHorz) {
        return true;
    }
    // A page still sliding blocks the finger, since its controller and a drag would both be
    // writing the same position. A false result also guarantees that sender and the desktop exist,
    // which both callers rely on.
    for (const ZoGUIControl* child : mChildren) {
        if (child->mAnimKeyCtrl->WasPlay()) {
            return true;
        }
    }
    return false;
}

void ZoGUISwiper::OnEventMouseDrag(ZoGUIEventArgs& args) {
    ZoGUIControl* sender = args.mSender;
    if (Ignored(sender)) {
        return;
    }
    ZoGUIControl* current = nullptr;
    long n = 0;
    for (ZoGUIControl* child : mChildren) {
        // The counter advances only for visible children, because the second test is skipped for
        // hidden ones.
        if (child->mVisible && n++ == mCurrPage) {
            current = child;
        }
    }
    const long pages = GetPageCount();
    float dx = sender->mCurrPoint.x - sender->mPrevPoint.x;
    const float pl = float(mClientPD.left);
    const float cx = current ? current->mRenderPT.ToReal(current->mAcceptPTLS).x : 0.0f;
    // Damping starts once the end page is already past the padding. With padding 10 and moves of
    // 8, the first page goes from 10 to 18 at full speed, then to 22.
    if ((dx > 0 && mCurrPage == 0 && current && cx > pl) || (dx < 0 && mCurrPage == pages - 1 && current && cx < pl)) {
        dx *= 0.5f;
    }
    // Rounds half away from zero, so 2.5 gives 3 and -2.5 gives -3. All children share this whole
    // step, which keeps the pages edge to edge.
    const int step = dx > 0 ? int(dx + 0.5f) : int(dx - 0.5f);
    for (ZoGUIControl* child : mChildren) {
        const ZoVector2 p = child->mRenderPT.ToReal(child->mAcceptPTLS);
        MoveTo(child, ZoVector2(p.x + float(step), p.y));
    }
    // Claims the gesture, so other swipers ignore it through their own Ignored test.
    ZoGUIDesktop::sInstance->SetEventCtrl(this);
    // The finger rested before this move, so the flick is measured anew and a slow drag beforehand
    // cannot dilute its speed.
    if (mIdleTime > kFlickIdle) {
        mDragSum = 0.0f;
        mDragTime = 0.0f;
    }
    mIdleTime = 0.0f;
    mDragSum += float(step);
}

void ZoGUISwiper::OnEventMouseRise(ZoGUIEventArgs& args) {
    ZoGUIControl* sender = args.mSender;
    if (Ignored(sender)) {
        return;
    }
    const long last = GetPageCount() - 1;
    const float travel = sender->mCurrPoint.x - sender->mDownPoint.x;
    const float half = float(ZoMathWrap::ToPixel(mRenderSZ.ToReal(mAcceptSZLS).x)) / 2.0f;
    // A speed needs some elapsed time to divide by and a finger that was still moving just before
    // release.
    const bool timed = mDragTime > 0.0f && mIdleTime < kFlickIdle;
    const float speed = timed ? mDragSum / mDragTime : 0.0f;
    long page = mCurrPage;
    // Either distance or speed is enough. At width 320 the limit is 160: a drag of only -24 in 0.1
    // s gives -240 per second and turns the page.
    if (travel < -half || (timed && speed < -half)) {
        page = page >= last ? last : page + 1;
        // Without pages last is -1, and this brings the result back to 0.
        page = page < 0 ? 0 : page;
    }
    // Tested separately from the case above, so a long drag left that ends in a flick right goes
    // from page 1 to 2 and back to 1.
    if (travel > half || (timed && speed > half)) {
        page = page - 1 > last ? last : page - 1;
        page = page < 0 ? 0 : page;
    }
    SetCurrPage(page, true);
    mDragSum = 0.0f;
    mDragTime = 0.0f;
    mIdleTime = 0.0f;
}

void ZoGUISwiper::RenderTail() {
    ZoGUIControl::RenderTail();
    const long n = GetPageCount();
    if (n < 1 || !mCurrPageFrame.GetFrame()) {
        return;
    }
    const ZoRect dot = mCurrPageFrame.GetFrameBounding();
    const int32_t dw = dot.Width();
    const int32_t dh = dot.Height();
    const ZoVector2 size = mRenderSZ.ToReal(mAcceptSZLS);
    const int32_t w = int32_t(size.x);
    const int32_t bottom = int32_t(size.y) - mClientPD.bottom;
    // Centres the row in the client width: width 320, padding 10 on both sides and three dots of
    // 16 give 10 + 252 / 2 = 136. The current frame's size spaces all dots, the gray ones
    // included.
    const int32_t x0 = mClientPD.left + ((w - mClientPD.right) - mClientPD.left - dw * int32_t(n)) / 2;
    for (int32_t i = 0; i < int32_t(n); ++i) {
        DrawFrame(ZoRect(x0 + i * dw, bottom - dh, x0 + (i + 1) * dw, bottom), ZoColor(1, 1, 1, 1),
                  i == mCurrPage ? mCurrPageFrame : mGrayPageFrame, 0);
    }
}
