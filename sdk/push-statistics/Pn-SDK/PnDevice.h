#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "OqsValue.h"

// The remote-notification token: its text form and the keeping of the stored one. Main thread.
class PnDevice {
public:
    static PnDevice* getInstance();
    static PnDevice* For(OqsCopy copy);

    // The token bytes as lower-case hexadecimal text (nothing for no bytes). A different stored
    // token is first unregistered (with its own text in both requests); the new one is stored.
    std::optional<std::string> getDeviceToken(const std::optional<std::vector<uint8_t>>& token);
    std::optional<std::string> getLocalDeviceToken();

protected:
    explicit PnDevice(OqsCopy copy) : mCopy(copy) {}

private:
    OqsCopy mCopy;
};
