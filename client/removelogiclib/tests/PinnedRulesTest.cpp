// Rules that a replay of the rules' own play cannot pin, checked against what they are meant to
// do: how pieces fall sideways, slide, pass portals and stop on an exit; which possible move the
// search offers first; which swaps and special cells are accepted; and that a board left without
// a move is rearranged and play goes on.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RemoveLogic/Compute/PuzzleCompute.h"
#include "RemoveLogic/GameData/PuzzleGameData.h"
#include "RemoveLogic/GameData/RecordOperate.h"
#include "RemoveLogic/PuzzleGameAI.h"
#include "tests/FacadeStageSupport.h"
#include "tests/LevelBoardFixture.h"

namespace VeyGame {
namespace test {

namespace {

/// A seed whose draw number `before` + 1 (after `before` draws) is even or odd as asked.
uint32_t SeedWithDraw(int before, bool even) {
    for (uint32_t seed = 1;; ++seed) {
        PuzzleSrand(static_cast<int32_t>(seed));
        for (int i = 0; i < before; ++i) PuzzleRand();
        if ((PuzzleRand() % 2 == 0) == even) return seed;
    }
}

}  // namespace

class PinnedRulesTest : public LevelBoardTest {
protected:
    /// Kinds of the page, one row per line: digits for animals, '.' empty, '-' no cell, '@' and
    /// '&' the two collectables.
    std::string KindPicture() {
        std::string out;
        for (int32_t r = 0; r < mBoard->GetRows(); ++r) {
            for (int32_t c = 0; c < mBoard->GetCols(); ++c) {
                const int32_t kind = Kind(r, c);
                if (c > 0) out += ' ';
                if (kind >= MOVING_ANIMAL_0 && kind <= MOVING_ANIMAL_5) {
                    out += static_cast<char>('0' + kind);
                } else if (kind == MOVING_EMPTY) {
                    out += '.';
                } else if (kind == MOVING_COLLECT_1) {
                    out += '@';
                } else if (kind == MOVING_COLLECT_2) {
                    out += '&';
                } else {
                    out += '-';
                }
            }
            out += '\n';
        }
        return out;
    }
};

// One drop of a three-row board without spawners: one draw per row, then the draw that picks the
// side-fall order (even: right side first, odd: left side first).
TEST_F(PinnedRulesTest, DropsFallSidewaysSlidePassPortalsAndStopOnAnExit) {
    struct Case {
        const char* what;
        std::vector<std::string> board;
        const char* afterEvenDraw;
        const char* afterOddDraw;
    };
    const Case cases[] = {
        // Two pieces could fall into the one free cell; the walk's side decides which.
        {"side-fall order", {"1 # 3", "0+k1 . 0+k1", "4 5 4"}, "1 - .\n- 3 -\n4 5 4\n", ". - 3\n- 1 -\n4 5 4\n"},
        // A piece held up from below falls to its lower left before its lower right.
        {"side fall left before right",
         {"# 2 #", ". 0+k1 .", "4 5 4"},
         "- . -\n2 - .\n4 5 4\n",
         "- . -\n2 - .\n4 5 4\n"},
        // A collectable above a hole slides to its lower right before its lower left, once.
        {"collectable slide right before left",
         {". @1 .", ". # .", "4 5 4"},
         ". . .\n. - @\n4 5 4\n",
         ". . .\n. - @\n4 5 4\n"},
        // A piece on a portal entrance goes on from the linked cell.
        {"portal", {"1+q3,3 2 3", "4 0+k1 0+k1", "5 0 ."}, ". 2 3\n4 - -\n5 0 1\n", ". 2 3\n4 - -\n5 0 1\n"},
        // A collectable landing on its exit stops there, and the whole drop ends: no side fall.
        {"collect exit", {"@1 # 2", ".+e . 0+k1", ". 5 3"}, ". - 2\n@ . -\n. 5 3\n", ". - 2\n@ . -\n. 5 3\n"},
    };
    for (const Case& c : cases) {
        for (bool even : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (even ? ", even draw" : ", odd draw"));
            Build(c.board);
            PuzzleSrand(static_cast<int32_t>(SeedWithDraw(mBoard->GetRows(), even)));
            mResolver.DoDrop(mBoard->GetRows(), DROP_WAY_DOWN);
            EXPECT_EQ(KindPicture(), even ? c.afterEvenDraw : c.afterOddDraw);
        }
    }
}

// The drops of a soda board leave the board, the hairballs and the draws as the two drops one
// after the other do: a portal in each region, a hairball carried down in the first and spawners
// of both kinds.
TEST_F(PinnedRulesTest, SodaDropsAsTheTwoDropsInTurn) {
    const std::vector<std::string> picture = {"1+m 2+f 3+q4,3", ". 4 .", "5+f . 0+q5,2", ". 1 .", "2 .+m ."};
    std::string before;
    std::string pictures[2];
    std::vector<int32_t> hairballs[2];
    int32_t nextDraw[2] = {0, 0};
    for (int run = 0; run < 2; ++run) {
        Build(picture);
        mBoard->GetPuzzleStaticLayer()->AddItemType(2, 0, STATIC_DROP_POINT_IN_SODA, false, true);
        PuzzleSrand(99);
        before = KindPicture();
        if (run == 0) {
            mResolver.DoSodaDrops(2);
        } else {
            mResolver.DoDrop(2, DROP_WAY_DOWN);
            mResolver.DoDrop(2, DROP_WAY_UP);
        }
        pictures[run] = KindPicture();
        for (int32_t r = 0; r < mBoard->GetRows(); ++r) {
            for (int32_t c = 0; c < mBoard->GetCols(); ++c) hairballs[run].push_back(Has(r, c, STATIC_MAOQIU_1));
        }
        nextDraw[run] = PuzzleRand();
    }
    EXPECT_EQ(pictures[0], pictures[1]);
    EXPECT_EQ(hairballs[0], hairballs[1]);
    EXPECT_EQ(nextDraw[0], nextDraw[1]);
    EXPECT_NE(pictures[0], before) << "nothing fell";
}

// A drop keeps what it found of the spawners and portals from one drop to the next; a portal set
// between two drops is still taken by the second.
TEST_F(PinnedRulesTest, APortalSetBetweenTwoDropsIsTaken) {
    Build({"1 2 3", "4 0+k1 0+k1", "5 0 ."});
    mResolver.DoDrop(mBoard->GetRows(), DROP_WAY_DOWN);
    ASSERT_EQ(KindPicture(), "1 2 3\n4 - -\n5 0 .\n") << "nothing can fall without the portal";
    Statics()->AddItemType(0, 0, STATIC_CHONGDONG_1, false, true);
    Statics()->SetRealItemAttachData(0, 0, STATIC_CHONGDONG_1, 2, 2, 0);
    mResolver.DoDrop(mBoard->GetRows(), DROP_WAY_DOWN);
    EXPECT_EQ(KindPicture(), ". 2 3\n4 - -\n5 0 1\n");
}

// The search offers the top-left cell's plain line before the special pair at the same cell.
TEST_F(PinnedRulesTest, PossibleMovePrefersAPlainLineOverASpecialPair) {
    Build({"1v 2 1 1", "3x 4 5 0", "5 0 4 2"});
    std::vector<GridPosition> pair;
    std::vector<GridPosition> line;
    ASSERT_TRUE(mResolver.FindActiveItem(pair, &line));
    ASSERT_EQ(pair.size(), 2u);
    EXPECT_EQ(pair[0], GridPosition(0, 0));
    EXPECT_EQ(pair[1], GridPosition(0, 1));
}

// Gas swapped with a collectable is no combination and makes no line: refused.
TEST_F(PinnedRulesTest, GasSwappedWithACollectableIsRefused) {
    Build({"G @1 3", "4 5 0", "1 2 4"});
    EXPECT_EQ(mResolver.Exchange(0, 0, 0, 1), EXCHANGE_NO_MATCH);
    EXPECT_EQ(Kind(0, 0), MOVING_GAS);
    EXPECT_EQ(Kind(0, 1), MOVING_COLLECT_1);
    // Gas with a plain piece is a combination.
    EXPECT_EQ(mResolver.Exchange(0, 0, 1, 0), EXCHANGE_GAS);
}

// A new special goes on a plain member of its group, never on a special one, while one is left.
TEST_F(PinnedRulesTest, NewSpecialCellSkipsSpecialMembers) {
    Build({"1v 1x 1 1h", "4 5 0 2", "5 0 4 3"});
    const std::vector<GridPosition> group = {GridPosition(0, 0), GridPosition(0, 1), GridPosition(0, 2),
                                             GridPosition(0, 3)};
    for (int32_t seed = 1; seed <= 20; ++seed) {
        PuzzleSrand(seed);
        const PuzzleMovingItemData* chosen = mController.TryFindNoSpeicalItemData(0, 0, group);
        ASSERT_NE(chosen, nullptr);
        EXPECT_EQ(chosen->mAttr, ATTR_NORMAL) << "seed " << seed;
        EXPECT_EQ(GridPosition(chosen->mRow, chosen->mCol), GridPosition(0, 2));
    }
}

// A move that leaves no possible move: the board is rearranged, a move exists again and the
// stage goes on instead of ending.
class PinnedFacadeTest : public FacadeTest {};

TEST_F(PinnedFacadeTest, ABoardLeftWithoutAMoveIsRearrangedAndPlayGoesOn) {
    // One row of fixed pieces, the rest holes, no spawner.
    std::string text =
        "VER|1.0\nGRID|9|9\nANIMALCOUNT|6\nLEVEL|0|10\nPASS|(5,100000)\nSCORE|100000|200000|300000\n"
        "BOARDTYPE|0|0\nROW1|(0)|(0)|(1)|(0)|(2)|(3)|(4)|(5)|(2)\n";
    for (int r = 2; r <= 9; ++r) text += "ROW" + std::to_string(r) + "|(B)|(B)|(B)|(B)|(B)|(B)|(B)|(B)|(B)\n";
    LoadText(text);
    PuzzleGameAI ai;
    ASSERT_TRUE(Start(ai, 12345));

    // Swapping the 1 and the 0 lines up three 0s; what is left (1 2 3 4 5 2) holds no move.
    ASSERT_EQ(ai.RunOneSlideStep(GridPosition(0, 2), GridPosition(0, 3)), EXCHANGE_MATCH);
    ai.CycleRunRemoveLogicMachine(0);
    EXPECT_EQ(ai.GetGameState(), GAME_STATE_RESUMED);
    EXPECT_EQ(ai.GetResolveState(), RESOLVE_STATE_IDLE);
    std::vector<GridPosition> pair;
    std::vector<GridPosition> line;
    ASSERT_TRUE(ai.GetPuzzleChessResolver()->FindActiveItem(pair, &line));
    const int32_t result = ai.RunOneSlideStep(pair[0], pair[1]);
    EXPECT_EQ(result, EXCHANGE_MATCH);
    EXPECT_EQ(PuzzleCompute::GetInstance()->GetRemainStep(), 8);
}

}  // namespace test
}  // namespace VeyGame
