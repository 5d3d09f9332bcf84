#pragma once

#include "ZoObjectRef.h"
#include "ZoRectangle.h"

// The blinking bar an edit box draws while it has the focus: on for a little more than half a
// second, then off as long. Owned by its edit box.
class ZoGUICaret : public ZoObjectRef {
public:
    ZoGUICaret();

    // rect: the bar in screen pixels.
    void SetCaretRT(const ZoRect& rect) { mCaretRT = rect; }
    // Shows the bar and restarts the blink.
    void Reset();
    // The blink: the phase flips once more than 0.5 s passed since the last flip.
    void Update(float seconds);
    // Draws the bar when shown; the caller sets the clipping.
    void Render();

    ZoRect mCaretRT;
    bool mShow;
    float mBlinkTime;
};
