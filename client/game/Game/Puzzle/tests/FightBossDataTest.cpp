// The level boss fight's arithmetic, with a signed-in player on a boss stage.
#include <gtest/gtest.h>

#include "FightBossTestSupport.h"
#include "PuzzleFightBossData.h"

namespace {

using FightBossTest::BossStage;
using FightBossTest::SignIn;
using VeyGame::BossDamageData;
using VeyGame::PuzzleFightBossData;

class FightBossData : public ::testing::Test {
protected:
    // The handler is shared by the whole process, so a player left in it would still be signed in
    // for the next test.
    void TearDown() override { VeyGame::GameNetHandler::GetInstance()->SetPlayer(nullptr); }
    // The model set up for stage, with the pet 40 and bullets of 10 unless stage says otherwise.
    PuzzleFightBossData& Start(const BossStage& stage = BossStage()) {
        // The sign-in must come first, because Init takes its scores, powers and boss from the
        // signed-in player.
        mPlayer = SignIn(stage);
        mFight.Init();
        return mFight;
    }

    PuzzleFightBossData mFight;
    VeyGame::Player* mPlayer = nullptr;
};

TEST_F(FightBossData, InitDividesTheOneStarScoreAndFindsPetBossAndBullet) {
    struct Case {
        std::int32_t oneStar;
        int petDivisor;    // -1: the default
        int fruitDivisor;  // -1: the default
        std::int32_t petScore;
        std::int32_t fruitScore;
    };
    // The one-star score is divided by each divisor: 3000 / 2 = 1500 points for a pet attack and
    // 3000 / 60 = 50 for a bullet. A zero divisor must give 0 instead of dividing.
    const Case cases[] = {
        {3000, -1, -1, 1500, 50},  // the defaults 2 and 60
        {3000, 3, 100, 1000, 30},  // as the log-in configuration sets them
        {3000, 0, 0, 0, 0},        // a divisor of 0 earns nothing
        {0, -1, -1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.oneStar * 1000 + c.petDivisor);
        BossStage stage;
        stage.oneStarScore = c.oneStar;
        mPlayer = SignIn(stage);
        // The divisors have to be in place before Init, which works out the attack scores from
        // them.
        if (c.petDivisor >= 0) mPlayer->GetPuzzleSystem().mPetAttackDivisor = c.petDivisor;
        if (c.fruitDivisor >= 0) mPlayer->GetPuzzleSystem().mFruitAttackDivisor = c.fruitDivisor;
        mFight.Init();
        EXPECT_EQ(c.petScore, mFight.mPetOneAttackScore);
        EXPECT_EQ(c.petScore, mFight.GetPetMaxAngerValue());
        EXPECT_EQ(c.fruitScore, mFight.mFruitOneAttackScore);
    }
    EXPECT_EQ(40, mFight.mPetPower);
    EXPECT_EQ(10, mFight.GetCurrentBulletPower());
    EXPECT_FLOAT_EQ(0.1f, mFight.GetBulletFireInterval());
    EXPECT_TRUE(mFight.mBossFound);
    EXPECT_EQ(5000, mFight.GetBossMaxLife());
    EXPECT_EQ(5000, mFight.GetBossLife());
    EXPECT_FALSE(mFight.IsBossDown());
}

TEST_F(FightBossData, AStageWithoutABossOrAPlayerHasADownBoss) {
    BossStage noBoss;
    noBoss.bossId = 0;
    noBoss.petAttack = 0;
    Start(noBoss);
    EXPECT_FALSE(mFight.mBossFound);
    EXPECT_EQ(0, mFight.GetBossMaxLife());
    EXPECT_TRUE(mFight.IsBossDown());
    EXPECT_EQ(0, mFight.mPetPower);

    VeyGame::GameNetHandler::GetInstance()->SetPlayer(nullptr);
    // A leftover life shows that Init resets the fight even with no player; otherwise the boss
    // would still stand with 77.
    mFight.mBossLife = 77;
    mFight.Init();
    EXPECT_TRUE(mFight.IsBossDown());
    EXPECT_EQ(0, mFight.mFruitOneAttackScore);
    EXPECT_EQ(0, mFight.GetFruitValidAttackNum());
}

TEST_F(FightBossData, ScoreBecomesAngerPetAttacksAndBullets) {
    Start();
    mFight.OnScoreChanged(1000);
    // The argument is the total score, not a gain. 3100 / 1500 gives 2 pet attacks and 3100 / 50
    // gives 62 bullets. One attack then costs 1500 anger and leaves 1600, enough for one more.
    mFight.OnScoreChanged(3100);
    EXPECT_EQ(3100, mFight.GetPetAngerValue());
    EXPECT_EQ(2, mFight.GetPetValidAttackNum());
    EXPECT_EQ(62, mFight.GetFruitValidAttackNum());
    mFight.AddFruitAttacks(62);
    mFight.OnPetAttacked();
    EXPECT_EQ(0, mFight.GetFruitValidAttackNum());
    EXPECT_EQ(1, mFight.GetPetValidAttackNum());
    EXPECT_EQ(1600, mFight.GetPetAngerValue());
}

TEST_F(FightBossData, AnAttackWithTooLittleAngerCarriesTheShortfall) {
    Start();
    mFight.OnScoreChanged(1000);
    mFight.IncreaseExtraPetValidAttackNum();
    // The attack costs 1500 but only 1000 is there, so anger stops at 0 and the missing 500 is
    // carried. At a score of 3000 the anger is 3000 - 1500 + 500 = 2000.
    mFight.OnPetAttacked();
    EXPECT_EQ(0, mFight.GetPetAngerValue());
    EXPECT_EQ(500, mFight.mAngerCarry);
    // The carry keeps the bought attack from eating into the ones the score earns.
    mFight.OnScoreChanged(3000);
    EXPECT_EQ(2000, mFight.GetPetAngerValue());
    EXPECT_EQ(1, mFight.GetPetValidAttackNum());
}

TEST_F(FightBossData, ARollbackTakesBackBulletsAndAttacksAndDropsDamagesOnTheirWay) {
    Start();
    mFight.OnScoreChanged(3100);
    mFight.AddFruitAttacks(62);
    mFight.OnPetAttacked();
    mFight.OnPetAttacked();
    // This damage keeps the sequence number from before the rollback. The rollback changes the
    // number, so the damage is ignored when it arrives late.
    const BossDamageData late{10, mFight.mDamageSequence};
    // A score of 1400 allows 1400 / 50 = 28 bullets and no pet attack. The boss's life is worked
    // out again from what remains, so both pet hits are given back too.
    mFight.OnScoreChanged(1400);
    EXPECT_EQ(28, mFight.mFruitAttacks[0]);
    EXPECT_EQ(0, mFight.mPetAttacks);
    EXPECT_EQ(1400, mFight.GetPetAngerValue());
    EXPECT_EQ(5000 - 28 * 10, mFight.GetBossLife());
    mFight.SetBossDamage(late);
    EXPECT_EQ(5000 - 28 * 10, mFight.GetBossLife()) << "made before the rollback";
    mFight.SetBossDamage({10, mFight.mDamageSequence});
    EXPECT_EQ(5000 - 29 * 10, mFight.GetBossLife());
    EXPECT_EQ(0, mFight.GetFruitValidAttackNum());
}

TEST_F(FightBossData, ARollbackTakesBulletsOffTheTopLevelsFirst) {
    Start();
    mFight.OnScoreChanged(1000);
    mFight.AddFruitAttacks(10);  // level 0
    mFight.IncreaseExtraPetValidAttackNum();
    mFight.AddFruitAttacks(6);   // level 1
    // 600 / 50 = 12 bullets are allowed and 16 were fired, so the surplus of 4 comes off level 1,
    // leaving 2 there.
    mFight.OnScoreChanged(600);  // 12 allowed: 4 too many
    EXPECT_EQ(10, mFight.mFruitAttacks[0]);
    EXPECT_EQ(2, mFight.mFruitAttacks[1]);
    mFight.OnScoreChanged(100);  // 2 allowed: level 1 empties, level 0 keeps 2
    EXPECT_EQ(2, mFight.mFruitAttacks[0]);
    EXPECT_EQ(0, mFight.mFruitAttacks[1]);
}

TEST_F(FightBossData, PurchasesRaiseTheBulletLevelUpToTheTopAndAddPetAttacks) {
    Start();
    VeyGame::FruitBulletSystem& fruit = mPlayer->GetFruitBulletSystem();
    // The bonus the level adds before each purchase; the third gives a power out of range.
    const std::int32_t bonuses[] = {5, 5, 20000, 5, 5};
    // The bonus is a running total on top of the base 10, giving 15 and then 20. The third total
    // is out of range, so the top level keeps the 20 before it. Purchases four and five leave the
    // level at 3 but still add a pet attack each.
    const std::int32_t powers[] = {10, 15, 20, 20};
    for (std::int32_t bonus : bonuses) {
        fruit.mExtraAttack += bonus;
        mFight.IncreaseExtraPetValidAttackNum();
    }
    EXPECT_EQ(5, mFight.mExtraPetAttacks);
    EXPECT_EQ(3, mFight.mBulletLevel);
    for (int level = 0; level < PuzzleFightBossData::kBulletLevels; ++level) {
        EXPECT_EQ(powers[level], mFight.mBulletPowers[level]) << level;
    }
    EXPECT_EQ(20, mFight.GetCurrentBulletPower());
}

}  // namespace
