/*
 * These tests check how a matched group is resolved: which cells empty, which one becomes a
 * special, and how jam spreads. Picture writes a board as text, Build loads it, and
 * ResolveSwappedCell or the cascade calls mark the group and choose the special's cell. Marking
 * alone leaves the pieces in place; StartItemCrushAction then empties them and sets the new
 * special, so kinds and attributes are read after it. Board, controller, resolver and batch list
 * are shared through the LevelBoardTest fixture.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LevelBoardFixture.h"
#include "RemoveLogic/LayerData/PuzzleGameUtil.h"

namespace VeyGame {
namespace {

using test::LevelBoardTest;

// Replaces one filler cell by a token of the board text. Row and column are used as indexes
// unchecked, so they must lie inside the picture.
struct Override {
    int row;
    int col;
    const char* token;
};

// A board whose filler never lines up (each row and column holds distinct kinds 1 to 5), with
// the given cells replaced.
std::vector<std::string> Picture(int rows, int cols, const std::vector<Override>& overrides) {
    std::vector<std::vector<std::string>> cells(static_cast<std::size_t>(rows));
    for (int r = 0; r < rows; ++r) {
        // Row 0 reads 1 2 3 4 5 and row 1 reads 2 3 4 5 1, so neighbours always differ. Kind 0
        // never occurs in the filler, which is why the tests build their groups from \"0\": no
        // group can grow by accident.
        for (int c = 0; c < cols; ++c) cells[r].push_back(std::to_string((r + c) % 5 + 1));
    }
    for (const Override& o : overrides) cells[o.row][o.col] = o.token;
    std::vector<std::string> lines;
    for (const auto& row : cells) {
        std::string line;
        for (const std::string& token : row) line += token + " ";
        lines.push_back(line);
    }
    return lines;
}

class MatchResolveTest : public LevelBoardTest {};

// One group shape with the special it must yield. The swapped cell has to be one of the zeros,
// since the resolution starts from it.
struct ShapeCase {
    const char* name;
    std::vector<Override> zeros;
    GridPosition swapped;
    int32_t special;
    GridPosition at;  // (-1, -1): any member of the group
};

// The table fixes which rule wins when several fit. A line of five beats a crossing, so seven
// cells holding one give gas at the swapped cell; seven without one give a hurricane at the
// crossing, even if the swap was elsewhere. Eight cells give gas at a random member, although this
// shape also holds a line of five.
TEST_F(MatchResolveTest, ShapesOfASwapMakeTheirSpecialAtTheirCell) {
    const std::vector<ShapeCase> cases = {
        {"L of five: hurricane at the crossing",
         {{0, 0, "0"}, {1, 0, "0"}, {2, 0, "0"}, {2, 1, "0"}, {2, 2, "0"}},
         {2, 2},
         ATTR_HURRICANE,
         {2, 0}},
        {"T of five: hurricane at the crossing",
         {{2, 0, "0"}, {2, 1, "0"}, {2, 2, "0"}, {0, 1, "0"}, {1, 1, "0"}},
         {0, 1},
         ATTR_HURRICANE,
         {2, 1}},
        {"straight five: gas at the swapped cell",
         {{1, 0, "0"}, {1, 1, "0"}, {1, 2, "0"}, {1, 3, "0"}, {1, 4, "0"}},
         {1, 3},
         ATTR_GAS,
         {1, 3}},
        {"seven holding a line of five: gas at the swapped cell",
         {{2, 0, "0"}, {2, 1, "0"}, {2, 2, "0"}, {2, 3, "0"}, {2, 4, "0"}, {0, 2, "0"}, {1, 2, "0"}},
         {1, 2},
         ATTR_GAS,
         {1, 2}},
        {"seven without a five: hurricane at the crossing",
         {{2, 0, "0"}, {2, 1, "0"}, {2, 2, "0"}, {2, 3, "0"}, {0, 3, "0"}, {1, 3, "0"}, {3, 3, "0"}},
         {2, 0},
         ATTR_HURRICANE,
         {2, 3}},
        {"eight: gas at a random member",
         {{2, 0, "0"}, {2, 1, "0"}, {2, 2, "0"}, {2, 3, "0"}, {2, 4, "0"}, {0, 0, "0"}, {1, 0, "0"}, {3, 0, "0"}},
         {2, 4},
         ATTR_GAS,
         {-1, -1}},
        {"four in a row: vertical wave at the swapped cell",
         {{3, 0, "0"}, {3, 1, "0"}, {3, 2, "0"}, {3, 3, "0"}},
         {3, 1},
         ATTR_VERTICAL_WAVE,
         {3, 1}},
        {"four in a column: horizontal wave at the swapped cell",
         {{0, 4, "0"}, {1, 4, "0"}, {2, 4, "0"}, {3, 4, "0"}},
         {2, 4},
         ATTR_HORIZONTAL_WAVE,
         {2, 4}},
    };
    for (const ShapeCase& shape : cases) {
        SCOPED_TRACE(shape.name);
        Build(Picture(5, 5, shape.zeros));
        // Marks the group and picks the special; the next call carries both out.
        ResolveSwappedCell(shape.swapped.mRow, shape.swapped.mCol);
        mController.StartItemCrushAction();

        int specials = 0;
        for (const Override& cell : shape.zeros) {
            const GridPosition p(cell.row, cell.col);
            if (Attr(cell.row, cell.col) == shape.special) {
                ++specials;
                // For the random case the place is left open, and the count after the loop still
                // demands exactly one special.
                if (shape.at.mRow >= 0) {
                    EXPECT_EQ(p, shape.at);
                }
                // Gas replaces the kind of the piece, while waves and hurricanes keep the animal
                // and change only its attribute.
                EXPECT_EQ(Kind(cell.row, cell.col), shape.special == ATTR_GAS ? MOVING_GAS : MOVING_ANIMAL_0);
            } else {
                EXPECT_EQ(Kind(cell.row, cell.col), MOVING_EMPTY) << cell.row << "," << cell.col;
            }
        }
        EXPECT_EQ(specials, 1);
        // The new special shows its change; every other member its crush.
        EXPECT_EQ(Points(POINT_MOVING_CHANGE).size(), 1u);
        // For a group of five this means four crush points and one change point, yet five pieces
        // counted below.
        EXPECT_EQ(Points(POINT_BOMB).size(), shape.zeros.size() - 1);
        // The piece that became the special was counted when the group was marked.
        EXPECT_EQ(PuzzleCompute::GetInstance()->GetCurrentJijiCount(), static_cast<int32_t>(shape.zeros.size()));
    }
}

// Covers the two small outcomes of a swap: a plain line of three, whose first combo number is 0,
// and a swapped cell without any line.
TEST_F(MatchResolveTest, ThreeMakeNoSpecialAndShortGroupsLeaveTheirEmptyBatch) {
    Build(Picture(5, 5, {{0, 0, "0"}, {0, 1, "0"}, {0, 2, "0"}}));
    ResolveSwappedCell(0, 2);
    EXPECT_TRUE(Points(POINT_MOVING_CHANGE).empty());
    EXPECT_EQ(Points(POINT_BOMB).size(), 3u);
    ASSERT_EQ(Points(POINT_COMBO).size(), 1u);
    EXPECT_EQ(Points(POINT_COMBO)[0].mCombo.mCombo, 0);

    // A swapped cell that lines up with nothing still leaves its crush batch.
    mBatches.ClearAnimationBatch();
    ResolveSwappedCell(4, 4);
    ASSERT_EQ(mBatches.GetBatches().size(), 1u);
    EXPECT_TRUE(mBatches.GetBatches()[0].mPoints.empty());
}

// A row of four normally puts its vertical wave on the swapped cell, but here that cell already
// holds one. The new wave therefore goes to one of the three plain members, and the old one goes
// off.
TEST_F(MatchResolveTest, SpecialOfTheSwappedCellGoesToAPlainMemberAndExplodesInItsOwnBatch) {
    Build(Picture(5, 5, {{3, 0, "0"}, {3, 1, "0v"}, {3, 2, "0"}, {3, 3, "0"}}));
    ResolveSwappedCell(3, 1);
    mController.StartItemCrushAction();

    int waves = 0;
    for (int c = 0; c < 4; ++c) {
        // Column 1 held the old wave and is left out. Which of the other three gets the new one is
        // not fixed, so they are counted together.
        if (c != 1 && Attr(3, c) == ATTR_VERTICAL_WAVE) ++waves;
    }
    EXPECT_EQ(waves, 1);
    EXPECT_EQ(Kind(3, 1), MOVING_EMPTY);
    const OneAnimationBatch* wave = BatchOfType(BATCH_VERTICAL_WAVE);
    ASSERT_NE(wave, nullptr);
    ASSERT_EQ(wave->mParents.size(), 1u);
    // The old wave's batch hangs on the first batch and is timed from that batch's start.
    EXPECT_EQ(wave->mParents[0].mParentBatchId, mBatches.GetBatches()[0].mBatchId);
    EXPECT_EQ(wave->mParents[0].mRelationType, BatchParentRelationStruct::PARENT_RELATION_AFTER_START);
    // The old wave cleared its column, the new one stays.
    for (int r = 0; r < 5; ++r) {
        // Row 3 is the match itself and was checked above.
        if (r != 3) {
            EXPECT_EQ(Kind(r, 1), MOVING_EMPTY) << r;
        }
    }
}

// Counts the line from (0, 0) with a different blocker next to it. A hairball or wrapper on a
// piece of the same kind still stops the line at 1; the plain \"0\" proves that the row otherwise
// counts 4. From (0, 2) only two pieces remain behind a blocker, too few for a join.
TEST_F(MatchResolveTest, LineStopsAtGasHairballAndWrapperAndNeverUsesCollectables) {
    struct Case {
        const char* blocker;
        int32_t length;
    } cases[] = {{"G", 1}, {"0+m", 1}, {"0+p1", 1}, {"@1", 1}, {"0", 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.blocker);
        Build(Picture(5, 5, {{0, 0, "0"}, {0, 1, c.blocker}, {0, 2, "0"}, {0, 3, "0"}}));
        EXPECT_EQ(mController.CheckRowJoin(0, 0, MOVING_ANIMAL_0, nullptr), c.length);
        EXPECT_EQ(mController.CheckJoin(0, 2, MOVING_ANIMAL_0), c.length == 4);
    }
}

// Moving the 0 from (1, 2) up to (0, 2) completes three in row 0. The kinds are read afterwards
// because the check must leave the filler 3 and the 0 where they were. Swapping (1, 2) with the 5
// below it gives no line.
TEST_F(MatchResolveTest, CanExchangeLooksAheadAndRestoresTheBoard) {
    Build(Picture(5, 5, {{0, 0, "0"}, {0, 1, "0"}, {1, 2, "0"}}));
    EXPECT_TRUE(mController.CanExchange(0, 2, 1, 2));
    EXPECT_EQ(Kind(0, 2), 3);
    EXPECT_EQ(Kind(1, 2), MOVING_ANIMAL_0);
    EXPECT_FALSE(mController.CanExchange(1, 2, 2, 2));
}

TEST_F(MatchResolveTest, ModelRowCheckOfThePageStopsBeforeColumnEight) {
    std::vector<std::string> picture = Picture(9, 10, {{0, 6, "0"}, {0, 7, "0"}, {0, 8, "0"}});
    Build(picture);
    // The zeros fill columns 6, 7 and 8. With the flag set the count ends after column 7 and gives
    // 2; without it all three count.
    EXPECT_EQ(mController.CheckRowJoin(mModel.get(), true, 0, 6, MOVING_ANIMAL_0, nullptr), 2);
    EXPECT_EQ(mController.CheckRowJoin(mModel.get(), false, 0, 6, MOVING_ANIMAL_0, nullptr), 3);
    EXPECT_FALSE(mController.CheckJoin(0, 6, MOVING_UNSET, mModel.get(), false));
}

// Walks through a cascade by hand: open a batch, mark the group, choose the special's cell,
// resolve, crush. With no special in the group, the crossing alone decides the place and no random
// number is needed.
TEST_F(MatchResolveTest, CascadeCrossingWithoutSpecialCostsNoDraw) {
    Build(Picture(5, 5, {{0, 0, "0"}, {1, 0, "0"}, {2, 0, "0"}, {2, 1, "0"}, {2, 2, "0"}}));
    const int32_t batch = mBatches.GetIncrementCrushLittleBatchIndex();
    mBatches.CreateCrushLittleBatch(batch, BatchParentRelationStruct(), BATCH_CRUSH, false);
    // Pack and join index are read once, before the marking, because ResolveCascadeGroups must get
    // the same pair the group was marked with.
    const int32_t pack = mBoard->GetMovingItemResolvePack();
    const int32_t join = mBoard->GetMovingItemCurJoinIndex();
    std::vector<GridPosition> group;
    bool five = false;
    mController.MarkBreadthFirst4DropItems(MakeLbi(0, batch, 0), pack, join, 0, 0, ATTACK_MATCH, &group, five);
    ASSERT_EQ(group.size(), 5u);

    // Notes the first number after seeding, then seeds again. If choosing the cell used a draw,
    // the next PuzzleRand would give the second number instead.
    PuzzleSrand(77);
    const int32_t expectedNext = PuzzleRand();
    PuzzleSrand(77);
    NewSpecialCells cells;
    mResolver.ChooseNewSpecialCell(group, five, nullptr, cells);
    EXPECT_EQ(PuzzleRand(), expectedNext);
    ASSERT_EQ(cells.mHurricane.size(), 1u);
    EXPECT_EQ(cells.mHurricane[0], GridPosition(2, 0));

    mResolver.ResolveCascadeGroups(batch, pack, join, cells, group);
    mController.StartItemCrushAction();
    EXPECT_EQ(Attr(2, 0), ATTR_HURRICANE);
    EXPECT_EQ(Kind(0, 0), MOVING_EMPTY);
    EXPECT_EQ(Kind(2, 2), MOVING_EMPTY);
}

// Follows one group of four: (4, 0) already has jam, (4, 1) lies on ice, (4, 2) is plain and (4,
// 3) is caged. MarkBlueberryVect cuts the group down to the cells that receive jam, which leaves
// only (4, 2).
TEST_F(MatchResolveTest, BlueberrySpreadsOverTheGroupButNotOntoIceOrCellsThatWereNotCapable) {
    Build(Picture(5, 5, {{4, 0, "0+j"}, {4, 1, "0+i"}, {4, 2, "0"}, {4, 3, "0+c"}}));
    // The caged cell could not take jam when the resolution began; losing its cage does not change that.
    mResolver.RecordUnBlueberryVect();
    mBoard->ClearCage(-1, 0, 4, 3);
    EXPECT_TRUE(mController.CanBeBlueberry(4, 3));
    EXPECT_FALSE(mController.CanBeBlueberry(4, 1));
    std::vector<GridPosition> group = {{4, 0}, {4, 1}, {4, 2}, {4, 3}};
    mResolver.MarkBlueberryVect(group);
    EXPECT_EQ(group, (std::vector<GridPosition>{{4, 2}}));

    // Without a member on jam there is nothing to spread, so even the capable cell is dropped from
    // the list.
    std::vector<GridPosition> dry = {{4, 2}, {4, 3}};
    mResolver.MarkBlueberryVect(dry);
    EXPECT_TRUE(dry.empty());
}

// The cascade pass spreads jam from a group on jam to the members that could take it when the
// pass began: the caged member loses its cage in the match and still gets none.
TEST_F(MatchResolveTest, CascadePassSpreadsJamOnlyToCellsCapableAtItsStart) {
    Build(Picture(5, 5, {{4, 0, "0+j"}, {4, 1, "0+c"}, {4, 2, "0"}}));
    // One call runs the whole pass over the line of three in row 4: it finds the group, frees the
    // caged member and spreads the jam.
    mResolver.DoDropChessJoin(1);
    EXPECT_FALSE(Has(4, 1, STATIC_CAGE));
    EXPECT_FALSE(Has(4, 1, STATIC_BLUEBERRY));
    EXPECT_TRUE(Has(4, 2, STATIC_BLUEBERRY));
}

// Fills a record with values that differ from the empty ones, so each check proves a reset. A
// field added to the record needs the same treatment, or it would carry over to the next piece in
// that cell.
TEST_F(MatchResolveTest, CrushClearsMarkedRecordsCompletely) {
    Build(Picture(3, 3, {{1, 1, "0t3"}}));
    PuzzleMovingItemData* piece = Piece(1, 1);
    // A join index other than 0 marks the piece for the crush; no match is needed.
    piece->mJoinIndex = 5;
    piece->mDropPath.push_back(GridPosition(0, 1));
    piece->mNewCollect = true;
    piece->mCanExplode = false;
    EXPECT_EQ(mController.StartItemCrushAction(), 1);
    EXPECT_EQ(piece->mType, MOVING_EMPTY);
    EXPECT_EQ(piece->mAttr, ATTR_NONE);
    EXPECT_EQ(piece->mTickBombAttr.mTicksLeft, 0);
    // The empty gift type is -1, not 0.
    EXPECT_EQ(piece->mGiftAttr.mGiftType, -1);
    EXPECT_TRUE(piece->mDropPath.empty());
    EXPECT_TRUE(piece->mCanExplode);
    EXPECT_FALSE(piece->mNewCollect);
    EXPECT_EQ(piece->mJoinIndex, 0);
}

}  // namespace
}  // namespace VeyGame
