// The whole game's path of `make run` (tools/run/run-game.sh with tools/run/whole-game.script, its
// picture steps left out: no `shot` lines, no --shots) as the program itself plays it, headless and
// unpaced, for this build and for an older one side by side: the older build's folder is named in
// VEYGAME_PAIRED_BUILD (laid out as this build is: the program in client/project/linux, the fake
// server in tools/fakeserver; its checkout, whose run script, path script and resources it runs
// with, is the one its CMakeCache.txt names; VEYGAME_PAIRED_NEWER names a build folder to run in
// place of this one, e.g. another checkout's build that has no benchmark of its own). Both runs go at once, each pinned
// with taskset to a core of its own (VEYGAME_PAIRED_CORES, two CPU numbers "A,B"; the last two this process may use
// unless told), the cores swapped each round, three rounds. The rasteriser runs with its default
// thread count (LP_NUM_THREADS is taken out of the runs' environment); "threads_new" and
// "threads_old" are the rasteriser threads each program had.
//
// A frame's time is taken from outside the program, so that an older build that prints none is
// timed as this one is: a preloaded library (FrameHandOverClock.cpp) notes each frame's hand-over
// (the headless program's glFlush on its main thread) and the main thread's sleeps, and a frame is
// the time from one hand-over to the next less the sleeps between them (the waits an unpaced run
// makes for its peers' answers, which a paced frame does not make; "waits_new_ms" and
// "waits_old_ms" are those of one round, the median of the rounds). The world a frame belongs to is the one whose
// script step ("script: N world main ..." or "hints-until world result ...", as the program prints each step met) came
// last before the frame's hand-over; the frames before the lobby's world (the log-in) count in the path only.
//
// Counters, for each world (lobby: main; level map: puzzle; level; timed round: game; results:
// levelresult and result) and for the whole path: "<world>_new_ms" and "<world>_old_ms", the
// median frame of the frames of all three rounds of each build, and "<world>_x" = new / old (goal
// for the path at most 0.9, for each world at most 1.0). "path_new_frames" and "path_old_frames":
// the frames of one round. "worst_new_ms" and "worst_old_ms": the worst frame of the path, the
// median of the rounds' worst (a round slowed by the machine's other work does not count);
// "over33_new" and "over33_old": the frames over 33 ms, the median of the rounds' counts;
// "slow_new" and "slow_old": the frames over 4 times their round's median frame, likewise. Each
// round's frames over either bound (at least its five dearest) go to the standard error, each with
// its number in the round, its world and the script step that came last before it. The
// label names the builds and says whether the goals are met. Without VEYGAME_PAIRED_BUILD the
// benchmark is skipped, saying so.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <dirent.h>
#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include "ProcessFiles.h"

