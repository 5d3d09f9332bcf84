#pragma once

#include <string>

namespace VeyGame {

// Whether a file of that path can be opened for reading (through the platform layer, no update
// folder): marker files, and record writers that must not append to another play's file.
bool IsExistingFile(const std::string& path);

}  // namespace VeyGame
