/*
 * Turns the current setting into at most one delegate call per Poll, reading the setting afresh
 * each time so that a change shows at the next Poll.
 */
#include "DeviceLocationService.h"

#include <cstdio>
#include <cstdlib>

std::string DeviceLocationService::Setting() const {
    if (mHasSetting) return mSetting;
    const char* value = std::getenv("VEYGAME_LOCATION");
    return value ? value : "";
}

bool DeviceLocationService::locationServicesEnabled() const { return Setting() != "off"; }

void DeviceLocationService::Poll() {
    if (!mUpdating || !mDelegate) return;
    const std::string setting = Setting();
    int code = 0;
    double longitude = 0.0;
    double latitude = 0.0;
    if (setting == "denied") {
        mDelegate->didFailWithError(kErrorDenied);
    } else if (std::sscanf(setting.c_str(), "error:%d", &code) == 1) {
        mDelegate->didFailWithError(code);
    } else {
        // Both numbers must read: "12.5" alone fills only longitude, so the pair is reset and 0,0
        // is reported.
        if (std::sscanf(setting.c_str(), "%lf,%lf", &longitude, &latitude) != 2) longitude = latitude = 0.0;
        mDelegate->didUpdateToLocation(longitude, latitude);
    }
}
