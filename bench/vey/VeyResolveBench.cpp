// One resolve on a full 7 x 7 timed board: a slide that makes a patch, its score, the deaths handed
// out, refill, drops and the check after drops, back to back. The "frame_share" counter is the
// time as a share of the 33.3 ms frame of the 30 frames-per-second loop.
#include <string>

#include <benchmark/benchmark.h>

#include "HeadlessRound.h"
#include "HeadlessWorld.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 30.0;

void BM_TimedBoardResolve(benchmark::State& state) {
    VeyGame::HeadlessWorld world(std::string(CONFIG_FIXTURES_DIR) + "/board7");
    VeyGame::HeadlessRound round;
    round.record = false;
    int seed = 1;
    int resolved = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Without a signed-in player no move is planted: deal until the board has one.
        do {
            round.Deal(seed++);
            round.generator.CheckAliveCell();
        } while (round.generator.moveCells.empty());
        const VeyGame::Board::AliveCell move = round.generator.moveCells.front();
        state.ResumeTiming();
        resolved += round.ResolveSteps(move) ? 1 : 0;
    }
    state.counters["resolved"] = resolved;
    state.counters["frame_share"] = benchmark::Counter(static_cast<double>(state.iterations()) * kFrameSeconds,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_TimedBoardResolve)->Unit(benchmark::kMicrosecond);
