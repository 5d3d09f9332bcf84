#pragma once

#include <cstdint>
#include <vector>

#include "AnimationBatch/AnimationBatchTypes.h"
#include "RemoveLogic/LayerData/PuzzleItemTypes.h"

namespace VeyGame {

/// Background kinds of a cell and of its eight neighbours (left, up, down, right, up-left,
/// up-right, down-left, down-right); -1 outside the board.
struct BackGroundStruct {
    int32_t mSelf = -1;
    int32_t mNeighbours[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
};

/// The static kinds of a cell in ascending order, with their attach values.
struct PuzzleStaticStruct {
    int32_t mCount = 0;
    int32_t mTypes[32] = {};
    int32_t mAttach[32][3] = {};
};

struct PointExchangeChess {
    int32_t mPointId, mRow, mCol, mItemType, mItemAttr, mTickCount, mTimeBonus, mStepBonus;
};
struct PointSodaRows {
    int32_t mSodaRows;
};
struct PointSound {
    int32_t mSound, mItemType, mItemAttr, mStaticType;
};
struct PointCombo {
    int32_t mCombo;
};
struct PointUIEvent {
    int32_t mPointId, mEvent;
};
struct PointCell {
    int32_t mRow, mCol, mSodaPos;
    bool mWaterView;
    BackGroundStruct mBackGround;
    PuzzleStaticStruct mStatic;
    int32_t mItemType, mItemAttr;
    CMovingItemTickBombAttr mTickBomb;
    int32_t mTimeBonus, mStepBonus;
};
struct PointSwap {
    int32_t mRow1, mCol1, mItemType1, mItemAttr1, mRow2, mCol2, mItemType2, mItemAttr2;
};
struct PointCannotMove {
    int32_t mRow1, mCol1, mRow2, mCol2;
};
struct PointDrop {
    static constexpr int kMaxPath = 64;
    int32_t mItemType, mItemAttr;
    CMovingItemTickBombAttr mTickBomb;
    int32_t mTimeBonus, mStepBonus;
    bool mNewItem;
    int32_t mPathCount;
    int16_t mPathRows[kMaxPath];
    int16_t mPathCols[kMaxPath];
    int32_t mCarriedStatic;
};
struct PointCollect {
    int32_t mRow, mCol, mReserved1, mReserved2, mCollectKind;
};
struct PointMovingChange {
    int32_t mRow, mCol, mOldType, mOldAttr, mNewType, mNewAttr, mTickCount, mTimeBonus, mStepBonus, mGiftType,
        mGiftCount;
};
struct PointStaticChange {
    int32_t mRow, mCol, mOldType, mNewType, mIceCollect;
    bool mIceCollectLying;
};
struct PointBomb {
    int32_t mBombType, mRow, mCol, mItemType, mItemAttr, mTickCount, mGiftType, mGiftCount, mSourceRow, mSourceCol;
};
struct PointRearrangeWalk {
    int32_t mRow, mCol, mItemType, mItemAttr;
    CMovingItemTickBombAttr mTickBomb;
    int32_t mTimeBonus, mStepBonus, mToRow, mToCol;
};
struct PointChangeFace {
    int32_t mItemType, mItemAttr, mTickCount, mTimeBonus, mStepBonus, mRow, mCol;
};
struct PointPass {
    int32_t mPassType, mValue, mSubType;
};
struct PointCellOnly {
    int32_t mRow, mCol;
};
struct PointActive {
    int32_t mPointId, mRow, mCol, mItemType, mItemAttr, mTickCount;
};
struct PointArrow {
    int32_t mPointId, mRow, mCol, mItemType, mItemAttr, mArrowLayout;
};
struct PointSelection {
    int32_t mPointId, mRow, mCol;
};
struct PointExchange {
    int32_t mPointId1, mPointId2, mRow1, mCol1, mRow2, mCol2, mWaitLast;
};
struct PointToolState {
    int32_t mToolId, mCanUse;
};
struct PointRay {
    int32_t mFromRow, mFromCol, mFace, mPointId;
};
struct PointRayWalk {
    int32_t mRow, mCol, mItemType, mItemAttr, mTickCount, mFace, mPointId;
};
struct PointRayCrush {
    int32_t mRow, mCol, mFace, mPointId;
};
struct PointRefresh {
    int32_t mRow, mCol, mItemType, mItemAttr, mTickCount, mTimeBonus, mStepBonus;
};
struct PointStaticHit {
    int32_t mRow, mCol, mValue, mStaticType;
};
struct PointRecover {
    int32_t mRow, mCol, mValue, mStaticType;
    bool mFlag;
};
struct PointTickBombStep {
    int32_t mRow, mCol, mItemType, mItemAttr, mTicksLeft;
};
struct PointPageMove {
    int32_t mFromRow, mFromCol, mToRow, mToCol;
};
struct PointTickBombFire {
    int32_t mRow, mCol, mItemType, mItemAttr;
};
struct PointStaticWalk {
    int32_t mFromRow, mFromCol, mToRow, mToCol, mStaticType;
};
struct PointExtension {
    int32_t mRow, mCol, mNewExtension, mOldExtension;
    float mPercent;
    bool mInitial;
};
struct PointLittleMushroom {
    int32_t mRow, mCol, mStaticType;
};
struct PointMushroomSpawn {
    int32_t mRow, mCol, mValue;
};
struct PointClearGas {
    int32_t mValue;
};
struct PointBullet {
    int32_t mRow, mCol, mItemType, mItemAttr, mStaticType, mTickCount, mPointId;
};
struct PointBulletHit {
    int32_t nBossH, nBossHPer, SkillLeft;
    bool bWaittingSkill, bAngry, bDizzy, bShield;
};

/// One point animation: its kind and one member record per group of kinds; only the record of
/// the point's kind is meaningful. A default-built point is all zero with its tick bombs (0, 0).
struct OnePointAnimation {
    int32_t mType = 0;
    PointExchangeChess mExchangeChess{};
    PointSodaRows mSodaRows{};
    PointSound mSound{};
    PointCombo mCombo{};
    PointUIEvent mUIEvent{};
    PointCell mCell{};
    PointSwap mSwap{};
    PointCannotMove mCannotMove{};
    PointSwap mSwapBack{};
    PointDrop mDrop{};
    PointCollect mCollect{};
    PointMovingChange mMoving{};
    PointStaticChange mStaticChange{};
    PointBomb mBomb{};
    PointRearrangeWalk mRearrangeWalk{};
    PointChangeFace mChangeFace{};
    PointPass mPass{};
    PointCellOnly mHammerUp{};
    PointCellOnly mHammerDown{};
    PointActive mActive{};
    PointArrow mArrow{};
    PointSelection mSelection{};
    PointExchange mExchange{};
    PointToolState mToolState{};
    PointRay mRay{};
    PointRayWalk mRayWalk{};
    PointRayCrush mRayCrush{};
    PointRefresh mRefresh{};
    PointStaticHit mStaticHit{};
    PointRecover mRecover{};
    PointTickBombStep mTickBombStep{};
    PointPageMove mPageMove{};
    PointTickBombFire mTickBombFire{};
    PointStaticWalk mStaticWalk{};
    PointExtension mExtension{};
    PointLittleMushroom mLittleMushroom{};
    PointMushroomSpawn mMushroomSpawn{};
    PointClearGas mClearGas{};
    PointBullet mBullet{};
    PointBulletHit mBulletHit{};
};

/// A follow-up animation that the scene attaches to an animated item; the scene fills and plays
/// it, the batch manager only stores it.
struct SubOnePointAnimation {
    struct Bounce {
        int32_t mRow, mCol, mItemType, mItemAttr;
    };
    struct Recover {
        int32_t mRow, mCol, mItemType, mItemAttr, mTickCount, mTimeBonus, mStepBonus;
    };
    struct Fly {
        int32_t mRow, mCol, mStaticType, mIceCollect;
        bool mLying;
    };
    struct Collect {
        int32_t mRow, mCol, mStaticType, mIceCollect;
    };
    int32_t mType = 0;
    Bounce mBounce{};
    Recover mRecover{};
    Fly mFly{};
    Collect mCollect{};
};

/// The follow-up animations of one item and the index of the next one to play.
struct SubPointAnimation {
    std::vector<SubOnePointAnimation> mSubPoints;
    int32_t mCursor = 0;
};

/// One batch of point animations with its start conditions. The rules create every batch
/// waiting; only the scene changes its state and counters.
struct OneAnimationBatch {
    int32_t mType = BATCH_CRUSH;
    /// 0 waiting, 1 playing, 2 finished.
    int32_t mState = 0;
    /// Barrier: starts only when every batch with a smaller id has finished.
    bool mWaitAllBefore = false;
    int32_t mBatchId = 0;
    int32_t mStartedCount = 0;
    int32_t mFinishedCount = 0;
    int32_t mStartTime = 0;
    int32_t mEndTime = 0;
    std::vector<OnePointAnimation> mPoints;
    std::vector<BatchParentRelationStruct> mParents;
    std::vector<BatchChildRelationStruct> mChildren;
};

}  // namespace VeyGame
