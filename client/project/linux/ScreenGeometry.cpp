/*
 * Keeps one simulated screen and derives from it a device type, which picks a pixel size out of a
 * small table. Setting a screen clears the cached type, so the next question works it out afresh.
 * The size, rectangle and point functions each build on the one before, and an undetermined type
 * leaves the size and the rectangle unwritten.
 */
#include "ScreenGeometry.h"

namespace {

ShellScreen gScreen;
int32_t gDeviceType = 0;

struct TypeSize {
    float width;
    float height;
};
constexpr TypeSize kSizes[] = {{0, 0}, {320, 480}, {640, 960}, {768, 1024}, {1536, 2048}, {640, 1136}};

}  // namespace

bool SetScreenFromSetting(const std::string& name) {
    ShellScreen screen;
    if (name == "phone") {
        screen = {0, 1.0f, 480.0f};
    } else if (name == "phone-retina") {
        screen = {0, 2.0f, 480.0f};
    } else if (name == "phone-tall") {
        screen = {0, 2.0f, 568.0f};
    } else if (name == "tablet") {
        screen = {1, 1.0f, 1024.0f};
    } else if (name == "tablet-retina") {
        screen = {1, 2.0f, 1024.0f};
    } else {
        return false;
    }
    SetScreen(screen);
    return true;
}

void SetScreen(const ShellScreen& screen) {
    gScreen = screen;
    // 0 marks the type as not worked out; without this, the old screen's type would still be
    // answered.
    gDeviceType = 0;
}

const ShellScreen& GetScreen() { return gScreen; }

int32_t GetDeviceType() {
    if (gDeviceType != 0) {
        return gDeviceType;
    }
    if (gScreen.idiom == 1) {
        gDeviceType = gScreen.scale > 1.0f ? 4 : 3;
    } else if (gScreen.idiom == 0) {
        if (gScreen.scale <= 1.0f) {
            gDeviceType = 1;
        } else {
            gDeviceType = gScreen.heightPoints > 480.0f ? 5 : 2;
        }
    }
    // Any other kind of device stays undetermined and is asked again next time.
    return gDeviceType;
}

void GetScreenSizeInPixels(float size[2]) {
    const int32_t type = GetDeviceType();
    if (type < 1 || type > 5) {
        return;
    }
    // A tablet at scale 2 is type 4, and so 1536 by 2048.
    size[0] = kSizes[type].width;
    size[1] = kSizes[type].height;
}

void GetRenderRectInPixels(float rect[4]) {
    // Negative marks a size left unwritten, as the table holds no negative entry.
    float size[2] = {-1.0f, -1.0f};
    GetScreenSizeInPixels(size);
    if (size[0] < 0.0f) {
        return;
    }
    rect[0] = 0.0f;
    rect[1] = 0.0f;
    rect[2] = size[0];
    rect[3] = size[1];
}

void ToGamePoint(float point[2]) {
    float rect[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    GetRenderRectInPixels(rect);
    point[0] -= rect[0];
    point[1] -= rect[1];
}
