#pragma once

#include <cstdint>
#include <vector>

#include "BattlePetVO.h"
#include "DataContainer.h"
#include "PropBuy.h"

namespace VeyGame {

// The value record of one timed battle: the start-battle reply's offers and recording settings,
// the live counters of the timed-battle rules, the random prop and both sides' pet bookkeeping.
// The one instance lives in PlayerData; its readers and writers use the fields directly.
// Main thread only.
class UserGameVO {
public:
    // Operation-record settings and the record itself.
    struct OpData {
        static constexpr int kInitialCapacity = 1024;

        OpData() : ops(kInitialCapacity, kInitialCapacity) {}

        // The four settings go to 0 and the record empties (its array kept).
        void Reset() {
            maxOps = recordFromScore = reportFromScore = recordFlags = 0;
            ops.Reset(kInitialCapacity);
        }

        std::int32_t maxOps = 0;           // the recorder stops after this many operations
        std::int32_t recordFromScore = 0;  // the recorder starts once score reaches this
        std::int32_t reportFromScore = 0;  // the record goes with the report from this score on
        std::int32_t recordFlags = 0;      // what the recorder keeps per operation (bits 1, 2, 4, 8)
        DataContainer ops;                 // the packed operations, appended one by one
    };

    static constexpr int kSmileKinds = 7;

    // What the timed round's driver counts for the battle report; reset() zeroes it.
    struct RoundCounters {
        std::int32_t itemMoves = 0;  // finished piece moves (swaps and moves back)
        std::int32_t playerPatches = 0;
        std::int32_t cascadePatches = 0;
        std::int32_t fastIntervals[10] = {};  // player patch intervals in 100 ms steps below 1 s
        std::int32_t slowIntervals[6] = {};   // and in 300 ms steps from 1.0 s to 2.8 s
        std::int32_t failedMoves = 0;
        std::int32_t failedClicks = 0;  // refused clicks in a row
        std::int32_t attachmentsDropped = 0;
        std::int32_t timeIconsTaken = 0;
        std::int32_t timeAddedTotal = 0;    // hundredths of a second
        std::int32_t timeAddedLargest = 0;  // hundredths of a second
        std::int32_t timeAddedCount = 0;
        std::int32_t missiles = 0;
        std::int32_t hintPropUses = 0;
        std::int32_t comboPropUses = 0;
        std::int32_t scorePropUses = 0;
    };

    UserGameVO();
    UserGameVO(const UserGameVO&) = delete;
    UserGameVO& operator=(const UserGameVO&) = delete;

    void SetcurrNormalCombo(int value) { currNormalCombo = value; }
    void SetcurrSuperCombo(int value) { currSuperCombo = value; }
    void SetcurrNormalComboMax(int value) { currNormalComboMax = value; }
    void Setscore(int value) { score = value; }
    void Setpower(int value) { power = value; }
    void SetcurrDropSpecialItemCount(int value) { currDropSpecialItemCount = value; }
    void SetcurrErasedCoinCount(int value) { currErasedCoinCount = value; }
    void SetcurrSmileCount(int value) { currSmileCount = value; }
    void SetcurrCrossBombCount(int value) { currCrossBombCount = value; }
    void SetwasSuperMode(bool value) { wasSuperMode = value ? 1 : 0; }
    void SetremainTime(float value) { remainTime = value; }
    void SetCurrGoldIncreaseSkillIsCoin(int value) { currGoldIncreaseSkillIsCoin = value; }

    // Stores the prop id of the random-prop row index (0 for no such row); without the timed-mode
    // tables randomPropID stays as it is.
    void SetRandomPropID(int index);
    // pvpAttack converted to score by the kernel's factor; 0 when the factor is below 1.
    int GetPvpAttackToScore() const;

    // Stores the seven weights' running sums in changeSmileRate[0..6] and the total in [7].
    // weights must hold seven bytes.
    void SetChangeSmileRate(const std::uint8_t* weights);
    // The first kind 0..6 whose running sum is above roll; 0 when none is.
    int GetChangeSmileRate(int roll) const;

