#pragma once

#include <cstdint>
#include <mutex>
#include <string>

// What the camera stand-ins answer, as settings. Read from the environment on first use and after
// reset:
//   VEYGAME_CAMERAS       the cameras the device has: "front", "back", "front,back" or "none"
//                         (default "front,back");
//   VEYGAME_CAMERA_FRAME  the size of a live camera's frames, "WIDTHxHEIGHT" (default "640x480";
//                         sizes outside 1 to 4096 fall back to it);
//   VEYGAME_PHOTO_PICK    the image file the photo library "picks"; empty or absent: the player
//                         cancels the picker.
// Tests set any of them. Thread-safe.
class CameraSettings {
public:
    static constexpr int32_t kMaxFrameSide = 4096;

    static CameraSettings* Get();
    // Back to the environment's values.
    void reset();

    bool hasFrontCamera();
    bool hasBackCamera();
    int32_t frameWidth();
    int32_t frameHeight();
    std::string photoPick();

    void setCameras(bool front, bool back);
    // Sizes outside 1 to kMaxFrameSide are refused (false) and change nothing.
    bool setFrameSize(int32_t width, int32_t height);
    void setPhotoPick(const std::string& path);

    // "WIDTHxHEIGHT" into the two sizes; false for anything else or sizes out of range.
    static bool ParseFrameSize(const std::string& text, int32_t* width, int32_t* height);

private:
    CameraSettings() { reset(); }

    std::mutex mLock;
    bool mFront = true;
    bool mBack = true;
    int32_t mWidth = 640;
    int32_t mHeight = 480;
    std::string mPhotoPick;
};
