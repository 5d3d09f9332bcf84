#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "RemoveLogic/LayerData/PuzzleItemTypes.h"

namespace VeyGame {

class AnimationItem;
class PuzzleGameAI;
class PuzzleGameManager;

// The finish report a board item sends with event 812 when one of its animations ends.
struct AnimationRenturnInfo {
    std::int32_t mBatchId = 0;
    std::int32_t mSubPointId = -1;
    bool mClearPoint = false;
    std::int32_t mPointId = 0;
    std::int32_t mSubType = 0;
    const char* mAnimName = nullptr;
    std::int32_t mGiftType = 0;
    std::int32_t mGiftCount = 0;
};

// Plays the rules' animation batches for the level controller: when every batch of a round has
// ended it asks the rules for the next round, and when the rules report the operation finished it
// calls the controller's DoAllItemPlayerFinish. So far it only keeps what the controller asked of it;
// the board items that play the batches come later.
class AnalysisAnimationBatch {
public:
    explicit AnalysisAnimationBatch(PuzzleGameManager* owner) : mOwner(owner) {}
    AnalysisAnimationBatch(const AnalysisAnimationBatch&) = delete;
    AnalysisAnimationBatch& operator=(const AnalysisAnimationBatch&) = delete;

    void SetPuzzleGameAI(PuzzleGameAI* gameAI) { mGameAI = gameAI; }
    PuzzleGameAI* GetPuzzleGameAI() const { return mGameAI; }
    // Starts playing the current batch list; toolStates: the tool bar's state list plays at the end.
    void BeginGetAnimationBatch(bool toolStates);
    void OnUpdate(float dt) { (void)dt; }
    // A batch's point (or sub-point, -1 for the batch itself) has ended.
    void CollectBatchAnimation(std::int32_t batchId, std::int32_t subPointId);
    void ClearPointAnimation(std::int32_t pointId);

    // The moving item shown in a cell, null when none.
    AnimationItem* FindCurMovingItemAnimationItem(std::int32_t row, std::int32_t col);
    void SetUIUpDepth(AnimationItem* item);
    void SetMovingItemDepth(AnimationItem* item, CMovingItemAttr attr);
    void SetStaticItemDepthByPos(std::int32_t row, std::int32_t col);
    void ResetStaticItemDepthByPos(std::int32_t row, std::int32_t col);
    void StopSubPointAnimation(AnimationItem* item);

    // Whether a list was started and has not been played to its end.
    bool IsPlaying() const { return mPlaying; }
    // The list has been played to its end (the controller is told by the player of the list).
    void SetPlayed() { mPlaying = false; }
    std::int32_t GetStartCount() const { return mStartCount; }
    bool GetLastToolStates() const { return mLastToolStates; }
    const std::vector<std::pair<std::int32_t, std::int32_t>>& GetCollected() const { return mCollected; }
    const std::vector<std::int32_t>& GetClearedPoints() const { return mClearedPoints; }

private:
    PuzzleGameManager* mOwner;
    PuzzleGameAI* mGameAI = nullptr;
    bool mPlaying = false;
    bool mLastToolStates = false;
    std::int32_t mStartCount = 0;
    std::vector<std::pair<std::int32_t, std::int32_t>> mCollected;
    std::vector<std::int32_t> mClearedPoints;
};

}  // namespace VeyGame
