#pragma once

#include <cstdint>
#include <string>

// The screen this run pretends to be, as the device setting describes it.
struct ShellScreen {
    // 0 phone, 1 tablet, 2 any other kind of device.
    int32_t idiom = 0;
    // Pixels per point.
    float scale = 2.0f;
    // Height of the screen in points.
    float heightPoints = 480.0f;
};

// Chooses the screen from a setting: "phone", "phone-retina", "phone-tall", "tablet",
// "tablet-retina". False, and nothing changed, for any other name. Resets the cached device type.
bool SetScreenFromSetting(const std::string& name);
void SetScreen(const ShellScreen& screen);
const ShellScreen& GetScreen();

// The cached device type, 1 to 5 (0 while none could be determined).
int32_t GetDeviceType();
// Width and height in pixels of the current device type; nothing written for type 0.
void GetScreenSizeInPixels(float size[2]);
// (0, 0, width, height) of the current device type; nothing written for type 0.
void GetRenderRectInPixels(float rect[4]);
// point minus the render rectangle's origin, in place.
void ToGamePoint(float point[2]);
