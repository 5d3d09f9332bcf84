/*
 * Covers the UserGameVO methods that read the configuration tables, each first without a
 * configuration centre and then with rows added through LoadTables.
 */
#include <gtest/gtest.h>

#include "TimedTablesFixture.h"

namespace VeyGame {
namespace {

using UserGameVOTablesTest = TimedTablesFixture;

TEST_F(UserGameVOTablesTest, SetRandomPropIdNeedsTheTables) {
    UserGameVO& vo = data().userGameVO;
    // 12 serves as a marker: without tables the call must leave the earlier id alone.
    vo.randomPropID = 12;
    vo.SetRandomPropID(0);
    EXPECT_EQ(vo.randomPropID, 12);

    VeyGameConfig& tables = LoadTables();
    tables.randomProps.push_back({31, 0, 0, 0});
    tables.randomProps.push_back({32, 0, 0, 0});
    struct Row {
        int index;
        int propId;
    };
    // Two rows make 0 and 1 valid; an index outside them sets the id to 0 instead of keeping the
    // last one.
    const Row rows[] = {{0, 31}, {1, 32}, {2, 0}, {-1, 0}};
    for (const Row& row : rows) {
        vo.SetRandomPropID(row.index);
        EXPECT_EQ(vo.randomPropID, row.propId) << "index " << row.index;
    }
}

TEST_F(UserGameVOTablesTest, PvpAttackToScore) {
    UserGameVO& vo = data().userGameVO;
    vo.pvpAttack = 7;
    EXPECT_EQ(vo.GetPvpAttackToScore(), 0);

    VeyGameConfig& tables = LoadTables();
    EXPECT_EQ(vo.GetPvpAttackToScore(), 0);  // no kernel row: -1
    tables.kernel.push_back({35, 0});
    EXPECT_EQ(vo.GetPvpAttackToScore(), 0);
    tables.kernel.front().value = 3;
    tables.kernel.push_back({35, 100});  // the first row of a key answers
    // 7 x 3 = 21; the second row would have given 700.
    EXPECT_EQ(vo.GetPvpAttackToScore(), 21);
}

}  // namespace
}  // namespace VeyGame
