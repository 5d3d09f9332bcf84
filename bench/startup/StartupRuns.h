#pragma once

// Whole processes timed and weighed for the start-up benchmarks: a program started with its
// arguments and waited for (its wall time, its CPU time from the kernel's account and its peak
// resident memory), and the start-up of the program on the sample stored stage against the bare
// EGL program (BARE_EGL_FRAME_PROGRAM) in one iteration, so that both see the same machine load.
// Both are started with the first-frame variable set (ShellFirstFrame.h), so that besides the whole
// process's time each start also gives the seconds to its first frame drawn.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "ProcessFiles.h"
#include "ShellFirstFrame.h"

extern char** environ;

namespace StartupRuns {

struct Outcome {
    bool ok = false;
    double seconds = 0;
    // User and system time of the process: on a busy machine, what its own work cost.
    double cpuSeconds = 0;
    double peakMegabytes = 0;
    // With RunUntilLine: the seconds from the start to the first line of standard output that
    // begins with the prefix (negative when none came) and that line.
    double lineSeconds = -1;
    std::string line;
};

inline double Seconds(const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; }

// The peak resident memory of a running process's own address space (its "VmHWM"), read every few
// milliseconds until stopped. The kernel's maximum for a waited-for child also counts the address
// space the child was started from (a spawned child shares this process's until its exec), which
// is this process's own peak once it has run the game in process.
class PeakSampler {
public:
    explicit PeakSampler(pid_t pid)
        : mThread([this, pid] {
              const std::string status = "/proc/" + std::to_string(pid) + "/status";
              while (!mStop) {
                  mKb = std::max(mKb.load(), BenchProcess::StatusKb(BenchProcess::ReadAll(status), "VmHWM:"));
                  std::this_thread::sleep_for(std::chrono::milliseconds(5));
              }
          }) {}
    ~PeakSampler() { Stop(); }
    // The peak in MB, 0 when none was read.
    double Stop() {
        mStop = true;
        if (mThread.joinable()) mThread.join();
        return static_cast<double>(mKb.load()) / 1024.0;
    }

private:
    std::atomic<bool> mStop{false};
    std::atomic<long> mKb{0};
    std::thread mThread;
};

// Waits for the child and fills in its status, peak memory and CPU time. The peak is the kernel's
// for the child when that is above this process's own peak, which the kernel's figure may stand
// for instead (PeakSampler): the samples miss a peak in a child's last milliseconds, where a short
// program such as the bare one reaches its own. Otherwise the samples' (the kernel's when the child
// ended before a sample).
inline void Reap(pid_t child, PeakSampler& sampler, Outcome& outcome) {
    int status = 0;
    rusage usage{};
    const bool reaped = wait4(child, &status, 0, &usage) == child;
    const double sampled = sampler.Stop();
    if (!reaped) return;
    outcome.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    const double kernel = static_cast<double>(usage.ru_maxrss) / 1024.0;
    const bool childsOwn =
        usage.ru_maxrss > BenchProcess::StatusKb(BenchProcess::ReadAll("/proc/self/status"), "VmHWM:");
    outcome.peakMegabytes = childsOwn ? std::max(sampled, kernel) : sampled > 0 ? sampled : kernel;
    outcome.cpuSeconds = Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
}

inline std::vector<char*> Argv(const std::vector<std::string>& command) {
    std::vector<char*> argv;
    for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    return argv;
}

// Starts the program with its arguments, output to /dev/null, and waits for it.
inline Outcome RunProcess(const std::vector<std::string>& command) {
    std::vector<char*> argv = Argv(command);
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
    PeakSampler sampler(child);
    Reap(child, sampler, outcome);
    outcome.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return outcome;
}

// Starts the program with its arguments, reads its standard output (or, with fd 2, its standard
// error; the other goes to /dev/null) and notes when the first line beginning with prefix arrived,
// then waits for the end. A program still running limit seconds after its start is killed (the
// outcome is then not ok).
inline Outcome RunUntilLine(const std::vector<std::string>& command, const std::string& prefix, double limit = 120,
                            int fd = 1) {
    Outcome outcome;
    int out[2];
    if (pipe(out) != 0) return outcome;
    std::vector<char*> argv = Argv(command);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], fd);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    posix_spawn_file_actions_addopen(&actions, fd == 1 ? 2 : 1, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    const auto since = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
    pid_t child = 0;
    const bool spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (!spawned) {
        close(out[0]);
        return outcome;
    }
    PeakSampler sampler(child);
    std::string pending;
    bool killed = false;
    for (;;) {
        pollfd readable{out[0], POLLIN, 0};
        const int ready = poll(&readable, 1, 100);
        if (ready > 0) {
            char buffer[4096];
            const ssize_t n = read(out[0], buffer, sizeof buffer);
            if (n <= 0) break;
            const double at = since();
            pending.append(buffer, static_cast<std::size_t>(n));
            for (std::size_t end; (end = pending.find('\n')) != std::string::npos;) {
                const std::string line = pending.substr(0, end);
                pending.erase(0, end + 1);
                if (outcome.lineSeconds < 0 && line.compare(0, prefix.size(), prefix) == 0) {
                    outcome.lineSeconds = at;
                    outcome.line = line;
                }
            }
        }
        if (!killed && since() > limit) {
            kill(child, SIGKILL);
            killed = true;
        }
    }
    close(out[0]);
    Reap(child, sampler, outcome);
    outcome.seconds = since();
    outcome.ok = outcome.ok && !killed;
    return outcome;
}

