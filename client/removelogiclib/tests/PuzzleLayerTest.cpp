/*
 * Checks the moving, static and background layers on a FakeBoard, without a full game. The tests
 * set cells directly, call one layer operation and then compare cell contents, join packs,
 * animation batches or the counts the layer reports to its board. Batches go to a manager owned by
 * the fixture, while step bonuses and the soda line also reach the PuzzleGameData singleton.
 * Backup tests follow a fixed order: fill, back up, change, roll back, compare.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "RemoveLogic/LayerData/PuzzleGameUtil.h"
#include "RemoveLogic/LogicCommon/PuzzleLogicTypes.h"
#include "RulesTestSupport.h"

namespace VeyGame {
namespace {

using test::FakeBoard;

class PuzzleLayerTest : public ::testing::Test {
protected:
    // The flag may still be set by an earlier headless play, and the batch tests need it off. Init
    // creates the report block that step bonuses are written to.
    void SetUp() override {
        RecordOperate::GetInstance()->SetCloseBatchFlag(false);
        PuzzleGameData::GetInstance()->Init();
    }
    void FillAnimals(FakeBoard& board) {
        for (int r = 0; r < board.mMoving.GetRows(); ++r) {
            for (int c = 0; c < board.mMoving.GetCols(); ++c) {
                // Neighbours along a row or column differ by one modulo 5, so the filled board has
                // no matching neighbours and no line.
                board.mMoving.SetMovingLayerItemType(r, c, (r + c) % 5, ATTR_NORMAL);
            }
        }
    }
    // A fixture member, so it outlives the local boards that keep a pointer to it.
    AnimationBatchManager batches{nullptr};
};

TEST_F(PuzzleLayerTest, LookupsOutsideAnswerDefaults) {
    FakeBoard board(3, 4, &batches);
    // A cell inside the board starts as unset, which is a different answer from the -1 for a cell
    // outside.
    EXPECT_EQ(board.mMoving.GetMovingLayerItemType(0, 0), MOVING_UNSET);
    EXPECT_EQ(board.mMoving.GetMovingLayerItemType(3, 0), -1);
    EXPECT_EQ(board.mMoving.GetMovingLayerItemAttr(0, -1), -1);
    EXPECT_EQ(board.mMoving.GetPuzzleMovingItemData(0, 4), nullptr);
    EXPECT_EQ(board.mMoving.GetMovingLayerItemTickBombAttr(-1, 0), nullptr);
    board.mMoving.SetMovingLayerItemType(5, 5, MOVING_ANIMAL_1, ATTR_NORMAL);
    EXPECT_FALSE(board.mMoving.AddTickBombTick(5, 5, 3));
    EXPECT_EQ(board.mBackground.GetItemType(0, 9), -1);
    // The background answers a lookup outside the board as if no cell existed there, so callers
    // can probe neighbours without a range check.
    EXPECT_TRUE(board.mBackground.IsItemNone(0, 9));
    // The static layer answers 0 outside, not -1: its type is unsigned, and zero means nothing
    // lies on the cell.
    EXPECT_EQ(board.mStatic.GetItemType(9, 0), 0u);
    EXPECT_EQ(board.mStatic.AddItemType(9, 0, STATIC_ICE, false, false), 0u);
    EXPECT_EQ(board.mStatic.AddItemType(0, 0, 40, false, false), 0u);  // types from 32 set nothing
    EXPECT_FALSE(board.mMoving.ExchangeItemData(0, 0, 3, 3));
    const PuzzleMovingItemData* cell = board.mMoving.GetPuzzleMovingItemData(2, 3);
    ASSERT_NE(cell, nullptr);
    // Each cell carries its own row and column, so code holding only the pointer can tell where it
    // is.
    EXPECT_EQ(cell->mRow, 2);
    EXPECT_EQ(cell->mCol, 3);
}

TEST_F(PuzzleLayerTest, GasPairTickBombsAndBonuses) {
    FakeBoard board(2, 2, &batches);
    PuzzleMovingLayer& moving = board.mMoving;
    // Gas needs kind and attribute together. The first cell gets only the attribute and the second
    // only the kind; the layer completes the pair in both.
    moving.SetMovingLayerItemType(0, 0, MOVING_ANIMAL_2, ATTR_GAS);
    moving.SetMovingLayerItemType(0, 1, MOVING_GAS, ATTR_NORMAL);
    for (int c = 0; c < 2; ++c) {
        EXPECT_EQ(moving.GetMovingLayerItemType(0, c), MOVING_GAS);
        EXPECT_EQ(moving.GetMovingLayerItemAttr(0, c), ATTR_GAS);
    }
    moving.SetMovingLayerItemType(1, 0, MOVING_ANIMAL_1, ATTR_TICK_BOMB);
    CMovingItemTickBombAttr ticks;
    // The bomb starts with 3 of at most 5 ticks. Adding 4 would make 7, so it is held at 5.
    ticks.Initial(5, 3);
    moving.SetMovingLayerItemTickBombAttr(1, 0, ticks);
    EXPECT_TRUE(moving.AddTickBombTick(1, 0, 4));
    EXPECT_EQ(moving.GetMovingLayerItemTickBombAttr(1, 0)->mTicksLeft, 5);
    PuzzleMovingItemData* bomb = moving.GetPuzzleMovingItemData(1, 0);
    // Four steps bring 5 down to 1, which must not explode yet; the fifth reaches 0.
    for (int i = 0; i < 4; ++i) moving.TickBombStepForword(1, 0);
    EXPECT_FALSE(bomb->IsTickBombExplosion());
    moving.TickBombStepForword(1, 0);
    EXPECT_TRUE(bomb->IsTickBombExplosion());

    moving.SetMovingLayerItemData(1, 1, bomb, false);
    EXPECT_EQ(moving.GetMovingLayerItemAttr(1, 1), ATTR_TICK_BOMB);
    // A null source empties the cell and also resets its gift type to -1, so nothing of the copied
    // bomb is left behind.
    moving.SetMovingLayerItemData(1, 1, nullptr, false);
    EXPECT_EQ(moving.GetMovingLayerItemType(1, 1), MOVING_EMPTY);
    EXPECT_EQ(moving.GetMovingLayerItemGiftAttr(1, 1)->mGiftType, -1);
}

TEST_F(PuzzleLayerTest, JoinMarksAndResolvePacks) {
    FakeBoard board(3, 3, &batches);
    PuzzleMovingLayer& moving = board.mMoving;
    FillAnimals(board);
    moving.SetMovingLayerItemType(0, 0, MOVING_ANIMAL_1, ATTR_TIME_BONUS);
    moving.SetMovingLayerItemTimeBonusAttr(0, 0, 3);
    moving.SetMovingLayerItemType(0, 1, MOVING_ANIMAL_1, ATTR_TIME_BONUS);
    moving.SetMovingLayerItemTimeBonusAttr(0, 1, 3);
    moving.SetMovingLayerItemType(0, 2, MOVING_ANIMAL_2, ATTR_STEP_BONUS);
    moving.SetMovingLayerItemStepBonusAttr(0, 2, 2);
    moving.SetMovingLayerItemType(1, 0, MOVING_COLLECT_1, ATTR_COLLECT_1);
    moving.SetMovingLayerItemType(1, 1, MOVING_CLODS_1, ATTR_CLODS_1);

    const int pack = moving.GetResolvePackIndex();
    const int join = moving.GetCurJoinIndex();
    // Join indexes start at 1 because 0 marks a piece that has joined nothing.
    EXPECT_EQ(join, 1);
    EXPECT_TRUE(moving.MarkGridChessJoin(pack, join, 0, 0, true, false));
    // The attribute was set with 3 but the bonus is 5, so that argument is not itself the amount
    // added.
    EXPECT_EQ(moving.GetBatchTimeBonus(), 5);
    EXPECT_FALSE(moving.MarkGridChessJoin(pack, join, 0, 0, true, false));  // already marked
    EXPECT_TRUE(moving.MarkGridChessJoin(pack, join, 0, 1, true, true));    // caged: no bonus
    EXPECT_EQ(moving.GetBatchTimeBonus(), 5);
    EXPECT_EQ(moving.GetBatchTimeBonusCount(), 1);
    EXPECT_TRUE(moving.MarkGridChessJoin(pack, join, 0, 2, true, false));
    EXPECT_EQ(moving.GetBatchStepBonus(), 2);
    // A step bonus is counted for the batch and also in the report data of the singleton.
    EXPECT_EQ(PuzzleGameData::GetInstance()->GetSafeData()->mStepItemCount, 2);
    // The index join + 5 is new to these cells, so the refusal comes from their kind: collect and
    // clod pieces take no part in joins.
    EXPECT_FALSE(moving.MarkGridChessJoin(pack, join + 5, 1, 0, true, false));
    EXPECT_FALSE(moving.MarkGridChessJoin(pack, join + 5, 1, 1, true, false));

    auto& packs = moving.GetResolveDatas();
    // The caged piece gave no bonus but is still in the pack, which makes three entries.
    ASSERT_EQ(packs[pack].size(), 3u);
    EXPECT_EQ(packs[pack][0].mComputeType, COMPUTE_TIME_BONUS);
    EXPECT_EQ(packs[pack][2].mComputeType, COMPUTE_STEP_BONUS);

    // Passing false takes the mark back: the join index returns to 0 and the entry leaves the
    // pack, from three to two. A second try finds nothing to undo.
    EXPECT_TRUE(moving.MarkGridChessJoin(pack, join, 0, 0, false, false));
    EXPECT_EQ(moving.GetPuzzleMovingItemData(0, 0)->mJoinIndex, 0);
    EXPECT_EQ(packs[pack].size(), 2u);
    EXPECT_FALSE(moving.MarkGridChessJoin(pack, join, 0, 0, false, false));
    // The previous join index still refuses a new mark with the same index.
    EXPECT_FALSE(moving.MarkGridChessJoin(pack, join, 0, 0, true, false));

    moving.AdditionAttachScore(pack, 90);
    // The pack index can be stepped back once here; after the clear it is at its start and the
    // call answers false.
    EXPECT_TRUE(moving.ReduceResolvePackIndex());
    moving.ClearResolvePacks();
    EXPECT_TRUE(moving.GetResolveDatas().empty());
    EXPECT_TRUE(moving.GetAttachScore().empty());
    EXPECT_FALSE(moving.ReduceResolvePackIndex());

    // Packs and scores made after a clear hold only what was added since, in key order.
    moving.AdditionResolveDatasDirect(7, 1, 1, COMPUTE_NORMAL);
    moving.AdditionResolveDatasDirect(2, 1, 0, COMPUTE_GAS);
    moving.AdditionResolveDatasDirect(7, 0, 1, COMPUTE_NORMAL);
    moving.AdditionAttachScore(7, 3);
    // packs still refers to the same container after the clear. Keys were added as 7, 2, 7: the
    // map puts 2 first, while the entries under 7 keep the order in which they were added.
    ASSERT_EQ(packs.size(), 2u);
    EXPECT_EQ(packs.begin()->first, 2);
    ASSERT_EQ(packs[2].size(), 1u);
    EXPECT_EQ(packs[2][0].mComputeType, COMPUTE_GAS);
    ASSERT_EQ(packs[7].size(), 2u);
    EXPECT_EQ(packs[7][0].mRow, 1);
    EXPECT_EQ(packs[7][1].mRow, 0);
    ASSERT_EQ(moving.GetAttachScore().size(), 1u);
    EXPECT_EQ(moving.GetAttachScore().at(7).mScore, 3);
}

TEST_F(PuzzleLayerTest, FreePiecesAndPositionHelpers) {
    FakeBoard board(2, 2, &batches);
    FillAnimals(board);
    std::vector<GridPosition> free;
    EXPECT_EQ(board.mMoving.GetAllNonJoinMovingLayerItems(free), 4);
    // The pieces come out from the last cell back to the first, so the expected list is in reverse
    // and the order counts.
    EXPECT_EQ(free, (std::vector<GridPosition>{{1, 1}, {1, 0}, {0, 1}, {0, 0}}));

    // Two cells in one row are too few to count. Three are enough, and the gap before column 5
    // does not matter.
    EXPECT_FALSE(PuzzleGameUtil::IsAllinSameRow({{2, 0}, {2, 1}}));
    EXPECT_TRUE(PuzzleGameUtil::IsAllinSameRow({{2, 0}, {2, 1}, {2, 5}}));
    EXPECT_TRUE(PuzzleGameUtil::IsAllinSameLine({{0, 4}, {1, 4}, {2, 4}}));
    const std::vector<GridPosition> ell = {{2, 2}, {2, 3}, {2, 4}, {3, 2}, {4, 2}};
    // The cross is the cell shared by the horizontal and the vertical part: the corner of the L,
    // or the middle of the bar in the T. A straight line or a null list has none and gives (-1,
    // -1).
    EXPECT_EQ(PuzzleGameUtil::FindCrossItem(&ell), GridPosition(2, 2));
    const std::vector<GridPosition> tee = {{3, 1}, {3, 2}, {3, 3}, {4, 2}, {5, 2}};
    EXPECT_EQ(PuzzleGameUtil::FindCrossItem(&tee), GridPosition(3, 2));
    const std::vector<GridPosition> line = {{1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}};
    EXPECT_EQ(PuzzleGameUtil::FindCrossItem(&line), GridPosition(-1, -1));
    EXPECT_EQ(PuzzleGameUtil::FindCrossItem(nullptr), GridPosition(-1, -1));
    std::vector<GridPosition> list = {{1, 1}, {2, 2}, {1, 1}};
    // Every equal entry is removed, not just the first.
    PuzzleGameUtil::EraseItemFromVector(list, GridPosition(1, 1));
    EXPECT_EQ(list, (std::vector<GridPosition>{{2, 2}}));
}

TEST_F(PuzzleLayerTest, FrozenObjectIsFreedWhenItsLastIceMelts) {
    FakeBoard board(9, 9, &batches);
    PuzzleStaticLayer& statics = board.mStatic;
    // Rows 3 to 5 by columns 4 and 5 make the six cells that the middle object will cover.
    for (int r = 3; r <= 5; ++r) {
        for (int c = 4; c <= 5; ++c) statics.AddItemType(r, c, STATIC_ICE, false, false);
    }
    statics.AddItemType(5, 5, STATIC_DEEP_ICE, false, false);
    auto object = std::make_unique<CollectUnderIce>();
    object->mType = ICE_COLLECT_MIDDLE;
    // Ownership passes to the layer. Objects are addressed afterwards by the order in which they
    // were pushed, here 0 and 1.
    statics.PushCollectUnderIce(std::move(object));
    auto small = std::make_unique<CollectUnderIce>();
    small->mType = ICE_COLLECT_SMALL;
    statics.PushCollectUnderIce(std::move(small));
    // Places object 0 with its top left corner at (3, 4). With false it takes three rows and two
    // columns.
    statics.SetCollectUnderIceValue(0, 3, 4, false);
    statics.AddAllCollectUnderIce();  // the unplaced small object covers nothing

    // One count per covered cell: 3 x 2 = 6, with the deep ice cell included.
    EXPECT_EQ(statics.GetCollectUnderIce(0)->mRemaining, 6);
    EXPECT_EQ(statics.GetCollectUnderIce(1)->mRemaining, 0);
    EXPECT_TRUE(statics.IsItemIceWithBearUnder(5, 4));
    EXPECT_FALSE(statics.IsItemIceWithoutBearUnder(5, 4));
    // (3, 5) is the top right covered cell, and (6, 4) lies directly below the object.
    EXPECT_TRUE(statics.IsItemCollectUnderIce(3, 5));
    EXPECT_FALSE(statics.IsItemCollectUnderIce(6, 4));

    // Asking through any covered cell finds the object, and the position returned is its corner,
    // not the cell asked about.
    const CollectUnderIce* shown = statics.ShowCollectUnderIceThing(4, 5);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->mRow, 3);
    EXPECT_EQ(statics.ShowCollectUnderIceThing(4, 5), nullptr);  // each object is shown once

    // The batch has to exist before the cells are collected, because the freed object writes its
    // point into it.
    const int batch = batches.GetIncrementCrushLittleBatchIndex();
    batches.CreateCrushLittleBatch(batch, BatchParentRelationStruct(), BATCH_STATIC_EFFECT, false);
    for (int r = 3; r <= 5; ++r) {
        // Each cell lowers the remaining count by one. Only the sixth brings it to 0 and reports
        // the object, so a single point is expected.
        for (int c = 4; c <= 5; ++c) statics.CollectUnderIceThing(r, c, batch);
    }
    statics.CollectUnderIceThing(3, 4, batch);  // already freed: not reported again
    EXPECT_EQ(board.mFreedObjects, 1);
    const std::vector<OnePointAnimation>& points = batches.findAnimationBatch(batch)->mPoints;
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0].mStaticChange.mRow, 3);
    EXPECT_EQ(points[0].mStaticChange.mCol, 4);
    EXPECT_EQ(points[0].mStaticChange.mOldType, STATIC_COLLECT_UNDER_ICE);
    EXPECT_EQ(points[0].mStaticChange.mIceCollect, ICE_COLLECT_MIDDLE);

    // After a rollback the remaining counts follow the cells that still carry the mark.
    statics.ClearItemType(3, 4, STATIC_COLLECT_UNDER_ICE);
    statics.ReSetAllCollectUnderIceThing();
    statics.ReSetStaticLayer();
    // Collecting did not take the marks off the cells. Clearing one of the six leaves five, and
    // the recount follows the marks, not the earlier count of 0.
    EXPECT_EQ(statics.GetCollectUnderIce(0)->mRemaining, 5);
    // The object may be shown again after a reset.
    EXPECT_FALSE(statics.GetCollectUnderIce(0)->mShown);

    statics.SortCollectUnderIce();
    // Sorting keeps the middle object ahead of the small one.
    EXPECT_EQ(statics.GetCollectUnderIce(0)->mType, ICE_COLLECT_MIDDLE);
    EXPECT_EQ(statics.GetCollectUnderIce(5), nullptr);
    EXPECT_EQ(PuzzleStaticLayer::GetCollectUnderIceHeightAndWidth(ICE_COLLECT_BIG, true), std::make_pair(3, 5));
}

TEST_F(PuzzleLayerTest, JamIsCountedOncePerCell) {
    FakeBoard board(3, 3, &batches);
    board.mStatic.AddItemType(0, 0, STATIC_BLUEBERRY, false, false);
    board.mStatic.AddItemType(0, 0, STATIC_BLUEBERRY, false, false);
    board.mStatic.AddItemType(0, 1, STATIC_BLUEBERRY, false, true);
    board.mStatic.ReSetStaticLayer();
    // Only (0, 0) is reported to the board: its second jam adds nothing, and (0, 1) was added with
    // the last argument true, which leaves the count alone though the jam is there. The layer
    // reset does not count again.
    EXPECT_EQ(board.mBlueberries, 1);
    EXPECT_TRUE(board.mStatic.IsItemBlueberry(0, 1));
}

TEST_F(PuzzleLayerTest, KnowsWhetherAnyCellHasJamThroughAddClearAndRollback) {
    FakeBoard board(3, 3, &batches);
    PuzzleStaticLayer& statics = board.mStatic;
    EXPECT_FALSE(statics.HasAnyBlueberry());
    // The last argument true kept jam out of the board's count, but it must still count for this
    // question.
    statics.AddItemType(0, 0, STATIC_BLUEBERRY, false, true);
    statics.AddItemType(0, 0, STATIC_BLUEBERRY, false, false);
    statics.AddItemType(1, 1, STATIC_BLUEBERRY, false, false);
    // Two cells have jam at the backup. Clearing (0, 0) twice may lower the number only once, and
    // (2, 2) never had any, so (1, 1) still remains.
    statics.BackStaticData();
    statics.ClearItemType(0, 0, STATIC_BLUEBERRY);
    statics.ClearItemType(0, 0, STATIC_BLUEBERRY);
    statics.ClearItemType(2, 2, STATIC_BLUEBERRY);
    EXPECT_TRUE(statics.HasAnyBlueberry());
    statics.ClearItemType(1, 1, STATIC_BLUEBERRY);
    EXPECT_FALSE(statics.HasAnyBlueberry());
    // The rollback has to restore the knowledge about jam along with the cells, or the answer
    // would stay false.
    statics.RollBackStaticItem();
    EXPECT_TRUE(statics.HasAnyBlueberry());
    statics.Init(&board);
    EXPECT_FALSE(statics.HasAnyBlueberry());
}

// The whole-board line map and the swap pre-check stand in for KindRunThrough, cell by cell, on
// boards of few kinds with holes (kind -1, the same as outside the layer) and one-wide edges.
TEST_F(PuzzleLayerTest, LineMapAndSwapCheckAnswerAsTheRunThroughEachCell) {
    // The sizes include boards too small for a line, single rows and columns, and widths of 64 and
    // 70, which reach and pass the bit count of a 64-bit word.
    const int sizes[][2] = {{1, 1}, {1, 5}, {5, 1}, {2, 2}, {3, 3}, {4, 6}, {9, 9}, {4, 64}, {3, 70}};
    uint32_t seed = 7;
    const auto next = [&seed] {
        // A small generator with a fixed start gives the same boards on each run and leaves the
        // game's own random state alone. Unsigned overflow wraps by definition, and the upper 16
        // bits are used because the low bits repeat quickly.
        seed = seed * 1664525u + 1013904223u;
        return seed >> 16;
    };
    for (const auto& size : sizes) {
        for (int round = 0; round < 20; ++round) {
            FakeBoard board(size[0], size[1], &batches);
            PuzzleMovingLayer& moving = board.mMoving;
            const int rows = size[0];
            const int cols = size[1];
            for (int r = 0; r < rows; ++r) {
                for (int c = 0; c < cols; ++c) {
                    const uint32_t pick = next() % 8;
                    // One pick in eight is a hole. The others are split by parity, so 0 to 6 give
                    // only kinds 0 and 1 and lines of three are frequent.
                    moving.SetMovingLayerItemType(r, c, pick == 7 ? MOVING_NONE : static_cast<int32_t>(pick % 2),
                                                  ATTR_NORMAL);
                }
            }
            SCOPED_TRACE(testing::Message() << rows << "x" << cols << " round " << round);
            // The reference answer: a cell is in a line when the run of its kind through it,
            // across or down, has at least three cells.
            const auto truth = [&moving](int r, int c) {
                return moving.KindRunThrough(r, c, 0, 1) >= 3 || moving.KindRunThrough(r, c, 1, 0) >= 3;
            };
            // Rows past the last one asked for keep what they held.
            const int last = round % 2 == 0 ? rows - 1 : rows / 2;
            std::vector<char> lines(static_cast<std::size_t>(rows * cols), 5);
            ASSERT_TRUE(moving.MarkKindLines(lines, last));
            for (int r = 0; r < rows; ++r) {
                for (int c = 0; c < cols; ++c) {
                    const char got = lines[static_cast<std::size_t>(r * cols + c)];
                    EXPECT_EQ(moving.InKindLine(r, c), truth(r, c)) << r << "," << c;
                    if (r > last) {
                        EXPECT_EQ(got, 5) << r << "," << c;
                    } else if (got != 2) {
                        // In the map 1 means the cell is in a line and 2 marks a hole, which is
                        // checked for its kind instead.
                        EXPECT_EQ(got == 1, truth(r, c)) << r << "," << c;
                    } else {
                        EXPECT_EQ(moving.GetMovingLayerItemType(r, c), MOVING_NONE) << r << "," << c;
                    }
                }
            }
            for (int r = 0; r < rows; ++r) {
                for (int c = 0; c < cols; ++c) {
                    // Only the lower and the right neighbour are tried, which visits each adjacent
                    // pair once.
                    for (const GridPosition& other : {GridPosition(r + 1, c), GridPosition(r, c + 1)}) {
                        if (other.mRow >= rows || other.mCol >= cols) continue;
                        // The prediction is taken before the pieces move. The swap is then really
                        // made, both ends are tested, and a second exchange restores the board for
                        // the next pair.
                        const bool predicted = moving.SwapMayLine(r, c, other.mRow, other.mCol);
                        ASSERT_TRUE(moving.ExchangeItemData(r, c, other.mRow, other.mCol));
                        const bool lines3 = truth(r, c) || truth(other.mRow, other.mCol);
                        ASSERT_TRUE(moving.ExchangeItemData(r, c, other.mRow, other.mCol));
                        EXPECT_EQ(predicted, lines3) << r << "," << c << " with " << other.mRow << "," << other.mCol;
                    }
                }
            }
        }
    }
}

TEST_F(PuzzleLayerTest, BackupAndRollback) {
    FakeBoard board(2, 3, &batches);
    PuzzleMovingLayer& moving = board.mMoving;
    FillAnimals(board);
    moving.SetSodaRowCnt(3);
    board.mStatic.AddItemType(1, 1, STATIC_MUSHROOM, false, false);
    board.mStatic.SetRealItemAttachData(1, 1, STATIC_MUSHROOM, 8, 2, 5);
    // This setter takes positions counted from 1: 5 and 3 are stored as 4 and 2, as checked at the
    // end. SetRealItemAttachData above keeps 8 and 2 as given.
    board.mStatic.SetItemAttachData(0, 2, STATIC_CHONGDONG_1, 5, 3);
    board.mBackground.SetItemType(0, 0, BG_ITEM_NONE);

    std::vector<PuzzleMovingItemData> before;
    // A separate copy for the comparison, so the check does not depend on the backup it is
    // testing.
    moving.GetMovingItemDataVec(before);
    // Each layer has its own backup, and all three must be taken before the first change.
    moving.BackMovingData();
    board.mStatic.BackStaticData();
    board.mBackground.BackBackGroundData();

    moving.SetMovingLayerItemType(0, 1, MOVING_GAS, ATTR_GAS);
    moving.ExchangeItemData(1, 0, 1, 2);
    moving.SetSodaRowCnt(6);
    board.mStatic.ClearItemType(1, 1, STATIC_MUSHROOM);
    board.mBackground.SetItemType(0, 0, BG_ITEM_BLANK);

    moving.RollBackMovingItem();
    board.mStatic.RollBackStaticItem();
    board.mBackground.RollBackBackGroundItem();
    std::vector<PuzzleMovingItemData> after;
    moving.GetMovingItemDataVec(after);
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
        EXPECT_EQ(after[i].mType, before[i].mType);
        EXPECT_EQ(after[i].mAttr, before[i].mAttr);
    }
    EXPECT_EQ(moving.GetSodaRowCnt(), 3);
    // Rolling back the soda row also has to write it to the board data in the singleton, or the
    // two would disagree.
    EXPECT_EQ(PuzzleGameData::GetInstance()->mBoardData.mSodaLine, 3);
    const PuzzleStaticItemAttachData* mushroom = board.mStatic.GetItemItemAttachData(1, 1, STATIC_MUSHROOM);
    ASSERT_NE(mushroom, nullptr);
    EXPECT_TRUE(board.mStatic.IsItemMushroom(1, 1));
    EXPECT_EQ(mushroom->mValue1, 8);
    EXPECT_EQ(mushroom->mValue2, 2);
    EXPECT_EQ(mushroom->mValue3, 0);  // the third value does not survive the backup
    const PuzzleStaticItemAttachData* portal = board.mStatic.GetItemItemAttachData(0, 2, STATIC_CHONGDONG_1);
    ASSERT_NE(portal, nullptr);
    EXPECT_EQ(portal->mValue1, 4);
    EXPECT_EQ(portal->mValue2, 2);
    EXPECT_TRUE(board.mBackground.IsItemNone(0, 0));
}

TEST_F(PuzzleLayerTest, WeeklySkillsOnPieces) {
    FakeBoard board(3, 3, &batches);
    PuzzleMovingLayer& moving = board.mMoving;
    FillAnimals(board);
    moving.SetMovingItemAttr(0, 1, ATTR_VERTICAL_WAVE);
    moving.SetMovingItemAttr(2, 2, ATTR_HURRICANE);
    moving.SetMovingItemAttr(1, 1, ATTR_HORIZONTAL_WAVE);
    moving.GetPuzzleMovingItemData(1, 1)->mJoinIndex = 4;  // joined specials are left alone
    // Starts from an empty list, so the positions checked below count from the skill's own
    // batches.
    batches.ClearAnimationBatch();
    moving.WeekGameSkill_Special2NormalChess();
    EXPECT_EQ(moving.GetMovingLayerItemAttr(0, 1), ATTR_NORMAL);
    EXPECT_EQ(moving.GetMovingLayerItemAttr(2, 2), ATTR_NORMAL);
    EXPECT_EQ(moving.GetMovingLayerItemAttr(1, 1), ATTR_HORIZONTAL_WAVE);
    const std::vector<OneAnimationBatch>& list = batches.GetBatches();
    // One skill batch plus three for each of the two changed cells gives 1 + 2 x 3 = 7. Entries 1
    // to 3 belong to (0, 1) and entries 4 to 6 to (2, 2).
    ASSERT_EQ(list.size(), 7u);  // the skill batch, then ray, hit and change per cell
    EXPECT_EQ(list[0].mType, BATCH_SKILL_SPECIAL_TO_NORMAL);
    EXPECT_EQ(list[1].mType, BATCH_RAY);
    EXPECT_EQ(list[1].mParents[0].mParentBatchId, list[0].mBatchId);
    EXPECT_EQ(list[3].mType, BATCH_SKILL_RAY);
    EXPECT_TRUE(list[3].mWaitAllBefore);
    EXPECT_EQ(list[3].mPoints[0].mMoving.mOldAttr, ATTR_VERTICAL_WAVE);
    EXPECT_EQ(list[4].mParents[0].mParentBatchId, list[1].mBatchId);  // chained 300 ms after the first ray
    EXPECT_EQ(list[4].mParents[0].mInterval, 300);

    batches.ClearAnimationBatch();
    // The skill chooses its pieces at random, so the seed is fixed to make the choice repeatable.
    PuzzleSrand(3);
    moving.WeekGameSkill_Normal2TickBombChess(2, 6);
    int bombs = 0;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            if (moving.IsTickBombChess(r, c)) {
                ++bombs;
                EXPECT_EQ(moving.GetMovingLayerItemTickBombAttr(r, c)->mTicksMax, 6);
            }
        }
    }
    // Two conversions are asked for, which gives 1 + 2 x 3 = 7 batches again. The number of bombs
    // is only required to be at least one, which leaves room for both choices falling on the same
    // cell.
    EXPECT_GE(bombs, 1);
    EXPECT_EQ(batches.GetBatches().size(), 7u);
    EXPECT_EQ(batches.GetBatches()[0].mType, BATCH_SKILL_NORMAL_TO_TICK_BOMB);
}

}  // namespace
}  // namespace VeyGame
