// The whole game from the README in one run, headless on llvmpipe, each figure beside its goal
// (the goals are printed, never asserted; "met" or "NOT met" says how this run compares):
// - BM_ProgramFirstFrame: the bare EGL program (an ES 2.0 pbuffer context, one clear: the
//   baseline) and the program's first frame on the sample stored stage 6, each a whole process, one
//   after the other in each iteration ("bare_s", "first_frame_s", "x_bare").
// - BM_LobbyStartup: the start-up to the lobby's first frame against the fake game server, unpaced,
//   as a multiple of the bare program ("lobby_s", "x_bare"; goal at most 20). When the program
//   follows a run script, the program itself is started against veygame-fakeserver with a stored
//   log-in record (as tools/run/run-game.sh starts them) and a script to the lobby (LobbyScript
//   below), and timed from its start to the script's line for the lobby's world ("lobby_rss_mb":
//   its peak resident memory). Otherwise the page harness is timed in this process from the game's
//   start to the first frame that shows the lobby page. The label says which.
// - BM_LobbyMemory: the program's peak resident memory over the same script (logged in, and 60
//   frames in the lobby) against the bare program's, each a whole process ("over_bare_mb", goal at
//   most 60 MB; "x_bare").
// - BM_ProgramLevelLoop: the program itself over 100 rounds of lobby -> level map -> level ->
//   result -> lobby by run script (LevelLoopScript below, --no-fill), against the fake game server: its
//   resident memory as each round is back in the lobby ("rss_round_<n>_kb"), the growth from the
//   tenth round ("rss_growth_kb") and over the last fifty: the median of rounds 91 to 100 against
//   that of rounds 41 to 50 ("rss_growth_late_kb"; goal: flat, under 1 MB), and from round 50 to
//   round 100 alone ("rss_growth_late_ends_kb", which a single round's passing peak can move).
// - BM_LobbyFrame: the lobby page's frame on the sample player, mean and worst of 300 frames (goal:
//   the worst under 33 ms), with the processor time of the same frames ("mean_cpu_ms",
//   "worst_cpu_ms": the work itself, which a busy machine does not stretch; the renderer's threads
//   work in parallel, so it can exceed the wall time), and this process's resident memory and live
//   textures in the lobby.
// - BM_WholeGamePath: the path walked as a player walks it (WholeGameRun.h), three times: for each
//   page, the slowest frame from the press that opens it to the first frame in which it shows
//   ("<page>_ms", the median of the walks: one walk slowed by the machine's other work does not
//   count), that as a multiple of the lobby's mean frame ("<page>_x"), and the frame in which it
//   shows ("<page>_shown_ms"); goal: every one under 33 ms, judged on "<page>_ms". A page that
//   opens over a world's load counts the load's frames. "stage_mean_ms" and "stage_worst_ms" are
//   the frames of the stage's play.
// - BM_LobbyLevelLoop: 100 rounds of the lobby, level mode, stage 6 played to its end, its result and
//   the lobby again: resident memory and live textures after each round (goal: flat; counted as met
//   with no texture growth from the fifth round on and under 1 MB of growth over the last fifty).
// - BM_LevelCascadeFrame: the level scene's frame while a full cascade plays (the level benchmark's
//   case), and the lobby's mean frame against its mean ("lobby_x_cascade"; goal: no dearer, at
//   most 1).
// - BM_WholeGameGoals: every goal's figure again, in one row.
// Each frame waits for its drawing to finish, as the display's buffer swap does.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include "LevelCascade.h"
#include "LevelLoopScript.h"
#include "PageBenchSupport.h"
#include "SampleData.h"
#include "StartupRuns.h"
#include "WholeGameRun.h"

