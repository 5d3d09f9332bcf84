#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

// Which camera, numbered as the phone's capture framework numbers device positions.
enum class CapturePosition : int32_t { kBack = 1, kFront = 2 };

// One captured frame: 8-bit BGRA pixels, rows top first, each row bytesPerRow bytes long (longer
// than width x 4: the capture pads its rows). Writable in place during the delegate's call.
struct CapturePixelBuffer {
    uint8_t* base = nullptr;
    int32_t width = 0;
    int32_t height = 0;
    int32_t bytesPerRow = 0;
};

// Receives the frames of a running capture, on the capture thread.
class VideoCaptureDelegate {
public:
    virtual ~VideoCaptureDelegate() = default;
    // The buffer is valid during the call only. videoOrientation is the connection's orientation
    // (1 portrait, 2 upside down, 3 and 4 the landscapes). The capture makes its next frame when the
    // call returns, so a delegate that holds the call drops no frame and gets no backlog.
    virtual void captureOutput(CapturePixelBuffer& buffer, int32_t videoOrientation) = 0;
};

// Stands in for the phone's video capture session on one camera: a capture thread ("cameraQueue")
// that fills frames of the size CameraSettings names with a moving test pattern and hands each to
// the delegate. Start and stop from one thread (the main thread).
class VideoCapture {
public:
    // Row padding of every frame, in bytes.
    static constexpr int32_t kRowPadding = 64;
    // The connection's orientation: the game runs in portrait.
    static constexpr int32_t kOrientation = 1;

    // Whether the device has that camera (CameraSettings).
    static bool deviceAvailable(CapturePosition position);

    explicit VideoCapture(CapturePosition position) : mPosition(position) {}
    // Stops the capture thread.
    ~VideoCapture();
    VideoCapture(const VideoCapture&) = delete;
    VideoCapture& operator=(const VideoCapture&) = delete;

    CapturePosition position() const { return mPosition; }
    // Starts the capture thread with the frame size of the settings. delegate is not owned and must
    // stay alive until stopRunning returns. False when already running or without that camera.
    bool startRunning(VideoCaptureDelegate* delegate);
    // Tells the thread to end and waits for it; a frame being delivered is finished first.
    void stopRunning();
    bool isRunning() const { return mThread.joinable(); }
    // Frames handed to the delegate so far.
    uint32_t framesDelivered() const { return mFrames.load(); }

    // The test pattern of frame number frame, in BGRA: the left half red, the right half blue, and
    // a white square of side height / 8 (at least 1) moving along the bottom edge, 4 pixels a frame.
    // Padding bytes are filled with 0x5A.
    static void DrawTestPattern(uint8_t* base, int32_t width, int32_t height, int32_t bytesPerRow, uint32_t frame);

private:
    void Run(int32_t width, int32_t height);

    CapturePosition mPosition;
    VideoCaptureDelegate* mDelegate = nullptr;
    std::atomic<bool> mStop{false};
    std::atomic<uint32_t> mFrames{0};
    std::thread mThread;
};
