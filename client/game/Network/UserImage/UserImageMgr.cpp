#include "UserImageMgr.h"

#include "ubxFile.h"

namespace VeyGame {

void UserImageMgr::Init(const std::string& folder) {
    if (!mFolder.empty() || folder.empty()) return;
    mFolder = folder;
    char path[1024];
    if (ubxGetAppDirectory("/Library/Caches/", folder.c_str(), path, sizeof path) == 0) ubxCreateDirectories(path);
}

}  // namespace VeyGame
