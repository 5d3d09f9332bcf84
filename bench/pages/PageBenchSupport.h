#pragma once

// What the page benchmarks share: the page harness outside a test, signed in and in the lobby, its
// frames with their drawing finished, and the process's resident memory and live textures.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include "Entity/Entity.h"
#include "Entity/EntityManager.h"
#include "MainWindow.h"
#include "MainWindowComp.h"
#include "PageHarness.h"
#include "WorldLoader.h"

namespace PageBench {

class LobbyRun : public PageTest::PageHarness {
public:
    // The frames are timed as the display draws them: every pixel filled, not the tests' one-pixel view.
    bool FillsPixels() const override { return true; }
    bool Start() {
        SetUp();
        BeforeSignIn();
        if (!SignIn() || !EnterWorld(VeyGame::LOAD_MAINWINDOW) || !Settle()) return false;
        Talum::Entity* entity = Talum::EntityManager::self->GetLiveEntity("MainWindow");
        Talum::Component* component =
            entity != nullptr ? entity->GetComponent(VeyGame::MainWindowComp::kFamily) : nullptr;
        if (component == nullptr || !component->GetRTTI()->IsKindOf(&VeyGame::MainWindowComp::sRTTI)) return false;
        mLobby = static_cast<VeyGame::MainWindowComp*>(component);
        return mLobby->mMainWindow != nullptr;
    }
    // Starts the run, or marks the benchmark skipped and tears the run down: false then.
    bool StartOr(benchmark::State& state) {
        if (Start()) return true;
        state.SkipWithError("the lobby could not be entered");
        Stop();
        return false;
    }
    void Stop() { TearDown(); }
    // A frame as the display shows it: the harness finishes each frame's drawing, as the buffer
    // swap would have it.
    void Frame() { Frames(1); }
    void Run(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // One frame, and how long it took in seconds.
    double TimedFrame() {
        const auto start = std::chrono::steady_clock::now();
        Frame();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    // Frames until pred holds, at most most of them; whether it holds.
    template <class Pred>
    bool FramesUntil(Pred pred, int most) {
        for (int i = 0; i < most && !pred(); ++i) Frame();
        return pred();
    }
    void TestBody() override {}
    // Where a run changes the sample player before it signs in.
    virtual void BeforeSignIn() {}

    VeyGame::MainWindowComp* mLobby = nullptr;
};

// Times the empty lobby frame (the lobby page hidden, only its background on screen) for the
// benchmark's iterations and returns its mean in milliseconds, 0 when the lobby could not be
// entered (the benchmark is then skipped): the baseline a page benchmark divides by.
inline double EmptyLobbyFrameMs(benchmark::State& state) {
    LobbyRun run;
    if (!run.StartOr(state)) return 0.0;
    run.mLobby->mMainWindow->Hide(false);
    run.Run(2);
    double total = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        run.Frame();
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    run.Stop();
    return state.iterations() > 0 ? total / static_cast<double>(state.iterations()) : 0.0;
}

// Resident memory in kilobytes.
inline long ResidentKb() {
    long pages = 0;
    long resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Live GL textures: the names the driver still knows (names are handed out from 1 on).
inline long LiveTextures() {
    long live = 0;
    for (GLuint name = 1; name < 8192; ++name) live += glIsTexture(name) == GL_TRUE ? 1 : 0;
    return live;
}

// Repeats trip() kTrips times per iteration and reports how resident memory and live textures grew
// from the end of the first kWarm trips (the caches filled) to the end.
template <class Trip>
void RoundTrips(benchmark::State& state, Trip trip) {
    constexpr int kTrips = 100;
    constexpr int kWarm = 10;
    long rssWarm = 0;
    long texturesWarm = 0;
    for (auto _ : state) {
        for (int i = 0; i < kTrips; ++i) {
            if (i == kWarm) {
                state.PauseTiming();
                rssWarm = ResidentKb();
                texturesWarm = LiveTextures();
                state.ResumeTiming();
            }
            trip();
        }
    }
    state.counters["rss_growth_kb"] = static_cast<double>(ResidentKb() - rssWarm);
    state.counters["texture_growth"] = static_cast<double>(LiveTextures() - texturesWarm);
    state.counters["textures"] = static_cast<double>(LiveTextures());
}

// Runs trip(i) for i from 0 to trips - 1 in each of the benchmark's iterations; after each, untimed,
// the run's recordings are cleared (run.ClearRecorded()), live textures and resident memory are
// added to their lists and after() runs. A trip returns null, or what went wrong: the benchmark is
// then skipped, the run stopped, and false returned.
template <class Run, class Trip, class After>
bool RunTrips(benchmark::State& state, Run& run, int trips, std::vector<long>& textures, std::vector<long>& resident,
              Trip trip, After after) {
    for (auto _ : state) {
        for (int i = 0; i < trips; ++i) {
            if (const char* fault = trip(i)) {
                state.SkipWithError(fault);
                run.Stop();
                return false;
            }
            state.PauseTiming();
            run.ClearRecorded();
            textures.push_back(LiveTextures());
            resident.push_back(ResidentKb());
            after();
            state.ResumeTiming();
        }
    }
    return true;
}

// The mean of values; 0 for none.
inline double MeanOf(const std::vector<double>& values) {
    if (values.empty()) return 0.0;
    double sum = 0.0;
    for (double v : values) sum += v;
    return sum / static_cast<double>(values.size());
}

// Live textures and resident memory taken after each trip of a run: "textures_first",
// "textures_last", "textures_max" and "texture_growth" (from the end of trip warm, the caches
// filled, to the last), the same for "rss_*_kb", and "rss_growth_late_kb" over the second half
// alone, which tells a steady leak from caches still filling. Both lists hold more than warm trips.
inline void ReportTripFigures(benchmark::State& state, const std::vector<long>& textures,
                              const std::vector<long>& resident, std::size_t warm) {
    state.counters["textures_first"] = static_cast<double>(textures.front());
    state.counters["textures_last"] = static_cast<double>(textures.back());
    state.counters["textures_max"] = static_cast<double>(*std::max_element(textures.begin(), textures.end()));
    state.counters["texture_growth"] = static_cast<double>(textures.back() - textures[warm - 1]);
    state.counters["rss_first_kb"] = static_cast<double>(resident.front());
    state.counters["rss_last_kb"] = static_cast<double>(resident.back());
    state.counters["rss_max_kb"] = static_cast<double>(*std::max_element(resident.begin(), resident.end()));
    state.counters["rss_growth_kb"] = static_cast<double>(resident.back() - resident[warm - 1]);
    state.counters["rss_growth_late_kb"] = static_cast<double>(resident.back() - resident[resident.size() / 2 - 1]);
}

// Frame times in seconds of a page against the lobby's: "<name>_ms" (mean), "<name>_p95_ms" and
// "<name>_max_ms", "lobby_ms", and "ratio", the quotient of the two means.
inline void ReportFrameFigures(benchmark::State& state, const std::string& name, const std::vector<double>& frames,
                               const std::vector<double>& lobby) {
    const double mean = MeanOf(frames);
    const double lobbyMean = MeanOf(lobby);
    state.counters[name + "_ms"] = mean * 1000.0;
    if (!frames.empty()) {
        std::vector<double> sorted = frames;
        std::sort(sorted.begin(), sorted.end());
        state.counters[name + "_p95_ms"] = sorted[sorted.size() * 95 / 100] * 1000.0;
        state.counters[name + "_max_ms"] = sorted.back() * 1000.0;
    } else {
        state.counters[name + "_max_ms"] = 0.0;
    }
    state.counters["lobby_ms"] = lobbyMean * 1000.0;
    state.counters["ratio"] = lobbyMean > 0.0 ? mean / lobbyMean : 0.0;
}

}  // namespace PageBench
