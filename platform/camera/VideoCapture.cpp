/*
 * Runs a thread that draws a test pattern into one buffer and passes it to the delegate by a
 * direct call, which sets the pace. startRunning fills in the delegate and the stop flag before
 * the thread exists, and stopRunning clears the delegate only after the join, so Run can read
 * mDelegate without a lock.
 */
#include "VideoCapture.h"

#include <cstring>

#include "CameraSettings.h"

bool VideoCapture::deviceAvailable(CapturePosition position) {
    CameraSettings* settings = CameraSettings::Get();
    return position == CapturePosition::kFront ? settings->hasFrontCamera() : settings->hasBackCamera();
}

VideoCapture::~VideoCapture() { stopRunning(); }

bool VideoCapture::startRunning(VideoCaptureDelegate* delegate) {
    if (isRunning() || !delegate || !deviceAvailable(mPosition)) return false;
    CameraSettings* settings = CameraSettings::Get();
    // Read once per start, so a changed frame size takes effect at the next startRunning.
    const int32_t width = settings->frameWidth();
    const int32_t height = settings->frameHeight();
    mDelegate = delegate;
    // Left true by an earlier stopRunning; without this a restarted thread would end before its
    // first frame.
    mStop = false;
    mThread = std::thread(&VideoCapture::Run, this, width, height);
    return true;
}

void VideoCapture::stopRunning() {
    if (!isRunning()) return;
    mStop = true;
    // Waits for a delegate call in progress, so stopRunning must not be called from captureOutput:
    // the thread would be joining itself.
    mThread.join();
    mDelegate = nullptr;
}

void VideoCapture::Run(int32_t width, int32_t height) {
    const int32_t bytesPerRow = width * 4 + kRowPadding;
    // One buffer serves the whole run; a delegate's changes in place are overwritten by the next
    // drawing.
    std::vector<uint8_t> frame(size_t(bytesPerRow) * size_t(height));
    uint32_t number = 0;
    while (!mStop) {
        DrawTestPattern(frame.data(), width, height, bytesPerRow, number++);
        CapturePixelBuffer buffer;
        buffer.base = frame.data();
        buffer.width = width;
        buffer.height = height;
        buffer.bytesPerRow = bytesPerRow;
        mDelegate->captureOutput(buffer, kOrientation);
        ++mFrames;
    }
}

void VideoCapture::DrawTestPattern(uint8_t* base, int32_t width, int32_t height, int32_t bytesPerRow, uint32_t frame) {
    if (!base || width < 1 || height < 1 || bytesPerRow < width * 4) return;
    const int32_t side = height / 8 > 0 ? height / 8 : 1;
    // Widened to 64 bits so the product cannot overflow. With width 40, frame 11 gives 44 % 40 =
    // 4.
    const int32_t squareLeft = int32_t((uint64_t(frame) * 4u) % uint64_t(width));
    for (int32_t y = 0; y < height; ++y) {
        uint8_t* row = base + size_t(y) * size_t(bytesPerRow);
        const bool squareRow = y >= height - side;
        for (int32_t x = 0; x < width; ++x) {
            uint8_t* p = row + size_t(x) * 4;
            // The square is cut off at the right edge and does not wrap: at 640x480 its side is
            // 60, and in frame 150 it starts at 600 and shows 40 columns.
            const bool inSquare = squareRow && x >= squareLeft && x < squareLeft + side;
            const bool left = x < width / 2;
            p[0] = inSquare || !left ? 255 : 0;  // blue
            p[1] = inSquare ? 255 : 0;           // green
            p[2] = inSquare || left ? 255 : 0;   // red
            p[3] = 255;
        }
        std::memset(row + size_t(width) * 4, 0x5A, size_t(bytesPerRow - width * 4));
    }
}
