/*
 * Decodes stage files into a PuzzleBoardModel as tall as the whole stage and checks how a nine-row
 * page is copied out of it, moved on, written back and rolled back, and how pieces drop inside it.
 * The usual order is to decode, give every unset piece a kind, then call FillBoardWithChessman,
 * which picks the page and copies it to the FakeBoard whose layers and counters the tests read.
 * The model is addressed here by model row and the board by page row, so the two differ by
 * GetStartRow. The configuration lives in the shared PuzzleGameData instance; a change to it
 * reaches the model only through another DecodeBoardConfig.
 */
#include <vector>

#include <gtest/gtest.h>

#include "RemoveLogic/PuzzleBoard/PuzzleBoardModel.h"
#include "RulesTestSupport.h"

namespace VeyGame {
namespace {

using test::FakeBoard;
using test::FakeGameAI;

PuzzleBoardData& Config() { return PuzzleGameData::GetInstance()->mBoardData; }

class PuzzleBoardModelTest : public ::testing::Test {
protected:
    // The singletons outlive a test, so what an earlier one left in them is reset here, and the
    // fixed seed gives every test the same series of draws.
    void SetUp() override {
        RecordOperate::GetInstance()->SetCloseBatchFlag(false);
        PuzzleGameData::GetInstance()->Init();
        PuzzleGameData::GetInstance()->mStageStartRes = LogicStageStartRes();
        PuzzleSrand(2024);
    }
    // The stage is loaded first because the size of the fake board comes from its configuration. A
    // failed ASSERT_TRUE in here returns from Decode only; the calling test runs on with the
    // failure recorded.
    void Decode(const char* stage) {
        test::LoadStage(stage);
        board.reset(new FakeBoard(Config().mPageRows, Config().mPageCols, &batches));
        ai.reset(new FakeGameAI(board.get()));
        ASSERT_TRUE(model.DecodeBoardConfig(1, 1, ai.get())) << model.GetConfigError();
    }
    // The initial fill stand-in: every piece still to generate becomes a plain animal.
    void FillUnset() {
        for (int r = 0; r < model.GetRows(); ++r) {
            for (int c = 0; c < model.GetCols(); ++c) {
                BoardModelInfo* cell = model.GetModelInfo(r, c, false);
                if (cell->mType == MOVING_UNSET) {
                    // Neighbours filled this way always differ: the kind moves on by 1 along a row
                    // and by 3 down a column, modulo 5. Row 0 starts 0 1 2 3 4 and row 1 starts 3
                    // 4 0 1 2, so the fill makes no line by itself.
                    cell->mType = (r * 3 + c) % 5;
                    // An attribute that was decoded without a kind, such as the step bonus at
                    // (5,2), is kept.
                    if (cell->mAttr == ATTR_NONE) cell->mAttr = ATTR_NORMAL;
                }
            }
        }
    }