// A fresh data root holding the sample stored stages; name tells roots of one process apart.
inline std::string LevelDataRoot(const std::string& name = "") {
    const std::string root = "/tmp/veygame-startup-bench-" + std::to_string(getpid()) + name;
    const std::string stages = root + "/Documents/LocalGame/PassGame/Stage";
    std::system(("rm -rf '" + root + "' && mkdir -p '" + stages +
                 "' && cp '" VEYGAME_RESOURCES_DIR "'/LocalGame/PassGame/Stage/*.bin '" + stages + "'")
                    .c_str());
    return root;
}

// Starts the program as RunUntilLine does, noting when it said its first frame was drawn.
inline Outcome RunToFirstFrame(const std::vector<std::string>& command) {
    setenv(kShellFirstFrameVariable, "1", 1);
    return RunUntilLine(command, kShellFirstFrameLine);
}

// Sums of the seconds to the first frame over the starts that said it; a mean only when every
// start did (a build from before the line has none).
struct FrameSum {
    double seconds = 0;
    int64_t said = 0;
    int64_t starts = 0;
    void Add(const Outcome& outcome) {
        ++starts;
        if (outcome.lineSeconds < 0) return;
        seconds += outcome.lineSeconds;
        ++said;
    }
    bool Complete() const { return starts > 0 && said == starts; }
    double Mean() const { return Complete() ? seconds / static_cast<double>(starts) : 0; }
};

// Means over the iterations of a start-up run against the bare program.
struct Figures {
    double bareSeconds = 0;
    double seconds = 0;
    // From the start to the first frame drawn; zero when a start did not say it.
    double bareFrameSeconds = 0;
    double frameSeconds = 0;
    double bareCpu = 0;
    double cpu = 0;
    // Peaks over the iterations.
    double bareMegabytes = 0;
    double megabytes = 0;
    // The program's mean time and peak over the iterations after the first: the first start on the
    // fresh data root compiles the shader programs and stores them, the later ones link the stored
    // ones, as every start but a player's first does. Zero with a single iteration.
    double warmSeconds = 0;
    double warmMegabytes = 0;
};

// Sets the start-up counters: the bare program's time ("bare_s") and the program's time over it
// ("over_bare_s"), the CPU time (user and system) of both ("bare_cpu_s", "cpu_s"), the peak
// resident memory of both in MB ("peak_rss_mb", "bare_rss_mb") and the difference ("over_bare_mb"),
// and the same two differences for the starts after the first ("warm_over_bare_s",
// "warm_over_bare_mb"); the seconds to the bare program's first frame ("bare_frame_s") and the
// program's over them ("frame_over_bare_s"), when both said it.
inline void ReportFigures(benchmark::State& state, const Figures& f) {
    state.counters["bare_s"] = f.bareSeconds;
    state.counters["over_bare_s"] = f.seconds - f.bareSeconds;
    if (f.bareFrameSeconds > 0) state.counters["bare_frame_s"] = f.bareFrameSeconds;
    if (f.bareFrameSeconds > 0 && f.frameSeconds > 0)
        state.counters["frame_over_bare_s"] = f.frameSeconds - f.bareFrameSeconds;
    state.counters["bare_cpu_s"] = f.bareCpu;
    state.counters["cpu_s"] = f.cpu;
    state.counters["bare_rss_mb"] = f.bareMegabytes;
    state.counters["peak_rss_mb"] = f.megabytes;
    state.counters["over_bare_mb"] = f.megabytes - f.bareMegabytes;
    if (f.warmMegabytes > 0) {
        state.counters["warm_over_bare_s"] = f.warmSeconds - f.bareSeconds;
        state.counters["warm_over_bare_mb"] = f.warmMegabytes - f.bareMegabytes;
    }
}

