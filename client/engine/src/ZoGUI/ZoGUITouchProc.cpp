/*
 * Routes one finger's touches to the GUI control under it. A touch down stores the id and points,
 * hit-tests from the top modal window or the desktop, and makes the hit control the desktop's
 * catch control. Moves and the rise then go to the catch control wherever the finger is, and the
 * rise clears the catch and the id. A nonzero mTouchID is what marks a touch as tracked, so a move
 * or rise without an accepted down does nothing.
 */
#include "ZoGUITouchProc.h"

#include "ZoGUIDesktop.h"
#include "ZoGUIWindow.h"

const ZoRTTI ZoGUITouchProc::sRTTI("ZoGUITouchProc", &ZoObjectRef::sRTTI);

ZoGUITouchProc* ZoGUITouchProc::sInstance = nullptr;

namespace {

ZoGUIMouseEventArgs MouseArgs(ZoGUIControl* control, const ZoVector2& point) {
    ZoGUIMouseEventArgs args(control);
    args.mPoint = point;
    // Relative to the control's absolute position: a touch at (130, 50) on a control at (100, 40)
    // gives (30, 10).
    args.mLocalPoint = point - control->GetRenderRealPTAbs();
    return args;
}

}  // namespace

void ZoGUITouchProc::Init() {
    if (!sInstance) {
        sInstance = new ZoGUITouchProc();
    }
}

int ZoGUITouchProc::ShutDown() {
    ZoDeleteThis(sInstance);
    sInstance = nullptr;
    return 0;
}

ZoGUITouchProc::ZoGUITouchProc() : mEnable(true), mTouchID(0) {}

ZoGUITouchProc::~ZoGUITouchProc() = default;

const ZoRTTI* ZoGUITouchProc::GetRTTI() const { return &sRTTI; }

void ZoGUITouchProc::OnTouchDown(TouchID id, int32_t x, int32_t y, int32_t px, int32_t py) {
    if (!mEnable) {
        return;
    }
    if (mTouchID != 0) {
        // Passing mTouchID rather than id gets past the id check in OnTouchRise. The new finger is
        // not adopted; a further touch down is needed to start tracking again.
        OnTouchRise(mTouchID, int32_t(mCurrPoint.x), int32_t(mCurrPoint.y), int32_t(mPrevPoint.x),
                    int32_t(mPrevPoint.y));
        return;
    }
    ZoGUIDesktop* desktop = ZoGUIDesktop::sInstance;
    if (!desktop) {
        return;
    }
    // Stored before the hit test, so a finger that lands on nothing still counts as the tracked
    // touch until it rises.
    mTouchID = id;
    mCurrPoint = ZoVector2(float(x), float(y));
    mPrevPoint = ZoVector2(float(px), float(py));
    // Hit tests work on absolute points, also inside a modal window.
    ZoGUIControl* root = desktop->GetModalTop();
    if (!root) {
        root = desktop;
    }
    ZoGUIControl* hit = root->GetControlAtPosition(mCurrPoint);
    if (!hit) {
        return;
    }
    desktop->SetCatchCtrl(hit);
    ZoGUIMouseEventArgs args = MouseArgs(hit, mCurrPoint);
    hit->OnMouseDown(args);
}

ZoGUIControl* ZoGUITouchProc::Follow(TouchID id, int32_t x, int32_t y, int32_t px, int32_t py) {
    ZoGUIDesktop* desktop = ZoGUIDesktop::sInstance;
    if (!mEnable || mTouchID == 0 || id != mTouchID || !desktop) {
        return nullptr;
    }
    mCurrPoint = ZoVector2(float(x), float(y));
    mPrevPoint = ZoVector2(float(px), float(py));
    return desktop->GetCatchCtrl();
}

void ZoGUITouchProc::OnTouchMove(TouchID id, int32_t x, int32_t y, int32_t px, int32_t py) {
    if (ZoGUIControl* control = Follow(id, x, y, px, py)) {
        ZoGUIMouseEventArgs args = MouseArgs(control, mCurrPoint);
        control->OnMouseDrag(args);
    }
}

void ZoGUITouchProc::OnTouchRise(TouchID id, int32_t x, int32_t y, int32_t px, int32_t py) {
    if (!mEnable || mTouchID == 0 || id != mTouchID || !ZoGUIDesktop::sInstance) {
        return;
    }
    if (ZoGUIControl* control = Follow(id, x, y, px, py)) {
        ZoGUIMouseEventArgs args = MouseArgs(control, mCurrPoint);
        control->OnMouseRise(args);
        // The rise may have ended the desktop (a handler shutting the GUI down).
        if (ZoGUIDesktop::sInstance) {
            ZoGUIDesktop::sInstance->SetCatchCtrl(nullptr);
        }
    }
    // Reached without a catch control too, so a touch that hit nothing also frees the slot for the
    // next finger.
    mTouchID = 0;
    mCurrPoint = ZoVector2(0.0f, 0.0f);
    mPrevPoint = ZoVector2(0.0f, 0.0f);
}
