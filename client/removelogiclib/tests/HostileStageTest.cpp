// Stage and record files come from outside. Each hand-made file below once hung or aborted the
// rules; now each is refused with a reason or plays to a settled end.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RemoveLogic/Compute/PuzzleCompute.h"
#include "RemoveLogic/GameData/PuzzleGameData.h"
#include "RemoveLogic/GameData/RecordOperate.h"
#include "RemoveLogic/GameData/SecurityFlowUtil.h"
#include "RemoveLogic/PuzzleBoard/PuzzleBoard.h"
#include "RemoveLogic/PuzzleGameAI.h"
#include "RemoveLogic/Resolver/PuzzleChessResolver.h"
#include "tests/FacadeStageSupport.h"

namespace VeyGame {
namespace test {

namespace {

// Puts the same value, 10, in each of the SCORE_TABLE_SIZE score entries; the other parameters
// keep the defaults of the struct.
UserStageParamStruct HostileParams() {
    UserStageParamStruct params;
    for (int i = 0; i < SCORE_TABLE_SIZE; ++i) params.mScoreTable[i] = 10;
    return params;
}

/// Every cell holds a known piece kind (or none) and the state machine is at rest.
::testing::AssertionResult Settled(PuzzleGameAI& ai) {
    // The state is checked before the cells, so a machine still at work is reported as such and
    // not as a bad cell. The first failure returns, which means the message names one cell at
    // most.
    const int32_t resolve = ai.GetResolveState();
    if (resolve != RESOLVE_STATE_IDLE && resolve != RESOLVE_STATE_STOP) {
        return ::testing::AssertionFailure() << "resolve state " << resolve;
    }
    PuzzleBoard* board = ai.GetPuzzleBoard();
    for (int32_t r = 0; r < board->GetRows(); ++r) {
        for (int32_t c = 0; c < board->GetCols(); ++c) {
            const int32_t type = board->GetMovingItemType(r, c);
            // MOVING_UNSET gets its own test, so it is refused wherever its value lies. Both ends
            // of the range are allowed: a cell of MOVING_NONE or MOVING_EMPTY counts as settled.
            if (type == MOVING_UNSET || type < MOVING_NONE || type > MOVING_EMPTY) {
                return ::testing::AssertionFailure() << "cell (" << r << "," << c << ") holds kind " << type;
            }
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace

// RecordOperate is a single shared instance, so a replay path or switch set by one test would
// still hold in the next. The fixture puts the default path back on both sides of a test and turns
// both switches off afterwards.
class HostileStageTest : public FacadeTest {
protected:
    void SetUp() override {
        FacadeTest::SetUp();
        RecordOperate::GetInstance()->SetReplayFilePath(RecordOperate::kDefaultReplayFilePath);
    }
    void TearDown() override {
        RecordOperate* record = RecordOperate::GetInstance();
        record->SetCloseBatchFlag(false);
        record->SetDeveloperRecordSwitch(false);
        record->SetReplayFilePath(RecordOperate::kDefaultReplayFilePath);
        FacadeTest::TearDown();
    }
};

TEST_F(HostileStageTest, EachFileIsRefusedOrPlaysToASettledEnd) {
    struct Case {
        const char* file;
        bool refused;
        const char* reason;  // part of the configuration error when refused
    };
    const Case cases[] = {
        {"grid_huge.txt", true, "larger than"}, {"portal_off_board.txt", true, "portal"},
        {"animals_1.txt", false, ""},           {"animals_2.txt", false, ""},
        {"soda_three_kinds.txt", false, ""},    {"portal_ring.txt", false, ""},
        {"soda_line_max.txt", false, ""},       {"number_limits.txt", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // gtest calls SetUp once per test, not once per table row, so the loop calls it again
        // before each file.
        SetUp();
        LoadStage(std::string("hostile/") + c.file);
        PuzzleGameAI ai;
        UserStageParamStruct params = HostileParams();
        const bool ready = ai.Init(1, 1, false, 1, 0, params, {}, 5, nullptr);
        if (c.refused) {
            // A refusal has to show in three places: the result of Init, IsReady and an error text
            // that contains the fragment from the table. No move is played on such a stage.
            EXPECT_FALSE(ready);
            EXPECT_FALSE(ai.IsReady());
            EXPECT_NE(ai.GetConfigError().find(c.reason), std::string::npos) << ai.GetConfigError();
            continue;
        }
        ASSERT_TRUE(ready) << ai.GetConfigError();
        EXPECT_TRUE(ai.GetConfigError().empty());
        // The bound keeps the test finite. A stage still in play after 30 rounds, or one left
        // early because no move was found, fails the won-or-lost check below the loop.
        for (int move = 0; move < 30; ++move) {
            const int32_t state = ai.GetGameState();
            if (state == GAME_STATE_WON || state == GAME_STATE_LOST) break;
            // The offer is answered with false and the state is read afresh in the next round, so
            // an offer uses up one of the 30 rounds without a swap.
            if (state == GAME_STATE_FAIL_OFFER) {
                ai.BuyStepCallBack(false, 1);
                continue;
            }
            std::vector<GridPosition> pair;
            std::vector<GridPosition> line;
            if (!ai.GetPuzzleChessResolver()->FindActiveItem(pair, &line)) break;
            const int32_t result = ai.RunOneSlideStep(pair[0], pair[1]);
            // The machine runs only for an accepted swap; the board must be settled after a
            // rejected one too.
            if (result != EXCHANGE_CANNOT_MOVE && result != EXCHANGE_NO_MATCH) ai.CycleRunRemoveLogicMachine(0);
            ASSERT_TRUE(Settled(ai)) << "after move " << move;
        }
        const int32_t state = ai.GetGameState();
        EXPECT_TRUE(state == GAME_STATE_WON || state == GAME_STATE_LOST) << state;
    }
}

TEST_F(HostileStageTest, ASingleKindStageStopsItsCascadeAtTheCap) {
    LoadStage("hostile/animals_1.txt");
    PuzzleGameAI ai;
    UserStageParamStruct params = HostileParams();
    ASSERT_TRUE(ai.Init(1, 1, false, 1, 0, params, {}, 9, nullptr));
    // The cap is only reached through a real cascade, so the test stops here unless this first
    // swap makes a match.
    ASSERT_EQ(ai.RunOneSlideStep(GridPosition(4, 4), GridPosition(4, 5)), EXCHANGE_MATCH);
    ai.CycleRunRemoveLogicMachine(0);
    EXPECT_TRUE(ai.IsCascadeCapped());
    EXPECT_TRUE(Settled(ai));
    EXPECT_EQ(PuzzleCompute::GetInstance()->GetRemainStep(), 5);
    // The next move counts its rounds afresh.
    const int32_t second = ai.RunOneSlideStep(GridPosition(2, 2), GridPosition(3, 2));
    // The cells swapped here are whatever the capped cascade left behind, so a gas or a
    // two-special swap is accepted as well as a plain match.
    ASSERT_TRUE(second == EXCHANGE_MATCH || second == EXCHANGE_GAS || second == EXCHANGE_TWO_SPECIALS) << second;
    // Checked before the machine runs again: the swap alone must clear the mark, and the cascade
    // that follows could set it once more.
    EXPECT_FALSE(ai.IsCascadeCapped());
    ai.CycleRunRemoveLogicMachine(0);
    EXPECT_TRUE(Settled(ai));
}

TEST_F(HostileStageTest, ARecordedSwapOfCellsApartIsRefusedWithoutUsingAStep) {
    // The inner block closes the stream, so the whole record is on disk before Init reads it.
    const std::string path = ::testing::TempDir() + "hostile_far_swap_record.txt";
    {
        std::ofstream out(path, std::ios::binary);
        out << "stageId: 1\nintializeTime: 31\nactId: 1\nrecordType: 1\n";
        // Three ways of not being neighbours: five rows and five columns apart, two columns apart
        // in one row, and a cell paired with itself.
        out << "move:type:" << OPERATE_SLIDE << ",from:(0,0),to:(5,5)\n";
        out << "move:type:" << OPERATE_SLIDE << ",from:(3,3),to:(3,5)\n";
        out << "move:type:" << OPERATE_SLIDE << ",from:(3,3),to:(3,3)\n";
    }
    LoadStage("step_stage.txt");
    // The switch and the path must be set before Init, because the replay runs inside it:
    // mReplayDone is already true when Init returns.
    RecordOperate::GetInstance()->SetDeveloperRecordSwitch(true);
    RecordOperate::GetInstance()->SetReplayFilePath(path);
    PuzzleGameAI ai;
    UserStageParamStruct params = HostileParams();
    ASSERT_TRUE(ai.Init(1, 1, false, 0, 0, params, {}, 1, nullptr));
    EXPECT_TRUE(RecordOperate::GetInstance()->mReplayDone);
    EXPECT_EQ(PuzzleCompute::GetInstance()->GetRemainStep(), 25);
    // A direct call keeps the same rule: (1,1) and (2,2) touch only at a corner, one row and one
    // column apart, so the swap is refused and the count stays at 25.
    EXPECT_EQ(ai.RunOneSlideStep(GridPosition(1, 1), GridPosition(2, 2)), EXCHANGE_CANNOT_MOVE);
    EXPECT_EQ(PuzzleCompute::GetInstance()->GetRemainStep(), 25);
    std::remove(path.c_str());
}

}  // namespace test
}  // namespace VeyGame
