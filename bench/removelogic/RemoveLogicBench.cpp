// Headless speed of the level rules: one move (swap and its whole cascade) and one stage start, on
// each of the six sample stored stages (BM_MoveCount: the same moves for a fixed count);
// BM_MoveLatency also times 20,000 single moves in thread CPU time and reports their mean, median,
// 99th percentile and worst, in microseconds: of the first play, and ("_least3") of each move's
// least time over three replays of the same play.
#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "RemoveLogic/Compute/PuzzleCompute.h"
#include "RemoveLogic/GameData/PuzzleGameData.h"
#include "RemoveLogic/GameData/RecordOperate.h"
#include "RemoveLogic/PuzzleGameAI.h"
#include "RemoveLogic/Resolver/PuzzleChessResolver.h"
#include "StageConfigText.h"

namespace {

using namespace VeyGame;

// The readable sources of the sample stored stages 1 to 6, in stage order (the build writes them).
const char* const kStages[] = {"step_stage.txt", "time_stage.txt",        "digger_stage.txt",
                               "soda_stage.txt", "soda_digger_stage.txt", "short_stage.txt"};
constexpr int kLastStage = static_cast<int>(sizeof(kStages) / sizeof(kStages[0])) - 1;

bool LoadStage(const std::string& name) {
    std::vector<NewBoardConfig> rows;
    std::string error;
    if (!StageConfigText::LoadFile(std::string(VEYGAME_TESTDATA_DIR) + "/removelogic/" + name, rows, error)) {
        return false;
    }
    StageConfigText::Apply(rows, PuzzleGameData::GetInstance()->mBoardData);
    // A long step limit so that a stage lasts many moves.
    PuzzleGameData::GetInstance()->mBoardData.mLevels.clear();
    PuzzleLevel level;
    level.mKind = 0;
    level.mValue = 100000;
    PuzzleGameData::GetInstance()->mBoardData.mLevels.push_back(level);
    return true;
}

bool Start(PuzzleGameAI& ai, int32_t seed, bool headless) {
    RecordOperate::GetInstance()->ClearRecord();
    PuzzleCompute::Release();
    UserStageParamStruct params;
    for (int i = 0; i < SCORE_TABLE_SIZE; ++i) params.mScoreTable[i] = 10;
    return ai.Init(1, 1, false, headless ? 1 : 0, 0, params, {}, seed, nullptr);
}

void BM_Move(benchmark::State& state) {
    const char* stage = kStages[state.range(0)];
    const bool headless = state.range(1) != 0;
    if (!LoadStage(stage)) {
        state.SkipWithError("stage not found");
        return;
    }
    PuzzleGameAI ai;
    int32_t seed = 1;
    Start(ai, seed, headless);
    for (auto _ : state) {
        std::vector<GridPosition> pair;
        std::vector<GridPosition> line;
        if (ai.GetGameState() == GAME_STATE_WON || ai.GetGameState() == GAME_STATE_LOST ||
            !ai.GetPuzzleChessResolver()->FindActiveItem(pair, &line)) {
            state.PauseTiming();
            Start(ai, ++seed, headless);
            state.ResumeTiming();
            continue;
        }
        if (ai.RunOneSlideStep(pair[0], pair[1]) != EXCHANGE_NO_MATCH) ai.CycleRunRemoveLogicMachine(0);
        benchmark::DoNotOptimize(ai.GetGameState());
    }
    RecordOperate::GetInstance()->SetCloseBatchFlag(false);
    state.SetLabel(std::string(stage) + (headless ? " headless" : " with batches"));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Move)->ArgsProduct({benchmark::CreateDenseRange(0, kLastStage, 1), {0, 1}})->Unit(benchmark::kMicrosecond);
// The same headless moves for a fixed count, so that the instruction counts of two builds (under
// callgrind) cover the very same moves and stage starts.
BENCHMARK(BM_Move)
    ->Name("BM_MoveCount")
    ->ArgsProduct({benchmark::CreateDenseRange(0, kLastStage, 1), {1}})
    ->Iterations(3000)
    ->Unit(benchmark::kMicrosecond);

void BM_MoveLatency(benchmark::State& state) {
    const char* stage = kStages[state.range(0)];
    if (!LoadStage(stage)) {
        state.SkipWithError("stage not found");
        return;
    }
    // Thread CPU time, so that a move preempted by another program is not counted as slow.
    auto now = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
    };
    constexpr std::size_t kMoves = 20000;
    constexpr int kReplays = 3;
    std::vector<double> first;
    std::vector<double> least;
    std::vector<int32_t> scores;
    bool same = true;
    for (auto _ : state) {
        // The same moves played three times from a fresh stage; on a loaded machine a move can still
        // be slowed by cache and core sharing, so each move also keeps its least time of the three.
        for (int replay = 0; replay < kReplays; ++replay) {
            LoadStage(stage);
            std::vector<double> micros;
            micros.reserve(kMoves);
            PuzzleGameAI ai;
            int32_t seed = 1;
            Start(ai, seed, true);
            while (micros.size() < kMoves) {
                std::vector<GridPosition> pair;
                std::vector<GridPosition> line;
                if (ai.GetGameState() == GAME_STATE_WON || ai.GetGameState() == GAME_STATE_LOST ||
                    !ai.GetPuzzleChessResolver()->FindActiveItem(pair, &line)) {
                    Start(ai, ++seed, true);
                    continue;
                }
                const double start = now();
                if (ai.RunOneSlideStep(pair[0], pair[1]) != EXCHANGE_NO_MATCH) ai.CycleRunRemoveLogicMachine(0);
                micros.push_back(now() - start);
                const int32_t score = PuzzleCompute::GetInstance()->GetScore();
                if (replay == 0) {
                    scores.push_back(score);
                } else {
                    same = same && scores[micros.size() - 1] == score;
                }
            }
            if (replay == 0) {
                first = micros;
                least = micros;
            } else {
                for (std::size_t i = 0; i < kMoves; ++i) least[i] = std::min(least[i], micros[i]);
            }
        }
    }
    RecordOperate::GetInstance()->SetCloseBatchFlag(false);
    if (!same) {
        state.SkipWithError("the replays played different moves");
        return;
    }
    const auto report = [&state](std::vector<double> micros, const std::string& suffix) {
        std::sort(micros.begin(), micros.end());
        double sum = 0;
        for (double m : micros) sum += m;
        state.counters["mean_us" + suffix] = sum / static_cast<double>(micros.size());
        state.counters["p50_us" + suffix] = micros[micros.size() / 2];
        state.counters["p99_us" + suffix] = micros[micros.size() * 99 / 100];
        state.counters["max_us" + suffix] = micros.back();
        state.counters["moves_per_s" + suffix] = 1e6 * static_cast<double>(micros.size()) / sum;
    };
    report(first, "");
    report(least, "_least3");
    state.SetLabel(std::string(stage) + " headless");
}
BENCHMARK(BM_MoveLatency)->DenseRange(0, kLastStage)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_Init(benchmark::State& state) {
    const char* stage = kStages[state.range(0)];
    if (!LoadStage(stage)) {
        state.SkipWithError("stage not found");
        return;
    }
    int32_t seed = 1;
    for (auto _ : state) {
        PuzzleGameAI ai;
        benchmark::DoNotOptimize(Start(ai, ++seed, false));
    }
    state.SetLabel(stage);
}
BENCHMARK(BM_Init)->DenseRange(0, kLastStage)->Unit(benchmark::kMicrosecond);

}  // namespace
