#pragma once

#include <cstdint>
#include <string>

#include "Core/Singleton.h"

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

    // Seconds a cached avatar is used without downloading it again.
    std::int32_t GetCacheLifetime() const { return mCacheLifetime; }
    void SetCacheLifetime(std::int32_t seconds) { mCacheLifetime = seconds; }

private:
    std::int32_t mCacheLifetime;
    std::string mFolder;
};

}  // namespace VeyGame
