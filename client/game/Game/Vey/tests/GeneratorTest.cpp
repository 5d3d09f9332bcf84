/*
 * Deals boards from seeded random numbers and checks what the dealing leaves behind: no ready
 * line, a possible move, an entity for each piece, and specials where a start prop or a bonus
 * stage asks for them. The fixture binds one generator to the board, controller and creator that
 * the base fixture prepares, and the tests read results from the cells and the generator's public
 * fields. The loops that deal call Srand, then ClearBoard, then the deal, so a failing seed can be
 * replayed alone.
 */
#include <set>

#include <gtest/gtest.h>

#include "ItemAction.h"
#include "ItemVisualDouble.h"
#include "Random.h"
#include "SimpleGenerator.h"
#include "VeyBoardFixture.h"
#include "VeyEvents.h"

namespace VeyGame {
namespace {

class GeneratorTest : public VeyBoardTest {
protected:
    void SetUp() override {
        // The base SetUp has to run first, because the next line hands its board, controller and
        // creator to the generator as plain pointers.
        VeyBoardTest::SetUp();
        generator.Initialize(nullptr, board.get(), controller.get(), creator.get());
    }
    int CountSpecial(BoardItem::ItemSpecialType special) const {
        int count = 0;
        for (int r = 0; r < board->rows; ++r) {
            for (int c = 0; c < board->cols; ++c) count += board->GetItem(r, c)->special == special ? 1 : 0;
        }
        return count;
    }
    // Empties the board between seeds. Entities go back to the creator before the cells forget
    // them, and the lock is freed by hand because Reset leaves it as it was.
    void ClearBoard() {
        creator->ReclaimAllEntities();
        for (int r = 0; r < board->rows; ++r) {
            for (int c = 0; c < board->cols; ++c) {
                board->GetItem(r, c)->Reset();
                board->GetItem(r, c)->lock = BoardItem::Free;
            }
        }
    }

