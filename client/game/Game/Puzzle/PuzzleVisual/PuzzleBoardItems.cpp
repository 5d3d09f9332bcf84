#include "AnalysisAnimationBatch.h"

namespace VeyGame {

AnalysisAnimationBatch::PointCount AnalysisAnimationBatch::PlayBoardPoint(std::int32_t batchId,
                                                                          const OnePointAnimation& point) {
    (void)batchId;
    (void)point;
    return PointCount();
}

bool AnalysisAnimationBatch::PlayBoardSubPoint(const SubOnePointAnimation& sub) {
    (void)sub;
    return true;
}

void AnalysisAnimationBatch::SetUIUpDepth(AnimationItem* item) { (void)item; }
void AnalysisAnimationBatch::SetMovingItemDepth(AnimationItem* item, CMovingItemAttr attr) {
    (void)item;
    (void)attr;
}
void AnalysisAnimationBatch::SetStaticItemDepth(StaticAnimationItem* item) { (void)item; }
void AnalysisAnimationBatch::SetStaticItemDepthByPos(std::int32_t row, std::int32_t col) {
    (void)row;
    (void)col;
}
void AnalysisAnimationBatch::ResetStaticItemDepthByPos(std::int32_t row, std::int32_t col) {
    (void)row;
    (void)col;
}

}  // namespace VeyGame
