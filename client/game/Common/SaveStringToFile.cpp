#include <string>

#include "AtomicFile.h"
#include "FileHandler.h"
#include "ZoFile.h"
#include "ubxFile.h"

namespace VeyGame {
namespace {

// The last folder that could be built; used again when building it fails later.
std::string gLocalDataFolder;

// The local-data folder, made when missing.
const std::string& LocalDataFolder() {
    char folder[512];
    if (ubxGetAppDirectory("/Library/Caches/", "LocalData/", folder, sizeof(folder)) == 0) {
        gLocalDataFolder = folder;
        ubxCreateDirectories(folder);
    }
    return gLocalDataFolder;
}

}  // namespace

int SaveOwnerOnlyStringToFile(const std::string& name, const std::string& text) {
    const std::string& folder = LocalDataFolder();
    if (!WriteFileAtomically(folder + name + ".txt", std::string(text.c_str()) + "\n", 0600)) return 0;
    return 1;
}

int SaveStringToFile(const std::string& name, const std::string& text) {
    LocalDataFolder();
    ZoFile file;
    if (file.Open(gLocalDataFolder + name + ".txt", ZoFile::kWrite, "/Library/Application Support/Upgrade/")) {
        file.WriteLine(std::string(text.c_str()));
        file.Close();
    }
    return 1;
}

}  // namespace VeyGame