    SimpleGenerator generator;
};

TEST_F(GeneratorTest, NewBoardsHoldNoLineAndEveryPieceHasAnEntity) {
    LogInPlayer();
    for (int seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        Srand(seed);
        ClearBoard();
        generator.RandBoard();
        EXPECT_EQ(7, generator.kindsInPlay);
        EXPECT_FALSE(generator.VerifyJoinBoard()) << Picture();
        EXPECT_GT(generator.moveCount, 0);
        EXPECT_FALSE(generator.moveCells.empty());
        for (int r = 0; r < board->rows; ++r) {
            for (int c = 0; c < board->cols; ++c) ASSERT_NE(0u, board->GetItem(r, c)->entityId);
        }
    }
}

// Four kinds make chance lines far more likely than seven, so this drives the path where a deal
// must be repeated before it is accepted.
TEST_F(GeneratorTest, FourKindsAreDealtAgainRatherThanLeftWithALine) {
    generator.kindsInPlay = 4;
    for (int seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(seed);
        Srand(seed);
        ClearBoard();
        EXPECT_TRUE(generator.DealNewBoard());
        EXPECT_FALSE(generator.VerifyJoinBoard()) << Picture();
    }
}

TEST_F(GeneratorTest, BlocksStayInsideTheBoardAndTooLongBlocksArePlacedNowhere) {
    SimpleGenerator::BlockInfo block;
    for (int seed = 1; seed <= 200; ++seed) {
        Srand(seed);
        ASSERT_TRUE(generator.RandBoardBlockInfo(block, 5));
        if (block.direction == 1) {
            // A block of 5 that starts at col ends at col + 4, and that end must stay short of the
            // last column. With seven columns this leaves starts 0 and 1.
            EXPECT_LT(block.col + 4, board->cols - 1);
        } else {
            EXPECT_LT(block.row + 4, board->rows - 1);
        }
    }
    Board tiny(3, 3);
    generator.board = &tiny;
    // On a 3 by 3 board a block of 3 would need start + 2 < 2, which no start meets, so the
    // request is refused.
    EXPECT_FALSE(generator.RandBoardBlockInfo(block, 3));
    EXPECT_FALSE(generator.RandSingleBlock(0, 3));
}

TEST_F(GeneratorTest, ACrowdedBoardGivesUpOnABlock) {
    // Each row is the one above shifted by one, so the board is full and holds no two equal
    // neighbors in a row or column. The generator must return false here instead of searching on.
    Paint({"a b c d e f g", "b c d e f g a", "c d e f g a b", "d e f g a b c", "e f g a b c d", "f g a b c d e",
           "g a b c d e f"});
    generator.kindsInPlay = 7;
    EXPECT_FALSE(generator.RandSingleBlock(2, 3));
}

TEST_F(GeneratorTest, StartPropsPlaceDistinctSpecials) {
    for (int prop : {8, 20}) {
        for (int seed = 1; seed <= 30; ++seed) {
            Srand(seed);
            ClearBoard();
            generator.kindsInPlay = 7;
            generator.DealNewBoard();
            // Set again for each seed, because InitSpecialBoard uses the prop up and leaves -1.
            Values().startProp = prop;
            generator.InitSpecialBoard();
            EXPECT_EQ(-1, Values().startProp);
            // A count of exactly 2 shows that the second special did not land on the first one's
            // cell, which would give 1.
            EXPECT_EQ(2, CountSpecial(prop == 8 ? BoardItem::Smile : BoardItem::Bomb));
        }
    }
}

TEST_F(GeneratorTest, ABonusStageDealsGoldChessRowsWithoutKindTwo) {
    LogInPlayer(42);
    for (int seed = 1; seed <= 20; ++seed) {
        Srand(seed);
        ClearBoard();
        generator.RandBoard();
        EXPECT_EQ(5, generator.kindsInPlay);
        std::set<int> kinds;
        for (int r = 0; r < board->rows; ++r) {
            for (int c = 0; c < board->cols; ++c) {
                const BoardItem* piece = board->GetItem(r, c);
                kinds.insert(piece->kind);
                EXPECT_NE(2, piece->kind);
                // Numbering cells row by row gives a chess pattern when the column count is odd:
                // with seven columns, (0,0), (0,2) and (1,1) are numbers 0, 2 and 8.
                if ((r * board->cols + c) % 2 == 0) {
                    EXPECT_EQ(0, piece->kind);
                    EXPECT_EQ(BoardItem::Gold, piece->special);
                }
            }
        }
        // Kind 0 plus one more: the odd cells of a whole board together bring in a single other
        // kind.
        EXPECT_EQ(2u, kinds.size());
    }
}

// Gold and Crazy survive for kind 0 and fall back to Plain for kind 3, while a Bomb on kind 1 is
// kept. Chicken time turns a Plain piece of kind 0 into Crazy and leaves kind 2 alone.
TEST_F(GeneratorTest, SettingAPieceKeepsCrazyAndGoldForKindZero) {
    struct Case {
        int kind;
        BoardItem::ItemSpecialType asked;
        bool chicken;
        BoardItem::ItemSpecialType got;
    };
    const Case cases[] = {
        {3, BoardItem::Gold, false, BoardItem::Plain}, {3, BoardItem::Crazy, false, BoardItem::Plain},
        {0, BoardItem::Gold, false, BoardItem::Gold},  {0, BoardItem::Plain, true, BoardItem::Crazy},
        {2, BoardItem::Plain, true, BoardItem::Plain}, {1, BoardItem::Bomb, false, BoardItem::Bomb},
    };
    for (const auto& test : cases) {
        BoardItem piece;
        piece.fastPowerFlag = true;
        generator.SetChickenTime(test.chicken);
        generator.SetItemIndexAndType(&piece, test.kind, test.asked, false);
        EXPECT_EQ(test.kind, piece.kind);
        EXPECT_EQ(test.got, piece.special) << test.kind << " " << test.asked;
        // The flag was set before the call, so this shows that setting kind and special does not
        // wipe it.
        EXPECT_TRUE(piece.fastPowerFlag);
    }
}

// The expected cells mirror the content of the default board file, so an edit to that file needs
// the same edit here.
TEST_F(GeneratorTest, TheDefaultBoardFileGivesKindsSpecialsAndAHint) {
    generator.LoadDefaultBoard();
    EXPECT_EQ(0, board->GetItem(2, 2)->kind);
    EXPECT_EQ(BoardItem::Bomb, board->GetItem(2, 2)->special);
    EXPECT_EQ(3, board->GetItem(0, 3)->kind);
    EXPECT_EQ(BoardItem::Plain, board->GetItem(0, 3)->special);
    ASSERT_EQ(1u, generator.moveCells.size());
    EXPECT_EQ(Board::GPosition(3, 2), generator.moveCells[0].cell);
    EXPECT_EQ(Board::Right, generator.moveCells[0].direction);
}

TEST_F(GeneratorTest, AliveCellsNameTheMovingPiece) {
    // Moving the a at (1,1) up closes the gap at (0,1) and makes a line of three in row 0. The
    // hint stores the cell the piece leaves, not the gap it fills.
    Paint({"a b a c", "d a e f"});
    generator.CheckAliveCell();
    ASSERT_EQ(1u, generator.moveCells.size());
    EXPECT_EQ(Board::GPosition(1, 1), generator.moveCells[0].cell);
    EXPECT_EQ(Board::Up, generator.moveCells[0].direction);
    EXPECT_TRUE(generator.IsAliveCell({1, 1}));
    EXPECT_EQ(Board::GPosition(1, 1), generator.GetAliveCell().cell);
}

}  // namespace
}  // namespace VeyGame
