/*
 * Runs one picture source at a time, copies its pictures into a single palette texture and tells
 * the registered controls. OpenCamera sets the state and calls the platform hook; Update then
 * polls, and OnGainData uploads what arrives, shrinking it if needed. Controls find the result
 * through the shared fields: mCameraEnv and mKeepImage say whether to show it, the image size
 * which part of the texture to draw, and mImageSerial whether it changed. OnGainData drops
 * pictures while no source is open.
 */
#include "ZoGUICameraManager.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "Zo2DSTextureCache.h"
#include "ZoCommonTexture.h"
#include "ZoConfig.h"
#include "ZoGUICamera.h"
#include "ZoPixelFormat.h"
#include "ZoRectangle.h"
#include "ubxDebug.h"

namespace {

// The next power of two at or above value, at most ZoGUICameraManager::kMaxTextureSide; 0 for 0.
uint32_t TextureSide(float value) {
    // The fraction is dropped first, so 0.5 gives 0. 300 gives 512, and 3000 stops at 1024.
    const uint32_t side = value > 0.0f ? uint32_t(value) : 0u;
    if (side == 0) return 0;
    uint32_t p = 1;
    while (p < side && p < ZoGUICameraManager::kMaxTextureSide) p <<= 1;
    return std::min(p, ZoGUICameraManager::kMaxTextureSide);
}

ZoCommonTexture* PictureTexture(uint32_t index) {
    ZoTexturePaletteEx* palette = Zo2DSTextureCache::sInstance;
    return palette && index != ZoGUICameraManager::kNoTexture
               ? ZoDynamicCast<ZoCommonTexture>(palette->GetTexture(index))
               : nullptr;
}

}  // namespace

const ZoRTTI ZoGUICameraManager::sRTTI("ZoGUICameraManager", &ZoObjectRef::sRTTI);

ZoGUICameraManager* ZoGUICameraManager::sInstance = nullptr;

void ZoGUICameraManager::Init() {
    if (sInstance) return;
    sInstance = new ZoGUICameraManager();
    sInstance->OnCreate();
}

void ZoGUICameraManager::ShutDown() {
    if (!sInstance) return;
    // The hook runs while sInstance is still set; controls destroyed after this find it null and
    // skip unregistering.
    sInstance->OnDestroy();
    delete sInstance;
    sInstance = nullptr;
}

ZoGUICameraManager::ZoGUICameraManager()
    : mTextureID(kNoTexture),
      mTextureWidth(kMaxTextureSide),
      mTextureHeight(kMaxTextureSide),
      mImageWidth(0),
      mImageHeight(0),
      mCameraEnv(kEnvNone),
      mKeepImage(false),
      mImageSerial(-1),
      mImageArrived(false) {}

ZoGUICameraManager::~ZoGUICameraManager() = default;

const ZoRTTI* ZoGUICameraManager::GetRTTI() const { return &sRTTI; }

void ZoGUICameraManager::RegisterCamera(ZoGUICamera* camera) {
    if (!camera || std::find(mCameras.begin(), mCameras.end(), camera) != mCameras.end()) return;
    mCameras.push_back(camera);
}

void ZoGUICameraManager::UnregisterCamera(ZoGUICamera* camera) { mCameras.remove(camera); }

bool ZoGUICameraManager::OpenCamera(CameraEnv env, bool forget) {
    if (env != kEnvNone && mCameraEnv != kEnvNone) {
        mKeepImage = true;
        // Cleared before the close hook, so a picture handed over during the hook is refused by
        // OnGainData.
        mCameraEnv = kEnvNone;
        OnCameraClose();
    }
    // Checked after the close above: a refused source still leaves the earlier one closed, with
    // its picture kept.
    if (!WasCamAvailable(env)) return false;
    if (mTextureID == kNoTexture) CreateTexture();
    mCameraEnv = env;
    // A flag left from the last picture would make Update close a new library source before its
    // own picture came.
    mImageArrived = false;
    if (forget) {
        mKeepImage = false;
        mImageSerial = -1;
    }
    // Comes after mCameraEnv is set, because the hook reads it to choose what to start.
    OnCameraOpen();
    return true;
}

void ZoGUICameraManager::CloseCamera(bool keepImage) {
    // With no source open keepImage is ignored, so this cannot drop a picture kept earlier;
    // ResetCamera can.
    if (mCameraEnv == kEnvNone) return;
    mKeepImage = keepImage;
    mCameraEnv = kEnvNone;
    OnCameraClose();
}

void ZoGUICameraManager::ResetCamera() {
    if (mCameraEnv != kEnvNone) {
        mKeepImage = false;
        mCameraEnv = kEnvNone;
        OnCameraClose();
    }
    mImageSerial = -1;
    mImageArrived = false;
    for (ZoGUICamera* camera : mCameras) camera->Redraw();
}

void ZoGUICameraManager::CreateTexture() {
    ZoTexturePaletteEx* palette = Zo2DSTextureCache::sInstance;
    if (!palette) return;
    const uint32_t width = TextureSide(ZoConfig::mGUIDesktop.x);
    const uint32_t height = TextureSide(ZoConfig::mGUIDesktop.y);
    mTextureID = palette->GetCommonTextureID(width, height, ZoPixelFormat::RGBA8888);
    if (ZoCommonTexture* texture = PictureTexture(mTextureID)) {
        // OnGainData shrinks against these sizes, so they are read back from the texture itself.
        mTextureWidth = texture->GetWidth();
        mTextureHeight = texture->GetHeight();
    }
}

