/*
 * Keeps two maps filled from the server's record: achievement id to the open id that leads it, and
 * open id to that player's details. The result of GetOpenId is the key for GetAchPlayerInfo.
 * Refreshing merges into the maps, so keys absent from a new record keep their old values.
 */
#include "AchievementLeader.h"

#include <algorithm>
#include <cstring>

namespace VeyGame {

namespace {

constexpr std::int32_t kMaxLeaders = 31;
constexpr std::int32_t kMaxRows = 31;

// The text may fill all 64 bytes with no terminator, so the length is bounded by the array size.
std::string OpenIdText(const char (&text)[64]) { return std::string(text, strnlen(text, sizeof(text))); }

}  // namespace

void AchievementLeader::RefreshData(const PkgCS::CSAchievementLeader& record) {
    const std::int32_t leaders = std::clamp(record.leaderCount, 0, kMaxLeaders);
    for (std::int32_t i = 0; i < leaders; ++i) {
        const PkgCS::AchievementLeaderData& pair = record.leaders[i];
        LocalAchievementLeaderInfo& info = mLeaders[static_cast<int>(pair.achievementId)];
        info.achievementId = static_cast<std::int32_t>(pair.achievementId);
        info.openId = OpenIdText(pair.openId);
    }
    const std::int32_t rows = std::clamp(record.rowCount, 0, kMaxRows);
    for (std::int32_t i = 0; i < rows; ++i) {
        LocalPlayerInfo entry(record.rows[i]);
        mEntries[entry.openId] = entry;
    }
}

const std::string& AchievementLeader::GetOpenId(int achievementId) const {
    static const std::string kNone;
    auto it = mLeaders.find(achievementId);
    return it != mLeaders.end() ? it->second.openId : kNone;
}

const LocalPlayerInfo& AchievementLeader::GetAchPlayerInfo(const std::string& openId) const {
    auto it = mEntries.find(openId);
    return it != mEntries.end() ? it->second : LocalPlayerInfo::NullInfo;
}

}  // namespace VeyGame
