// Start-up and memory of the program against the platform's own cost, each as a whole process:
// the bare program (an EGL pbuffer context, one clear) and the program on the sample stored stage
// 6 with seed 4242, headless. Each iteration starts the bare program and then the level, one after
// the other, so that both see the same machine load; the level's wall time is the one timed.
// Counters: the bare program's time ("bare_s") and the level's time over it ("over_bare_s"), the CPU
// time (user and system) of both ("bare_cpu_s", "cpu_s"), the peak resident memory of both in MB
// ("peak_rss_mb", "bare_rss_mb") and the difference ("over_bare_mb").
// BM_LevelFirstFrame runs one frame; BM_LevelThousandFrames runs 1000 frames unpaced. Further builds
// of the program named in VEYGAME_STARTUP_PROGRAMS (colon-separated paths) are measured in the same
// run, one benchmark each, e.g. an earlier build for a before-and-after comparison.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

extern char** environ;

namespace {

struct Outcome {
    bool ok = false;
    double seconds = 0;
    // User and system time of the process: on a busy machine, what its own work cost.
    double cpuSeconds = 0;
    double peakMegabytes = 0;
};

// Starts the program with its arguments, output to /dev/null, and waits for it.
Outcome RunProcess(const std::vector<std::string>& command) {
    std::vector<char*> argv;
    for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    Outcome outcome;
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
        posix_spawn_file_actions_destroy(&actions);
        return outcome;
    }
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child) return outcome;
    outcome.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    outcome.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    outcome.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
    outcome.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    return outcome;
}

// A fresh data root holding the sample stored stages.
std::string LevelDataRoot() {
    const std::string root = "/tmp/veygame-startup-bench-" + std::to_string(getpid());
    const std::string stages = root + "/Documents/LocalGame/PassGame/Stage";
    std::system(("rm -rf '" + root + "' && mkdir -p '" + stages + "' && cp '" VEYGAME_RESOURCES_DIR
                 "'/LocalGame/PassGame/Stage/*.bin '" + stages + "'")
                    .c_str());
    return root;
}

void BM_Level(benchmark::State& state, const std::string& program, const char* frames) {
    // No sound device is needed: the audio library mixes into nothing.
    setenv("ALSOFT_DRIVERS", "null", 1);
    const std::string root = LevelDataRoot();
    const std::vector<std::string> bare = {BARE_EGL_FRAME_PROGRAM};
    const std::vector<std::string> level = {program, "--resources", VEYGAME_RESOURCES_DIR, "--data", root,
                                            "--headless", "--unpaced", "--level", "6:4242", "--frames", frames};
    double bareSeconds = 0;
    double levelSeconds = 0;
    double bareCpu = 0;
    double levelCpu = 0;
    double bareMegabytes = 0;
    double levelMegabytes = 0;
    for (auto _ : state) {
        const Outcome base = RunProcess(bare);
        const Outcome run = RunProcess(level);
        if (!base.ok || !run.ok) {
            state.SkipWithError(base.ok ? "the program failed" : "the bare program failed");
            break;
        }
        state.SetIterationTime(run.seconds);
        bareSeconds += base.seconds;
        levelSeconds += run.seconds;
        bareCpu += base.cpuSeconds;
        levelCpu += run.cpuSeconds;
        bareMegabytes = std::max(bareMegabytes, base.peakMegabytes);
        levelMegabytes = std::max(levelMegabytes, run.peakMegabytes);
    }
    std::system(("rm -rf '" + root + "'").c_str());
    const double n = state.iterations() > 0 ? static_cast<double>(state.iterations()) : 1.0;
    state.counters["bare_s"] = bareSeconds / n;
    state.counters["over_bare_s"] = (levelSeconds - bareSeconds) / n;
    state.counters["bare_cpu_s"] = bareCpu / n;
    state.counters["cpu_s"] = levelCpu / n;
    state.counters["bare_rss_mb"] = bareMegabytes;
    state.counters["peak_rss_mb"] = levelMegabytes;
    state.counters["over_bare_mb"] = levelMegabytes - bareMegabytes;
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
        benchmark::RegisterBenchmark(("BM_LevelThousandFrames" + suffix).c_str(),
                                     [program](benchmark::State& state) { BM_Level(state, program, "1000"); })
            ->UseManualTime()
            ->Iterations(3)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
