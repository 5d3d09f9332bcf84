/*
 * Turns a node's final transform into a view matrix on each update and keeps the shared default 2D
 * camera.
 */
#include "ZoCamera.h"

const ZoRTTI ZoCamera::sRTTI("ZoCamera", &ZoRenderObject::sRTTI);

ZoCamera* ZoCamera::sDefault2DCamera = nullptr;

ZoCamera::ZoCamera() : mTarget(0.0f, 0.0f, -1.0f), mUp(0.0f, 1.0f, 0.0f) {}

const ZoRTTI* ZoCamera::GetRTTI() const { return &sRTTI; }

void ZoCamera::Update(float seconds) {
    ZoNode::Update(seconds);
    // Elements 12 to 14 are the matrix's translation, read after the node's update so the eye is
    // current.
    const ZoVector3 eye(mFinalMatrix.m[12], mFinalMatrix.m[13], mFinalMatrix.m[14]);
    mViewMatrix.LookAt(eye, mTarget, mUp);
}

void ZoCamera::Init() {
    if (!sDefault2DCamera) {
        sDefault2DCamera = new ZoCamera();
    }
}

void ZoCamera::ShutDown() {
    ZoDeleteThis(sDefault2DCamera);
    sDefault2DCamera = nullptr;
}
