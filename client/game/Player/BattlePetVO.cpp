/*
 * Keeps a side's attacks as running totals by type and as a log ordered by attack id, then type.
 * AddAttacksCount feeds both, while reduceAttacksCount and GetAttactCount shrink only the log. New
 * ids must exceed lastAttackId, which AddAttacksCount itself does not advance.
 */
#include "BattlePetVO.h"

#include <algorithm>

namespace VeyGame {

BattlePetVO::BattlePetVO() { Reset(); }

void BattlePetVO::Reset() {
    damage = 0;
    damageLimit = 0;
    attackCount = 0;
    valueF = 0;
    std::fill(std::begin(patchCounts), std::end(patchCounts), 0);
    valueH = 0;
    valueK = 0;
    valueL = 0;
    valueM = 0;
    valueN = 0;
    lastAttackId = 0;
    timeA = 0.0f;
    timeB = 0.0f;
    attackTotals.clear();
    attackLog.clear();
}

bool BattlePetVO::AddAttacksCount(int attackId, AttackType type, int points) {
    if (attackId <= lastAttackId) {
        return false;
    }
    attackTotals[type] += points;
    if (points > 0) {
        const PvpAttackID key{attackId, type};
        // emplace leaves an existing key untouched: 2 and then 4 points under one key log 2, while
        // the total reaches 6.
        attackLog.emplace(key, PvpAttack{attackId, type, points});
    }
    return true;
}

bool BattlePetVO::reduceAttacksCount(int attackId, AttackType type, int points) {
    auto it = attackLog.find(PvpAttackID{attackId, type});
    if (it == attackLog.end()) {
        return false;
    }
    it->second.attactCount -= points;
    // Taking 9 points from 5 also drops the entry; the surplus is not carried to another attack.
    if (it->second.attactCount <= 0) {
        attackLog.erase(it);
    }
    return true;
}

bool BattlePetVO::GetAttactCount(PvpAttack& out) {
    auto it = attackLog.begin();
    while (it != attackLog.end()) {
        if (it->second.attactCount > 0) {
            out = it->second;
            return true;
        }
        it = attackLog.erase(it);
    }
    return false;
}

}  // namespace VeyGame
