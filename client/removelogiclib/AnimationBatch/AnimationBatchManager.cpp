/*
 * Records what the game rules do as an ordered list of animation batches, and decides when a
 * waiting batch may start. Producers draw an id from a counter, fill a batch with points, link it
 * to parents by id and append it; `CanAnimationBatchStart` later reads those links, the batch
 * states and the start and end times. Arguments of UI events are kept apart from the batches,
 * keyed by event and point id, until they are fetched once. Before playback
 * `ExtraHandleBatchVector` shortens chains of static changes inside each batch. Recording stops
 * while the shared close flag in `RecordOperate` is set.
 */
#include "AnimationBatch/AnimationBatchManager.h"

#include "RemoveLogic/GameData/RecordOperate.h"
#include "RemoveLogic/LogicCommon/LogicDebug.h"

namespace VeyGame {

namespace {

// Tests only that both points are static changes at one cell. Matching the types is left to the
// callers, because the two merge phases compare opposite ends of the chain.
bool IsStaticChangeChain(const OnePointAnimation& earlier, const OnePointAnimation& later) {
    return earlier.mType == POINT_STATIC_CHANGE && later.mType == POINT_STATIC_CHANGE &&
           earlier.mStaticChange.mRow == later.mStaticChange.mRow &&
           earlier.mStaticChange.mCol == later.mStaticChange.mCol;
}

// Backward phase: a later change whose result an earlier one changes again absorbs it.
void MergeBackward(std::vector<OnePointAnimation>& points) {
    // Each merge erases one point, which shifts indexes and invalidates references, so the scan
    // starts afresh. The list shrinks every time, so the loop ends.
    bool restart = true;
    while (restart) {
        restart = false;
        // Also keeps `points.size() - 1` below from wrapping around on an empty list.
        if (points.size() < 2) return;
        for (std::size_t last = points.size() - 1; last > 0 && !restart; --last) {
            // Visits last - 1 down to 0, so the nearest matching earlier point is merged first.
            for (std::size_t e = last; e-- > 0;) {
                OnePointAnimation& l = points[last];
                const OnePointAnimation& ep = points[e];
                // Catches chains listed in reverse order. With 2->3 at the earlier index and 1->2
                // at the later one, the later point becomes 1->3 and the earlier is erased.
                if (IsStaticChangeChain(ep, l) && l.mStaticChange.mNewType == ep.mStaticChange.mOldType) {
                    l.mStaticChange.mNewType = ep.mStaticChange.mNewType;
                    points.erase(points.begin() + static_cast<std::ptrdiff_t>(e));
                    restart = true;
                    break;
                }
            }
        }
    }
}

// Forward phase: an earlier change followed by one that changes its result absorbs it.
void MergeForward(std::vector<OnePointAnimation>& points) {
    bool restart = true;
    while (restart) {
        restart = false;
        // Written as `e + 1 < size` so that an empty list ends the loop without unsigned
        // underflow.
        for (std::size_t e = 0; e + 1 < points.size() && !restart; ++e) {
            for (std::size_t l = e + 1; l < points.size(); ++l) {
                OnePointAnimation& ep = points[e];
                const OnePointAnimation& lp = points[l];
                // Catches chains listed in playing order: 1->2 followed by 2->3 leaves 1->3 at the
                // earlier index, so the merged change keeps the earlier place in the batch.
                if (IsStaticChangeChain(ep, lp) && ep.mStaticChange.mNewType == lp.mStaticChange.mOldType) {
                    ep.mStaticChange.mNewType = lp.mStaticChange.mNewType;
                    points.erase(points.begin() + static_cast<std::ptrdiff_t>(l));
                    restart = true;
                    break;
                }
            }
        }
    }
}

}  // namespace

AnimationBatchManager::AnimationBatchManager(PuzzleGameAILink* owner) : mGameAI(owner) {}

// The flag is global to the record, not a member of this manager, and is read anew on each call,
// so a change takes effect with the next recording call.
bool AnimationBatchManager::IsClosed() { return RecordOperate::GetInstance()->GetCloseBatchFlag(); }

// Batch ids restart at 1 after this, while point and sub-point ids keep counting. UI event
// arguments survive the clear and are looked up by point id, so restarting that counter could make
// a new event collide with an old entry.
void AnimationBatchManager::ClearAnimationBatch() {
    mBatches.clear();
    mLastBatchId = 0;
    mExtraHandled = false;
}

int AnimationBatchManager::GetIncrementCrushLittleBatchIndex() { return ++mLastBatchId; }

int AnimationBatchManager::GetIncrementPointAnimationId() { return ++mLastPointId; }

int AnimationBatchManager::GetIncrementSubPointAnimationId() { return ++mLastSubPointId; }

// Gives the id of the batch at the end of the list, which need not be the highest id handed out.
// The 0 for an empty list matches no id from the counter, whose first value is 1, so a batch that
// waits on it is not held back.
int AnimationBatchManager::GetBatchVectorLastBatchIndex() const {
    return mBatches.empty() ? 0 : mBatches.back().mBatchId;
}

// The pointer refers into `mBatches`, so appending or clearing batches can invalidate it; use it
// before the next append.
OneAnimationBatch* AnimationBatchManager::findAnimationBatch(int id) {
    for (OneAnimationBatch& batch : mBatches) {
        if (batch.mBatchId == id) return &batch;
    }
    return nullptr;
}

void AnimationBatchManager::CreateCrushLittleBatch(int id, BatchParentRelationStruct parent, OneAnimationBatchType type,
                                                   bool waitAllBefore) {
    if (IsClosed()) return;
    if (!Assert(findAnimationBatch(id) == nullptr, "bTrue")) return;
    OneAnimationBatch batch;
    batch.mBatchId = id;
    batch.mType = type;
    batch.mWaitAllBefore = waitAllBefore;
    batch.mParents.push_back(parent);
    // The child link is written before the new batch is appended, since the append may reallocate
    // the vector and leave `parentBatch` dangling. An absent parent is tolerated here.
    if (OneAnimationBatch* parentBatch = findAnimationBatch(parent.mParentBatchId)) {
        BatchChildRelationStruct child;
        child.mChildBatchId = id;
        parentBatch->mChildren.push_back(child);
    }
    mBatches.push_back(batch);
}

int AnimationBatchManager::GenerateNewChildBatch(int parentId, BatchParentRelationStruct::ParentRelationType relation,
                                                 int interval, OneAnimationBatchType type) {
    // Checked before an id is drawn, so a refused call uses up no batch id.
    if (IsClosed() || findAnimationBatch(parentId) == nullptr) return -1;
    OneAnimationBatch batch;
    batch.mBatchId = GetIncrementCrushLittleBatchIndex();
    batch.mType = type;
    batch.mParents.emplace_back(parentId, interval, relation);
    mBatches.push_back(batch);
    return batch.mBatchId;
}

void AnimationBatchManager::SetNewBatchWaitLastBatch(OneAnimationBatch& batch) {
    batch.mParents.emplace_back(GetBatchVectorLastBatchIndex(), 0,
                                BatchParentRelationStruct::PARENT_RELATION_AFTER_END);
}

void AnimationBatchManager::SetNewBatchWaitAnotherBatch(OneAnimationBatch& batch, int id) {
    batch.mParents.emplace_back(id, 0, BatchParentRelationStruct::PARENT_RELATION_AFTER_END);
}

void AnimationBatchManager::SetNewBatchWaitAnotherBatchWithInterval(OneAnimationBatch& batch, int id, int interval) {
    batch.mParents.emplace_back(id, interval, BatchParentRelationStruct::PARENT_RELATION_AFTER_START);
}

void AnimationBatchManager::PushOnePointAnimation(int id, OnePointAnimation point) {
    if (IsClosed()) return;
    OneAnimationBatch* batch = findAnimationBatch(id);
    if (!Assert(batch != nullptr, "bTrue")) return;
    batch->mPoints.push_back(point);
}

void AnimationBatchManager::AppendAnimationBatch(const OneAnimationBatch& batch) {
    if (IsClosed()) return;
    if (!Assert(findAnimationBatch(batch.mBatchId) == nullptr, "bTrue")) return;
    mBatches.push_back(batch);
}

void AnimationBatchManager::GenerateUIEventOfValue(UIEventTranslation event, int value, bool block) {
    if (IsClosed()) return;
    const std::vector<Any> args = {Any(value)};
    GenerateUIEventTranslation(event, &args, block);
}

void AnimationBatchManager::GenerateUIEventTranslation(UIEventTranslation event, const std::vector<Any>* args,
                                                       bool block) {
    if (IsClosed()) return;
    OneAnimationBatch batch;
    batch.mType = BATCH_UI_EVENT;
    batch.mBatchId = GetIncrementCrushLittleBatchIndex();
    // A UI event waits for everything recorded before it.
    SetNewBatchWaitLastBatch(batch);
    OnePointAnimation point;
    point.mType = POINT_UI_EVENT;
    point.mUIEvent.mPointId = GetIncrementPointAnimationId();
    point.mUIEvent.mEvent = event;
    batch.mPoints.push_back(point);
    // Appended only after the wait link is set. The other way round, the last batch would be this
    // one, and it would wait for its own end.
    mBatches.push_back(batch);

    std::vector<Any> stored;
    // The block flag takes slot 0 and the arguments follow. For block true and one argument 7 the
    // entry is {true, 7}, which `GetUIEventDataByType` splits again into the flag and {7}.
    stored.emplace_back(block);
    if (args) stored.insert(stored.end(), args->begin(), args->end());
    mUIEventData[event].emplace_back(point.mUIEvent.mPointId, std::move(stored));
}

void AnimationBatchManager::GetUIEventDataByType(int pointId, UIEventTranslation event, std::vector<Any>& out,
                                                 bool& block) {
    // Outputs are reset first, so an unknown event or point id yields no arguments and a false
    // flag. A second fetch of the same point gives the same result, because the first one erases
    // the entry.
    out.clear();
    block = false;
    auto entry = mUIEventData.find(event);
    if (entry == mUIEventData.end()) return;
    auto& list = entry->second;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->first != pointId) continue;
        if (!it->second.empty()) {
            block = it->second.front().get<bool>();
            out.assign(it->second.begin() + 1, it->second.end());
        }
        list.erase(it);
        return;
    }
}