    // Declared before the board, which is given its address, so that it is destroyed after it; ai,
    // built on the board, comes last and goes first.
    AnimationBatchManager batches{nullptr};
    PuzzleBoardModel model;
    std::unique_ptr<FakeBoard> board;
    std::unique_ptr<FakeGameAI> ai;
};

TEST_F(PuzzleBoardModelTest, DecodesCellCodes) {
    Decode("step_stage.txt");
    // Three states must stay apart: MOVING_NONE where no piece sits, as in a hole or under a box,
    // MOVING_EMPTY for a free cell, and MOVING_UNSET for a piece whose kind is still to be
    // generated.
    struct Case {
        int row, col, background, type, attr;
        uint32_t mask;
    } cases[] = {
        {2, 0, BG_ITEM_NONE, MOVING_NONE, ATTR_NONE, 0},
        {7, 0, BG_ITEM_BLANK, MOVING_EMPTY, ATTR_NONE, 0},
        {4, 4, BG_ITEM_BLANK, MOVING_NONE, ATTR_NONE, StaticBit(STATIC_BOX_THREE)},
        {3, 3, BG_ITEM_BLANK, MOVING_UNSET, ATTR_NONE, StaticBit(STATIC_ICE)},
        {3, 4, BG_ITEM_BLANK, MOVING_UNSET, ATTR_NONE, StaticBit(STATIC_DEEP_ICE)},
        {3, 5, BG_ITEM_BLANK, MOVING_ANIMAL_2, ATTR_VERTICAL_WAVE, StaticBit(STATIC_CAGE)},
        {5, 1, BG_ITEM_BLANK, MOVING_ANIMAL_3, ATTR_TICK_BOMB, 0},
        {5, 2, BG_ITEM_BLANK, MOVING_UNSET, ATTR_STEP_BONUS, 0},
        {0, 3, BG_ITEM_BLANK, MOVING_UNSET, ATTR_NONE, StaticBit(STATIC_DROP_POINT)},
        {8, 8, BG_ITEM_BLANK, MOVING_UNSET, ATTR_NONE, StaticBit(STATIC_BLUEBERRY)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.row << "," << c.col);
        const BoardModelInfo* cell = model.GetModelInfo(c.row, c.col, false);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->mBackGround, c.background);
        EXPECT_EQ(cell->mType, c.type);
        EXPECT_EQ(cell->mAttr, c.attr);
        // The whole mask is compared, so a stray extra bit fails as well as a missing one.
        EXPECT_EQ(cell->mStaticMask, c.mask);
    }
    EXPECT_EQ(model.GetModelInfo(5, 1, false)->mTickBomb.mTicksLeft, 20);
    EXPECT_EQ(model.GetModelInfo(5, 1, false)->mTickBomb.mTicksMax, 20);
    EXPECT_EQ(model.GetModelInfo(5, 2, false)->mStepBonus, 2);
    EXPECT_EQ(model.GetModelInfo(9, 0, false), nullptr);

