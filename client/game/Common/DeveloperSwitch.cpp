// Kept alone in its file: a test program builds it a second time with the switches off.
#include "DeveloperSwitch.h"

#include "FileExists.h"
#include "ubxFile.h"

#ifndef VEYGAME_DEVELOPER_SWITCHES
#define VEYGAME_DEVELOPER_SWITCHES 0
#endif

namespace VeyGame {

bool DeveloperSwitchesBuilt() { return VEYGAME_DEVELOPER_SWITCHES != 0; }

std::string DeveloperMarkerPath(const char* name) {
    if (!DeveloperSwitchesBuilt() || name == nullptr) {
        return std::string();
    }
    char home[256];
    if (ubxGetUserDirectory(nullptr, home, sizeof home) != 0) {
        return std::string();
    }
    return std::string(home) + "/Documents/" + "/" + name;
}

bool IsDeveloperMarkerOn(const char* name) {
    const std::string path = DeveloperMarkerPath(name);
    if (path.empty()) {
        return false;
    }
    return IsExistingFile(path);
}

}  // namespace VeyGame
