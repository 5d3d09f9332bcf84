/*
 * Drives a PuzzleGameAI through whole stages and checks the states, scores, boards and animation
 * batches that come out. Each case resets the singletons, loads a stage into PuzzleGameData, then
 * calls Start, whose Init builds the board from that data; the order matters because the stage is
 * not passed as an argument. A swap goes through RunOneSlideStep, and CycleRunRemoveLogicMachine
 * is then called until it stops returning 0. PuzzleCompute holds steps, time and score, while
 * RecordOperate collects the moves for the replay test. Fixed seeds make plays repeatable, so two
 * runs can be compared as text.
 */
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AnimationBatch/AnimationBatchManager.h"
#include "RemoveLogic/Common/PuzzleRand.h"
#include "RemoveLogic/Compute/PuzzleCompute.h"
#include "RemoveLogic/GameData/PuzzleGameData.h"
#include "RemoveLogic/GameData/RecordOperate.h"
#include "RemoveLogic/GameData/SecurityFlowUtil.h"
#include "RemoveLogic/LayerData/PuzzleMovingLayer.h"
#include "RemoveLogic/PuzzleBoard/PuzzleBoard.h"
#include "RemoveLogic/PuzzleBoard/PuzzleBoardController.h"
#include "RemoveLogic/PuzzleGameAI.h"
#include "RemoveLogic/Resolver/PuzzleChessResolver.h"
#include "StageConfigText.h"
#include "tests/RulesTestSupport.h"

