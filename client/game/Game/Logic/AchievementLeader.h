#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "LocalPlayerInfo.h"
#include "RankRecords.h"

namespace VeyGame {

// Which friend leads one achievement.
struct LocalAchievementLeaderInfo {
    std::int32_t achievementId = 0;
    std::string openId;
};

// The friends leading each achievement, with their entries, for the achievement pages. Made and
// deleted with the player; filled by the hub from the achievement-leader record. Nothing is removed
// before the player goes.
class AchievementLeader {
public:
    AchievementLeader() = default;
    virtual ~AchievementLeader() = default;
    AchievementLeader(const AchievementLeader&) = delete;
    AchievementLeader& operator=(const AchievementLeader&) = delete;

    // Takes the record's leaders (a later record wins per achievement) and their entries.
    void RefreshData(const PkgCS::CSAchievementLeader& record);
    // The leader's open id; a shared empty text when the achievement has none.
    const std::string& GetOpenId(int achievementId) const;
    // The leader's entry, or LocalPlayerInfo::NullInfo.
    const LocalPlayerInfo& GetAchPlayerInfo(const std::string& openId) const;

private:
    std::map<int, LocalAchievementLeaderInfo> mLeaders;
    std::map<std::string, LocalPlayerInfo> mEntries;
};

}  // namespace VeyGame
