#include <string>

#include "FileHandler.h"
#include "ZoFile.h"
#include "ubxFile.h"

namespace VeyGame {
namespace {

// The last folder that could be built; used again when building it fails later.
std::string gLocalDataFolder;

}  // namespace

int SaveStringToFile(const std::string& name, const std::string& text) {
    char folder[512];
    if (ubxGetAppDirectory("/Library/Caches/", "LocalData/", folder, sizeof(folder)) == 0) {
        gLocalDataFolder = folder;
        ubxCreateDirectories(folder);
    }
    ZoFile file;
    if (file.Open(gLocalDataFolder + name + ".txt", ZoFile::kWrite, "/Library/Application Support/Upgrade/")) {
        file.WriteLine(std::string(text.c_str()));
        file.Close();
    }
    return 1;
}

}  // namespace VeyGame
