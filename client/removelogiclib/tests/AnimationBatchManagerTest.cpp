/*
 * Checks how the batch manager records animation batches, links them to parents, merges tile
 * changes and decides when a batch may start. Batches sit in one list with ids counted from 1;
 * clearing the list restarts those ids and allows post-processing again. The tests reserve an id,
 * create a batch under it, push points into it and read the list back. The flag that closes the
 * list lives in a singleton shared by the whole process, so the fixture resets it before and after
 * a test.
 */
#include <vector>

#include <gtest/gtest.h>

#include "AnimationBatch/AnimationBatchManager.h"
#include "RemoveLogic/GameData/RecordOperate.h"
#include "RemoveLogic/LogicCommon/LogicDebug.h"

namespace VeyGame {
namespace {

using Relation = BatchParentRelationStruct;

// Builds a change without recording it. Type 0 stands for nothing there: STATIC_ICE to 0 removes
// the ice, and 0 to STATIC_BLUEBERRY puts jam on a bare cell.
OnePointAnimation StaticChange(int row, int col, int oldType, int newType) {
    OnePointAnimation point;
    point.mType = POINT_STATIC_CHANGE;
    point.mStaticChange.mRow = row;
    point.mStaticChange.mCol = col;
    point.mStaticChange.mOldType = oldType;
    point.mStaticChange.mNewType = newType;
    return point;
}

class AnimationBatchManagerTest : public ::testing::Test {
protected:
    void SetUp() override { RecordOperate::GetInstance()->SetCloseBatchFlag(false); }
    // Reopens the list after a test that closed it, even one that stopped at a failed ASSERT,
    // because the flag outlives the fixture.
    void TearDown() override { RecordOperate::GetInstance()->SetCloseBatchFlag(false); }
    // The id is taken first and handed to the creating call, which does not number batches itself.
    // Parent 0 means no parent. The id comes back even when a closed list kept the batch out.
    int NewBatch(int parent = 0) {
        const int id = manager.GetIncrementCrushLittleBatchIndex();
        manager.CreateCrushLittleBatch(id, Relation(parent, 0, Relation::PARENT_RELATION_AFTER_END), BATCH_CRUSH,
                                       false);
        return id;
    }
    AnimationBatchManager manager{nullptr};
};

TEST_F(AnimationBatchManagerTest, UIEventsWaitForEverythingBefore) {
    // With an empty list there is no earlier batch to wait for, so the event gets parent 0 and may
    // start at time 0.
    manager.GenerateUIEventTranslation(UI_EVENT_PASS_SHOW, nullptr, true);
    ASSERT_EQ(manager.GetBatches().size(), 1u);
    EXPECT_EQ(manager.GetBatches()[0].mParents[0].mParentBatchId, 0);
    EXPECT_TRUE(CanAnimationBatchStart(manager.GetBatches(), 0, 0));

    // Clearing restarts the ids, so the chain below is 1, 2, 3 and the event becomes 4 with parent
    // 3.
    manager.ClearAnimationBatch();
    NewBatch();
    NewBatch(1);
    NewBatch(2);
    const std::vector<Any> args = {Any(7), Any(2.5f)};
    manager.GenerateUIEventTranslation(UI_EVENT_STEP_CHANGE, &args, false);
    // A reference into the vector of batches: adding another batch while it is in use could leave
    // it dangling.
    const OneAnimationBatch& event = manager.GetBatches().back();
    EXPECT_EQ(event.mType, BATCH_UI_EVENT);
    EXPECT_EQ(event.mBatchId, 4);
    EXPECT_EQ(event.mParents[0].mParentBatchId, 3);
    EXPECT_EQ(event.mParents[0].mRelationType, Relation::PARENT_RELATION_AFTER_END);
    // Creating batch 2 with parent 1 also wrote a back link into batch 1. The event hangs on batch
    // 3 and adds nothing here.
    EXPECT_EQ(manager.findAnimationBatch(1)->mChildren.size(), 1u);
}

TEST_F(AnimationBatchManagerTest, RoundsRestartBatchIdsButKeepPointIds) {
    manager.GenerateUIEventTranslation(UI_EVENT_STEP_CHANGE, nullptr, false);
    const int firstPoint = manager.GetBatches()[0].mPoints[0].mUIEvent.mPointId;
    const std::vector<Any> args = {Any(12)};
    manager.GenerateUIEventTranslation(UI_EVENT_COMBO_PRAISE, &args, true);
    const int praisePoint = manager.GetBatches()[1].mPoints[0].mUIEvent.mPointId;

    // The arguments of an event outlive the list, as praisePoint is still fetched after this
    // clear. Point ids therefore keep counting; a reused id would be ambiguous between an old
    // event and a new one.
    manager.ClearAnimationBatch();
    manager.GenerateUIEventTranslation(UI_EVENT_STEP_CHANGE, nullptr, false);
    EXPECT_EQ(manager.GetBatches()[0].mBatchId, 1);
    EXPECT_GT(manager.GetBatches()[0].mPoints[0].mUIEvent.mPointId, praisePoint);

    std::vector<Any> out;
    bool block = false;
    manager.GetUIEventDataByType(praisePoint, UI_EVENT_COMBO_PRAISE, out, block);
    EXPECT_TRUE(block);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].get<int>(), 12);
    EXPECT_EQ(out[0].get<float>(), 0.0f);                                          // read as another type: nothing
    // Both outputs are overwritten even when nothing is found: out loses the 12 and block falls
    // back to false.
    manager.GetUIEventDataByType(praisePoint, UI_EVENT_COMBO_PRAISE, out, block);  // fetched once
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(block);
    manager.GetUIEventDataByType(firstPoint, UI_EVENT_COMBO_PRAISE, out, block);  // wrong event
    EXPECT_FALSE(block);
}

