#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "TempDataRoot.h"
#include "UserImageMgr.h"
#include "ZoTestGLContext.h"

// Gives key a decoded avatar in the manager's memory, as a finished download would: a small
// picture is written into a cache folder made for the call, decoded, and the folder removed.
inline bool AvatarInMemory(const std::string& key) {
    VeyGame::UserImageMgr* avatars = VeyGame::UserImageMgr::self;
    TempDataRoot root;
    if (avatars == nullptr || !root.Made()) return false;
    avatars->Init("");
    const std::vector<std::uint8_t> rgba(4 * 4 * 4, 0xC0);
    return ZoTestWritePNG(avatars->CacheFilePath(key, -1, ".png"), rgba.data(), 4, 4) &&
           avatars->StartExchange(key, ".png", 0);
}
