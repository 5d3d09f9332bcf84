#include "UserImageMgr.h"

#include "ZoGUIPicture.h"
#include "ZoGUIRemotePicture.h"
#include "ubxFile.h"

namespace VeyGame {

void UserImageMgr::Init(const std::string& folder) {
    if (!mFolder.empty() || folder.empty()) return;
    mFolder = folder;
    char path[1024];
    if (ubxGetAppDirectory("/Library/Caches/", folder.c_str(), path, sizeof path) == 0) ubxCreateDirectories(path);
}

}  // namespace VeyGame

namespace VeyGame {

void UserImageMgr::SetContent(AvatarCallback callback, const std::string& key, const std::string& url) {
    mContentRequests.push_back({callback, key, url});
    if (callback != nullptr && mCached.count(key) != 0) {
        callback(key.c_str(), int(key.size()));
    }
}

int UserImageMgr::setPic(const std::string& key, ZoGUIRemotePicture* user, ZoGUIPicture* placeholder) {
    const bool cached = mCached.count(key) != 0;
    ZoGUIControl* shown = cached ? static_cast<ZoGUIControl*>(user) : static_cast<ZoGUIControl*>(placeholder);
    ZoGUIControl* hidden =
        cached ? static_cast<ZoGUIControl*>(placeholder) : static_cast<ZoGUIControl*>(user);
    if (shown != nullptr) {
        shown->Show(false);
    }
    if (hidden != nullptr) {
        hidden->Hide(false);
    }
    return cached ? 1 : 0;
}

}  // namespace VeyGame
