// Frame pacing of the shell: one whole frame (update, render, present) headless on the sample
// resources must fit well inside the 33 ms of a 30 frames-per-second display link, and a paced run
// must keep that rate.
#include <cstdlib>
#include <string>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "AppDelegate.h"
#include "AppScriptHost.h"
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

// A frame that a script's shot takes: the frame, then its picture handed over as the shot step
// does. Compare with BM_ShellFrame of the same run; a frame's budget is 33 ms. The picture's file
// is finished outside the timed frame.
void BM_ShellShotFrame(benchmark::State& state) {
    AppDelegate delegate(HeadlessSettings(0, true));
    delegate.didFinishLaunching();
    AppScriptHost host(&delegate);
    const std::string path = "/tmp/veygame-shell-bench/shot.png";
    for (auto _ : state) {
        delegate.viewController()->ImpLoop();
        if (!host.WriteFrame(path)) state.SkipWithError("the shot was not taken");
        state.PauseTiming();
        if (!delegate.picturesNotWritten(true).empty()) state.SkipWithError("the shot was not written");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ShellShotFrame)->Unit(benchmark::kMillisecond);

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
