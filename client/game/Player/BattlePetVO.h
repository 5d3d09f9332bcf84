#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "PvpAttack.h"

namespace VeyGame {

// Attack bookkeeping of one side's pets in a timed battle (the player's, or the rival's in PvP).
// Plain values that the timed-battle rules read and write directly. Main thread only.
class BattlePetVO {
public:
    static constexpr int kPatchCountSize = 80;

    BattlePetVO();

    // Clears the per-battle values and both maps; the pet lists, attack power and bonus, the
    // additions, valueG, valueI, valueJ and counterUsed stay.
    void Reset();

    // Adds points to the type's total and logs the attack (when points > 0 and the key is new).
    // False, changing nothing, when attackId is at or below lastAttackId.
    bool AddAttacksCount(int attackId, AttackType type, int points);
    // Takes points from a logged attack and drops it once none are left; false when not logged.
    bool reduceAttacksCount(int attackId, AttackType type, int points);
    // Drops spent entries from the front of the log and gives the first one with points left;
    // false when the log runs empty.
    bool GetAttactCount(PvpAttack& out);

    std::int32_t damage = 0;
    std::int32_t damageLimit = 0;
    std::int32_t attackCount = 0;
    std::int32_t attackPower = 0;
    std::int32_t attackPowerBonus = 0;
    std::int32_t valueF = 0;
    std::int32_t valueG = 0;
    std::vector<std::int32_t> petIds;
    std::vector<std::int32_t> attackedPetIds;
    // By erased-patch size; indices 51 to 57 by special kind.
    std::int32_t patchCounts[kPatchCountSize] = {};
    std::int32_t moneyAddition = 0;
    std::int32_t scoreAddition = 0;
    std::int32_t valueH = 0;
    std::int32_t valueI = 0;
    std::int32_t valueJ = 0;  // the value of the "Again" pet skill, 0 when none
    std::int32_t valueK = 0;
    std::int32_t valueL = 0;
    std::int32_t valueM = 0;
    std::int32_t valueN = 0;
    std::map<AttackType, std::int32_t> attackTotals;
    std::map<PvpAttackID, PvpAttack> attackLog;
    std::int32_t lastAttackId = 0;
    std::uint8_t counterUsed = 0;
    float timeA = 0.0f;
    float timeB = 0.0f;
};

}  // namespace VeyGame
