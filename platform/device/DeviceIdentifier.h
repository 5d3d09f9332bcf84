#pragma once

#include <string>

// Stands in for the device-identifier library: a random UUID text made once per kind and kept in an
// owner-only file under the data root ("Library/Identifiers/<kind>"), so it stays the same for every
// run that shares the data root. Nothing of the machine itself goes into it. Thread-safe.
class DeviceIdentifier {
public:
    static constexpr const char* kDevice = "device";
    static constexpr const char* kVendor = "vendor";

    // The identifier of that kind (made and stored on first use); empty when there is no data root
    // or the file can neither be read nor written.
    static std::string value(const std::string& kind = kDevice);
    // A fresh random UUID text in upper case (version 4).
    static std::string MakeUUID();
};
