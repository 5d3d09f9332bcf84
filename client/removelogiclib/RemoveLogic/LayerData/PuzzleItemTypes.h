#pragma once

#include <cstdint>

namespace VeyGame {

/// A cell of the level board: row 0 at the top, column 0 at the left.
struct GridPosition {
    int32_t mRow = 0;
    int32_t mCol = 0;
    GridPosition() = default;
    GridPosition(int32_t row, int32_t col) : mRow(row), mCol(col) {}
    bool operator==(const GridPosition& o) const { return mRow == o.mRow && mCol == o.mCol; }
    bool operator!=(const GridPosition& o) const { return !(*this == o); }
};

/// The piece in a cell of the moving layer.
enum MovingItemType : int32_t {
    MOVING_NONE = -1,
    MOVING_ANIMAL_0 = 0,
    MOVING_ANIMAL_1 = 1,
    MOVING_ANIMAL_2 = 2,
    MOVING_ANIMAL_3 = 3,
    MOVING_ANIMAL_4 = 4,
    MOVING_ANIMAL_5 = 5,
    MOVING_COLLECT_1 = 16,
    MOVING_COLLECT_2 = 17,
    MOVING_CLODS_0 = 18,
    MOVING_CLODS_1 = 19,
    MOVING_GAS = 20,
    MOVING_EMPTY = 21,
    MOVING_UNSET = 22,
};

/// The attribute of a piece.
enum CMovingItemAttr : int32_t {
    ATTR_NONE = -1,
    ATTR_NORMAL = 0,
    ATTR_VERTICAL_WAVE = 1,
    ATTR_HORIZONTAL_WAVE = 2,
    ATTR_HURRICANE = 3,
    ATTR_GAS = 4,
    ATTR_COLLECT_1 = 5,
    ATTR_COLLECT_2 = 6,
    ATTR_CLODS_0 = 7,
    ATTR_CLODS_1 = 8,
    ATTR_GIFT = 9,
    ATTR_TICK_BOMB = 10,
    ATTR_TIME_BONUS = 11,
    ATTR_SODA_BOTTLE = 12,
    ATTR_STEP_BONUS = 13,
};

/// Whether the attribute is one of the four specials (waves, hurricane, gas).
inline bool IsSpecialAttr(int32_t attr) { return attr >= ATTR_VERTICAL_WAVE && attr <= ATTR_GAS; }
/// Whether the attribute is a vertical or horizontal wave.
inline bool IsWaveAttr(int32_t attr) { return attr == ATTR_VERTICAL_WAVE || attr == ATTR_HORIZONTAL_WAVE; }
/// Whether a piece with the attribute is simply crushed when hit (plain, gift, tick bomb and bonuses).
inline bool IsPlainCrushAttr(int32_t attr) {
    return attr == ATTR_NORMAL || (attr >= ATTR_GIFT && attr <= ATTR_STEP_BONUS);
}

/// Obstacles and markers of the static layer; a cell keeps a set of them as a 32-bit mask whose
/// bit n stands for type n.
enum StaticItemType : int32_t {
    STATIC_NONE = 0,
    STATIC_ICE = 1,
    STATIC_DEEP_ICE = 2,
    STATIC_BOX_TWO = 3,
    STATIC_CAGE = 4,
    STATIC_BOX = 5,
    STATIC_DROP_POINT = 6,
    STATIC_COLLECT_POINT = 7,
    STATIC_CHONGDONG_1 = 8,
    STATIC_CHONGDONG_2 = 9,
    STATIC_CANDY_POT = 10,
    STATIC_WATER_COLLECT_POINT = 11,
    STATIC_BOMB = 12,
    STATIC_MUSHROOM = 13,
    STATIC_LITTLE_MUSHROOM = 14,
    STATIC_BOX_THREE = 15,
    STATIC_BOX_FOUR = 16,
    STATIC_BLUEBERRY = 17,
    STATIC_MAOQIU_1 = 18,
    STATIC_MAOQIU_2 = 19,
    STATIC_DROP_POINT_IN_SODA = 20,
    STATIC_SODA_COLLECT_POINT = 21,
    STATIC_SODA_COLLECT_POINT_LEFT = 22,
    STATIC_SODA_COLLECT_POINT_RIGHT = 23,
    STATIC_SODA_COLLECT_POINT_BOTH = 24,
    STATIC_COLLECT_UNDER_ICE = 25,
    STATIC_ICE_WITH_BEAR_UNDER = 26,
    STATIC_CANDY_PAPER_1 = 27,
    STATIC_CANDY_PAPER_2 = 28,
    STATIC_CANDY_PAPER_3 = 29,
    STATIC_CANDY_PAPER_4 = 30,
    STATIC_CANDY_PAPER_5 = 31,
};

/// Bit of a static type in a cell mask; 0 for types outside 0..31.
inline uint32_t StaticBit(int32_t type) { return (type >= 0 && type < 32) ? (1u << static_cast<uint32_t>(type)) : 0u; }

/// The bits of the five candy-wrapper layers in a cell mask.
constexpr uint32_t kCandyPaperBits = (1u << STATIC_CANDY_PAPER_1) | (1u << STATIC_CANDY_PAPER_2) |
                                     (1u << STATIC_CANDY_PAPER_3) | (1u << STATIC_CANDY_PAPER_4) |
                                     (1u << STATIC_CANDY_PAPER_5);
/// The bits of the two hairball layers in a cell mask.
constexpr uint32_t kHairballBits = (1u << STATIC_MAOQIU_1) | (1u << STATIC_MAOQIU_2);

enum BackGroundItemType : int32_t {
    BG_ITEM_NONE = -1,
    BG_ITEM_BLANK = 1,
};

enum DropWay : int32_t {
    DROP_WAY_DOWN = 0,
    DROP_WAY_UP = 1,
};

/// Size of an object frozen under ice.
enum IceCollectType : int32_t {
    ICE_COLLECT_SMALL = 1,
    ICE_COLLECT_MIDDLE = 2,
    ICE_COLLECT_BIG = 3,
};

/// What hits a cell when it is marked as joined.
enum AttackItemType : int32_t {
    ATTACK_MATCH = 0,
    ATTACK_VERTICAL_WAVE = 1,
    ATTACK_HORIZONTAL_WAVE = 2,
    ATTACK_HURRICANE = 3,
    ATTACK_CROSS_SHOCK_WAVE = 4,
    ATTACK_THICK_CROSS_SHOCK_WAVE = 5,
    ATTACK_BIG_HURRICANE = 6,
    ATTACK_GAS = 7,
    ATTACK_GAS_TO_GAS = 8,
    ATTACK_DISAPPEAR_TOOL = 9,
    ATTACK_BOMB = 10,
    ATTACK_LAST_BLIK = 11,
    ATTACK_GAS_AND_SPECIAL = 12,
};

/// Ticks left and ticks at most of a tick bomb.
struct CMovingItemTickBombAttr {
    int32_t mTicksLeft = 0;
    int32_t mTicksMax = 0;
    void Initial(int32_t atMost, int32_t left) {
        mTicksMax = atMost;
        mTicksLeft = left;
    }
};

/// Gift type (4 to 9) and count of a gift piece.
struct CMovingItemGiftAttr {
    int32_t mGiftType = -1;
    int32_t mGiftCount = -1;
};

}  // namespace VeyGame