namespace VeyGame {
namespace test {

namespace {

/// Starts a fresh session and loads a stage given as text or by sample file name.
void LoadStageText(const std::string& text) {
    std::vector<NewBoardConfig> rows;
    std::string error;
    // ASSERT_TRUE works only in a function returning void, hence no result here. A parse error
    // leaves the helper before Apply, so the board data keeps what it held.
    ASSERT_TRUE(StageConfigText::ParseText(text, rows, error)) << error;
    StageConfigText::Apply(rows, PuzzleGameData::GetInstance()->mBoardData);
}

UserStageParamStruct Params() {
    UserStageParamStruct params;
    // Slot i holds 10 + i, so the slots differ from each other. The replay test writes the same
    // numbers into its record file and must change along with this line.
    for (int i = 0; i < SCORE_TABLE_SIZE; ++i) params.mScoreTable[i] = 10 + i;
    return params;
}

/// A text picture of the page: kind and attribute of every cell.
std::string BoardText(PuzzleGameAI& ai) {
    // A cell of kind 2 with attribute 0 prints as "2:0 " and each row ends in a newline. Comparing
    // two of these strings therefore compares the whole board, but not ticks, bonuses or the
    // layers below the pieces.
    std::ostringstream out;
    PuzzleBoard* board = ai.GetPuzzleBoard();
    for (int32_t r = 0; r < board->GetRows(); ++r) {
        for (int32_t c = 0; c < board->GetCols(); ++c) {
            out << board->GetMovingItemType(r, c) << ':' << board->GetMovingItemAttr(r, c) << ' ';
        }
        out << '\n';
    }
    return out.str();
}

/// Kinds and point counts of every batch of the list.
std::string BatchText(PuzzleGameAI& ai) {
    // A batch of type 3 with two points prints as "3/2 ". What the points contain is left out, so
    // two lists with equal text may still differ in positions or kinds.
    std::ostringstream out;
    for (const OneAnimationBatch& batch : ai.GetAnimationBatchManager()->GetBatches()) {
        out << batch.mType << '/' << batch.mPoints.size() << ' ';
    }
    return out.str();
}

bool NoHoleLeft(PuzzleGameAI& ai) {
    PuzzleBoard* board = ai.GetPuzzleBoard();
    for (int32_t r = 0; r < board->GetRows(); ++r) {
        for (int32_t c = 0; c < board->GetCols(); ++c) {
            const int32_t type = board->GetMovingItemType(r, c);
            // Both the emptied and the not yet set kind count as holes. MOVING_NONE passes, so
            // stages with cells that hold no piece can use this check too.
            if (type == MOVING_EMPTY || type == MOVING_UNSET) return false;
        }
    }
    return true;
}

/// A 9 x 9 stage with spawners on the first row, `steps` steps and one score target.
std::string PlainStage(int steps, int target, int animals = 5) {
    const int size = 9;
    std::ostringstream out;
    // The three star scores are one, two and three times the target, computed as int, so a target
    // above about 715 million would overflow.
    out << "VER|1.0\nGRID|" << size << '|' << size << "\nANIMALCOUNT|" << animals << "\nLEVEL|0|" << steps
        << "\nPASS|(5," << target << ")\nSCORE|" << target << '|' << target * 2 << '|' << target * 3
        << "\nBOARDTYPE|0|0\n";
    for (int r = 0; r < size; ++r) {
        out << "ROW" << r + 1;
        // Row labels count from 1 while r counts from 0, so the spawner cells of r == 0 end up in
        // ROW1.
        for (int c = 0; c < size; ++c) out << (r == 0 ? "|(A,0)(F,0)" : "|(A,0)");
        out << '\n';
    }
    return out.str();
}

bool HasUIEvent(PuzzleGameAI& ai, int32_t event) {
    for (const OneAnimationBatch& batch : ai.GetAnimationBatchManager()->GetBatches()) {
        for (const OnePointAnimation& point : batch.mPoints) {
            // The point type is tested before mUIEvent is read, as only UI event points are asked
            // for their event. The search covers the list as it stands now, so events of a whole
            // move need a call after each round.
            if (point.mType == POINT_UI_EVENT && point.mUIEvent.mEvent == event) return true;
        }
    }
    return false;
}

}  // namespace

class PuzzleGameAITest : public ::testing::Test {
protected:
    // GoogleTest runs this once per test. Tests that loop over cases call it again by hand,
    // otherwise score, record and board data of one case would reach the next.
    void SetUp() override {
        RecordOperate* record = RecordOperate::GetInstance();
        record->ClearRecord();
        record->SetDeveloperRecordSwitch(false);
        PuzzleGameData::GetInstance()->Reset();
        PuzzleCompute::Release();
        SecurityFlowUtil::Instance()->init();
    }
    // The record singleton outlives the fixture, so the replay switch and the collected moves are
    // dropped here for whatever test runs next.
    void TearDown() override {
        RecordOperate::GetInstance()->SetDeveloperRecordSwitch(false);
        RecordOperate::GetInstance()->ClearRecord();
    }

    // Needs the stage loaded beforehand. PuzzleCompute is released once more, since any use of it
    // after SetUp would otherwise leave its state to the new game. The result must be checked, as
    // an AI whose Init failed refuses every swap.
    bool Start(PuzzleGameAI& ai, int32_t seed, int32_t headless = 0) {
        UserStageParamStruct params = Params();
        PuzzleCompute::Release();
        return ai.Init(1, 1, false, headless, 0, params, {}, seed, nullptr);
    }