SubPointAnimation* AnimationBatchManager::findSubPointAnimation(int id) {
    if (IsClosed()) return nullptr;
    // A map keeps its elements in place, so this pointer stays valid while other ids are added,
    // until this entry is erased.
    return &mSubPoints[id];
}

void AnimationBatchManager::ClearSubPointAnimation(int id) {
    if (IsClosed()) return;
    auto found = mSubPoints.find(id);
    // A record that exists but holds no sub-points yet is kept, so a pointer obtained for filling
    // it stays valid.
    if (found != mSubPoints.end() && !found->second.mSubPoints.empty()) mSubPoints.erase(found);
}

void AnimationBatchManager::ClearAllSubPointAnimation() { mSubPoints.clear(); }

void AnimationBatchManager::ExtraHandleBatchVector() {
    // The handled flag is reset only by `ClearAnimationBatch`, so batches appended after this pass
    // are not merged until the list has been cleared and recorded anew.
    if (IsClosed() || mExtraHandled) return;
    for (OneAnimationBatch& batch : mBatches) {
        MergeBackward(batch.mPoints);
        MergeForward(batch.mPoints);
    }
    for (OneAnimationBatch& batch : mBatches) {
        batch.mStartedCount = 0;
        batch.mFinishedCount = 0;
    }
    mExtraHandled = true;
}

