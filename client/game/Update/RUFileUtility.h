#pragma once

#include <string>
#include <vector>

// File helpers of the resource-update client.
class RUFileUtility {
public:
    // Every entry below folder that is not a folder, as folder + "/" + name, in the order the
    // listing gives them; a sub-folder's files are inserted where it occurs. Links to folders are
    // not followed. A folder that cannot be opened gives an empty list.
    static std::vector<std::string> GenerateFileList(std::string folder);
    // True when path exists and is a folder.
    static bool DirExisted(std::string path);
    // The home folder, without a trailing "/"; empty when there is none.
    static std::string GetRootDir();
    // Creates root + "/" (unless folder starts with "/") + folder with all missing parents.
    static bool CreateFolderInRootDir(std::string root, std::string folder);
    // Removes the folder and everything in it; 0 on success, -1 when it cannot be opened or an
    // entry cannot be read. A symbolic link is removed itself, never followed.
    static int DeleteDirectoryRecusively(const std::string& path);
};
