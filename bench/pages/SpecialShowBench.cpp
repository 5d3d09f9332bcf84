// The special-achievement show opened and closed a hundred times from the lobby, as its button and
// its back button do, choosing another special each time so that a big picture enters the texture
// cache: the growth of resident memory and of live textures over the last ninety trips (flat when
// every opening lets go of what the last one built), and the frame in which the show opens.
#include <chrono>

#include <benchmark/benchmark.h>

#include "AchievementSpecialShowImpl.h"
#include "PageBenchSupport.h"
#include "PanelCenter.h"
#include "PetInfoDesignHelper.h"
#include "ZoGUIButton.h"
#include "ZoGUIListBox.h"

namespace {

class SpecialShowRun : public PageBench::LobbyRun {
public:
    bool StartOr(benchmark::State& state) {
        if (!LobbyRun::StartOr(state)) return false;
        mShow = ZoDynamicCast<VeyGame::AchievementSpecialShowImpl>(
            VeyGame::PanelCenter::self->GetPanel(VeyGame::PanelType_SpecialShow, false));
        if (mShow != nullptr) return true;
        state.SkipWithError("the special show is missing");
        Stop();
        return false;
    }
    // Opens the show as the lobby's button does and lets its first frames pass.
    void Open() {
        mLobby->PushUIStatus(VeyGame::kUIStatusSpecialShow);
        mLobby->EnterAchievementSpecialShow();
        Run(3);
    }
    // Chooses the special at index in the icon row, as a tap on its icon does.
    void Choose(int index) {
        ZoGUIListBoxAdvItem* cell = Ui().LBR_iconSelect->GetItem(static_cast<unsigned long>(index));
        if (cell == nullptr) return;
        ZoGUIEventArgs args(cell, 0, 0);
        mShow->OnEventMouseClick(args);
    }
    void Close() {
        ZoGUIEventArgs args(Ui().btn_Back, 0, 0);
        mShow->OnEventButtonClick(args);
        Run(3);
    }
    // What the show shows, read through a binder of its own.
    VeyGame::SpecialShowBinder Ui() const {
        VeyGame::SpecialShowBinder shown;
        shown.Bind(mShow);
        return shown;
    }
    VeyGame::AchievementSpecialShowImpl* mShow = nullptr;
};

void BM_SpecialShowRoundTrips(benchmark::State& state) {
    SpecialShowRun run;
    if (!run.StartOr(state)) return;
    int trip = 0;
    PageBench::RoundTrips(state, [&] {
        run.Open();
        run.Choose(1 + trip++ % 3);
        run.Run(2);
        run.Close();
    });
    run.Stop();
}
BENCHMARK(BM_SpecialShowRoundTrips)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_SpecialShowOpenFrame(benchmark::State& state) {
    SpecialShowRun run;
    if (!run.StartOr(state)) return;
    double total = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        run.mLobby->PushUIStatus(VeyGame::kUIStatusSpecialShow);
        run.mLobby->EnterAchievementSpecialShow();
        run.Frame();
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        run.Run(2);
        run.Close();
        state.ResumeTiming();
    }
    state.counters["open_frame_ms"] = state.iterations() > 0 ? total / static_cast<double>(state.iterations()) : 0.0;
    run.Stop();
}
BENCHMARK(BM_SpecialShowOpenFrame)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
