#pragma once

#include "ZoMatrix4x4.h"
#include "ZoNode.h"
#include "ZoVector3.h"

// A node with a view and a projection matrix. One default 2D camera exists from ZoRender::Init
// to ZoRender::ShutDown; the renderer rebuilds its projection when the resolution changes.
// Its type record derives from "ZoRenderObject" directly, so type walks from a camera skip the node.
class ZoCamera : public ZoNode {
public:
    static const ZoRTTI sRTTI;

    ZoCamera();
    ~ZoCamera() override = default;

    const ZoRTTI* GetRTTI() const override;

    // The node's update, then the view matrix looking from the final position at the target point.
    void Update(float seconds) override;

    // Create the default 2D camera when there is none; delete it and clear the pointer.
    static void Init();
    static void ShutDown();

    const ZoMatrix4x4& GetViewMatrix() const { return mViewMatrix; }
    const ZoMatrix4x4& GetProjMatrix() const { return mProjMatrix; }

    // A point (not a direction) the camera looks at.
    ZoVector3 mTarget;
    ZoVector3 mUp;
    ZoMatrix4x4 mViewMatrix;
    ZoMatrix4x4 mProjMatrix;

    // Owned by the class; null before Init and after ShutDown.
    static ZoCamera* sDefault2DCamera;
};
