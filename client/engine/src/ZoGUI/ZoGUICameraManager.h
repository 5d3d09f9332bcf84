#pragma once

#include <cstdint>
#include <list>

#include "ZoObjectRef.h"

class ZoGUICamera;

// Owns the one picture source that can be open at a time (front camera, back camera or photo
// library), the texture that receives its pictures and the list of camera controls. Pictures
// arrive through OnGainData as packed 8-bit RGBA. The platform hooks (WasCamAvailable,
// OnCameraOpen, OnCameraClose, OnDataPolling, OnCreate, OnDestroy, Save2Album) live in the
// platform file. Main thread only.
class ZoGUICameraManager : public ZoObjectRef {
public:
    static const ZoRTTI sRTTI;

    enum CameraEnv : int32_t { kEnvNone = 0, kEnvFront = 1, kEnvBack = 2, kEnvLibrary = 3, kEnvSingle = 4 };
    enum CamErrCode : int32_t { kErrNone = 0, kErrCancel = -1 };

    static constexpr uint32_t kNoTexture = 0xFFFFFFFFu;
    static constexpr uint32_t kMaxTextureSide = 1024;

    // Null outside Init .. ShutDown.
    static ZoGUICameraManager* sInstance;
    // Creates the manager unless it exists, then runs the OnCreate hook.
    static void Init();
    // The OnDestroy hook, then deletes the manager (not the controls) and clears sInstance.
    static void ShutDown();

    ZoGUICameraManager();
    ~ZoGUICameraManager() override;

    const ZoRTTI* GetRTTI() const override;

    // camera: not owned; registered once.
    void RegisterCamera(ZoGUICamera* camera);
    void UnregisterCamera(ZoGUICamera* camera);

    // Whether the platform can offer the source (platform hook).
    bool WasCamAvailable(CameraEnv env);
    // Opens env, closing an open source first (its picture kept). forget drops the previous
    // picture until a new one arrives. False, changing nothing else, when env is not available.
    bool OpenCamera(CameraEnv env, bool forget);
    // Stops the open source; keepImage keeps its last picture shown.
    void CloseCamera(bool keepImage);
    // Stops the open source, forgets the picture and redraws every camera control.
    void ResetCamera();
    // Takes the picture texture from the sprite texture palette (desktop size rounded up to powers
    // of two, at most 1024 a side).
    void CreateTexture();
    // Once a frame: lets the platform hand over what is waiting and closes a single-picture source
    // once its picture arrived. Nothing while no source is open.
    void Update();
    // A new picture: width x height pixels of red, green, blue and alpha bytes, rows packed; read
    // during the call only. Shrunk when larger than the texture.
    void OnGainData(unsigned char* pixels, uint32_t width, uint32_t height);
    // Shrinks src (srcWidth x srcHeight RGBA) into dst (dstWidth x dstHeight RGBA) with a 16.16
    // fixed-point step; each target byte weighs its top-left source sample 4, the right one 2 and
    // the two below 1 each. Nothing when a size is 0.
    static void FilterData(uint32_t srcWidth, uint32_t srcHeight, const unsigned char* src, uint32_t dstWidth,
                           uint32_t dstHeight, unsigned char* dst);
    // A non-zero code closes the open source; then every registered control is told.
    void OnCameraDone(CamErrCode code);
    // Hands an encoded picture (PNG or JPEG bytes) to the platform's photo album (platform hook).
    void Save2Album(unsigned char* data, uint32_t length);

    uint32_t mTextureID;
    uint32_t mTextureWidth;
    uint32_t mTextureHeight;
    uint32_t mImageWidth;
    uint32_t mImageHeight;
    CameraEnv mCameraEnv;
    bool mKeepImage;
    int32_t mImageSerial;
    bool mImageArrived;
    std::list<ZoGUICamera*> mCameras;  // not owned

private:
    // Platform hooks.
    void OnCameraOpen();
    void OnCameraClose();
    void OnDataPolling();
    void OnCreate();
    void OnDestroy();
};
