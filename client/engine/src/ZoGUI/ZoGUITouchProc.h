#pragma once

#include <cstdint>

#include "ZoObjectRef.h"
#include "ZoVector2.h"

class ZoGUIControl;

// Turns the shell's touches into the GUI's mouse events. It follows one touch at a time: the first
// finger down is hit-tested (inside the top modal window when one is open), the hit control takes
// the catch and gets a mouse down, and that finger's moves and rise go to the catch control.
// Other fingers are ignored; a second finger down ends the tracked touch.
class ZoGUITouchProc : public ZoObjectRef {
public:
    static const ZoRTTI sRTTI;
    // Null before Init and after ShutDown.
    static ZoGUITouchProc* sInstance;

    // The shell's touch id at its full width; 0 means no touch is tracked.
    using TouchID = uintptr_t;

    static void Init();
    static int ShutDown();

    ZoGUITouchProc();
    ~ZoGUITouchProc() override;

    const ZoRTTI* GetRTTI() const override;

    // Points are in game pixels; the previous point comes with each event.
    void OnTouchDown(TouchID id, int32_t x, int32_t y, int32_t px, int32_t py);
    void OnTouchMove(TouchID id, int32_t x, int32_t y, int32_t px, int32_t py);
    void OnTouchRise(TouchID id, int32_t x, int32_t y, int32_t px, int32_t py);

    bool mEnable;
    TouchID mTouchID;
    ZoVector2 mPrevPoint;
    ZoVector2 mCurrPoint;

private:
    // For the tracked touch (when enabled and a desktop exists): stores the points and returns the
    // catch control, which may be null. Null for any other touch.
    ZoGUIControl* Follow(TouchID id, int32_t x, int32_t y, int32_t px, int32_t py);
};
