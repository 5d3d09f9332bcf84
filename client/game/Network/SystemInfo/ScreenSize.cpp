/*
 * Asks the device for the screen's pixel size, reporting zero for both sides unless both are
 * positive; null is ignored.
 */
#include "ScreenSize.h"

#include "DeviceSettings.h"

void GetScreenSize(float* size) {
    if (size == nullptr) return;
    DeviceSettings* device = DeviceSettings::Get();
    const int width = device->screenWidthPixels();
    const int height = device->screenHeightPixels();
    const bool screen = width > 0 && height > 0;
    size[0] = screen ? float(width) : 0.0f;
    size[1] = screen ? float(height) : 0.0f;
}
