#pragma once

#include <cstdint>
#include <vector>

#include "RemoveLogic/LayerData/PuzzleItemTypes.h"

namespace VeyGame {

/// What made a batch.
enum OneAnimationBatchType : int32_t {
    BATCH_CRUSH = 0,
    BATCH_DROP = 1,
    BATCH_VERTICAL_WAVE = 2,
    BATCH_HORIZONTAL_WAVE = 3,
    BATCH_GAS = 4,
    BATCH_TWO_WAVES = 5,
    BATCH_HURRICANE = 6,
    BATCH_TWO_HURRICANES = 7,
    BATCH_WAVE_AND_HURRICANE = 8,
    BATCH_TWO_GAS = 9,
    BATCH_GAS_SWEEP = 10,
    BATCH_GAS_AND_WAVE = 11,
    BATCH_GAS_AND_HURRICANE = 12,
    BATCH_REARRANGE = 13,
    BATCH_ROLLBACK = 14,
    BATCH_PASS_SHOW = 15,
    BATCH_HAMMER = 16,
    BATCH_ACTIVE = 19,
    BATCH_TOOL_STATE = 21,
    BATCH_RAY = 22,
    BATCH_STATIC_EFFECT = 24,
    BATCH_REFRESH = 25,
    BATCH_CLEAR_BOARD = 26,
    BATCH_WEAK_TIPS = 27,
    BATCH_EXCHANGE_TOOL = 28,
    BATCH_SOUND = 29,
    BATCH_UI_EVENT = 30,
    BATCH_STATIC_CHANGE = 32,
    BATCH_TICK_BOMB_ADD = 33,
    BATCH_CLEAR_GAS = 34,
    BATCH_SKILL_SPECIAL_TO_NORMAL = 35,
    BATCH_SKILL_NORMAL_TO_TICK_BOMB = 36,
    BATCH_BULLET = 38,
    BATCH_BULLET_HIT = 39,
    BATCH_SKILL_RAY = 40,
};

/// The kind of a point animation.
enum PointAnimationType : int32_t {
    POINT_CELL = 0,
    POINT_SWAP = 1,
    POINT_CANNOT_MOVE = 2,
    POINT_SWAP_BACK = 3,
    POINT_DROP = 4,
    POINT_COLLECT = 5,
    POINT_BOMB = 6,
    POINT_RECOVER = 7,
    POINT_STATIC_CHANGE = 8,
    POINT_MOVING_CHANGE = 9,
    POINT_REARRANGE_WALK = 10,
    POINT_CHANGE_FACE = 11,
    POINT_ROLLBACK_CLEAR = 12,
    POINT_PASS = 13,
    POINT_HAMMER_UP = 17,
    POINT_HAMMER_DOWN = 18,
    POINT_ACTIVE = 19,
    POINT_ARROW = 20,
    POINT_DESTROY_ACTIVE = 21,
    POINT_TOOL_STATE = 22,
    POINT_RAY = 23,
    POINT_RAY_WALK = 25,
    POINT_RAY_CRUSH = 26,
    POINT_REFRESH = 28,
    POINT_CANDY_ROTATION = 29,
    POINT_STATIC_ATTACK = 30,
    POINT_WEAK_TIPS = 31,
    POINT_CLEAR_BOARD = 32,
    POINT_EXCHANGE_HIDE = 33,
    POINT_EXCHANGE_SELECT = 34,
    POINT_EXCHANGE = 35,
    POINT_EXCHANGE_SHOW = 36,
    POINT_TICK_BOMB_STEP = 37,
    POINT_TICK_BOMB_FIRE = 38,
    POINT_SOUND = 39,
    POINT_UI_EVENT = 40,
    POINT_PAGE_MOVE = 41,
    POINT_EXTENSION = 42,
    POINT_SELECT_BEGIN = 43,
    POINT_SELECT_END = 44,
    POINT_LITTLE_MUSHROOM = 46,
    POINT_MUSHROOM_SPAWN = 47,
    POINT_COMBO = 50,
    POINT_CLEAR_GAS = 51,
    POINT_SODA_LEVEL = 52,
    POINT_STATIC_WALK = 53,
    POINT_WATER = 54,
    POINT_BULLET = 57,
    POINT_BULLET_HIT = 58,
};

/// How a crushed piece goes.
enum PointBombType : int32_t {
    POINT_BOMB_NORMAL = 0,
    POINT_BOMB_VERTICAL_WAVE = 1,
    POINT_BOMB_HORIZONTAL_WAVE = 2,
    POINT_BOMB_HURRICANE = 3,
    POINT_BOMB_GAS = 4,
    POINT_BOMB_SPECIAL_GAS = 5,
    POINT_BOMB_TWO_WAVES = 6,
    POINT_BOMB_TWO_HURRICANES = 7,
    POINT_BOMB_WAVE_AND_HURRICANE = 8,
    POINT_BOMB_ABSORB = 10,
    POINT_BOMB_SKILL = 12,
};

/// The extra display of a static item.
enum StaticItemExtersionType : int32_t {
    EXTENSION_NONE = 0,
    /// The hit-point bar of a big mushroom.
    EXTENSION_MUSHROOM_BAR = 1,
};

/// Where a ray starts.
enum RayFaceType : int32_t {
    RAY_FACE_HUD = 0,
    RAY_FACE_BOSS = 1,
};

/// UI events the rules (and the scene) raise.
enum UIEventTranslation : int32_t {
    UI_EVENT_PASS_SCORE = 0,
    UI_EVENT_PASS_SHOW = 1,
    UI_EVENT_LAST_BLIK_SHOW = 2,
    UI_EVENT_PASS_FAILED = 3,
    UI_EVENT_FAIL_SHOW = 4,
    UI_EVENT_LAST_BLIK_STEP = 5,
    UI_EVENT_THREE_STEP_SHOW = 6,
    UI_EVENT_STEP_CHANGE = 7,
    UI_EVENT_BOMB_WARNING = 9,
    UI_EVENT_REARRANGE_SHOW = 10,
    UI_EVENT_ROLLBACK_SHOW = 11,
    UI_EVENT_TOOL_COUNT_CHANGE = 12,
    UI_EVENT_TIME_BONUS_FLY = 14,
    UI_EVENT_STEP_BONUS_FLY = 15,
    UI_EVENT_SODA_BOTTLE_FLY = 16,
    UI_EVENT_GIFT_FLY = 17,
    UI_EVENT_BOARD_REDRAW = 18,
    UI_EVENT_SHOW_NUMBER = 19,
    UI_EVENT_RESULT = 20,
    UI_EVENT_STAR_SCORE = 21,
    UI_EVENT_COMBO_PRAISE = 22,
    UI_EVENT_COLLECT_1_FLY = 24,
    UI_EVENT_COLLECT_2_FLY = 25,
    UI_EVENT_GIFT_CONTENT = 26,
    /// The weekly boss used its skill, and how many steps its skill has left (value 0); the scene
    /// routes both, the rules record neither yet.
    UI_EVENT_BOSS_SKILL_USED = 29,
    UI_EVENT_BOSS_STATE = 30,
    UI_EVENT_BOSS_SHIELD_ON = 31,
    UI_EVENT_BOSS_SHIELD_OFF = 32,
    UI_EVENT_BOSS_SKILL_STEPS = 34,
    UI_EVENT_WEEK_LEVEL_DONE = 35,
    UI_EVENT_SODA_PAGE = 37,
};

/// Sound ids of the level scene.
enum SoundTranslation : int32_t {
    SOUND_LAST_BLIK = 6,
    SOUND_RAY_CRUSH = 7,
    SOUND_DROP_LAND = 8,
    SOUND_GAS = 9,
    SOUND_GAS_CLEAR = 10,
    SOUND_SPECIAL_GAS = 11,
    SOUND_GAS_CLEAR_2 = 12,
    SOUND_SODA_RISE = 13,
    SOUND_STATIC_WALK = 14,
    SOUND_MAOQIU_SPLIT = 15,
    SOUND_TICK_BOMB_FIRE = 16,
};

/// One start condition of a batch; delays are milliseconds of game time.
struct BatchParentRelationStruct {
    enum ParentRelationType : int32_t {
        PARENT_RELATION_AFTER_START = 0,
        PARENT_RELATION_AFTER_END = 1,
    };
    int32_t mParentBatchId = 0;
    int32_t mInterval = 0;
    int32_t mRelationType = PARENT_RELATION_AFTER_END;
    BatchParentRelationStruct() = default;
    BatchParentRelationStruct(int32_t parentId, int32_t interval, int32_t relationType)
        : mParentBatchId(parentId), mInterval(interval), mRelationType(relationType) {}
};

/// Back link to a batch that named this one as parent (informational).
struct BatchChildRelationStruct {
    int32_t mChildBatchId = 0;
    int32_t mReserved = 0;
};

/// Batch ids passed through the resolver chain: the parent, a reserved id and a delay.
struct LittleBatchIndexStruct {
    int32_t mParentBatchId = 0;
    int32_t mBatchId = 0;
    int32_t mInterval = 0;
};

/// The batch ids for the resolver chain: parent, reserved id and delay in milliseconds of game time.
inline LittleBatchIndexStruct MakeLbi(int32_t parent, int32_t batch, int32_t interval) {
    LittleBatchIndexStruct lbi;
    lbi.mParentBatchId = parent;
    lbi.mBatchId = batch;
    lbi.mInterval = interval;
    return lbi;
}

}  // namespace VeyGame