namespace {

using BenchProcess::ReadAll;

constexpr int kRounds = 3;
constexpr double kPathGoal = 0.9;
constexpr double kWorldGoal = 1.0;
constexpr double kFrameBudgetMs = 33.0;
// A frame over this many times the path's median is a slow one too.
constexpr double kSlowFactor = 4.0;
// The dearest frames listed for each round even when none is slow.
constexpr std::size_t kWorstListed = 5;

// The worlds reported, each with the loader's names of the worlds that count as it.
struct World {
    const char* counter;
    std::vector<std::string> names;
};
const std::vector<World>& Worlds() {
    static const std::vector<World> worlds = {{"lobby", {"main"}},
                                              {"levelmap", {"puzzle"}},
                                              {"level", {"level"}},
                                              {"timed", {"game"}},
                                              {"results", {"levelresult", "result"}}};
    return worlds;
}

long long NowNanos() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// The checkout a build folder was configured from (its CMakeCache.txt's CMAKE_HOME_DIRECTORY).
std::string CheckoutOf(const std::string& build) {
    std::istringstream cache(ReadAll(build + "/CMakeCache.txt"));
    const std::string key = "CMAKE_HOME_DIRECTORY:INTERNAL=";
    for (std::string line; std::getline(cache, line);) {
        if (line.compare(0, key.size(), key) == 0) return line.substr(key.size());
    }
    return "";
}

// The world a script step enters, "" for any other step: "world NAME ..." and
// "hints-until world NAME ...".
std::string WorldOfStep(const std::string& step) {
    std::istringstream words(step);
    std::string first, second, third;
    words >> first >> second >> third;
    if (first == "world") return second;
    if (first == "hints-until" && second == "world") return third;
    return "";
}

// The path script of a checkout with its picture steps left out, written to path.
bool WriteScriptWithoutShots(const std::string& checkout, const std::string& path) {
    std::istringstream script(ReadAll(checkout + "/tools/run/whole-game.script"));
    std::ofstream out(path);
    bool any = false;
    for (std::string line; std::getline(script, line);) {
        std::istringstream words(line);
        std::string first;
        words >> first;
        if (first == "shot") {
            out << "\n";  // The line numbers the program prints stay those of the checkout's script.
            continue;
        }
        any = any || !first.empty();
        out << line << "\n";
    }
    return any && static_cast<bool>(out);
}

// The rasteriser's threads of the run script's program (its child named "veygame").
int RasteriserThreads(pid_t script) {
    std::istringstream children(
        ReadAll("/proc/" + std::to_string(script) + "/task/" + std::to_string(script) + "/children"));
    for (pid_t child; children >> child;) {
        if (ReadAll("/proc/" + std::to_string(child) + "/comm") != "veygame\n") continue;
        return BenchProcess::RasteriserThreads(child);
    }
    return -1;
}

// One build's run in progress.
struct Run {
    std::string build;
    std::string checkout;
    std::string scratch;
    pid_t child = 0;
    int out = -1;
    std::string pending;
    // The script steps that entered a world: when each line arrived, and the world.
    std::vector<std::pair<long long, std::string>> entered;
    // Every script step: when its line arrived, and the step as the program printed it.
    std::vector<std::pair<long long, std::string>> steps;
    int threads = -1;
    bool ok = false;
    std::string failure;
};

std::vector<char*> Argv(std::vector<std::string>& strings) {
    std::vector<char*> argv;
    for (std::string& s : strings) argv.push_back(s.data());
    argv.push_back(nullptr);
    return argv;
}

bool Start(Run& run, int core, const std::string& tag) {
    run.scratch = "/tmp/veygame-paired-path-" + std::to_string(getpid()) + "-" + tag;
    std::system(("rm -rf '" + run.scratch + "' && mkdir -p '" + run.scratch + "'").c_str());
    const std::string script = run.scratch + "/path.script";
    if (!WriteScriptWithoutShots(run.checkout, script)) {
        run.failure = "no path script in " + run.checkout;
        return false;
    }
    std::vector<std::string> command = {
        "taskset",  "-c",         std::to_string(core), "/bin/bash", "tools/run/run-game.sh",
        run.build,  "--headless", "--unpaced",          "--seed",    "4242",
        "--script", script};
    std::vector<std::string> environment;
    for (char** e = environ; *e; ++e) {
        if (std::strncmp(*e, "LP_NUM_THREADS=", 15) != 0 && std::strncmp(*e, "LD_PRELOAD=", 11) != 0) {
            environment.emplace_back(*e);
        }
    }
    environment.push_back("RUN_DATA=" + run.scratch + "/data");
    environment.push_back("RUN_LOG=" + run.scratch + "/server.log");
    environment.push_back("ALSOFT_DRIVERS=null");
    environment.push_back(std::string("LD_PRELOAD=") + FRAME_CLOCK_LIBRARY);
    environment.push_back("VEYGAME_FRAME_CLOCK_FILE=" + run.scratch + "/frames");
    std::vector<char*> argv = Argv(command);
    std::vector<char*> envp = Argv(environment);
    int out[2];
    if (pipe(out) != 0) {
        run.failure = "no pipe for the run's output";
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, run.checkout.c_str());
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    const std::string errors = run.scratch + "/stderr";
    posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT, 0644);
    const bool spawned = posix_spawnp(&run.child, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (!spawned) {
        close(out[0]);
        run.failure = "taskset could not be started";
        return false;
    }
    run.out = out[0];
    fcntl(run.out, F_SETFL, O_NONBLOCK);
    return true;
}

// Takes what the run printed so far; false once its output has ended.
bool Read(Run& run) {
    char buffer[4096];
    for (;;) {
        const ssize_t n = read(run.out, buffer, sizeof buffer);
        if (n == 0) return false;
        if (n < 0) return errno == EAGAIN || errno == EINTR;
        const long long now = NowNanos();
        run.pending.append(buffer, static_cast<std::size_t>(n));
        for (std::size_t end; (end = run.pending.find('\n')) != std::string::npos;) {
            const std::string line = run.pending.substr(0, end);
            run.pending.erase(0, end + 1);
            if (line.compare(0, 8, "script: ") != 0) continue;
            // "script: LINE STEP (frame N)"
            std::string step = line.substr(8);
            run.steps.emplace_back(now, step);
            step = step.substr(std::min(step.size(), step.find(' ') + 1));
            const std::string world = WorldOfStep(step);
            if (world.empty()) continue;
            run.entered.emplace_back(now, world);
            if (run.threads < 0) run.threads = RasteriserThreads(run.child);
        }
    }
}

// Both runs to their ends.
void Finish(std::vector<Run*> runs) {
    std::vector<Run*> open = runs;
    while (!open.empty()) {
        for (std::size_t i = 0; i < open.size();) {
            if (!Read(*open[i])) {
                close(open[i]->out);
                open.erase(open.begin() + static_cast<long>(i));
            } else {
                ++i;
            }
        }
        if (!open.empty()) usleep(1000);
    }
    for (Run* run : runs) {
        int status = 0;
        const bool reaped = waitpid(run->child, &status, 0) == run->child;
        run->ok = reaped && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (!run->ok) {
            // The end of its standard error: the failed step or the fault.
            const std::string errors = ReadAll(run->scratch + "/stderr");
            run->failure = run->build + ": the run failed: " +
                           errors.substr(errors.size() - std::min<std::size_t>(errors.size(), 2000));
        }
    }
}

// A frame of the path: its time, its number in the round (the first hand-over's frame is 1), and
// the world and the script step that came last before its hand-over.
struct Frame {
    double ms = 0;
    std::size_t number = 0;
    std::string world;
    std::string step;
};

// One round's frames of a build: the whole path's, and each world's by its loader name.
struct Frames {
    std::vector<double> path;
    std::map<std::string, std::vector<double>> byWorld;
    std::vector<Frame> each;
    double waitsMs = 0;
};

Frames FramesOf(const Run& run) {
    Frames frames;
    std::istringstream clock(ReadAll(run.scratch + "/frames"));
    long long last = -1;
    std::size_t entered = 0, stepped = 0;
    std::string world, step;
    for (long long at, slept; clock >> at >> slept;) {
        while (entered < run.entered.size() && run.entered[entered].first <= at) world = run.entered[entered++].second;
        while (stepped < run.steps.size() && run.steps[stepped].first <= at) step = run.steps[stepped++].second;
        if (last >= 0) {
            frames.waitsMs += static_cast<double>(slept) / 1e6;
            const double ms = static_cast<double>(at - last - slept) / 1e6;
            frames.path.push_back(ms);
            if (!world.empty()) frames.byWorld[world].push_back(ms);
            frames.each.push_back({ms, frames.path.size(), world.empty() ? "log-in" : world, step});
        }
        last = at;
    }
    return frames;
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// The frames of a round over the frame budget or over kSlowFactor times the round's median frame,
// dearest first, at least kWorstListed of them, written to the standard error with their worlds and
// steps; the count of those over kSlowFactor times the median is returned.
int ListSlowFrames(const std::string& build, int round, const Frames& frames) {
    const double median = Median(frames.path);
    std::vector<Frame> sorted = frames.each;
    std::sort(sorted.begin(), sorted.end(), [](const Frame& a, const Frame& b) { return a.ms > b.ms; });
    int slow = 0;
    std::fprintf(stderr, "%s, round %d: median frame %.2f ms; its dearest frames:\n", build.c_str(), round + 1, median);
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        const Frame& frame = sorted[i];
        const bool overSlow = frame.ms > kSlowFactor * median;
        slow += overSlow ? 1 : 0;
        if (i >= kWorstListed && !overSlow && frame.ms <= kFrameBudgetMs) break;
        std::fprintf(stderr, "  %7.2f ms  frame %5zu  %-12s after \"%s\"\n", frame.ms, frame.number,
                     frame.world.c_str(), frame.step.c_str());
    }
    return slow;
}

// The two cores: VEYGAME_PAIRED_CORES, else the last two this process may run on.
bool Cores(int* a, int* b) {
    if (const char* told = std::getenv("VEYGAME_PAIRED_CORES")) {
        return std::sscanf(told, "%d,%d", a, b) == 2 && *a != *b;
    }
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) != 0) return false;
    std::vector<int> cpus;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
        if (CPU_ISSET(cpu, &set)) cpus.push_back(cpu);
    }
    if (cpus.size() < 2) return false;
    *a = cpus[cpus.size() - 2];
    *b = cpus.back();
    return true;
}

