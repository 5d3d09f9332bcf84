#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "Core/Singleton.h"

class ZoGUIPicture;
class ZoGUIRemotePicture;

namespace VeyGame {

// The avatar downloader and cache. So far it keeps only how long a cached avatar stays fresh,
// which the game base table sets.
class UserImageMgr : public Talum::Singleton<UserImageMgr> {
public:
    static constexpr std::int32_t kDefaultCacheLifetime = 86400;

    UserImageMgr() : mCacheLifetime(kDefaultCacheLifetime) {}

    // Creates the cache folder (under the caches folder) once; later calls do nothing.
    void Init(const std::string& folder);
    // Per-frame avatar work; so far only counted.
    void Update() { ++mUpdateCalls; }
    const std::string& GetFolder() const { return mFolder; }

    std::int32_t mUpdateCalls = 0;

    // Avatar traffic by network, printed by the game session's traffic log.
    std::uint32_t mCellSendBytes = 0;
    std::uint32_t mCellRecvBytes = 0;
    std::uint32_t mWifiSendBytes = 0;
    std::uint32_t mWifiRecvBytes = 0;

    // Seconds a cached avatar is used without downloading it again.
    std::int32_t GetCacheLifetime() const { return mCacheLifetime; }
    void SetCacheLifetime(std::int32_t seconds) { mCacheLifetime = seconds; }

    // Avatar requests. So far the downloads are recorded and the cache is the set of keys marked
    // cached; a cached avatar answers at once.
    using AvatarCallback = void (*)(const char* key, int size);
    struct ContentRequest {
        AvatarCallback callback;
        std::string key;
        std::string url;
    };
    // Queues the avatar download of key from url; calls callback at once when it is cached.
    void SetContent(AvatarCallback callback, const std::string& key, const std::string& url);
    // Shows the cached avatar of key in user and hides placeholder: 1; without one, 0 and
    // placeholder shown, user hidden. Either control may be null.
    int setPic(const std::string& key, ZoGUIRemotePicture* user, ZoGUIPicture* placeholder);
    void MarkCached(const std::string& key) { mCached.insert(key); }
    std::vector<ContentRequest> mContentRequests;

private:
    std::set<std::string> mCached;
    std::int32_t mCacheLifetime;
    std::string mFolder;
};

}  // namespace VeyGame
