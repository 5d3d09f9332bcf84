/*
 * Keeps the numbers of the boss fight: score, anger, attack counters, bullet levels and boss life.
 * Init derives the price of one attack from the stage's one-star score, and score changes then
 * earn pet attacks and bullets, which callers report back through OnPetAttacked and
 * AddFruitAttacks. Damage lowers the life through SetBossDamage. When the score falls,
 * OnRollbackOneStep rebuilds counters and life from the lower score and makes damage still under
 * way invalid.
 */
#include "PuzzleFightBossData.h"

#include <algorithm>
#include <limits>

#include "FruitBulletSystem.h"
#include "PetAttackQueue.h"
#include "PetInfo.h"
#include "PetSystem.h"
#include "Player.h"
#include "SignedInPlayer.h"

namespace VeyGame {

namespace {

constexpr float kFireInterval = 0.1f;
constexpr std::int32_t kEquippedSlot = 2;
// Bullet powers from this value up (or below 0) are not taken for a new bullet level.
constexpr std::int32_t kBulletPowerLimit = 10001;

// A zero divisor gives 0, which as an attack price means that no attacks are earned. Otherwise the
// result is cut: 1000 / 3 is 333.
std::int32_t Share(std::int32_t score, std::int32_t divisor) { return divisor != 0 ? score / divisor : 0; }

std::int32_t ClampToInt(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

std::int32_t PuzzleFightBossData::FindFightPetId(Player* player) {
    PetSystem* pets = player != nullptr ? player->GetPetSystem() : nullptr;
    if (pets == nullptr) return -1;
    const PetAttackQueue& queue = pets->GetAttackQueue();
    for (std::int32_t slot = 0; slot < queue.GetSlotCount(); ++slot) {
        const std::int32_t petId = queue.GetEquiptPet(slot);
        // The first matching slot wins, so slot order decides which pet fights. A slot needs both
        // the state and a positive pet id.
        if (queue.GetSlotInfo(slot).state == kEquippedSlot && petId > 0) return petId;
    }
    return -1;
}

void PuzzleFightBossData::Reset() {
    mPetPower = 0;
    std::fill(std::begin(mBulletPowers), std::end(mBulletPowers), 0);
    mFireInterval = kFireInterval;
    mBossLife = 0;
    mBossMaxLife = 0;
    mPetAnger = 0;
    mPetMaxAnger = 0;
    mBossFound = false;
    mLastScore = 0;
    mPetAttacks = 0;
    std::fill(std::begin(mFruitAttacks), std::end(mFruitAttacks), 0);
    mPetOneAttackScore = 0;
    mFruitOneAttackScore = 0;
    mDamageSequence = 0;
    mExtraPetAttacks = 0;
    mBulletLevel = 0;
    mAngerCarry = 0;
}

void PuzzleFightBossData::Init() {
    // Done before the player check, so that a missing player leaves a zeroed model and not the
    // previous stage's numbers.
    Reset();
    Player* player = SignedInPlayer();
    if (player == nullptr) return;

    const std::int32_t petId = FindFightPetId(player);
    PetSystem* pets = player->GetPetSystem();
    const PetInfo* pet = petId > 0 && pets != nullptr ? pets->FindPetInfo(petId) : nullptr;
    mPetPower = pet != nullptr ? pet->GetAttackPower() : 0;

    const PuzzleSystem& puzzle = player->GetPuzzleSystem();
    const CSStageSimpleInfo* stage = puzzle.GetStageSimpleInfo(puzzle.mCurStageID);
    if (stage != nullptr) {
        const PkgCS::StageBossCfg* boss = puzzle.GetPuzzleBossCfgByBossID(stage->bossId);
        mBossFound = boss != nullptr;
        mBossMaxLife = boss != nullptr ? static_cast<std::int32_t>(boss->value3) : 0;
    }
    mBossLife = mBossMaxLife;

    const std::int32_t oneStar = stage != nullptr ? stage->oneStarScore : 0;
    mPetOneAttackScore = Share(oneStar, puzzle.mPetAttackDivisor);
    mFruitOneAttackScore = Share(oneStar, puzzle.mFruitAttackDivisor);
    // Full anger equals the price of one attack, so the anger reaches its maximum just as the next
    // attack is earned.
    mPetMaxAnger = mPetOneAttackScore;
    mFireInterval = kFireInterval;
    // Only level 0 gets its power here; the higher levels are filled as
    // IncreaseExtraPetValidAttackNum reaches them.
    mBulletPowers[0] = player->GetFruitBulletSystem().GetFruitAttackPower();
}

std::int32_t PuzzleFightBossData::GetCurrentBulletPower() {
    // Writes the corrected level back, which is why this getter is not const.
    if (mBulletLevel > kBulletLevels - 1) mBulletLevel = kBulletLevels - 1;
    if (mBulletLevel < 0) mBulletLevel = 0;
    return mBulletPowers[mBulletLevel];
}

std::int32_t PuzzleFightBossData::GetPetValidAttackNum() const {
    if (mPetOneAttackScore == 0) return 0;
    // Attacks paid for by score and carry, less those already made. At a price of 100, score 250,
    // no carry and 1 attack made, the result is 2 - 1 = 1. The sum is taken in 64 bits so it
    // cannot overflow.
    return ClampToInt((static_cast<std::int64_t>(mLastScore) + mAngerCarry) / mPetOneAttackScore - mPetAttacks);
}

std::int32_t PuzzleFightBossData::GetFruitValidAttackNum() const {
    if (mFruitOneAttackScore == 0) return 0;
    return mLastScore / mFruitOneAttackScore - GetFruitAttackTotal();
}

std::int32_t PuzzleFightBossData::GetFruitAttackTotal() const {
    std::int64_t total = 0;
    for (std::int32_t n : mFruitAttacks) total += n;
    return ClampToInt(total);
}

void PuzzleFightBossData::OnScoreChanged(std::int32_t score) {
    if (score < mLastScore) {
        OnRollbackOneStep(score);
        return;
    }
    // Keeps the anger equal to score plus carry minus attacks made times their price, short of
    // clamping. OnPetAttacked and the rollback keep the same balance.
    mPetAnger = ClampToInt(static_cast<std::int64_t>(mPetAnger) + score - mLastScore);
    mLastScore = score;
}

void PuzzleFightBossData::OnRollbackOneStep(std::int32_t score) {
    if (mPetOneAttackScore != 0) {
        // The carry stays in the credit, as it stands for attacks made ahead of the score. At a
        // price of 100 without carry, falling from 250 to 130 leaves 1 attack counted and 30
        // anger.
        const std::int64_t credit = static_cast<std::int64_t>(score) + mAngerCarry;
        mPetAttacks = ClampToInt(credit / mPetOneAttackScore);
        mPetAnger = ClampToInt(credit % mPetOneAttackScore);
    }
    const std::int32_t allowed = Share(score, mFruitOneAttackScore);
    // Bullets beyond what the score allows come off the top levels first. Fewer bullets sent
    // than allowed (a negative excess) are counted at the top level.
    std::int64_t excess = static_cast<std::int64_t>(GetFruitAttackTotal()) - allowed;
    for (int level = kBulletLevels - 1; level >= 0; --level) {
        std::int32_t& counter = mFruitAttacks[level];
        // With 5 bullets at level 0, 4 at level 1, none above and 6 allowed, the excess is 3: the
        // empty levels pass it down, level 1 drops to 1 and level 0 keeps its 5.
        if (excess < counter) {
            counter = ClampToInt(counter - excess);
            break;
        }
        excess -= counter;
        counter = 0;
    }
    // Rebuilt from the full life as if every counted attack had landed. With life 1000, powers 10
    // and 20, counts 5 and 1, pet power 100 and 2 pet attacks, 1000 - 50 - 20 - 200 leaves 730.
    // Damage still under way is already included, so it must not be charged again.
    std::int64_t life = mBossMaxLife;
    for (int level = 0; level < kBulletLevels; ++level) {
        life -= static_cast<std::int64_t>(mBulletPowers[level]) * mFruitAttacks[level];
    }
    life -= static_cast<std::int64_t>(mPetPower) * mPetAttacks;
    mBossLife = ClampToInt(life);
    mLastScore = score;
    // Damages still on their way were made for the score that was taken back.
    ++mDamageSequence;
}

void PuzzleFightBossData::OnPetAttacked() {
    ++mPetAttacks;
    mPetAnger -= mPetOneAttackScore;
    if (mPetAnger < 0) {
        // mPetAnger is negative here, so the carry grows by the missing amount. At a price of 100,
        // a bought attack at 30 anger leaves 0 anger and a carry of 70; the earned count stays (30
        // + 70) / 100 - 1 = 0, and the next earned attack needs a full 100 points more.
        mAngerCarry -= mPetAnger;
        mPetAnger = 0;
    }
}

void PuzzleFightBossData::SetBossDamage(const BossDamageData& damage) {
    if (damage.damageSequence != mDamageSequence) return;
    mBossLife = ClampToInt(static_cast<std::int64_t>(mBossLife) - damage.damage);
}

void PuzzleFightBossData::IncreaseExtraPetValidAttackNum() {
    ++mExtraPetAttacks;
    // At the top level the bought attack still counts, but the bullets grow no further.
    if (mBulletLevel >= kBulletLevels - 1) return;
    ++mBulletLevel;
    Player* player = SignedInPlayer();
    const std::int32_t power = player != nullptr ? player->GetFruitBulletSystem().GetFruitAttackPower() : 0;
    // An out-of-range power repeats the level below: with 40 at level 1, a reading of 10001 gives
    // level 2 the value 40. The level was raised just before, so the index below it is valid.
    mBulletPowers[mBulletLevel] = power >= kBulletPowerLimit || power < 0 ? mBulletPowers[mBulletLevel - 1] : power;
}

void PuzzleFightBossData::AddFruitAttacks(std::int32_t n) {
    // Counted at the current level, because a rollback charges each counter at its own level's
    // power.
    std::int32_t& counter = mFruitAttacks[std::clamp(mBulletLevel, 0, kBulletLevels - 1)];
    counter = ClampToInt(static_cast<std::int64_t>(counter) + n);
}

}  // namespace VeyGame
