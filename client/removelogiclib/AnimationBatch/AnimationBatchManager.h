#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "AnimationBatch/AnimationBatchTypes.h"
#include "AnimationBatch/OnePointAnimation.h"
#include "RemoveLogic/Common/Any.h"

namespace VeyGame {

class PuzzleGameAILink;
class PuzzleBoard;

/// Keeps the ordered list of animation batches that the rules record for the scene, the ids,
/// the arguments of UI events and the scene's sub-point store, and builds the batches of every
/// kind of change from the board, the board model and the score computer. One per rules facade,
/// which owns it. While the operation record's close-batch flag is set nothing is recorded or
/// erased.
class AnimationBatchManager {
public:
    /// `owner` is borrowed; it may be null where no facade exists (tests, headless tools); the
    /// builders that read the board then record what they can without it.
    explicit AnimationBatchManager(PuzzleGameAILink* owner);

    void ClearAnimationBatch();
    int GetIncrementCrushLittleBatchIndex();
    int GetIncrementPointAnimationId();
    int GetIncrementSubPointAnimationId();
    int GetBatchVectorLastBatchIndex() const;
    OneAnimationBatch* findAnimationBatch(int id);

    void CreateCrushLittleBatch(int id, BatchParentRelationStruct parent, OneAnimationBatchType type,
                                bool waitAllBefore);
    int GenerateNewChildBatch(int parentId, BatchParentRelationStruct::ParentRelationType relation, int interval,
                              OneAnimationBatchType type);
    void SetNewBatchWaitLastBatch(OneAnimationBatch& batch);
    void SetNewBatchWaitAnotherBatch(OneAnimationBatch& batch, int id);
    void SetNewBatchWaitAnotherBatchWithInterval(OneAnimationBatch& batch, int id, int interval);
    /// Appends `point` to batch `id`; a batch not in the list is a producer's error (asserted).
    void PushOnePointAnimation(int id, OnePointAnimation point);
    /// Appends a batch built by a producer; an id already in the list is asserted and refused.
    void AppendAnimationBatch(const OneAnimationBatch& batch);

    /// Records a UI event; `args` (may be null) are copied.
    void GenerateUIEventTranslation(UIEventTranslation event, const std::vector<Any>* args, bool block);
    /// Records a UI event whose one argument is `value`; while closed, without building the argument.
    void GenerateUIEventOfValue(UIEventTranslation event, int value, bool block);
    /// Hands the stored arguments of a recorded UI event to the scene and forgets them.
    void GetUIEventDataByType(int pointId, UIEventTranslation event, std::vector<Any>& out, bool& block);

    /// The record of a sub-point id, created empty when absent; null while closed.
    SubPointAnimation* findSubPointAnimation(int id);
    void ClearSubPointAnimation(int id);
    void ClearAllSubPointAnimation();

    /// Merges chained static changes at one cell inside each batch; once per list.
    void ExtraHandleBatchVector();

    /// A ray batch (BATCH_RAY): after the last batch when `waitId` is -1, else 300 ms after
    /// `waitId` started. Returns `id`; 1 while closed.
    int GenerateLastBlikBigAnimationBatch(int waitId, int id, int pointId, int fromRow, int fromCol, int row, int col,
                                          RayFaceType face, MovingItemType type, CMovingItemAttr attr, int tickCount);
    /// The hit of a ray (BATCH_RAY with the given parent). Returns `id`; 1 while closed.
    int GenerateLastBlikRayCrushBatch(BatchParentRelationStruct parent, int id, int pointId, int row, int col,
                                      RayFaceType face);
    /// A skill's ray from the boss to (row, col): the ray (after `waitId` as above), its hit, and then,
    /// once everything before it has played, the cell's change `points` (BATCH_SKILL_RAY). The piece
    /// the ray carries is (type, attr, tickCount). Returns the ray's id, for the next ray to wait on.
    int GenerateSkillRayBatches(int waitId, int row, int col, MovingItemType type, CMovingItemAttr attr, int tickCount,
                                const std::vector<OnePointAnimation>& points);

    // UI events and sounds: each waits for everything recorded before it.
    void GenerateStepChangeAnimation(int steps);
    void GenerateBombWarningAnimation();
    void GenerateReArrangeUIAnimation();
    void GeneratorRollBackUIAniamtion();
    void GenerateSoundTranslation(SoundTranslation sound, MovingItemType type, CMovingItemAttr attr,
                                  StaticItemType staticType);

