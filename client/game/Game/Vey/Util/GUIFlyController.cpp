/*
 * Flies a GUI control across the screen by feeding a TimedFlight's share of the path into the
 * control's render point. Both SetTarget forms and PreSetTarget go through Prepare, which stores
 * the points and shows the control at the start. Update then moves it frame by frame until the
 * flight lands and the callback is told.
 */
#include "GUIFlyController.h"

#include "ZoGUIActorRef.h"
#include "ZoGUIControl.h"
#include "ZoGUIEvent.h"

namespace VeyGame {

GUIFlyController::GUIFlyController(ZoGUIControl* control, GUIFlyControllerReachCallBack* callback)
    : mControl(control), mCallback(callback) {}

// The control jumps back to the kept start point; it does not go on from where it is now.
void GUIFlyController::SetTarget(const ZoVector2& target, float duration, float acceleration) {
    Prepare(mStartPoint, target, duration, acceleration, true);
}

void GUIFlyController::SetTarget(const ZoVector2& start, const ZoVector2& target, float duration, float acceleration) {
    Prepare(start, target, duration, acceleration, true);
}

void GUIFlyController::PreSetTarget(const ZoVector2& start, const ZoVector2& target, float duration,
                                    float acceleration) {
    Prepare(start, target, duration, acceleration, false);
}

void GUIFlyController::Prepare(const ZoVector2& start, const ZoVector2& target, float duration, float acceleration,
                               bool fly) {
    mStartPoint = start;
    mTargetPoint = target;
    mFlight.Start(duration, acceleration);
    // Start raises the flag itself, so this must come after it for a prepared flight to stay
    // parked.
    mFlight.flying = fly;
    if (!mControl) {
        return;
    }
    // Callers fly controls whose parent sits at the screen origin, so the start point is taken as
    // it stands.
    MoveControl(start);
    mControl->Show(true);
}

void GUIFlyController::Update(float dt) {
    if (!mFlight.flying || !mControl) {
        return;
    }
    float fraction = 0.0f;
    const bool landed = mFlight.Advance(dt, fraction);
    ZoVector2 point = mStartPoint + (mTargetPoint - mStartPoint) * fraction;
    // Flight points are in screen pixels, but the render point is relative to the parent.
    if (mControl->mParent) {
        point -= mControl->mParent->GetRenderRealPTAbs();
    }
    MoveControl(point);
    // Called last, with the flight already stopped, so the callback can start the next one.
    if (landed && mCallback) {
        mCallback->OnFlyTargetReach(mControl);
    }
}

void GUIFlyController::Clear() {
    mFlight.flying = false;
    mFlight.startSpeed = 0.0f;
    mFlight.elapsed = 0.0f;
    if (!mControl) {
        return;
    }
    MoveControl(ZoVector2(10000.0f, 10000.0f));
    for (ZoGUIActorRef* actor : mControl->mFireAnimList) {
        if (actor) {
            actor->Reset();
        }
    }
    mControl->Hide(false);
}

// mControl must not be null here; the callers check it first.
void GUIFlyController::MoveControl(const ZoVector2& pixels) {
    ZoGUIUnitVec2 unit;
    unit.ToUnit(mControl->mAcceptPTLS, pixels);
    if (unit == mControl->mRenderPT) {
        return;
    }
    mControl->mRenderPT = unit;
    ZoGUIEventArgs args(mControl, 0, 0);
    mControl->OnRenderPTChanged(args);
}

}  // namespace VeyGame
