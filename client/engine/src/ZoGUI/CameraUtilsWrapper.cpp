/*
 * Hands camera frames and picked photos to ZoGUICameraManager as tightly packed RGBA. A capture
 * thread converts each frame in captureOutput, publishes it in mPending and blocks until Poll has
 * passed it on or StopCamera gives up. mLock guards that hand-over and mWake signals both sides. A
 * picked photo is decoded and delivered directly, without the pending slot.
 */
#include "CameraUtilsWrapper.h"

#include <chrono>
#include <cstring>
#include <utility>

#include "PhotoAlbum.h"
#include "ZoGUICameraManager.h"
#include "ZoImageLoader.h"
#include "ZoPixelBuffer.h"
#include "ubxDebug.h"

CameraUtilsWrapper* gCameraUtilsWrapper = nullptr;

// m_running starts true and StopCamera clears it. Neither start method raises it again, so a
// wrapper delivers nothing after its first stop.
CameraUtilsWrapper::CameraUtilsWrapper() : m_running(true) {}

CameraUtilsWrapper::~CameraUtilsWrapper() {
    StopCamera();
    picker.reset();
}

bool CameraUtilsWrapper::StartCamera(CapturePosition position) {
    // Set before the session starts, because the capture thread reads it for every frame.
    mMirror = position == CapturePosition::kFront;
    captureSession.reset(new VideoCapture(position));
    return captureSession->startRunning(this);
}

void CameraUtilsWrapper::StopCamera() {
    {
        // The flag changes under the lock so that a waiter cannot test it, miss the notification
        // and then sleep: the wait in captureOutput has no timeout. The lock is dropped before
        // stopRunning because the capture thread needs it to leave its wait.
        std::lock_guard<std::mutex> guard(mLock);
        m_running = false;
    }
    // A capture thread waiting for its frame to be taken gives up now.
    mWake.notify_all();
    if (captureSession) captureSession->stopRunning();
    if (picker) picker->dismiss();
}

bool CameraUtilsWrapper::StartImagePicker() {
    picker.reset(new PhotoPicker());
    return picker->present(this);
}

void CameraUtilsWrapper::Release() {
    StopCamera();
    // A handler called from Poll may release the wrapper while Poll still uses its members, so the
    // delete is left to the end of Poll.
    if (mInPoll) {
        mReleased = true;
        return;
    }
    delete this;
}

void CameraUtilsWrapper::Poll() {
    mInPoll = true;
    std::unique_lock<std::mutex> lock(mLock);
    if (mHasPending) {
        // Only the description is copied; base still points at the capture side's pixels.
        // mHasPending stays true during the upload, which keeps the capture thread waiting and the
        // pixels in place.
        const CapturePixelBuffer frame = mPending;
        // A handler may call StopCamera, which takes mLock; holding the lock here would deadlock,
        // as std::mutex is not recursive.
        lock.unlock();
        // The capture thread keeps the frame while it is uploaded. Should a handler stop the
        // camera meanwhile, the frame is no longer read: the upload comes before any handler.
        OnGetCameraData(frame.base, uint32_t(frame.width), uint32_t(frame.height));
        lock.lock();
        mHasPending = false;
        mWake.notify_all();
    }
    lock.unlock();
    if (picker && !mReleased) picker->Poll();
    mInPoll = false;
    // Must stay the last statement, since no member may be touched after it. The lock is already
    // released, and the destructor takes it once more through StopCamera.
    if (mReleased) delete this;
}

bool CameraUtilsWrapper::WaitForFrame() {
    std::unique_lock<std::mutex> lock(mLock);
    // Returns early on a frame or a stop and gives up after ten seconds. The frame is not
    // consumed: a Poll has to follow to deliver it.
    mWake.wait_for(lock, std::chrono::seconds(10), [this] { return mHasPending || !m_running; });
    return mHasPending && m_running;
}

void CameraUtilsWrapper::OnGetCameraData(unsigned char* pixels, uint32_t width, uint32_t height) {
    if (m_running && ZoGUICameraManager::sInstance) ZoGUICameraManager::sInstance->OnGainData(pixels, width, height);
}

void CameraUtilsWrapper::captureOutput(CapturePixelBuffer& buffer, int32_t videoOrientation) {
    if (!m_running) return;
    AutoProcessSampleBuffer(buffer, videoOrientation, mMirror);
    std::unique_lock<std::mutex> lock(mLock);
    // Tested again because StopCamera may have run during the conversion, which is done outside
    // the lock so as not to hold up Poll.
    if (!m_running) return;
    mPending = buffer;
    mHasPending = true;
    mWake.notify_all();
    // Returning would give the buffer back to the capture side, so this waits until Poll has
    // finished with it or the camera stops.
    mWake.wait(lock, [this] { return !mHasPending || !m_running; });
    // After a stop the frame may be untaken; clearing the flag keeps a later Poll from reading a
    // buffer that has been given back.
    mHasPending = false;
}

