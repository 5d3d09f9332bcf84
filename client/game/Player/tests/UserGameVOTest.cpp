/*
 * Checks UserGameVO on its own, without player data or tables: its start values, which fields
 * reset puts back and which it leaves, and the weighted choice of a smile kind. That choice takes
 * two steps: SetChangeSmileRate turns seven weights into running sums, and GetChangeSmileRate
 * looks a roll up in those sums.
 */
#include <cstdint>

#include <gtest/gtest.h>

#include "UserGameVO.h"

namespace VeyGame {
namespace {

TEST(UserGameVOTest, StartValues) {
    UserGameVO vo;
    EXPECT_EQ(vo.battleId, -1);
    EXPECT_EQ(vo.randomPropIndex, -1);
    EXPECT_EQ(vo.randomPropID, -1);
    EXPECT_FLOAT_EQ(vo.remainTime, 1000000.0f);
    EXPECT_FLOAT_EQ(vo.maxRemainTime, 100000.0f);
    EXPECT_EQ(vo.newItemTag, 2);
    EXPECT_EQ(vo.timeState, 1);
    EXPECT_EQ(vo.online, 0);
    EXPECT_TRUE(vo.boughtProps.empty());
    EXPECT_EQ(vo.opData.maxOps, 0);
    EXPECT_EQ(vo.opData.ops.GetLength(), 0);
    // The operation buffer has its initial capacity from the start although its length is 0, so
    // the two are checked separately.
    EXPECT_EQ(vo.opData.ops.GetCapacity(), UserGameVO::OpData::kInitialCapacity);
    for (int sum : vo.changeSmileRate) {
        EXPECT_EQ(sum, 0);
    }
}

// reset clears the live counters of a battle but keeps what the start-battle reply and the lobby
// wrote for it.
TEST(UserGameVOTest, ResetKeepsOffersAndProps) {
    UserGameVO vo;
    vo.battleId = 42;
    vo.timePrice = 5;
    vo.smileFree = 1;
    vo.shownScore = 700;
    vo.randomPropIndex = 3;
    vo.online = 1;
    vo.bonusCoinCount = 9;
    vo.boughtProps.push_back({4, PropBuy::kPaidWithGold});
    vo.opData.recordFlags = 8;

    vo.Setscore(1234);
    vo.SetcurrNormalCombo(7);
    vo.SetwasSuperMode(true);
    vo.SetremainTime(3.5f);
    vo.maxRemainTime = 60.0f;
    vo.newItemTag = 9;
    vo.timeState = 4;
    vo.reportInts19[18] = 1;
    vo.counters4[3] = 2;
    vo.currGoldIncreaseSkillIsCoin = 6;
    vo.myPets.damage = 11;
    vo.rivalPets.lastAttackId = 12;

    vo.reset();

    // These fields must be back at the values a new object has, which are not all zero: the times,
    // newItemTag and timeState have start values of their own.
    EXPECT_EQ(vo.score, 0);
    EXPECT_EQ(vo.currNormalCombo, 0);
    EXPECT_EQ(vo.wasSuperMode, 0);
    EXPECT_FLOAT_EQ(vo.remainTime, 1000000.0f);
    EXPECT_FLOAT_EQ(vo.maxRemainTime, 100000.0f);
    EXPECT_EQ(vo.newItemTag, 2);
    EXPECT_EQ(vo.timeState, 1);
    EXPECT_EQ(vo.reportInts19[18], 0);
    EXPECT_EQ(vo.counters4[3], 0);
    EXPECT_EQ(vo.currGoldIncreaseSkillIsCoin, 0);
    EXPECT_EQ(vo.myPets.damage, 0);
    EXPECT_EQ(vo.rivalPets.lastAttackId, 0);

    // These must survive, so reset cannot be replaced by assigning a fresh UserGameVO: that would
    // lose the battle id, the bought props and the record flags.
    EXPECT_EQ(vo.battleId, 42);
    EXPECT_EQ(vo.timePrice, 5);
    EXPECT_EQ(vo.smileFree, 1);
    EXPECT_EQ(vo.shownScore, 700);
    EXPECT_EQ(vo.randomPropIndex, 3);
    EXPECT_EQ(vo.online, 1);
    EXPECT_EQ(vo.bonusCoinCount, 9);
    EXPECT_EQ(vo.boughtProps.size(), 1u);
    EXPECT_EQ(vo.opData.recordFlags, 8);
}

TEST(UserGameVOTest, SmileChangeSumsAndRolls) {
    UserGameVO vo;
    const std::uint8_t weights[7] = {10, 0, 5, 0, 0, 0, 5};
    vo.SetChangeSmileRate(weights);
    // Element i is the sum of weights 0 to i: 10, 10 + 0, 10 + 0 + 5 and so on. There are seven
    // weights but eight sums, so the last element repeats the total, 20.
    const int sums[8] = {10, 10, 15, 15, 15, 15, 20, 20};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(vo.changeSmileRate[i], sums[i]) << "element " << i;
    }

    struct Row {
        int roll;
        int kind;
    };
    // A roll at or beyond every sum, or a negative one, falls back to kind 0.
    const Row rows[] = {{0, 0}, {9, 0}, {10, 2}, {12, 2}, {15, 6}, {19, 6}, {20, 0}, {25, 0}, {-1, 0}};
    // The first sum above the roll gives the kind. Roll 10 is not below the sums 10 and 10, so
    // kind 2 with 15 answers. Kind 1 has weight 0 and repeats the sum before it, so no roll
    // reaches it.
    for (const Row& row : rows) {
        EXPECT_EQ(vo.GetChangeSmileRate(row.roll), row.kind) << "roll " << row.roll;
    }
}

TEST(UserGameVOTest, SmileChangeWithLargeWeightsSumsPastAByte) {
    UserGameVO vo;
    const std::uint8_t weights[7] = {255, 255, 255, 255, 255, 255, 255};
    vo.SetChangeSmileRate(weights);
    // The total is 1785, which a byte would wrap to 249, so the sums need a wider type than the
    // weights.
    EXPECT_EQ(vo.changeSmileRate[7], 7 * 255);
    // 1784 is the highest roll still below the total: the sum up to kind 5 is 1530, so kind 6
    // answers.
    EXPECT_EQ(vo.GetChangeSmileRate(7 * 255 - 1), 6);
}

}  // namespace
}  // namespace VeyGame
