// The level scene's frame while a full cascade plays: the shell headless on llvmpipe at the
// device's screen size (phone-retina, 640 x 960), the level option on the sample stored stage 6, and
// one move of the rules' hint chosen for its cascade (several rounds and a special piece made). Each
// frame's update, render and finish (glFinish) is timed on the wall clock, from the swipe until
// the move is resolved and the board is still; the figures are shares of the 33.3 ms frame of the
// 30 frames-per-second loop (goal: a mean of at most one half).
#include <benchmark/benchmark.h>

#include "LevelCascade.h"

namespace {

void BM_LevelCascadeFrame(benchmark::State& state) { LevelCascade::Measure(state); }
BENCHMARK(BM_LevelCascadeFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
