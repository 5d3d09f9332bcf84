#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "PhotoPicker.h"
#include "VideoCapture.h"

class ZoPixelBuffer;

// The camera manager's platform side on Linux: drives the camera stand-in's capture and photo
// picker, turns each frame or picked photo into packed 8-bit RGBA and hands it to
// ZoGUICameraManager::OnGainData on the main thread, and saves pictures to the album.
//
// A live frame is converted on the capture thread, which then waits while the frame is handed
// over: the main thread takes it in Poll (the manager's OnDataPolling, once a frame), so the
// capture never runs ahead and the manager sees at most one frame at a time.
class CameraUtilsWrapper : public VideoCaptureDelegate, public PhotoPickerDelegate {
public:
    CameraUtilsWrapper();
    // Stops the capture and takes the picker away.
    ~CameraUtilsWrapper() override;
    CameraUtilsWrapper(const CameraUtilsWrapper&) = delete;
    CameraUtilsWrapper& operator=(const CameraUtilsWrapper&) = delete;

    // Starts a live capture on that camera; front-camera frames are mirrored left to right.
    bool StartCamera(CapturePosition position);
    // Stops the capture; no picture reaches the manager afterwards.
    void StopCamera();
    // Shows the photo picker; its answer comes in a later Poll.
    bool StartImagePicker();
    // Stops the wrapper and deletes it; from inside its own Poll (a handler closing the camera) the
    // deletion waits until Poll returns.
    void Release();
    // Main thread, once a frame: hands over the frame the capture thread holds, then lets the
    // picker answer.
    void Poll();
    // Tests: waits until the capture thread holds a converted frame; false when the wrapper stopped
    // (or nothing came within a generous failsafe).
    bool WaitForFrame();

    // Main thread: the picture reaches the manager while the wrapper runs.
    void OnGetCameraData(unsigned char* pixels, uint32_t width, uint32_t height);

    // The pixel work of a frame, in place: rows packed to width x 4 bytes, blue and red swapped,
    // and, when mirror, every row reversed pixel by pixel. Rows are packed whatever the
    // orientation: padded rows left in place would be read as pixels.
    static void AutoProcessSampleBuffer(CapturePixelBuffer& buffer, int32_t videoOrientation, bool mirror);
    // Any decoded image (grey, grey and alpha, RGB or RGBA, 8 bits) as packed RGBA; false for other
    // formats.
    static bool ToRGBA(ZoPixelBuffer& image, std::vector<unsigned char>* rgba);
    // Keeps the encoded picture in the album; nothing reports the result.
    static void Save2Album(const unsigned char* data, uint32_t length);

    // VideoCaptureDelegate, on the capture thread.
    void captureOutput(CapturePixelBuffer& buffer, int32_t videoOrientation) override;
    // PhotoPickerDelegate, on the main thread.
    void didFinishPickingImage(const std::string& path) override;
    void didCancel() override;

    // Read on the capture thread, written on the main thread.
    std::atomic<bool> m_running;
    std::unique_ptr<VideoCapture> captureSession;
    std::unique_ptr<PhotoPicker> picker;

private:
    std::mutex mLock;
    std::condition_variable mWake;
    CapturePixelBuffer mPending;  // valid while mHasPending
    bool mHasPending = false;
    bool mMirror = false;
    bool mInPoll = false;
    bool mReleased = false;
};

// The wrapper of the open source, owned by the manager's platform hooks; null while none is open.
extern CameraUtilsWrapper* gCameraUtilsWrapper;
