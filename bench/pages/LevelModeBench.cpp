// Level mode opened from the lobby on the sample player, against the empty lobby frame of the same
// run (LobbyFrameBench.cpp). BM_LevelModeOpeningFrame times the slowest frame of each opening (the
// frame in which the "PuzzleWindow" scene is built and its pages are fetched); BM_LevelModeEnterLeave
// goes into level mode and back to the lobby 100 times and reports the resident memory and the
// loaded textures before and after, which should stay flat (a lobby entered again 100 times on its
// own grows its memory about as much: compare with that before blaming level mode).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include "Entity/Entity.h"
#include "Entity/EntityManager.h"
#include "LevelModeRun.h"
#include "MainWindowComp.h"
#include "PageHarness.h"
#include "PuzzleWindowComp.h"
#include "WorldLoader.h"
#include "Zo2DSTextureCache.h"

namespace {

using LevelModeBench::LevelModeRun;

// Resident memory of this process in KiB, from /proc; 0 when it cannot be read.
double ResidentKiB() {
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (statm == nullptr) return 0.0;
    long pages = 0;
    long resident = 0;
    const int read = std::fscanf(statm, "%ld %ld", &pages, &resident);
    std::fclose(statm);
    return read == 2 ? static_cast<double>(resident) * 4.0 : 0.0;
}

// Textures of the cache that hold a loaded texture.
double LoadedTextures() {
    ZoTexturePaletteEx* cache = Zo2DSTextureCache::sInstance;
    if (cache == nullptr) return 0.0;
    int loaded = 0;
    for (std::uint32_t i = 0; i < cache->GetCapacity(); ++i) {
        if (const auto* entry = cache->GetEntry(i); entry != nullptr && entry->mTexture != nullptr) ++loaded;
    }
    return loaded;
}

void BM_LevelModeOpeningFrame(benchmark::State& state) {
    LevelModeRun run;
    if (!run.Start()) {
        state.SkipWithError("the lobby could not be entered");
        run.Stop();
        return;
    }
    for (auto _ : state) {
        const double slowest = run.OpenLevelMode();
        if (slowest < 0.0) {
            state.SkipWithError("level mode did not open");
            break;
        }
        state.SetIterationTime(slowest);
        if (!run.LeaveLevelMode()) {
            state.SkipWithError("level mode did not return to the lobby");
            break;
        }
    }
    run.Stop();
}
BENCHMARK(BM_LevelModeOpeningFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3);

void BM_LevelModeEnterLeave(benchmark::State& state) {
    LevelModeRun run;
    if (!run.Start()) {
        state.SkipWithError("the lobby could not be entered");
        run.Stop();
        return;
    }
    // One visit first, so that what every visit loads once is counted in the starting figures.
    if (run.OpenLevelMode() < 0.0 || !run.LeaveLevelMode()) {
        state.SkipWithError("level mode did not open and close");
        run.Stop();
        return;
    }
    const double memoryBefore = ResidentKiB();
    const double texturesBefore = LoadedTextures();
    for (auto _ : state) {
        for (int visit = 0; visit < 100; ++visit) {
            // The harness's own record of game events is not the game's memory.
            run.ForgetEvents();
            if (run.OpenLevelMode() < 0.0 || !run.LeaveLevelMode()) {
                state.SkipWithError("a visit of level mode failed");
                break;
            }
        }
    }
    state.counters["rss_before_kib"] = memoryBefore;
    state.counters["rss_after_kib"] = ResidentKiB();
    state.counters["textures_before"] = texturesBefore;
    state.counters["textures_after"] = LoadedTextures();
    run.Stop();
}
BENCHMARK(BM_LevelModeEnterLeave)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
