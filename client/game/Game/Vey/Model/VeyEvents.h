/*
 * Gives the timed board's events their numeric ids, in one enum per event kind. An id has meaning
 * only together with its kind, so a receiver checks the kind first, as BossEffectAI::OnEvent does.
 * Payloads travel as untyped pointers, so sender and receiver must agree on the type behind each
 * id.
 */
#pragma once

#include <cstdint>

namespace VeyGame {

// Game events (kind 10) of the timed board's rules, by id.
enum VeyEventId : std::int32_t {
    kEvtItemActionStarted = 35,
    kEvtTimedRoundSlideDone = 36,
    kEvtItemExchangeOver = 37,
    kEvtItemDropOver = 39,
    kEvtItemCrashOver = 41,
    kEvtSmileChangeEffect = 56,
    kEvtToolMissileLaunch = 61,
    kEvtSpecialItemPlaced = 62,
    kEvtCrossBombMade = 63,
    kEvtTimeBombBurst = 66,
    kEvtFocusResult = 70,
    kEvtReclaimItemEntity = 75,
    kEvtSmileMade = 77,
    kEvtSpecialItemDropped = 78,
    kEvtSmileBurst = 79,
    kEvtGhostBurst = 80,
    kEvtNoAliveCell = 81,
    kEvtCoinAttached = 82,
    kEvtDyeAttached = 83,
    kEvtLockAttached = 84,
    kEvtTimeIconErased = 85,
    kEvtCoinErased = 86,
    kEvtDyeErased = 87,
    kEvtLockErased = 88,
    kEvtWindErased = 89,
    kEvtSlipperErased = 90,
    kEvtComboTenReached = 92,
    kEvtPatchBegin = 97,
    kEvtPatchGot = 98,
    kEvtPatchErasedNotice = 99,
    kEvtSuperPatchEnd = 100,
    // Sent with the address of an int that the receiver fills in during the call.
    kEvtQueryCrashEffectEntity = 105,
    kEvtQueryBombEffectEntity = 106,
    kEvtQueryTipsEffectEntity = 107,
    kEvtItemActionGot = 110,
    kEvtItemActionOver = 111,
    kEvtItemCrashArrived = 112,
    kEvtItemSpecialChanged = 113,
    kEvtItemFocusChanged = 114,
    // Posted by BoardItem::SetJoined, without a payload, when a locked piece turns Breaking.
    kEvtItemLockChanged = 115,
    kEvtItemLockCleared = 116,
    kEvtSmileItemJoined = 117,
    kEvtItemDataSet = 118,
    // Sent to each entity that goes back to its pool.
    kEvtItemDataClear = 119,
    kEvtItemCrashIndex = 121,
    kEvtChessBoardGenerate = 219,
    kEvtChessBoardTrigger = 220,
    kEvtChessSkillTriggered = 221,
    kEvtHackSkillTriggered = 226,
    // Carries a Bullet_Data; BossEffectAI turns it into a volley.
    kEvtMyPetBulletsFire = 458,
    kEvtEnemyBulletsFire = 459,
    kEvtPetSmileRay = 483,
    kEvtSmileRayStart = 484,
    kEvtSuperTimeAdd = 486,
    kEvtChickenTime = 487,
    kEvtFastPower = 488,
    kEvtSlippersAttack = 489,
    kEvtGoldIncreaseSkill = 490,
    kEvtSnakeSkill = 491,
    kEvtSnakePathChosen = 492,
    kEvtFruitBoomPower = 494,
};

// HUD events (kind 9) to the GUI manager.
enum VeyHudEventId : std::int32_t {
    kHudReset = 3,
    kHudComboGrade = 4,
    kHudPowerReset = 5,
};

}  // namespace VeyGame
