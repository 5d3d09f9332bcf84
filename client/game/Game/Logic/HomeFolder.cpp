#include "HomeFolder.h"

#include <climits>
#include <vector>

#include "ubxFile.h"

namespace VeyGame {

bool GetHomeFolder(std::string& folder) {
    // The platform copies into a caller's buffer; one of the system's path limit holds any path
    // the file layer can open.
    std::vector<char> buffer(PATH_MAX + 1, '\0');
    if (ubxGetUserDirectory(nullptr, buffer.data(), buffer.size()) != 0) return false;
    folder.assign(buffer.data());
    return !folder.empty();
}

}  // namespace VeyGame
