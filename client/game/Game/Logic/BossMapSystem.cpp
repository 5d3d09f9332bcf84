#include "BossMapSystem.h"

namespace VeyGame {

const BossMapInfo& BossMapSystem::GetBossMapInfoById(std::int32_t id) const {
    static const BossMapInfo kInvalid;
    auto it = mMaps.find(id);
    return it != mMaps.end() ? it->second : kInvalid;
}

LocalPlayerInfo* BossMapSystem::GetPlayerInfoByOpenId(const std::string& openId) {
    static LocalPlayerInfo sEmpty;
    auto it = mPlayers.find(openId);
    if (it != mPlayers.end()) {
        return &it->second;
    }
    sEmpty = LocalPlayerInfo();
    return &sEmpty;
}

}  // namespace VeyGame
