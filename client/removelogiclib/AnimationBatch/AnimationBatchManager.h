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

class PuzzleGameAI;

/// Keeps the ordered list of animation batches that the rules record for the scene, the ids,
/// the arguments of UI events and the scene's sub-point store. One per rules facade, which owns
/// it. While the operation record's close-batch flag is set nothing is recorded or erased.
class AnimationBatchManager {
 public:
  /// `owner` is borrowed; it may be null where no facade exists (tests, headless tools).
  explicit AnimationBatchManager(PuzzleGameAI* owner);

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

  const std::vector<OneAnimationBatch>& GetBatches() const { return mBatches; }
  std::vector<OneAnimationBatch>& GetBatches() { return mBatches; }
  bool IsExtraHandled() const { return mExtraHandled; }
  PuzzleGameAI* GetPuzzleGameAI() const { return mGameAI; }

 private:
  static bool IsClosed();

  std::vector<OneAnimationBatch> mBatches;
  int mLastBatchId = 0;
  bool mExtraHandled = false;
  int mLastPointId = 0;
  PuzzleGameAI* mGameAI = nullptr;
  std::map<int, std::vector<std::pair<int, std::vector<Any>>>> mUIEventData;
  std::map<int, SubPointAnimation> mSubPoints;
  int mLastSubPointId = 0;
};

/// The start rule the batch player keeps: whether waiting batch `index` of `batches` may start
/// at game time `nowMs` (the clock of the batches' start and end times).
bool CanAnimationBatchStart(const std::vector<OneAnimationBatch>& batches, std::size_t index, int64_t nowMs);

}  // namespace VeyGame
