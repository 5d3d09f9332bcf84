#pragma once

#include <cstdint>

namespace VeyGame {

/// The pass conditions of a stage; the score computer gives each its meaning.
enum PuzzlePassType : int32_t {
    PASS_SCORE = 5,
    PASS_ICE = 6,
    PASS_BOX = 7,
    PASS_COLLECT = 8,
    PASS_BOSS = 9,
    PASS_STEPS_LEFT = 10,
    PASS_MUSHROOM = 12,
    PASS_BOMB = 13,
    PASS_BLUEBERRY = 14,
    PASS_COLLECT_UNDER_ICE = 15,
    PASS_SODA_BOTTLE = 16,
    PASS_MAOQIU = 17,
    PASS_ANIMAL_0 = 30,
    PASS_ANIMAL_1 = 31,
    PASS_ANIMAL_2 = 32,
    PASS_ANIMAL_3 = 33,
    PASS_ANIMAL_4 = 34,
    PASS_ANIMAL_5 = 35,
    PASS_WAVE = 36,
    PASS_HURRICANE = 37,
    PASS_GAS = 38,
    PASS_CANDY_PAPER = 39,
};

/// The score kind of one resolve record.
enum ComputeType : int32_t {
    COMPUTE_NONE = 0,
    COMPUTE_NORMAL = 1,
    COMPUTE_VERTICAL_WAVE = 2,
    COMPUTE_HORIZONTAL_WAVE = 3,
    COMPUTE_HURRICANE = 4,
    COMPUTE_GAS = 5,
    COMPUTE_WAVE_WAVE = 6,
    COMPUTE_HURRICANE_HURRICANE = 7,
    COMPUTE_HURRICANE_WAVE = 8,
    COMPUTE_GAS_WAVE = 9,
    COMPUTE_GAS_HURRICANE = 10,
    COMPUTE_GAS_GAS = 11,
    COMPUTE_COLLECT_1 = 12,
    COMPUTE_COLLECT_2 = 13,
    COMPUTE_LAST_BLIK = 14,
    COMPUTE_MUSHROOM = 15,
    COMPUTE_SWEET_RING = 16,
    COMPUTE_TICK_BOMB = 17,
    COMPUTE_TIME_BONUS = 18,
    COMPUTE_STEP_BONUS = 19,
    COMPUTE_SODA_BOTTLE = 20,
};

/// A pass condition that is not met: its type and sub-type.
struct PassInfo {
    int32_t mType = 0;
    int32_t mSubType = 0;
};

}  // namespace VeyGame