    // The piece code later in the list replaces the earlier one.
    Config().mCells[0].mAttrs.clear();
    // Nothing of "(2,1)" may remain: the kind goes back to unset, and the last number of "(A,5,3)"
    // becomes the ticks left.
    Config().ParseChess("(2,1)(A,5,3)", 0, 0);
    ASSERT_TRUE(model.DecodeBoardConfig(1, 1, ai.get()));
    const BoardModelInfo* replaced = model.GetModelInfo(0, 0, false);
    EXPECT_EQ(replaced->mType, MOVING_UNSET);
    EXPECT_EQ(replaced->mAttr, ATTR_TICK_BOMB);
    EXPECT_EQ(replaced->mTickBomb.mTicksLeft, 3);
}

TEST_F(PuzzleBoardModelTest, InvalidConfigurationsAreRefused) {
    Decode("step_stage.txt");
    // The stage itself is valid here; the 0 as second argument alone makes the decoder refuse it.
    EXPECT_FALSE(model.DecodeBoardConfig(1, 0, ai.get()));
    struct Case {
        const char* cell;
    } cases[] = {{"(E,4)"}, {"(C,3)"}, {"(I,0,1,1)"}, {"(R,2)"}, {"(S,2)"}, {"(V,5)"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        // Cell 10 is row 1, column 1 (1 * 9 + 1). It is emptied before each case so that the
        // refusal comes from this code and not from the one before.
        Config().mCells[10].mAttrs.clear();
        Config().ParseChess(c.cell, 1, 1);
        EXPECT_FALSE(model.DecodeBoardConfig(1, 1, ai.get()));
        EXPECT_FALSE(model.GetConfigError().empty());
    }
    Config().mCells.resize(40);  // cells missing for the rest of the board
    // The last bad code is removed too, which leaves the shortage, 40 cells instead of 81, as the
    // reason for the refusal.
    Config().mCells[10].mAttrs.clear();
    EXPECT_FALSE(model.DecodeBoardConfig(1, 1, ai.get()));
}

TEST_F(PuzzleBoardModelTest, PageCopyAndPortals) {
    Decode("step_stage.txt");
    FillUnset();
    model.FillBoardWithChessman();
    EXPECT_EQ(model.GetStartRow(), 0);
    EXPECT_TRUE(board->mBackground.IsItemNone(2, 0));
    EXPECT_TRUE(board->mStatic.IsItemBoxThree(4, 4));
    EXPECT_EQ(board->mMoving.GetMovingLayerItemType(4, 4), MOVING_NONE);
    EXPECT_EQ(board->mMoving.GetMovingLayerItemType(7, 0), MOVING_EMPTY);
    EXPECT_EQ(board->mMoving.GetMovingLayerItemTickBombAttr(5, 1)->mTicksLeft, 20);
    EXPECT_EQ(board->mBlueberries, 1);
    const PuzzleStaticItemAttachData* portal = board->mStatic.GetItemItemAttachData(6, 6, STATIC_CHONGDONG_1);
    ASSERT_NE(portal, nullptr);
    // The attached values name the linked cell, counted from 0.
    EXPECT_EQ(portal->mValue1, 4);
    EXPECT_EQ(portal->mValue2, 2);
}

TEST_F(PuzzleBoardModelTest, SodaShapeMarksAndRows) {
    Decode("soda_digger_stage.txt");
    // The side in a mark tells where the collect point lies: column 2 has the point of column 3 on
    // its right, column 4 has it on its left. Column 3 must hold the point and nothing else, while
    // the marked neighbours are tested for their one bit.
    auto mask = [&](int c) { return model.GetModelInfo(10, c, false)->mStaticMask; };
    EXPECT_TRUE(mask(2) & StaticBit(STATIC_SODA_COLLECT_POINT_RIGHT));
    EXPECT_EQ(mask(3), StaticBit(STATIC_SODA_COLLECT_POINT));
    EXPECT_TRUE(mask(4) & StaticBit(STATIC_SODA_COLLECT_POINT_LEFT));
    EXPECT_TRUE(mask(7) & StaticBit(STATIC_SODA_COLLECT_POINT_BOTH));
    EXPECT_EQ(model.GetSodaCollectRows(), (std::vector<int32_t>{10}));
    EXPECT_EQ(model.GetBalloonRows(), (std::vector<int32_t>{12, 20}));
    EXPECT_TRUE(model.IsCollectPointInSoda(10, 3));
    // A neighbour that carries just a side mark counts here too, not only the point itself.
    EXPECT_TRUE(model.IsItemCollectPointInSoda(10, 4, false));
}

TEST_F(PuzzleBoardModelTest, DiggerPagesMoveDownToEachBombRow) {
    Decode("digger_stage.txt");
    // There is one entry per bomb, not per row, so the two bombs on row 14 give two entries. Each
    // page move uses up one entry.
    EXPECT_EQ(model.GetBombRows(), (std::vector<int32_t>{8, 14, 14}));
    FillUnset();
    model.FillBoardWithChessman();
    // A bomb page ends on its bomb row: row 8 gives start 8 - 8 = 0, and row 14 later gives 14 - 8
    // = 6.
    EXPECT_EQ(model.GetStartRow(), 0);
    EXPECT_EQ(model.GetPagesPassed(), 1);
    EXPECT_FALSE(model.GetModelInfo(6, 3, false)->HasStatic(STATIC_DROP_POINT));
    EXPECT_EQ(board->mBlueberries, 1);  // jam on row 5

    int32_t start = 0;
    int32_t end = 0;
    // The range covers the move itself, from the top of the present page to the bottom of the
    // next, which is bomb row 14.
    model.GetMoveStartAndEndRow(start, end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 14);

    // The bomb on the page goes off; the page's changes go back into the model.
    board->mMoving.SetMovingLayerItemType(3, 3, MOVING_GAS, ATTR_GAS);
    board->mMushrooms[0] = AttachData{5, false, 0};
    // This has to come before the next FillBoardWithChessman, which overwrites the board with
    // another page. The start row is still 0, so page and model positions are the same here.
    ASSERT_TRUE(model.CopyBoardToModel());
    EXPECT_EQ(model.GetModelInfo(3, 3, false)->mType, MOVING_GAS);
    EXPECT_EQ(model.GetModelInfo(0, 0, false)->mMushroomState.count(0), 1u);

    // The flag must be set before the page moves, because the state that RollBackOneStep returns
    // to is the one from before that move.
    board->mCanRollBack = true;
    model.FillBoardWithChessman();
    EXPECT_EQ(model.GetStartRow(), 6);
    EXPECT_EQ(model.GetPagesPassed(), 2);
    EXPECT_TRUE(model.IsRollBackEnabled());
    // The new top row of the page gets drop points so that pieces can enter there; (6,3) had none
    // while row 6 was in the middle of the page.
    for (int c = 0; c < 9; ++c) EXPECT_TRUE(model.GetModelInfo(6, c, false)->HasStatic(STATIC_DROP_POINT));
    EXPECT_TRUE(board->mStatic.IsItemDropPoint(0, 0));
    EXPECT_TRUE(board->mBackground.IsItemNone(4, 0));                     // model row 10
    EXPECT_EQ(board->mMoving.GetMovingLayerItemType(8, 2), MOVING_NONE);  // the bombs on model row 14
    EXPECT_EQ(board->mBlueberries, 1);                                    // no jam on the new rows 9 to 14
    // With true as last argument only rows of the present page are valid, here 6 to 14.
    EXPECT_TRUE(model.IsValidRowAndCol(6, 0, true));
    EXPECT_FALSE(model.IsValidRowAndCol(5, 0, true));
    EXPECT_FALSE(model.IsValidRowAndCol(15, 0, true));

    // The rollback tool can undo this page move once.
    EXPECT_TRUE(model.RollBackOneStep());
    EXPECT_EQ(model.GetPagesPassed(), 1);
    EXPECT_EQ(model.GetStartRow(), 0);
    // The first rollback used up the saved state, so a second one has nothing to return to.
    EXPECT_FALSE(model.RollBackOneStep());
    model.FillBoardWithChessman();
    EXPECT_EQ(model.GetStartRow(), 6);
    EXPECT_EQ(board->mBlueberries, 1);

    model.FillBoardWithChessman();  // the second bomb of row 14
    EXPECT_EQ(model.GetStartRow(), 6);
    model.FillBoardWithChessman();  // every bomb row passed: the last page
    // The last page is the bottom nine of the 20 rows: 20 - 9 = 11.
    EXPECT_EQ(model.GetStartRow(), 11);
    // The count equals the three bomb entries; the move to the last page does not add to it.
    EXPECT_EQ(model.GetPagesPassed(), 3);
    EXPECT_TRUE(model.GetModelInfo(11, 4, false)->HasStatic(STATIC_DROP_POINT));
    EXPECT_TRUE(model.GetModelInfo(12, 0, false)->HasStatic(STATIC_DROP_POINT));  // row 11 is a hole there
    EXPECT_EQ(board->mBlueberries, 2);  // the jam of row 16 is new on this page
}

TEST_F(PuzzleBoardModelTest, DiggerWithItsOnlyBombOnTheLastRowStartsThere) {
    // Decode is not used because the configuration has to be changed between loading and decoding.
    test::LoadStage("digger_stage.txt");
    // These are the cells of the bombs on rows 8 and 14, as row * 9 + column. Each becomes an
    // ordinary "(A,0)" cell, which leaves the "(T)" on row 19 as the only bomb.
    for (int i : {8 * 9 + 4, 14 * 9 + 2, 14 * 9 + 6}) {
        Config().mCells[static_cast<std::size_t>(i)].mAttrs.clear();
        Config().ParseChess("(A,0)", i / 9, i % 9);
    }
    Config().mCells[19 * 9 + 1].mAttrs.clear();
    Config().ParseChess("(T)", 19, 1);
    board.reset(new FakeBoard(9, 9, &batches));
    ai.reset(new FakeGameAI(board.get()));
    ASSERT_TRUE(model.DecodeBoardConfig(1, 1, ai.get()));
    FillUnset();
    model.FillBoardWithChessman();
    // The bomb row rule gives 19 - 8 = 11, the same start as the last page.
    EXPECT_EQ(model.GetStartRow(), 11);
    EXPECT_EQ(model.GetPagesPassed(), 1);
    EXPECT_TRUE(model.GetModelInfo(11, 4, false)->HasStatic(STATIC_DROP_POINT));
    EXPECT_FALSE(model.CopyBoardToModel());  // a bomb on the last row names no page to copy back
}

TEST_F(PuzzleBoardModelTest, SodaDiggerPageFollowsTheCollectables) {
    Decode("soda_digger_stage.txt");
    Config().mBoardType = 4;  // only the server path marks a soda digger
    ASSERT_TRUE(model.DecodeBoardConfig(1, 1, ai.get()));
    FillUnset();
    // The page starts two rows above the nearest collectable: it lies on row 12, so the start is
    // 10, and it shows up on page row 2 below.
    EXPECT_EQ(model.CalculateSodaStartRow(), 10);
    model.FillBoardWithChessman();
    EXPECT_EQ(model.GetStartRow(), 10);
    EXPECT_EQ(board->mMoving.GetMovingLayerItemType(2, 1), MOVING_COLLECT_1);

    int32_t newStart = -1;
    // The collectable on row 12 is still there, so the page has no reason to move.
    EXPECT_FALSE(model.GetSodaMoveNewStartRow(newStart));
    // The near collectable is gone: the page follows the one on row 20, which lies above the soda
    // surface (row 25), so the page starts two rows above it.
    model.GetModelInfo(12, 1, false)->mType = MOVING_ANIMAL_0;
    EXPECT_TRUE(model.GetSodaMoveNewStartRow(newStart));
    EXPECT_EQ(newStart, 18);

    // Drops around a surface inside the page: the down drop handles rows 14 to 0, the up drop 15 on.
    const std::vector<int32_t> down = model.CalDropRowCount(DROP_WAY_DOWN, 15);
    ASSERT_EQ(down.size(), 15u);
    EXPECT_EQ(down.front(), 14);
    EXPECT_EQ(down.back(), 0);
    const std::vector<int32_t> up = model.CalDropRowCount(DROP_WAY_UP, 15);
    EXPECT_EQ(up.front(), 15);
    EXPECT_EQ(up.back(), 29);
    // The page covers rows 10 to 18. A surface at 10 leaves no page row above it for the down
    // drop, and one at 19 leaves none below it for the up drop, so both lists are empty.
    EXPECT_TRUE(model.CalDropRowCount(DROP_WAY_DOWN, 10).empty());
    EXPECT_TRUE(model.CalDropRowCount(DROP_WAY_UP, 19).empty());
    // The surface row itself belongs to the up drop only; otherwise both drops would handle row
    // 15.
    EXPECT_FALSE(model.NeedContinueDrop(DROP_WAY_DOWN, 15, 15));
    EXPECT_TRUE(model.NeedContinueDrop(DROP_WAY_UP, 15, 15));
}

TEST_F(PuzzleBoardModelTest, DropsInsideTheModelFillTheGaps) {
    Decode("soda_digger_stage.txt");
    Config().mBoardType = 4;
    ASSERT_TRUE(model.DecodeBoardConfig(1, 1, ai.get()));
    FillUnset();
    model.FillBoardWithChessman();
    // A hairball on a piece above a hole: the piece falls and takes the hairball along.
    model.GetModelInfo(13, 6, false)->mStaticMask |= StaticBit(STATIC_MAOQIU_2);
    // The kind is noted before the drop, since the piece will have left this cell afterwards.
    const int32_t piece = model.GetModelInfo(13, 6, false)->mType;
    model.GetModelInfo(14, 6, false)->mType = MOVING_EMPTY;
    model.GetModelInfo(14, 6, false)->mAttr = ATTR_NONE;
    // Holes under the surface rise from the spawners in the bottom row.
    for (int r = 26; r < 30; ++r) {
        model.GetModelInfo(r, 0, false)->mType = MOVING_EMPTY;
        model.GetModelInfo(r, 0, false)->mAttr = ATTR_NONE;
    }
    const int32_t surface = 15;
    model.DoDrop(surface, DROP_WAY_DOWN);
    EXPECT_EQ(model.GetModelInfo(14, 6, false)->mType, piece);
    EXPECT_TRUE(model.GetModelInfo(14, 6, false)->HasStatic(STATIC_MAOQIU_2));
    EXPECT_TRUE(model.GetModelInfo(14, 6, false)->mMoved);
    // The path holds the starting cell as well as the end, both in model rows.
    EXPECT_EQ(model.GetModelInfo(14, 6, false)->mDropPath, (std::vector<GridPosition>{{13, 6}, {14, 6}}));
    ASSERT_EQ(board->mHairballMoves.size(), 1u);
    // The page starts at row 10, so model row 13 is page row 3.
    EXPECT_EQ(board->mHairballMoves[0].first, GridPosition(3, 6));  // page cells
    model.DoDrop(surface, DROP_WAY_UP);
    for (int r = 26; r < 30; ++r) {
        EXPECT_NE(model.GetModelInfo(r, 0, false)->mType, MOVING_EMPTY) << r;
    }
    // The four holes in column 0 need four new pieces; the down drop may ask for more to refill
    // the column above (14,6), hence no exact number.
    EXPECT_GE(ai->mGenerated.size(), 4u);
}

TEST_F(PuzzleBoardModelTest, DropsAreRepeatable) {
    auto run = [&]() {
        Decode("soda_digger_stage.txt");
        Config().mBoardType = 4;
        EXPECT_TRUE(model.DecodeBoardConfig(1, 1, ai.get()));
        FillUnset();
        model.FillBoardWithChessman();
        for (int c = 0; c < 9; ++c) {
            for (int r = 12; r < 16; ++r) {
                // Collectables stay in place, so the gaps around them are part of what has to
                // repeat.
                if (model.GetModelInfo(r, c, false)->mType == MOVING_COLLECT_1) continue;
                model.GetModelInfo(r, c, false)->mType = MOVING_EMPTY;
                model.GetModelInfo(r, c, false)->mAttr = ATTR_NONE;
            }
        }
        // Seeding comes right before the drop, so draws made while the stage was set up cannot
        // shift its results.
        PuzzleSrand(99);
        model.DoDrop(25, DROP_WAY_DOWN);
        std::vector<int32_t> kinds;
        for (int r = 0; r < 30; ++r) {
            for (int c = 0; c < 9; ++c) kinds.push_back(model.GetModelInfo(r, c, false)->mType);
        }
        return kinds;
    };
    const std::vector<int32_t> first = run();
    // The second run rebuilds everything from the stage file, and all 30 * 9 = 270 kinds must
    // agree, not just the cleared rows.
    EXPECT_EQ(first, run());
}

TEST_F(PuzzleBoardModelTest, BackupAndRollbackOfTheModel) {
    Decode("soda_digger_stage.txt");
    FillUnset();
    model.FillBoardWithChessman();
    EXPECT_FALSE(model.RollBackOneStep());  // no rollback flag
    // This pair works without the rollback flag that RollBackOneStep asks for.
    model.BackModelInfo();
    model.GetModelInfo(5, 5, false)->mType = MOVING_GAS;
    model.RollBackModelInfo();
    EXPECT_NE(model.GetModelInfo(5, 5, false)->mType, MOVING_GAS);

    // A gift is handed to a new animal at the step it is scheduled for.
    LogicStageStartRes res;
    res.mHelpItemCount = 1;
    res.mHelpItemIdList[0] = 6;
    res.mHelpItemNumList[0] = 2;
    res.mHelpItemStepList[0] = 3;
    PuzzleGameData::GetInstance()->RefreshServerHelpItemInfo(res);
    // The gift is set for step 3, so it becomes due only when the game reports that step.
    ai->mStep = 3;
    BoardModelInfo special;
    special.mType = MOVING_ANIMAL_1;
    special.mAttr = ATTR_HURRICANE;
    // A piece that is already special is passed over and does not use up the gift: the plain piece
    // after it still receives item 6, two of them.
    model.SetHelpItemInfo(special);
    EXPECT_EQ(special.mAttr, ATTR_HURRICANE);
    BoardModelInfo plain;
    plain.mType = MOVING_ANIMAL_1;
    plain.mAttr = ATTR_NORMAL;
    model.SetHelpItemInfo(plain);
    EXPECT_EQ(plain.mAttr, ATTR_GIFT);
    EXPECT_EQ(plain.mGift.mGiftType, 6);
    EXPECT_EQ(plain.mGift.mGiftCount, 2);
}

}  // namespace
}  // namespace VeyGame