void BM_PairedPath(benchmark::State& state) {
    const char* older = std::getenv("VEYGAME_PAIRED_BUILD");
    if (older == nullptr || *older == '\0') {
        state.SkipWithError("VEYGAME_PAIRED_BUILD names no older build folder");
        return;
    }
    int coreA = 0, coreB = 0;
    if (!Cores(&coreA, &coreB)) {
        state.SkipWithError("two cores are needed (VEYGAME_PAIRED_CORES=A,B)");
        return;
    }
    const char* newer = std::getenv("VEYGAME_PAIRED_NEWER");
    const std::string builds[2] = {newer != nullptr && *newer != '\0' ? std::string(newer) : THIS_BUILD_FOLDER, older};
    Frames all[2];
    std::vector<double> worst[2], over[2], slow[2], waits[2];
    int threads[2] = {-1, -1};
    for (auto _ : state) {
        for (int round = 0; round < kRounds; ++round) {
            Run runs[2];
            for (int b = 0; b < 2; ++b) {
                runs[b].build = builds[b];
                runs[b].checkout = CheckoutOf(builds[b]);
                if (runs[b].checkout.empty()) {
                    state.SkipWithError((builds[b] + " has no CMakeCache.txt naming its checkout").c_str());
                    return;
                }
            }
            // The cores swapped each round: this build on A in the first and third, on B in the second.
            const bool swapped = round % 2 == 1;
            const bool started =
                Start(runs[0], swapped ? coreB : coreA, "new") && Start(runs[1], swapped ? coreA : coreB, "old");
            if (!started) {
                const std::string why = runs[0].failure.empty() ? runs[1].failure : runs[0].failure;
                if (runs[0].child > 0) {
                    // The run script hands the signal to the program, which ends its run cleanly.
                    kill(runs[0].child, SIGTERM);
                    Finish({&runs[0]});
                }
                state.SkipWithError(why.c_str());
                return;
            }
            Finish({&runs[0], &runs[1]});
            for (int b = 0; b < 2; ++b) {
                if (!runs[b].ok) {
                    state.SkipWithError(runs[b].failure.c_str());
                    return;
                }
                const Frames frames = FramesOf(runs[b]);
                if (frames.path.empty()) {
                    state.SkipWithError((builds[b] + ": no frame hand-over was noted").c_str());
                    return;
                }
                all[b].path.insert(all[b].path.end(), frames.path.begin(), frames.path.end());
                for (const auto& [world, ms] : frames.byWorld) {
                    auto& into = all[b].byWorld[world];
                    into.insert(into.end(), ms.begin(), ms.end());
                }
                worst[b].push_back(*std::max_element(frames.path.begin(), frames.path.end()));
                over[b].push_back(static_cast<double>(std::count_if(frames.path.begin(), frames.path.end(),
                                                                    [](double ms) { return ms > kFrameBudgetMs; })));
                slow[b].push_back(ListSlowFrames(builds[b], round, frames));
                waits[b].push_back(frames.waitsMs);
                threads[b] = std::max(threads[b], runs[b].threads);
                std::system(("rm -rf '" + runs[b].scratch + "'").c_str());
            }
        }
    }
    bool met = true;
    for (const World& world : Worlds()) {
        std::vector<double> frames[2];
        for (int b = 0; b < 2; ++b) {
            for (const std::string& name : world.names) {
                const auto found = all[b].byWorld.find(name);
                if (found != all[b].byWorld.end()) {
                    frames[b].insert(frames[b].end(), found->second.begin(), found->second.end());
                }
            }
        }
        const double fresh = Median(frames[0]), old = Median(frames[1]);
        const std::string name = world.counter;
        state.counters[name + "_new_ms"] = fresh;
        state.counters[name + "_old_ms"] = old;
        state.counters[name + "_x"] = old > 0 ? fresh / old : 0;
        met = met && old > 0 && fresh <= kWorldGoal * old;
    }
    const double pathNew = Median(all[0].path), pathOld = Median(all[1].path);
    state.counters["path_new_ms"] = pathNew;
    state.counters["path_old_ms"] = pathOld;
    state.counters["path_x"] = pathOld > 0 ? pathNew / pathOld : 0;
    state.counters["path_new_frames"] = static_cast<double>(all[0].path.size()) / kRounds;
    state.counters["path_old_frames"] = static_cast<double>(all[1].path.size()) / kRounds;
    state.counters["worst_new_ms"] = Median(worst[0]);
    state.counters["worst_old_ms"] = Median(worst[1]);
    state.counters["over33_new"] = Median(over[0]);
    state.counters["over33_old"] = Median(over[1]);
    state.counters["slow_new"] = Median(slow[0]);
    state.counters["slow_old"] = Median(slow[1]);
    state.counters["waits_new_ms"] = Median(waits[0]);
    state.counters["waits_old_ms"] = Median(waits[1]);
    state.counters["threads_new"] = threads[0];
    state.counters["threads_old"] = threads[1];
    met = met && pathOld > 0 && pathNew <= kPathGoal * pathOld;
    state.SetLabel(builds[0] + " against " + builds[1] +
                   "; goals path_x <= 0.9, each world's _x <= 1.0: " + (met ? "met" : "NOT met"));
}

BENCHMARK(BM_PairedPath)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
