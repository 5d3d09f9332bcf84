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
#include "MainWindowComp.h"
#include "PageHarness.h"
#include "PuzzleWindowComp.h"
#include "WorldLoader.h"
#include "Zo2DSTextureCache.h"

namespace {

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

template <class T>
T* ComponentOf(const char* entityName) {
    Talum::Entity* entity = Talum::EntityManager::self->GetLiveEntity(entityName);
    if (entity == nullptr) return nullptr;
    Talum::Component* component = entity->GetComponent(T::kFamily);
    return component != nullptr && component->GetRTTI()->IsKindOf(&T::sRTTI) ? static_cast<T*>(component) : nullptr;
}

// The page harness outside a test: signed in, in the lobby, able to go into level mode and back.
class LevelModeRun : public PageTest::PageHarness {
public:
    bool Start() {
        SetUp();
        return SignIn() && EnterLobby();
    }
    void Stop() { TearDown(); }
    void TestBody() override {}
    void ForgetEvents() { ClearEvents(); }

    // A frame as the display shows it: the drawing finished, as the buffer swap would have it
    // (without it the software renderer keeps every frame's commands queued).
    void Frame() {
        Frames(1);
        glFinish();
    }

    bool EnterLobby() { return static_cast<bool>(EnterWorld(VeyGame::LOAD_MAINWINDOW)) && static_cast<bool>(Settle()); }

    // Presses the lobby's level entry and runs frames until the scroll map is in front; the slowest
    // frame's seconds, or a negative value when level mode did not open.
    double OpenLevelMode() {
        auto* lobby = ComponentOf<VeyGame::MainWindowComp>("MainWindow");
        if (lobby == nullptr) return -1.0;
        lobby->EnterPuzzle(0);
        double slowest = 0.0;
        for (int i = 0; i < 400; ++i) {
            const auto start = std::chrono::steady_clock::now();
            Frame();
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            slowest = std::max(slowest, took.count());
            auto* level = ComponentOf<VeyGame::PuzzleWindowComp>("PuzzleWindow");
            if (level != nullptr && !Loader().IsScreened() &&
                level->mCurWndType == VeyGame::PuzzleWindowComp::kWndScrollMap) {
                return slowest;
            }
        }
        return -1.0;
    }
    // Back to the lobby the way the map's back step takes it.
    bool LeaveLevelMode() {
        auto* level = ComponentOf<VeyGame::PuzzleWindowComp>("PuzzleWindow");
        if (level == nullptr) return false;
        level->RollBack();
        for (int i = 0; i < 400; ++i) {
            Frame();
            if (Loader().GetCurrentType() == VeyGame::LOAD_MAINWINDOW && !Loader().IsScreened() &&
                ComponentOf<VeyGame::MainWindowComp>("MainWindow") != nullptr) {
                return true;
            }
        }
        return false;
    }
};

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
