/*
 * Holds the camera and sliding-bar steps that photo pages share. The functions keep no state of
 * their own: the open camera is known to the camera manager, and the count-down and its running
 * flag belong to the caller. A page picks a source, opens or switches it, and lets its bars slide
 * by the keys set here.
 */
#include "PhotoStudio.h"

#include <utility>

#include "ControlLookup.h"
#include "ZoGUICamera.h"
#include "ZoGUICameraManager.h"

namespace VeyGame {
namespace PhotoStudio {

namespace {

ZoGUICameraManager* StudioCameraManager() { return ZoGUICameraManager::sInstance; }

// A key position in the control's own units: fractions of the screen.
ZoGUIUnitVec2 StudioKeyPosition(const ZoGUIControl& control, float x, float y) {
    ZoGUIUnitVec2 unit;
    unit.ToUnit(control.mAcceptPTLS, ZoVector2(x, y));
    return unit;
}

}  // namespace

bool CameraAvailable(std::int32_t source) {
    return StudioCameraManager() != nullptr &&
           StudioCameraManager()->WasCamAvailable(static_cast<ZoGUICameraManager::CameraEnv>(source));
}

std::int32_t FirstCameraSource() {
    if (CameraAvailable(ZoGUICameraManager::kEnvFront)) return ZoGUICameraManager::kEnvFront;
    if (CameraAvailable(ZoGUICameraManager::kEnvBack)) return ZoGUICameraManager::kEnvBack;
    return ZoGUICameraManager::kEnvNone;
}

std::int32_t SwitchCameraSource(ZoGUICamera* view, std::int32_t current) {
    ZoGUICameraManager* cameras = StudioCameraManager();
    if (cameras == nullptr) return current;
    // The choice follows the camera the manager has open, not current, which is only the value
    // handed back. With neither the front nor the back camera open, other stays none and nothing
    // changes.
    std::int32_t other = ZoGUICameraManager::kEnvNone;
    if (cameras->mCameraEnv == ZoGUICameraManager::kEnvBack) other = ZoGUICameraManager::kEnvFront;
    if (cameras->mCameraEnv == ZoGUICameraManager::kEnvFront) other = ZoGUICameraManager::kEnvBack;
    if (other == ZoGUICameraManager::kEnvNone || !CameraAvailable(other)) return current;
    if (view != nullptr) view->Reset();
    cameras->OpenCamera(static_cast<ZoGUICameraManager::CameraEnv>(other), false);
    return other;
}

void OpenSource(ZoGUICamera* view, std::int32_t source) {
    // The view is reset even when the source turns out to be unavailable.
    if (view != nullptr) view->Reset();
    if (CameraAvailable(source))
        StudioCameraManager()->OpenCamera(static_cast<ZoGUICameraManager::CameraEnv>(source), false);
}

void SetSlideKeys(ZoGUIControl* control, std::uint32_t last, float fromY) {
    if (control == nullptr) return;
    // The present position is taken as the rest position, so call this while the control is not
    // displaced by a slide. With a rest y of 600 and a fromY of 800, show runs from 800 to 600 and
    // hide from 600 to 800.
    const ZoVector2 at = control->mRenderPT.ToReal(control->mAcceptPTLS);
    ZoGUIActorKeyData show;
    show.mFrame = {0, last};
    show.mTrans = {StudioKeyPosition(*control, at.x, fromY), StudioKeyPosition(*control, at.x, at.y)};
    ZoGUIActorKeyData hide = show;
    std::swap(hide.mTrans[0], hide.mTrans[1]);
    control->mAnimData[ZoGUIControl::kAnimShow] = show;
    control->mAnimData[ZoGUIControl::kAnimHide] = hide;
}

void SetAcceptHitsRecur(ZoGUIControl* control, bool accept) {
    if (control == nullptr) return;
    control->mAcceptHits = accept;
    for (ZoGUIControl* child : control->mChildren) SetAcceptHitsRecur(child, accept);
}

void ShowBarAtTop(ZoGUIControl* bar) {
    if (bar == nullptr) return;
    ShowControlIf(bar, true, true);
    const ZoVector2 at = bar->mRenderPT.ToReal(bar->mAcceptPTLS);
    ZoGUIUnitVec2 home;
    home.ToUnit(bar->mAcceptPTLS, ZoVector2(at.x, 0.0f));
    // A bar already at the top gets no change notification.
    if (home == bar->mRenderPT) return;
    bar->mRenderPT = home;
    ZoGUIEventArgs moved(bar, 0, 0);
    bar->OnRenderPTChanged(moved);
}

void AdvanceBarCountdown(ZoGUIControl* bar, float seconds, float limit, float& countdown, bool& running) {
    if (!running) return;
    countdown += seconds;
    // Reaching the limit exactly is not enough: with a limit of 3 and steps of 1, the bar hides on
    // the fourth step.
    if (countdown <= limit) return;
    if (bar != nullptr) bar->SetHideAnimPlay();
    running = false;
    countdown = 0.0f;
}

}  // namespace PhotoStudio
}  // namespace VeyGame