    /// Plays the first possible move; the result of the swap, or -1 without one.
    static int32_t PlayHint(PuzzleGameAI& ai, std::string* batches = nullptr) {
        std::vector<GridPosition> pair;
        std::vector<GridPosition> line;
        // On success pair holds the two cells to swap. The -1 stands apart from the swap results
        // because the callers accept anything from 0 up.
        if (!ai.GetPuzzleChessResolver()->FindActiveItem(pair, &line)) return -1;
        const int32_t result = ai.RunOneSlideStep(pair[0], pair[1]);
        RecordOperate::GetInstance()->insertMoveToVector(OPERATE_SLIDE, pair[0].mRow, pair[0].mCol, pair[1].mRow,
                                                         pair[1].mCol);
        if (result == EXCHANGE_MATCH || result == EXCHANGE_TWO_SPECIALS || result == EXCHANGE_GAS) {
            // The scene asks for one round at a time until the move is over.
            int guard = 0;
            // A return of 0 means more rounds are to come. The guard turns an endless resolve into
            // a failure: at the 1000th zero ++guard gives 1000, the loop ends, and the check below
            // it fails because 1000 is not less than 1000.
            while (ai.CycleRunRemoveLogicMachine(1) == 0 && ++guard < 1000) {
                if (batches) *batches += BatchText(ai) + "|";
            }
            EXPECT_LT(guard, 1000);
        }
        return result;
    }
};

TEST_F(PuzzleGameAITest, SampleStagesPlayToTheirEnd) {
    for (const char* name :
         {"step_stage.txt", "time_stage.txt", "soda_stage.txt", "digger_stage.txt", "soda_digger_stage.txt"}) {
        SCOPED_TRACE(name);
        // Loading comes after the reset, because Reset would wipe a stage loaded before it.
        SetUp();
        LoadStage(name);
        PuzzleGameAI ai;
        ASSERT_TRUE(Start(ai, 4242));
        int moves = 0;
        // Only played swaps count towards the 80. A stage still undecided after them leaves the
        // loop in another state and fails the final check.
        while (moves < 80 && ai.GetGameState() != GAME_STATE_WON && ai.GetGameState() != GAME_STATE_LOST) {
            if (ai.GetGameState() == GAME_STATE_FAIL_OFFER) {
                if (ai.GetPuzzleBoard()->IsTimeLimitGame()) {
                    ai.BuyTimeCallBack(false, 1000.0f, 1);
                } else {
                    // The first failure (count 1) is bought out of, the second (count 2) is
                    // declined, so a step stage sees both answers and still comes to an end.
                    ai.BuyStepCallBack(ai.GetFailCount() < 2, ai.GetFailCount());
                }
                // The answer to an offer can leave resolving to be done. Passing 0 runs it through
                // in one call instead of stopping after each round.
                if (ai.GetResolveState() != RESOLVE_STATE_IDLE && ai.GetResolveState() != RESOLVE_STATE_STOP) {
                    ai.CycleRunRemoveLogicMachine(0);
                }
                continue;
            }
            // No real time passes in the test, so the clock is pushed past its end after 20 swaps
            // and the failure is asked for explicitly. The swap count stays at 20; the next pass
            // then finds the offer, declines it and the stage is lost.
            if (ai.GetPuzzleBoard()->IsTimeLimitGame() && moves == 20) {
                PuzzleCompute::GetInstance()->TimePass(1000.0f);
                std::vector<PassInfo> passes;
                ai.CheckConditionFailed(passes);
                continue;
            }
            ASSERT_GE(PlayHint(ai), 0) << "a settled board always has a move";
            EXPECT_TRUE(NoHoleLeft(ai)) << BoardText(ai);
            ++moves;
        }
        EXPECT_TRUE(ai.GetGameState() == GAME_STATE_WON || ai.GetGameState() == GAME_STATE_LOST) << ai.GetGameState();
    }
}

TEST_F(PuzzleGameAITest, RefusedSwapTouchesNeitherStepsNorBoard) {
    LoadStageText(PlainStage(20, 100000));
    PuzzleGameAI ai;
    ASSERT_TRUE(Start(ai, 99));
    PuzzleBoard* board = ai.GetPuzzleBoard();
    // Looks for the first horizontal pair that may not be exchanged, tests that one and returns. A
    // board without such a pair proves nothing, so it ends in FAIL.
    for (int32_t r = 0; r < 9; ++r) {
        for (int32_t c = 0; c + 1 < 9; ++c) {
            if (ai.GetPuzzleBoardControl()->CanExchange(r, c, r, c + 1)) continue;
            const std::string before = BoardText(ai);
            const int32_t steps = PuzzleCompute::GetInstance()->GetRemainStep();
            EXPECT_EQ(ai.RunOneSlideStep(GridPosition(r, c), GridPosition(r, c + 1)), EXCHANGE_NO_MATCH);
            EXPECT_EQ(PuzzleCompute::GetInstance()->GetRemainStep(), steps);
            EXPECT_EQ(BoardText(ai), before);
            // A refused swap must not leave a state to roll back to, or the rollback tool could be
            // spent on a move that changed nothing.
            EXPECT_FALSE(board->CanRollBack());
            // Only the swap there and back is shown: nothing crushes or falls.
            for (const OneAnimationBatch& batch : ai.GetAnimationBatchManager()->GetBatches()) {
                for (const OnePointAnimation& point : batch.mPoints) {
                    EXPECT_NE(point.mType, POINT_BOMB);
                    EXPECT_NE(point.mType, POINT_DROP);
                }
            }
            // The refused swap still has something to show, so an empty list would be wrong as
            // well.
            EXPECT_FALSE(ai.GetAnimationBatchManager()->GetBatches().empty());
            // A hole or an off-board partner is no swap at all.
            EXPECT_EQ(ai.RunOneSlideStep(GridPosition(r, c), GridPosition(r, -1)), EXCHANGE_CANNOT_MOVE);
            return;
        }
    }
    FAIL() << "no refused swap on the board";
}

TEST_F(PuzzleGameAITest, SteppingByOneReturnsAfterEveryCrushRound) {
    LoadStageText(PlainStage(30, 100000));
    PuzzleGameAI ai;
    ASSERT_TRUE(Start(ai, 31337));
    std::vector<GridPosition> pair;
    std::vector<GridPosition> line;
    ASSERT_TRUE(ai.GetPuzzleChessResolver()->FindActiveItem(pair, &line));
    ASSERT_EQ(ai.RunOneSlideStep(pair[0], pair[1]), EXCHANGE_MATCH);
    // The first call stops after round 1 with more to do, so a match is expected to need at least
    // two calls.
    EXPECT_EQ(ai.CycleRunRemoveLogicMachine(1), 0);
    EXPECT_EQ(ai.GetCrushRound(), 1);
    int32_t rounds = 1;
    int guard = 0;
    int32_t result = 0;
    // If the result is still 0 after 100 further calls, the loop ends and the check for 1 fails
    // instead of the test hanging.
    while ((result = ai.CycleRunRemoveLogicMachine(1)) == 0 && ++guard < 100) {
        // Each early return is one more crush round, or the pause before the hairballs settle.
        EXPECT_TRUE(ai.GetCrushRound() == rounds + 1 || ai.GetCrushRound() == rounds) << ai.GetCrushRound();
        rounds = ai.GetCrushRound();
    }
    EXPECT_EQ(result, 1);
    EXPECT_EQ(ai.GetResolveState(), RESOLVE_STATE_IDLE);
}

TEST_F(PuzzleGameAITest, ThreePurchaseOffersThenTheFourthFailureLoses) {
    // One step and a target out of reach force a failure after the first swap. With five steps per
    // purchase the play takes 1 + 5 + 5 + 5 = 16 swaps and three purchases, well within the 100
    // passes of the loop.
    LoadStageText(PlainStage(1, 10000000));
    PuzzleGameAI ai;
    ASSERT_TRUE(Start(ai, 5));
    int offers = 0;
    for (int moves = 0; moves < 100 && ai.GetGameState() != GAME_STATE_LOST; ++moves) {
        if (ai.GetGameState() == GAME_STATE_FAIL_OFFER) {
            ++offers;
            EXPECT_TRUE(ai.IsFailPending());
            // The score is read before buying, because the purchase stores the score at that
            // moment. Purchase 1 goes to slot 0, hence the index offers - 1.
            const int32_t score = PuzzleCompute::GetInstance()->GetScore();
            ai.BuyStepCallBack(true, offers);
            EXPECT_EQ(RecordOperate::GetInstance()->mBuyStepScore[offers - 1], score);
            EXPECT_EQ(ai.GetGameState(), GAME_STATE_RESUMED);
            EXPECT_EQ(PuzzleCompute::GetInstance()->GetRemainStep(), 5);
            continue;
        }
        ASSERT_GE(PlayHint(ai), 0);
    }
    EXPECT_EQ(offers, 3);
    EXPECT_EQ(ai.GetGameState(), GAME_STATE_LOST);
    EXPECT_FALSE(PuzzleGameData::GetInstance()->IsWin());
}

TEST_F(PuzzleGameAITest, DeclinedPurchaseEndsTheStage) {
    LoadStageText(PlainStage(1, 10000000));
    PuzzleGameAI ai;
    ASSERT_TRUE(Start(ai, 5));
    ASSERT_GE(PlayHint(ai), 0);
    ASSERT_EQ(ai.GetGameState(), GAME_STATE_FAIL_OFFER);
    ai.BuyStepCallBack(false, 1);
    EXPECT_EQ(ai.GetGameState(), GAME_STATE_LOST);
    // A finished stage takes no more swaps.
    EXPECT_EQ(ai.RunOneSlideStep(GridPosition(0, 0), GridPosition(0, 1)), EXCHANGE_CANNOT_MOVE);
}

TEST_F(PuzzleGameAITest, PurchaseNumbersOutsideTheScoreSlotsWriteNoSlot) {
    LoadStageText(PlainStage(1, 10000000));
    PuzzleGameAI ai;
    ASSERT_TRUE(Start(ai, 5));
    RecordOperate* record = RecordOperate::GetInstance();
    // The slots are filled with -7 so that an untouched slot can be told from one that received a
    // score of 0.
    for (int32_t& slot : record->mBuyStepScore) slot = -7;
    record->mPetAttackCnt = 0;
    record->mPetExtraDamage = 0;
    // Valid purchases are 1 to 3. Here 0 and 4 lie just outside on either side, where purchase - 1
    // would give index -1 or 3, and the other two lie far outside or below zero.
    for (int32_t purchase : {0, 4, -1, 1000}) ai.BuyStepCallBack(true, purchase);
    for (int32_t slot : record->mBuyStepScore) EXPECT_EQ(slot, -7);
    EXPECT_EQ(record->mPetExtraDamage, 0);
}

TEST_F(PuzzleGameAITest, ADeadBoardEndsTheStageAtOnce) {
    // Every piece caged: no swap exists, and a rearrangement cannot free one.
    std::ostringstream text;
    text << "GRID|9|9\nANIMALCOUNT|3\nLEVEL|0|10\nPASS|(5,100000)\nSCORE|1|2|3\nBOARDTYPE|0|0\n";
    for (int r = 0; r < 9; ++r) {
        text << "ROW" << r + 1;
        // Kinds step by 2 modulo 3 along a row (0, 2, 1, 0) and by 1 down a column (0, 1, 2), so
        // no two neighbours match and the start board holds no line.
        for (int c = 0; c < 9; ++c) text << "|(" << (r + 2 * c) % 3 << ")(D)";
        text << '\n';
    }
    LoadStageText(text.str());
    PuzzleGameAI ai;
    ASSERT_TRUE(Start(ai, 1));
    ASSERT_TRUE(ai.JudgeCanUserDisappearItem(1, 1));
    // With no swap to play, removing one piece by tool is what sets the resolve going. Its end
    // finds the board dead and goes straight to LOST, with no purchase offer although steps
    // remain.
    ASSERT_EQ(ai.UserDisappearItem(1, 1), 1);
    EXPECT_EQ(ai.CycleRunRemoveLogicMachine(0), 1);
    EXPECT_EQ(ai.GetGameState(), GAME_STATE_LOST);
    EXPECT_EQ(ai.GetFailCount(), 1);
    EXPECT_TRUE(PuzzleGameData::GetInstance()->CheckIsRandomFail());
}

TEST_F(PuzzleGameAITest, WinningWithStepsLeftRunsTheBonus) {
    struct Case {
        int steps;
        bool bonus;
    };
    // A target of 1 is met by the first match. Starting with 10 steps leaves 9 for the bonus;
    // starting with 1 leaves none, so no bonus may appear.
    for (const Case& c : {Case{10, true}, Case{1, false}}) {
        SCOPED_TRACE(c.steps);
        SetUp();
        LoadStageText(PlainStage(c.steps, 1));
        PuzzleGameAI ai;
        ASSERT_TRUE(Start(ai, 8));
        std::vector<GridPosition> pair;
        std::vector<GridPosition> line;
        ASSERT_TRUE(ai.GetPuzzleChessResolver()->FindActiveItem(pair, &line));
        ASSERT_EQ(ai.RunOneSlideStep(pair[0], pair[1]), EXCHANGE_MATCH);
        bool sawBonus = false;
        bool sawPassScore = false;
        int guard = 0;
        while (ai.CycleRunRemoveLogicMachine(1) == 0 && ++guard < 1000) {
            sawBonus = sawBonus || HasUIEvent(ai, UI_EVENT_LAST_BLIK_SHOW);
        }
        // The loop body is skipped for the call that returns 1, so the list of the last round has
        // to be searched separately.
        sawBonus = sawBonus || HasUIEvent(ai, UI_EVENT_LAST_BLIK_SHOW);
        sawPassScore = HasUIEvent(ai, UI_EVENT_PASS_SCORE);
        EXPECT_EQ(ai.GetGameState(), GAME_STATE_WON);
        EXPECT_EQ(sawBonus, c.bonus);
        EXPECT_TRUE(sawPassScore);
        // Zero is expected in both cases: the bonus uses up the steps that were left.
        EXPECT_EQ(PuzzleCompute::GetInstance()->GetRemainStep(), 0);
        EXPECT_TRUE(PuzzleGameData::GetInstance()->IsWin());
    }
}

TEST_F(PuzzleGameAITest, BoughtTimeIsSetNotAdded) {
    LoadStage("time_stage.txt");
    PuzzleGameAI ai;
    ASSERT_TRUE(Start(ai, 3));
    // Some time is spent first, so that a purchase added to the remainder would give another
    // number than one that replaces it.
    PuzzleCompute::GetInstance()->TimePass(45.0f);
    ai.BuyTimeCallBack(true, 200.0f, 1);
    EXPECT_EQ(PuzzleCompute::GetInstance()->GetRemainTime(), 12);
    EXPECT_EQ(ai.GetGameState(), GAME_STATE_RESUMED);
    // The clock running out fails the stage only through the controller's call.
    PuzzleCompute::GetInstance()->TimePass(100.0f);
    // The 100 passed exceed the 12 left, so the query reports failure, yet it must leave the state
    // alone.
    EXPECT_TRUE(ai.CheckPassGameFailed());
    EXPECT_EQ(ai.GetGameState(), GAME_STATE_RESUMED);
    std::vector<PassInfo> passes;
    ai.CheckConditionFailed(passes);
    EXPECT_EQ(ai.GetGameState(), GAME_STATE_FAIL_OFFER);
}

TEST_F(PuzzleGameAITest, InitFailsCleanlyWithoutABoard) {
    LoadStage("step_stage.txt");
    UserStageParamStruct params = Params();
    // The loaded stage is a good one, so the refusal comes from the stage number alone.
    for (int32_t stage : {0, -3}) {
        PuzzleGameAI ai;
        EXPECT_FALSE(ai.Init(1, stage, false, 0, 0, params, {}, 1, nullptr));
        EXPECT_FALSE(ai.IsReady());
        EXPECT_EQ(ai.RunOneSlideStep(GridPosition(0, 0), GridPosition(0, 1)), EXCHANGE_CANNOT_MOVE);
        // An AI that is not ready answers 1, the value for "finished". With 0, callers that loop
        // until the move is over would never stop.
        EXPECT_EQ(ai.CycleRunRemoveLogicMachine(0), 1);
        ai.BuyStepCallBack(true, 1);
        EXPECT_EQ(ai.UserDisappearItem(0, 0), 0);
        EXPECT_EQ(ai.UserRollBackItem(), 0);
    }
    // This text parses without error; it is Init that has to refuse a grid with no cells.
    LoadStageText("GRID|0|0\nANIMALCOUNT|5\nLEVEL|0|10\n");
    PuzzleGameAI empty;
    EXPECT_FALSE(empty.Init(1, 1, false, 0, 0, params, {}, 1, nullptr));
    EXPECT_FALSE(empty.IsReady());
}

namespace {

/// A scripted play: the first possible move each time, buying steps after a failure.
std::string PlayScript(PuzzleGameAI& ai, int moves, bool withBatches) {
    std::string batches;
    // Unlike in PlayHint, each pass counts, purchases and refused swaps included, so moves bounds
    // the whole script.
    for (int i = 0; i < moves && ai.GetGameState() != GAME_STATE_WON && ai.GetGameState() != GAME_STATE_LOST; ++i) {
        if (ai.GetGameState() == GAME_STATE_FAIL_OFFER) {
            ai.BuyStepCallBack(true, ai.GetFailCount());
            // Purchases are recorded between the slides, with positions of zero, so a replay can
            // repeat them at the same point in the play.
            RecordOperate::GetInstance()->insertMoveToVector(OPERATE_BUY_FIVE_STEPS, 0, 0, 0, 0);
            continue;
        }
        std::vector<GridPosition> pair;
        std::vector<GridPosition> line;
        if (!ai.GetPuzzleChessResolver()->FindActiveItem(pair, &line)) break;
        RecordOperate::GetInstance()->insertMoveToVector(OPERATE_SLIDE, pair[0].mRow, pair[0].mCol, pair[1].mRow,
                                                         pair[1].mCol);
        const int32_t result = ai.RunOneSlideStep(pair[0], pair[1]);
        if (withBatches) batches += BatchText(ai) + "|";
        // A refused swap starts no resolve, so there are no rounds to run.
        if (result == EXCHANGE_NO_MATCH || result == EXCHANGE_CANNOT_MOVE) continue;
        while (ai.CycleRunRemoveLogicMachine(1) == 0) {
            if (withBatches) batches += BatchText(ai) + "|";
        }
        // Rounds are parted by '|' and moves by a newline. The call that ends the loop leaves its
        // batches to be added here.
        if (withBatches) batches += BatchText(ai) + "\n";
    }
    std::ostringstream out;
    // The summary comes before the batches. With moves set to 0 the function plays nothing and
    // only describes the current state, which the replay test relies on.
    out << BoardText(ai) << "score " << PuzzleCompute::GetInstance()->GetScore() << " state " << ai.GetGameState()
        << " steps " << PuzzleCompute::GetInstance()->GetRemainStep() << " fails " << ai.GetFailCount() << '\n';
    return out.str() + batches;
}

}  // namespace

TEST_F(PuzzleGameAITest, ASeededScriptedPlayMatchesItsGoldenFile) {
    std::string first;
    // Two runs with one seed must agree before the file is looked at, which tells an unstable play
    // from a changed rule.
    for (int run = 0; run < 2; ++run) {
        SetUp();
        LoadStage("step_stage.txt");
        PuzzleGameAI ai;
        ASSERT_TRUE(Start(ai, 777));
        const std::string played = PlayScript(ai, 12, true);
        if (run == 0) {
            first = played;
        } else {
            EXPECT_EQ(played, first);
        }
    }
    const std::string golden = TestDataPath("golden_step_stage_777.txt");
    // With the variable set, the file is rewritten from this run and then read back, so the
    // comparison passes. Binary mode keeps the line ends equal on all platforms.
    if (std::getenv("VEYGAME_UPDATE_GOLDEN")) {
        std::ofstream(golden, std::ios::binary) << first;
    }
    std::ifstream in(golden, std::ios::binary);
    ASSERT_TRUE(in.good()) << golden;
    std::stringstream expected;
    expected << in.rdbuf();
    EXPECT_EQ(first, expected.str());
}

TEST_F(PuzzleGameAITest, AHeadlessPlayEndsOnTheSameBoard) {
    std::string results[2];
    for (int headless = 0; headless < 2; ++headless) {
        SetUp();
        LoadStage("soda_stage.txt");
        PuzzleGameAI ai;
        ASSERT_TRUE(Start(ai, 2024, headless));
        // Batches are left out of the text because the headless run has none; board, score, state,
        // steps and failures must still agree.
        results[headless] = PlayScript(ai, 15, false);
        if (headless) {
            EXPECT_TRUE(ai.GetAnimationBatchManager()->GetBatches().empty());
        }
        // The flag lives in the record singleton, so it is put back here to let later tests get
        // their batches.
        RecordOperate::GetInstance()->SetCloseBatchFlag(false);
    }
    EXPECT_EQ(results[0], results[1]);
}

TEST_F(PuzzleGameAITest, AWrittenRecordReplaysToTheLiveResult) {
    struct Case {
        const char* stage;
        int32_t seed;
        int moves;
    };
    const std::string path = ::testing::TempDir() + "rules_replay_record.txt";
    for (const Case& c : {Case{"step_stage.txt", 11, 40}, Case{"digger_stage.txt", 12, 30}}) {
        SCOPED_TRACE(c.stage);
        SetUp();
        LoadStage(c.stage);
        std::string live;
        // Copied out because the SetUp before the replay clears the record that holds them.
        int32_t buyScores[3] = {0, 0, 0};
        {
            PuzzleGameAI ai;
            ASSERT_TRUE(Start(ai, c.seed));
            live = PlayScript(ai, c.moves, false);
            for (int i = 0; i < 3; ++i) buyScores[i] = RecordOperate::GetInstance()->mBuyStepScore[i];
        }
        // The record file as the developer record writer lays it out.
        {
            std::ofstream out(path, std::ios::binary);
            const RecordOperate* record = RecordOperate::GetInstance();
            // The seed travels under the key intializeTime, spelled just so.
            out << "stageId: 1\nintializeTime: " << c.seed << "\nactId: 1\nrecordType: 1\n";
            for (int i = 0; i < SCORE_TABLE_SIZE; ++i)
                out << StageParamBlock::ScoreTableKey(i) << ": " << 10 + i << '\n';
            for (const OperateStruct& op : record->mOperates) {
                out << "move:type:" << op.mType << ",from:(" << op.mFromRow << ',' << op.mFromCol << "),to:("
                    << op.mToRow << ',' << op.mToCol << ")\n";
            }
        }
        SetUp();
        LoadStage(c.stage);
        // Switch and path are set after SetUp, which turns the switch off, and before Init, which
        // plays the file.
        RecordOperate::GetInstance()->SetDeveloperRecordSwitch(true);
        RecordOperate::GetInstance()->SetReplayFilePath(path);
        PuzzleGameAI replay;
        UserStageParamStruct params;  // the file brings the score table and the seed
        PuzzleCompute::Release();
        // The seed 99999 differs from the one in the file, so an equal result shows that the
        // file's seed was used.
        ASSERT_TRUE(replay.Init(1, 1, false, 0, 0, params, {}, 99999, nullptr));
        EXPECT_TRUE(RecordOperate::GetInstance()->mReplayDone);
        EXPECT_EQ(PlayScript(replay, 0, false), live);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(RecordOperate::GetInstance()->mBuyStepScore[i], buyScores[i]);
    }
    std::remove(path.c_str());
}

}  // namespace test
}  // namespace VeyGame
