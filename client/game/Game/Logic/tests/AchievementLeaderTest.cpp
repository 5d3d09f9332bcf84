/*
 * Checks how AchievementLeader merges successive leader records and what it answers on a miss.
 * Each test builds a record, passes it to RefreshData and reads it back through two lookups:
 * achievement id to open id, and open id to player info.
 */
#include <cstring>
#include <memory>

#include <gtest/gtest.h>

#include "AchievementLeader.h"

namespace VeyGame {
namespace {

std::unique_ptr<PkgCS::CSAchievementLeader> Record(
    std::initializer_list<std::pair<std::uint32_t, const char*>> leaders) {
    auto record = std::make_unique<PkgCS::CSAchievementLeader>();
    record->construct();
    for (const auto& leader : leaders) {
        // Each pair fills both a leader entry and a player row under the same open id, so both
        // lookups can succeed.
        PkgCS::AchievementLeaderData& pair = record->leaders[record->leaderCount++];
        pair.achievementId = leader.first;
        std::strncpy(pair.openId, leader.second, sizeof(pair.openId) - 1);
        PkgCS::PlayerBaseInfo& row = record->rows[record->rowCount++];
        std::strncpy(row.base.openId, leader.second, sizeof(row.base.openId) - 1);
    }
    return record;
}

TEST(AchievementLeaderTest, ALaterRecordWinsAndNothingIsForgotten) {
    AchievementLeader leaders;
    leaders.RefreshData(*Record({{5, "FRIEND01"}, {7, "FRIEND02"}}));
    leaders.RefreshData(*Record({{5, "FRIEND03"}}));
    EXPECT_EQ("FRIEND03", leaders.GetOpenId(5));
    EXPECT_EQ("FRIEND02", leaders.GetOpenId(7));
    EXPECT_EQ("FRIEND03", leaders.GetAchPlayerInfo("FRIEND03").openId);
    EXPECT_EQ("FRIEND01", leaders.GetAchPlayerInfo("FRIEND01").openId);  // entries stay
}

TEST(AchievementLeaderTest, AnAchievementWithoutLeaderGivesEmptyAnswers) {
    AchievementLeader leaders;
    EXPECT_TRUE(leaders.GetOpenId(3).empty());
    EXPECT_EQ(&LocalPlayerInfo::NullInfo, &leaders.GetAchPlayerInfo(""));

    // The two lists are cut separately: the leader entry is still read, while a row count of -4
    // yields no player, so the open id is known but its info is NullInfo.
    auto bad = Record({{1, "FRIEND01"}});
    bad->leaderCount = 99;  // counts past the record's lists are cut
    bad->rowCount = -4;
    leaders.RefreshData(*bad);
    EXPECT_EQ("FRIEND01", leaders.GetOpenId(1));
    EXPECT_EQ(&LocalPlayerInfo::NullInfo, &leaders.GetAchPlayerInfo("FRIEND01"));
}

}  // namespace
}  // namespace VeyGame