    // Sets the fields that a new battle starts from, then resets both pet records; the offers,
    // settings, props and the random prop stay.
    void reset();

    std::int32_t battleId = -1;
    std::int32_t timePrice = 0;
    std::int32_t timeOffered = 0;
    std::int32_t timeOfferId = 0;
    std::int32_t offerMinScore = 0;
    std::int32_t smileOffered = 0;
    std::int32_t smilePrice = 0;
    std::int32_t changeSmileRate[kSmileKinds + 1] = {};
    std::uint8_t smileBought = 0;
    std::uint8_t smileFree = 0;
    OpData opData;
    std::int32_t timeState = 1;
    std::int32_t reportA = 0;
    std::int32_t reportB = 0;
    std::int32_t reportC = 0;
    std::int32_t reportD = 0;
    std::int32_t reportShorts6[6] = {};    // reported as 16-bit values
    std::int32_t reportShorts16[16] = {};  // reported as 16-bit values
    std::int32_t shownScore = 0;
    std::int32_t itemCost = 0;
    float maxRemainTime = 100000.0f;  // seconds
    std::vector<PropBuy> boughtProps;
    std::int32_t newItemTag = 2;
    std::int32_t reportScaled = 0;  // reported multiplied by 5
    std::int32_t reportInts19[19] = {};
    std::int32_t currNormalCombo = 0;
    std::int32_t currSuperCombo = 0;
    std::int32_t currNormalComboMax = 0;
    std::int32_t score = 0;
    // The bosses the round's pet brought down: how far the monster map's replay climbs.
    std::int32_t bossCount = 0;
    std::int32_t pvpAttack = 0;
    // Current and highest perfect-combo chain, current good-combo chain, good-combo steps.
    std::int32_t counters4[4] = {};
    std::int32_t currErasedCoinCount = 0;
    std::int32_t currDropSpecialItemCount = 0;
    std::int32_t power = 0;
    std::int32_t currSmileCount = 0;
    std::int32_t currCrossBombCount = 0;
    float remainTime = 1000000.0f;  // seconds
    std::int32_t wasSuperMode = 0;
    std::int32_t randomPropIndex = -1;
    std::int32_t randomPropID = -1;
    std::uint8_t online = 0;
    BattlePetVO myPets;
    BattlePetVO rivalPets;
    std::int32_t newbiePetStage = 0;
    std::int32_t currGoldIncreaseSkillIsCoin = 0;
    std::int32_t bonusCoinCount = 0;
    std::int32_t bonusCoinValue = 0;
    // The round's final score as the result component computed it; the challenge and live-match
    // reports send it.
    std::int32_t finalScore = 0;
    // Sequence of the player's last attack report in a live match, and of the rival's last one
    // applied; a rival report not above it is a repeat.
    std::int32_t attackReportSeq = 0;
    std::int32_t rivalAttackSeq = 0;

    // Live values of the timed board's rules; reset() restores these defaults.
    bool superMode = false;               // super mode is on
    std::int32_t dropSpecialType = 2;     // the special type the round drops (a ghost)
    std::uint8_t tutorial = 0;            // a tutorial round
    std::vector<std::int32_t> roundPets;  // the round's pets; only its emptiness is read
    std::int32_t petBlockState = 0;       // 0 and 1 wait for a pet block, 2 and 3 have one
    std::int32_t petBlockRow = 0;
    std::int32_t startProp = -1;  // the start prop bought for the round
    std::int32_t goldCoinCount = 0;
    std::int32_t coinsHandedOut = 0;
    std::uint8_t oneSmileAtATime = 0;
    std::int32_t perfectCount = 0;
    std::int32_t coolCount = 0;
    std::int32_t goodCount = 0;
    std::uint8_t attacksOn = 0;  // the round has a pet fight
    std::int32_t skinIndex = 0;  // the player's own board skin
    // Per-kind counts and largest sizes of ghost, bomb, wind and missile patches.
    std::int32_t effectPatchCounts[4] = {};
    std::int32_t effectPatchLargest[4] = {};
    RoundCounters roundCounters;
};

}  // namespace VeyGame
