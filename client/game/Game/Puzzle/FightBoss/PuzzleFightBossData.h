#pragma once

#include <cstdint>

#include "Core/Singleton.h"

namespace VeyGame {

class Player;

// A damage to the level boss with the damage sequence it was made in.
struct BossDamageData {
    std::int32_t damage = 0;
    std::int32_t damageSequence = 0;
};

// The arithmetic of the level boss fight: it turns the level score into pet anger, pet attacks
// and fruit bullets, keeps the boss's life and undoes their effects when the level takes a move
// back. The fight logic drives it; the fight visuals and the boss HUD read it. One instance for
// the run, set up again by Init for every boss stage; main thread only.
class PuzzleFightBossData : public Talum::Singleton<PuzzleFightBossData> {
public:
    static constexpr int kBulletLevels = 4;

    PuzzleFightBossData() { Reset(); }
    ~PuzzleFightBossData() override = default;

    // Every value 0, the fire interval 0.1 s.
    void Reset();
    // Sets the fight up for the signed-in player's current stage: pet power, boss life, anger
    // limit, the scores of one pet attack and one fruit bullet, and the first bullet power.
    // Without a player everything stays as Reset leaves it.
    void Init();

    // The power of one bullet at the bullet level (a level past the last is set back to it).
    std::int32_t GetCurrentBulletPower();
    float GetBulletFireInterval() const { return mFireInterval; }  // seconds
    std::int32_t GetBossLife() const { return mBossLife; }
    std::int32_t GetBossMaxLife() const { return mBossMaxLife; }
    std::int32_t GetPetAngerValue() const { return mPetAnger; }
    std::int32_t GetPetMaxAngerValue() const { return mPetMaxAnger; }
    bool IsBossDown() const { return mBossLife <= 0; }

    // Pet attacks the score has earned and that were not made yet.
    std::int32_t GetPetValidAttackNum() const;
    // Fruit bullets the score has earned and that were not sent yet.
    std::int32_t GetFruitValidAttackNum() const;

    // The level score changed to score; a lower score is a move taken back.
    void OnScoreChanged(std::int32_t score);
    // The level took a move back and its score fell to score: attacks and bullets beyond what
    // the score allows are taken back, the boss life is reckoned again and the damages still on
    // their way are dropped.
    void OnRollbackOneStep(std::int32_t score);
    // One pet attack was made.
    void OnPetAttacked();
    // Applies a damage made in the current damage sequence; older ones are dropped.
    void SetBossDamage(const BossDamageData& damage);
    // A purchase of extra steps: one more pet attack and, below the top level, the next bullet
    // level with the fruit bullet's power at that moment.
    void IncreaseExtraPetValidAttackNum();
    // Counts n fruit bullets sent at the current bullet level.
    void AddFruitAttacks(std::int32_t n);
    // The sum of the fruit bullets sent at every level.
    std::int32_t GetFruitAttackTotal() const;

    std::int32_t mPetPower;
    std::int32_t mBulletPowers[kBulletLevels];
    float mFireInterval;  // seconds
    std::int32_t mBossLife;
    std::int32_t mBossMaxLife;
    std::int32_t mPetAnger;
    std::int32_t mPetMaxAnger;
    bool mBossFound;
    std::int32_t mLastScore;
    std::int32_t mPetAttacks;
    std::int32_t mFruitAttacks[kBulletLevels];
    std::int32_t mPetOneAttackScore;
    std::int32_t mFruitOneAttackScore;
    std::int32_t mDamageSequence;
    std::int32_t mExtraPetAttacks;
    std::int32_t mBulletLevel;
    std::int32_t mAngerCarry;

    // The pet id of the first equipped slot of the player's pet attack queue that holds a pet,
    // -1 when there is none.
    static std::int32_t FindFightPetId(Player* player);
};

}  // namespace VeyGame
