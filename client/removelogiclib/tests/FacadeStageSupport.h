#pragma once

#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "AnimationBatch/AnimationBatchManager.h"
#include "RemoveLogic/Compute/PuzzleCompute.h"
#include "RemoveLogic/GameData/PuzzleGameData.h"
#include "RemoveLogic/GameData/RecordOperate.h"
#include "RemoveLogic/GameData/SecurityFlowUtil.h"
#include "RemoveLogic/PuzzleBoard/PuzzleBoard.h"
#include "RemoveLogic/PuzzleGameAI.h"
#include "RemoveLogic/Resolver/PuzzleChessResolver.h"
#include "StageConfigText.h"
#include "tests/RulesTestSupport.h"

namespace VeyGame {
namespace test {

/// Cells of a stage text picture that differ from a random piece, keyed by (row, col).
using StageCells = std::map<std::pair<int, int>, std::string>;

/// A 9 x 9 stage text: spawners on the first row, random pieces elsewhere except `cells`.
inline std::string NineByNineStage(int steps, int target, const StageCells& cells = StageCells(),
                                   const std::string& boardType = "0|0", int animals = 5) {
    std::ostringstream out;
    out << "VER|1.0\nGRID|9|9\nANIMALCOUNT|" << animals << "\nLEVEL|0|" << steps << "\nPASS|(5," << target
        << ")\nSCORE|" << target << '|' << target * 2 << '|' << target * 3 << "\nBOARDTYPE|" << boardType << '\n';
    for (int r = 0; r < 9; ++r) {
        out << "ROW" << r + 1;
        for (int c = 0; c < 9; ++c) {
            const auto found = cells.find(std::make_pair(r, c));
            if (found != cells.end()) {
                out << '|' << found->second;
            } else {
                out << (r == 0 ? "|(A,0)(F,0)" : "|(A,0)");
            }
        }
        out << '\n';
    }
    return out.str();
}

/// A fresh session around a rules facade, as the level controller starts one.
class FacadeTest : public ::testing::Test {
protected:
    void SetUp() override {
        RecordOperate* record = RecordOperate::GetInstance();
        record->ClearRecord();
        record->SetDeveloperRecordSwitch(false);
        record->SetCloseBatchFlag(false);
        PuzzleGameData::GetInstance()->Reset();
        // Help items a record file or an earlier test handed over are not this session's.
        PuzzleGameData::GetInstance()->mStageStartRes = LogicStageStartRes();
        PuzzleCompute::Release();
        SecurityFlowUtil::Instance()->init();
    }
    void TearDown() override { RecordOperate::GetInstance()->ClearRecord(); }

    static void LoadText(const std::string& text) {
        std::vector<NewBoardConfig> rows;
        std::string error;
        ASSERT_TRUE(StageConfigText::ParseText(text, rows, error)) << error;
        StageConfigText::Apply(rows, PuzzleGameData::GetInstance()->mBoardData);
    }

    static bool Start(PuzzleGameAI& ai, int32_t seed) {
        UserStageParamStruct params;
        for (int i = 0; i < SCORE_TABLE_SIZE; ++i) params.mScoreTable[i] = 10 + i;
        PuzzleCompute::Release();
        return ai.Init(1, 1, false, 0, 0, params, {}, seed, nullptr);
    }

    static PuzzleCompute* Compute() { return PuzzleCompute::GetInstance(); }

    /// Kind and attribute of every cell of the page.
    static std::string BoardText(PuzzleGameAI& ai) {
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

    static bool NoHoleLeft(PuzzleGameAI& ai) {
        PuzzleBoard* board = ai.GetPuzzleBoard();
        for (int32_t r = 0; r < board->GetRows(); ++r) {
            for (int32_t c = 0; c < board->GetCols(); ++c) {
                const int32_t type = board->GetMovingItemType(r, c);
                if (type == MOVING_EMPTY || type == MOVING_UNSET) return false;
            }
        }
        return true;
    }

    static std::vector<OnePointAnimation> Points(PuzzleGameAI& ai, int32_t type) {
        std::vector<OnePointAnimation> out;
        for (const OneAnimationBatch& batch : ai.GetAnimationBatchManager()->GetBatches()) {
            for (const OnePointAnimation& point : batch.mPoints) {
                if (point.mType == type) out.push_back(point);
            }
        }
        return out;
    }

    /// The UI events of the batch list, in list order.
    static std::vector<int32_t> UIEvents(PuzzleGameAI& ai) {
        std::vector<int32_t> out;
        for (const OnePointAnimation& point : Points(ai, POINT_UI_EVENT)) out.push_back(point.mUIEvent.mEvent);
        return out;
    }

    static bool HasUIEvent(PuzzleGameAI& ai, int32_t event) {
        for (int32_t seen : UIEvents(ai)) {
            if (seen == event) return true;
        }
        return false;
    }

    /// Runs the state machine a round at a time, as the scene does, until it comes to rest.
    static void RunToRest(PuzzleGameAI& ai, const std::function<void()>& afterRound = std::function<void()>()) {
        int guard = 0;
        while (ai.CycleRunRemoveLogicMachine(1) == 0 && ++guard < 1000) {
            if (afterRound) afterRound();
        }
        EXPECT_LT(guard, 1000);
    }

    /// Plays the first possible move to rest; the swap's result, or -1 without a move.
    static int32_t PlayHint(PuzzleGameAI& ai, const std::function<void()>& afterRound = std::function<void()>()) {
        std::vector<GridPosition> pair;
        std::vector<GridPosition> line;
        if (!ai.GetPuzzleChessResolver()->FindActiveItem(pair, &line)) return -1;
        const int32_t result = ai.RunOneSlideStep(pair[0], pair[1]);
        if (result == EXCHANGE_MATCH || result == EXCHANGE_TWO_SPECIALS || result == EXCHANGE_GAS)
            RunToRest(ai, afterRound);
        return result;
    }
};

}  // namespace test
}  // namespace VeyGame
