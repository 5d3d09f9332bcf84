#pragma once

#include <cstdint>

#include "ZoGUICameraManager.h"
#include "ZoGUIControl.h"
#include "ZoGUITemplated.h"
#include "ZoMatrix4x4.h"
#include "ZoVector2.h"

class ZoGUITemplateStore;

// Shows the camera manager's picture scaled to cover the control (overflowing on one axis), moved
// with one finger and pinch-zoomed with two, and raises CameraDone (ZoGUICameraEventArgs) when the
// manager's source delivered its first picture or was cancelled. Registers with the manager for its
// whole life, so the manager must exist first. No layout properties of its own.
class ZoGUICamera : public ZoGUITemplated<ZoGUICamera, ZoGUIControl> {
public:
    static const ZoRTTI sRTTI;

    ZoGUICamera();
    ~ZoGUICamera() override;

    const ZoRTTI* GetRTTI() const override;
    static ZoGUIControl* NewControl();

    // This class's templates; the library neither loads nor clears them.
    static ZoGUITemplateStore& sTemplateStore();

    void Update(float seconds) override;
    void RenderBack() override;

    // Back to no pan and no zoom, then redrawn. Pages call it before opening a camera.
    void Reset();
    // Raises CameraDone with code through HandleEvent when the control and all its ancestors are
    // visible, then redraws.
    void OnCameraDone(ZoGUICameraManager::CamErrCode code);
    // The matrix placing the picture's source rectangle (in texture pixels) on the screen: the
    // cover scale times the zoom, centred in the control and moved by the pan offset. Stores the
    // cover scale in mBaseScale.
    ZoMatrix4x4 GetCameraTransform(const ZoRect& source);
    // Pans and pinches from the touch manager's gesture state; once a frame.
    void ProcessFingerAction();
    // Clamps the zoom and keeps the control's centre band covered by the picture.
    void ProcessBoundingLimitNew();

    ZoVector2 mOffset;     // screen pixels, from the control's centre
    ZoVector2 mBaseScale;  // cover scale of the last drawing
    ZoVector2 mZoom;
    float mMinZoom;
    float mMaxZoom;
    float mBoundRatio;
    int32_t mFingerMode;   // 0 idle, 1 panning, 2 zooming
    ZoVector2 mLastPoint;  // screen pixels
    float mLastDistance;   // pixels
    int32_t mLastSerial;

private:
    static bool Inside(const ZoRect& rect, const ZoVector2& point);
};
