// The staged resource load: spread over frames, one item a frame, no frame may stall (2 ms at
// most), and the frames together should cost no more than 1.25 times loading the same items in
// the lobby's one call. Each iteration launches the program headless on the sample resources, so
// both variants load the same items from the same fresh state.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>
#include <time.h>

#include "AppDelegate.h"
#include "ResManager.h"
#include "ShellBenchSettings.h"

namespace {

std::unique_ptr<AppDelegate> Launch() {
    setenv("ALSOFT_DRIVERS", "null", 0);
    std::unique_ptr<AppDelegate> delegate(new AppDelegate(HeadlessBenchSettings("/tmp/veygame-load-bench")));
    delegate->didFinishLaunching();
    // What the platform log-in adds to the sound effects left by the start-up: frame files and
    // particle templates.
    VeyGame::ResManager::self->ProcessLoginLoad();
    return delegate;
}

using Clock = std::chrono::steady_clock;

// This thread's processor time in ms: a frame's own cost, without the time other processes of a
// busy machine took the processor away.
double ThreadMilliseconds() {
    timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1.0e6;
}

// The staged load's total: one call a frame until nothing is left.
void BM_StagedGlobalLoad(benchmark::State& state) {
    std::int64_t calls = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<AppDelegate> delegate = Launch();
        VeyGame::ResManager& resources = *VeyGame::ResManager::self;
        state.ResumeTiming();
        while (resources.GetGlobalLoadMask() != 0) {
            resources.ProcessGlobalLoad();
            ++calls;
        }
        state.PauseTiming();
        delegate.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] = double(calls) / double(state.iterations());
}
BENCHMARK(BM_StagedGlobalLoad)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(3);

// The staged load's slowest frame, by this thread's processor time and by the wall clock (the
// timing of each call is kept out of the total above).
void BM_StagedSlowestFrame(benchmark::State& state) {
    double slowest = 0.0;
    double slowestWall = 0.0;
    for (auto _ : state) {
        std::unique_ptr<AppDelegate> delegate = Launch();
        VeyGame::ResManager& resources = *VeyGame::ResManager::self;
        while (resources.GetGlobalLoadMask() != 0) {
            const Clock::time_point start = Clock::now();
            const double startCpu = ThreadMilliseconds();
            resources.ProcessGlobalLoad();
            slowest = std::max(slowest, ThreadMilliseconds() - startCpu);
            slowestWall =
                std::max(slowestWall, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        }
    }
    state.counters["slowest_frame_cpu_ms"] = slowest;
    state.counters["slowest_frame_wall_ms"] = slowestWall;
}
BENCHMARK(BM_StagedSlowestFrame)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_LobbyOneCall(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<AppDelegate> delegate = Launch();
        VeyGame::ResManager& resources = *VeyGame::ResManager::self;
        state.ResumeTiming();
        resources.ProcessLobbyLoad();
        state.PauseTiming();
        delegate.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LobbyOneCall)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(3);

}  // namespace
