/*
 * Drives lists of animation batches from frame to frame: OnUpdate frees retired items, advances a
 * speed-scaled clock and runs StepOnce, which starts the batches that may start and plays their
 * points. Items report back through CollectBatchAnimation, and a batch ends once its finished
 * count reaches its started count. When the whole list has ended, BatchVectorAllFinish clears it
 * and either goes on to another round or hands control back. SetPuzzleGameAI has to come first,
 * since without a game AI there is no manager and nothing plays.
 */
#include "AnalysisAnimationBatch.h"

#include <algorithm>

#include "AnimationBatch/AnimationBatchManager.h"
#include "GameCenter.h"
#include "PuzzleGameManager.h"
#include "RemoveLogic/GameData/PuzzleGameData.h"
#include "RemoveLogic/PuzzleGameAI.h"
#include "SodaLayerAnimationController.h"
#include "WeekGameBossAnimationController.h"
#include "WorldHooks.h"
#include "ubxDebug.h"
#include "ubxTimer.h"

namespace VeyGame {

AnalysisAnimationBatch::~AnalysisAnimationBatch() {
    // The soda layer gives its items back first; they join the retired ones freed below.
    delete mSodaController;
    mSodaController = nullptr;
    for (AnimationItem* item : mMovingItems) delete item;
    for (StaticAnimationItem* item : mStaticItems) delete item;
    for (StaticAnimationItem* item : mStaticDeleteLater) delete item;
    for (AnimationItem* item : mBackgroundItems) delete item;
    for (AnimationItem* item : mDeleteLater) delete item;
    for (auto& entry : mSpecialItems) delete entry.second;
    for (AnimationItem* item : mGasItems) delete item;
    for (AnimationItem* item : mRetired) delete item;
}

// Null until a game AI is set, so callers test the result before touching batches.
AnimationBatchManager* AnalysisAnimationBatch::Manager() const {
    return mGameAI ? mGameAI->GetAnimationBatchManager() : nullptr;
}

// May be called again: the old soda controller is deleted before the new one exists. Registering
// this object as item maker routes the layer's items through MakeLayerItem and FreeLayerItem.
void AnalysisAnimationBatch::SetPuzzleGameAI(PuzzleGameAI* gameAI) {
    mGameAI = gameAI;
    delete mSodaController;
    mSodaController = new SodaLayerAnimationController(gameAI);
    mSodaController->SetItemMaker(this);
}

// The returned item joins none of the lists here, so its holder must give it back through
// FreeLayerItem or it is not freed.
AnimationItem* AnalysisAnimationBatch::MakeLayerItem(const LayerItemLook& look) {
    auto* item = new AnimationItem();
    item->SetCurGrid(look.mRow, look.mCol);
    item->Init(look.mRow, look.mCol, look.mIsFrame, true);
    // Nothing else has seen the item yet, so it can be deleted on the spot instead of being
    // retired.
    if (!item->GetEntity()) {
        delete item;
        return nullptr;
    }
    item->mPosMode = AnimationItem::ITEM_POS_BOARD_CORNER;
    if (look.mClip) ApplyClip(item);
    item->SetDepth(look.mDepth);
    item->SetFielId(look.mFileId);
    item->mLoop = look.mLoop;
    item->SetActorName(look.mName);
    item->mNoAnimNotice = look.mNoAnimNotice;
    item->mNoWalkNotice = look.mNoWalkNotice;
    item->SetVisualBlankPosition();
    if (look.mIsFrame) {
        item->ShowFrame();
    } else {
        item->PlayAnim();
    }
    return item;
}

void AnalysisAnimationBatch::FreeLayerItem(AnimationItem* item) { Retire(item); }

// Only arms the player; the first batches start with the next frame step. With toolStateAtEnd
// true, one extra list of tool-use points is generated and played before control goes back.
void AnalysisAnimationBatch::BeginGetAnimationBatch(bool toolStateAtEnd) {
    mToolStateAtEnd = toolStateAtEnd;
    mPlaying = true;
    ++mStartCount;
}

// Null and repeated calls are harmless, as an item is stored once. The caller must also drop the
// item from the list that held it, or that list keeps a pointer that FreeRetired deletes.
void AnalysisAnimationBatch::Retire(AnimationItem* item) {
    if (!item) return;
    item->SetItemVisible(false);
    if (std::find(mRetired.begin(), mRetired.end(), item) == mRetired.end()) mRetired.push_back(item);
}

void AnalysisAnimationBatch::FreeRetired() {
    std::vector<AnimationItem*> retired;
    // Swapping first leaves mRetired empty, so an item retired while these are being deleted waits
    // for the next call and does not disturb the loop.
    retired.swap(mRetired);
    for (AnimationItem* item : retired) delete item;
}

void AnalysisAnimationBatch::AdvanceClock() {
    // Batch intervals are game time: the frame's real milliseconds scaled by the game centre's
    // speed factor, without touching the centre's own world time or frame statistics.
    // The frame clock (which tests may set) when a game object runs, else the platform clock.
    const WorldHooks* worlds = WorldHooks::Get();
    const std::int64_t now = worlds != nullptr ? worlds->FrameNow() : ubxTimerGetUST();
    // -1 means no reading yet, so the first call only records the time. A reading that stands
    // still or goes back adds nothing.
    if (mLastRealMs >= 0 && now > mLastRealMs) {
        const float speed = GameCenter::self ? GameCenter::self->mSpeedFactor : 1.0f;
        // Going from 1000 to 1016 at speed 2 adds 32 game milliseconds. A negative speed counts as
        // zero, which keeps the batch clock from running backwards.
        mGameClock += static_cast<double>(now - mLastRealMs) * static_cast<double>(speed > 0.0f ? speed : 0.0f);
    }
    mLastRealMs = now;
}

void AnalysisAnimationBatch::OnUpdate(float seconds) {
    // Inside a running step this only requests another pass: freeing items here could delete one
    // whose report is still on the call stack.
    if (mStepDepth > 0) {
        mStepAgain = true;
        return;
    }
    if (mSodaController &&
        (PuzzleGameData::GetInstance()->IsSodaGame() || PuzzleGameData::GetInstance()->IsSodaDigger()))
        mSodaController->OnUpdate(seconds);
    FreeRetired();
    AdvanceClock();
    RunFrameStep();
}

// Keeps steps from nesting. Requests made during a pass collapse into one further pass, and the
// loop stops as soon as the list is no longer playing.
void AnalysisAnimationBatch::RunFrameStep() {
    if (mStepDepth > 0) {
        // Asked for from inside a step (an item reported while a point was played): it runs
        // when the running one returns.
        mStepAgain = true;
        return;
    }
    ++mStepDepth;
    do {
        mStepAgain = false;
        StepOnce();
    } while (mStepAgain && mPlaying);
    --mStepDepth;
}

// States run 0 waiting, 1 playing, 2 ended. The end time is in game milliseconds, cut to 32 bits.
void AnalysisAnimationBatch::EndBatch(OneAnimationBatch& batch) {
    batch.mEndTime = static_cast<std::int32_t>(static_cast<std::int64_t>(mGameClock));
    batch.mState = 2;
    ++mProgress;
}

void AnalysisAnimationBatch::StepOnce() {
    AnimationBatchManager* manager = Manager();
    if (!mPlaying || !manager) return;
    manager->ExtraHandleBatchVector();
    // BatchVectorAllFinish changes this number when it clears the list, so a mismatch after a
    // handler returns means index i no longer refers to the same batch.
    const std::uint32_t generation = mListGeneration;
    const std::int64_t now = static_cast<std::int64_t>(mGameClock);
    // Indices only: a handler may add to the list or report into it.
    for (std::size_t i = 0; i < manager->GetBatches().size(); ++i) {
        if (!CanAnimationBatchStart(manager->GetBatches(), i, now)) continue;
        std::int32_t batchId = 0;
        std::size_t pointCount = 0;
        {
            OneAnimationBatch& batch = manager->GetBatches()[i];
            // Marked as playing before any point is played, so later batches in this same pass
            // already see it as started.
            batch.mState = 1;
            ++mProgress;
            batch.mStartTime = static_cast<std::int32_t>(now);
            batchId = batch.mBatchId;
            // Fixed before playing: points that a handler appends to this batch are not played by
            // this loop.
            pointCount = batch.mPoints.size();
        }
        for (std::size_t p = 0; p < pointCount; ++p) {
            // Copied, and the batch is looked up again afterwards, because a handler that adds
            // batches can reallocate the vector and leave references dangling.
            const OnePointAnimation point = manager->GetBatches()[i].mPoints[p];
            const PointCount count = PlayPoint(batchId, point);
            if (generation != mListGeneration || i >= manager->GetBatches().size()) return;
            OneAnimationBatch& batch = manager->GetBatches()[i];
            // A report can arrive while PlayPoint is still running: finished is then 1 and started
            // 0, which does not end the batch. Adding the point's count makes it 1 of 1, and the
            // check after the loop ends it.
            batch.mStartedCount += count.started;
            batch.mFinishedCount += count.finished;
            // Tested after the counts are added, so the stopping point itself still counts.
            if (count.stopBatch) break;
        }
        OneAnimationBatch& batch = manager->GetBatches()[i];
        // A batch with nothing to wait for, 0 of 0, ends here at once, before the later batches of
        // this pass are tested.
        if (batch.mState == 1 && batch.mFinishedCount >= batch.mStartedCount) EndBatch(batch);
    }
    // Starts true, so an empty list counts as played out.
    bool allDone = true;
    for (OneAnimationBatch& batch : manager->GetBatches()) {
        if (batch.mState == 1 && batch.mFinishedCount >= batch.mStartedCount) EndBatch(batch);
        allDone = allDone && batch.mState == 2;
    }
    if (allDone) BatchVectorAllFinish();
}

void AnalysisAnimationBatch::BatchVectorAllFinish() {
    AnimationBatchManager* manager = Manager();
    if (!manager) return;
    mRemovedExtensionCells.clear();
    for (AnimationItem* item : mDeleteLater) Retire(item);
    for (StaticAnimationItem* item : mStaticDeleteLater) Retire(item);
    mDeleteLater.clear();
    mStaticDeleteLater.clear();
    manager->ClearAnimationBatch();
    ++mListGeneration;
    ++mProgress;
    // Zero means another round: play goes on and the tool-use list is due again at the end.
    // Manager() being non-null already implies that mGameAI is set.
    if (mGameAI->CycleRunRemoveLogicMachine(1) == 0) {
        mPlaying = true;
        mToolStateAtEnd = true;
        return;
    }
    manager->ExtraHandleBatchVector();
    // The flag is cleared here, so once the tool-use list has ended and the rules again return
    // non-zero, control goes back instead of generating it a second time.
    if (mToolStateAtEnd) {
        manager->GenerateUIToolUseShowPointsAnimation();
        mPlaying = true;
        mToolStateAtEnd = false;
        return;
    }
    // Cleared before the callback, so a new list begun from inside it is not switched off
    // afterwards.
    mPlaying = false;
    DoAllItemPlayerFinish();
}

void AnalysisAnimationBatch::DoAllItemPlayerFinish() {
    if (mGameManager) mGameManager->DoAllItemPlayerFinish();
}

// Handles one item's report. It may first play the next follow-up stored under subPointId; a
// negative id has none. The report counts towards the batch unless that follow-up returns false,
// in which case the batch goes on waiting.
void AnalysisAnimationBatch::CollectBatchAnimation(std::int32_t batchId, std::int32_t subPointId) {
    ++mReportCount;
    ++mProgress;
    mLastReport = {batchId, subPointId};
    AnimationBatchManager* manager = Manager();
    if (!manager) return;
    bool counts = true;
    if (subPointId >= 0) {
        SubPointAnimation* subs = manager->findSubPointAnimation(subPointId);
        if (subs && subs->mCursor >= 0 && static_cast<std::size_t>(subs->mCursor) < subs->mSubPoints.size()) {
            // Copied, with the cursor moved and a used-up entry cleared, before playing, since
            // playing may report again or change the entry. With two follow-ups, the first report
            // plays index 0, the second plays index 1 and clears the entry, and a third simply
            // counts.
            const SubOnePointAnimation sub = subs->mSubPoints[static_cast<std::size_t>(subs->mCursor)];
            subs->mCursor += 1;
            if (static_cast<std::size_t>(subs->mCursor) >= subs->mSubPoints.size())
                manager->ClearSubPointAnimation(subPointId);
            counts = PlayCurSubPointAnimation(subPointId, sub);
        } else if (subs && subs->mSubPoints.empty()) {
            // The lookup made an empty entry: nothing is attached under that id.
            manager->ClearSubPointAnimation(subPointId);
        }
    }
    // Looked up only now, because playing the follow-up may have changed the batch list.
    OneAnimationBatch* batch = manager->findAnimationBatch(batchId);
    if (!batch || !counts) return;
    batch->mFinishedCount += 1;
    // Equality with state 1 lets a report end the batch only once; a surplus report changes the
    // count and nothing more.
    if (batch->mState == 1 && batch->mFinishedCount == batch->mStartedCount) {
        EndBatch(*batch);
        // Copied because the code that follows may clear or reallocate the list that holds the
        // batch.
        const OneAnimationBatch ended = *batch;
        BatchAnimationOver(ended);
        // Lets batches that waited for this end start without waiting for the next frame; within a
        // running step it becomes a request for another pass.
        RunFrameStep();
    }
}

// Effects tied to the end of a batch, reached only when a report ends it, not when StepOnce finds
// the counts already met.
void AnalysisAnimationBatch::BatchAnimationOver(const OneAnimationBatch& batch) {
    if (batch.mType == BATCH_DROP) PlaySound(SOUND_DROP_LAND);
    // The bullet has reached the boss.
    if (batch.mType == BATCH_BULLET && mGameManager) {
        if (WeekGameBossAnimationController* boss = mGameManager->GetWeekGameBossAnimationController())
            boss->AttackBoss();
    }
}

void AnalysisAnimationBatch::ClearPointAnimation(std::int32_t key) {
    auto it = mSpecialItems.find(key);
    if (it == mSpecialItems.end()) return;
    // The item may be the one reporting right now: it is freed at the next frame step.
    Retire(it->second);
    mSpecialItems.erase(it);
}

// Compares only the current cell, not where a path leads. The first match in list order wins, and
// null means none.
AnimationItem* AnalysisAnimationBatch::FindCurMovingItemAnimationItem(std::int32_t row, std::int32_t col) {
    for (AnimationItem* item : mMovingItems) {
        if (item->mCurRow == row && item->mCurCol == col) return item;
    }
    return nullptr;
}

// Drops the follow-ups still stored for the item and resets its id to -1, so its later reports
// play none.
void AnalysisAnimationBatch::StopSubPointAnimation(AnimationItem* item) {
    if (!item) return;
    if (AnimationBatchManager* manager = Manager()) {
        if (item->mSubPointId >= 0) manager->ClearSubPointAnimation(item->mSubPointId);
    }
    item->mSubPointId = -1;
}

// Builds a one-line diagnostic text and changes nothing; without a manager it says only whether a
// list plays.
std::string AnalysisAnimationBatch::DescribeWait() const {
    std::string text = mPlaying ? "the batch list plays" : "no batch list plays";
    const AnimationBatchManager* manager = Manager();
    if (!manager) return text;
    const std::vector<OneAnimationBatch>& batches = manager->GetBatches();
    std::size_t ended = 0;
    for (const OneAnimationBatch& batch : batches) ended += batch.mState == 2 ? 1 : 0;
    text += " (" + std::to_string(batches.size()) + " batches, " + std::to_string(ended) + " ended)";
    std::size_t waiting = 0;
    for (const OneAnimationBatch& batch : batches) {
        if (batch.mState == 2) continue;
        // Every playing batch, and the first waiting ones: a list can hold hundreds.
        if (batch.mState == 0 && ++waiting > 3) continue;
        text += "; batch " + std::to_string(batch.mBatchId) + " type " + std::to_string(batch.mType) +
                (batch.mState == 1 ? " playing, " : " waiting, ") + std::to_string(batch.mFinishedCount) + " of " +
                std::to_string(batch.mStartedCount) + " points done";
        if (batch.mState == 1) {
            text += " (points";
            for (const OnePointAnimation& point : batch.mPoints) text += " " + std::to_string(point.mType);
            text += "; items of the batch:";
            // Generic over the list type, so the same lambda walks both the AnimationItem and the
            // StaticAnimationItem vectors.
            auto items = [&](const char* where, auto& list) {
                for (const AnimationItem* item : list) {
                    if (item == nullptr || item->mBatchId != batch.mBatchId) continue;
                    text += std::string(" ") + where + " " + item->mActorName + " at " + std::to_string(item->mCurRow) +
                            "," + std::to_string(item->mCurCol);
                }
            };
            items("piece", mMovingItems);
            items("obstacle", mStaticItems);
            items("leaving", mDeleteLater);
            items("gas", mGasItems);
            items("retired", mRetired);
            for (const auto& entry : mSpecialItems) {
                if (entry.second != nullptr && entry.second->mBatchId == batch.mBatchId)
                    text += " effect " + entry.second->mActorName + " of point " + std::to_string(entry.first);
            }
            text += ")";
        }
        if (batch.mWaitAllBefore) text += ", after all before it";
        for (const BatchParentRelationStruct& parent : batch.mParents) {
            text += parent.mRelationType == BatchParentRelationStruct::PARENT_RELATION_AFTER_END
                        ? ", after the end of "
                        : ", after the start of ";
            text += std::to_string(parent.mParentBatchId);
        }
    }
    // The counter also includes the skipped batches: with five waiting, three are described and
    // this adds "2 more batches waiting".
    if (waiting > 3) text += "; " + std::to_string(waiting - 3) + " more batches waiting";
    return text;
}

void AnalysisAnimationBatch::PlaySound(SoundTranslation sound) {
    if (mGameManager) mGameManager->PlaySound(sound);
}

}  // namespace VeyGame
