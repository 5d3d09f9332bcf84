/*
 * Checks which pieces each board effect takes, and when. A board is painted from text, a patch is
 * opened, and one controller call fills that patch with items, type details and keys for the test
 * to read. The patch has to be opened first, and its index has to match the one passed to the
 * effect. An item's erase delay shows the order in which the effect reaches the cells, so most
 * checks compare delays.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "ItemVisualDouble.h"
#include "Random.h"
#include "VeyBoardFixture.h"
#include "VeyEvents.h"

namespace VeyGame {
namespace {

class EffectsTest : public VeyBoardTest {
protected:
    // Clears what an earlier effect left in the controller before setting the index and kind that
    // the next one works with.
    void Open(int patch, int kind = 0) {
        controller->Clear();
        controller->patch.index = patch;
        controller->patch.kind = kind;
    }
    // Gives -1 for a cell the patch does not hold. Taken relies on this, since a delay of 0 is
    // valid for the cell where an effect starts.
    float DelayOf(int row, int col) const {
        for (const auto& item : controller->patch.items) {
            if (item.row == row && item.col == col) return item.eraseDelay;
        }
        return -1.0f;
    }
    bool Taken(int row, int col) const { return DelayOf(row, col) >= 0.0f; }
};

// Each row is the one above shifted by one, so neighbours in a row or column always differ and no
// line of three exists until a test paints one.
const std::vector<std::string> kMixed = {"a b c d e f g", "b c d e f g a", "c d e f g a b", "d e f g a b c",
                                         "e f g a b c d", "f g a b c d e", "g a b c d e f"};

TEST_F(EffectsTest, ASmileTakenByALineTakesItsNeighboursAndChains) {
    Paint(kMixed);
    Paint({"a b c d e f g", "b c d e f g a", "cS cS c e g a b", "d e f g a b c"});
    Open(1);
    controller->ProcessNormalErased(1);
    // The line (2,0)-(2,2); the smile at (2,0) takes its neighbours, the one at (2,1) reaches (1,2) and (3,2).
    for (const auto& cell : std::vector<Board::GPosition>{{1, 0}, {1, 1}, {3, 0}, {3, 1}, {1, 2}, {3, 2}}) {
        EXPECT_TRUE(Taken(cell.row, cell.col)) << cell.row << "," << cell.col;
    }
    // The second smile reaches as far as column 2, and the piece at (2,2) is no smile that could
    // carry the chain on.
    EXPECT_FALSE(Taken(2, 3));
    EXPECT_EQ(1.0f, DelayOf(1, 0));
    // Each smile bursts once although the links of all records run again.
    int bursts = 0;
    for (const auto& item : controller->patch.items) bursts += item.special == BoardItem::Smile ? 1 : 0;
    EXPECT_EQ(2, bursts);
}

TEST_F(EffectsTest, AGhostBurstsTheMostCommonKindAndATieGoesToTheLowerKind) {
    Paint({"c b cG b c b", "b c b c b c"});
    Open(2, 4);
    controller->ProcessGhostEffect(0, 2, 2);
    // Five of kind 1 and five of kind 2 besides the ghost's own kind: the lower kind, 1, bursts.
    EXPECT_EQ("0,2 0,1 0,3 0,5 1,0 1,2 1,4", TakenCells());
    ASSERT_EQ(1u, controller->patch.types.size());
    EXPECT_EQ(9, controller->patch.types[0].type);
    // The ghost itself and the six pieces it bursts.
    EXPECT_EQ(7, controller->patch.types[0].itemCount);
    EXPECT_EQ(3.0f, DelayOf(0, 1));
    EXPECT_TRUE(static_cast<ItemVisualDouble*>(BoardController::GetItemVisual(board->GetItem(0, 1)->entityId))->focus);
}

TEST_F(EffectsTest, ABombInTheCornerSpreadsOverTheBoardInTheEffectTime) {
    Paint(kMixed);
    Paint({"aB b c d e f g", "b c d e f gBL a"});
    Open(3, 3);
    controller->ProcessBombEffect(0, 0, 3);
    // Effect speed 2 in the fixture: step 0.67 / 6 / 2.
    EXPECT_EQ(0.0f, DelayOf(0, 0));
    EXPECT_NEAR(0.67f / 2, DelayOf(6, 0), 1e-5);
    EXPECT_NEAR(0.67f / 2, DelayOf(0, 6), 1e-5);
    EXPECT_NEAR(0.67f / 6 / 2, DelayOf(1, 0), 1e-5);
    // Row 0 and column 0 share the bomb's own cell: 7 + 7 - 1 = 13. The locked bomb at (1,5) lies
    // on neither.
    EXPECT_EQ(13u, controller->patch.items.size());
    EXPECT_EQ(BoardItem::Plain, board->GetItem(0, 0)->special);
    ASSERT_EQ(1u, controller->patch.keys.size());
    EXPECT_EQ(10, controller->patch.keys[0].type);
    EXPECT_EQ(13, controller->patch.types[0].itemCount);
}

TEST_F(EffectsTest, ALockedBombHitByAnEffectOnlyLosesItsLock) {
    Paint(kMixed);
    Paint({"aB b aBL d"});
    Open(3, 3);
    controller->ProcessBombEffect(0, 0, 3);
    // The cell is on the blast's row, but the lock takes the hit: the bomb stays on the board and
    // its lock starts breaking.
    EXPECT_FALSE(Taken(0, 2));
    EXPECT_EQ(BoardItem::Breaking, board->GetItem(0, 2)->lock);
}

TEST_F(EffectsTest, WindTakesTheBottomRowsWithTheWindPieceAndNeverAPetBlock) {
    struct Case {
        int seed;
    };
    Paint(kMixed);
    Paint({".", ".", ".", ".", ".", "f g a b c d e", "gw a bP c d e f"});
    Srand(3);
    // Draws the number the effect will draw, then seeds again so that the effect gets the same
    // one. This holds only while the row count is the first draw after seeding. A draw below 50
    // means two rows, 50 to 84 one row, and 85 or more three.
    const int draw = Rand() % 100;
    const int rows = draw < 50 ? 2 : (draw < 85 ? 1 : 3);
    Srand(3);
    Open(4);
    ASSERT_TRUE(controller->SetItemJoined(6, 0, 4, 0, false));
    EXPECT_TRUE(controller->patch.effectFlag);
    EXPECT_FALSE(Taken(6, 2));
    for (int r = 0; r < 7; ++r) {
        EXPECT_EQ(r >= 7 - rows && board->GetItem(r, 3)->kind != -1, Taken(r, 3)) << r;
    }
    // The delay grows by one for each column away from the wind piece in column 0.
    EXPECT_EQ(6.0f, DelayOf(6, 6));
    const auto& keys = controller->patch.keys;
    EXPECT_TRUE(std::any_of(keys.begin(), keys.end(), [](const PrimaryKeyData& k) { return k.type == 12; }));
}

TEST_F(EffectsTest, AMissileTakesAColumnAndTheBottomRowOutwards) {
    Paint(kMixed);
    Open(5, 2);
    controller->ProcessMissileEffect(0, 3, 5);
    for (int r = 0; r < 7; ++r) EXPECT_EQ(static_cast<float>(r), DelayOf(r, 3));
    // The bottom row starts when the column is done, so its delays count from 7.
    EXPECT_EQ(7, controller->lineDelay);
    // The left side divides its steps by 3 and the right side by 4, both halved by the effect
    // speed: (6,2) gets 7 + 1/6 and (6,4) gets 7 + 1/8.
    EXPECT_NEAR(7 + 1.0f / 3 / 2, DelayOf(6, 2), 1e-5);
    EXPECT_NEAR(7 + 3.0f / 3 / 2, DelayOf(6, 0), 1e-5);
    EXPECT_NEAR(7 + 1.0f / 4 / 2, DelayOf(6, 4), 1e-5);
    EXPECT_EQ(13u, controller->patch.items.size());
    EXPECT_EQ(12, controller->patch.types[0].type);
}

TEST_F(EffectsTest, SuperSpreadTakesTheFourNeighboursOfTakenPieces) {
    Paint(kMixed);
    Open(6);
    controller->SetItemJoined(3, 3, 6, 2, false);
    controller->ProcessSuperEffect(6);
    EXPECT_EQ(4, controller->patch.superSpread);
    // One step after the piece at (3,3), which joined with delay 2.
    EXPECT_EQ(3.0f, DelayOf(4, 3));
    EXPECT_TRUE(Taken(3, 2));
}

}  // namespace
}  // namespace VeyGame
