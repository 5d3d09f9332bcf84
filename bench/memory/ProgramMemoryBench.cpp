// The program's peak resident memory against the bare EGL program (an ES 2.0 pbuffer context, one
// clear: the platform's own cost), each a whole process, headless and unpaced, the program started
// as `make run` starts it (tools/run/run-game.sh: a fresh data root with the sample player's stored
// log-in record, the fake game server and the local peers beside it):
// - BM_LobbyPeak: logged in, the lobby's world entered and 60 frames in it;
// - BM_PathPeak: the whole game of tools/run/whole-game.script (lobby, level map, a stage played to
//   its end, its result, the lobby, a timed round and its result, the lobby again).
// - BM_LoopGrowth: 100 rounds of lobby -> level map -> stage 6 played by hints -> its result -> lobby
//   (LoopScript below, drawn into a view of one pixel as the run tests draw: --no-fill), the
//   program's resident memory each time a round is back in the lobby: "rss_round_<n>_mb", the growth
//   from the tenth round ("growth_mb") and over the last fifty ("growth_late_mb"; goal: flat, under
//   1 MB).
// Counters of the peaks: "bare_rss_mb" and "peak_rss_mb" (the kernel's high-water mark of each), "over_bare_mb"
// (goal: at most 60), and where the program's memory was at its highest resident sample:
// "anon_mb" (heap, the GL's and the sound library's allocations, thread stacks, generated code) and
// "file_mb" (pages of the program and its libraries, the renderer's compiler among them), and
// "rasteriser_threads", the software rasteriser's threads the program had then. Both programs run
// with the rasteriser's default thread count (one a core they may run on, none where that is a
// single core: LP_NUM_THREADS is taken out of this process's environment, which they inherit), as
// a player's machine runs them. The bare program runs before each start, so that both see the
// same machine load. Further build folders named in VEYGAME_MEMORY_BUILDS (colon-separated, each
// laid out as this build is: the program in client/project/linux, the fake server in
// tools/fakeserver), e.g. an earlier build for a before-and-after comparison, are measured in the
// same run, one benchmark each. Each build runs from its own checkout (the one its CMakeCache.txt
// names: its run script, path script and resources), and the lobby's and the loop's scripts log in
// as its path script does.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "LevelLoopScript.h"
#include "ProcessFiles.h"
#include "StartupRuns.h"

