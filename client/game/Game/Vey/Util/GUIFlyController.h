#pragma once

#include "FlyActorRef.h"
#include "ZoVector2.h"

class ZoGUIControl;

namespace VeyGame {

// Told when a flown control reaches its target; pages implement it.
class GUIFlyControllerReachCallBack {
public:
    virtual ~GUIFlyControllerReachCallBack() = default;
    virtual void OnFlyTargetReach(ZoGUIControl* control) = 0;
};

// Moves one GUI control between two screen points in a fixed time along an accelerated path and
// tells the callback once, in the update in which it arrives. The owner calls Update every frame.
class GUIFlyController {
public:
    // Neither is owned; the callback may be null.
    GUIFlyController(ZoGUIControl* control, GUIFlyControllerReachCallBack* callback);
    virtual ~GUIFlyController() = default;

    // Flies from the start point kept from the previous call (the origin at first).
    void SetTarget(const ZoVector2& target, float duration, float acceleration);
    void SetTarget(const ZoVector2& start, const ZoVector2& target, float duration, float acceleration);
    // Prepares the same flight without starting it; a later one-point SetTarget starts it.
    void PreSetTarget(const ZoVector2& start, const ZoVector2& target, float duration, float acceleration);
    virtual void Update(float dt);
    // Stops without calling back; the control goes off screen, its animations rewind and it hides.
    void Clear();

    bool IsFlying() const { return mFlight.flying; }
    ZoGUIControl* GetControl() const { return mControl; }

    ZoGUIControl* mControl;                    // not owned
    GUIFlyControllerReachCallBack* mCallback;  // not owned
    ZoVector2 mStartPoint;
    ZoVector2 mTargetPoint;
    TimedFlight mFlight;

private:
    void Prepare(const ZoVector2& start, const ZoVector2& target, float duration, float acceleration, bool fly);
    // Moves the control's render point to pixels (relative to its parent).
    void MoveControl(const ZoVector2& pixels);
};

}  // namespace VeyGame
