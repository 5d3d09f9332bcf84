#pragma once

#include <cstdint>

#include "Event/Event.h"
#include "GameEvent.h"

namespace VeyGame {

// Game events (kind 10) of the timed round's presentation that the rules' list (VeyEvents.h) does
// not name: action ends of the item visual, effect and sound requests, the pages' answers and the
// attack layers' damage hand-over.
enum VeyViewEventId : std::int32_t {
    kEvtVisualAnimOver = Talum::kEntityEventAnimDone,  // payload: the actor
    kEvtVisualAnimEvent = Talum::kEntityEventAnimKey,  // payload: const std::string*, the key-frame event
    kEvtItemDyeDropOver = 40,
    kEvtItemDeadOver = 42,
    kEvtCrashEffectItem = 53,  // payload: ItemDetails
    kEvtGoldItemCrashed = 55,  // payload: int[3] row, column, -1
    kEvtTimeAlarmStart = 93,
    kEvtItemSetPosition = 120,                        // payload: float[2] world point
    kEvtPlaySoundEffect = GameEvent_PlaySoundEffect,  // payload: int sound-effect index
    kEvtSoundSettingsChanged = GameEvent_SoundSettingsChanged,
    kEvtChessUIAnimOver = 223,
    kEvtPauseRequest = 280,  // payload: bool show the pause panel
    kEvtResumeRequest = 281,
    kEvtAppBecameActive = GameEvent_AppBecameActive,
    kEvtUiConfirmSound = GameEvent_UiConfirmSound,
    kEvtUiCloseSound = GameEvent_UiCloseSound,
    kEvtUiClickSound = GameEvent_UiClickSound,
    kEvtPetBulletShot = 460,                                    // payload: Bullet_Data
    kEvtPetBlockCrashed = 461,                                  // payload: PetBlockCrashData
    kEvtControlPositionQuery = GameEvent_ControlPositionQuery,  // payload: Control_Data
    kEvtBossDamage = 465,                                       // payload: DamagePayload
    kEvtSlipperHit = 469,
    kEvtPetAttackHit = 473,  // payload: DamagePayload
    kEvtBossDamageAbsorbed = 474,
    kEvtShieldHitByFruit = 777,
    kEvtShieldHitBySkill = 778,
    kEvtShieldHitBySlipper = 779,
    kEvtShieldBroken = 780,
    kEvtPropAttackSound = 825,
    kEvtPropAttackHitSound = 826,
    kEvtLockPropSound = 827,
    kEvtResetPropSound = 828,
};

}  // namespace VeyGame
