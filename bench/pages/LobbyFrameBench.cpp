// The lobby's frames: the sample player signed in, the lobby world entered. One iteration is one
// 33 ms frame of the whole game (update and drawing) on the headless GL of the test machine.
// - BM_EmptyLobbyFrame: nothing but the lobby's background on screen (the lobby page hidden); the
//   other page benchmarks report their frame as a multiple of this one.
// - BM_LobbyPageOpenFrame: the frame in which the lobby page opens over its background, with its
//   ratio to the empty frame of the same run.
// - BM_LobbySettingsRoundTrip: the lobby to the settings and back, a hundred times, with the growth
//   of resident memory and of live textures over the last ninety (the first ten warm the caches).
// Each frame waits for its drawing to finish, as the display's buffer swap does.
#include <unistd.h>

#include <GLES2/gl2.h>

#include <chrono>
#include <cstdio>

#include <benchmark/benchmark.h>

#include "Entity/Entity.h"
#include "Entity/EntityManager.h"
#include "MainWindow.h"
#include "MainWindowComp.h"
#include "PageBenchSupport.h"
#include "PageHarness.h"
#include "WorldLoader.h"

namespace {

// The mean empty frame of this run, in milliseconds; 0 until measured.
double sEmptyFrameMs = 0.0;

using PageBench::LiveTextures;
using PageBench::LobbyRun;
using PageBench::ResidentKb;

void BM_EmptyLobbyFrame(benchmark::State& state) {
    LobbyRun run;
    if (!run.Start()) {
        state.SkipWithError("the lobby could not be entered");
        run.Stop();
        return;
    }
    run.mLobby->mMainWindow->Hide(false);
    run.Run(2);
    double total = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        run.Frame();
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    if (state.iterations() > 0) sEmptyFrameMs = total / static_cast<double>(state.iterations());
    run.Stop();
}
BENCHMARK(BM_EmptyLobbyFrame)->Unit(benchmark::kMillisecond)->Iterations(300)->Repetitions(3);

void BM_LobbyPageOpenFrame(benchmark::State& state) {
    LobbyRun run;
    if (!run.Start()) {
        state.SkipWithError("the lobby could not be entered");
        run.Stop();
        return;
    }
    VeyGame::MainWindow& page = *run.mLobby->mMainWindow;
    double total = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        page.Hide(false);
        run.Run(2);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        page.Show(true);
        run.Frame();
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    const double mean = state.iterations() > 0 ? total / static_cast<double>(state.iterations()) : 0.0;
    state.counters["open_ms"] = mean;
    if (sEmptyFrameMs > 0.0) state.counters["ratio_to_empty"] = mean / sEmptyFrameMs;
    run.Stop();
}
BENCHMARK(BM_LobbyPageOpenFrame)->Unit(benchmark::kMillisecond)->Iterations(100)->Repetitions(3);

void BM_LobbySettingsRoundTrip(benchmark::State& state) {
    LobbyRun run;
    if (!run.Start()) {
        state.SkipWithError("the lobby could not be entered");
        run.Stop();
        return;
    }
    constexpr int kTrips = 100;
    constexpr int kWarm = 10;
    long rssWarm = 0;
    long texturesWarm = 0;
    for (auto _ : state) {
        for (int trip = 0; trip < kTrips; ++trip) {
            if (trip == kWarm) {
                state.PauseTiming();
                rssWarm = ResidentKb();
                texturesWarm = LiveTextures();
                state.ResumeTiming();
            }
            run.mLobby->EnterSetting();
            run.Run(8);
            run.mLobby->BackMainWindow();
            run.Run(8);
        }
    }
    state.counters["rss_growth_kb"] = static_cast<double>(ResidentKb() - rssWarm);
    state.counters["texture_growth"] = static_cast<double>(LiveTextures() - texturesWarm);
    state.counters["textures"] = static_cast<double>(LiveTextures());
    run.Stop();
}
BENCHMARK(BM_LobbySettingsRoundTrip)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