// Each iteration starts the bare program and then the program on the sample stored stage 6 with
// seed 4242, headless and unpaced, for frames frames; the program's wall time is the one timed.
// With coldDriverCache, both start each iteration with an empty driver shader cache of their own
// (the software renderer keeps the machine code of the variants it built there between processes),
// as on a start after a driver update: the program's binaries stay warm after the first start, and
// every variant its first frames draw with is built from nothing.
// Returns the means (zeros when a run failed: the benchmark is then skipped).
inline Figures MeasureLevelStart(benchmark::State& state, const std::string& program, const char* frames,
                                 bool coldDriverCache = false) {
    // No sound device is needed: the audio library mixes into nothing.
    setenv("ALSOFT_DRIVERS", "null", 1);
    const std::string root = LevelDataRoot();
    const std::vector<std::string> bare = {BARE_EGL_FRAME_PROGRAM};
    const std::vector<std::string> level = {program,     "--resources", VEYGAME_RESOURCES_DIR,
                                            "--data",    root,          "--headless",
                                            "--unpaced", "--level",     "6:4242",
                                            "--frames",  frames};
    Figures sum;
    FrameSum bareFrames;
    FrameSum firstFrames;
    bool warm = false;
    const std::string driverCache = root + "/driver-cache";
    for (auto _ : state) {
        if (coldDriverCache) {
            std::system(("rm -rf '" + driverCache + "'").c_str());
            setenv("MESA_SHADER_CACHE_DIR", driverCache.c_str(), 1);
        }
        const Outcome base = RunToFirstFrame(bare);
        const Outcome run = RunToFirstFrame(level);
        if (!base.ok || !run.ok) {
            state.SkipWithError(base.ok ? "the program failed" : "the bare program failed");
            std::system(("rm -rf '" + root + "'").c_str());
            if (coldDriverCache) unsetenv("MESA_SHADER_CACHE_DIR");
            return Figures();
        }
        state.SetIterationTime(run.seconds);
        sum.bareSeconds += base.seconds;
        sum.seconds += run.seconds;
        bareFrames.Add(base);
        firstFrames.Add(run);
        sum.bareCpu += base.cpuSeconds;
        sum.cpu += run.cpuSeconds;
        sum.bareMegabytes = std::max(sum.bareMegabytes, base.peakMegabytes);
        sum.megabytes = std::max(sum.megabytes, run.peakMegabytes);
        if (warm) {
            sum.warmSeconds += run.seconds;
            sum.warmMegabytes = std::max(sum.warmMegabytes, run.peakMegabytes);
        }
        warm = true;
    }
    std::system(("rm -rf '" + root + "'").c_str());
    if (coldDriverCache) unsetenv("MESA_SHADER_CACHE_DIR");
    const double n = state.iterations() > 0 ? static_cast<double>(state.iterations()) : 1.0;
    Figures mean = sum;
    mean.bareSeconds /= n;
    mean.seconds /= n;
    if (n > 1) mean.warmSeconds /= n - 1;
    mean.bareCpu /= n;
    mean.cpu /= n;
    mean.bareFrameSeconds = bareFrames.Mean();
    mean.frameSeconds = firstFrames.Mean();
    ReportFigures(state, mean);
    return mean;
}

