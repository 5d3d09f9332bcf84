#pragma once

#include <string>
#include <vector>

// File helpers of the resource-update client. So far: listing a folder's files.
class RUFileUtility {
public:
    // Every entry below folder that is not a folder, as folder + "/" + name, in the order the
    // listing gives them; a sub-folder's files are inserted where it occurs. Links to folders are
    // not followed. A folder that cannot be opened gives an empty list.
    static std::vector<std::string> GenerateFileList(std::string folder);
};
