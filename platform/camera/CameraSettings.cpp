/*
 * Keeps the camera answers in one shared object whose fields are read and written under a mutex.
 * The constructor calls reset, so the first Get reads the environment; later changes to the
 * environment show only after another reset. Values put in by the setters last until then.
 */
#include "CameraSettings.h"

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int32_t kDefaultWidth = 640;
constexpr int32_t kDefaultHeight = 480;

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

CameraSettings* CameraSettings::Get() {
    static CameraSettings settings;
    return &settings;
}

bool CameraSettings::ParseFrameSize(const std::string& text, int32_t* width, int32_t* height) {
    int w = 0;
    int h = 0;
    int used = 0;
    // %n stores how many characters were consumed and is not counted in the result, so trailing
    // text is caught: "640x480x2" converts two numbers but uses 7 of its 9 characters.
    if (std::sscanf(text.c_str(), "%dx%d%n", &w, &h, &used) != 2 || size_t(used) != text.size()) return false;
    // The outputs are written only after this check, so a failed parse leaves the caller's values
    // as they were.
    if (w < 1 || h < 1 || w > kMaxFrameSide || h > kMaxFrameSide) return false;
    *width = w;
    *height = h;
    return true;
}

void CameraSettings::reset() {
    std::lock_guard<std::mutex> guard(mLock);
    // Read directly and not through Env, because absent and empty differ here: absent means both
    // cameras, while an empty value, like "none", contains neither word and means no camera.
    const char* cameras = std::getenv("VEYGAME_CAMERAS");
    if (cameras) {
        const std::string list = cameras;
        mFront = list.find("front") != std::string::npos;
        mBack = list.find("back") != std::string::npos;
    } else {
        mFront = true;
        mBack = true;
    }
    // The defaults go in first; ParseFrameSize leaves them in place when it refuses the text.
    mWidth = kDefaultWidth;
    mHeight = kDefaultHeight;
    const std::string frame = Env("VEYGAME_CAMERA_FRAME");
    if (!frame.empty() && !ParseFrameSize(frame, &mWidth, &mHeight)) {
        std::fprintf(stderr, "VEYGAME_CAMERA_FRAME \"%s\" is not WIDTHxHEIGHT within 1 to %d; %dx%d is used\n",
                     frame.c_str(), kMaxFrameSide, kDefaultWidth, kDefaultHeight);
    }
    mPhotoPick = Env("VEYGAME_PHOTO_PICK");
}

bool CameraSettings::hasFrontCamera() {
    std::lock_guard<std::mutex> guard(mLock);
    return mFront;
}

bool CameraSettings::hasBackCamera() {
    std::lock_guard<std::mutex> guard(mLock);
    return mBack;
}

int32_t CameraSettings::frameWidth() {
    std::lock_guard<std::mutex> guard(mLock);
    return mWidth;
}

int32_t CameraSettings::frameHeight() {
    std::lock_guard<std::mutex> guard(mLock);
    return mHeight;
}

std::string CameraSettings::photoPick() {
    std::lock_guard<std::mutex> guard(mLock);
    return mPhotoPick;
}

void CameraSettings::setCameras(bool front, bool back) {
    std::lock_guard<std::mutex> guard(mLock);
    mFront = front;
    mBack = back;
}

bool CameraSettings::setFrameSize(int32_t width, int32_t height) {
    // Checked before locking, so a refused size changes neither field.
    if (width < 1 || height < 1 || width > kMaxFrameSide || height > kMaxFrameSide) return false;
    std::lock_guard<std::mutex> guard(mLock);
    mWidth = width;
    mHeight = height;
    return true;
}

void CameraSettings::setPhotoPick(const std::string& path) {
    std::lock_guard<std::mutex> guard(mLock);
    mPhotoPick = path;
}
