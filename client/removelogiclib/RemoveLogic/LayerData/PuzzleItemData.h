#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "RemoveLogic/LayerData/PuzzleItemTypes.h"

namespace VeyGame {

/// One cell of the background layer.
struct PuzzleBackGroundItemData {
    int32_t mType = BG_ITEM_BLANK;
};

/// Attach data of one static item; meaning by type (portal: linked cell; big mushroom: full hit
/// points and a second configured value; the third is 0 unless a weekly boss placed it).
struct PuzzleStaticItemAttachData {
    int32_t mValue1 = 0;
    int32_t mValue2 = 0;
    int32_t mValue3 = 0;
};

/// One cell of the static layer: the set of static types and their attach data.
struct PuzzleStaticItemData {
    uint32_t mMask = 0;
    std::map<int32_t, PuzzleStaticItemAttachData> mAttach;
};

/// One cell of the moving layer.
class PuzzleMovingItemData {
public:
    int32_t mType = MOVING_UNSET;
    int32_t mAttr = ATTR_NONE;
    CMovingItemTickBombAttr mTickBombAttr;
    int32_t mTimeBonus = 0;
    CMovingItemGiftAttr mGiftAttr;
    int32_t mStepBonus = 0;
    bool mArrangeFlag = true;
    int32_t mJoinIndex = 0;
    int32_t mPreJoinIndex = 0;
    int32_t mRow = 0;
    int32_t mCol = 0;
    bool mDropMoved = false;
    bool mDropBorn = false;
    bool mCanExplode = true;
    bool mNewCollect = false;
    int32_t mCarriedStatic = 0;
    std::vector<GridPosition> mDropPath;

    /// No piece: attribute ATTR_NONE with kind MOVING_NONE or MOVING_EMPTY.
    bool HasNoPiece() const { return mAttr == ATTR_NONE && (mType == MOVING_NONE || mType == MOVING_EMPTY); }
    /// Becomes an empty cell (MOVING_EMPTY, ATTR_NONE, no bonuses, gift -1, -1, flags reset).
    void ResetToEmpty();

    void TickBombStepForword() { --mTickBombAttr.mTicksLeft; }
    bool IsTickBombExplosion() const { return mTickBombAttr.mTicksLeft <= 0; }
    /// Adds ticks, capped at ticks at most.
    void AddTickBombTick(int32_t n);
    bool IsTickBombChess() const { return mAttr == ATTR_TICK_BOMB; }
    const CMovingItemTickBombAttr& GetTickBombAttr() const { return mTickBombAttr; }
    void SetTickBombAttr(const CMovingItemTickBombAttr& attr) { mTickBombAttr = attr; }
    bool IsTimeBonusChess() const { return mAttr == ATTR_TIME_BONUS; }
    int32_t GetTimeBonusValue() const { return mTimeBonus; }
    void SetTimeBonusAttr(int32_t v) { mTimeBonus = v; }
    bool IsStepBonusChess() const { return mAttr == ATTR_STEP_BONUS; }
    int32_t GetStepBonusValue() const { return mStepBonus; }
    void SetStepBonusAttr(int32_t v) { mStepBonus = v; }
    /// Resets to an empty cell, then copies every field of `other` but mRow, mCol and mCanExplode.
    void CopyOtherMovingItemData(const PuzzleMovingItemData& other);
    /// As CopyOtherMovingItemData, but the drop path moves over and `other`'s is left empty: a
    /// falling piece leaves its cell, so its path need not be copied at every step.
    void TakeOtherMovingItemData(PuzzleMovingItemData& other);

private:
    /// The common part of both: every field but the drop path, which is left empty.
    void CopyPieceFieldsFrom(const PuzzleMovingItemData& other);
};

/// One entry of a resolve pack.
struct PuzzleResolveData {
    int32_t mRow = 0;
    int32_t mCol = 0;
    int32_t mComputeType = 0;
    int32_t mShowValue = 0;
};

/// An object frozen under ice; row and col are -1 until placed.
struct CollectUnderIce {
    int32_t mType = 0;
    int32_t mRow = -1;
    int32_t mCol = -1;
    bool mLying = false;
    /// Cells of the object still under ice.
    int32_t mRemaining = 0;
    bool mShown = false;
};

/// The board-side state of one big mushroom.
struct AttachData {
    int32_t mHitPointsLeft = 0;
    bool mAttacked = false;
    int32_t mDamage = 0;
};

/// The score attached to a resolve pack.
struct MovingLayerScore {
    int32_t mScore = 0;
};

/// The score kind a marked piece of attribute `attr` records.
int32_t ComputeTypeOfAttr(int32_t attr);

}  // namespace VeyGame