namespace {

using BenchProcess::RasteriserThreads;
using BenchProcess::ReadAll;
using BenchProcess::StatusKb;

constexpr double kGoalOverBareMb = 60.0;
constexpr int kLoopRounds = 100;
constexpr double kGoalLateGrowthMb = 1.0;
// The frames of the step that ends each round of the loop's script: no other step waits as long.
constexpr int kRoundEndFrames = 32;

// The run script's child named "veygame" (the script starts the program through env, which
// becomes it); 0 while there is none.
pid_t ProgramOf(pid_t script) {
    std::istringstream children(
        ReadAll("/proc/" + std::to_string(script) + "/task/" + std::to_string(script) + "/children"));
    for (pid_t child; children >> child;) {
        if (ReadAll("/proc/" + std::to_string(child) + "/comm") == "veygame\n") return child;
    }
    return 0;
}

struct Peak {
    bool ok = false;
    double peakMb = 0;
    double anonMb = 0;
    double fileMb = 0;
    int rasteriserThreads = 0;
};

long ResidentKb(pid_t program) {
    return program == 0 ? -1 : StatusKb(ReadAll("/proc/" + std::to_string(program) + "/status"), "VmRSS:");
}

// The checkout a build folder was configured from (its CMakeCache.txt's CMAKE_HOME_DIRECTORY),
// whose run script, path script and resources the build's program runs with; this checkout when
// the cache names none.
std::string CheckoutOf(const std::string& build) {
    std::istringstream cache(ReadAll(build + "/CMakeCache.txt"));
    const std::string key = "CMAKE_HOME_DIRECTORY:INTERNAL=";
    for (std::string line; std::getline(cache, line);) {
        if (line.compare(0, key.size(), key) == 0) return line.substr(key.size());
    }
    return CHECKOUT_FOLDER;
}

// Runs tools/run/run-game.sh of the checkout for the build folder with the script and the further
// options, and follows the program it starts: its high-water mark, and its anonymous and
// file-backed resident memory at the sample where it was most resident. Each line of the run's
// standard output goes to onLine with the program's id (0 while not yet known).
Peak RunScript(const std::string& build, const std::string& script, const std::vector<std::string>& options = {},
               const std::function<void(const std::string&, pid_t)>& onLine = nullptr) {
    const std::string scratch = "/tmp/veygame-memory-bench-" + std::to_string(getpid());
    std::system(("rm -rf '" + scratch + "' && mkdir -p '" + scratch + "/shots'").c_str());
    std::vector<std::string> command = {
        "/bin/bash", "tools/run/run-game.sh", build, "--headless", "--unpaced", "--seed", "4242", "--script", script,
        "--shots",   scratch + "/shots"};
    command.insert(command.end(), options.begin(), options.end());
    std::vector<std::string> environment;
    for (char** e = environ; *e; ++e) environment.emplace_back(*e);
    environment.push_back("RUN_DATA=" + scratch + "/data");
    environment.push_back("RUN_LOG=" + scratch + "/server.log");
    environment.push_back("ALSOFT_DRIVERS=null");
    std::vector<char*> envp = StartupRuns::Argv(environment);
    std::vector<char*> argv = StartupRuns::Argv(command);
    int out[2] = {-1, -1};
    if (onLine && pipe(out) != 0) return Peak();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string checkout = CheckoutOf(build);
    posix_spawn_file_actions_addchdir_np(&actions, checkout.c_str());
    if (onLine) {
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        posix_spawn_file_actions_addclose(&actions, out[1]);
    } else {
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    }
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const bool spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0;
    posix_spawn_file_actions_destroy(&actions);
    if (onLine) close(out[1]);
    Peak peak;
    if (!spawned) {
        if (onLine) close(out[0]);
        return peak;
    }
    std::atomic<bool> stop{false};
    std::atomic<pid_t> program{0};
    long hwmKb = 0;
    long mostResidentKb = 0;
    std::thread sampler([&] {
        while (!stop) {
            if (program == 0) program = ProgramOf(child);
            if (program != 0) {
                const std::string status = ReadAll("/proc/" + std::to_string(program) + "/status");
                hwmKb = std::max(hwmKb, StatusKb(status, "VmHWM:"));
                const long resident = StatusKb(status, "VmRSS:");
                if (resident > mostResidentKb) {
                    mostResidentKb = resident;
                    peak.anonMb = static_cast<double>(StatusKb(status, "RssAnon:")) / 1024.0;
                    peak.fileMb = static_cast<double>(StatusKb(status, "RssFile:")) / 1024.0;
                    peak.rasteriserThreads = RasteriserThreads(program);
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });
    if (onLine) {
        std::string pending;
        char buffer[4096];
        for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) {
            pending.append(buffer, static_cast<std::size_t>(n));
            for (std::size_t end; (end = pending.find('\n')) != std::string::npos;) {
                if (program == 0) program = ProgramOf(child);
                onLine(pending.substr(0, end), program);
                pending.erase(0, end + 1);
            }
        }
        close(out[0]);
    }
    int status = 0;
    const bool reaped = waitpid(child, &status, 0) == child;
    stop = true;
    sampler.join();
    std::system(("rm -rf '" + scratch + "'").c_str());
    peak.ok = reaped && WIFEXITED(status) && WEXITSTATUS(status) == 0 && hwmKb > 0;
    peak.peakMb = static_cast<double>(hwmKb) / 1024.0;
    return peak;
}

// The log-in as the build's own path script (tools/run/whole-game.script of its checkout) goes
// through it, to the step that enters the lobby's world (its pictures left out), so that an
// earlier build's log-in, whose pages differ, is walked as that build walks it.
std::string LogInSteps(const std::string& build) {
    std::istringstream path(ReadAll(CheckoutOf(build) + "/tools/run/whole-game.script"));
    std::string steps;
    for (std::string line; std::getline(path, line);) {
        std::istringstream words(line);
        std::string first, second;
        words >> first >> second;
        if (first.empty() || first[0] == '#' || first == "shot") continue;
        steps += line + "\n";
        if (first == "world" && second == "main") return steps;
    }
    return "world login 3000\nshown pan_Press 3000\npress pan_Press 3000\nworld main 1200\n";
}

// The lobby's script: the log-in, the lobby's world, 60 frames in it.
std::string LobbyScript(const std::string& build) {
    const std::string path = "/tmp/veygame-memory-bench-lobby-" + std::to_string(getpid()) + ".script";
    std::ofstream(path) << LogInSteps(build) << "wait 60\n";
    return path;
}

// The loop's script: the log-in and the lobby (its first-day notice closed), then kLoopRounds
// rounds of the level loop (LevelLoopScript.h).
std::string LoopScript(const std::string& build) {
    const std::string path = "/tmp/veygame-memory-bench-loop-" + std::to_string(getpid()) + ".script";
    std::ofstream script(path);
    script << LogInSteps(build) << "page 20 300\nwait 30\npress btn_close\npage 6 300\n";
    for (int round = 1; round <= kLoopRounds; ++round) WriteLevelLoopRound(script, round, kRoundEndFrames);
    return path;
}

void BM_LoopGrowth(benchmark::State& state, const std::string& build) {
    const std::string script = LoopScript(build);
    const std::string roundEnd = " wait " + std::to_string(kRoundEndFrames) + " ";
    std::vector<long> resident;
    for (auto _ : state) {
        resident.clear();
        const auto start = std::chrono::steady_clock::now();
        const Peak run = RunScript(build, script, {"--no-fill"}, [&](const std::string& line, pid_t program) {
            if (line.compare(0, 8, "script: ") == 0 && line.find(roundEnd) != std::string::npos) {
                resident.push_back(ResidentKb(program));
            }
        });
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (!run.ok || resident.size() != static_cast<std::size_t>(kLoopRounds) ||
            *std::min_element(resident.begin(), resident.end()) <= 0) {
            state.SkipWithError(("the loop stopped after " + std::to_string(resident.size()) + " rounds").c_str());
            return;
        }
    }
    const auto mb = [&](int round) { return static_cast<double>(resident[round - 1]) / 1024.0; };
    for (int round : {1, 10, 25, 50, 75, 100}) state.counters["rss_round_" + std::to_string(round) + "_mb"] = mb(round);
    const double late = mb(kLoopRounds) - mb(kLoopRounds / 2);
    state.counters["growth_mb"] = mb(kLoopRounds) - mb(10);
    state.counters["growth_late_mb"] = late;
    state.SetLabel(build + "; goal growth_late_mb < 1: " + (late < kGoalLateGrowthMb ? "met" : "NOT met"));
    std::remove(script.c_str());
}

void BM_Peak(benchmark::State& state, const std::string& build, bool wholePath) {
    const std::string script = wholePath ? std::string("tools/run/whole-game.script") : LobbyScript(build);
    double bareMb = 0;
    Peak most;
    for (auto _ : state) {
        const StartupRuns::Outcome bare = StartupRuns::RunProcess({BARE_EGL_FRAME_PROGRAM});
        const auto start = std::chrono::steady_clock::now();
        const Peak run = RunScript(build, script);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (!bare.ok || !run.ok) {
            state.SkipWithError(!bare.ok ? "the bare program failed" : "the program's run failed");
            return;
        }
        bareMb = std::max(bareMb, bare.peakMegabytes);
        if (run.peakMb > most.peakMb) most = run;
    }
    state.counters["bare_rss_mb"] = bareMb;
    state.counters["peak_rss_mb"] = most.peakMb;
    state.counters["over_bare_mb"] = most.peakMb - bareMb;
    state.counters["anon_mb"] = most.anonMb;
    state.counters["file_mb"] = most.fileMb;
    state.counters["rasteriser_threads"] = most.rasteriserThreads;
    state.SetLabel(build +
                   "; goal over_bare_mb <= 60: " + (most.peakMb - bareMb <= kGoalOverBareMb ? "met" : "NOT met"));
}

// This build first, then the ones the environment names.
std::vector<std::string> Builds() {
    std::vector<std::string> builds = {THIS_BUILD_FOLDER};
    const char* more = std::getenv("VEYGAME_MEMORY_BUILDS");
    std::string rest = more ? more : "";
    while (!rest.empty()) {
        const std::size_t colon = rest.find(':');
        if (colon != 0) builds.push_back(rest.substr(0, colon));
        rest = colon == std::string::npos ? "" : rest.substr(colon + 1);
    }
    return builds;
}

const bool kRegistered = [] {
    // The rasteriser's default thread count for every program run, whatever the caller set.
    unsetenv("LP_NUM_THREADS");
    const std::vector<std::string> builds = Builds();
    for (std::size_t i = 0; i < builds.size(); ++i) {
        const std::string suffix = i == 0 ? "" : "/build" + std::to_string(i);
        benchmark::RegisterBenchmark(("BM_LobbyPeak" + suffix).c_str(), BM_Peak, builds[i], false)
            ->UseManualTime()
            ->Iterations(2)
            ->Unit(benchmark::kSecond);
    }
    for (std::size_t i = 0; i < builds.size(); ++i) {
        const std::string suffix = i == 0 ? "" : "/build" + std::to_string(i);
        benchmark::RegisterBenchmark(("BM_PathPeak" + suffix).c_str(), BM_Peak, builds[i], true)
            ->UseManualTime()
            ->Iterations(1)
            ->Unit(benchmark::kSecond);
    }
    for (std::size_t i = 0; i < builds.size(); ++i) {
        const std::string suffix = i == 0 ? "" : "/build" + std::to_string(i);
        benchmark::RegisterBenchmark(("BM_LoopGrowth" + suffix).c_str(), BM_LoopGrowth, builds[i])
            ->UseManualTime()
            ->Iterations(1)
            ->Unit(benchmark::kSecond);
    }
    return true;
}();

}  // namespace
