/*
 * Loads small attack tables from disk into an AttackConfig and checks its two lookups, one by
 * count and one by type. Each case starts from a fresh object, then loads several files into it,
 * because what a reload does to earlier values is part of what is checked. A file that can be read
 * replaces both tables, while one that is missing leaves them as they were.
 */
#include <gtest/gtest.h>

#include "AttackConfig.h"

namespace VeyGame {
namespace {

std::string AttackFile(const char* name) { return std::string(VEY_ATTACK_DIR) + "/" + name; }

TEST(AttackConfigTest, CountsUpToTheTableThenTheLargestValue) {
    AttackConfig config;
    config.LoadCfg(AttackFile("rising.csv"));
    const struct {
        int count;
        // Counts past the third entry hold at 40, and zero or negative counts give 0 instead of
        // reading before the table.
        int attack;
    } rows[] = {{1, 10}, {2, 20}, {3, 40}, {4, 40}, {100, 40}, {0, 0}, {-1, 0}};
    for (const auto& row : rows) {
        EXPECT_EQ(row.attack, config.GetAttacksByCnt(row.count)) << row.count;
    }
    config.LoadCfg(AttackFile("peak.csv"));
    EXPECT_EQ(50, config.GetAttacksByCnt(7));  // the largest, not the last
    EXPECT_EQ(3u, config.attackByCount.size());
}

TEST(AttackConfigTest, TypesFromTheEightFields) {
    AttackConfig config;
    config.LoadCfg(AttackFile("rising.csv"));
    const struct {
        int type;
        // Several types share one field: 0 and 4 both read 1, 5 and 7 both read 2. Types 8, 14 and
        // 15 belong to no field and give 0.
        int attack;
    } rows[] = {{0, 1},  {4, 1},  {5, 2},  {7, 2}, {9, 3},  {12, 4}, {10, 5},
                {11, 6}, {16, 7}, {13, 8}, {8, 0}, {14, 0}, {15, 0}};
    for (const auto& row : rows) {
        EXPECT_EQ(row.attack, config.GetAttacksByType(PrimaryKey(row.type))) << row.type;
    }
    // A line of five fields: the last types keep the value of field 4.
    config.LoadCfg(AttackFile("peak.csv"));
    EXPECT_EQ(5, config.GetAttacksByType(PrimaryKey(10)));
    EXPECT_EQ(5, config.GetAttacksByType(PrimaryKey(11)));
    EXPECT_EQ(5, config.GetAttacksByType(PrimaryKey(16)));
    EXPECT_EQ(5, config.GetAttacksByType(PrimaryKey(13)));
}

TEST(AttackConfigTest, AMissingFileKeepsTheTablesAndNonNumbersCountZero) {
    AttackConfig config;
    config.LoadCfg(AttackFile("none.csv"));
    EXPECT_EQ(0, config.GetAttacksByCnt(5));
    EXPECT_EQ(0, config.GetAttacksByType(PrimaryKey(0)));
    config.LoadCfg(AttackFile("rising.csv"));
    config.LoadCfg(AttackFile("none.csv"));
    EXPECT_EQ(20, config.GetAttacksByCnt(2));
    config.LoadCfg(AttackFile("short.csv"));  // "10,x" and no type lines
    // The x still takes up count 2 as a 0, so the lookup does not fall through to the largest
    // value, 10, which count 5 gets.
    EXPECT_EQ(0, config.GetAttacksByCnt(2));
    EXPECT_EQ(10, config.GetAttacksByCnt(5));
    EXPECT_TRUE(config.attackByType.empty());
}

}  // namespace
}  // namespace VeyGame
