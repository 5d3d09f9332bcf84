/*
 * Stores the friends listed for each boss and the details of players, from two separate server
 * records. RefreshBossMapInfo gives open ids per boss and RefreshBossMapFriendInfo gives player
 * rows; an open id from the first is the key for GetPlayerInfoByOpenId. Both merge by key, so
 * entries missing from a new record stay.
 */
#include "BossMapSystem.h"

#include <algorithm>
#include <cstring>

#include "ubxDebug.h"

namespace VeyGame {

const BossMapInfo BossMapInfo::s_InvalidInfo;

void BossMapInfo::Parse(const PkgCS::BossMapFriends& friends) {
    bossId = static_cast<std::int32_t>(friends.bossMapId);
    count = friends.openIdCount;
    // count keeps the number as sent, but at most five ids are taken: a count of 8 adds 5 to
    // openIds.
    const std::int32_t held = std::max(0, std::min<std::int32_t>(friends.openIdCount, 5));
    for (std::int32_t i = 0; i < held; ++i) {
        const char* id = friends.openIds[i];
        openIds.emplace_back(id, strnlen(id, sizeof(friends.openIds[i])));
    }
}

void BossMapSystem::RefreshBossMapInfo(int count, const PkgCS::BossMapFriends* list) {
    if (list == nullptr || count <= 0) {
        return;
    }
    for (int i = 0; i < count; ++i) {
        const BossMapInfo info(list[i]);
        mBosses[info.bossId] = info;
    }
}

void BossMapSystem::RefreshBossMapFriendInfo(const PkgCS::RankPage& page) {
    const std::int32_t rows = std::max(0, std::min<std::int32_t>(page.rowCount, 30));
    for (std::int32_t i = 0; i < rows; ++i) {
        const PkgCS::PlayerBaseInfo& row = page.rows[i];
        const char* id = row.base.openId;
        const std::string openId(id, strnlen(id, sizeof(row.base.openId)));
        auto found = mPlayers.find(openId);
        if (found == mPlayers.end()) {
            SetPlayerInfo(LocalPlayerInfo(row));
        } else {
            // Updating in place keeps the player's position and the pointer held in mOrder.
            found->second.Parse(row);
        }
    }
}

void BossMapSystem::SetPlayerInfo(const LocalPlayerInfo& info) {
    auto inserted = mPlayers.emplace(info.openId, info);
    if (inserted.second) {
        // The pointer stays good because the map does not move its elements on insertion; code
        // that removes a player must also drop it here.
        mOrder.push_back(&inserted.first->second);
    } else {
        inserted.first->second = info;
    }
}

const BossMapInfo& BossMapSystem::GetBossMapInfoById(std::int32_t n) const {
    // Pages count bosses from 1, the server from 0.
    const auto found = mBosses.find(n - 1);
    return found != mBosses.end() ? found->second : BossMapInfo::s_InvalidInfo;
}

LocalPlayerInfo* BossMapSystem::GetPlayerInfoByOpenId(const std::string& openId) {
    auto found = mPlayers.find(openId);
    if (found != mPlayers.end()) {
        return &found->second;
    }
    // Reset each time: a caller may have written into it.
    LocalPlayerInfo::NullInfo = LocalPlayerInfo();
    // Misses share this one record, so a pointer from an earlier miss sees the reset too.
    return &LocalPlayerInfo::NullInfo;
}

}  // namespace VeyGame
