/*
 * Paints small boards from letter pictures and checks which cells the controller takes into a
 * patch, which swaps it accepts and which runs it lists through a cell. In a picture a is kind 0,
 * b is kind 1 and so on, a dot is an empty cell, and a second letter marks a state such as a lock
 * (L), a bomb (B), a ghost (G) or a pet block (P). The erase tests clear the controller, set the
 * patch index, run ProcessNormalErased and compare the taken cells as text.
 */
#include <gtest/gtest.h>

#include "VeyBoardFixture.h"

namespace VeyGame {
namespace {

using MatchFindingTest = VeyBoardTest;

// Rows of the picture that ProcessNormalErased runs on; the patch is 4 of kind 1.
struct RunCase {
    const char* name;
    std::vector<std::string> picture;
    // Expected cells as "row,col", row by row, and an empty string when nothing may be taken.
    const char* taken;
};

TEST_F(MatchFindingTest, LinesTakeOnlyPiecesThatMayStartOrExtendARun) {
    const RunCase cases[] = {
        {"plain three", {"a a a b c"}, "0,0 0,1 0,2"},
        {"busy start", {"az a a b c"}, ""},
        {"ghost start", {"aG a a b c"}, ""},
        {"no-entity start", {"an a a b c"}, ""},
        {"ghost in the middle", {"a aG a a a"}, "0,2 0,3 0,4"},
        {"bomb never extends", {"a a aB a b"}, ""},
        {"vertical line", {"a b", "a c", "a d"}, "0,0 1,0 2,0"},
        {"two runs in a row", {"a a a b b b"}, "0,0 0,1 0,2 0,3 0,4 0,5"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // Blanks the rows that the pictures use, so that pieces left by the case before, such as
        // the vertical line, cannot lengthen a run.
        Paint({". . . . . . .", ". . . . . . .", ". . . . . . .", ". . . . . . ."});
        Paint(test.picture);
        controller->Clear();
        // Set after Clear, because a cleared patch has index -1.
        controller->patch.index = 4;
        controller->ProcessNormalErased(4);
        EXPECT_EQ(test.taken, TakenCells());
    }
}

TEST_F(MatchFindingTest, ALockedPieceInALineBreaksItsLockAndStaysUntilTheNextLine) {
    Paint({"a aL a b"});
    controller->Clear();
    controller->patch.index = 1;
    controller->ProcessNormalErased(1);
    EXPECT_EQ("0,0 0,2", TakenCells());
    // The lock takes the hit in place of the piece: it still counts towards the three, but stays
    // out of the patch.
    EXPECT_EQ(BoardItem::Breaking, board->GetItem(0, 1)->lock);
    EXPECT_EQ(-1, board->GetItem(0, 1)->joined);

    Paint({"a . a b"});
    board->GetItem(0, 0)->joined = -1;
    controller->Clear();
    controller->patch.index = 2;
    Paint({"a aL a b"});
    // Painting L gives a whole lock, so the state after a first hit is set by hand. In that state
    // the piece joins the patch with its neighbors.
    board->GetItem(0, 1)->lock = BoardItem::Breaking;
    controller->ProcessNormalErased(2);
    EXPECT_EQ("0,0 0,1 0,2", TakenCells());
}

TEST_F(MatchFindingTest, ALockedBombInALineOnlyLosesItsLock) {
    Paint({"aBL a a a"});
    controller->Clear();
    controller->patch.index = 1;
    controller->ProcessNormalErased(1);
    EXPECT_EQ(BoardItem::Breaking, board->GetItem(0, 0)->lock);
    EXPECT_EQ(-1, board->GetItem(0, 0)->joined);
    // The three plain pieces form a line without the bomb, so they are taken although the bomb
    // stays.
    EXPECT_EQ("0,1 0,2 0,3", TakenCells());
}

TEST_F(MatchFindingTest, APetBlockOnTheBottomRowIsTakenOnlyByTheCheckAfterDrops) {
    Paint({". . .", ". . .", ". . .", ". . .", ". . .", ". . .", "cP b d"});
    // Kind 0 runs first and takes nothing, so the same painted board serves for kind 1.
    for (int kind : {0, 1}) {
        controller->Clear();
        controller->patch.index = 6;
        controller->patch.kind = kind;
        controller->ProcessNormalErased(6);
        if (kind == 0) {
            EXPECT_EQ("", TakenCells());
        } else {
            EXPECT_EQ("6,0", TakenCells());
            ASSERT_EQ(1u, controller->patch.keys.size());
            EXPECT_EQ(17, controller->patch.keys[0].type);
        }
    }
}

TEST_F(MatchFindingTest, SwapTestsRefuseTheSameCellAndCellsOffTheBoard) {
    Paint({"d b a a", "c a c a"});
    EXPECT_FALSE(controller->CanExchange(0, 0, 0, 0, BoardController::kTrialKey));
    EXPECT_FALSE(controller->CanExchange(0, 0, -1, 0, BoardController::kTrialKey));
    EXPECT_FALSE(controller->CanExchange(0, 6, 0, 7, BoardController::kTrialKey));
    bool first = false;
    bool second = false;
    EXPECT_TRUE(controller->CanExchange(0, 1, 1, 1, BoardController::kTrialKey, &first, &second));
    // The flags speak of cells, not of the pieces that left them: the a arriving at (0,1) makes a
    // line in row 0, while the b arriving at (1,1) makes none.
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);
    // Distant cells are swapped and tested all the same.
    EXPECT_TRUE(controller->CanExchange(0, 1, 1, 3, BoardController::kTrialKey));
    // The tests above put the pieces back, so (0,1) still holds b. ExchangeNeighbor below is the
    // call that really swaps.
    EXPECT_EQ(1, board->GetItem(0, 1)->kind);
    EXPECT_EQ(Board::Down, controller->GetExchangableNeighbor(0, 1, BoardController::kTrialKey));
    EXPECT_TRUE(controller->ExchangeNeighbor(0, 1, Board::Down, BoardController::kTrialKey));
    EXPECT_EQ(0, board->GetItem(0, 1)->kind);
}

TEST_F(MatchFindingTest, RunListsThroughACell) {
    Paint({"a a a a a", "b aL a a a"});
    std::vector<Board::GPosition> h;
    std::vector<Board::GPosition> v;
    controller->GetHSamePatchCount(0, 2, h, -1, true);
    EXPECT_EQ(5u, h.size());
    // Walking left stops at a locked piece, walking right goes through it.
    controller->GetHSamePatchCount(1, 2, h, -1, true);
    // The same vector is reused and shrinks from 5 to 3 to 0, so each call starts its list anew.
    EXPECT_EQ(3u, h.size());
    controller->GetHSamePatchCount(1, 0, h, -1, false);
    EXPECT_EQ(0u, h.size());
    Paint({"b aL a a b"});
    controller->GetHSamePatchCount(0, 0, h, -1, false);
    EXPECT_EQ(0u, h.size());
    // Going left from column 3 stops at the lock, leaving two pieces. That is too short for a run,
    // so the list stays empty and no cell keeps its mark.
    controller->GetSamePatchCount(0, 3, -1, h, v);
    EXPECT_TRUE(h.empty());
    EXPECT_FALSE(board->GetItem(0, 2)->hMark);
}

}  // namespace
}  // namespace VeyGame
