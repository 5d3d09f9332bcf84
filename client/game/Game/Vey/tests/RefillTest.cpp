/*
 * Checks how the generator refills and changes a painted 7 by 7 board. Cells marked as joined
 * stand for an erased patch: FillBoard closes the columns and picks kinds for the gaps, and
 * DropItems then supplies the new entities and starts the falls, so it must come second. The other
 * tests call single steps, such as coin draws, dyeing, the opening fly-in, smile changes and
 * resuming a recorded board, and read the result from the pieces, their visuals or a probe entity
 * that collects events.
 */
#include <gtest/gtest.h>

#include "Bullet_Data.h"
#include "Entity/Entity.h"
#include "Entity/EntityManager.h"
#include "Event/Event.h"
#include "ItemAction.h"
#include "ItemVisualDouble.h"
#include "Random.h"
#include "SimpleGenerator.h"
#include "TalumTestSupport.h"
#include "TempHome.h"
#include "VeyBoardFixture.h"
#include "VeyEvents.h"
#include "VeyRoundServices.h"

namespace VeyGame {
namespace {

class RefillTest : public VeyBoardTest {
protected:
    void SetUp() override {
        VeyBoardTest::SetUp();
        generator.Initialize(nullptr, board.get(), controller.get(), creator.get());
        // Matches the seven letters a to g of the pictures, where a is kind 0.
        generator.kindsInPlay = 7;
    }
    // Joins the cells to patch 3, as a resolved patch leaves them.
    void Take(std::initializer_list<Board::GPosition> cells) {
        // The tests hand this same number to FillBoard, which treats the marked cells as gaps.
        for (const auto& cell : cells) board->GetItem(cell)->joined = 3;
    }