namespace {

using WholeGame::Clock;
using WholeGame::MsSince;

constexpr double kStartupGoal = 20.0;
constexpr double kMemoryGoalMb = 60.0;

// The figures of the run, carried from each benchmark to the later ones.
struct RunFigures {
    double bareSeconds = 0;
    double firstFrameSeconds = 0;
    double lobbySeconds = 0;
    double lobbyBareSeconds = 0;
    double lobbyOverBareMb = -1;
    double cascadeMeanMs = 0;
    double lobbyMeanMs = 0;
    double lobbyWorstMs = 0;
    // Each page's opening in the path, the median of the walks.
    std::map<std::string, WholeGame::Opening> openings;
    double loopRssGrowthLateKb = 0;
    double loopTextureGrowth = 0;
    bool loopDone = false;
};
RunFigures sRun;

std::string Met(bool met) { return met ? "met" : "NOT met"; }

// ---- The program against the fake game server, as processes ----

// veygame-fakeserver serving the sample player on an ephemeral port of 127.0.0.1, until destroyed.
class ServerProcess {
public:
    bool Start() {
        int out[2];
        if (pipe(out) != 0) return false;
        std::vector<std::string> command = {VEYGAME_FAKESERVER_PROGRAM, "--sample", VEYGAME_SAMPLE_DIR};
        std::vector<char*> argv = StartupRuns::Argv(command);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        posix_spawn_file_actions_addclose(&actions, out[1]);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        const bool spawned = posix_spawn(&mPid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        if (!spawned) {
            mPid = 0;
            close(out[0]);
            return false;
        }
        // Its first line is the port.
        std::string line;
        const Clock::time_point start = Clock::now();
        while (line.find('\n') == std::string::npos && MsSince(start) < 10000) {
            pollfd readable{out[0], POLLIN, 0};
            if (poll(&readable, 1, 100) <= 0) continue;
            char buffer[64];
            const ssize_t n = read(out[0], buffer, sizeof buffer);
            if (n <= 0) break;
            line.append(buffer, static_cast<std::size_t>(n));
        }
        close(out[0]);
        mPort = line.substr(0, line.find('\n'));
        return !mPort.empty();
    }
    ~ServerProcess() {
        if (mPid > 0) {
            kill(mPid, SIGTERM);
            waitpid(mPid, nullptr, 0);
        }
    }
    std::string Address() const { return "127.0.0.1:" + mPort; }

private:
    pid_t mPid = 0;
    std::string mPort;
};

// The sample player's open id, from the sample folder.
std::string SampleOpenId() {
    SampleData sample;
    std::string error;
    return sample.Load(VEYGAME_SAMPLE_DIR, &error) ? sample.openId : std::string("PLAYER0001");
}

// A fresh data root holding the sample player's stored platform log-in record.
std::string LoginDataRoot(const std::string& openId) {
    const std::string root = "/tmp/veygame-wholegame-bench-" + std::to_string(getpid());
    std::system(("rm -rf '" + root + "'").c_str());
    StartupRuns::RunProcess({VEYGAME_SEEDLOGIN_PROGRAM, root, openId});
    return root;
}

// The run script to the lobby: the payment SDK's failure box closed (there is no payment server),
// the start panel pressed, the lobby's world (its first frame shows the lobby page, or the
// start-up prompt the server has waiting in front of it), 60 frames in the lobby. The line the
// program prints for the lobby's step begins with kLobbyLine.
const char* kLobbyLine = "script: 3 world main";

std::string LobbyScript() {
    const std::string path = "/tmp/veygame-wholegame-bench-" + std::to_string(getpid()) + ".script";
    std::ofstream(path) << "press btn_ConfirmCon 3000\npress pan_Press 3000\nworld main 1200\nwait 60\n";
    return path;
}

std::vector<std::string> ProgramAgainst(const ServerProcess& server, const std::string& root) {
    return {VEYGAME_PROGRAM, "--resources",    VEYGAME_RESOURCES_DIR, "--data",   root,
            "--server",      server.Address(), "--headless",          "--unpaced"};
}

// Whether the program follows a run script to the lobby (a program without the option stops
// at once with its usage).
bool ProgramFollowsScripts(const ServerProcess& server, const std::string& openId) {
    static int known = -1;
    if (known < 0) {
        std::vector<std::string> command = ProgramAgainst(server, LoginDataRoot(openId));
        command.insert(command.end(), {"--script", LobbyScript()});
        known = StartupRuns::RunUntilLine(command, kLobbyLine, 300).lineSeconds > 0 ? 1 : 0;
    }
    return known == 1;
}

// ---- Benchmarks ----

void BM_ProgramFirstFrame(benchmark::State& state) {
    const StartupRuns::Figures f = StartupRuns::MeasureLevelStart(state, VEYGAME_PROGRAM, "1");
    if (f.bareSeconds <= 0) return;
    sRun.bareSeconds = f.bareSeconds;
    sRun.firstFrameSeconds = f.seconds;
    state.counters["first_frame_s"] = f.seconds;
    state.counters["x_bare"] = f.seconds / f.bareSeconds;
}
BENCHMARK(BM_ProgramFirstFrame)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

// The page harness from the game's start to the first frame that shows the lobby page.
class LobbyStartRun : public PageBench::LobbyRun {
public:
    double SecondsToLobby() {
        const Clock::time_point start = Clock::now();
        SetUp();
        if (!SignIn() || !EnterWorld(VeyGame::LOAD_MAINWINDOW) ||
            !FramesUntil([] { return WholeGame::WholeGameRun::PageOn(VeyGame::PanelType_MainWindow); }, 300)) {
            return -1.0;
        }
        return MsSince(start) / 1000.0;
    }
};

void BM_LobbyStartup(benchmark::State& state) {
    setenv("ALSOFT_DRIVERS", "null", 1);
    ServerProcess server;
    const std::string openId = SampleOpenId();
    const bool script = server.Start() && ProgramFollowsScripts(server, openId);
    double bare = 0;
    double lobby = 0;
    double bareMb = 0;
    double lobbyMb = 0;
    for (auto _ : state) {
        const StartupRuns::Outcome base = StartupRuns::RunProcess({BARE_EGL_FRAME_PROGRAM});
        if (!base.ok) {
            state.SkipWithError("the bare program failed");
            return;
        }
        double seconds = -1;
        if (script) {
            std::vector<std::string> command = ProgramAgainst(server, LoginDataRoot(openId));
            command.insert(command.end(), {"--script", LobbyScript()});
            const StartupRuns::Outcome run = StartupRuns::RunUntilLine(command, kLobbyLine, 300);
            seconds = run.ok ? run.lineSeconds : -1;
            lobbyMb = std::max(lobbyMb, run.peakMegabytes);
        } else {
            LobbyStartRun run;
            seconds = run.SecondsToLobby();
            run.Stop();
        }
        if (seconds <= 0) {
            state.SkipWithError("the lobby was not reached");
            return;
        }
        state.SetIterationTime(seconds);
        bare += base.seconds;
        lobby += seconds;
        bareMb = std::max(bareMb, base.peakMegabytes);
    }
    const double n = static_cast<double>(state.iterations());
    sRun.lobbySeconds = lobby / n;
    sRun.lobbyBareSeconds = bare / n;
    state.counters["bare_s"] = bare / n;
    state.counters["lobby_s"] = lobby / n;
    state.counters["x_bare"] = lobby / bare;
    if (script) {
        state.counters["bare_rss_mb"] = bareMb;
        state.counters["lobby_rss_mb"] = lobbyMb;
    }
    state.SetLabel(
        std::string(script ? "the program, --script to the lobby" : "in-process page harness, start to lobby page") +
        "; goal x_bare <= 20: " + Met(lobby / bare <= kStartupGoal));
    std::system(("rm -rf /tmp/veygame-wholegame-bench-" + std::to_string(getpid()) + "*").c_str());
}
BENCHMARK(BM_LobbyStartup)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_LobbyMemory(benchmark::State& state) {
    setenv("ALSOFT_DRIVERS", "null", 1);
    ServerProcess server;
    if (!server.Start()) {
        state.SkipWithError("the fake game server did not start");
        return;
    }
    const std::string openId = SampleOpenId();
    if (!ProgramFollowsScripts(server, openId)) {
        state.SkipWithError("the program did not follow the run script to the lobby");
        return;
    }
    double bareMb = 0;
    double lobbyMb = 0;
    for (auto _ : state) {
        const StartupRuns::Outcome base = StartupRuns::RunProcess({BARE_EGL_FRAME_PROGRAM});
        std::vector<std::string> command = ProgramAgainst(server, LoginDataRoot(openId));
        command.insert(command.end(), {"--script", LobbyScript()});
        const StartupRuns::Outcome run = StartupRuns::RunUntilLine(command, kLobbyLine, 300);
        if (!base.ok || !run.ok || run.lineSeconds < 0) {
            state.SkipWithError(!base.ok  ? "the bare program failed"
                                : !run.ok ? "the program failed"
                                          : "the lobby was not reached");
            return;
        }
        state.SetIterationTime(run.seconds);
        bareMb = std::max(bareMb, base.peakMegabytes);
        lobbyMb = std::max(lobbyMb, run.peakMegabytes);
    }
    sRun.lobbyOverBareMb = lobbyMb - bareMb;
    state.counters["bare_rss_mb"] = bareMb;
    state.counters["peak_rss_mb"] = lobbyMb;
    state.counters["over_bare_mb"] = lobbyMb - bareMb;
    state.counters["x_bare"] = bareMb > 0 ? lobbyMb / bareMb : 0.0;
    state.SetLabel("goal over_bare_mb <= 60: " + Met(lobbyMb - bareMb <= kMemoryGoalMb));
    std::system(("rm -rf /tmp/veygame-wholegame-bench-" + std::to_string(getpid()) + "*").c_str());
}
BENCHMARK(BM_LobbyMemory)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);

// The middle value (the upper one of an even count); 0 for none.
double Median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The program's own loop by run script: logged in, the daily sign-in closed, then kLoopRounds rounds
// of the level loop (LevelLoopScript.h). The program prints a line for each step it starts; the line
// of each round's last step starts with kLoopRoundLine.
constexpr int kLoopRounds = 100;
// The rounds whose median stands for the middle and for the end of the loop.
constexpr std::size_t kLoopMedianRounds = 10;
constexpr int kLoopRoundEndFrames = 31;
const char* kLoopRoundLine = "script: ";
const std::string kLoopRoundStep = " wait " + std::to_string(kLoopRoundEndFrames);

std::string LevelLoopScript() {
    const std::string path = "/tmp/veygame-wholegame-bench-" + std::to_string(getpid()) + "-loop.script";
    std::ofstream script(path);
    script << "press btn_ConfirmCon 3000\npress pan_Press 3000\nworld main 1200\npage 20 300\nwait 30\n"
              "press btn_close\npage 6 300\n";
    for (int round = 1; round <= kLoopRounds; ++round) WriteLevelLoopRound(script, round, kLoopRoundEndFrames);
    return path;
}

// The program's resident memory (its "VmRSS") in kB; 0 when it cannot be read.
long ResidentKb(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(in, line);) {
        if (line.compare(0, 6, "VmRSS:") == 0) return std::atol(line.c_str() + 6);
    }
    return 0;
}

