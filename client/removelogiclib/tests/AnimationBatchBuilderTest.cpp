/*
 * Checks which batches and points the animation batch manager records for small boards. Each test
 * builds a board from text rows, often adjusts pieces or model cells by hand, calls the generators
 * directly and then reads the recorded batches or the points of one type. Size checks made with
 * ASSERT stop a test before it would index into a list that is too short.
 */
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LevelBoardFixture.h"
#include "RemoveLogic/PuzzleBoard/BoardModelInfo.h"

namespace VeyGame {
namespace {

using test::LevelBoardTest;

class AnimationBatchBuilderTest : public LevelBoardTest {};

// Nine cell points are expected although (0,1) is a hole, so holes are drawn as well. Points come
// row by row, with extra points directly behind the cell they belong to.
TEST_F(AnimationBatchBuilderTest, WholeBoardDrawShowsEveryCellAndHalfEatenMushrooms) {
    Build({"1 # 2", "3 _+R30 4+i", "5 1 2"});
    AttachData state;
    // The row text gives the mushroom 30 points; leaving 15 makes the bar start at 15 / 30 = 0.5.
    state.mHitPointsLeft = 15;
    mBoard->SetAttachData(1, 1, state);
    const int id = mBatches.GeneratorPuzzleDataAnimation();
    ASSERT_EQ(mBatches.GetBatches().size(), 1u);
    const OneAnimationBatch& batch = mBatches.GetBatches()[0];
    EXPECT_EQ(batch.mBatchId, id);
    EXPECT_TRUE(batch.mWaitAllBefore);
    EXPECT_EQ(Points(POINT_CELL).size(), 9u);
    // The mushroom's cell point is followed at once by its half-full bar.
    const OnePointAnimation& mushroom = batch.mPoints[4];
    // Index 4 is row 1 * 3 columns + column 1; no extra point comes before it.
    ASSERT_EQ(mushroom.mType, POINT_CELL);
    EXPECT_EQ(mushroom.mCell.mStatic.mCount, 1);
    EXPECT_EQ(mushroom.mCell.mStatic.mTypes[0], STATIC_MUSHROOM);
    EXPECT_EQ(mushroom.mCell.mStatic.mAttach[0][0], 30);
    EXPECT_EQ(mushroom.mCell.mStatic.mAttach[0][2], 15);
    EXPECT_EQ(mushroom.mCell.mBackGround.mNeighbours[1], BG_ITEM_NONE);  // the hole above
    ASSERT_EQ(batch.mPoints[5].mType, POINT_EXTENSION);
    EXPECT_FLOAT_EQ(batch.mPoints[5].mExtension.mPercent, 0.5f);
    EXPECT_TRUE(batch.mPoints[5].mExtension.mInitial);
    const OnePointAnimation& corner = batch.mPoints[0];
    // Off the board is -1, which differs from the BG_ITEM_NONE that a hole gives.
    EXPECT_EQ(corner.mCell.mBackGround.mNeighbours[0], -1);  // left of the board
    EXPECT_EQ(corner.mCell.mItemType, 1);
    // The bar at index 5 shifts later cells by one, so cell (1,2) is at 6 instead of 5.
    EXPECT_EQ(batch.mPoints[6].mCell.mStatic.mTypes[0], STATIC_ICE);
}

TEST_F(AnimationBatchBuilderTest, SwapBatches) {
    Build({"1 2", "3 4"});
    // The board has two columns, so (0,2) lies outside it. The point is still recorded, with its
    // second position set to 0,0 and its second piece to -1.
    mBatches.GenerateExchangeSuccessAnimationBatch({0, 1}, {0, 2});
    ASSERT_EQ(Points(POINT_SWAP).size(), 1u);
    const PointSwap swap = Points(POINT_SWAP)[0].mSwap;
    EXPECT_EQ(swap.mItemType1, 2);
    EXPECT_EQ(swap.mRow2, 0);
    EXPECT_EQ(swap.mCol2, 0);
    EXPECT_EQ(swap.mItemType2, -1);
    EXPECT_EQ(swap.mItemAttr2, -1);

    // Clearing also restarts the batch numbers, which is why the next two batches are 1 and 2
    // again.
    mBatches.ClearAnimationBatch();
    mBatches.GenerateExchangeFailedAnimationBatch({0, 0}, {1, 0});
    ASSERT_EQ(mBatches.GetBatches().size(), 2u);
    const OneAnimationBatch& first = mBatches.GetBatches()[0];
    const OneAnimationBatch& second = mBatches.GetBatches()[1];
    EXPECT_EQ(first.mBatchId, 1);
    EXPECT_EQ(second.mBatchId, 2);
    ASSERT_EQ(second.mParents.size(), 1u);
    EXPECT_EQ(second.mParents[0].mParentBatchId, 1);
    EXPECT_EQ(second.mParents[0].mRelationType, BatchParentRelationStruct::PARENT_RELATION_AFTER_END);
    ASSERT_EQ(first.mChildren.size(), 1u);
    EXPECT_EQ(first.mChildren[0].mChildBatchId, 2);
    // The way there starts from the piece at (0,0), type 1, and the way back from the one at
    // (1,0), type 3.
    EXPECT_EQ(first.mPoints[0].mSwapBack.mItemType1, 1);
    EXPECT_EQ(second.mPoints[0].mSwapBack.mItemType1, 3);
    // The failed swap used up two numbers, so the next one handed out is 3.
    EXPECT_EQ(mBatches.GetIncrementCrushLittleBatchIndex(), 3);

    mBatches.ClearAnimationBatch();
    // A target outside the board is recorded as 0,0, while the valid first cell keeps its
    // position.
    mBatches.GenerateCannotMoveAnimationBatch({1, 1}, {5, 5});
    const PointCannotMove refused = Points(POINT_CANNOT_MOVE)[0].mCannotMove;
    EXPECT_EQ(refused.mRow1, 1);
    EXPECT_EQ(refused.mCol1, 1);
    EXPECT_EQ(refused.mRow2, 0);
    EXPECT_EQ(refused.mCol2, 0);
}

// Three cells are marked as moved, but the middle one is emptied before the batch is made. It gets
// no point, so the result is 2 and the points belong to columns 0 and 2.
TEST_F(AnimationBatchBuilderTest, DropBatchRecordsMovedPiecesOnceAndForgetsEmptyOnes) {
    Build({"1 2 3", "4 5 1"});
    for (int c = 0; c < 3; ++c) {
        PuzzleMovingItemData* piece = Piece(1, c);
        piece->mDropMoved = true;
        piece->mDropPath = {GridPosition(0, c), GridPosition(1, c)};
    }
    Piece(1, 1)->mType = MOVING_EMPTY;
    Piece(1, 1)->mAttr = ATTR_NONE;
    Piece(1, 2)->mDropBorn = true;
    Piece(1, 2)->mCarriedStatic = STATIC_MAOQIU_1;
    EXPECT_EQ(mBatches.GenerateDropAnimationBatch(), 2);
    const OneAnimationBatch* batch = BatchOfType(BATCH_DROP);
    ASSERT_NE(batch, nullptr);
    EXPECT_TRUE(batch->mWaitAllBefore);
    ASSERT_EQ(batch->mPoints.size(), 2u);
    EXPECT_EQ(batch->mPoints[0].mDrop.mPathCount, 2);
    EXPECT_EQ(batch->mPoints[0].mDrop.mPathRows[1], 1);
    EXPECT_FALSE(batch->mPoints[0].mDrop.mNewItem);
    EXPECT_TRUE(batch->mPoints[1].mDrop.mNewItem);
    EXPECT_EQ(batch->mPoints[1].mDrop.mCarriedStatic, STATIC_MAOQIU_1);
    // The marks are wiped on all three cells, the emptied one included; left in place, they would
    // be recorded again by the next drop batch.
    for (int c = 0; c < 3; ++c) {
        EXPECT_FALSE(Piece(1, c)->mDropMoved);
        EXPECT_TRUE(Piece(1, c)->mDropPath.empty());
    }
    // Nothing fell: no batch.
    mBatches.ClearAnimationBatch();
    // The pieces still stand on the board, so the 0 comes from the wiped marks.
    EXPECT_EQ(mBatches.GenerateDropAnimationBatch(), 0);
    EXPECT_TRUE(mBatches.GetBatches().empty());
}

// Works on model cells rather than on pieces. Four falls are set up, two of them entering from the
// same cell (-1,1), and every recorded drop must still end up with a different first path cell.
TEST_F(AnimationBatchBuilderTest, ModelDropGivesEveryNewPieceItsOwnEntryCell) {
    Build({"1 2 3", "4 5 1", "2 3 4"});
    const auto fall = [this](int row, int col, std::vector<GridPosition> path) {
        BoardModelInfo* cell = mModel->GetModelInfo(row, col, false);
        cell->mMoved = true;
        cell->mBorn = true;
        cell->mDropPath = path;
    };
    fall(0, 1, {{-1, 1}, {0, 1}});
    fall(1, 2, {{-1, 1}, {0, 1}, {1, 2}});
    fall(2, 2, {{-1, 2}, {0, 2}, {1, 2}, {2, 2}});
    // A piece that ends outside the window is forgotten without a point.
    fall(0, 0, {{-2, 0}, {-1, 0}});
    // The result counts recorded points, so the fall that ends at (-1,0) is not in it.
    EXPECT_EQ(mBatches.GenerateModelDropAnimationBatch(), 3);
    const std::vector<OnePointAnimation> drops = Points(POINT_DROP);
    ASSERT_EQ(drops.size(), 3u);
    std::set<std::pair<int, int>> entries;
    for (const OnePointAnimation& drop : drops) {
        entries.insert({drop.mDrop.mPathRows[0], drop.mDrop.mPathCols[0]});
    }
    // The set merges equal positions, so three entries for three drops prove that no two share
    // one.
    EXPECT_EQ(entries.size(), 3u);
    // (-1,1) first; the next one from (-1,1) moves to its last column, 2; the last one, whose path
    // ends in column 2 and whose (-1,2) is taken, moves one row further out.
    EXPECT_TRUE(entries.count({-1, 1}));
    EXPECT_TRUE(entries.count({-1, 2}));
    EXPECT_TRUE(entries.count({-2, 2}));
    // The fall without a point has its mark cleared too, so it cannot turn up in a later batch.
    EXPECT_FALSE(mModel->GetModelInfo(0, 0, false)->mMoved);
}

TEST_F(AnimationBatchBuilderTest, RearrangementWalkFollowsTheDrawAndNeverWalksInPlace) {
    // Four pieces, r from the C library: piece j walks to piece (k + j) mod 4, k = r % 4 / 2 + 1.
    Build({"1 2", "3 4"});
    std::srand(7);
    const int r = std::rand() % 4;
    // Seeding again with the same value makes the generator's first draw equal the r taken above.
    std::srand(7);
    const int id = mBatches.GenerateReArrangeSingleChessAnimation();
    const std::vector<OnePointAnimation> walks = Points(POINT_REARRANGE_WALK);
    ASSERT_EQ(walks.size(), 4u);
    // r of 0 or 1 gives k = 1, and 2 or 3 gives k = 2. With r = 3, piece 0 walks to cells[2],
    // which is (1,0). As k is never 0 modulo 4, no piece keeps its cell.
    const int k = r / 2 + 1;
    const GridPosition cells[4] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
    for (int j = 0; j < 4; ++j) {
        EXPECT_EQ(GridPosition(walks[j].mRearrangeWalk.mToRow, walks[j].mRearrangeWalk.mToCol), cells[(k + j) % 4]);
    }
    // Both calls take the walk batch's number, and the refresh batch is checked to have it as its
    // parent.
    mBatches.GeneratorRerrangeAnimation(id);
    mBatches.GenerateRefreshChessAnimation(id);
    EXPECT_EQ(Points(POINT_CHANGE_FACE).size(), 4u);
    EXPECT_EQ(Points(POINT_REFRESH).size(), 4u);
    EXPECT_EQ(BatchOfType(BATCH_REFRESH)->mParents[0].mParentBatchId, id);

    // With three or fewer pieces a draw can send every piece to its own cell: such walks would never
    // report their end, so none is recorded and the batch finishes at once.
    for (const char* line : {"1 # # #", "1 2 # #", "1 2 3 #"}) {
        for (unsigned seed = 1; seed <= 20; ++seed) {
            Build({line});
            std::srand(seed);
            const int walkBatch = mBatches.GenerateReArrangeSingleChessAnimation();
            // The batch must exist even when it holds no walk, because later batches may name it
            // as their parent.
            ASSERT_GT(walkBatch, 0);
            for (const OnePointAnimation& walk : Points(POINT_REARRANGE_WALK)) {
                EXPECT_FALSE(walk.mRearrangeWalk.mRow == walk.mRearrangeWalk.mToRow &&
                             walk.mRearrangeWalk.mCol == walk.mRearrangeWalk.mToCol)
                    << line << " seed " << seed;
            }
        }
    }
    // Here no piece takes part at all, which differs from the boards above: the result is -1 and
    // not even an empty batch is left.
    Build({"1+c #"});
    EXPECT_EQ(mBatches.GenerateReArrangeSingleChessAnimation(), -1);
    EXPECT_TRUE(mBatches.GetBatches().empty());
}

// Covers the page view and the page slide on a board taller than its window. Window rows count
// from the smaller of the two start rows, and a cell list must span both the old and the new page.
TEST_F(AnimationBatchBuilderTest, TallBoardWindowAndPageMove) {
    // Six model rows shown three at a time.
    Build({"1 2", "3 4", "5 1", "2 3", "4 5", "1 2"}, [](PuzzleBoardData& config) { config.mPageRows = 3; });
    struct Case {
        bool whole;
        int oldStart, newStart;
        // Pages starting at 1 and 2 cover model rows 1 to 3 and 2 to 4, together four rows,
        // numbered 0 to 3 in the window.
        std::vector<int> windowRows;  // in model row order
    } cases[] = {{true, 0, 0, {0, 1, 2}}, {false, 0, 3, {0, 1, 2, 3, 4, 5}}, {false, 1, 2, {0, 1, 2, 3}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.whole << " " << c.oldStart << " " << c.newStart);
        mBatches.ClearAnimationBatch();
        mBatches.GeneratorDiggerBoardviewAnimation(c.whole, false, c.oldStart, c.newStart);
        const std::vector<OnePointAnimation> cells = Points(POINT_CELL);
        ASSERT_EQ(cells.size(), c.windowRows.size() * 2);
        // Two columns per row put the first cell of window row i at index i * 2.
        for (std::size_t i = 0; i < c.windowRows.size(); ++i) {
            EXPECT_EQ(cells[i * 2].mCell.mRow, c.windowRows[i]);
            EXPECT_TRUE(cells[i * 2].mCell.mWaterView);
            EXPECT_EQ(cells[i * 2].mCell.mSodaPos, -1);
        }
    }
    // Reads what the last case left behind, where the window starts at model row 1, "3 4".
    EXPECT_EQ(Points(POINT_CELL)[0].mCell.mItemType, 3);  // model row 1 at window row 0

    mBatches.ClearAnimationBatch();
    mBatches.GeneratorDiggerBoardMoveAnimation(false, 0, 3);
    const std::vector<OnePointAnimation> moves = Points(POINT_PAGE_MOVE);
    // Both pages move, six rows of two cells. Going from start 0 to start 3 shifts each row up by
    // three, so row 0 ends at -3.
    ASSERT_EQ(moves.size(), 12u);
    EXPECT_EQ(moves[0].mPageMove.mFromRow, 0);
    EXPECT_EQ(moves[0].mPageMove.mToRow, -3);
    mBatches.ClearAnimationBatch();
    // With the whole-board flag the page slides in from one page height above, from -3 to 0.
    mBatches.GeneratorDiggerBoardMoveAnimation(true, 0, 0);
    EXPECT_EQ(Points(POINT_PAGE_MOVE)[0].mPageMove.mFromRow, -3);
    EXPECT_EQ(Points(POINT_PAGE_MOVE)[0].mPageMove.mToRow, 0);
}

// The points do not follow the order of the configured goals: the steps goal is listed second and
// shown first.
TEST_F(AnimationBatchBuilderTest, PassShowTellsWhatIsStillToDo) {
    Build({"1 2 3"}, [](PuzzleBoardData& config) {
        config.mLevels = {PuzzleLevel{0, 12}};
        config.mPasses = {PuzzlePass{PASS_SCORE, 500, -1}, PuzzlePass{PASS_STEPS_LEFT, 0, -1},
                          PuzzlePass{PASS_ICE, 20, -1}, PuzzlePass{PASS_COLLECT, 4, 1},
                          PuzzlePass{PASS_BLUEBERRY, 9, -1}};
    });
    // 15 of 20 ice leaves 5, and one of 4 collected pieces leaves 3. The blueberry goal instead
    // shows the 1 counted so far, not the 8 missing from 9.
    for (int i = 0; i < 15; ++i) PuzzleCompute::GetInstance()->AdditionIce();
    PuzzleCompute::GetInstance()->AdditionCollect2();
    PuzzleCompute::GetInstance()->AdditionBlueberry();
    mBatches.GeneratePassShowBigBatch(true);
    const std::vector<OnePointAnimation> points = Points(POINT_PASS);
    ASSERT_EQ(points.size(), 5u);
    EXPECT_EQ(points[0].mPass.mPassType, PASS_STEPS_LEFT);
    EXPECT_EQ(points[0].mPass.mValue, 12);
    EXPECT_EQ(points[1].mPass.mPassType, PASS_SCORE);
    // The score goal shows 0 here, not its target of 500.
    EXPECT_EQ(points[1].mPass.mValue, 0);
    EXPECT_EQ(points[2].mPass.mValue, 5);
    EXPECT_EQ(points[3].mPass.mValue, 3);
    EXPECT_EQ(points[3].mPass.mSubType, 1);
    EXPECT_EQ(points[4].mPass.mValue, 1);
}

// Batch number 0 asks for a new batch, and a known number adds to that batch. The three kinds of
// call after these two show a shared batch, a follow-up batch and an unknown number.
TEST_F(AnimationBatchBuilderTest, FindOrAddAndFollowUpPoints) {
    Build({"1 2"});
    const int a = mBatches.PushStaticOnePointAnimation(0, 0, 0, STATIC_ICE, STATIC_NONE, ICE_COLLECT_SMALL, false);
    const int b = mBatches.PushAttackPointToBatch(0, 0, 1, STATIC_MUSHROOM, 7);
    EXPECT_NE(a, b);
    ASSERT_EQ(mBatches.GetBatches().size(), 2u);
    EXPECT_EQ(mBatches.GetBatches()[0].mType, BATCH_STATIC_CHANGE);
    EXPECT_TRUE(mBatches.GetBatches()[0].mWaitAllBefore);
    EXPECT_EQ(mBatches.GetBatches()[1].mType, BATCH_STATIC_EFFECT);
    EXPECT_EQ(mBatches.PushCandyRotationPointToBatch(a, 0, 0, STATIC_CANDY_POT), a);
    EXPECT_EQ(mBatches.GetBatches()[0].mPoints.size(), 2u);

    // Unlike the rotation point above, this one opens its own batch with a as the parent.
    const int follow = mBatches.PushRecoverPointToBatch(a, 0, 0, STATIC_CANDY_POT, -1, false);
    ASSERT_NE(mBatches.findAnimationBatch(follow), nullptr);
    EXPECT_EQ(mBatches.findAnimationBatch(follow)->mParents[0].mParentBatchId, a);
    // An unknown number comes back unchanged and creates nothing, so the count stays at a, b and
    // the follow-up.
    EXPECT_EQ(mBatches.PushOneWaterPointToBatch(99, 0, 0, MOVING_ANIMAL_1, ATTR_NORMAL), 99);
    EXPECT_EQ(mBatches.GetBatches().size(), 3u);
    mBatches.GenerateStaticItemWalkAnimationBatch(99, {0, 0}, {0, 1}, STATIC_MAOQIU_1);
    EXPECT_TRUE(Points(POINT_STATIC_WALK).empty());
}

// Tick and gift values are not arguments of the call; they are read from the piece on the board,
// which must still be there when the point is pushed.
TEST_F(AnimationBatchBuilderTest, CrushPointsCarryTickAndGiftOfTheirPiece) {
    Build({"1t4 2"});
    Piece(0, 1)->mAttr = ATTR_GIFT;
    Piece(0, 1)->mGiftAttr.mGiftType = 7;
    Piece(0, 1)->mGiftAttr.mGiftCount = 3;
    const int id = mBatches.DestoryAllActiveItemBigAnimationBatch();
    mBatches.PushBombOnePointAnimation(id, 0, 0, MOVING_ANIMAL_1, ATTR_TICK_BOMB, 0, 0, POINT_BOMB_NORMAL);
    mBatches.PushBombOnePointAnimation(id, 0, 1, MOVING_ANIMAL_2, ATTR_GIFT, 0, 0, POINT_BOMB_NORMAL);
    // The piece still has its gift, but the attribute passed in is the normal one, and that
    // decides: the gift type stays 0.
    mBatches.PushBombOnePointAnimation(id, 0, 1, MOVING_ANIMAL_2, ATTR_NORMAL, 0, 0, POINT_BOMB_NORMAL);
    const std::vector<OnePointAnimation> bombs = Points(POINT_BOMB);
    ASSERT_EQ(bombs.size(), 3u);
    EXPECT_EQ(bombs[0].mBomb.mTickCount, 4);
    EXPECT_EQ(bombs[1].mBomb.mGiftType, 7);
    EXPECT_EQ(bombs[1].mBomb.mGiftCount, 3);
    EXPECT_EQ(bombs[2].mBomb.mGiftType, 0);
}

TEST_F(AnimationBatchBuilderTest, ToolBarStateFollowsRollbackAndSteps) {
    Build({"1 2"}, [](PuzzleBoardData& config) { config.mLevels = {PuzzleLevel{0, 5}}; });
    // This batch gets number 1 and becomes the parent of the tool batch, so it has to be recorded
    // first.
    mBatches.GenerateStepChangeAnimation(5);
    mBoard->EnableRollBack();
    mBatches.GenerateUIToolUseShowPointsAnimation();
    const OneAnimationBatch* batch = BatchOfType(BATCH_TOOL_STATE);
    ASSERT_NE(batch, nullptr);
    EXPECT_TRUE(batch->mWaitAllBefore);
    EXPECT_EQ(batch->mParents[0].mParentBatchId, 1);
    // The tool state follows the start of the step change, not its end.
    EXPECT_EQ(batch->mParents[0].mRelationType, BatchParentRelationStruct::PARENT_RELATION_AFTER_START);
    ASSERT_EQ(batch->mPoints.size(), 2u);
    EXPECT_EQ(batch->mPoints[0].mToolState.mToolId, 8);
    EXPECT_EQ(batch->mPoints[0].mToolState.mCanUse, 1);
    EXPECT_EQ(batch->mPoints[1].mToolState.mToolId, 9);
    EXPECT_EQ(batch->mPoints[1].mToolState.mCanUse, 1);
}

// While recording is closed the generators still return a number, or -1 for the rearrangement, so
// callers can go on, but no batch is stored.
TEST_F(AnimationBatchBuilderTest, NothingIsRecordedWhileBatchesAreClosed) {
    Build({"1 2", "3 4"});
    Piece(1, 0)->mDropMoved = true;
    Piece(1, 0)->mDropPath = {GridPosition(0, 0), GridPosition(1, 0)};
    RecordOperate::GetInstance()->SetCloseBatchFlag(true);
    EXPECT_EQ(mBatches.GeneratorPuzzleDataAnimation(), 1);
    EXPECT_EQ(mBatches.GenerateDropAnimationBatch(), 1);
    EXPECT_EQ(mBatches.GenerateReArrangeSingleChessAnimation(), -1);
    EXPECT_EQ(mBatches.GenerateSpecialItemExchange(0, 0, 0, 1, 0), 1);
    // A number passed in is handed back as it is.
    EXPECT_EQ(mBatches.PushStaticOnePointAnimation(5, 0, 0, STATIC_ICE, STATIC_NONE, ICE_COLLECT_SMALL, false), 5);
    mBatches.GeneratePassShowBigBatch(true);
    mBatches.GenerateSoundTranslation(SOUND_LAST_BLIK, MOVING_NONE, ATTR_NONE, STATIC_NONE);
    // The flag sits in a shared instance and would silence later tests. The checks before it are
    // EXPECTs, which do not leave the test early, so this line is reached even when one fails.
    RecordOperate::GetInstance()->SetCloseBatchFlag(false);
    EXPECT_TRUE(mBatches.GetBatches().empty());
    // The drop mark survives, because a closed generator returns before it consumes any marks.
    EXPECT_TRUE(Piece(1, 0)->mDropMoved);
}

}  // namespace
}  // namespace VeyGame
