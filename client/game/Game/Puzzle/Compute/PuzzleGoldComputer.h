#pragma once

#include <cstdint>

namespace VeyGame {

// What a finished level stage is shown to earn: gold, the pet's part of it, experience and the
// bonus rates beside them. It holds nothing: every figure comes from the gold bonus tables, the
// stage session data of the stage just played, the player's membership and the current pet, so a
// caller asks before the next stage begins. Rates in the tables are thousandths; missing sources
// count as zero.
class PuzzleGoldComputer {
public:
    // Gold of the stage: (base x (1 + multiplier + pet bonus) + resolve gold) x (1 + activity bonus).
    std::int32_t GetGold(std::int32_t stage) const;
    // Membership bonus plus the star row (star count + 1) / 1000.
    float GetBaseMultiplyingPower() const;
    // Gold row 5 times the resolves of the third level and above.
    std::int32_t GetBaseAddValue() const;
    std::int32_t GetExpAdd(std::int32_t stage) const;
    // The membership bonus as a fraction: row 6 for a super member, else row 1 for a member.
    float GetKoVIPBones() const;
    float GetActivityBones() const;
    // The part of the gold the pet adds.
    std::int32_t GetPetAddGold(std::int32_t stage) const;
};

}  // namespace VeyGame
