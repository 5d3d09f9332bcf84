#pragma once

#include <string>

namespace VeyGame {

// Whether a file of that path can be opened for reading; record writers use it so that a new
// record never lands in a file that already holds another play.
bool IsExistingFile(const std::string& path);

}  // namespace VeyGame
