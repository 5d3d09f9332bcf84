/*
 * Checks what the resolver makes of swaps, touches, drops and skills. The board tests paint a
 * picture, call the resolver and read the outcome from the pieces, from controller->patch with its
 * items, types and key cells, or from the events that arrive once frames have run. A piece taken
 * by a patch is at first just marked through joined and stays on the board, so a test that goes on
 * has to remove the taken pieces or paint again. Snake scheduling and the cells of a snake path
 * are tested without a board.
 */
#include <gtest/gtest.h>

#include "ConfigCenter.h"
#include "Entity/EntityManager.h"
#include "Event/Event.h"
#include "GameResolver.h"
#include "ItemVisualDouble.h"
#include "PlayerData.h"
#include "Random.h"
#include "TalumTestSupport.h"
#include "VeyBoardFixture.h"
#include "VeyEvents.h"
#include "VeyRoundServices.h"

namespace VeyGame {
namespace {

class ResolverTest : public VeyBoardTest {
protected:
    void SetUp() override {
        VeyBoardTest::SetUp();
        resolver.Initialize(Talum::EntityManager::self->GetEntity(9000), board.get(), controller.get());
    }
    // Pieces the last patch took leave the board, as after their deaths.
    void RemoveTaken() {
        for (const auto& item : controller->patch.items) {
            BoardItem* piece = board->GetItem(item.row, item.col);
            // A special made by the patch has joined at -1 and stays. ReclaimEntity is given the
            // piece's kind and entity id, so it has to run before Reset.
            if (piece->joined != -1) {
                creator->ReclaimEntity(piece->kind, piece->entityId);
                piece->Reset();
            }
        }
    }
    std::vector<int> Types() const {
        std::vector<int> out;
        for (const auto& type : controller->patch.types) out.push_back(type.type);
        return out;
    }

