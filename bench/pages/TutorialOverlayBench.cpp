// The tutorial overlay's build against the start-up it is part of: the overlay is in the global
// page set, so the registry builds it (its layout, its binding and the glyph warm-up of every
// tutorial text) while the game starts.
// - BM_StartupToLobby: the whole game headless from nothing to the settled lobby (the sample
//   player signed in against the fake server, the lobby world entered); one iteration is one
//   start-up, torn down again untimed.
// - BM_TutorialOverlayBuild: in a started game, the overlay deleted and built again by the
//   registry, with the glyph cache emptied first so that the warm-up measures every glyph as the
//   first build does; counters: the build ("build_ms"), the warm-up alone on an empty cache
//   ("warmup_ms") and the build's share of the start-up of this run ("share_of_startup", goal at
//   most 0.1).
#include <chrono>

#include <benchmark/benchmark.h>

#include "PageBenchSupport.h"
#include "PanelCenter.h"
#include "TutorialUIImpl.h"
#include "ZoFontImpl.h"

namespace {

using PageBench::LobbyRun;

// The mean start-up of this run, in milliseconds; 0 until measured.
double sStartupMs = 0.0;

double MsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void BM_StartupToLobby(benchmark::State& state) {
    double total = 0.0;
    for (auto _ : state) {
        LobbyRun run;
        const auto start = std::chrono::steady_clock::now();
        const bool started = run.Start();
        total += MsSince(start);
        state.PauseTiming();
        run.Stop();
        state.ResumeTiming();
        if (!started) {
            state.SkipWithError("the lobby could not be entered");
            return;
        }
    }
    if (state.iterations() > 0) sStartupMs = total / static_cast<double>(state.iterations());
    state.counters["startup_ms"] = sStartupMs;
}
BENCHMARK(BM_StartupToLobby)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

// The overlay deleted from the registry (the desktop deletes it at its next update) and the
// glyph cache emptied.
void DropOverlay(LobbyRun& run) {
    VeyGame::PanelCenter::self->DelPanel(VeyGame::TutorialUIImpl::kPanelType);
    run.Frame();
    if (ZoFontImpl::sInstance != nullptr) ZoFontImpl::sInstance->DelSysFont();
}

void BM_TutorialOverlayBuild(benchmark::State& state) {
    LobbyRun run;
    if (!run.StartOr(state)) return;
    double build = 0.0;
    double warmup = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        DropOverlay(run);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        auto* page = ZoDynamicCast<VeyGame::TutorialUIImpl>(
            VeyGame::PanelCenter::self->GetPanel(VeyGame::TutorialUIImpl::kPanelType, true));
        build += MsSince(start);
        state.PauseTiming();
        if (page == nullptr) {
            state.SkipWithError("the registry built no tutorial overlay");
            break;
        }
        ZoFontImpl::sInstance->DelSysFont();
        const auto warm = std::chrono::steady_clock::now();
        page->WarmUpGlyphs();
        warmup += MsSince(warm);
        state.ResumeTiming();
    }
    const double n = state.iterations() > 0 ? static_cast<double>(state.iterations()) : 1.0;
    state.counters["build_ms"] = build / n;
    state.counters["warmup_ms"] = warmup / n;
    if (sStartupMs > 0.0) state.counters["share_of_startup"] = build / n / sStartupMs;
    run.Stop();
}
BENCHMARK(BM_TutorialOverlayBuild)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();

}  // namespace
