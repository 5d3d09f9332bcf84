#pragma once

#include <string>

// The machine identifier this run reports (setting; "linux" when none is set).
std::string DevicePlatform();
// True when machine is one of the weak models.
bool IsWeakModel(const std::string& machine);
// The weak-device flag the application delegate stored at launch.
bool IsWeakDevice();
void SetWeakDeviceFlag(bool weak);