int AnimationBatchManager::GenerateLastBlikBigAnimationBatch(int waitId, int id, int pointId, int fromRow, int fromCol,
                                                             int row, int col, RayFaceType face, MovingItemType type,
                                                             CMovingItemAttr attr, int tickCount) {
    if (IsClosed()) return 1;
    OneAnimationBatch batch;
    batch.mType = BATCH_RAY;
    batch.mBatchId = id;
    if (waitId == -1) {
        SetNewBatchWaitLastBatch(batch);
    } else {
        // Counted from the start of `waitId`, so the two may overlap: if that batch started at
        // 1000, this one may start from 1300 even if the other is still playing.
        batch.mParents.emplace_back(waitId, 300, BatchParentRelationStruct::PARENT_RELATION_AFTER_START);
    }
    OnePointAnimation ray;
    ray.mType = POINT_RAY;
    ray.mRay.mFromRow = fromRow;
    ray.mRay.mFromCol = fromCol;
    ray.mRay.mFace = face;
    ray.mRay.mPointId = pointId;
    batch.mPoints.push_back(ray);
    OnePointAnimation walk;
    walk.mType = POINT_RAY_WALK;
    walk.mRayWalk.mRow = row;
    walk.mRayWalk.mCol = col;
    walk.mRayWalk.mItemType = type;
    walk.mRayWalk.mItemAttr = attr;
    walk.mRayWalk.mTickCount = tickCount;
    walk.mRayWalk.mFace = face;
    // Ray and walk carry the same point id, in one batch.
    walk.mRayWalk.mPointId = pointId;
    batch.mPoints.push_back(walk);
    AppendAnimationBatch(batch);
    return id;
}