void ZoGUICameraManager::Update() {
    if (mCameraEnv == kEnvNone) return;
    OnDataPolling();
    if ((mCameraEnv == kEnvLibrary || mCameraEnv == kEnvSingle) && mImageArrived) {
        // Set with the close, so that controls go on showing the picture without an open source.
        mKeepImage = true;
        mCameraEnv = kEnvNone;
        OnCameraClose();
    }
}

void ZoGUICameraManager::OnGainData(unsigned char* pixels, uint32_t width, uint32_t height) {
    if (mCameraEnv == kEnvNone || !pixels) return;
    ZoCommonTexture* texture = PictureTexture(mTextureID);
    if (!texture) return;
    // The shrink divides by every one of these sizes.
    if (width == 0 || height == 0 || mTextureWidth == 0 || mTextureHeight == 0) {
        ubxLog("ZoGUICameraManager: a picture of %ux%u for a %ux%u texture is dropped", width, height, mTextureWidth,
               mTextureHeight);
        return;
    }
    if (width <= mTextureWidth && height <= mTextureHeight) {
        texture->Upload(ZoRect(0, 0, int32_t(width), int32_t(height)), pixels);
        mImageWidth = width;
        mImageHeight = height;
    } else {
        // The axis that exceeds the texture more sets the scale for both. A 2048x1024 picture for
        // a 1024x1024 texture has rx 2 and ry 1, and becomes 1024x512.
        const float rx = float(width) / float(mTextureWidth);
        const float ry = float(height) / float(mTextureHeight);
        uint32_t targetW = mTextureWidth;
        uint32_t targetH = mTextureHeight;
        if (rx > ry) {
            targetH = std::min(uint32_t(float(height) / rx), mTextureHeight);
        } else {
            targetW = std::min(uint32_t(float(width) / ry), mTextureWidth);
        }
        // A thin strip keeps at least one pixel of its short side.
        targetW = std::max(targetW, 1u);
        targetH = std::max(targetH, 1u);
        std::vector<unsigned char> shrunk(size_t(targetW) * targetH * 4);
        FilterData(width, height, pixels, targetW, targetH, shrunk.data());
        texture->Upload(ZoRect(0, 0, int32_t(targetW), int32_t(targetH)), shrunk.data());
        mImageWidth = targetW;
        mImageHeight = targetH;
    }
    // Lies between 0 and 999999, so it cannot be the -1 that means no picture.
    mImageSerial = std::rand() % 1000000;
    if (!mImageArrived) {
        // Set before the controls are told: a handler that opens a source again clears the flag,
        // and setting it afterwards would undo that.
        mImageArrived = true;
        // A copy: a control's handler may close the camera or destroy controls.
        const std::list<ZoGUICamera*> cameras = mCameras;
        for (ZoGUICamera* camera : cameras) {
            if (std::find(mCameras.begin(), mCameras.end(), camera) != mCameras.end()) {
                camera->OnCameraDone(kErrNone);
            }
        }
    }
}

void ZoGUICameraManager::FilterData(uint32_t srcWidth, uint32_t srcHeight, const unsigned char* src, uint32_t dstWidth,
                                    uint32_t dstHeight, unsigned char* dst) {
    if (srcWidth == 0 || srcHeight == 0 || dstWidth == 0 || dstHeight == 0 || !src || !dst) return;
    // 64 bits: the 16.16 products of large pictures do not fit 32.
    const uint64_t stepX = dstWidth > 1 ? ((uint64_t(srcWidth) << 16) - 0x10000u) / (dstWidth - 1) : 0;
    const uint64_t stepY = dstHeight > 1 ? ((uint64_t(srcHeight) << 16) - 0x10000u) / (dstHeight - 1) : 0;
    for (uint32_t i = 0; i < dstHeight; ++i) {
        // The step maps the last target pixel to the last source one at most. Going from 7 to 4
        // gives a step of exactly 2 and samples 0, 2, 4 and 6; at 6 the neighbour is clamped to 6
        // itself. A target side of 1 has step 0 and reads the first sample.
        const uint32_t sy = uint32_t((i * stepY) >> 16);
        const uint32_t sy1 = sy + 1 < srcHeight ? sy + 1 : sy;
        for (uint32_t j = 0; j < dstWidth; ++j) {
            const uint32_t sx = uint32_t((j * stepX) >> 16);
            const uint32_t sx1 = sx + 1 < srcWidth ? sx + 1 : sx;
            const unsigned char* p00 = src + (size_t(sy) * srcWidth + sx) * 4;
            const unsigned char* p10 = src + (size_t(sy) * srcWidth + sx1) * 4;
            const unsigned char* p01 = src + (size_t(sy1) * srcWidth + sx) * 4;
            const unsigned char* p11 = src + (size_t(sy1) * srcWidth + sx1) * 4;
            unsigned char* out = dst + (size_t(i) * dstWidth + j) * 4;
            for (int c = 0; c < 4; ++c) {
                // The weights add up to 8, hence the shift by 3; four samples of 255 give 2040 and
                // come out as 255 again.
                out[c] = (unsigned char)((4u * p00[c] + 2u * p10[c] + p01[c] + p11[c]) >> 3);
            }
        }
    }
}

void ZoGUICameraManager::OnCameraDone(CamErrCode code) {
    // mKeepImage is left alone, so cancelling a source opened without forget goes on showing a
    // picture kept before.
    if (code != kErrNone && mCameraEnv != kEnvNone) {
        mCameraEnv = kEnvNone;
        OnCameraClose();
    }
    const std::list<ZoGUICamera*> cameras = mCameras;
    for (ZoGUICamera* camera : cameras) {
        if (std::find(mCameras.begin(), mCameras.end(), camera) != mCameras.end()) camera->OnCameraDone(code);
    }
}
