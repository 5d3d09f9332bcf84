/*
 * These tests run the level tools (hammer, free swap, special maker, rollback and three extra
 * steps) through PuzzleGameAI on a real 9 x 9 stage. StartTools loads and starts that stage and
 * empties the animation list, so what Points finds afterwards comes from the moves and tools a
 * test plays. A tool is first asked about with a JudgeCanUser... call where it has one, then used
 * with its User... call, which returns 1 when it acts and 0 when it refuses. Hammer and free swap
 * leave the state machine in RESOLVE_STATE_CRUSH_DROP, so the test must run
 * CycleRunRemoveLogicMachine before the board is settled.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AnimationBatch/AnimationBatchManager.h"
#include "RemoveLogic/Compute/PuzzleCompute.h"
#include "RemoveLogic/LayerData/PuzzleStaticLayer.h"
#include "RemoveLogic/PuzzleBoard/PuzzleBoard.h"
#include "RemoveLogic/PuzzleBoard/PuzzleBoardController.h"
#include "RemoveLogic/PuzzleGameAI.h"
#include "tests/FacadeStageSupport.h"

namespace VeyGame {
namespace test {

namespace {

/// One of every tool target, apart from each other on a random 9 x 9 board.
const StageCells& ToolCells() {
    // The test tables below name these cells by number, so moving an entry here means changing
    // their rows and columns too. Cell (4, 4) is left out on purpose of the tables: they use it as
    // the plain piece.
    static const StageCells cells = {
        {{2, 2}, "(N)"},       // candy pot
        {{2, 6}, "(S,1)"},     // little mushroom
        {{3, 7}, "(S,0,30)"},  // mushroom of 30 hit points
        {{7, 4}, "(S,0,10)"},  // mushroom of 10 hit points
        {{6, 1}, "(E,1)"},     // box of two layers
        {{6, 7}, "(E,0)"},     // box of one layer
        {{5, 2}, "(A,0)(D)"},  // caged animal
        {{8, 0}, "(2,8,3)"},   // step bonus of 3
        {{8, 8}, "(1,7)"},     // soda bottle
        {{4, 8}, "(B)"},       // hole
    };
    return cells;
}

// The layer's item type is a set of bits, so one cell can carry several static types at once and
// each is tested by masking its own bit.
bool HasStatic(PuzzleGameAI& ai, int32_t row, int32_t col, int32_t type) {
    return (ai.GetPuzzleBoard()->GetPuzzleStaticLayer()->GetItemType(row, col) & StaticBit(type)) != 0;
}

}  // namespace

// Fixture for the tool tests. Each test creates its own PuzzleGameAI and hands it to StartTools
// before anything else, because the cells in the tables exist only after that stage is loaded.
class LevelToolsTest : public FacadeTest {
protected:
    /// A started tool stage: 20 steps and a target no play reaches.
    void StartTools(PuzzleGameAI& ai) {
        // The unreachable target keeps a lucky cascade from completing the stage in the middle of
        // a check.
        LoadText(NineByNineStage(20, 10000000, ToolCells()));
        ASSERT_TRUE(Start(ai, 4711));
        // Starting a stage may leave batches behind; without this, the checks for an empty list or
        // for exactly one change would count them as the tool's work.
        ai.GetAnimationBatchManager()->ClearAnimationBatch();
    }
};

// Runs the same sequence for each target: judge, hammer, check the direct effect, let the state
// machine finish, then check what holds for all targets. The direct effect has to be read before
// the machine runs, since falling pieces may change the board afterwards.
TEST_F(LevelToolsTest, HammerHitsEachKindOfTarget) {
    struct Case {
        const char* name;
        int32_t row;
        int32_t col;
        std::function<void(PuzzleGameAI&)> check;  // right after the hammer, before the state machine
    };
    const std::vector<Case> cases = {
        {"plain piece", 4, 4,
         [](PuzzleGameAI& ai) {
             // The list may hold bomb points of other cells as well, so one point at (4, 4) is
             // enough.
             bool exploded = false;
             for (const OnePointAnimation& p : Points(ai, POINT_BOMB))
                 exploded |= p.mBomb.mRow == 4 && p.mBomb.mCol == 4;
             EXPECT_TRUE(exploded);
         }},
        {"candy pot", 2, 2,
         [](PuzzleGameAI& ai) {
             // The hammer point goes to a hammer batch of its own, and the pot pours.
             bool hammerBatch = false;
             for (const OneAnimationBatch& batch : ai.GetAnimationBatchManager()->GetBatches()) {
                 if (batch.mType != BATCH_HAMMER) continue;
                 for (const OnePointAnimation& p : batch.mPoints) hammerBatch |= p.mType == POINT_HAMMER_DOWN;
             }
             EXPECT_TRUE(hammerBatch);
             EXPECT_FALSE(ai.GetPuzzleBoard()->GetWaterVec().empty());
         }},
        {"box of two layers", 6, 1,
         [](PuzzleGameAI& ai) {
             // One blow takes one layer: the two-layer bit goes and the one-layer bit takes its
             // place, so the box still stands.
             EXPECT_FALSE(HasStatic(ai, 6, 1, STATIC_BOX_TWO));
             EXPECT_TRUE(HasStatic(ai, 6, 1, STATIC_BOX));
         }},
        {"box of one layer", 6, 7, [](PuzzleGameAI& ai) { EXPECT_FALSE(HasStatic(ai, 6, 7, STATIC_BOX)); }},
        {"mushroom of 30", 3, 7,
         [](PuzzleGameAI& ai) {
             // The data pointer is checked first because the next line reads through it. The
             // hammer takes 10 hit points: 30 - 10 = 20 keeps this mushroom, while the one of 10
             // reaches 0 and is gone before the state machine runs.
             ASSERT_NE(ai.GetPuzzleBoard()->GetAttachData(3, 7), nullptr);
             EXPECT_EQ(ai.GetPuzzleBoard()->GetAttachData(3, 7)->mHitPointsLeft, 20);
             EXPECT_TRUE(HasStatic(ai, 3, 7, STATIC_MUSHROOM));
         }},
        {"mushroom of 10", 7, 4, [](PuzzleGameAI& ai) { EXPECT_FALSE(HasStatic(ai, 7, 4, STATIC_MUSHROOM)); }},
        {"little mushroom", 2, 6, [](PuzzleGameAI& ai) { EXPECT_FALSE(HasStatic(ai, 2, 6, STATIC_LITTLE_MUSHROOM)); }},
        {"caged animal", 5, 2, [](PuzzleGameAI& ai) { EXPECT_FALSE(HasStatic(ai, 5, 2, STATIC_CAGE)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Repeats the fixture's setup, which gtest has already run once before the body, so that
        // no case starts from the state the previous one left.
        SetUp();
        PuzzleGameAI ai;
        StartTools(ai);
        const int32_t steps = Compute()->GetRemainStep();
        // The pot's hammer batch is a child of the last batch of the list, so the list holds one.
        ai.GetAnimationBatchManager()->GenerateStepChangeAnimation(steps);
        ASSERT_TRUE(ai.JudgeCanUserDisappearItem(c.row, c.col));
        ASSERT_EQ(ai.UserDisappearItem(c.row, c.col), 1);
        bool hammered = false;
        // The hammer point may sit in different batches depending on the target, so it is looked
        // up by its cell across the whole list.
        for (const OnePointAnimation& p : Points(ai, POINT_HAMMER_DOWN)) {
            hammered |= p.mHammerDown.mRow == c.row && p.mHammerDown.mCol == c.col;
        }
        EXPECT_TRUE(hammered);
        EXPECT_EQ(ai.GetResolveState(), RESOLVE_STATE_CRUSH_DROP);
        c.check(ai);
        // With argument 0 the call returns 1 once the machine is back at idle; the hole check is
        // meaningful only from here on.
        EXPECT_EQ(ai.CycleRunRemoveLogicMachine(0), 1);
        EXPECT_EQ(ai.GetResolveState(), RESOLVE_STATE_IDLE);
        EXPECT_EQ(Compute()->GetRemainStep(), steps) << "a tool costs no step";
        EXPECT_FALSE(ai.GetPuzzleBoard()->CanRollBack());
        EXPECT_TRUE(NoHoleLeft(ai)) << BoardText(ai);
    }
}

// Asks all three tools about each cell but uses only the ones that must refuse, because an
// accepted tool would change the board the later cells are judged on. Board text, batch list and
// state are compared once at the end, so a trace left by any refusal shows up there.
TEST_F(LevelToolsTest, RefusedToolTargetsRecordNothing) {
    PuzzleGameAI ai;
    StartTools(ai);
    struct Cell {
        int32_t row;
        int32_t col;
        bool hammer;
        bool swap;
        bool special;
    };
    // The first three cells lie one step outside the board, whose rows and columns run from 0 to
    // 8.
    const Cell cells[] = {
        {-1, 0, false, false, false}, {0, 9, false, false, false},
        {9, 0, false, false, false},  {4, 8, false, false, false},  // hole
        {5, 2, true, false, false},  // caged animal: the hammer frees it, the other tools refuse it
        {8, 8, true, true, false},   // soda bottle: no special is made of it
        {6, 1, true, false, false},  // box
    };
    const std::string board = BoardText(ai);
    for (const Cell& c : cells) {
        SCOPED_TRACE(testing::Message() << c.row << ',' << c.col);
        EXPECT_EQ(ai.JudgeCanUserDisappearItem(c.row, c.col), c.hammer);
        EXPECT_EQ(ai.JudgeCanUserChangeItem(c.row, c.col), c.swap);
        EXPECT_EQ(ai.JudgeCanUserSpecialItem(c.row, c.col), c.special);
        if (!c.hammer) {
            EXPECT_EQ(ai.UserDisappearItem(c.row, c.col), 0);
        }
        if (!c.special) {
            EXPECT_EQ(ai.UserSpeicalItem(0, c.row, c.col, ATTR_HURRICANE), 0);
        }
    }
    EXPECT_TRUE(ai.GetAnimationBatchManager()->GetBatches().empty());
    EXPECT_EQ(BoardText(ai), board);
    EXPECT_EQ(ai.GetResolveState(), RESOLVE_STATE_IDLE);
}

// Searches the board for a neighbouring pair that can be swapped by the tool but not by a normal
// move, then follows that pair through the crush round and on to idle.
TEST_F(LevelToolsTest, FreeSwapOfTwoPiecesWithoutALineSwapsThemAndLetsNothingFall) {
    PuzzleGameAI ai;
    StartTools(ai);
    PuzzleBoard* board = ai.GetPuzzleBoard();
    for (int32_t r = 1; r < 9; ++r) {
        for (int32_t c = 0; c + 1 < 9; ++c) {
            if (!ai.JudgeCanUserChangeItem(r, c) || !ai.JudgeCanUserChangeItem(r, c + 1)) continue;
            // Two pieces of the same kind would look the same after the swap, so the checks below
            // could not tell whether it happened.
            if (board->GetMovingItemType(r, c) == board->GetMovingItemType(r, c + 1)) continue;
            // A pair that would form a line is skipped, because its crush would empty cells and
            // let pieces fall.
            if (ai.GetPuzzleBoardControl()->CanExchange(r, c, r, c + 1)) continue;
            const int32_t left = board->GetMovingItemType(r, c);
            const int32_t right = board->GetMovingItemType(r, c + 1);
            const int32_t steps = Compute()->GetRemainStep();
            ASSERT_EQ(ai.UserChangeItem(r, c, r, c + 1), 1);
            EXPECT_EQ(board->GetMovingItemType(r, c), right);
            EXPECT_EQ(board->GetMovingItemType(r, c + 1), left);
            EXPECT_EQ(ai.GetResolveState(), RESOLVE_STATE_CRUSH_DROP);
            EXPECT_FALSE(Points(ai, POINT_EXCHANGE).empty());
            // The crush round after the swap lets nothing fall.
            EXPECT_EQ(ai.CycleRunRemoveLogicMachine(1), 0);
            EXPECT_TRUE(Points(ai, POINT_DROP).empty());
            EXPECT_EQ(board->GetMovingItemType(r, c), right);
            EXPECT_EQ(board->GetMovingItemType(r, c + 1), left);
            // The kinds are read once more after the machine has finished, which shows that the
            // swap is not undone for want of a line.
            EXPECT_EQ(ai.CycleRunRemoveLogicMachine(0), 1);
            EXPECT_EQ(Compute()->GetRemainStep(), steps);
            EXPECT_EQ(board->GetMovingItemType(r, c), right);
            // One pair is enough; the failure below is reached only when the whole scan finds
            // none.
            return;
        }
    }
    FAIL() << "no pair without a line on the board";
}

// The tool changes the attribute and keeps the kind. On a step bonus it also pays out the bonus:
// with 20 steps left and a bonus of 3, the count becomes 23.
TEST_F(LevelToolsTest, SpecialMakerSetsTheAttributeAndCashesABonusPiece) {
    struct Case {
        const char* name;
        int32_t row;
        int32_t col;
        int32_t attr;
        int32_t extraSteps;
    };
    const Case cases[] = {
        {"plain piece", 4, 4, ATTR_HURRICANE, 0},
        {"step bonus", 8, 0, ATTR_VERTICAL_WAVE, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        PuzzleGameAI ai;
        StartTools(ai);
        PuzzleBoard* board = ai.GetPuzzleBoard();
        const int32_t kind = board->GetMovingItemType(c.row, c.col);
        const int32_t oldAttr = board->GetMovingItemAttr(c.row, c.col);
        const int32_t steps = Compute()->GetRemainStep();
        ASSERT_TRUE(ai.JudgeCanUserSpecialItem(c.row, c.col));
        // UserSpeicalItem takes a batch index as its first argument, so the manager has to provide
        // one before the call.
        const int32_t batch = ai.GetAnimationBatchManager()->DestoryAllActiveItemBigAnimationBatch();
        ASSERT_EQ(ai.UserSpeicalItem(batch, c.row, c.col, c.attr), 1);
        EXPECT_EQ(board->GetMovingItemType(c.row, c.col), kind);
        EXPECT_EQ(board->GetMovingItemAttr(c.row, c.col), c.attr);
        EXPECT_EQ(Compute()->GetRemainStep(), steps + c.extraSteps);
        const std::vector<OnePointAnimation> changes = Points(ai, POINT_MOVING_CHANGE);
        // Fixes the number of changes before the first one is read by index.
        ASSERT_EQ(changes.size(), 1u);
        EXPECT_EQ(changes[0].mMoving.mOldAttr, oldAttr);
        EXPECT_EQ(changes[0].mMoving.mNewAttr, c.attr);
        EXPECT_EQ(changes[0].mMoving.mNewType, kind);
        EXPECT_EQ(ai.GetResolveState(), RESOLVE_STATE_IDLE) << "the special maker leaves the state machine alone";
    }
}

// Takes board, score and steps before a move, plays it, rolls it back and compares all three.
TEST_F(LevelToolsTest, RollbackRestoresBoardScoreAndSteps) {
    PuzzleGameAI ai;
    StartTools(ai);
    EXPECT_EQ(ai.UserRollBackItem(), 0) << "nothing to roll back before the first move";
    const std::string board = BoardText(ai);
    const int32_t score = Compute()->GetScore();
    const int32_t steps = Compute()->GetRemainStep();
    ASSERT_EQ(PlayHint(ai), EXCHANGE_MATCH);
    ASSERT_TRUE(ai.GetPuzzleBoard()->CanRollBack());
    // The move must really have changed score and steps; otherwise the comparisons after the
    // rollback would hold without anything being restored.
    ASSERT_NE(Compute()->GetScore(), score);
    ASSERT_EQ(Compute()->GetRemainStep(), steps - 1);
    // Drops the batches of the move, so the event and the redrawn cells found below belong to the
    // rollback.
    ai.GetAnimationBatchManager()->ClearAnimationBatch();

    ASSERT_EQ(ai.UserRollBackItem(), 1);
    EXPECT_EQ(BoardText(ai), board);
    EXPECT_EQ(Compute()->GetScore(), score);
    EXPECT_EQ(Compute()->GetRemainStep(), steps);
    EXPECT_EQ(ai.GetGameState(), GAME_STATE_RESUMED);
    EXPECT_TRUE(HasUIEvent(ai, UI_EVENT_TOOL_COUNT_CHANGE));
    EXPECT_FALSE(Points(ai, POINT_CELL).empty()) << "the restored board is drawn again";
    EXPECT_EQ(ai.UserRollBackItem(), 0) << "one step back only";
    // The restored board plays on.
    EXPECT_EQ(PlayHint(ai), EXCHANGE_MATCH);
}

TEST_F(LevelToolsTest, ThreeStepsAddToTheStepsAndEndTheRollback) {
    PuzzleGameAI ai;
    StartTools(ai);
    // A move is played first so that there is something to roll back; only then does the later
    // refusal show that the tool ended it. In numbers, 20 steps become 19 with the move and 22
    // with the tool.
    ASSERT_EQ(PlayHint(ai), EXCHANGE_MATCH);
    ASSERT_TRUE(ai.GetPuzzleBoard()->CanRollBack());
    const int32_t steps = Compute()->GetRemainStep();
    ASSERT_EQ(ai.UserThreeStepItem(), 1);
    EXPECT_EQ(Compute()->GetRemainStep(), steps + 3);
    EXPECT_FALSE(ai.GetPuzzleBoard()->CanRollBack());
    EXPECT_EQ(ai.UserRollBackItem(), 0);
    // The batches of the move were not cleared here, so the banner can come first only if the tool
    // emptied the list itself.
    const std::vector<int32_t> events = UIEvents(ai);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events[0], UI_EVENT_THREE_STEP_SHOW) << "the batch list starts afresh with the banner";
    EXPECT_FALSE(Points(ai, POINT_TOOL_STATE).empty());
}

}  // namespace test
}  // namespace VeyGame
