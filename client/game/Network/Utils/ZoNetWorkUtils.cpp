/*
 * Turns the main queue's clock into seconds and the device's reachability into a network code.
 */
#include "ZoNetWorkUtils.h"

#include "DeviceSettings.h"
#include "MainQueue.h"

// For example, 1500000 microseconds become 1.5.
double ZoNetWorkUtils::GetCurTime() { return static_cast<double>(MainQueue::Get()->nowMicros()) / 1e6; }

int ZoNetWorkUtils::GetCurrentNetworkType() {
    switch (DeviceSettings::Get()->reachability()) {
        case DeviceSettings::kReachableViaWiFi:
            return 0;
        case DeviceSettings::kReachableViaWWAN:
            return 1;
        default:
            return -1;
    }
}
