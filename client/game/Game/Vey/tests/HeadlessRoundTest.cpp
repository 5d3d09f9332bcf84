#include <gtest/gtest.h>

#include "HeadlessRound.h"
#include "VeyBoardFixture.h"

namespace VeyGame {
namespace {

using HeadlessRoundTest = VeyBoardTest;

TEST_F(HeadlessRoundTest, TheSameSeedAndMovesGiveTheSameBoardsPatchesAndScores) {
    const int moves[] = {0, 3, 1, 7, 2, 5, 0, 4};
    std::string runs[2];
    for (auto& run : runs) {
        HeadlessRound round;
        round.Deal(2026);
        for (int move : moves) ASSERT_TRUE(round.PlayMove(move)) << round.transcript;
        run = round.transcript;
    }
    EXPECT_EQ(runs[0], runs[1]);
    EXPECT_NE(std::string::npos, runs[0].find("patch 1 kind 0"));
    // Every erased cell was refilled: no empty cell is left on the final board.
    const std::string lastBoard = runs[0].substr(runs[0].rfind("\n", runs[0].rfind("score") - 2) - 7 * 15);
    EXPECT_EQ(std::string::npos, lastBoard.find('.')) << runs[0];
}

}  // namespace
}  // namespace VeyGame
