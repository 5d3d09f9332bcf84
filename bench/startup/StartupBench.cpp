// Start-up and memory of the program against the platform's own cost, each as a whole process:
// the bare program (an EGL pbuffer context, one clear) and the program on the sample stored stage
// 6 with seed 4242, headless. Each iteration starts the bare program and then the level, one after
// the other, so that both see the same machine load; the level's wall time is the one timed.
// Counters: the bare program's time ("bare_s") and the level's time over it ("over_bare_s"), the CPU
// time (user and system) of both ("bare_cpu_s", "cpu_s"), the peak resident memory of both in MB
// ("peak_rss_mb", "bare_rss_mb") and the difference ("over_bare_mb"); "warm_over_bare_s" and
// "warm_over_bare_mb" leave out the first start, which compiles and stores the shader programs;
// "bare_frame_s" and "frame_over_bare_s" are the seconds from the start to the first frame drawn,
// which both programs say when the first-frame variable asks (ShellFirstFrame.h).
// BM_LevelFirstFrame runs one frame; BM_LevelThousandFrames runs 1000 frames unpaced;
// BM_LevelFirstFrameColdDriverCache runs one frame with the driver's shader cache emptied before
// each start (StartupRuns::MeasureLevelStart), so that its warm figures are a start whose stored
// program binaries are warm but whose first frame builds every renderer variant. Further builds
// of the program named in VEYGAME_STARTUP_PROGRAMS (colon-separated paths) are measured in the same
// run, one benchmark each, e.g. an earlier build for a before-and-after comparison; with them,
// BM_LevelFirstFramePaired and BM_LevelFirstFramePairedColdDriverCache start every build in each
// iteration, in turn (StartupRuns::MeasurePairedStarts), whose figures compare the builds under
// the same load: "p0_over_bare_s" is this build's, "p1_over_bare_s" the first named one's, and so on,
// and "p<i>_frame_over_bare_s" the same to the first frame (for the builds that say when it is).
#include <cstdlib>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "StartupRuns.h"

namespace {

void BM_Level(benchmark::State& state, const std::string& program, const char* frames, bool coldDriverCache = false) {
    StartupRuns::MeasureLevelStart(state, program, frames, coldDriverCache);
}

// The program of this build first, then the ones the environment names.
std::vector<std::string> Programs() {
    std::vector<std::string> programs = {VEYGAME_PROGRAM};
    const char* more = std::getenv("VEYGAME_STARTUP_PROGRAMS");
    std::string rest = more ? more : "";
    while (!rest.empty()) {
        const std::size_t colon = rest.find(':');
        if (colon != 0) programs.push_back(rest.substr(0, colon));
        rest = colon == std::string::npos ? "" : rest.substr(colon + 1);
    }
    return programs;
}

const bool kRegistered = [] {
    const std::vector<std::string> programs = Programs();
    for (std::size_t i = 0; i < programs.size(); ++i) {
        const std::string program = programs[i];
        const std::string suffix = i == 0 ? "" : "/program" + std::to_string(i);
        benchmark::RegisterBenchmark(("BM_LevelFirstFrame" + suffix).c_str(),
                                     [program](benchmark::State& state) { BM_Level(state, program, "1"); })
            ->UseManualTime()
            ->Iterations(10)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_LevelFirstFrameColdDriverCache" + suffix).c_str(),
                                     [program](benchmark::State& state) { BM_Level(state, program, "1", true); })
            ->UseManualTime()
            ->Iterations(5)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_LevelThousandFrames" + suffix).c_str(),
                                     [program](benchmark::State& state) { BM_Level(state, program, "1000"); })
            ->UseManualTime()
            ->Iterations(3)
            ->Unit(benchmark::kMillisecond);
    }
    if (programs.size() > 1) {
        for (const bool cold : {false, true}) {
            benchmark::RegisterBenchmark(cold ? "BM_LevelFirstFramePairedColdDriverCache" : "BM_LevelFirstFramePaired",
                                         [programs, cold](benchmark::State& state) {
                                             StartupRuns::MeasurePairedStarts(state, programs, "1", cold);
                                         })
                ->UseManualTime()
                ->Iterations(10)
                ->Unit(benchmark::kMillisecond);
        }
    }
    return true;
}();

}  // namespace
