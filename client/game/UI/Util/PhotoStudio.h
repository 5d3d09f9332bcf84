#pragma once

#include <cstdint>

#include "ControlLookup.h"

class ZoGUICamera;
class ZoGUIControl;

namespace VeyGame {

// The steps the pages' photo studios share: the device's cameras and photo library through the
// toolkit's camera manager, the sliding bars and the finger on the picture. Sources are the camera
// manager's (0 none, 1 front camera, 2 back camera, 3 photo library). Main thread only.
namespace PhotoStudio {

// Whether the device offers the source; false without a camera manager.
bool CameraAvailable(std::int32_t source);
// The front camera when there is one, else the back camera, else none.
std::int32_t FirstCameraSource();
// With one camera open and the other available, resets view (may be null) and opens the other;
// returns the source now open, or current when nothing changed.
std::int32_t SwitchCameraSource(ZoGUICamera* view, std::int32_t current);
// Resets view (may be null) and opens source when the device has it.
void OpenSource(ZoGUICamera* view, std::int32_t source);
// Show keys sliding the control from (its x, fromY) to its rest position at frames 0 and last (GUI
// animation frames), and hide keys back; positions in pixels of its parent. Null is ignored.
void SetSlideKeys(ZoGUIControl* control, std::uint32_t last, float fromY);
// Sets whether the control and all its descendants take touches; null is ignored.
void SetAcceptHitsRecur(ZoGUIControl* control, bool accept);
// Shows a sliding bar at once at the top of its parent (x kept), wherever its slide left it.
void ShowBarAtTop(ZoGUIControl* bar);
// Advances the running count-down (seconds) of a bar that hides by itself; once it passes limit
// the bar's hide animation plays and the count-down stops at 0. Nothing while it is not running.
void AdvanceBarCountdown(ZoGUIControl* bar, float seconds, float limit, float& countdown, bool& running);
// A bar that has slid in answers again: the photo bar's three buttons, the preview bar's two. Studio
// is the page's binder (both studios' descriptions name the bars and buttons alike); any other
// control changes nothing.
template <class Studio>
void EnableShownBar(const Studio& ui, const ZoGUIControl* shown) {
    if (shown == ui.pan_PhotoDown) {
        SetControlActive(ui.btn_AndroidOk, true);
        SetControlActive(ui.btn_AndroidCancel, true);
        SetControlActive(ui.btn_Androidchoose, true);
    } else if (shown == ui.pan_PreviewDown) {
        SetControlActive(ui.btn_Use, true);
        SetControlActive(ui.btn_ReCap, true);
    }
}

}  // namespace PhotoStudio
}  // namespace VeyGame
