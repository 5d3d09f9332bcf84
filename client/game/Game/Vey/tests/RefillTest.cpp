#include <gtest/gtest.h>

#include "ItemAction.h"
#include "ItemVisualDouble.h"
#include "Random.h"
#include "SimpleGenerator.h"
#include "VeyBoardFixture.h"
#include "VeyEvents.h"

namespace VeyGame {
namespace {

class RefillTest : public VeyBoardTest {
protected:
    void SetUp() override {
        VeyBoardTest::SetUp();
        generator.Initialize(nullptr, board.get(), controller.get(), creator.get());
        generator.kindsInPlay = 7;
    }
    // Joins the cells to patch 3, as a resolved patch leaves them.
    void Take(std::initializer_list<Board::GPosition> cells) {
        for (const auto& cell : cells) board->GetItem(cell)->joined = 3;
    }

    SimpleGenerator generator;
};

// A board with few moves whose column 3 loses three pieces.
const std::vector<std::string> kSparse = {
    "a b c d e f g", "c d e f g a b", "e f g a b c d", "g a b c d e f",
    "b c d e f g a", "d e f g a b c", "f g a b c d e"};

TEST_F(RefillTest, AColumnClosesUpAndItsNewPiecesFallFromFiveAndSevenRowsUp) {
    Paint(kSparse);
    const unsigned kept = board->GetItem(0, 3)->entityId;
    Take({{2, 3}, {3, 3}, {4, 3}});
    generator.FillBoard(3);
    EXPECT_EQ(kept, board->GetItem(3, 0 + 3)->entityId);
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(0u, board->GetItem(r, 3)->entityId);
        EXPECT_NE(-1, board->GetItem(r, 3)->kind);
    }
    EXPECT_EQ(4, generator.dropTopRow[3]);
    EXPECT_EQ(-1, generator.dropTopRow[0]);
    // Fewer than three moves: the refill planted one among its new cells.
    EXPECT_GT(generator.GetChangePosNum(), 0);
    EXPECT_FALSE(generator.VerifyJoinBoard()) << Picture();

    const int taken = generator.DropItems(3);
    EXPECT_EQ(5, taken);
    for (int r = 0; r <= 4; ++r) EXPECT_TRUE(board->GetItem(r, 3)->busy);
    EXPECT_FALSE(board->GetItem(5, 3)->busy);
    // Each drop is reported by its visual: the new ones from rows -5, -6 ... above.
    TakeAIEvents();
    Frames(4);
    int drops = 0;
    for (const auto& event : TakeAIEvents()) drops += event.id == kEvtItemDropOver ? 1 : 0;
    EXPECT_EQ(5, drops);
}

TEST_F(RefillTest, NewPiecesStartFiveAndSevenRowsAboveTheBoard) {
    Paint(kSparse);
    Take({{5, 1}, {6, 1}});
    generator.FillBoard(3);
    generator.DropItems(3);
    auto* lowest = static_cast<ItemVisualDouble*>(BoardController::GetItemVisual(board->GetItem(1, 1)->entityId));
    auto* next = static_cast<ItemVisualDouble*>(BoardController::GetItemVisual(board->GetItem(0, 1)->entityId));
    ASSERT_NE(nullptr, lowest);
    ASSERT_NE(nullptr, next);
    const float cell = 100.0f;
    EXPECT_NEAR(-5.0f * cell + cell / 2, lowest->dropStart.y, 0.01);
    EXPECT_NEAR(-7.0f * cell + cell / 2, next->dropStart.y, 0.01);
}

TEST_F(RefillTest, CoinsComeOneInFiveWithKernelTwoThousand) {
    generator.patchesSinceCoin = 3;
    int coins = 0;
    Srand(7);
    for (int i = 0; i < 5000; ++i) coins += generator.HasDropAttachItem(BoardItem::Coin) ? 1 : 0;
    EXPECT_NEAR(1000, coins, 100);
    generator.patchesSinceCoin = 2;
    EXPECT_FALSE(generator.HasDropAttachItem(BoardItem::Coin));
    generator.patchesSinceCoin = 3;
    Values().coinsHandedOut = 6;
    EXPECT_FALSE(generator.HasDropAttachItem(BoardItem::Coin));
}

TEST_F(RefillTest, DyeingSparesBombsAndGhosts) {
    Paint({"a a a a a a a", "b aB aG aX b b b", "c c c c c c c", "d d d d d d d", "e e e e e e e", "f f f f f f f",
           "g g g g g g g"});
    for (int seed = 1; seed <= 10; ++seed) {
        Srand(seed);
        const int dyed = generator.PetDyeItem(2);
        EXPECT_EQ(BoardItem::Bomb, board->GetItem(1, 1)->special);
        EXPECT_EQ(0, board->GetItem(1, 1)->kind);
        EXPECT_EQ(0, board->GetItem(1, 2)->kind);
        EXPECT_EQ(0, board->GetItem(1, 3)->kind);
        EXPECT_GE(dyed, 0);
    }
}

}  // namespace
}  // namespace VeyGame
