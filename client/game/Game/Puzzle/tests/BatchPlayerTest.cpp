#include "GameCenter.h"
#include "LevelTestSupport.h"

namespace {

using LevelTest::LevelRun;
using VeyGame::BatchParentRelationStruct;
using VeyGame::OneAnimationBatch;

// The batch player on a step stage in play, with lists the tests write by hand. An "awaited"
// batch waits for one report (as if an item's animation were running); a "done" batch's only
// point counts as done at once.
class BatchPlayer : public LevelRun {
protected:
    void SetUp() override {
        LevelRun::SetUp();
        Start("step_stage.txt");
        Ready();
        ASSERT_TRUE(mController->IsIdle());
        Batches()->ClearAnimationBatch();
    }
    void TearDown() override {
        if (VeyGame::GameCenter::self) VeyGame::GameCenter::self->mSpeedFactor = 1.0f;
        LevelRun::TearDown();
    }

    OneAnimationBatch& Add(std::int32_t type, bool awaited, std::vector<BatchParentRelationStruct> parents = {},
                           bool waitAll = false) {
        OneAnimationBatch batch;
        batch.mType = type;
        batch.mBatchId = Batches()->GetIncrementCrushLittleBatchIndex();
        batch.mWaitAllBefore = waitAll;
        batch.mParents = parents;
        if (awaited) {
            batch.mStartedCount = 1;
        } else {
            VeyGame::OnePointAnimation point{};
            point.mType = VeyGame::POINT_CANNOT_MOVE;
            batch.mPoints.push_back(point);
        }
        Batches()->GetBatches().push_back(batch);
        return Batches()->GetBatches().back();
    }
    // Post-processing resets the counters once per list: do it before the counters are preset.
    void Play(bool toolStates = false) {
        std::vector<OneAnimationBatch> list = Batches()->GetBatches();
        Batches()->ExtraHandleBatchVector();
        Batches()->GetBatches() = list;
        Player()->BeginGetAnimationBatch(toolStates);
    }
    std::int32_t State(std::int32_t id) {
        const OneAnimationBatch* batch = Batches()->findAnimationBatch(id);
        return batch ? batch->mState : -1;
    }
    void Advance(std::int32_t ms) {
        GameTest::ClockNow() += ms;
        Player()->OnUpdate(0.0f);
    }
};

TEST_F(BatchPlayer, ABarrierWaitsForEverySmallerIdAlsoOneLaterInTheList) {
    // The barrier batch stands first in the list; the batch with the smaller id follows it.
    const std::int32_t first = Batches()->GetIncrementCrushLittleBatchIndex();
    const std::int32_t barrier = Add(VeyGame::BATCH_CRUSH, false, {}, true).mBatchId;
    OneAnimationBatch awaited;
    awaited.mBatchId = first;
    awaited.mStartedCount = 1;
    Batches()->GetBatches().push_back(awaited);
    Add(VeyGame::BATCH_CRUSH, true);  // keeps the list alive
    Play();
    Advance(0);
    EXPECT_EQ(1, State(first));
    EXPECT_EQ(0, State(barrier));
    Player()->CollectBatchAnimation(first, -1);
    EXPECT_EQ(2, State(first));
    EXPECT_EQ(2, State(barrier)) << "released by the report, without a frame's delay";
}

TEST_F(BatchPlayer, AnEndReleasesItsChildInTheSamePassAndAMissingParentHolds) {
    const std::int32_t a = Add(VeyGame::BATCH_CRUSH, false).mBatchId;
    const std::int32_t b =
        Add(VeyGame::BATCH_CRUSH, false, {{a, 0, BatchParentRelationStruct::PARENT_RELATION_AFTER_END}}).mBatchId;
    const std::int32_t c =
        Add(VeyGame::BATCH_CRUSH, true, {{99, 500, BatchParentRelationStruct::PARENT_RELATION_AFTER_END}}).mBatchId;
    Play();
    Advance(0);
    EXPECT_EQ(2, State(a));
    EXPECT_EQ(2, State(b));
    EXPECT_EQ(1, State(c));
    EXPECT_TRUE(Player()->IsPlaying());
}

TEST_F(BatchPlayer, IntervalsAreGameTimeAtTheGameCentresSpeed) {
    const std::int32_t parent = Add(VeyGame::BATCH_CRUSH, true).mBatchId;
    const std::int32_t child =
        Add(VeyGame::BATCH_CRUSH, true, {{parent, 300, BatchParentRelationStruct::PARENT_RELATION_AFTER_START}})
            .mBatchId;
    VeyGame::GameCenter::self->mSpeedFactor = 4.0f;
    const std::int32_t worldMs = VeyGame::GameCenter::self->mTotalGameMs;
    Play();
    Advance(0);
    ASSERT_EQ(1, State(parent));
    Advance(50);
    EXPECT_EQ(0, State(child)) << "200 ms of game time";
    Advance(24);
    EXPECT_EQ(0, State(child)) << "296 ms of game time";
    Advance(1);
    EXPECT_EQ(1, State(child)) << "300 ms of game time after 75 ms of clock";
    EXPECT_EQ(worldMs, VeyGame::GameCenter::self->mTotalGameMs) << "the centre's world time is not advanced";
}

TEST_F(BatchPlayer, EndActionsRunOnlyForBatchesEndedByReports) {
    const std::int32_t dropped = Add(VeyGame::BATCH_DROP, true).mBatchId;
    Add(VeyGame::BATCH_DROP, false);
    Add(VeyGame::BATCH_CRUSH, true);  // keeps the list alive
    mEvents->mSeen.clear();
    Play();
    Advance(0);
    EXPECT_EQ(0, mEvents->Count(43)) << "a drop batch ended in the frame step lands silently";
    Player()->CollectBatchAnimation(dropped, -1);
    EXPECT_EQ(1, mEvents->Count(43));
    Player()->CollectBatchAnimation(dropped, -1);
    EXPECT_EQ(1, mEvents->Count(43)) << "a second report of the same batch changes nothing";
    EXPECT_EQ(2, State(dropped));
}

TEST_F(BatchPlayer, ABatchPastItsCountEndsOnlyInTheFrameStep) {
    OneAnimationBatch& batch = Add(VeyGame::BATCH_DROP, true);
    batch.mStartedCount = 2;
    const std::int32_t id = batch.mBatchId;
    Add(VeyGame::BATCH_CRUSH, true);
    mEvents->mSeen.clear();
    Play();
    Advance(0);
    Batches()->findAnimationBatch(id)->mFinishedCount = 2;  // past equality before the last report
    Player()->CollectBatchAnimation(id, -1);
    EXPECT_EQ(1, State(id)) << "equality, not at-least, ends a batch on a report";
    Advance(0);
    EXPECT_EQ(2, State(id));
    EXPECT_EQ(0, mEvents->Count(43));
}

TEST_F(BatchPlayer, AnEmptyListAsksTheNextRoundAndToolStatesPlayBeforeControlReturns) {
    // Without the tool bar's list the operation ends at the first frame.
    Batches()->ClearAnimationBatch();
    Player()->BeginGetAnimationBatch(false);
    Advance(0);
    EXPECT_FALSE(Player()->IsPlaying());

    Player()->BeginGetAnimationBatch(true);
    Advance(0);
    ASSERT_TRUE(Player()->IsPlaying()) << "the tool bar's states play first";
    EXPECT_FALSE(Player()->GetToolStateAtEnd());
    ASSERT_FALSE(Batches()->GetBatches().empty());
    EXPECT_EQ(VeyGame::BATCH_TOOL_STATE, Batches()->GetBatches().front().mType);
    Advance(0);
    EXPECT_FALSE(Player()->IsPlaying());
}

// A blocking interface event reported back while its point is being played (the soda page with
// no soda display) runs the frame step re-entrantly inside the point loop; the nested step must
// wait for the outer one, and the batch waiting on it still starts in the same frame.
TEST_F(BatchPlayer, AReportInsideThePointLoopDefersTheNestedStep) {
    const std::int32_t before = Add(VeyGame::BATCH_CRUSH, false).mBatchId;
    Batches()->GenerateUIEventTranslation(VeyGame::UI_EVENT_SODA_PAGE, nullptr, true);
    const std::int32_t page = Batches()->GetBatchVectorLastBatchIndex();
    const std::int32_t after =
        Add(VeyGame::BATCH_CRUSH, true, {{page, 0, BatchParentRelationStruct::PARENT_RELATION_AFTER_END}}).mBatchId;
    Play();
    Advance(0);
    EXPECT_EQ(2, State(before));
    EXPECT_EQ(2, State(page));
    EXPECT_EQ(1, State(after)) << "released in the same frame";
    Player()->CollectBatchAnimation(after, -1);
    EXPECT_TRUE(Batches()->GetBatches().empty() || State(after) == -1) << "the round ended";
}

}  // namespace