int AnimationBatchManager::GenerateLastBlikRayCrushBatch(BatchParentRelationStruct parent, int id, int pointId, int row,
                                                         int col, RayFaceType face) {
    if (IsClosed()) return 1;
    OnePointAnimation crush;
    crush.mType = POINT_RAY_CRUSH;
    crush.mRayCrush.mRow = row;
    crush.mRayCrush.mCol = col;
    crush.mRayCrush.mFace = face;
    crush.mRayCrush.mPointId = pointId;
    AppendBatchWithId(BATCH_RAY, id, parent, crush);
    return id;
}

int AnimationBatchManager::GenerateSkillRayBatches(int waitId, int row, int col, MovingItemType type,
                                                   CMovingItemAttr attr, int tickCount,
                                                   const std::vector<OnePointAnimation>& points) {
    // Skill rays start at the boss; the start cell is not read for that face.
    const int rayId = GetIncrementCrushLittleBatchIndex();
    const int rayPoint = GetIncrementPointAnimationId();
    GenerateLastBlikBigAnimationBatch(waitId, rayId, rayPoint, -1, -1, row, col, RAY_FACE_BOSS, type, attr, tickCount);
    const int crushId = GetIncrementCrushLittleBatchIndex();
    const int crushPoint = GetIncrementPointAnimationId();
    GenerateLastBlikRayCrushBatch(
        BatchParentRelationStruct(rayId, 0, BatchParentRelationStruct::PARENT_RELATION_AFTER_END), crushId, crushPoint,
        row, col, RAY_FACE_BOSS);
    OneAnimationBatch change;
    change.mType = BATCH_SKILL_RAY;
    change.mBatchId = GetIncrementCrushLittleBatchIndex();
    // This makes the change wait for the hit too, as every listed batch with a lower id must have
    // ended. The start rule returns before it looks at parents for such a batch, so the link to
    // the ray does not affect it there.
    change.mWaitAllBefore = true;
    SetNewBatchWaitAnotherBatch(change, rayId);
    change.mPoints = points;
    AppendAnimationBatch(change);
    return rayId;
}

bool CanAnimationBatchStart(const std::vector<OneAnimationBatch>& batches, std::size_t index, int64_t nowMs) {
    if (index >= batches.size()) return false;
    const OneAnimationBatch& batch = batches[index];
    // State 0 is waiting and 2 is ended; any other value counts as started but not ended.
    if (batch.mState != 0) return false;
    if (batch.mWaitAllBefore) {
        for (const OneAnimationBatch& other : batches) {
            // Compares ids, not list positions, and the strict comparison keeps the batch from
            // waiting for itself.
            if (other.mBatchId < batch.mBatchId && other.mState != 2) return false;
        }
        return true;
    }
    // Every listed parent must agree; a batch without parents may start at once.
    for (const BatchParentRelationStruct& relation : batch.mParents) {
        const OneAnimationBatch* parent = nullptr;
        for (const OneAnimationBatch& other : batches) {
            if (other.mBatchId == relation.mParentBatchId) {
                parent = &other;
                break;
            }
        }
        if (!parent) continue;  // a parent outside the list never holds a batch back
        if (relation.mRelationType == BatchParentRelationStruct::PARENT_RELATION_AFTER_END) {
            // The state is tested before the time, so an end time is used only once the parent has
            // ended. With interval 0 the batch may start at that very moment.
            if (parent->mState != 2 || nowMs - parent->mEndTime < relation.mInterval) return false;
        } else if (relation.mRelationType == BatchParentRelationStruct::PARENT_RELATION_AFTER_START) {
            // A parent that has already ended also counts as started. Relation types other than
            // these two set no condition.
            if (parent->mState == 0 || nowMs - parent->mStartTime < relation.mInterval) return false;
        }
    }
    return true;
}

}  // namespace VeyGame
