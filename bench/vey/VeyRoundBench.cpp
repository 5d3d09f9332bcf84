// A whole 60-second timed round run as fast as the rules allow: a player that takes the hinted
// move whenever the board waits for input, the item visual's double running its actions on game
// time at 30 frames per second, from the stage start to Over. "round_share" is the CPU time of one
// round as a share of 1 s.
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "BoardController.h"
#include "GameGenerator.h"
#include "GameNetHandlerSession.h"
#include "HeadlessWorld.h"
#include "Player.h"
#include "Random.h"
#include "ScriptedRound.h"
#include "VeyGameAI.h"
#include "VeyGameAngle.h"

namespace {

using VeyGame::VeyGameAI;

void BM_TimedRound(benchmark::State& state) {
    VeyGame::HeadlessWorld world(std::string(CONFIG_FIXTURES_DIR) + "/board7");
    VeyGame::Player::SetDeviceClock([]() -> std::int64_t { return 0; });
    VeyGame::GameNetHandler::GetInstance()->SetPlayer(new VeyGame::Player());
    const int kernels[][2] = {{8, 3000}, {9, 1000}, {10, 1500}, {11, 2000}, {12, 6000}, {13, 5000}, {15, 2000},
                              {16, 3},   {19, 6},   {21, 0},    {22, 10},   {23, 2},    {24, 7},    {36, 5}};
    for (const auto& k : kernels) VeyGame::ScriptedRound::SetKernel(k[0], k[1]);
    int seed = 1;
    long moves = 0;
    long frames = 0;
    for (auto _ : state) {
        VeyGame::Srand(seed++);
        VeyGame::ScriptedRound round;
        VeyGameAI& ai = *round.ai;
        round.Start();
        for (int frame = 0; frame < 3000 && ai.status != VeyGameAI::GameStatus::Over; ++frame) {
            if (ai.status == VeyGameAI::GameStatus::Playing && ai.playStatus == VeyGameAI::Input && ai.clockRunning) {
                const VeyGame::Board::AliveCell move = ai.generator->GetAliveCell();
                if (move.cell.row >= 0) {
                    ai.ProcessSlide(move.cell, ai.boardController->GetNeighbor(move.cell, move.direction));
                    ++moves;
                }
            }
            round.Step();
        }
        frames += round.frame;
    }
    state.counters["moves_per_round"] =
        benchmark::Counter(static_cast<double>(moves), benchmark::Counter::kAvgIterations);
    state.counters["frames_per_round"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    state.counters["rounds_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["round_share"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    if (VeyGame::VeyGameAngle::self != nullptr) VeyGame::VeyGameAngle::self->Destroy();
    VeyGame::GameNetHandler::GetInstance()->SetPlayer(nullptr);
    VeyGame::Player::SetDeviceClock(nullptr);
}

}  // namespace

BENCHMARK(BM_TimedRound)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