TEST_F(AnimationBatchManagerTest, StaticChangesAtOneCellAreMerged) {
    // Changes at one cell that link up, new type to old type, become a single change from the
    // first old type to the last new type. Box four to three, three to two, two to one and one to
    // 0 end as four to 0. For the ice pair the recording order makes no difference, while ice to 0
    // and box to 0 stay apart.
    struct Case {
        const char* name;
        std::vector<OnePointAnimation> points;
        std::vector<std::vector<int>> expected;  // row, col, old, new
    } cases[] = {
        {"deep ice then ice",
         {StaticChange(1, 1, STATIC_DEEP_ICE, STATIC_ICE), StaticChange(1, 1, STATIC_ICE, 0)},
         {{1, 1, STATIC_DEEP_ICE, 0}}},
        {"recorded the other way",
         {StaticChange(1, 1, STATIC_ICE, 0), StaticChange(1, 1, STATIC_DEEP_ICE, STATIC_ICE)},
         {{1, 1, STATIC_DEEP_ICE, 0}}},
        {"ice then jam",
         {StaticChange(2, 3, STATIC_ICE, 0), StaticChange(2, 3, 0, STATIC_BLUEBERRY)},
         {{2, 3, STATIC_ICE, STATIC_BLUEBERRY}}},
        {"unrelated kinds",
         {StaticChange(2, 3, STATIC_ICE, 0), StaticChange(2, 3, STATIC_BOX, 0)},
         {{2, 3, STATIC_ICE, 0}, {2, 3, STATIC_BOX, 0}}},
        {"other cells",
         {StaticChange(1, 1, STATIC_DEEP_ICE, STATIC_ICE), StaticChange(1, 2, STATIC_ICE, 0)},
         {{1, 1, STATIC_DEEP_ICE, STATIC_ICE}, {1, 2, STATIC_ICE, 0}}},
        {"box of four down to nothing",
         {StaticChange(0, 0, STATIC_BOX_FOUR, STATIC_BOX_THREE), StaticChange(0, 0, STATIC_BOX_THREE, STATIC_BOX_TWO),
          StaticChange(0, 0, STATIC_BOX_TWO, STATIC_BOX), StaticChange(0, 0, STATIC_BOX, 0)},
         {{0, 0, STATIC_BOX_FOUR, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        manager.ClearAnimationBatch();
        const int id = NewBatch();
        for (const OnePointAnimation& p : c.points) manager.PushOnePointAnimation(id, p);
        const int other = NewBatch();  // a second batch is never merged with the first
        // In the first two cases the merged change ends with 0 at (1,1), just where this one
        // begins, so it would join the chain if merging crossed batches.
        manager.PushOnePointAnimation(other, StaticChange(1, 1, 0, STATIC_BLUEBERRY));
        // A value other than 0 makes the reset of the count by post-processing visible.
        manager.findAnimationBatch(id)->mStartedCount = 5;
        manager.ExtraHandleBatchVector();
        const std::vector<OnePointAnimation>& points = manager.findAnimationBatch(id)->mPoints;
        // Has to be fatal, because the loop below uses the size of points to index expected.
        ASSERT_EQ(points.size(), c.expected.size());
        for (std::size_t i = 0; i < points.size(); ++i) {
            EXPECT_EQ(points[i].mStaticChange.mRow, c.expected[i][0]);
            EXPECT_EQ(points[i].mStaticChange.mCol, c.expected[i][1]);
            EXPECT_EQ(points[i].mStaticChange.mOldType, c.expected[i][2]);
            EXPECT_EQ(points[i].mStaticChange.mNewType, c.expected[i][3]);
        }
        EXPECT_EQ(manager.findAnimationBatch(other)->mPoints.size(), 1u);
        EXPECT_EQ(manager.findAnimationBatch(id)->mStartedCount, 0);
        EXPECT_TRUE(manager.IsExtraHandled());
    }
}

TEST_F(AnimationBatchManagerTest, PostProcessingRunsOncePerList) {
    const int id = NewBatch();
    manager.PushOnePointAnimation(id, StaticChange(1, 1, STATIC_DEEP_ICE, STATIC_ICE));
    // A single point leaves nothing to merge, yet this call uses up the one run the list gets.
    manager.ExtraHandleBatchVector();
    manager.PushOnePointAnimation(id, StaticChange(1, 1, STATIC_ICE, 0));
    manager.ExtraHandleBatchVector();
    // The two changes would merge into deep ice to 0, but the second run was skipped, so both
    // remain.
    EXPECT_EQ(manager.findAnimationBatch(id)->mPoints.size(), 2u);
    manager.ClearAnimationBatch();
    EXPECT_FALSE(manager.IsExtraHandled());
    const int again = NewBatch();
    manager.PushOnePointAnimation(again, StaticChange(1, 1, STATIC_DEEP_ICE, STATIC_ICE));
    manager.PushOnePointAnimation(again, StaticChange(1, 1, STATIC_ICE, 0));
    manager.ExtraHandleBatchVector();
    EXPECT_EQ(manager.findAnimationBatch(again)->mPoints.size(), 1u);
}

TEST_F(AnimationBatchManagerTest, ClosedListRecordsNothing) {
    RecordOperate::GetInstance()->SetCloseBatchFlag(true);
    const int id = NewBatch();
    EXPECT_EQ(id, 1);
    EXPECT_EQ(manager.GetIncrementCrushLittleBatchIndex(), 2);  // ids still count
    manager.GenerateUIEventTranslation(UI_EVENT_PASS_SCORE, nullptr, false);
    EXPECT_EQ(manager.GenerateNewChildBatch(0, Relation::PARENT_RELATION_AFTER_END, 0, BATCH_DROP), -1);
    EXPECT_EQ(manager.GenerateLastBlikRayCrushBatch(Relation(), 9, 1, 0, 0, RAY_FACE_HUD), 1);
    // While the list is open, looking up an unused id creates a record instead, as SubPointStore
    // shows.
    EXPECT_EQ(manager.findSubPointAnimation(3), nullptr);
    EXPECT_TRUE(manager.GetBatches().empty());
}

TEST_F(AnimationBatchManagerTest, ProducerErrorsAreRefused) {
    // The count is global and may already hold failures from earlier tests, so just the increase
    // is compared: one for the duplicate id, one for the push to unknown batch 42.
    const int failures = GetAssertFailureCount();
    const int id = NewBatch();
    manager.CreateCrushLittleBatch(id, Relation(), BATCH_DROP, false);
    manager.PushOnePointAnimation(42, StaticChange(0, 0, 1, 0));
    EXPECT_EQ(GetAssertFailureCount(), failures + 2);
    EXPECT_EQ(manager.GetBatches().size(), 1u);
    EXPECT_EQ(manager.GenerateNewChildBatch(42, Relation::PARENT_RELATION_AFTER_END, 0, BATCH_DROP), -1);
    const int child = manager.GenerateNewChildBatch(id, Relation::PARENT_RELATION_AFTER_START, 20, BATCH_DROP);
    // The refused request for parent 42 used up no id, so the next child directly follows the
    // first batch.
    EXPECT_EQ(child, id + 1);
    EXPECT_TRUE(manager.findAnimationBatch(id)->mChildren.empty());  // child batches add no back link
}

TEST_F(AnimationBatchManagerTest, StartRule) {
    const int a = NewBatch();
    const int b = manager.GenerateNewChildBatch(a, Relation::PARENT_RELATION_AFTER_START, 20, BATCH_DROP);
    const int c = manager.GetIncrementCrushLittleBatchIndex();
    manager.CreateCrushLittleBatch(c, Relation(b, 0, Relation::PARENT_RELATION_AFTER_END), BATCH_CRUSH, true);
    // CanAnimationBatchStart takes a position in this vector, not a batch id: a is at 0, b at 1
    // and c at 2.
    std::vector<OneAnimationBatch>& batches = manager.GetBatches();
    EXPECT_TRUE(CanAnimationBatchStart(batches, 0, 0));
    EXPECT_FALSE(CanAnimationBatchStart(batches, 1, 0));
    // State 1 is a batch that is playing and 2 one that has finished. Before this line b had to
    // wait because a had not started.
    batches[0].mState = 1;
    batches[0].mStartTime = 100;
    EXPECT_FALSE(CanAnimationBatchStart(batches, 1, 119));
    EXPECT_TRUE(CanAnimationBatchStart(batches, 1, 120));  // 20 ms of game time after the start
    batches[1].mState = 2;
    batches[1].mEndTime = 130;
    // The barrier batch waits for batch 1 still playing, although its own parent has finished.
    EXPECT_FALSE(CanAnimationBatchStart(batches, 2, 500));
    batches[0].mState = 2;
    EXPECT_TRUE(CanAnimationBatchStart(batches, 2, 500));
}

TEST_F(AnimationBatchManagerTest, SubPointStore) {
    // Looking up an id that was not used before creates its record, so the result is not null.
    SubPointAnimation* record = manager.findSubPointAnimation(5);
    ASSERT_NE(record, nullptr);
    manager.ClearSubPointAnimation(5);  // empty records stay
    EXPECT_EQ(manager.findSubPointAnimation(5), record);
    record->mSubPoints.push_back(SubOnePointAnimation());
    manager.ClearSubPointAnimation(5);
    EXPECT_TRUE(manager.findSubPointAnimation(5)->mSubPoints.empty());
    // Using id 5 directly does not move the counter, which still begins at 1.
    EXPECT_EQ(manager.GetIncrementSubPointAnimationId(), 1);
}

}  // namespace
}  // namespace VeyGame