// Runs command, reads its standard output and reads its resident memory at each line that begins
// with kLoopRoundLine and holds kLoopRoundStep: one figure per round. False when the program failed
// or was still running after limit seconds (then killed).
bool RunLoop(const std::vector<std::string>& command, double limit, std::vector<long>& resident) {
    int out[2];
    if (pipe(out) != 0) return false;
    std::vector<char*> argv = StartupRuns::Argv(command);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const bool spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (!spawned) {
        close(out[0]);
        return false;
    }
    const Clock::time_point start = Clock::now();
    std::string pending;
    bool killed = false;
    for (;;) {
        pollfd readable{out[0], POLLIN, 0};
        if (poll(&readable, 1, 100) > 0) {
            char buffer[4096];
            const ssize_t n = read(out[0], buffer, sizeof buffer);
            if (n <= 0) break;
            pending.append(buffer, static_cast<std::size_t>(n));
            for (std::size_t end; (end = pending.find('\n')) != std::string::npos;) {
                const std::string line = pending.substr(0, end);
                pending.erase(0, end + 1);
                if (line.compare(0, std::strlen(kLoopRoundLine), kLoopRoundLine) == 0 &&
                    line.find(kLoopRoundStep) != std::string::npos) {
                    resident.push_back(ResidentKb(child));
                }
            }
        }
        if (!killed && MsSince(start) > limit * 1000) {
            kill(child, SIGKILL);
            killed = true;
        }
    }
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return !killed && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_ProgramLevelLoop(benchmark::State& state) {
    setenv("ALSOFT_DRIVERS", "null", 1);
    ServerProcess server;
    if (!server.Start()) {
        state.SkipWithError("the fake game server did not start");
        return;
    }
    std::vector<long> resident;
    resident.reserve(kLoopRounds);
    for (auto _ : state) {
        std::vector<std::string> command = ProgramAgainst(server, LoginDataRoot(SampleOpenId()));
        // Its frames' calls go to a view of one pixel, as in the run tests: 100 rounds of full frames
        // on the software rasteriser would take many minutes.
        command.insert(command.end(), {"--no-fill", "--seed", "4242", "--script", LevelLoopScript()});
        if (!RunLoop(command, 1200, resident) || resident.size() != static_cast<std::size_t>(kLoopRounds)) {
            state.SkipWithError(
                ("the program's loop stopped after " + std::to_string(resident.size()) + " rounds").c_str());
            return;
        }
    }
    for (int round : {1, 10, 25, 50, 75, 100}) {
        state.counters["rss_round_" + std::to_string(round) + "_kb"] = static_cast<double>(resident[round - 1]);
    }
    // A round's figure is one reading at an instant and may catch a passing peak of a megabyte or
    // more; the medians of kLoopMedianRounds rounds show where the curve lies.
    const auto medianFrom = [&resident](std::size_t first) {
        return Median(std::vector<double>(resident.begin() + static_cast<std::ptrdiff_t>(first),
                                          resident.begin() + static_cast<std::ptrdiff_t>(first + kLoopMedianRounds)));
    };
    const std::size_t half = resident.size() / 2;
    const double late = medianFrom(resident.size() - kLoopMedianRounds) - medianFrom(half - kLoopMedianRounds);
    state.counters["rss_growth_late_kb"] = late;
    state.counters["rss_growth_late_ends_kb"] = static_cast<double>(resident.back() - resident[half - 1]);
    state.counters["rss_growth_kb"] = static_cast<double>(resident.back() - resident[9]);
    state.SetLabel("goal flat (under 1 MB over the last 50 rounds): " + Met(late < 1024));
    std::system(("rm -rf /tmp/veygame-wholegame-bench-" + std::to_string(getpid()) + "*").c_str());
}
BENCHMARK(BM_ProgramLevelLoop)->Iterations(1)->Unit(benchmark::kSecond);

// The processor time of this process's threads (the renderer's among them) in ms: a frame's own
// work, without the time the machine's other programs took the processor away.
double ProcessCpuMs() {
    timespec now;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1.0e6;
}

void BM_LobbyFrame(benchmark::State& state) {
    PageBench::LobbyRun run;
    if (!run.StartOr(state)) return;
    run.Run(30);
    std::vector<double> frames;
    std::vector<double> cpu;
    frames.reserve(static_cast<std::size_t>(state.max_iterations));
    cpu.reserve(static_cast<std::size_t>(state.max_iterations));
    for (auto _ : state) {
        const double cpuStart = ProcessCpuMs();
        frames.push_back(run.TimedFrame() * 1000.0);
        cpu.push_back(ProcessCpuMs() - cpuStart);
    }
    state.counters["mean_cpu_ms"] = PageBench::MeanOf(cpu);
    state.counters["worst_cpu_ms"] = *std::max_element(cpu.begin(), cpu.end());
    std::vector<double> sorted = frames;
    std::sort(sorted.begin(), sorted.end());
    const double mean = PageBench::MeanOf(frames);
    const double worst = sorted.back();
    sRun.lobbyMeanMs = mean;
    sRun.lobbyWorstMs = worst;
    state.counters["mean_ms"] = mean;
    state.counters["p95_ms"] = sorted[sorted.size() * 95 / 100];
    state.counters["worst_ms"] = worst;
    state.counters["rss_mb"] = static_cast<double>(PageBench::ResidentKb()) / 1024.0;
    state.counters["textures"] = static_cast<double>(PageBench::LiveTextures());
    state.SetLabel("goal worst < 33 ms: " + Met(worst < 33.0) +
                   "; the mean against the cascade's: BM_LevelCascadeFrame");
    run.Stop();
}
BENCHMARK(BM_LobbyFrame)->Unit(benchmark::kMillisecond)->Iterations(300);

// The pages of the path in the order the walk opens them.
const char* const kPathPages[] = {
    "lobby",        "daily_sign_in", "lobby_after_sign_in", "level_map",   "start_card",       "item_page",
    "level_scene",  "level_result",  "lobby_from_level",    "timed_round", "timed_result_map", "timed_score_page",
    "timed_places", "timed_medal",   "lobby_from_timed"};

void BM_WholeGamePath(benchmark::State& state) {
    std::vector<double> stageFrames;
    std::map<std::string, std::vector<double>> slowest;
    std::map<std::string, std::vector<double>> shown;
    for (auto _ : state) {
        WholeGame::WholeGameRun run;
        const char* fault = run.Start(true) ? nullptr : "the log-in failed";
        if (fault == nullptr) fault = run.EnterLobby(true);
        if (fault == nullptr) fault = run.LevelRound(&stageFrames);
        if (fault == nullptr) fault = run.TimedRound();
        for (const auto& [name, opening] : run.Openings()) {
            slowest[name].push_back(opening.slowestMs);
            shown[name].push_back(opening.shownFrameMs);
        }
        run.Stop();
        if (fault != nullptr) {
            state.SkipWithError(fault);
            return;
        }
    }
    double worst = 0;
    std::string worstPage;
    for (const char* page : kPathPages) {
        if (slowest.count(page) == 0) continue;
        WholeGame::Opening& o = sRun.openings[page];
        o.slowestMs = Median(slowest[page]);
        o.shownFrameMs = Median(shown[page]);
        state.counters[std::string(page) + "_ms"] = o.slowestMs;
        state.counters[std::string(page) + "_shown_ms"] = o.shownFrameMs;
        if (sRun.lobbyMeanMs > 0) state.counters[std::string(page) + "_x"] = o.slowestMs / sRun.lobbyMeanMs;
        if (o.slowestMs > worst) {
            worst = o.slowestMs;
            worstPage = page;
        }
    }
    if (!stageFrames.empty()) {
        state.counters["stage_mean_ms"] = PageBench::MeanOf(stageFrames);
        state.counters["stage_worst_ms"] = *std::max_element(stageFrames.begin(), stageFrames.end());
    }
    state.SetLabel("slowest opening " + worstPage + "; goal every one < 33 ms: " + Met(worst < 33.0));
}
BENCHMARK(BM_WholeGamePath)->Unit(benchmark::kSecond)->Iterations(3);

// The loop lobby -> level map -> level -> result -> lobby, 100 rounds: resident memory and live
// textures after each, with the curve at rounds 10, 25, 50, 75 and 100 ("rss_round_<n>_kb").
void BM_LobbyLevelLoop(benchmark::State& state) {
    constexpr int kRounds = 100;
    constexpr std::size_t kWarm = 5;
    WholeGame::WholeGameRun run;
    if (!run.Start(false)) {
        state.SkipWithError("the log-in failed");
        run.Stop();
        return;
    }
    if (const char* fault = run.EnterLobby(false)) {
        state.SkipWithError(fault);
        run.Stop();
        return;
    }
    std::vector<long> textures;
    std::vector<long> resident;
    textures.reserve(kRounds);
    resident.reserve(kRounds);
    if (!PageBench::RunTrips(
            state, run, kRounds, textures, resident, [&](int) { return run.LevelRound(); }, [] {}))
        return;
    PageBench::ReportTripFigures(state, textures, resident, kWarm);
    for (int round : {10, 25, 50, 75, 100}) {
        state.counters["rss_round_" + std::to_string(round) + "_kb"] = static_cast<double>(resident[round - 1]);
    }
    sRun.loopRssGrowthLateKb = static_cast<double>(resident.back() - resident[resident.size() / 2 - 1]);
    sRun.loopTextureGrowth = static_cast<double>(textures.back() - textures[kWarm - 1]);
    sRun.loopDone = true;
    state.SetLabel("goal flat (no texture growth, under 1 MB over the last 50 rounds): " +
                   Met(sRun.loopTextureGrowth <= 0 && sRun.loopRssGrowthLateKb < 1024));
    run.Stop();
}
BENCHMARK(BM_LobbyLevelLoop)->Unit(benchmark::kSecond)->Iterations(1);

// Last of the in-process runs: the shell launched in this process leaves state the page harness
// does not reset (a later harness log-in meets the payment SDK's failure box).
void BM_LevelCascadeFrame(benchmark::State& state) {
    const LevelCascade::Figures f = LevelCascade::Measure(state);
    sRun.cascadeMeanMs = f.meanMs;
    if (sRun.lobbyMeanMs > 0 && f.meanMs > 0) {
        state.counters["lobby_mean_ms"] = sRun.lobbyMeanMs;
        state.counters["lobby_x_cascade"] = sRun.lobbyMeanMs / f.meanMs;
        state.SetLabel("goal lobby mean <= cascade mean: " + Met(sRun.lobbyMeanMs <= f.meanMs));
    }
}
BENCHMARK(BM_LevelCascadeFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_WholeGameGoals(benchmark::State& state) {
    for (auto _ : state) {
    }
    std::vector<std::string> goals;
    if (sRun.bareSeconds > 0) state.counters["first_frame_x_bare"] = sRun.firstFrameSeconds / sRun.bareSeconds;
    if (sRun.lobbyBareSeconds > 0) {
        const double x = sRun.lobbySeconds / sRun.lobbyBareSeconds;
        state.counters["startup_x_bare"] = x;
        goals.push_back("start-up <= 20x bare " + Met(x <= kStartupGoal));
    }
    if (sRun.lobbyOverBareMb >= 0) {
        state.counters["lobby_over_bare_mb"] = sRun.lobbyOverBareMb;
        goals.push_back("memory <= bare + 60 MB " + Met(sRun.lobbyOverBareMb <= kMemoryGoalMb));
    }
    if (sRun.lobbyMeanMs > 0 && sRun.cascadeMeanMs > 0) {
        state.counters["lobby_x_cascade"] = sRun.lobbyMeanMs / sRun.cascadeMeanMs;
        state.counters["lobby_worst_ms"] = sRun.lobbyWorstMs;
        goals.push_back("lobby mean <= cascade mean " + Met(sRun.lobbyMeanMs <= sRun.cascadeMeanMs));
        goals.push_back("lobby worst < 33 ms " + Met(sRun.lobbyWorstMs < 33.0));
    }
    if (!sRun.openings.empty()) {
        double slowest = 0;
        for (const auto& entry : sRun.openings) slowest = std::max(slowest, entry.second.slowestMs);
        state.counters["slowest_open_ms"] = slowest;
        goals.push_back("page openings < 33 ms " + Met(slowest < 33.0));
    }
    if (sRun.loopDone) {
        state.counters["loop_rss_late_kb"] = sRun.loopRssGrowthLateKb;
        state.counters["loop_texture_growth"] = sRun.loopTextureGrowth;
        goals.push_back("loop flat " + Met(sRun.loopTextureGrowth <= 0 && sRun.loopRssGrowthLateKb < 1024));
    }
    std::string label;
    for (const std::string& goal : goals) label += (label.empty() ? "" : "; ") + goal;
    state.SetLabel(label);
}
BENCHMARK(BM_WholeGameGoals)->Iterations(1);

}  // namespace
