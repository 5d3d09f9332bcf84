/*
 * Reports the device's machine identifier and whether it counts as weak. IsWeakDevice returns only
 * what SetWeakDeviceFlag stored, false before that, and does not consult the model list that
 * IsWeakModel matches exactly.
 */
#include "DeviceServices.h"

#include "DeviceSettings.h"

namespace {

bool gWeakDevice = false;

constexpr const char* kWeakModels[] = {"iPhone1,1", "iPhone1,2", "iPhone2,1", "iPod1,1",
                                       "iPod2,1",   "iPod3,1",   "iPod4,1",   "iPad1,1"};

}  // namespace

std::string DevicePlatform() { return DeviceSettings::Get()->machine(); }

bool IsWeakModel(const std::string& machine) {
    for (const char* model : kWeakModels) {
        if (machine == model) return true;
    }
    return false;
}

bool IsWeakDevice() { return gWeakDevice; }

void SetWeakDeviceFlag(bool weak) { gWeakDevice = weak; }
