/*
 * Resets and copies the piece held by a moving-layer cell, adjusts its bomb ticks, and maps piece
 * attributes to score kinds. Both copy methods share CopyPieceFieldsFrom and differ only in how
 * the drop path travels. A cell's own mRow and mCol are left untouched throughout.
 */
#include "RemoveLogic/LayerData/PuzzleItemData.h"

#include "RemoveLogic/LogicCommon/PuzzleLogicTypes.h"

namespace VeyGame {

void PuzzleMovingItemData::ResetToEmpty() {
    // Not the MOVING_UNSET of a newly made cell: the initial fill gives kinds only to unset cells.
    mType = MOVING_EMPTY;
    mAttr = ATTR_NONE;
    mTickBombAttr = CMovingItemTickBombAttr();
    mTimeBonus = 0;
    mGiftAttr = CMovingItemGiftAttr();
    mStepBonus = 0;
    mArrangeFlag = true;
    mJoinIndex = 0;
    mPreJoinIndex = 0;
    mDropMoved = false;
    mDropBorn = false;
    mCanExplode = true;
    mNewCollect = false;
    mCarriedStatic = 0;
    mDropPath.clear();
}

void PuzzleMovingItemData::AddTickBombTick(int32_t n) {
    // Summed in 64 bits so that a large `n` cannot overflow before the cap. With 5 ticks left of
    // at most 9, adding 6 gives 11, stored as 9.
    int64_t left = static_cast<int64_t>(mTickBombAttr.mTicksLeft) + n;
    if (left > mTickBombAttr.mTicksMax) left = mTickBombAttr.mTicksMax;
    mTickBombAttr.mTicksLeft = static_cast<int32_t>(left);
}

void PuzzleMovingItemData::CopyOtherMovingItemData(const PuzzleMovingItemData& other) {
    CopyPieceFieldsFrom(other);
    mDropPath = other.mDropPath;
}

void PuzzleMovingItemData::TakeOtherMovingItemData(PuzzleMovingItemData& other) {
    CopyPieceFieldsFrom(other);
    // The shared copy has just cleared this cell's path, so the swap hands `other` an empty one.
    // The other fields of `other` keep their values, and the caller has to empty that cell itself.
    mDropPath.swap(other.mDropPath);
}

void PuzzleMovingItemData::CopyPieceFieldsFrom(const PuzzleMovingItemData& other) {
    // Every field of the piece is written (a cell copied from itself is left empty); mRow and mCol
    // stay.
    if (&other == this) {
        // Without this branch a self-copy would keep the piece but lose its drop path.
        ResetToEmpty();
        return;
    }
    mType = other.mType;
    mAttr = other.mAttr;
    mTickBombAttr = other.mTickBombAttr;
    mTimeBonus = other.mTimeBonus;
    mGiftAttr = other.mGiftAttr;
    mStepBonus = other.mStepBonus;
    mArrangeFlag = other.mArrangeFlag;
    mJoinIndex = other.mJoinIndex;
    mPreJoinIndex = other.mPreJoinIndex;
    mDropMoved = other.mDropMoved;
    mDropBorn = other.mDropBorn;
    mNewCollect = other.mNewCollect;
    mCarriedStatic = other.mCarriedStatic;
    // Set afresh rather than copied, so a piece can explode again in its new cell whatever `other`
    // held.
    mCanExplode = true;
    mDropPath.clear();
}

int32_t ComputeTypeOfAttr(int32_t attr) {
    switch (attr) {
        case ATTR_NORMAL:
            return COMPUTE_NORMAL;
        case ATTR_VERTICAL_WAVE:
            return COMPUTE_VERTICAL_WAVE;
        case ATTR_HORIZONTAL_WAVE:
            return COMPUTE_HORIZONTAL_WAVE;
        case ATTR_HURRICANE:
            return COMPUTE_HURRICANE;
        case ATTR_GAS:
            return COMPUTE_GAS;
        case ATTR_COLLECT_1:
            return COMPUTE_COLLECT_1;
        case ATTR_COLLECT_2:
            return COMPUTE_COLLECT_2;
        // A gift has no score kind of its own and counts as a plain piece.
        case ATTR_GIFT:
            return COMPUTE_NORMAL;
        case ATTR_TICK_BOMB:
            return COMPUTE_TICK_BOMB;
        case ATTR_TIME_BONUS:
            return COMPUTE_TIME_BONUS;
        case ATTR_SODA_BOTTLE:
            return COMPUTE_SODA_BOTTLE;
        case ATTR_STEP_BONUS:
            return COMPUTE_STEP_BONUS;
        // Reached by ATTR_NONE and the two clods attributes, among others.
        default:
            return COMPUTE_NONE;
    }
}

}  // namespace VeyGame
