/*
 * Checks the plain data types under the game: the cells of a board, the item record and the patch
 * record. The first tests need no fixture, since they touch neither entities nor player data. The
 * last two use the board fixture, because breaking a lock sends an event to the item's entity and
 * attachments depend on the stage of the player logged in.
 */
#include <gtest/gtest.h>

#include "Board.h"
#include "ItemVisualDouble.h"
#include "PatchDetails.h"
#include "VeyBoardFixture.h"
#include "VeyEvents.h"

namespace VeyGame {
namespace {

TEST(BoardModelTest, CellsOutsideOrOfAReleasedBoardAreNone) {
    Board board(3, 4);
    EXPECT_NE(nullptr, board.GetItem(2, 3));
    EXPECT_EQ(nullptr, board.GetItem(3, 0));
    EXPECT_EQ(nullptr, board.GetItem(-1, 0));
    EXPECT_EQ(nullptr, board.GetItem(0, 4));
    board.ReleaseAll();
    // After the release even a cell inside the old range gives null, so callers have to test the
    // result.
    EXPECT_EQ(nullptr, board.GetItem(0, 0));
}

TEST(BoardModelTest, ResetKeepsTheLockAndLeavingAPatchAlwaysSucceeds) {
    BoardItem item;
    item.kind = 3;
    item.joined = 5;
    item.lock = BoardItem::Locked;
    item.special = BoardItem::Bomb;
    item.Reset();
    EXPECT_EQ(-1, item.kind);
    EXPECT_EQ(-1, item.joined);
    EXPECT_EQ(BoardItem::Plain, item.special);
    // A caller that wants a free cell must reset the lock itself.
    EXPECT_EQ(BoardItem::Locked, item.lock);
    // Passing -1 means leaving a patch: it succeeds under a lock and does not break it, unlike
    // joining.
    EXPECT_TRUE(item.SetJoined(-1));
    EXPECT_EQ(BoardItem::Locked, item.lock);
}

TEST(PatchDetailsTest, RemovingACellListedTwiceRemovesTheFirstEntryOnly) {
    PatchDetails patch;
    for (int col : {1, 2, 1}) {
        ItemDetails record;
        record.row = 0;
        record.col = col;
        // Kind serves as a serial number here: the entries get 0, 1 and 2, so the two records of
        // column 1 can be told apart.
        record.kind = static_cast<int>(patch.items.size());
        patch.items.push_back(record);
    }
    patch.RemoveItemDetails(0, 1);
    // A cell that is not listed changes nothing, and removedCount stays at 1.
    patch.RemoveItemDetails(5, 5);
    ASSERT_EQ(2u, patch.items.size());
    EXPECT_EQ(1, patch.items[0].kind);
    EXPECT_EQ(2, patch.items[1].kind);
    EXPECT_EQ(1, patch.removedCount);
    patch.ModifyItemTarget(0, 1, 4, 5);
    EXPECT_EQ(1, patch.items[1].targetFlag);
    EXPECT_EQ(4, patch.items[1].targetRow);
    patch.Clear();
    EXPECT_TRUE(patch.items.empty());
    // Emptying the patch keeps room for at least 100 items, so refilling it need not allocate.
    EXPECT_GE(patch.items.capacity(), 100u);
    EXPECT_EQ(-1, patch.index);
}

using BoardItemEntityTest = VeyBoardTest;

TEST_F(BoardItemEntityTest, ALockedItemRefusesItsFirstJoinAndTellsItsEntity) {
    Paint({"aL"});
    BoardItem* item = board->GetItem(0, 0);
    EXPECT_FALSE(item->SetJoined(3));
    EXPECT_EQ(BoardItem::Breaking, item->lock);
    EXPECT_EQ(-1, item->joined);
    auto* visual = BoardController::GetItemVisual(item->entityId);
    ASSERT_NE(nullptr, visual);
    const auto& received = static_cast<ItemVisualDouble*>(visual)->received;
    EXPECT_EQ(kEvtItemLockChanged, received.back());
    // No frame has run, so the lock is still Breaking, and that is enough for the second join to
    // succeed.
    EXPECT_TRUE(item->SetJoined(3));
    EXPECT_EQ(3, item->joined);
}

TEST_F(BoardItemEntityTest, ABonusStageNeverCarriesAttachments) {
    BoardItem item;
    // Done before the login below, as the counterpart that shows an ordinary stage accepting the
    // coin.
    item.SetItemAttachProperty(BoardItem::Coin);
    EXPECT_EQ(BoardItem::Coin, item.attach);
    LogInPlayer(77);
    BoardItem bonus;
    bonus.SetItemAttachProperty(BoardItem::Coin);
    EXPECT_EQ(BoardItem::None, bonus.attach);
}

}  // namespace
}  // namespace VeyGame
