/*
 * Sets off special pieces, alone or as swapped pairs, on small hand-written boards and checks
 * which cells are marked and which animation batches are recorded. A test builds a board, then
 * either explodes one cell through the controller or gives the resolver two exchange positions and
 * runs a combination. Marked pieces stay on the board with a join index other than 0, so the tests
 * can count them afterwards. Batches are checked for their parent and delay, which fix the order
 * of the animation.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LevelBoardFixture.h"

namespace VeyGame {
namespace {

using test::LevelBoardTest;

// Rows of distinct kinds 1 to 5 that never line up, `size` x `size`, with cells replaced.
std::vector<std::string> Board(int size, const std::vector<std::pair<GridPosition, std::string>>& overrides) {
    // The kind is (r + c) % 5 + 1, so row 0 reads 1 2 3 4 5 and row 1 reads 2 3 4 5 1; neighbours
    // in a row or column differ. Kind 0 does not occur unless a test puts it in.
    std::vector<std::vector<std::string>> cells(static_cast<std::size_t>(size));
    for (int r = 0; r < size; ++r) {
        for (int c = 0; c < size; ++c) cells[r].push_back(std::to_string((r + c) % 5 + 1));
    }
    // Overrides are applied in order, so a later entry for the same cell wins. Positions are not
    // checked and must lie inside the board.
    for (const auto& o : overrides) cells[o.first.mRow][o.first.mCol] = o.second;
    std::vector<std::string> lines;
    for (const auto& row : cells) {
        std::string line;
        for (const std::string& token : row) line += token + " ";
        lines.push_back(line);
    }
    return lines;
}

class ExplosionTest : public LevelBoardTest {
protected:
    /// Sets off the special at the cell as a matched group would: marks it, then explodes it.
    int32_t Explode(int32_t row, int32_t col, int32_t kind = -1) {
        // The special needs an existing batch as parent, so one is created and the special itself
        // is marked in it first. Pack and join index are read once and used for both calls, which
        // keeps the mark and the explosion in the same join.
        const int32_t parent = mBatches.GetIncrementCrushLittleBatchIndex();
        mBatches.CreateCrushLittleBatch(parent, BatchParentRelationStruct(), BATCH_CRUSH, false);
        const int32_t pack = mBoard->GetMovingItemResolvePack();
        const int32_t join = mBoard->GetMovingItemCurJoinIndex();
        mBoard->MarkMovingItemJoin(MakeLbi(0, parent, 0), pack, join, row, col, ATTACK_MATCH, true);
        // Here the id is just reserved; the explosion records its own batch. The returned count
        // leaves out the special, which was already marked above.
        const int32_t batch = mBatches.GetIncrementCrushLittleBatchIndex();
        return mController.MarkSpecialChessExplosion(MakeLbi(parent, batch, 0), pack, join, row, col, kind);
    }
    int JoinedCount() {
        int joined = 0;
        for (int r = 0; r < mBoard->GetRows(); ++r) {
            for (int c = 0; c < mBoard->GetCols(); ++c) {
                if (Piece(r, c)->mJoinIndex != 0) ++joined;
            }
        }
        return joined;
    }
    // Exchanges the pieces as well as naming the positions. Tests that call SetExchangePositions
    // directly leave the pieces where Build put them.
    void Swap(const GridPosition& a, const GridPosition& b) {
        std::swap(*Piece(a.mRow, a.mCol), *Piece(b.mRow, b.mCol));
        mResolver.SetExchangePositions(a, b);
    }
};

TEST_F(ExplosionTest, WaveSetsOffASpecialInItsColumnInABatchOfItsOwn) {
    Build(Board(7, {{{0, 2}, "1v"}, {{4, 2}, "3x"}}));
    const int32_t count = Explode(0, 2);
    const OneAnimationBatch* wave = BatchOfType(BATCH_VERTICAL_WAVE);
    const OneAnimationBatch* hurricane = BatchOfType(BATCH_HURRICANE);
    ASSERT_NE(wave, nullptr);
    ASSERT_NE(hurricane, nullptr);
    ASSERT_EQ(hurricane->mParents.size(), 1u);
    EXPECT_EQ(hurricane->mParents[0].mParentBatchId, wave->mBatchId);
    // The 100 counts from the start of the wave, so the hurricane goes off without waiting for the
    // wave to end.
    EXPECT_EQ(hurricane->mParents[0].mInterval, 100);
    EXPECT_EQ(hurricane->mParents[0].mRelationType, BatchParentRelationStruct::PARENT_RELATION_AFTER_START);
    EXPECT_EQ(wave->mPoints[0].mBomb.mBombType, POINT_BOMB_VERTICAL_WAVE);
    EXPECT_EQ(hurricane->mPoints[0].mBomb.mBombType, POINT_BOMB_HURRICANE);
    // 6 cells of the column and the hurricane's 20, four of which lie in the column.
    EXPECT_EQ(count, 6 + 20 - 4);
    // The extra 1 is the wave's own cell, marked by Explode before counting: 1 + 22 = 23.
    EXPECT_EQ(JoinedCount(), 1 + count);
}

TEST_F(ExplosionTest, UsedUpSpecialsArePassedOverByExplosionsButNotByCombinations) {
    Build(Board(5, {{{0, 1}, "1v"}, {{3, 1}, "2x"}}));
    // The wave runs down column 1 and would otherwise reach this hurricane and set it off.
    Piece(3, 1)->mCanExplode = false;
    Explode(0, 1);
    EXPECT_EQ(Piece(3, 1)->mJoinIndex, 0);
    EXPECT_EQ(BatchOfType(BATCH_HURRICANE), nullptr);

    Build(Board(5, {{{0, 1}, "1v"}, {{0, 2}, "2h"}, {{3, 1}, "2x"}}));
    Piece(3, 1)->mCanExplode = false;
    // The cross is centred on the second position, (0,1), so its column passes through the used-up
    // piece at (3,1).
    mResolver.SetExchangePositions({0, 2}, {0, 1});
    mResolver.DoSpecialSingelStageJoin();
    EXPECT_NE(Piece(3, 1)->mJoinIndex, 0);
}

TEST_F(ExplosionTest, HurricaneOnTheEdgeMarksOnlyCellsInsideAndNeverTheCorners) {
    // A hurricane covers 5 x 5 cells without its centre and four corners: 25 - 1 - 4 = 20. At
    // (0,0) a 3 x 3 part remains, less the centre and one corner, which gives 7. At (0,3) it is 3
    // x 5 less the centre and two corners, which gives 12.
    struct Case {
        GridPosition at;
        int32_t cells;
    } cases[] = {{{3, 3}, 20}, {{0, 0}, 7}, {{0, 3}, 12}, {{6, 6}, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.mRow << "," << c.at.mCol);
        Build(Board(7, {{c.at, "1x"}}));
        EXPECT_EQ(Explode(c.at.mRow, c.at.mCol), c.cells);
        if (c.at == GridPosition(3, 3)) {
            for (const GridPosition corner :
                 {GridPosition(1, 1), GridPosition(1, 5), GridPosition(5, 1), GridPosition(5, 5)}) {
                EXPECT_EQ(Piece(corner.mRow, corner.mCol)->mJoinIndex, 0);
            }
        }
    }
}

TEST_F(ExplosionTest, GasSpecialChoosesItsKindFromTheLevelGenerator) {
    std::vector<int32_t> kinds;
    for (int run = 0; run < 2; ++run) {
        Build(Board(5, {{{2, 2}, "G"}}));
        // Seeding comes after Build, so random numbers drawn while building cannot shift the
        // choice of kind between the two runs.
        PuzzleSrand(4242);
        Explode(2, 2);
        int32_t kind = -1;
        for (int r = 0; r < 5; ++r) {
            for (int c = 0; c < 5; ++c) {
                if ((r != 2 || c != 2) && Piece(r, c)->mJoinIndex != 0) kind = Kind(r, c);
            }
        }
        kinds.push_back(kind);
        // Every piece of that kind is drawn into the gas, from the gas cell.
        for (const OnePointAnimation& point : Points(POINT_BOMB)) {
            if (point.mBomb.mBombType == POINT_BOMB_GAS) continue;
            EXPECT_EQ(point.mBomb.mBombType, POINT_BOMB_ABSORB);
            EXPECT_EQ(point.mBomb.mSourceRow, 2);
            EXPECT_EQ(point.mBomb.mSourceCol, 2);
            EXPECT_EQ(point.mBomb.mItemType, kind);
        }
    }
    // Without this check the comparison below would also pass if neither run had marked a piece.
    EXPECT_NE(kinds[0], -1);
    EXPECT_EQ(kinds[0], kinds[1]);
}

TEST_F(ExplosionTest, TwoWavesClearTheCrossAroundTheSecondCell) {
    Build(Board(6, {{{2, 1}, "1v"}, {{2, 2}, "4h"}}));
    // The pieces really have to change places here, because the attribute of the first cell is
    // checked after the combination.
    Swap({2, 1}, {2, 2});  // A = (2,1) now holds the horizontal wave, B = (2,2) the vertical one
    mResolver.DoSpecialSingelStageJoin();
    const OneAnimationBatch* batch = BatchOfType(BATCH_TWO_WAVES);
    ASSERT_NE(batch, nullptr);
    EXPECT_TRUE(batch->mWaitAllBefore);
    for (int i = 0; i < 6; ++i) {
        EXPECT_NE(Piece(i, 2)->mJoinIndex, 0) << i;
        EXPECT_NE(Piece(2, i)->mJoinIndex, 0) << i;
    }
    // Row 2 and column 2 have 6 cells each and share (2,2): 6 + 6 - 1 = 11. The first cell lies in
    // that row and is already counted.
    EXPECT_EQ(JoinedCount(), 11);
    EXPECT_EQ(Attr(2, 1), ATTR_NORMAL);
    // The pair itself gives no piece score; the combination scores once at B.
    const auto& packs = Moving()->GetResolveDatas();
    int comboRecords = 0;
    for (const auto& pack : packs) {
        for (const PuzzleResolveData& data : pack.second) {
            EXPECT_FALSE(data.mRow == 2 && data.mCol == 1);
            if (data.mComputeType == COMPUTE_WAVE_WAVE) ++comboRecords;
        }
    }
    EXPECT_EQ(comboRecords, 1);
}

TEST_F(ExplosionTest, WaveAndHurricaneClearThreeRowsAndThreeColumns) {
    Build(Board(7, {{{3, 3}, "1x"}, {{3, 4}, "2v"}}));
    // The second position is the centre. With the two swapped round, columns 3 to 5 would be
    // cleared instead of 2 to 4.
    mResolver.SetExchangePositions({3, 4}, {3, 3});
    mResolver.DoSpecialSingelStageJoin();
    ASSERT_NE(BatchOfType(BATCH_WAVE_AND_HURRICANE), nullptr);
    // Columns 2 to 4 and rows 2 to 4 of a 7 x 7 board.
    EXPECT_EQ(JoinedCount(), 3 * 7 + 3 * 7 - 9);
    EXPECT_EQ(Piece(0, 0)->mJoinIndex, 0);
}

TEST_F(ExplosionTest, TwoHurricanesBlastTheBigArea) {
    // Size 11 leaves five cells on each side of the centre, so the blast, which reaches four rows
    // up, is not cut off by the edge.
    Build(Board(11, {{{5, 5}, "1x"}, {{5, 6}, "2x"}}));
    mResolver.SetExchangePositions({5, 6}, {5, 5});
    mResolver.DoSpecialSingelStageJoin();
    EXPECT_EQ(JoinedCount(), 57);  // the centre and 56 cells around it, the partner among them
    // Four rows above the centre the area still holds column 4 but no longer column 3, so it is
    // not a full square.
    EXPECT_NE(Piece(1, 4)->mJoinIndex, 0);
    EXPECT_EQ(Piece(1, 3)->mJoinIndex, 0);
}

TEST_F(ExplosionTest, TwoGasPiecesSweepKindByKindAndSkipMissingKinds) {
    // Kinds 0 and 3 only; the sweep of the missing kinds 1 and 2 adds no delay, and kind 3 (around
    // the clod and the bomb) is never swept.
    std::vector<std::pair<GridPosition, std::string>> cells;
    // A checkerboard: cells with an even r + c get kind 0, the others kind 3. The entries pushed
    // after the loops replace some of these cells.
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) cells.push_back({{r, c}, std::to_string((r + c) % 2 == 0 ? 0 : 3)});
    }
    cells.push_back({{0, 0}, "G"});
    cells.push_back({{0, 1}, "G"});
    cells.push_back({{3, 3}, "U1"});
    cells.push_back({{2, 2}, "_+T"});
    // With a count of 3 the sweep goes through kinds 0, 1 and 2, which leaves kind 3 out.
    Build(Board(4, cells), [](PuzzleBoardData& config) { config.mAnimalCount = 3; });
    mResolver.SetExchangePositions({0, 0}, {0, 1});
    mResolver.DoSpecialSingelStageJoin();
    const std::vector<const OneAnimationBatch*> sweeps = BatchesOfType(BATCH_GAS_SWEEP);
    ASSERT_EQ(sweeps.size(), 3u);
    // Kind 0 is on the board, so the sweep after it waits 500. Kind 1 is missing and adds nothing,
    // so kind 2 starts at 500 as well. A missing kind still gets its batch, hence three sweeps.
    EXPECT_EQ(sweeps[0]->mParents[0].mInterval, 0);
    EXPECT_EQ(sweeps[1]->mParents[0].mInterval, 500);
    EXPECT_EQ(sweeps[2]->mParents[0].mInterval, 500);
    EXPECT_EQ(Kind(3, 3), MOVING_CLODS_1);
    EXPECT_EQ(Piece(3, 3)->mJoinIndex, 0);
    EXPECT_TRUE(Has(2, 2, STATIC_BOMB));
    for (const OnePointAnimation& point : Points(POINT_BOMB)) {
        if (point.mBomb.mItemType == MOVING_GAS) continue;
        EXPECT_EQ(point.mBomb.mBombType, POINT_BOMB_ABSORB);
        // The pieces are drawn to the first exchange position, (0,0).
        EXPECT_EQ(point.mBomb.mSourceRow, 0);
        EXPECT_EQ(point.mBomb.mSourceCol, 0);
    }
}

TEST_F(ExplosionTest, TwoGasPiecesSweepNoMoreKindsThanAStageCanHold) {
    Build(Board(5, {{{2, 2}, "G"}, {{2, 3}, "G"}}), [](PuzzleBoardData& config) { config.mAnimalCount = 100000; });
    mResolver.SetExchangePositions({2, 2}, {2, 3});
    mResolver.DoSpecialSingelStageJoin();
    // Missing kinds get a batch too, so without an upper limit the count of 100000 would produce
    // that many sweeps.
    EXPECT_EQ(BatchesOfType(BATCH_GAS_SWEEP).size(), 7u);
}

TEST_F(ExplosionTest, GasAndWaveConvertTheKindAndReleaseItEveryThreeHundredMilliseconds) {
    Build(Board(
        5,
        {{{0, 0}, "G"}, {{0, 1}, "0v"}, {{1, 3}, "0"}, {{2, 0}, "0"}, {{3, 4}, "0"}, {{4, 1}, "0o"}, {{4, 4}, "0"}}));
    // A gift of that kind is not converted either.
    Piece(4, 4)->mAttr = ATTR_GIFT;
    // The gift type and count set here are read back at the end of the test: setting off the piece
    // must credit one item of type 5.
    Piece(4, 4)->mGiftAttr.mGiftType = 5;
    Piece(4, 4)->mGiftAttr.mGiftCount = 1;
    mResolver.SetExchangePositions({0, 0}, {0, 1});
    mResolver.DoSpecialTwoStageJoin(0, ATTR_VERTICAL_WAVE, ATTR_GAS);

    const OneAnimationBatch* combo = BatchOfType(BATCH_GAS_AND_WAVE);
    ASSERT_NE(combo, nullptr);
    std::vector<int32_t> delays;
    // Converted pieces may become waves of either direction, so both types are collected. The
    // parent check keeps to waves released by the combination itself.
    for (const OneAnimationBatch& batch : mBatches.GetBatches()) {
        if ((batch.mType == BATCH_VERTICAL_WAVE || batch.mType == BATCH_HORIZONTAL_WAVE) &&
            batch.mParents[0].mParentBatchId == combo->mBatchId) {
            delays.push_back(batch.mParents[0].mInterval);
        }
    }
    // The pieces of kind 0 that were no gift, no soda bottle and not the swapped wave itself.
    EXPECT_EQ(delays, (std::vector<int32_t>{500, 800, 1100}));
    // The soda bottle at (4,1) and the gift at (4,4) are hit by a normal bomb in the combination's
    // own batch instead of being converted.
    int plain = 0;
    for (const OnePointAnimation& point : combo->mPoints) {
        if (point.mType != POINT_BOMB || point.mBomb.mBombType != POINT_BOMB_NORMAL) continue;
        if ((point.mBomb.mRow == 4 && point.mBomb.mCol == 1) || (point.mBomb.mRow == 4 && point.mBomb.mCol == 4))
            ++plain;
    }
    EXPECT_EQ(plain, 2);
    EXPECT_EQ(Attr(4, 1), ATTR_SODA_BOTTLE);
    EXPECT_EQ(PuzzleGameData::GetInstance()->GetPuzzleGiftItemCountById(5), 1);
}

TEST_F(ExplosionTest, GasAndHurricaneTurnTheKindIntoHurricanes) {
    Build(Board(6, {{{0, 0}, "0x"}, {{0, 1}, "G"}, {{3, 3}, "0"}, {{5, 0}, "0"}}));
    mResolver.SetExchangePositions({0, 0}, {0, 1});
    mResolver.DoSpecialTwoStageJoin(0, ATTR_HURRICANE, ATTR_GAS);
    EXPECT_EQ(Attr(3, 3), ATTR_HURRICANE);
    EXPECT_EQ(Attr(5, 0), ATTR_HURRICANE);
    // One batch for each of the two converted pieces. The swapped hurricane at (0,0) gets none and
    // loses its attribute.
    EXPECT_EQ(BatchesOfType(BATCH_HURRICANE).size(), 2u);
    EXPECT_EQ(Attr(0, 0), ATTR_NORMAL);
}

TEST_F(ExplosionTest, GasWithAPlainPieceTakesEveryPieceOfItsKind) {
    Build(Board(5, {{{2, 2}, "G"}, {{2, 3}, "4"}, {{0, 0}, "4h"}}));
    mResolver.SetExchangePositions({2, 2}, {2, 3});
    mResolver.DoSpecialSingelStageJoin();
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 5; ++c) {
            // Besides the two overrides, the pattern gives kind 4 where r + c is 3 or 8, for
            // example at (1,2) and (4,4).
            if (Kind(r, c) == 4) {
                EXPECT_NE(Piece(r, c)->mJoinIndex, 0) << r << "," << c;
            }
        }
    }
    // The horizontal wave of that kind went off and cleared its row.
    ASSERT_NE(BatchOfType(BATCH_HORIZONTAL_WAVE), nullptr);
    for (int c = 0; c < 5; ++c) EXPECT_NE(Piece(0, c)->mJoinIndex, 0) << c;

    // Gas swapped with a clod is no combination.
    Build(Board(5, {{{2, 2}, "G"}, {{2, 3}, "U0"}}));
    mResolver.SetExchangePositions({2, 2}, {2, 3});
    mResolver.DoSpecialSingelStageJoin();
    EXPECT_TRUE(mBatches.GetBatches().empty());
}

TEST_F(ExplosionTest, TwoSpecialsOnJamGiveBothCellsJamEvenOnIce) {
    Build(Board(5, {{{1, 1}, "1v+j"}, {{1, 2}, "2v+i"}}));
    mResolver.SetExchangePositions({1, 1}, {1, 2});
    mResolver.DoSpecialSingelStageJoin();
    // The ice cell (1,2) had no jam of its own; it takes it from its partner at (1,1).
    EXPECT_TRUE(Has(1, 2, STATIC_BLUEBERRY));
    const OneAnimationBatch* batch = BatchOfType(BATCH_TWO_WAVES);
    ASSERT_NE(batch, nullptr);
    ASSERT_FALSE(batch->mPoints.empty());
    // The jam is recorded as the first point of the batch, ahead of the bombs.
    EXPECT_EQ(batch->mPoints[0].mType, POINT_STATIC_CHANGE);
    EXPECT_EQ(batch->mPoints[0].mStaticChange.mNewType, STATIC_BLUEBERRY);
}

TEST_F(ExplosionTest, EndOfStageExplosionTakesTheFirstFreeSpecialFromTheTopLeft) {
    Build(Board(5, {{{0, 3}, "1v+m"}, {{1, 4}, "2h"}, {{3, 0}, "3x"}}));
    const int32_t count = mResolver.MarkLastBlikExplosion();
    // The special counts here, unlike in Explode: 1 for itself plus the 5 cells of its row, less
    // the one counted twice, makes 5.
    EXPECT_EQ(count, 1 + 5 - 1);
    // The wave at (0,3) is covered and so not free. The search goes row by row and finds (1,4)
    // before (3,0), although (3,0) is in an earlier column.
    EXPECT_NE(Piece(1, 0)->mJoinIndex, 0);
    EXPECT_EQ(Piece(3, 0)->mJoinIndex, 0);
    // With no free special left nothing is set off.
    Build(Board(5, {{{0, 3}, "1v+m"}}));
    EXPECT_EQ(mResolver.MarkLastBlikExplosion(), 0);
}

}  // namespace
}  // namespace VeyGame
