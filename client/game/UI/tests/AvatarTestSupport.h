#pragma once

#include <stdlib.h>

#include <cstdint>
#include <string>
#include <vector>

#include "UserImageMgr.h"
#include "ZoTestGLContext.h"
#include "ubxFile.h"

// Gives key a decoded avatar in the manager's memory, as a finished download would: a small
// picture is written into a cache folder made for the call, decoded, and the folder removed.
inline bool AvatarInMemory(const std::string& key) {
    VeyGame::UserImageMgr* avatars = VeyGame::UserImageMgr::self;
    char folder[] = "/tmp/veygame-avatar-XXXXXX";
    if (avatars == nullptr || mkdtemp(folder) == nullptr) return false;
    ubxSetUserDirectory(folder);
    avatars->Init("");
    const std::vector<std::uint8_t> rgba(4 * 4 * 4, 0xC0);
    const bool ok = ZoTestWritePNG(avatars->CacheFilePath(key, -1, ".png"), rgba.data(), 4, 4) &&
                    avatars->StartExchange(key, ".png", 0);
    ubxSetUserDirectory(nullptr);
    std::system((std::string("rm -rf '") + folder + "'").c_str());
    return ok;
}
