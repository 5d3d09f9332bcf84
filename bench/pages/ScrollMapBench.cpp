// The scroll map scrolled from its first small map (at the bottom of the strip) to its last (at the
// top), one frame per step of 240 pixels, on the sample world's 3 maps and on a world of 100 maps as
// dense as the sample's (tables the build writes for this benchmark: 12 stages, roads, a lock and a
// cloud per map); the first map is entered again after the last. Each
// iteration is one frame; the counters give the mean and the worst frame in milliseconds. The goal:
// a frame of the 100-map world costs no more than one of the 3-map world, because the helper only
// keeps the controls near the view.
#include <algorithm>
#include <chrono>
#include <string>

#include <benchmark/benchmark.h>

#include "ConfigCenter.h"
#include "LevelModeRun.h"
#include "LevelScrollMapBinder.h"
#include "PuzzleMapConfig.h"
#include "PuzzleScrollMapImpl.h"
#include "ZoGUIScrollable.h"

namespace {

using LevelModeBench::LevelModeRun;

// Loads the scroll-map tables of folder (ending in "/") and lays the page's strip out again.
bool UseWorld(VeyGame::PuzzleScrollMapImpl* page, const std::string& folder) {
    auto* config = VeyGame::ConfigCenter::self ? VeyGame::ConfigCenter::self->GetPuzzleScrollMapConfig() : nullptr;
    if (config == nullptr) return false;
    auto path = [&](const char* file) { return folder + file; };
    config->LoadCfg(path("SmallMapInfo.bin").c_str(), path("MapLevelInfo.bin").c_str(),
                    path("MapLevelRoadInfo.bin").c_str(), path("MapBackInfo.bin").c_str(),
                    path("MapActorInfo.bin").c_str(), path("MapLockInfo.bin").c_str(),
                    path("MapCloudInfo.bin").c_str());
    VeyGame::LevelScrollMapBinder shown;
    if (!shown.Bind(page)) return false;
    page->GetScrollMapHelper().Initialize(page, shown, page->GetSmallMapUIs());
    return page->GetScrollMapHelper().m_MapHeight > 0.0f;
}

void ScrollTheWorld(benchmark::State& state, const std::string& world) {
    LevelModeRun run;
    if (!run.Start() || run.OpenLevelMode() < 0.0) {
        state.SkipWithError("level mode did not open");
        run.Stop();
        return;
    }
    auto* level = LevelModeBench::ComponentOf<VeyGame::PuzzleWindowComp>("PuzzleWindow");
    VeyGame::PuzzleScrollMapImpl* page = level != nullptr ? level->mScrollMap : nullptr;
    if (page == nullptr || (!world.empty() && !UseWorld(page, world))) {
        state.SkipWithError("no scroll map or no world tables");
        run.Stop();
        return;
    }
    VeyGame::ScrollMapHelper& helper = page->GetScrollMapHelper();
    ZoGUIScrollPanel* scroll = helper.m_pScrollPanel;
    const long bottom = long(helper.m_MapHeight) - long(helper.m_LoadScope.ScrollRendRealH);
    long value = bottom;
    scroll->SetVScrollValue(value);
    run.Frame();
    double total = 0.0;
    double worst = 0.0;
    long frames = 0;
    for (auto _ : state) {
        value = value <= 0 ? bottom : std::max(0L, value - 240);
        scroll->SetVScrollValue(value);
        const auto start = std::chrono::steady_clock::now();
        run.Frame();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        total += took.count();
        worst = std::max(worst, took.count());
        ++frames;
    }
    state.counters["mean_ms"] = frames > 0 ? total / frames * 1000.0 : 0.0;
    state.counters["worst_ms"] = worst * 1000.0;
    state.counters["strip_px"] = helper.m_MapHeight;
    run.Stop();
}

void BM_ScrollMapSampleWorld(benchmark::State& state) { ScrollTheWorld(state, ""); }
BENCHMARK(BM_ScrollMapSampleWorld)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300);

void BM_ScrollMapHundredMaps(benchmark::State& state) {
    ScrollTheWorld(state, std::string(VEYGAME_SCROLL_WORLD_DIR) + "/");
}
BENCHMARK(BM_ScrollMapHundredMaps)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace
