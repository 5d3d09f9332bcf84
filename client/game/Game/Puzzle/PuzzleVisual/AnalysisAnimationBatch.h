#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "AnimationBatch/AnimationBatchTypes.h"
#include "AnimationBatch/OnePointAnimation.h"
#include "AnimationItem.h"
#include "RemoveLogic/LayerData/PuzzleItemTypes.h"

namespace VeyGame {

class AnimationBatchManager;
class PuzzleGameAI;
class PuzzleGameManager;

// Effect names of the item appearance table that end in a gift.
extern const char* const kChessCrashGiftNames[6];
extern const char* const kLastBlikCrushName;

// Plays the rules' animation batches as board items: starts each batch when the rules' start
// rule holds, hands its points to their handlers, counts the item animations it waits for, and
// when a round's batches have all ended asks the rules for the next round; when the rules report
// the operation resolved the controller gets control back (DoAllItemPlayerFinish). It owns every
// item that shows the board.
//
// Re-entrancy: an item's report may end a batch, which runs the frame step at once. A frame step
// asked for while one is running runs when that one returns (same frame, same order of starts);
// items taken off the board are freed only at the start of the next frame step from the
// controller, where none of their walks or plays can still be running.
class AnalysisAnimationBatch {
public:
    // How a point counts towards its batch's end.
    struct PointCount {
        std::int32_t started = 0;
        std::int32_t finished = 0;
        bool stopBatch = false;  // the batch's remaining points are not played
    };

    explicit AnalysisAnimationBatch(PuzzleGameManager* owner) : mGameManager(owner) {}
    AnalysisAnimationBatch(const AnalysisAnimationBatch&) = delete;
    AnalysisAnimationBatch& operator=(const AnalysisAnimationBatch&) = delete;
    virtual ~AnalysisAnimationBatch();

    void SetPuzzleGameAI(PuzzleGameAI* gameAI);
    PuzzleGameAI* GetPuzzleGameAI() const { return mGameAI; }
    void BeginGetAnimationBatch(bool toolStateAtEnd);
    // The frame step of the controller's update.
    void OnUpdate(float seconds);
    void CollectBatchAnimation(std::int32_t batchId, std::int32_t subPointId);
    void ClearPointAnimation(std::int32_t key);

    AnimationItem* FindCurMovingItemAnimationItem(std::int32_t row, std::int32_t col);
    void StopSubPointAnimation(AnimationItem* item);
    void SetUIUpDepth(AnimationItem* item);
    void SetMovingItemDepth(AnimationItem* item, CMovingItemAttr attr);
    void SetStaticItemDepth(StaticAnimationItem* item);
    void SetStaticItemDepthByPos(std::int32_t row, std::int32_t col);
    void ResetStaticItemDepthByPos(std::int32_t row, std::int32_t col);

    bool IsPlaying() const { return mPlaying; }
    bool GetToolStateAtEnd() const { return mToolStateAtEnd; }
    // The controller's stand-in harness ends a list it played itself.
    void SetPlayed() { mPlaying = false; }
    // Game milliseconds of the batch clock (real time scaled by the game centre's speed factor).
    std::int64_t GetGameClock() const { return static_cast<std::int64_t>(mGameClock); }
    // Reports received so far, and the last one (batch id, sub-point id).
    std::int32_t GetReportCount() const { return mReportCount; }
    std::pair<std::int32_t, std::int32_t> GetLastReport() const { return mLastReport; }
    std::int32_t GetStartCount() const { return mStartCount; }

    const std::vector<AnimationItem*>& GetMovingItems() const { return mMovingItems; }
    const std::vector<StaticAnimationItem*>& GetStaticItems() const { return mStaticItems; }
    const std::vector<AnimationItem*>& GetBackgroundItems() const { return mBackgroundItems; }
    const std::map<std::int32_t, AnimationItem*>& GetSpecialItems() const { return mSpecialItems; }
    std::size_t GetRetiredCount() const { return mRetired.size(); }

    // Plays one point of a starting batch (the point handlers).
    PointCount PlayPoint(std::int32_t batchId, const OnePointAnimation& point);
    // The handlers of the points that work on board items.
    PointCount PlayBoardPoint(std::int32_t batchId, const OnePointAnimation& point);
    bool PlayBoardSubPoint(const SubOnePointAnimation& sub);
    void PlaySound(SoundTranslation sound);
    void DoAllItemPlayerFinish();

protected:
    AnimationBatchManager* Manager() const;
    // Takes an item off the board for good: hidden now, freed at the next top-level frame step.
    void Retire(AnimationItem* item);

private:
    void RunFrameStep();
    void StepOnce();
    void EndBatch(OneAnimationBatch& batch);
    void BatchAnimationOver(const OneAnimationBatch& batch);
    void BatchVectorAllFinish();
    bool PlayCurSubPointAnimation(const SubOnePointAnimation& sub);
    void FreeRetired();
    void AdvanceClock();

    void* mSodaController = nullptr;
    PuzzleGameManager* mGameManager;
    PuzzleGameAI* mGameAI = nullptr;
    std::vector<AnimationItem*> mMovingItems;
    std::vector<StaticAnimationItem*> mStaticItems;
    std::vector<StaticAnimationItem*> mStaticDeleteLater;
    std::vector<AnimationItem*> mBackgroundItems;
    std::vector<AnimationItem*> mDeleteLater;
    std::map<std::int32_t, AnimationItem*> mSpecialItems;
    std::vector<AnimationItem*> mGasItems;
    std::vector<GridPosition> mRemovedExtensionCells;
    bool mPlaying = false;
    bool mToolStateAtEnd = true;

    // Items off the board, freed at the next top-level frame step.
    std::vector<AnimationItem*> mRetired;
    std::int32_t mStepDepth = 0;
    bool mStepAgain = false;
    std::uint32_t mListGeneration = 0;
    double mGameClock = 0.0;
    std::int64_t mLastRealMs = -1;
    std::int32_t mReportCount = 0;
    std::pair<std::int32_t, std::int32_t> mLastReport{0, -1};
    std::int32_t mStartCount = 0;
};

}  // namespace VeyGame
