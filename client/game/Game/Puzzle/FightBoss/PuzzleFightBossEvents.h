#pragma once

#include <cstdint>

#include "PanelType.h"

namespace VeyGame {

// One batch of fruit bullets of the level boss fight (payload of MyPetBulletsFire 458 and, for
// one bullet, of PetBulletShot 460 in the level scene): eight 32-bit words.
struct PuzzleBulletData {
    std::int32_t unused0 = 0;
    std::int32_t unused1 = 0;
    std::int32_t avatar = 0;  // fruit avatar index
    std::int32_t count = 0;   // bullets left in the batch
    std::int32_t unused4 = 0;
    float fireTimer = 0.0f;  // seconds since the batch's last bullet
    std::int32_t damageSequence = 0;
    std::int32_t power = 0;  // damage of one bullet
};

static_assert(sizeof(PuzzleBulletData) == 32, "eight 32-bit words");

// Game events (kind 10) and values of the level boss fight that the timed round's lists do not
// name.
namespace FightBoss {

enum EventId : std::int32_t {
    kLevelBossFightReady = 529,  // to the entity manager once the fight is set up
};

// Sound of the level boss going down.
constexpr std::int32_t kSoundLevelBossDown = 139;
// Page type of the level HUD, which answers the position queries of the fight.
constexpr PanelType kLevelHudPageType = PanelType_PuzzleGameUI;

}  // namespace FightBoss
}  // namespace VeyGame
