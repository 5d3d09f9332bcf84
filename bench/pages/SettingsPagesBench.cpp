// The settings, share and help pages opened and closed a hundred times each from the lobby, as their
// buttons do (resident memory and live textures should stay flat after the first trips), and the
// frame in which a help page of 150 question and answer blocks opens, against the empty lobby frame
// of the same run.
#include <chrono>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include "PageBenchSupport.h"
#include "PanelCenter.h"
#include "PetInfoDesignHelper.h"
#include "QAGuideImpl.h"
#include "ShareUIImpl.h"
#include "VeyGameSettingUIImpl.h"
#include "VeyUI_QABinder.h"
#include "VeyUI_SettingBinder.h"
#include "ZoGUIButton.h"

namespace {

// The mean empty lobby frame of this run, in milliseconds; 0 until measured.
double sSettingsEmptyFrameMs = 0.0;
// A share of the social space in the sample share table.
constexpr int kBenchShareType = 6;
constexpr int kHelpBlocks = 150;

using PageBench::LobbyRun;

template <class Page>
Page* BenchPage(VeyGame::PanelType type) {
    return ZoDynamicCast<Page>(VeyGame::PanelCenter::self->GetPanel(type, true));
}

void Click(VeyGame::KestrelWindow* page, ZoGUIControl* button) {
    if (page == nullptr || button == nullptr) return;
    ZoGUIEventArgs args(button, 0, 0);
    page->OnEventButtonClick(args);
}

void BM_SettingsEmptyLobbyFrame(benchmark::State& state) {
    const double mean = PageBench::EmptyLobbyFrameMs(state);
    if (mean > 0.0) sSettingsEmptyFrameMs = mean;
}
BENCHMARK(BM_SettingsEmptyLobbyFrame)->Unit(benchmark::kMillisecond)->Iterations(300);

// The lobby whose recordings can be forgotten: the harness records every game event and the fake
// server every package it received, which is not the game's memory.
class SettingsPagesRun : public LobbyRun {
public:
    void ClearRecorded() {
        ClearEvents();
        Server().ForgetReceived();
    }
};

// The heap in use in kilobytes: the allocator's chunks handed out, mapped ones included.
long SettingsHeapInUseKb() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long>((info.uordblks + info.hblkhd) / 1024);
}

// A hundred trips of trip(run) from the lobby, measured as PageBench::RoundTrips measures them, with
// the growth of the heap in use over the same trips.
template <class Trip>
void LobbyRoundTrips(benchmark::State& state, Trip trip) {
    SettingsPagesRun run;
    if (!run.StartOr(state)) return;
    long heapWarm = 0;
    int trips = 0;
    PageBench::RoundTrips(state, [&] {
        trip(run);
        run.ClearRecorded();
        if (++trips == 10) heapWarm = SettingsHeapInUseKb();
    });
    state.counters["heap_growth_kb"] = static_cast<double>(SettingsHeapInUseKb() - heapWarm);
    run.Stop();
}

// The lobby's settings button and the page's close button, its panel played in and out.
void BM_SettingsPageRoundTrips(benchmark::State& state) {
    LobbyRoundTrips(state, [](LobbyRun& run) {
        auto* page = BenchPage<VeyGame::VeyGameSettingUIImpl>(VeyGame::PanelType_Setting);
        run.mLobby->PushUIStatus(VeyGame::kUIStatusSetting);
        run.mLobby->EnterSetting();
        run.Run(12);
        VeyGame::VeyUI_SettingBinder shown;
        Click(page, page != nullptr && shown.Bind(page) ? shown.btn_Closed : nullptr);
        run.Run(12);
    });
}
BENCHMARK(BM_SettingsPageRoundTrips)->Unit(benchmark::kMillisecond)->Iterations(1);

