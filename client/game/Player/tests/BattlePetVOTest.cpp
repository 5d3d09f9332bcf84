/*
 * Checks the attack bookkeeping of BattlePetVO: which ids are accepted, how totals and log
 * diverge, the order in which logged attacks are handed out, and what a reset keeps. Each test
 * builds its own record and reads or writes the public fields directly, so it can set up states
 * that the methods alone would not leave behind.
 */
#include <gtest/gtest.h>

#include "BattlePetVO.h"

namespace VeyGame {
namespace {

TEST(BattlePetVOTest, AddAttacksCountIgnoresOldIdsAndLogsOnce) {
    BattlePetVO pets;
    // Ids must be strictly greater, so 5 itself is refused along with 4.
    pets.lastAttackId = 5;

    EXPECT_FALSE(pets.AddAttacksCount(5, kAttackNormal, 3));
    EXPECT_FALSE(pets.AddAttacksCount(4, kAttackNormal, 3));
    // An empty map shows that the id test comes before attackTotals[type], which would create an
    // entry just by being evaluated.
    EXPECT_TRUE(pets.attackTotals.empty());
    EXPECT_TRUE(pets.attackLog.empty());

    EXPECT_TRUE(pets.AddAttacksCount(6, kAttackPet, 2));
    EXPECT_TRUE(pets.AddAttacksCount(6, kAttackPet, 4));
    EXPECT_EQ(pets.attackTotals[kAttackPet], 6);
    ASSERT_EQ(pets.attackLog.size(), 1u);
    // The second call raised the total to 6, but the log keeps the 2 points first stored under
    // this key.
    EXPECT_EQ(pets.attackLog.begin()->second.attactCount, 2);

    // No points: the total is touched, nothing is logged.
    EXPECT_TRUE(pets.AddAttacksCount(7, kAttackSlipper, 0));
    // count() is used because operator[] would insert the missing key and hide a failure.
    EXPECT_EQ(pets.attackTotals.count(kAttackSlipper), 1u);
    EXPECT_EQ(pets.attackLog.size(), 1u);
}

TEST(BattlePetVOTest, ReduceAttacksCountDropsSpentEntries) {
    BattlePetVO pets;
    pets.AddAttacksCount(3, kAttackNormal, 5);

    // Id and type must both match: the first call has the wrong type, the second the wrong id.
    EXPECT_FALSE(pets.reduceAttacksCount(3, kAttackSlipper, 1));
    EXPECT_FALSE(pets.reduceAttacksCount(4, kAttackNormal, 1));

    EXPECT_TRUE(pets.reduceAttacksCount(3, kAttackNormal, 2));
    ASSERT_EQ(pets.attackLog.size(), 1u);
    EXPECT_EQ(pets.attackLog.begin()->second.attactCount, 3);
    // Five points less 2 leave 3, so this call reaches exactly 0 and the entry goes.
    EXPECT_TRUE(pets.reduceAttacksCount(3, kAttackNormal, 3));
    EXPECT_TRUE(pets.attackLog.empty());
    // The totals are bookkeeping of what was fired, not of what is left.
    EXPECT_EQ(pets.attackTotals[kAttackNormal], 5);
}

TEST(BattlePetVOTest, GetAttactCountWalksInKeyOrderAndDropsSpentEntries) {
    BattlePetVO pets;
    // Added out of order on purpose. Id 2 is accepted after 9 because lastAttackId is still 0.
    pets.AddAttacksCount(9, kAttackNormal, 1);
    pets.AddAttacksCount(2, kAttackPet, 1);
    pets.AddAttacksCount(2, kAttackNormal, 1);
    pets.AddAttacksCount(4, kAttackSlipper, 7);
    // Spend the first two in key order: (2, normal) and (2, pet).
    pets.attackLog[PvpAttackID{2, kAttackNormal}].attactCount = 0;
    pets.attackLog[PvpAttackID{2, kAttackPet}].attactCount = -1;

    PvpAttack next;
    ASSERT_TRUE(pets.GetAttactCount(next));
    EXPECT_EQ(next.attackId, 4);
    EXPECT_EQ(next.type, kAttackSlipper);
    EXPECT_EQ(next.attactCount, 7);
    // Attacks 4 and 9 remain: the two spent entries were erased, while the one handed out stays
    // logged until its points are taken.
    EXPECT_EQ(pets.attackLog.size(), 2u);

    pets.reduceAttacksCount(4, kAttackSlipper, 7);
    ASSERT_TRUE(pets.GetAttactCount(next));
    EXPECT_EQ(next.attackId, 9);
    pets.attackLog.begin()->second.attactCount = 0;
    EXPECT_FALSE(pets.GetAttactCount(next));
    EXPECT_TRUE(pets.attackLog.empty());
}

TEST(BattlePetVOTest, ResetKeepsThePetsAndTheirPower) {
    BattlePetVO pets;
    pets.damage = 1;
    pets.damageLimit = 2;
    pets.attackCount = 3;
    pets.attackPower = 4;
    pets.attackPowerBonus = 5;
    pets.valueF = 6;
    pets.valueG = 7;
    pets.petIds = {1, 2};
    pets.attackedPetIds = {1};
    pets.patchCounts[0] = 1;
    // Index 79 is the last of the 80 counts, so both ends of the cleared range are covered.
    pets.patchCounts[79] = 1;
    pets.moneyAddition = 8;
    pets.scoreAddition = 9;
    pets.valueH = pets.valueI = pets.valueJ = pets.valueK = pets.valueL = pets.valueM = pets.valueN = 10;
    pets.AddAttacksCount(1, kAttackNormal, 1);
    // Set after the attack is added; with 11 already in place, id 1 would be refused and the maps
    // would be empty before the reset.
    pets.lastAttackId = 11;
    pets.counterUsed = 1;
    pets.timeA = 1.0f;
    pets.timeB = 2.0f;

    pets.Reset();

    EXPECT_EQ(pets.damage, 0);
    EXPECT_EQ(pets.damageLimit, 0);
    EXPECT_EQ(pets.attackCount, 0);
    EXPECT_EQ(pets.valueF, 0);
    EXPECT_EQ(pets.patchCounts[0], 0);
    EXPECT_EQ(pets.patchCounts[79], 0);
    EXPECT_EQ(pets.valueH, 0);
    EXPECT_EQ(pets.valueK, 0);
    EXPECT_EQ(pets.valueL, 0);
    EXPECT_EQ(pets.valueM, 0);
    EXPECT_EQ(pets.valueN, 0);
    EXPECT_EQ(pets.lastAttackId, 0);
    EXPECT_FLOAT_EQ(pets.timeA, 0.0f);
    EXPECT_FLOAT_EQ(pets.timeB, 0.0f);
    EXPECT_TRUE(pets.attackTotals.empty());
    EXPECT_TRUE(pets.attackLog.empty());

    // These fields were all given non-zero or non-empty values above, so a reset that cleared one
    // of them would show here.
    EXPECT_EQ(pets.attackPower, 4);
    EXPECT_EQ(pets.attackPowerBonus, 5);
    EXPECT_EQ(pets.valueG, 7);
    EXPECT_EQ(pets.petIds.size(), 2u);
    EXPECT_EQ(pets.attackedPetIds.size(), 1u);
    EXPECT_EQ(pets.moneyAddition, 8);
    EXPECT_EQ(pets.scoreAddition, 9);
    EXPECT_EQ(pets.valueI, 10);
    EXPECT_EQ(pets.valueJ, 10);
    EXPECT_EQ(pets.counterUsed, 1);
}

}  // namespace
}  // namespace VeyGame
