#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "LocalPlayerInfo.h"

namespace VeyGame {

// One boss map of the pet monster map: how many friends stand on it and who they are.
struct BossMapInfo {
    std::int32_t value = 0;
    std::vector<std::string> openIds;
};

// The friends on the boss maps. So far it holds what the pet monster map's replies would fill.
class BossMapSystem {
public:
    // The entry of a 1-based map id; a shared empty entry for an id without one.
    const BossMapInfo& GetBossMapInfoById(std::int32_t id) const;
    // A friend's entry on the boss maps; a shared empty entry for an unknown open id.
    LocalPlayerInfo* GetPlayerInfoByOpenId(const std::string& openId);

    void SetBossMapInfo(std::int32_t id, const BossMapInfo& info) { mMaps[id] = info; }
    void SetPlayerInfo(const LocalPlayerInfo& info) { mPlayers[info.openId] = info; }

private:
    std::map<std::int32_t, BossMapInfo> mMaps;
    std::map<std::string, LocalPlayerInfo> mPlayers;
};

}  // namespace VeyGame