// The share dialog filled, shown and cancelled, its card played in and out.
void BM_SharePageRoundTrips(benchmark::State& state) {
    LobbyRoundTrips(state, [](LobbyRun& run) {
        auto* page = BenchPage<VeyGame::ShareUIImpl>(VeyGame::PanelType_Share);
        if (page == nullptr) return;
        page->Share(kBenchShareType, "My best is 1234!", false);
        page->Show(true);
        page->BringToFront();
        run.Run(12);
        VeyGame::Vey_ShareBinder shown;
        Click(page, shown.Bind(page) ? shown.btn_CancelQu : nullptr);
        run.Run(12);
    });
}
BENCHMARK(BM_SharePageRoundTrips)->Unit(benchmark::kMillisecond)->Iterations(1);

// The help page opened from the settings and left by its back button, then the settings closed.
void BM_HelpPageRoundTrips(benchmark::State& state) {
    LobbyRoundTrips(state, [](LobbyRun& run) {
        auto* page = BenchPage<VeyGame::QAGuideImpl>(VeyGame::PanelType_QAGuide);
        run.mLobby->PushUIStatus(VeyGame::kUIStatusSetting);
        run.mLobby->EnterSetting();
        run.Run(4);
        run.mLobby->PushUIStatus(VeyGame::kUIStatusQAPVP);
        run.mLobby->EnterQA();
        run.Run(4);
        VeyGame::VeyUI_QABinder shown;
        Click(page, page != nullptr && shown.Bind(page) ? shown.btn_Back : nullptr);
        run.Run(4);
        run.mLobby->PopUIStatus();
        run.mLobby->BackMainWindow();
        run.Run(4);
    });
}
BENCHMARK(BM_HelpPageRoundTrips)->Unit(benchmark::kMillisecond)->Iterations(1);

// The frame in which the help page opens over the lobby holding 150 blocks: built before (the
// page builds them when it is made), and with the building counted as well.
void BM_HelpPageOpenFrame150(benchmark::State& state) {
    LobbyRun run;
    if (!run.StartOr(state)) return;
    auto* page = BenchPage<VeyGame::QAGuideImpl>(VeyGame::PanelType_QAGuide);
    if (page == nullptr) {
        state.SkipWithError("the help page is missing");
        run.Stop();
        return;
    }
    std::vector<std::string> texts;
    for (int i = 0; i < kHelpBlocks; ++i) {
        texts.push_back("Question " + std::to_string(i + 1) + ": how does this part of the game work?");
        texts.push_back("Answer " + std::to_string(i + 1) +
                        ": it works the way the lobby shows it, and the settings tell more about it when a "
                        "longer answer needs a second and a third line to fit the page.");
    }
    page->BuildBlocks(texts);
    // The page opened as the PvP help button opens it, timed to the end of its first frame (with
    // the blocks built again first when rebuild is set), then closed untimed.
    auto openTimed = [&](bool rebuild) {
        const auto start = std::chrono::steady_clock::now();
        if (rebuild) page->BuildBlocks(texts);
        run.mLobby->EnterQAPVP();
        run.Frame();
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        run.Run(2);
        run.mLobby->PopUIStatus();
        run.mLobby->BackMainWindow();
        run.Run(2);
        state.ResumeTiming();
        return ms;
    };
    double open = 0.0;
    double buildAndOpen = 0.0;
    for (auto _ : state) {
        open += openTimed(false);
        buildAndOpen += openTimed(true);
    }
    const double n = state.iterations() > 0 ? static_cast<double>(state.iterations()) : 1.0;
    state.counters["blocks"] = static_cast<double>(page->Blocks().size());
    state.counters["open_frame_ms"] = open / n;
    state.counters["build_and_open_ms"] = buildAndOpen / n;
    state.counters["empty_lobby_ms"] = sSettingsEmptyFrameMs;
    if (sSettingsEmptyFrameMs > 0.0) state.counters["ratio_to_empty"] = open / n / sSettingsEmptyFrameMs;
    run.Stop();
}
BENCHMARK(BM_HelpPageOpenFrame150)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