void CameraUtilsWrapper::AutoProcessSampleBuffer(CapturePixelBuffer& buffer, int32_t, bool mirror) {
    const int32_t w = buffer.width;
    const int32_t h = buffer.height;
    if (!buffer.base || w < 1 || h < 1 || buffer.bytesPerRow < w * 4) return;
    const size_t rowBytes = size_t(w) * 4;
    if (size_t(buffer.bytesPerRow) != rowBytes) {
        // The target never lies after the source, so moving rows from the top is safe.
        for (int32_t row = 1; row < h; ++row) {
            std::memmove(buffer.base + size_t(row) * rowBytes, buffer.base + size_t(row) * size_t(buffer.bytesPerRow),
                         rowBytes);
        }
        buffer.bytesPerRow = int32_t(rowBytes);
    }
    uint8_t* p = buffer.base;
    const size_t total = rowBytes * size_t(h);
    // Swapping the first and third byte of each pixel turns BGRA into RGBA.
    for (size_t i = 0; i < total; i += 4) std::swap(p[i], p[i + 2]);
    if (mirror && w >= 2) {
        for (int32_t row = 0; row < h; ++row) {
            uint32_t* pixels = reinterpret_cast<uint32_t*>(buffer.base + size_t(row) * rowBytes);
            // Whole pixels are exchanged from both ends inwards: for width 5, 0 with 4 and 1 with
            // 3, while 2 stays.
            for (int32_t j = 0; j < w / 2; ++j) std::swap(pixels[j], pixels[w - 1 - j]);
        }
    }
}

bool CameraUtilsWrapper::ToRGBA(ZoPixelBuffer& image, std::vector<unsigned char>* rgba) {
    const uint32_t w = image.GetWidth();
    const uint32_t h = image.GetHeight();
    const uint8_t* src = image.mData;
    const uint32_t format = image.mFormat;
    uint32_t bytes = 0;
    switch (format) {
        case ZoPixelFormat::L8:
            bytes = 1;
            break;
        case ZoPixelFormat::LA88:
            bytes = 2;
            break;
        case ZoPixelFormat::RGB888:
            bytes = 3;
            break;
        case ZoPixelFormat::RGBA8888:
            bytes = 4;
            break;
        default:
            return false;
    }
    // The product is widened to 64 bits: 65536 x 65536 would wrap to 0 in 32 bits and let a short
    // buffer pass. On failure rgba is left untouched.
    if (!src || w == 0 || h == 0 || image.GetLevelSize(0) < uint64_t(w) * h * bytes) return false;
    rgba->resize(size_t(w) * h * 4);
    unsigned char* out = rgba->data();
    for (size_t i = 0; i < size_t(w) * h; ++i, src += bytes, out += 4) {
        switch (bytes) {
            case 1:
                out[0] = out[1] = out[2] = src[0];
                out[3] = 255;
                break;
            case 2:
                out[0] = out[1] = out[2] = src[0];
                out[3] = src[1];
                break;
            case 3:
                out[0] = src[0];
                out[1] = src[1];
                out[2] = src[2];
                out[3] = 255;
                break;
            default:
                std::memcpy(out, src, 4);
                break;
        }
    }
    return true;
}

void CameraUtilsWrapper::Save2Album(const unsigned char* data, uint32_t length) { PhotoAlbum::Save(data, length); }

void CameraUtilsWrapper::didFinishPickingImage(const std::string& path) {
    if (!m_running) return;
    ZoPixelBuffer* image = ZoImageLoader::sInstance ? ZoImageLoader::sInstance->ReadImageFile(path) : nullptr;
    std::vector<unsigned char> rgba;
    const bool read = image && ToRGBA(*image, &rgba);
    // The size is read before ZoDeleteThis ends the image; the pixels live on in rgba.
    const uint32_t w = image ? image->GetWidth() : 0;
    const uint32_t h = image ? image->GetHeight() : 0;
    ZoDeleteThis(image);
    if (!read) {
        // The page waits for an answer: an unreadable pick ends like a cancel.
        ubxLog("CameraUtilsWrapper: the picked photo %s cannot be read; taken as cancelled", path.c_str());
        if (ZoGUICameraManager::sInstance) ZoGUICameraManager::sInstance->OnCameraDone(ZoGUICameraManager::kErrCancel);
        return;
    }
    // rgba is freed on return, so the receiver must be done with the pixels when this call ends.
    OnGetCameraData(rgba.data(), w, h);
}

void CameraUtilsWrapper::didCancel() {
    if (m_running && ZoGUICameraManager::sInstance) {
        ZoGUICameraManager::sInstance->OnCameraDone(ZoGUICameraManager::kErrCancel);
    }
}
