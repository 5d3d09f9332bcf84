#pragma once

#include <cstdint>

namespace VeyGame {

// Game events (kind 10) between the timed round's effect entities, actors and attack layers, by id.
namespace BattleFx {

enum EventId : std::int32_t {
    kVisualAnimOver = 12,      // payload: the actor whose animation ended
    kStageStarted = 23,
    kVisualAnimEvent = 13,     // payload: const std::string*, the key-frame event
    kCrashEffectPatch = 52,    // payload: PatchDetails
    kCrashEffectItem = 53,     // payload: ItemDetails
    kFlyAttachItem = 54,       // payload: row, column, kind (ints)
    kSmileChangeEffect = 56,   // payload: x, y (floats), a third value, report mark (int)
    kCrashEffectOver = 57,
    kToolMissileLaunch = 61,   // payload: row, column, patch index
    kMissileLaunch = 64,
    kTimeBombBurst = 66,
    kHintPatchShow = 67,       // payload: std::vector<Vec2D<float>>
    kHintPointsReplace = 68,
    kTipsVisible = 69,
    kBoardVisible = 74,        // payload: bool
    kWindErased = 89,          // payload: int, the bottom rows blown
    kPlaySoundEffect = 123,    // payload: int, the sound-effect index
    kChessSkillEffectStart = 224,  // payload: unsigned, the rows to sweep
    kChessSkillEffectOver = 225,
    kRandomPetBlock = 229,
    kPetAttackRequest = 445,
    kPetAttackCommand = 447,
    kPetLeftScene = 449,       // payload: int entity id
    kPetAvatarChange = 453,    // payload: int avatar index
    kMyPetBulletsFire = 458,   // payload: Bullet_Data
    kPetBulletShot = 460,      // payload: Bullet_Data
    kPetBlockCrashed = 461,    // payload: x, y (floats), ...
    kControlPositionQuery = 462,  // payload: Control_Data
    kBossDamage = 465,         // payload: DamagePayload, amount kind
    kBossDownAnimOver = 467,   // payload: int entity id
    kPetShieldItemErased = 468,  // payload: row, column, kind (ints)
    kSlipperHit = 469,
    kPetAttackHit = 473,       // payload: DamagePayload, pending kind
    kBossDamageAbsorbed = 474,
    kBossEnter = 475,
    kBossDown = 476,
    kBossIdle = 477,
    kBossHurt = 478,
    kBossDamageShown = 480,    // payload: int
    kSmileRayStart = 484,      // payload: Bullet_Data
    kSmileRayBullet = 485,     // payload: Bullet_Data
    kGoldIncreaseSkill = 490,
    kSnakePathChosen = 492,    // payload: int path index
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
constexpr std::int32_t kBattlePageType = 2;

}  // namespace BattleFx
}  // namespace VeyGame
