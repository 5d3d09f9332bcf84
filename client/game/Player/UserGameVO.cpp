/*
 * Gives a timed battle its starting values and does the record's small calculations. Construction
 * and each new battle share reset(), which passes on to both pet records. The random prop and the
 * PvP score factor are read from the timed-mode tables, while the smile choice uses running sums
 * stored beforehand by SetChangeSmileRate.
 */
#include "UserGameVO.h"

#include <algorithm>

#include "TimedTables.h"
#include "VeyGameConfig.h"

namespace VeyGame {

UserGameVO::UserGameVO() { reset(); }

namespace {

// The kernel constant that turns PvP attack points into score.
constexpr int kPvpAttackScoreKey = 35;

}  // namespace

void UserGameVO::SetRandomPropID(int index) {
    const VeyGameConfig* tables = TimedTables();
    if (tables != nullptr) {
        randomPropID = tables->GetRandomPropID(index);
    }
}

int UserGameVO::GetPvpAttackToScore() const {
    const VeyGameConfig* tables = TimedTables();
    // Missing tables yield -1, which the test below turns into a score of 0. A factor of 3 with 40
    // attack points gives 120.
    const int factor = tables != nullptr ? tables->GetKernelDataByKey(kPvpAttackScoreKey) : -1;
    return factor < 1 ? 0 : factor * pvpAttack;
}

void UserGameVO::SetChangeSmileRate(const std::uint8_t* weights) {
    std::int32_t sum = 0;
    for (int i = 0; i < kSmileKinds; ++i) {
        sum += weights[i];
        // Weights 10, 0, 5 store 10, 10, 15, so each kind owns a span of rolls as wide as its
        // weight.
        changeSmileRate[i] = sum;
    }
    changeSmileRate[kSmileKinds] = sum;
}

int UserGameVO::GetChangeSmileRate(int roll) const {
    for (int i = 0; i < kSmileKinds; ++i) {
        // The comparison is strict: with sums 10, 10, 15, roll 9 picks kind 0 and roll 10 picks
        // kind 2, skipping the zero weight. Rolls should run from 0 to the total minus 1; a roll
        // at or above the total falls back to kind 0.
        if (roll < changeSmileRate[i]) {
            return i;
        }
    }
    return 0;
}

void UserGameVO::reset() {
    timeState = 1;
    reportA = 0;
    reportB = 0;
    reportC = 0;
    reportD = 0;
    std::fill(std::begin(reportShorts6), std::end(reportShorts6), 0);
    std::fill(std::begin(reportShorts16), std::end(reportShorts16), 0);
    maxRemainTime = 100000.0f;
    newItemTag = 2;
    reportScaled = 0;
    std::fill(std::begin(reportInts19), std::end(reportInts19), 0);
    currNormalCombo = 0;
    currSuperCombo = 0;
    currNormalComboMax = 0;
    score = 0;
    bossCount = 0;
    pvpAttack = 0;
    std::fill(std::begin(counters4), std::end(counters4), 0);
    currErasedCoinCount = 0;
    currDropSpecialItemCount = 0;
    power = 0;
    currSmileCount = 0;
    currCrossBombCount = 0;
    remainTime = 1000000.0f;
    wasSuperMode = 0;
    currGoldIncreaseSkillIsCoin = 0;
    superMode = false;
    dropSpecialType = 2;
    petBlockState = 0;
    goldCoinCount = 0;
    coinsHandedOut = 0;
    perfectCount = 0;
    coolCount = 0;
    goodCount = 0;
    std::fill(std::begin(effectPatchCounts), std::end(effectPatchCounts), 0);
    std::fill(std::begin(effectPatchLargest), std::end(effectPatchLargest), 0);
    roundCounters = RoundCounters{};
    // BattlePetVO::Reset keeps the pet lists and attack power, so pets set up before this call
    // survive it.
    myPets.Reset();
    rivalPets.Reset();
    // A new round starts its attack reports afresh.
    attackReportSeq = 0;
    rivalAttackSeq = 0;
}

}  // namespace VeyGame
