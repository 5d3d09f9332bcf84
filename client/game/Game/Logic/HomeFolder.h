#pragma once

#include <string>

namespace VeyGame {

// The application's home folder (no trailing "/"), however long; false (folder untouched) when
// the platform cannot give one. The player's local files are read and written only below it.
bool GetHomeFolder(std::string& folder);

}  // namespace VeyGame
