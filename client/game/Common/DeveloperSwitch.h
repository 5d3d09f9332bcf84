#pragma once

#include <string>

// Developer facilities switched on by marker files in the Documents folder ("EnableGMCmd",
// "EnablePVPF2F", "EnableBackupSvrCmd"). Markers count only in builds made with the developer-switch
// option (VEYGAME_DEVELOPER_SWITCHES: off in Release builds, on otherwise).
namespace VeyGame {

// True when this build honours developer markers.
bool DeveloperSwitchesBuilt();
// Path of the marker: home folder + "/Documents/" + "/" + name. Empty when the build ignores
// markers or the home folder cannot be had.
std::string DeveloperMarkerPath(const char* name);
// True when the build honours markers and the marker file can be opened for reading.
bool IsDeveloperMarkerOn(const char* name);

}  // namespace VeyGame
