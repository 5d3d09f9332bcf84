// The timed round's head-up display over a round started from the lobby's start button on the
// sample player. One iteration is one 33 ms frame of the whole game (update and drawing, finished).
// - BM_TimedRoundFlightsFrame: a frame with 49 flying items in the air (the page's whole pool),
//   against the mean flight-free frame of the same round, interleaved in the same run
//   ("flight_free_ms", "flights_ms", "ratio"; the goal is a ratio of at most 1.2). The medians
//   ("median_ratio") say the same without the frames that other programs on the machine slowed.
// - BM_TimedRoundGlyphsInPlay: the glyphs the font system rasterises while the round plays after
//   load, with the score, coins and seconds changing every frame ("glyphs"; the goal is none).
// - BM_SteadyTimedRoundFrame: a frame of the round in play without flights, and the screens the 2D
//   batch fills per frame (covers) with its quads and draw calls.
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <numeric>
#include <vector>

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include "Entity/Entity.h"
#include "Entity/EntityManager.h"
#include "MainWindow.h"
#include "PageBenchSupport.h"
#include "PageTouch.h"
#include "PanelCenter.h"
#include "PanelType.h"
#include "UserGameVO.h"
#include "VeyGameAI.h"
#include "VeyGameUIImp.h"
#include "Zo2DSRenderStep.h"
#include "ZoFontImpl.h"
#include "ZoFontTextureSys.h"
#include "ZoGUIButton.h"
#include "ZoRender.h"

