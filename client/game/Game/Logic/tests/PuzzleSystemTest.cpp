#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "PuzzleSystem.h"

namespace {

PkgCS::StageRank Rank(const char* openId, std::uint32_t score, std::uint32_t rank) {
    PkgCS::StageRank entry{};
    std::strncpy(entry.openId, openId, sizeof entry.openId - 1);
    entry.score = score;
    entry.rank = rank;
    return entry;
}

TEST(PuzzleSystemTest, AnOfflineRankingReplacesOnlyAListOfTheSameSize) {
    VeyGame::PuzzleSystem puzzle;
    const VeyGame::StageIDStruct stage{0, 14};
    EXPECT_EQ(nullptr, puzzle.GetStageRank(stage));
    puzzle.RefreshStageRankOffline(stage, {Rank("a", 10, 1)});
    EXPECT_EQ(nullptr, puzzle.GetStageRank(stage));  // nothing to replace

    puzzle.SetStageRank(stage, {Rank("a", 30, 1), Rank("b", 20, 2)});
    puzzle.RefreshStageRankOffline(stage, {Rank("b", 40, 1)});  // sizes differ: kept
    ASSERT_NE(nullptr, puzzle.GetStageRank(stage));
    EXPECT_EQ(30u, puzzle.GetStageRank(stage)->ranks[0].score);
    puzzle.RefreshStageRankOffline(stage, {Rank("b", 40, 1), Rank("a", 30, 2)});
    EXPECT_EQ(2, puzzle.GetStageRank(stage)->count);
    EXPECT_STREQ("b", puzzle.GetStageRank(stage)->ranks[0].openId);
    // The activity id tells stages of one id apart.
    EXPECT_EQ(nullptr, puzzle.GetStageRank({3, 14}));
    // At most sixteen entries are kept.
    puzzle.SetStageRank(stage, std::vector<PkgCS::StageRank>(20, Rank("c", 1, 1)));
    EXPECT_EQ(16, puzzle.GetStageRank(stage)->count);
}

TEST(PuzzleSystemTest, StarTotalsAndBoxesComeFromTheNormalOrTheActivityMap) {
    VeyGame::PuzzleSystem puzzle;
    puzzle.mTotalStars[2] = 40;
    puzzle.mActTotalStars[7] = 9;
    EXPECT_EQ(40, puzzle.GetTotalStarNum(2, 0));
    EXPECT_EQ(9, puzzle.GetTotalStarNum(2, 7));
    EXPECT_EQ(0, puzzle.GetTotalStarNum(5, -1));
    puzzle.mStarRewardInfos[2].value1 = 3;
    EXPECT_EQ(3u, puzzle.GetSmallMapStarRewardInfo(2)->value1);
    EXPECT_EQ(nullptr, puzzle.GetActSmallMapStarRewardInfo(2));
    EXPECT_EQ(nullptr, puzzle.GetSmallMapStarRewardDetailInfo(2));
    EXPECT_EQ(600, puzzle.GetRankTimeOut());
}

}  // namespace
