#pragma once

#include <cstdint>

#include "PanelType.h"

namespace VeyGame {

// Game events (kind 10) between the timed round's effect entities, actors and attack layers that
// neither the rules' list (VeyEvents.h) nor the presentation's (VeyViewEvents.h) names, by id.
namespace BattleFx {

enum EventId : std::int32_t {
    kCrashEffectPatch = 52,  // payload: PatchDetails
    kHintPointsReplace = 68,
    kChessSkillEffectOver = 225,
    kPetAttackRequest = 445,
    kPetAttackCommand = 447,
    kPetLeftScene = 449,      // payload: int entity id
    kPetAvatarChange = 453,   // payload: int avatar index
    kBossDownAnimOver = 467,  // payload: int entity id
    kBossEnter = 475,
    kBossDown = 476,
    kBossIdle = 477,
    kBossHurt = 478,
    kBossDamageShown = 480,  // payload: int
    kSmileRayBullet = 485,   // payload: Bullet_Data
};

// Sound effects the actors ask for.
enum SoundId : std::int32_t {
    kSoundBulletHit = 133,
    kSoundBlockExplode = 134,
    kSoundPetAttack = 135,
    kSoundPetAttackStar2 = 136,
    kSoundPetAttackStar3 = 137,
    kSoundBossDown = 138,
};

// Page type of the timed-mode display page, which answers position queries.
constexpr PanelType kBattlePageType = PanelType_VeyGameUI;

}  // namespace BattleFx
}  // namespace VeyGame