    // Whole-board batches.
    /// Draws every cell of the page; returns the batch id (1 while closed).
    int GeneratorPuzzleDataAnimation();
    /// Draws the window rows of a tall board from the board model.
    void GeneratorDiggerBoardviewAnimation(bool whole, bool allRows, int oldStartRow, int newStartRow);
    /// Slides the cells of a tall board with its page.
    void GeneratorDiggerBoardMoveAnimation(bool whole, int oldStartRow, int newStartRow);
    void GeneratorClearCurrentBoardAnimationBatch();
    void GeneratorRollBackBigBatchAnimation();
    /// `rows` is the new soda height in rows.
    void GenerateSodaLayerChangedAnimation(int rows);
    /// The progress of every pass condition, first the steps left when `withSteps`.
    void GeneratePassShowBigBatch(bool withSteps);
    void GenerateClearGasBatch();
    void GeneratorWeakTipsAnimation();

    // Swaps by the player.
    void GenerateExchangeSuccessAnimationBatch(const GridPosition& a, const GridPosition& b);
    /// Two batches: the swap and, after it, the swap back.
    void GenerateExchangeFailedAnimationBatch(const GridPosition& a, const GridPosition& b);
    void GenerateCannotMoveAnimationBatch(const GridPosition& a, const GridPosition& b);
    void GenerateSingleChessBeingActiveAnimation(int row, int col, bool begin);

    /// The pieces that fell on the page; clears their drop fields. Returns the number of drops
    /// recorded (1 while closed, when the drop fields are left as they are).
    int GenerateDropAnimationBatch();
    /// The pieces that fell inside the model of a tall board, in window rows; clears their drop
    /// fields. Returns the number of drops recorded (1 while closed).
    int GenerateModelDropAnimationBatch();

    // Rearrangement.
    /// The pieces walking to each other's cells; the batch id, or -1 when no piece takes part
    /// (also while closed). The walk targets are a display choice drawn from the C library.
    int GenerateReArrangeSingleChessAnimation();
    void GeneratorRerrangeAnimation(int parentId);
    void GenerateRefreshChessAnimation(int parentId);

    // Tools.
    void GenerateHammerUpBigAnimationBatch(int row, int col);
    void PushHammerDownOnePointAnimationBatch(int id, int row, int col);
    void GenerateSpecialItemExchangeHideChess(int r1, int c1, int r2, int c2);
    /// Returns the batch id (1 while closed).
    int GenerateSpecialItemExchange(int r1, int c1, int r2, int c2, int waitLast);
    void GenerateSpecialItemExchangeShowChess(int parentId, int r1, int c1, int r2, int c2);
    void GenerateSpecialItemExchangeSelection(int row, int col);
    /// Returns the batch id (1 while closed).
    int GenerateActiveItemBigAnimationBatch(int row, int col, MovingItemType type, CMovingItemAttr attr);
    void PushActiveItemPointAnimation(int id, int row, int col, MovingItemType type, CMovingItemAttr attr);
    void PushSpecialItemArrow(int id, int row, int col, MovingItemType type, CMovingItemAttr attr, int layout);
    /// Returns the batch id (1 while closed).
    int DestoryAllActiveItemBigAnimationBatch();
    void GenerateUIToolUseShowPointsAnimation();
    void PushActiveItemOnePointAnimation(int id, int row, int col, MovingItemType oldType, CMovingItemAttr oldAttr,
                                         MovingItemType newType, CMovingItemAttr newAttr);

    // Weekly-boss bullets; `id` is reserved by the caller. Return `id` (1 while closed).
    int GenerateBulletAnimationBatch(BatchParentRelationStruct parent, int id, int pointId, int row, int col,
                                     RayFaceType face, MovingItemType type, CMovingItemAttr attr,
                                     StaticItemType staticType, int tickCount);
    int GenerateBulletHitAnimationBatch(BatchParentRelationStruct parent, int id, int pointId, int bossHealth,
                                        int bossHealthPercent, int skillLeft, bool waitingSkill, bool angry, bool dizzy,
                                        bool shield);

