#pragma once

#include "PnDevice.h"

// The platform copy's token keeping ("com.ko.Pnq.sdk.token").
class PnqDevice : public PnDevice {
public:
    static PnqDevice* getInstance();

private:
    PnqDevice() : PnDevice(OqsCopy::kPlatform) {}
};