// The level's start (as MeasureLevelStart's) of several builds in the same iterations: each
// iteration starts the bare program and then each build once, in turn, forwards in even iterations
// and backwards in odd ones, so that a build's figures do not depend on its place while the
// machine's load drifts. Each build has a data root of its own, and a first untimed start on it
// stores its programs (and whatever else a first start leaves); with coldDriverCache each build
// starts each iteration with an empty driver shader cache. Sets "bare_s" and, for the build numbered
// i (0 = the first named), "p<i>_over_bare_s" and "p<i>_cpu_s" (means); the time of build 0 is the
// one timed. The first frames as well: "bare_frame_s", the seconds from the bare program's start to
// its frame, and "p<i>_frame_over_bare_s", a build's seconds to its first frame over those (for the
// builds that say when it is drawn). False, the benchmark skipped, when a run failed.
inline bool MeasurePairedStarts(benchmark::State& state, const std::vector<std::string>& programs, const char* frames,
                                bool coldDriverCache) {
    setenv("ALSOFT_DRIVERS", "null", 1);
    const std::vector<std::string> bare = {BARE_EGL_FRAME_PROGRAM};
    std::vector<std::string> roots;
    std::vector<std::vector<std::string>> commands;
    for (size_t i = 0; i < programs.size(); ++i) {
        roots.push_back(LevelDataRoot("-" + std::to_string(i)));
        commands.push_back({programs[i], "--resources", VEYGAME_RESOURCES_DIR, "--data", roots.back(), "--headless",
                            "--unpaced", "--level", "6:4242", "--frames", frames});
    }
    const auto cleanUp = [&] {
        for (const std::string& root : roots) std::system(("rm -rf '" + root + "'").c_str());
        unsetenv("MESA_SHADER_CACHE_DIR");
    };
    const auto start = [&](size_t i, Outcome* outcome) {
        const std::string driverCache = roots[i] + "/driver-cache";
        if (coldDriverCache) std::system(("rm -rf '" + driverCache + "'").c_str());
        setenv("MESA_SHADER_CACHE_DIR", driverCache.c_str(), 1);
        *outcome = RunToFirstFrame(commands[i]);
        return outcome->ok;
    };
    for (size_t i = 0; i < programs.size(); ++i) {
        Outcome first;
        if (!start(i, &first)) {
            state.SkipWithError("a program failed");
            cleanUp();
            return false;
        }
    }
    double bareSum = 0;
    FrameSum bareFrames;
    std::vector<FrameSum> firstFrames(programs.size());
    std::vector<double> over(programs.size(), 0.0);
    std::vector<double> cpu(programs.size(), 0.0);
    int64_t iteration = 0;
    for (auto _ : state) {
        // Bare under the same driver cache folder as the builds, emptied or not as theirs.
        const std::string bareCache = roots[0] + "/bare-driver-cache";
        if (coldDriverCache) std::system(("rm -rf '" + bareCache + "'").c_str());
        setenv("MESA_SHADER_CACHE_DIR", bareCache.c_str(), 1);
        const Outcome base = RunToFirstFrame(bare);
        if (!base.ok) {
            state.SkipWithError("the bare program failed");
            cleanUp();
            return false;
        }
        bareSum += base.seconds;
        bareFrames.Add(base);
        for (size_t k = 0; k < programs.size(); ++k) {
            const size_t i = iteration % 2 == 0 ? k : programs.size() - 1 - k;
            Outcome run;
            if (!start(i, &run)) {
                state.SkipWithError("a program failed");
                cleanUp();
                return false;
            }
            over[i] += run.seconds - base.seconds;
            firstFrames[i].Add(run);
            cpu[i] += run.cpuSeconds;
            if (i == 0) state.SetIterationTime(run.seconds);
        }
        ++iteration;
    }
    cleanUp();
    const double n = iteration > 0 ? static_cast<double>(iteration) : 1.0;
    state.counters["bare_s"] = bareSum / n;
    for (size_t i = 0; i < programs.size(); ++i) {
        state.counters["p" + std::to_string(i) + "_over_bare_s"] = over[i] / n;
        state.counters["p" + std::to_string(i) + "_cpu_s"] = cpu[i] / n;
        if (bareFrames.Complete() && firstFrames[i].Complete())
            state.counters["p" + std::to_string(i) + "_frame_over_bare_s"] = firstFrames[i].Mean() - bareFrames.Mean();
    }
    if (bareFrames.Complete()) state.counters["bare_frame_s"] = bareFrames.Mean();
    return true;
}

}  // namespace StartupRuns
