#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "LocalPlayerInfo.h"
#include "RankRecords.h"

namespace VeyGame {

// The friends placed at one boss of the pet monster map. Boss ids count from 0 as the server sends
// them; -1 marks the shared invalid entry.
struct BossMapInfo {
    static const BossMapInfo s_InvalidInfo;

    BossMapInfo() = default;
    explicit BossMapInfo(const PkgCS::BossMapFriends& friends) { Parse(friends); }
    BossMapInfo(const BossMapInfo&) = default;
    BossMapInfo& operator=(const BossMapInfo&) = default;

    // Takes the record's boss id and count and appends its open ids (at most the record's five).
    virtual void Parse(const PkgCS::BossMapFriends& friends);
    bool IsValidInfo() const { return bossId != -1; }

    std::int32_t bossId = -1;
    std::int32_t count = 0;
    std::vector<std::string> openIds;
};

// The boss-map friends of the signed-in player: who stands at which boss, and an entry for every
// friend the server named so far (kept in order of first arrival). Nothing is removed while the
// player lives.
class BossMapSystem {
public:
    BossMapSystem() = default;
    virtual ~BossMapSystem() = default;
    BossMapSystem(const BossMapSystem&) = delete;
    BossMapSystem& operator=(const BossMapSystem&) = delete;

    // Stores each record under its boss id, replacing an earlier one; list holds count records.
    void RefreshBossMapInfo(int count, const PkgCS::BossMapFriends* list);
    // Adds the page's players not yet known and refreshes the known ones in place.
    void RefreshBossMapFriendInfo(const PkgCS::RankPage& page);

    // The entry of boss n counted from 1 (stored under n - 1); the invalid entry when none.
    const BossMapInfo& GetBossMapInfoById(std::int32_t n) const;
    // A friend's entry; a shared empty entry (never null) for an unknown open id.
    LocalPlayerInfo* GetPlayerInfoByOpenId(const std::string& openId);
    // The friends in order of their first arrival; the entries belong to the system.
    const std::vector<LocalPlayerInfo*>& GetArrivalOrder() const { return mOrder; }

    // Stores an entry directly, as the friend notification would.
    void SetBossMapInfo(std::int32_t bossId, const BossMapInfo& info) { mBosses[bossId] = info; }
    void SetPlayerInfo(const LocalPlayerInfo& info);

private:
    std::map<std::string, LocalPlayerInfo> mPlayers;
    std::vector<LocalPlayerInfo*> mOrder;
    std::map<std::int32_t, BossMapInfo> mBosses;
};

}  // namespace VeyGame
