#pragma once

#include <cstdint>
#include <vector>

namespace VeyGame {

/// Progress of one pass condition in the stage report.
struct PassConditionInfo {
    int32_t mType = 0;
    /// For type 8 the collectable (0 collectable 1, 1 collectable 2); 0 otherwise.
    int32_t mKey = 0;
    int32_t mValue = 0;
};

/// The stage report record: outcome, score, stars, times and per-event statistics.
struct SafeData {
    static constexpr int kGiftItemCount = 9;

    bool mWin = false;
    int32_t mStageId = 0;
    int32_t mActId = 0;
    uint32_t mScore = 0;
    uint64_t mStartTime = 0;
    uint64_t mEndTime = 0;
    int32_t mStar = 0;
    std::vector<PassConditionInfo> mPassConditionInfos;
    int32_t mThridAboveResolve = 0;
    int32_t mNormalClearNum = 0;
    int32_t mCollectBalloonNum = 0;
    int32_t mShockWaveNum = 0;
    int32_t mBombNum = 0;
    int32_t mGhostNum = 0;
    int32_t mLastBlikNormalNum = 0;
    int32_t mAuto1Num = 0;
    int32_t mAuto2Num = 0;
    int32_t mAuto3Num = 0;
    int32_t mAuto4Num = 0;
    int32_t mShockWave2SwapNum = 0;
    int32_t mBombShockWaveSwapNum = 0;
    int32_t mBomb2SwapNum = 0;
    int32_t mGhostShockWaveSwapNum = 0;
    int32_t mGhostBombSwapNum = 0;
    int32_t mGhost2SwapNum = 0;
    int32_t mCollect2BalloonNum = 0;
    int32_t mMushroomNum = 0;
    int32_t mSweetRingNum = 0;
    int32_t mTickBombNum = 0;
    int32_t mTimeBonusNum = 0;
    int32_t mStepBonusNum = 0;
    int32_t mStepItemCount = 0;
    /// Gift items used, the count of gift id i at position i - 1.
    std::vector<int32_t> mUsedGiftItems = std::vector<int32_t>(kGiftItemCount, 0);
};

}  // namespace VeyGame