    SimpleGenerator generator;
};

// A board with few moves whose column 3 loses three pieces.
const std::vector<std::string> kSparse = {"a b c d e f g", "c d e f g a b", "e f g a b c d", "g a b c d e f",
                                          "b c d e f g a", "d e f g a b c", "f g a b c d e"};

// Rows 2 to 4 of column 3 go, so the pieces of rows 0 and 1 slide down three rows to 3 and 4, and
// rows 0 to 2 need new ones.
TEST_F(RefillTest, AColumnClosesUpAndItsNewPiecesFallFromFiveAndSevenRowsUp) {
    Paint(kSparse);
    const unsigned kept = board->GetItem(0, 3)->entityId;
    Take({{2, 3}, {3, 3}, {4, 3}});
    generator.FillBoard(3);
    EXPECT_EQ(kept, board->GetItem(3, 0 + 3)->entityId);
    for (int r = 0; r < 3; ++r) {
        // A new cell has a kind but no entity yet; DropItems supplies that.
        EXPECT_EQ(0u, board->GetItem(r, 3)->entityId);
        EXPECT_NE(-1, board->GetItem(r, 3)->kind);
    }
    // The lowest row whose piece has to fall; -1 marks a column where nothing moves.
    EXPECT_EQ(4, generator.dropTopRow[3]);
    EXPECT_EQ(-1, generator.dropTopRow[0]);
    // Fewer than three moves: the refill planted one among its new cells.
    EXPECT_GT(generator.GetChangePosNum(), 0);
    EXPECT_FALSE(generator.VerifyJoinBoard()) << Picture();

    const int taken = generator.DropItems(3);
    // Three new pieces and the two that slid down.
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
    // Column 1 lost its two bottom rows, so rows 0 and 1 are new. Falls start at cell centres: row
    // 1 from -5 * 100 + 50 = -450 and row 0 from -7 * 100 + 50 = -650, two rows apart although the
    // pieces land one apart.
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
    // One in five of 5000 draws is 1000, and the margin of 100 is about three and a half standard
    // deviations. The call must leave patchesSinceCoin and coinsHandedOut as they are, or the loop
    // would soon run dry.
    for (int i = 0; i < 5000; ++i) coins += generator.HasDropAttachItem(BoardItem::Coin) ? 1 : 0;
    EXPECT_NEAR(1000, coins, 100);
    generator.patchesSinceCoin = 2;
    EXPECT_FALSE(generator.HasDropAttachItem(BoardItem::Coin));
    generator.patchesSinceCoin = 3;
    // patchesSinceCoin is back at 3, so the refusal below comes from the six coins already handed
    // out.
    Values().coinsHandedOut = 6;
    EXPECT_FALSE(generator.HasDropAttachItem(BoardItem::Coin));
}

TEST_F(RefillTest, DyeingSparesBombsAndGhosts) {
    Paint({"a a a a a a a", "b aB aG aX b b b", "c c c c c c c", "d d d d d d d", "e e e e e e e", "f f f f f f f",
           "g g g g g g g"});
    // The board is not repainted between seeds, so ten dyeings pile up, and the three pieces at
    // (1,1) to (1,3) must still have kind 0 after each.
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

TEST_F(RefillTest, TheOpeningFlyInComesFromTheSidesOrFromAboveAndBelow) {
    Paint(kSparse);
    // One draw picks the style for the whole board: even from the sides, odd from above and below.
    for (const bool sideways : {true, false}) {
        SCOPED_TRACE(sideways);
        int seed = 1;
        // Looks for a seed whose first draw has the wanted parity. The same seed is set again
        // afterwards, since the search has used that draw up and EnterItems must get it as its own
        // first one.
        for (;; ++seed) {
            Srand(seed);
            if ((Rand() % 2 == 0) == sideways) break;
        }
        Srand(seed);
        EXPECT_EQ(49, generator.EnterItems());
        // These cells cover even and odd rows as well as even and odd columns, so both directions
        // of either style are seen.
        for (const Board::GPosition cell :
             {Board::GPosition(0, 0), Board::GPosition(1, 0), Board::GPosition(2, 1), Board::GPosition(5, 6)}) {
            auto* visual =
                static_cast<ItemVisualDouble*>(BoardController::GetItemVisual(board->GetItem(cell)->entityId));
            ASSERT_NE(nullptr, visual);
            EXPECT_EQ(kEvtItemActionGot, visual->received.back());
            EXPECT_TRUE(visual->IsActionRunning());
            const float x = cell.col * 100.0f + 50.0f;
            const float y = cell.row * 100.0f + 50.0f;
            // Cell (1,0) has its centre at (50,150). Sideways, its odd row makes it start at x =
            // 50 + 250 = 300; otherwise its even column makes it start at y = 150 - 250 = -100.
            const float shift =
                sideways ? (cell.row % 2 == 0 ? -250.0f : 250.0f) : (cell.col % 2 == 0 ? -250.0f : 250.0f);
            EXPECT_NEAR(sideways ? x + shift : x, visual->enterStart.x, 0.01) << cell.row << "," << cell.col;
            EXPECT_NEAR(sideways ? y : y + shift, visual->enterStart.y, 0.01) << cell.row << "," << cell.col;
        }
    }
}

TEST_F(RefillTest, AKindBecomesSmilesOnlyOnItsPlainCrazyAndGoldPieces) {
    struct Case {
        bool unlockedOnly;
        const char* picture;
    };
    // a plain, crazy, gold, smile, bomb, ghost, locked plain; below them pieces of other kinds.
    const std::vector<std::string> start = {"a aC aO aS aB aG aL", "b c d e f g bC"};
    // The two runs differ in the last column alone: the locked plain piece stays as it is when
    // unlockedOnly is set and becomes a smile otherwise.
    const Case cases[] = {{true, "S S S S B G ."}, {false, "S S S S B G S"}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.unlockedOnly);
        Paint(start);
        // Set beforehand to show that a change of special keeps this flag.
        board->GetItem(0, 1)->fastPowerFlag = true;
        generator.SetItemsSpecialType(0, BoardItem::Smile, test.unlockedOnly);
        std::string specials;
        for (int c = 0; c < 7; ++c) {
            const BoardItem* piece = board->GetItem(0, c);
            if (!specials.empty()) specials += ' ';
            specials += piece->special == BoardItem::Smile   ? 'S'
                        : piece->special == BoardItem::Bomb  ? 'B'
                        : piece->special == BoardItem::Ghost ? 'G'
                                                             : '.';
        }
        EXPECT_EQ(test.picture, specials);
        EXPECT_EQ(BoardItem::Crazy, board->GetItem(1, 6)->special);
        EXPECT_TRUE(board->GetItem(0, 1)->fastPowerFlag);
        EXPECT_EQ(0, board->GetItem(0, 0)->kind);
        auto* changed = static_cast<ItemVisualDouble*>(BoardController::GetItemVisual(board->GetItem(0, 2)->entityId));
        EXPECT_EQ(kEvtItemSpecialChanged, changed->received.back());
    }
}

TEST_F(RefillTest, TheSmileChangeEffectPlaysOnUnlockedPlainAndCrazyPiecesRowByRow) {
    // Field order and types have to match what the event's data points to, because the probe casts
    // that pointer straight to Shown. The field first is 1 for the first effect of the call and 0
    // for the next.
    struct Shown {
        float x;
        float y;
        float third;
        int first;
    };
    std::vector<Shown> shown;
    TalumTest::EventProbe::AddProbedEntity(9003, [&shown](Talum::Event* event) {
        if (event->mType == 10 && event->mID == kEvtSmileChangeEffect)
            shown.push_back(*static_cast<Shown*>(event->mData));
    });
    Talum::EntityManager::self->Update(0.0f);
    const unsigned saved = ItemVisualContract::sVisualHelper.crashEffectEntity;
    ItemVisualContract::sVisualHelper.crashEffectEntity = 9003;
    // Clears the board of kind a, so that the six pieces painted next are the only candidates.
    // Gold, locked, smile and bomb get no effect, which leaves (0,2) and (1,0).
    Paint(std::vector<std::string>(7, "b c b c b c b"));
    Paint({"b aO a aL", "aC aS b aB"});
    generator.PlayChangeSmileEffect(0);
    // The helper is static and outlives the test, so its entity is put back before the first
    // ASSERT, which could end the test early.
    ItemVisualContract::sVisualHelper.crashEffectEntity = saved;
    ASSERT_EQ(2u, shown.size());
    EXPECT_EQ(250.0f, shown[0].x);
    EXPECT_EQ(50.0f, shown[0].y);
    EXPECT_EQ(0.0f, shown[0].third);
    EXPECT_EQ(1, shown[0].first);
    EXPECT_EQ(50.0f, shown[1].x);
    EXPECT_EQ(150.0f, shown[1].y);
    EXPECT_EQ(0, shown[1].first);
}

// Adds an entity whose recorder component puts the data of smile ray events into rays, so a test
// can see whether a ray started and from where.
class SmileRayTest : public RefillTest {
protected:
    void SetUp() override {
        RefillTest::SetUp();
        Talum::Entity* probe = new Talum::Entity(9004, "Rays", nullptr);
        probe->AddComponent(new BulletRecorder(&rays, {kEvtSmileRayStart}));
        Talum::EntityManager::self->AddEntity(probe);
        Talum::EntityManager::self->Update(0.0f);
    }
    std::vector<Bullet_Data> rays;
};

TEST_F(SmileRayTest, TheRayMakesTheAliveCellASmileAndStartsFromIt) {
    Paint({"a b a c", "d a e f"});
    // Finds the cell that the skill will use. The a at (1,1) can move up between the two others to
    // make a row of three.
    generator.CheckAliveCell();
    ASSERT_EQ(Board::GPosition(1, 1), generator.GetAliveCell().cell);
    board->GetItem(1, 1)->fastPowerFlag = true;
    EXPECT_EQ(0, generator.PetSmileRaySkillItem(2));
    EXPECT_EQ(BoardItem::Smile, board->GetItem(1, 1)->special);
    EXPECT_TRUE(board->GetItem(1, 1)->fastPowerFlag);
    auto* visual = static_cast<ItemVisualDouble*>(BoardController::GetItemVisual(board->GetItem(1, 1)->entityId));
    EXPECT_EQ(kEvtItemSpecialChanged, visual->received.back());
    ASSERT_EQ(1u, rays.size());
    EXPECT_EQ(150.0f, rays[0].startX);
    EXPECT_EQ(150.0f, rays[0].startY);
    EXPECT_EQ(1, rays[0].avatar);
    EXPECT_EQ(0, rays[0].hitsPet);
    EXPECT_EQ(0.0f, rays[0].targetX);
    EXPECT_EQ(0.0f, rays[0].targetY);
    EXPECT_EQ(1, rays[0].count);
    EXPECT_EQ(0, rays[0].damage);
    EXPECT_FLOAT_EQ(0.1f, rays[0].delay);
}

TEST_F(SmileRayTest, WhenTheAliveCellIsASmileTheRayFallsOnADrawnPieceButNeverABombOrGhost) {
    // Only (1,1) moves; the pieces outside the top-left corner but (6,6) are bombs, gold bombs or ghosts.
    std::vector<std::string> rows;
    for (int r = 0; r < 7; ++r) rows.push_back("aB bX cG aB bX cG aB");
    rows[6] = "aB bX cG aB bX cG d";
    for (int seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        Paint(rows);
        Paint({"a b a c", "d aS e f"});
        generator.CheckAliveCell();
        ASSERT_EQ(Board::GPosition(1, 1), generator.GetAliveCell().cell);
        auto count = [this](bool smiles) {
            int n = 0;
            for (int r = 0; r < 7; ++r) {
                for (int c = 0; c < 7; ++c) {
                    const BoardItem* piece = board->GetItem(r, c);
                    n += smiles ? (piece->special == BoardItem::Smile ? 1 : 0)
                                : (piece->IsBomb() || piece->special == BoardItem::Ghost ? 1 : 0);
                }
            }
            return n;
        };
        // Counts bombs, gold bombs and ghosts before the ray; the same number afterwards shows
        // that none was overwritten.
        const int proof = count(false);
        Srand(seed);
        generator.PetSmileRaySkillItem(2);
        // The drawn piece is a free one (or the alive cell stays): no bomb or ghost is lost.
        EXPECT_EQ(proof, count(false));
        EXPECT_GE(count(true), 1);
        // The alive cell is a smile from the start, and one ray adds one more at most.
        EXPECT_LE(count(true), 2);
    }
}

TEST_F(SmileRayTest, ABoardOfGhostsWithNoAliveCellGetsNoRay) {
    // Ghosts neither match nor are the dropped special here: no alive cell, and no drawn piece may take it.
    Values().dropSpecialType = BoardItem::Gold;
    Paint(std::vector<std::string>(7, "aG bG cG aG bG cG aG"));
    generator.CheckAliveCell();
    ASSERT_EQ(Board::GPosition(-1, -1), generator.GetAliveCell().cell);
    Srand(5);
    EXPECT_EQ(0, generator.PetSmileRaySkillItem(2));
    EXPECT_TRUE(rays.empty());
    for (int c = 0; c < 7; ++c) EXPECT_NE(BoardItem::Smile, board->GetItem(3, c)->special);
}

TEST_F(RefillTest, AResumedBoardTakesTheRecordersCellsRowByRow) {
    TempHome home;
    Recorder::Create();
    // With three columns, record i goes to row i / 3 and column i % 3: record 3 lands at (1,0).
    Recorder::self->remainValues[Recorder::kGridCol] = 3;
    // kind, a value not read, special, attachment; an unknown special or attachment gives a plain piece.
    Recorder::self->grid = {{1, 9, 0, 0}, {2, 9, 3, 0}, {3, 9, 0, 2}, {4, 9, 1, 0}, {0, 9, 42, 0}, {5, 9, 0, 77}};
    Paint(kSparse);
    generator.RemainBoard();
    // The recorder is a global, so it is removed as soon as the board is filled and no later test
    // meets it. The checks below read the board alone.
    delete Recorder::self;
    Recorder::self = nullptr;
    EXPECT_EQ(1, board->GetItem(0, 0)->kind);
    EXPECT_EQ(BoardItem::Bomb, board->GetItem(0, 1)->special);
    EXPECT_EQ(2, board->GetItem(0, 1)->kind);
    EXPECT_EQ(BoardItem::Coin, board->GetItem(0, 2)->attach);
    EXPECT_EQ(4, board->GetItem(1, 0)->kind);
    EXPECT_EQ(BoardItem::Smile, board->GetItem(1, 0)->special);
    EXPECT_EQ(BoardItem::Plain, board->GetItem(1, 1)->special);
    EXPECT_EQ(BoardItem::None, board->GetItem(1, 2)->attach);
    EXPECT_EQ(5, board->GetItem(1, 2)->kind);
    // Cells past the record keep their pieces.
    EXPECT_EQ(kSparse[0][6], 'a' + board->GetItem(0, 3)->kind);
    EXPECT_EQ(0, board->GetItem(2, 0)->kind - ('e' - 'a'));
}

}  // namespace
}  // namespace VeyGame
