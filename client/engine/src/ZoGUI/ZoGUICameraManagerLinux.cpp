// The camera manager's platform hooks on Linux, over CameraUtilsWrapper and the camera stand-in.

#include "CameraUtilsWrapper.h"
#include "VideoCapture.h"
#include "ZoGUICameraManager.h"

bool ZoGUICameraManager::WasCamAvailable(CameraEnv env) {
    switch (env) {
        case kEnvLibrary:
            return true;
        case kEnvFront:
            return VideoCapture::deviceAvailable(CapturePosition::kFront);
        case kEnvBack:
            return VideoCapture::deviceAvailable(CapturePosition::kBack);
        default:
            return false;
    }
}

void ZoGUICameraManager::OnCameraOpen() {
    if (!gCameraUtilsWrapper) gCameraUtilsWrapper = new CameraUtilsWrapper();
    switch (mCameraEnv) {
        case kEnvFront:
            gCameraUtilsWrapper->StartCamera(CapturePosition::kFront);
            break;
        case kEnvBack:
            gCameraUtilsWrapper->StartCamera(CapturePosition::kBack);
            break;
        case kEnvLibrary:
            gCameraUtilsWrapper->StartImagePicker();
            break;
        default:
            break;
    }
}

void ZoGUICameraManager::OnCameraClose() {
    CameraUtilsWrapper* wrapper = gCameraUtilsWrapper;
    gCameraUtilsWrapper = nullptr;
    if (wrapper) wrapper->Release();
}

// Pictures wait on the capture thread until the main thread takes them here.
void ZoGUICameraManager::OnDataPolling() {
    if (gCameraUtilsWrapper) gCameraUtilsWrapper->Poll();
}

void ZoGUICameraManager::OnCreate() {}

// A source still open at the end would leave its capture thread running.
void ZoGUICameraManager::OnDestroy() { OnCameraClose(); }

void ZoGUICameraManager::Save2Album(unsigned char* data, uint32_t length) {
    CameraUtilsWrapper::Save2Album(data, length);
}
