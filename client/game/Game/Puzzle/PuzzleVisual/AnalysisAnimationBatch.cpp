#include "AnalysisAnimationBatch.h"

namespace VeyGame {

void AnalysisAnimationBatch::BeginGetAnimationBatch(bool toolStates) {
    mPlaying = true;
    mLastToolStates = toolStates;
    ++mStartCount;
}

void AnalysisAnimationBatch::CollectBatchAnimation(std::int32_t batchId, std::int32_t subPointId) {
    mCollected.emplace_back(batchId, subPointId);
}

void AnalysisAnimationBatch::ClearPointAnimation(std::int32_t pointId) { mClearedPoints.push_back(pointId); }

AnimationItem* AnalysisAnimationBatch::FindCurMovingItemAnimationItem(std::int32_t row, std::int32_t col) {
    (void)row;
    (void)col;
    return nullptr;
}

void AnalysisAnimationBatch::SetUIUpDepth(AnimationItem* item) { (void)item; }

void AnalysisAnimationBatch::SetMovingItemDepth(AnimationItem* item, CMovingItemAttr attr) {
    (void)item;
    (void)attr;
}

void AnalysisAnimationBatch::SetStaticItemDepthByPos(std::int32_t row, std::int32_t col) {
    (void)row;
    (void)col;
}

void AnalysisAnimationBatch::ResetStaticItemDepthByPos(std::int32_t row, std::int32_t col) {
    (void)row;
    (void)col;
}

void AnalysisAnimationBatch::StopSubPointAnimation(AnimationItem* item) { (void)item; }

}  // namespace VeyGame