    SimpleResolver resolver;
};

// One swap and its outcome: the picture, the two cells, the special expected at the cell in at,
// and the patch's type numbers. A plain three makes no special, which is given as Plain.
struct SpecialCase {
    const char* name;
    std::vector<std::string> picture;
    Board::GPosition from;
    Board::GPosition to;
    BoardItem::ItemSpecialType made;
    Board::GPosition at;
    std::vector<int> types;
};

// In the first two cases the moved a closes a row of three. The column below it is three long in
// the first, which gives a smile and type 5, and four long in the second, which gives a bomb and
// type 6. Five in one line also give a bomb, while a four crossing a four gives a smile.
TEST_F(ResolverTest, SwapsMakeSpecialsByTheRunsAtTheMovedPiece) {
    const SpecialCase cases[] = {
        {"L of 3 and 3", {"a a b a", ". . a .", ". . a ."}, {0, 3}, {0, 2}, BoardItem::Smile, {0, 2}, {5}},
        {"T of 3 and 4", {"a a b a", ". . a .", ". . a .", ". . a ."}, {0, 3}, {0, 2}, BoardItem::Bomb, {0, 2}, {6}},
        {"five in a row", {"a a b a a", ". . a . ."}, {1, 2}, {0, 2}, BoardItem::Bomb, {0, 2}, {2}},
        {"4 by 4 cross",
         {". . a .", "a a b a", ". . a .", ". . a .", ". . a ."},
         {0, 2},
         {1, 2},
         BoardItem::Smile,
         {1, 2},
         {1}},
        {"three", {"a a b", ". . a"}, {1, 2}, {0, 2}, BoardItem::Plain, {0, 2}, {0}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        creator->ReclaimAllEntities();
        // Blanks the top six rows so that nothing of the case before joins in; the tallest picture
        // has five.
        Paint({". . . . . . .", ". . . . . . .", ". . . . . . .", ". . . . . . .", ". . . . . . .", ". . . . . . ."});
        Paint(test.picture);
        ASSERT_TRUE(resolver.DoExchanged(test.from, test.to, 7));
        EXPECT_EQ(test.made, board->GetItem(test.at)->special);
        EXPECT_EQ(test.types, Types());
        if (test.made != BoardItem::Plain) {
            // With -1 the new special is no longer marked as taken, so it is not erased with the
            // pieces that made it.
            EXPECT_EQ(-1, board->GetItem(test.at)->joined);
            EXPECT_EQ(1, controller->patch.removedCount);
            for (const auto& item : controller->patch.items) {
                EXPECT_EQ(1, item.targetFlag);
                EXPECT_EQ(test.at.row, item.targetRow);
            }
        }
    }
}

// With no moved piece the outcomes differ from those of a swap: a four crossing a four gives a
// bomb here but a smile there, and a three crossing a four is resolved without a special or a
// type.
TEST_F(ResolverTest, PatchesAfterDropsMakeOneSmileAndOneBombAtMost) {
    struct DropCase {
        const char* name;
        std::vector<std::string> picture;
        std::uint64_t bonusStage;
        BoardItem::ItemSpecialType made;
        Board::GPosition at;
        std::vector<int> types;
    };
    const DropCase cases[] = {
        {"4 by 4 cross", {". . a .", ". . a .", "a a a a", ". . a ."}, 0, BoardItem::Bomb, {2, 2}, {4}},
        {"3 by 4 cross", {". . a .", ". . a .", "a a a .", ". . a ."}, 0, BoardItem::Plain, {2, 2}, {}},
        {"gold smile", {"a a a a"}, 9, BoardItem::GoldSmile, {0, 0}, {1}},
        {"gold bomb", {"aO a a a a"}, 0, BoardItem::GoldBomb, {0, 0}, {2}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        if (test.bonusStage != 0) LogInPlayer(test.bonusStage);
        creator->ReclaimAllEntities();
        Paint({". . . . . . .", ". . . . . . .", ". . . . . . .", ". . . . . . ."});
        Paint(test.picture);
        ASSERT_TRUE(resolver.ResolveCurrent(8, 1));
        EXPECT_EQ(test.made, board->GetItem(test.at)->special);
        EXPECT_EQ(test.types, Types());
    }
}

TEST_F(ResolverTest, TouchesMoveTheFocusSwapNeighboursAndFireSpecials) {
    Paint({"a b a c", "d a e f", "g c aB d"});
    EXPECT_EQ(GameResolver::kNothing, resolver.DoFocus({0, 0}, false, 1, false));
    EXPECT_EQ(Board::GPosition(0, 0), resolver.focused);
    EXPECT_TRUE(resolver.focusFlag);
    // (1,3) is no neighbour of the focused (0,0), so the focus moves there and no swap is tried.
    EXPECT_EQ(GameResolver::kNothing, resolver.DoFocus({1, 3}, false, 1, false));
    EXPECT_EQ(Board::GPosition(1, 3), resolver.focused);
    // A bomb fires although another piece is focused.
    EXPECT_EQ(GameResolver::kFired, resolver.DoFocus({2, 2}, false, 2, false));
    EXPECT_EQ(Board::GPosition(2, 2), resolver.focused);
    EXPECT_FALSE(resolver.focusFlag);
    EXPECT_EQ(3, controller->patch.kind);
    // The patch's pieces are busy until they have dropped.
    EXPECT_TRUE(board->GetItem(0, 0)->busy);
    creator->ReclaimAllEntities();
    Paint({"a b a c", "d a e f", "g c b d"});
    EXPECT_EQ(GameResolver::kNothing, resolver.DoFocus({0, 1}, false, 3, false));
    // (1,1) is next to the focused (0,1), and the swap puts its a between the two others of row 0.
    EXPECT_EQ(GameResolver::kSwapped, resolver.DoFocus({1, 1}, false, 3, false));
    EXPECT_EQ(Board::GPosition(1, 1), resolver.focused);
    // Pieces still moving are refused.
    EXPECT_EQ(GameResolver::kNothing, resolver.DoFocus({1, 1}, false, 4, false));
    EXPECT_EQ(GameResolver::kNothing, resolver.DoFocus({-1, 1}, false, 4, false));
}

TEST_F(ResolverTest, ARefusedSwapMovesBothPiecesOutAndBack) {
    Paint({"a b c", "d e f"});
    // Neither a nor b finds a run in its new place, so the board keeps its kinds. Event 38 must
    // then come twice, once for each piece.
    EXPECT_EQ(GameResolver::kRefused, resolver.DoSlide({0, 0}, {0, 1}, 1, false));
    EXPECT_EQ(0, board->GetItem(0, 0)->kind);
    TakeAIEvents();
    Frames(3);
    int backs = 0;
    for (const auto& event : TakeAIEvents()) backs += event.id == 38 ? 1 : 0;
    EXPECT_EQ(2, backs);
}

TEST_F(ResolverTest, DeathsWaitATenthOfASecondPerDelayStep) {
    Paint({"a a a b"});
    ASSERT_TRUE(resolver.ResolveCurrent(5, 1));
    // Holds the third piece back by three steps: the other two finish within the first three
    // frames, this one within the next three. Taking the events empties the queue, so the second
    // count does not include the first two.
    controller->patch.items[2].eraseDelay = 3.0f;
    EXPECT_EQ(3, resolver.DiscardDummy(controller->patch));
    TakeAIEvents();
    Frames(3);
    int crashed = 0;
    for (const auto& event : TakeAIEvents()) crashed += event.id == kEvtItemCrashOver ? 1 : 0;
    EXPECT_EQ(2, crashed);
    Frames(3);
    crashed = 0;
    for (const auto& event : TakeAIEvents()) crashed += event.id == kEvtItemCrashOver ? 1 : 0;
    EXPECT_EQ(1, crashed);
}

TEST_F(ResolverTest, TheLockAttackFillsTheBottomRowThenCentresTheRest) {
    Paint({"a b c d e f g", "b c d e f g a", "c d e f g a b", "d e f g a b c", "e f g a b c d", "f g a b c d e",
           "g a b c d e f"});
    // Marks the piece as taken by a patch, so the attack gives it Breaking where its neighbours
    // get Locked.
    board->GetItem(5, 2)->joined = 4;
    // Of the ten locks, seven fill row 6 and the other three go to columns 1, 2 and 3 of row 5.
    resolver.LockBottomCells(10, BoardItem::Locked, false);
    for (int c = 0; c < 7; ++c) EXPECT_EQ(BoardItem::Locked, board->GetItem(6, c)->lock);
    EXPECT_EQ(BoardItem::Free, board->GetItem(5, 0)->lock);
    EXPECT_EQ(BoardItem::Locked, board->GetItem(5, 1)->lock);
    EXPECT_EQ(BoardItem::Breaking, board->GetItem(5, 2)->lock);
    EXPECT_EQ(BoardItem::Locked, board->GetItem(5, 3)->lock);
    EXPECT_EQ(BoardItem::Free, board->GetItem(5, 4)->lock);
    // Unlocking asks for state 0.
    EXPECT_TRUE(resolver.LockItem(board->GetItem(6, 0), BoardItem::Free, false));
    EXPECT_FALSE(resolver.LockItem(board->GetItem(6, 0), BoardItem::Breaking, false));
}

// DoLastBlik answers false when it has fired something and true once the phase has nothing left,
// so a phase is to be repeated until it gives true.
TEST_F(ResolverTest, BonusStepsFireUntilNothingIsLeft) {
    Paint({"aS b c d", "e f gG a", "b cB d e"});
    EXPECT_FALSE(resolver.DoLastBlik(Smiles, 1));
    EXPECT_EQ(std::vector<int>{8}, Types());
    RemoveTaken();
    EXPECT_TRUE(resolver.DoLastBlik(Smiles, 2));
    EXPECT_FALSE(resolver.DoLastBlik(DroppedSpecials, 3));
    RemoveTaken();
    EXPECT_TRUE(resolver.DoLastBlik(DroppedSpecials, 4));
    // Paints the bomb afresh, so this phase does not depend on what the earlier ones took.
    Paint({". . . .", ". . . .", "b cB d e"});
    EXPECT_FALSE(resolver.DoLastBlik(Bombs, 5));
    RemoveTaken();
    EXPECT_TRUE(resolver.DoLastBlik(Bombs, 6));
    // Without a signed-in player there is no bought missile to wait for.
    EXPECT_TRUE(resolver.DoLastBlik(Props, 7));
    // A dropped special that cannot fire does not hold the phase up.
    Paint({"aS b c d"});
    Values().dropSpecialType = BoardItem::Smile;
    EXPECT_TRUE(resolver.DoLastBlik(DroppedSpecials, 8));
}

TEST_F(ResolverTest, OneSmileAtATimeFiresTheFirstFromTheLeftAlone) {
    Paint({"b aS c", "aS d e"});
    Values().oneSmileAtATime = 1;
    EXPECT_FALSE(resolver.DoLastBlik(Smiles, 1));
    ASSERT_EQ(1u, controller->patch.keys.size());
    // Columns go before rows in the search: (1,0) wins over (0,1), though that one lies higher.
    EXPECT_EQ(1, controller->patch.keys[0].row);
    EXPECT_EQ(0, controller->patch.keys[0].col);
}

// A new object causes no snake. With interval 3 and limit 2, the twelve swaps hold four multiples
// of three, of which two become due.
TEST(SkillGlabolDataTest, SnakesBecomeDueOnEveryIntervalUpToTheLimit) {
    SkillGlabolData data;
    EXPECT_FALSE(data.AdditionSnakeCauseCount());
    EXPECT_FALSE(data.SnakeCause());
    data.snakeInterval = 3;
    data.snakeLimit = 2;
    int due = 0;
    for (int swap = 1; swap <= 12; ++swap) {
        if (data.AdditionSnakeCauseCount()) {
            ++due;
            EXPECT_EQ(0, swap % 3);
            // Asking uses the due snake up, so the second question gets false.
            EXPECT_TRUE(data.SnakeCause());
            EXPECT_FALSE(data.SnakeCause());
        }
    }
    EXPECT_EQ(2, due);
    data.snakeLength = 5;
    data.Reset();
    EXPECT_EQ(0, data.snakeInterval);
    EXPECT_EQ(5, data.snakeLength);
}

TEST(SnakePathTest, TheSnakeWalksItsLegsAndStopsAtItsLength) {
    // Path points count from 1 and mark the corners. The result counts from 0 and fills in the
    // cells between them, with the corner (2,0) listed once. A length of 20 exceeds the path, so
    // its six cells all come back.
    const std::vector<Board::GPosition> path = {{1, 1}, {3, 1}, {3, 4}};
    const auto full = GameResolver::SnakeCells(path, 20);
    const std::vector<Board::GPosition> expected = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {2, 3}};
    EXPECT_EQ(expected, full);
    const auto cut = GameResolver::SnakeCells(path, 1);
    const std::vector<Board::GPosition> shortOne = {{0, 0}, {0, 0}};
    EXPECT_EQ(shortOne, cut);
    EXPECT_TRUE(GameResolver::SnakeCells(path, 0).empty());
}

TEST_F(ResolverTest, TheSnakeTakesTheCellsOfADrawnPathAndSkipsGhosts) {
    struct Case {
        const char* name;
        int length;
        std::vector<std::string> top;
        const char* taken;
    };
    // The fixture's paths: (1,1) to (1,4), then (7,7) up to (5,7).
    const Case cases[] = {
        {"whole path", 10, {"a bG c d"}, "0,0 0,2 0,3"},
        {"cut by the length", 2, {"a b c d"}, "0,0 0,1"},
        {"only ghosts", 10, {"aG bG cG dG"}, ""},
        {"no length", 0, {"a b c d"}, ""},
    };
    ConfigCenter::self->LoadConfig(0x10000);
    // The singleton may exist already; it is deleted at the end only if this test made it.
    const bool made = SkillGlabolData::self == nullptr;
    SkillGlabolData::Create();
    std::vector<int> chosen;
    TalumTest::EventProbe::AddProbedEntity(9006, [&chosen](Talum::Event* event) {
        if (event->mType == 10 && event->mID == kEvtSnakePathChosen) chosen.push_back(*static_cast<int*>(event->mData));
    });
    Talum::EntityManager::self->Update(0.0f);
    int seed = 1;
    // Finds a seed whose first draw is even, which picks path 0; each case then sets that seed
    // again. Counted from 0, this path runs over (0,0) to (0,3), the cells that the pictures in
    // top fill.
    while (true) {
        Srand(seed);
        if (Rand() % 2 == 0) break;
        ++seed;
    }
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        Paint({"a b c d e f g", "b c d e f g a", "c d e f g a b", "d e f g a b c", "e f g a b c d", "f g a b c d e",
               "g a b c d e f"});
        Paint(test.top);
        controller->Clear();
        SkillGlabolData::self->snakeLength = test.length;
        chosen.clear();
        TakeAIEvents();
        Srand(seed);
        resolver.ProcessSnakeEffect(4);
        EXPECT_EQ(test.taken, TakenCells());
        const bool fired = std::string(test.taken).size() > 0;
        // When the path holds nothing but ghosts, or the length is 0, neither the path choice nor
        // the patch notice is sent.
        EXPECT_EQ(fired ? std::vector<int>{0} : std::vector<int>{}, chosen);
        int notices = 0;
        for (const auto& event : TakeAIEvents()) notices += event.id == kEvtPatchErasedNotice ? 1 : 0;
        EXPECT_EQ(fired ? 1 : 0, notices);
        if (!fired) continue;
        EXPECT_TRUE(controller->patch.effectFlag);
        EXPECT_EQ(std::vector<int>{14}, Types());
        EXPECT_TRUE(controller->patch.keys.empty());
        for (size_t i = 0; i < controller->patch.items.size(); ++i) {
            // The delay grows by one step per item, so the pieces go one after another and not all
            // at once.
            EXPECT_EQ(static_cast<float>(i), controller->patch.items[i].eraseDelay);
        }
    }
    // The checks in the loop are EXPECTs, which do not end the test, so this clean-up is reached
    // even when one of them fails.
    if (made) {
        delete SkillGlabolData::self;
        SkillGlabolData::self = nullptr;
    }
}

}  // namespace
}  // namespace VeyGame