    // Points into an existing batch (a missing batch is a producer's error, asserted).
    void PushMovingOnePointAnimation(int id, int row, int col, MovingItemType oldType, CMovingItemAttr oldAttr,
                                     MovingItemType newType, CMovingItemAttr newAttr, int tickCount, int timeBonus,
                                     int giftType, int giftCount, int stepBonus);
    void PushBombOnePointAnimation(int id, int row, int col, MovingItemType type, CMovingItemAttr attr, int sourceRow,
                                   int sourceCol, PointBombType bombType);
    void PushCollectOnePointAnimation(int id, int row, int col, int reserved1, int reserved2, int collectKind);
    void PushExtersionStaticOnePointAnimation(int id, int row, int col, StaticItemExtersionType oldExtension,
                                              StaticItemExtersionType newExtension, float percent, bool initial);
    /// A missing batch records nothing and is not reported.
    void GenerateStaticItemWalkAnimationBatch(int id, const GridPosition& from, const GridPosition& to,
                                              StaticItemType staticType);

    // Find-or-add points: into batch `id` when it is in the list, else into a new barrier batch.
    // Return the batch that got the point (the given id while closed).
    int PushStaticOnePointAnimation(int id, int row, int col, StaticItemType oldType, StaticItemType newType,
                                    IceCollectType iceCollect, bool lying);
    int PushAttackPointToBatch(int id, int row, int col, StaticItemType staticType, int value);
    int PushCandyRotationPointToBatch(int id, int row, int col, StaticItemType staticType);
    int PushBigMushRoomGenerateLittleMushRoomGeneratePointToBatch(int id, int row, int col, int value);
    int PushLittleMushRoomGeneratePointToBatch(int id, int row, int col, StaticItemType staticType);

    // Follow-up points: a new barrier batch after batch `id`; the new id, or `id` when that batch
    // is not in the list (nothing recorded).
    int PushRecoverPointToBatch(int id, int row, int col, StaticItemType staticType, int value, bool flag);
    int PushOneWaterPointToBatch(int id, int row, int col, MovingItemType type, CMovingItemAttr attr);

    const std::vector<OneAnimationBatch>& GetBatches() const { return mBatches; }
    std::vector<OneAnimationBatch>& GetBatches() { return mBatches; }
    bool IsExtraHandled() const { return mExtraHandled; }
    PuzzleGameAILink* GetPuzzleGameAI() const { return mGameAI; }

private:
    static bool IsClosed();
    /// The level board of the owner, or null.
    PuzzleBoard* Board() const;
    /// A fresh batch with the next id, not yet appended.
    OneAnimationBatch NewBatch(OneAnimationBatchType type, bool waitAllBefore);
    /// Appends one batch holding `point`, with the next id; returns the id.
    int AppendSinglePointBatch(OneAnimationBatchType type, bool waitAllBefore, const OnePointAnimation& point);
    /// Find-or-add: `point` into batch `id`, or into a new barrier batch of `type`.
    int PushOrAddPoint(int id, OneAnimationBatchType type, const OnePointAnimation& point);
    /// Follow-up: a new barrier batch of `type` after batch `id` holding `point`.
    int PushFollowPoint(int id, OneAnimationBatchType type, const OnePointAnimation& point);
    /// Appends a filled drop batch under the next id; an empty one is dropped. Returns its point count.
    int AppendDropBatch(OneAnimationBatch& batch);
    /// Appends one batch of `type` under the caller's id `id`, after `parent`, holding `point`.
    void AppendBatchWithId(OneAnimationBatchType type, int id, const BatchParentRelationStruct& parent,
                           const OnePointAnimation& point);

    std::vector<OneAnimationBatch> mBatches;
    int mLastBatchId = 0;
    bool mExtraHandled = false;
    int mLastPointId = 0;
    PuzzleGameAILink* mGameAI = nullptr;
    std::map<int, std::vector<std::pair<int, std::vector<Any>>>> mUIEventData;
    std::map<int, SubPointAnimation> mSubPoints;
    int mLastSubPointId = 0;
};

/// The start rule the batch player keeps: whether waiting batch `index` of `batches` may start
/// at game time `nowMs` (the clock of the batches' start and end times).
bool CanAnimationBatchStart(const std::vector<OneAnimationBatch>& batches, std::size_t index, int64_t nowMs);

}  // namespace VeyGame
