// Frame pacing of the shell: one whole frame (update, render, present) headless on the sample
// resources must fit well inside the 33 ms of a 30 frames-per-second display link, and a paced run
// must keep that rate.
#include <cstdlib>
#include <string>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "AppDelegate.h"
#include "ShellBenchSettings.h"

namespace {

ShellSettings HeadlessSettings(uint32_t frames, bool unpaced) {
    ShellSettings settings = HeadlessBenchSettings("/tmp/veygame-shell-bench");
    settings.unpaced = unpaced;
    settings.frames = frames;
    return settings;
}

void BM_ShellFrame(benchmark::State& state) {
    AppDelegate delegate(HeadlessSettings(0, true));
    delegate.didFinishLaunching();
    for (auto _ : state) delegate.viewController()->ImpLoop();
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ShellFrame)->Unit(benchmark::kMillisecond);

// Thirty paced frames: the wall time per iteration should be close to one second.
void BM_ShellPacedSecond(benchmark::State& state) {
    for (auto _ : state) {
        AppDelegate delegate(HeadlessSettings(30, false));
        delegate.didFinishLaunching();
        delegate.Run();
    }
}
BENCHMARK(BM_ShellPacedSecond)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

}  // namespace