namespace {

using VeyGame::VeyGameAI;
using VeyGame::VeyGameUIImp;

class TimedRoundRun : public PageBench::LobbyRun {
public:
    // The lobby, then a round from its start button, played until its ready-go is over.
    bool StartRound() {
        if (!Start()) return false;
        auto* lobby = ZoDynamicCast<VeyGame::MainWindow>(
            VeyGame::PanelCenter::self->GetPanel(VeyGame::PanelType_MainWindow, false));
        if (lobby == nullptr) return false;
        for (ZoGUIControl* start :
             {static_cast<ZoGUIControl*>(lobby->mPages[0].start), static_cast<ZoGUIControl*>(lobby->mPages[1].start)}) {
            if (!PageTest::Touchable(start, "btn_start")) return false;
            PageTest::Tap(start);
            if (!Settle()) return false;
        }
        for (int i = 0; i < 900 && (Rules() == nullptr || Rules()->status != VeyGameAI::GameStatus::Playing); ++i) {
            Frame();
        }
        mPage =
            VeyGame::PanelCenter::self != nullptr
                ? ZoDynamicCast<VeyGameUIImp>(VeyGame::PanelCenter::self->GetPanel(VeyGame::PanelType_VeyGameUI, false))
                : nullptr;
        return mPage != nullptr && Rules() != nullptr && Rules()->status == VeyGameAI::GameStatus::Playing;
    }
    static VeyGameAI* Rules() {
        Talum::Entity* round = Talum::EntityManager::self->GetLiveEntity("VeyGamePlayer");
        return round != nullptr ? dynamic_cast<VeyGameAI*>(round->GetComponent(Talum::kFamilyAI)) : nullptr;
    }
    // The round's clock is held up so that the round never ends under the benchmark.
    void KeepTime() {
        if (VeyGameAI* ai = Rules()) ai->roundValues->remainTime = 50.0f;
    }
    double TimedFrame() {
        KeepTime();
        const auto start = std::chrono::steady_clock::now();
        Frame();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    VeyGameUIImp* mPage = nullptr;
};

double Mean(const std::vector<double>& values) {
    return values.empty() ? 0.0
                          : std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

std::size_t RasterisedGlyphs() {
    std::size_t glyphs = 0;
    if (ZoFontImpl::sInstance == nullptr) return 0;
    for (const ZoFontTextureSys* page : ZoFontImpl::sInstance->GetSysPages()) glyphs += page->GetCharCount();
    return glyphs;
}

void BM_TimedRoundFlightsFrame(benchmark::State& state) {
    TimedRoundRun run;
    if (!run.StartRound()) {
        state.SkipWithError("the round could not be started from the lobby");
        run.Stop();
        return;
    }
    // Cycles of 20 frames: 49 flights take off together and are in the air for the first 15 (they
    // land after 0.5 s), the last 5 are flight-free. Both kinds of frame share the machine's load
    // of the same moments; the iterations time the frames with flights.
    constexpr int kCycle = 20;
    std::vector<double> free;
    std::vector<double> flying;
    int frame = 0;
    for (auto _ : state) {
        for (;;) {
            if (frame % kCycle == 0 && run.mPage->mFlying.empty()) {
                for (int i = 0; i < VeyGameUIImp::kFlyItems; ++i) {
                    run.mPage->AddFlyActorRef(VeyGame::FlyCoin, i % 7, (i / 7) % 7);
                }
            }
            ++frame;
            const bool inFlight = run.mPage->mFlying.size() == static_cast<std::size_t>(VeyGameUIImp::kFlyItems);
            const double seconds = run.TimedFrame();
            if (inFlight) {
                flying.push_back(seconds);
                state.SetIterationTime(seconds);
                break;
            }
            free.push_back(seconds);
        }
    }
    const double freeMean = Mean(free);
    const double flyingMean = Mean(flying);
    state.counters["flight_free_ms"] = freeMean * 1000.0;
    state.counters["flights_ms"] = flyingMean * 1000.0;
    state.counters["ratio"] = freeMean > 0.0 ? flyingMean / freeMean : 0.0;
    const double freeMedian = Median(free);
    state.counters["median_ratio"] = freeMedian > 0.0 ? Median(flying) / freeMedian : 0.0;
    run.Stop();
}
BENCHMARK(BM_TimedRoundFlightsFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(450);

void BM_TimedRoundGlyphsInPlay(benchmark::State& state) {
    TimedRoundRun run;
    if (!run.StartRound()) {
        state.SkipWithError("the round could not be started from the lobby");
        run.Stop();
        return;
    }
    const std::size_t loaded = RasterisedGlyphs();
    int n = 0;
    for (auto _ : state) {
        ++n;
        run.mPage->SetScore(n * 137);
        run.mPage->SetCoin(n * 10);
        run.mPage->RefreshComboTime(3.0f - static_cast<float>(n % 300) / 100.0f, 0.5f);
        if (VeyGameAI* ai = TimedRoundRun::Rules())
            ai->roundValues->remainTime = 59.0f - static_cast<float>(n % 590) / 10.0f;
        run.Frame();
    }
    state.counters["glyphs"] = static_cast<double>(RasterisedGlyphs() - loaded);
    run.Stop();
}
BENCHMARK(BM_TimedRoundGlyphsInPlay)->Unit(benchmark::kMillisecond)->Iterations(600);

void BM_SteadyTimedRoundFrame(benchmark::State& state) {
    TimedRoundRun run;
    if (!run.StartRound()) {
        state.SkipWithError("the round could not be started from the lobby");
        run.Stop();
        return;
    }
    for (int i = 0; i < 4; ++i) run.TimedFrame();
    Zo2DSRenderStep& step = *Zo2DSRenderStep::sInstance;
    step.SetAreaCounting(true);
    step.ResetDrawnArea();
    std::vector<double> frames;
    for (auto _ : state) {
        const double seconds = run.TimedFrame();
        frames.push_back(seconds);
        state.SetIterationTime(seconds);
    }
    const double n = std::max<double>(static_cast<double>(frames.size()), 1.0);
    const double screen = double(ZoRender::sInstance->GetResolutionW()) * double(ZoRender::sInstance->GetResolutionH());
    state.counters["median_ms"] = Median(frames) * 1000.0;
    state.counters["covers"] = step.GetDrawnArea() / screen / n;
    state.counters["quads"] = static_cast<double>(step.GetDrawnQuads()) / n;
    state.counters["draws"] = static_cast<double>(step.GetDrawnPacks()) / n;
    step.SetAreaCounting(false);
    run.Stop();
}
BENCHMARK(BM_SteadyTimedRoundFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace
