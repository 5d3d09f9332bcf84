/*
 * Runs whole stages through PuzzleGameAI and inspects the board afterwards, covering
 * rearrangement, the arrival of soda bottles and the page move of a digger stage. Each test loads
 * a stage text, starts the game with a fixed seed so that the run repeats, acts through the
 * player-facing calls and then reads the board, model, resolver or generator. Stage loading, hint
 * play and event lookup come from the shared FacadeTest support.
 */
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "AnimationBatch/AnimationBatchManager.h"
#include "RemoveLogic/Generate/PuzzleChessGenerator.h"
#include "RemoveLogic/PuzzleBoard/PuzzleBoard.h"
#include "RemoveLogic/PuzzleBoard/PuzzleBoardController.h"
#include "RemoveLogic/PuzzleBoard/PuzzleBoardModel.h"
#include "RemoveLogic/PuzzleGameAI.h"
#include "RemoveLogic/Resolver/PuzzleChessResolver.h"
#include "tests/FacadeStageSupport.h"

namespace VeyGame {
namespace test {

namespace {

// Counts the two waves and the hurricane as line specials; any other attribute gives false.
bool IsLineSpecial(int32_t attr) {
    return attr == ATTR_VERTICAL_WAVE || attr == ATTR_HORIZONTAL_WAVE || attr == ATTR_HURRICANE;
}

// A file that cannot be opened yields an empty string, not an error, so the caller has to check
// the text before using it.
std::string ReadStage(const std::string& name) {
    std::ifstream in(TestDataPath(name), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

int CountAttr(PuzzleGameAI& ai, int32_t attr) {
    int count = 0;
    PuzzleBoard* board = ai.GetPuzzleBoard();
    for (int32_t r = 0; r < board->GetRows(); ++r) {
        for (int32_t c = 0; c < board->GetCols(); ++c) count += board->GetMovingItemAttr(r, c) == attr ? 1 : 0;
    }
    return count;
}

}  // namespace

class RefillAndPageFacadeTest : public FacadeTest {};

TEST_F(RefillAndPageFacadeTest, RearrangementKeepsSpecialsOutOfThePreparedLineOrSetsTwoSideBySide) {
    const StageCells specials = {{{2, 3}, "(1,1)"}, {{5, 6}, "(3,2)"}, {{7, 1}, "(0,3)"}, {{4, 4}, "(2,1)"}};
    int withBlock = 0;
    int withoutBlock = 0;
    // One seed exercises just one outcome of the refill, so thirty are tried and both outcomes are
    // counted.
    for (int32_t seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(seed);
        // The framework runs SetUp once per test, so the loop calls it again to give each seed a
        // fresh fixture.
        SetUp();
        LoadText(NineByNineStage(20, 10000000, specials));
        PuzzleGameAI ai;
        ASSERT_TRUE(Start(ai, seed));
        // Keyed by kind and attribute with a count, not by position. Specials may therefore move
        // freely, but a lost, added or recoloured one makes the maps differ.
        std::map<std::pair<int32_t, int32_t>, int> before;
        PuzzleBoard* board = ai.GetPuzzleBoard();
        for (int32_t r = 0; r < 9; ++r) {
            for (int32_t c = 0; c < 9; ++c) {
                if (IsLineSpecial(board->GetMovingItemAttr(r, c))) {
                    ++before[std::make_pair(board->GetMovingItemType(r, c), board->GetMovingItemAttr(r, c))];
                }
            }
        }
        ASSERT_EQ(ai.UserRerrangeItem(), 1);

        std::map<std::pair<int32_t, int32_t>, int> after;
        std::vector<GridPosition> found;
        for (int32_t r = 0; r < 9; ++r) {
            for (int32_t c = 0; c < 9; ++c) {
                const int32_t kind = board->GetMovingItemType(r, c);
                const int32_t attr = board->GetMovingItemAttr(r, c);
                // No cell may already belong to a finished line after the rearrangement, while
                // FindActiveItem below must still find a possible move.
                EXPECT_FALSE(ai.GetPuzzleBoardControl()->CheckJoin(r, c, kind)) << "a line at " << r << ',' << c;
                if (IsLineSpecial(attr)) {
                    ++after[std::make_pair(kind, attr)];
                    found.emplace_back(r, c);
                }
            }
        }
        EXPECT_EQ(after, before) << "specials move but are neither made nor lost";
        std::vector<GridPosition> pair;
        std::vector<GridPosition> line;
        EXPECT_TRUE(ai.GetPuzzleChessResolver()->FindActiveItem(pair, &line));

        const std::vector<Puzzle3EraseBlock>& block = ai.GetPuzzleChessGenerator()->GetSavedBlock();
        // Three saved cells mean the generator prepared a line. Any other size is taken as the
        // second way, in which two specials must be neighbours.
        if (block.size() == 3) {
            ++withBlock;
            // No special of the block's kind waits at either end of the prepared line.
            const bool horizontal = block[0].mRow == block[2].mRow;
            // The ends are the cells just outside the line, with the block read in ascending
            // order. A horizontal block at (4,2), (4,3), (4,4) gives (4,1) and (4,5); a vertical
            // one steps along the rows instead.
            const GridPosition ends[2] = {horizontal ? GridPosition(block[0].mRow, block[0].mCol - 1)
                                                     : GridPosition(block[0].mRow - 1, block[0].mCol),
                                          horizontal ? GridPosition(block[2].mRow, block[2].mCol + 1)
                                                     : GridPosition(block[2].mRow + 1, block[2].mCol)};
            const int32_t kinds[2] = {block[0].mKind, block[2].mKind};
            for (int e = 0; e < 2; ++e) {
                // A line touching the border has an end off the nine by nine board, and there is
                // no cell to read there.
                if (ends[e].mRow < 0 || ends[e].mCol < 0 || ends[e].mRow >= 9 || ends[e].mCol >= 9) continue;
                const bool sameKindSpecial = board->GetMovingItemType(ends[e].mRow, ends[e].mCol) == kinds[e] &&
                                             IsLineSpecial(board->GetMovingItemAttr(ends[e].mRow, ends[e].mCol));
                EXPECT_FALSE(sameKindSpecial) << "end " << e;
            }
        } else {
            ++withoutBlock;
            bool sideBySide = false;
            for (std::size_t i = 0; i < found.size(); ++i) {
                // Starting k at i + 1 visits each pair once. Neighbours differ by one in a single
                // direction: (2,3) and (3,3) count, the diagonal (2,3) and (3,4) does not.
                for (std::size_t k = i + 1; k < found.size(); ++k) {
                    const int dr = found[i].mRow - found[k].mRow;
                    const int dc = found[i].mCol - found[k].mCol;
                    sideBySide |= (dr == 0 && (dc == 1 || dc == -1)) || (dc == 0 && (dr == 1 || dr == -1));
                }
            }
            EXPECT_TRUE(sideBySide);
        }
    }
    // The seeds cover both ways of the refill.
    EXPECT_GT(withBlock, 0);
    // Without these two counts the test could pass while one branch above never ran.
    EXPECT_GT(withoutBlock, 0);
}

TEST_F(RefillAndPageFacadeTest, SodaBottleComesWithTheSecondSwapAndOnlyOneAtATime) {
    std::string text = ReadStage("soda_stage.txt");
    const std::size_t bottle = text.find("(0,7)");
    // Also catches a stage file that could not be read, since the empty text contains no such
    // cell.
    ASSERT_NE(bottle, std::string::npos);
    // Both strings are five characters long, so the rest of the stage text keeps its place. The
    // zero count after the start confirms that the board begins without a bottle.
    text.replace(bottle, 5, "(A,0)");
    LoadText(text);
    PuzzleGameAI ai;
    ASSERT_TRUE(Start(ai, 606));
    ASSERT_EQ(CountAttr(ai, ATTR_SODA_BOTTLE), 0);
    std::vector<int> bottles;
    // A finished game or a pending fail offer ends the play early, so fewer than twelve moves may
    // be made.
    for (int move = 0; move < 12 && ai.GetGameState() != GAME_STATE_WON && ai.GetGameState() != GAME_STATE_LOST;
         ++move) {
        if (ai.GetGameState() == GAME_STATE_FAIL_OFFER) break;
        // The limit of one bottle is checked in the callback handed to PlayHint and again once the
        // move has returned.
        ASSERT_EQ(PlayHint(ai, [&] { EXPECT_LE(CountAttr(ai, ATTR_SODA_BOTTLE), 1); }), EXCHANGE_MATCH);
        bottles.push_back(CountAttr(ai, ATTR_SODA_BOTTLE));
        EXPECT_LE(bottles.back(), 1);
    }
    // Stops here when fewer than two moves were played, because the checks below index the first
    // two entries.
    ASSERT_GE(bottles.size(), 2u);
    EXPECT_EQ(bottles[0], 0) << "the first swap makes no bottle";
    EXPECT_EQ(bottles[1], 1) << "the second swap's drops make one";
}

TEST_F(RefillAndPageFacadeTest, ADiggerBombGoingOffMovesThePageDown) {
    LoadStage("digger_stage.txt");
    PuzzleGameAI ai;
    ASSERT_TRUE(Start(ai, 97));
    PuzzleBoardModel* model = ai.GetPuzzleBoardModel();
    const int32_t start = model->GetStartRow();
    ASSERT_EQ(start, 0);
    // A vertical wave above the bomb of the first page, set off by the hammer, reaches it.
    const int32_t batch = ai.GetAnimationBatchManager()->DestoryAllActiveItemBigAnimationBatch();
    // The wave is placed at (5,4) under its own animation batch, and the next call must hit the
    // same cell to set it off.
    ASSERT_EQ(ai.UserSpeicalItem(batch, 5, 4, ATTR_VERTICAL_WAVE), 1);
    ASSERT_EQ(ai.UserDisappearItem(5, 4), 1);
    bool pageShown = false;
    bool pageMoved = false;
    int guard = 0;
    // Steps the machine until it reports a non-zero result. The guard turns an endless cascade
    // into a failed idle check instead of a hang. The cycle that ends the loop is not sampled, so
    // both page signals have to appear in an earlier one.
    while (ai.CycleRunRemoveLogicMachine(1) == 0 && ++guard < 100) {
        // Signals are gathered with |= because they may show up in different cycles.
        pageShown |= HasUIEvent(ai, UI_EVENT_SODA_PAGE);
        pageMoved |= !Points(ai, POINT_PAGE_MOVE).empty();
    }
    EXPECT_TRUE(pageShown);
    EXPECT_TRUE(pageMoved);
    EXPECT_GT(model->GetStartRow(), start);
    EXPECT_EQ(ai.GetResolveState(), RESOLVE_STATE_IDLE);
    EXPECT_TRUE(NoHoleLeft(ai)) << BoardText(ai);
    // The new page plays on.
    EXPECT_EQ(PlayHint(ai), EXCHANGE_MATCH);
}

}  // namespace test
}  // namespace VeyGame
