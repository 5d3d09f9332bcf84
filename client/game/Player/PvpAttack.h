#pragma once

#include <cstdint>

namespace VeyGame {

// Kinds of attack a pet side fires in a round.
enum AttackType : std::int32_t {
    kAttackNormal = 0,
    kAttackSlipper = 1,
    kAttackPet = 2,  // the attack of a pet block
    kAttackDye = 3,
    kAttackLock = 4,
};

// Key of a logged attack: by attack id, then type.
struct PvpAttackID {
    std::int32_t attackId;
    AttackType type;

    bool operator<(const PvpAttackID& other) const {
        if (attackId != other.attackId) {
            return attackId < other.attackId;
        }
        return type < other.type;
    }
};

// A logged attack; attactCount is the points not yet consumed.
struct PvpAttack {
    std::int32_t attackId = 0;
    std::int32_t type = 0;
    std::int32_t attactCount = 0;
};

}  // namespace VeyGame
