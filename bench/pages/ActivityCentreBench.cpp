// The activity centre's frames on the sample player in the lobby, against the empty lobby frame of
// the same run. One iteration is one 33 ms frame of the whole game, its drawing finished.
// - BM_ActivityCentreOpenFrame/N: the frame in which the activity centre opens with N activities
//   (each with its body), with the empty lobby frame of the same iterations and the ratio.
// - BM_ActivityCentreRoundTrips: a hundred opens and closes of the activity centre and of the gift
//   boxes' message panel, with the growth of resident memory and of live textures over the last ninety.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "GiftController.h"
#include "MainWindow.h"
#include "MarketingCenter.h"
#include "MarketingCenterImpl.h"
#include "PageBenchSupport.h"
#include "PanelCenter.h"
#include "Player.h"
#include "PopupGUI.h"
#include "SignedInPlayer.h"

namespace {

double ActivityMs(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

class ActivityRun : public PageBench::LobbyRun {
public:
    bool StartOr(benchmark::State& state) {
        if (!LobbyRun::StartOr(state)) return false;
        mCentre = ZoDynamicCast<VeyGame::MarketingCenterImpl>(
            VeyGame::PanelCenter::self->GetPanel(VeyGame::MarketingCenterImpl::kPanelType, false));
        if (mCentre != nullptr) return true;
        state.SkipWithError("the activity centre is missing");
        Stop();
        return false;
    }
    // The model holds n activities of the text kind, each with its body.
    void HoldActivities(int n) {
        VeyGame::MarketingCenter* model = VeyGame::SignedInPlayer()->GetMarketingCenter();
        PkgCS::CSActivityHeadArrayNtf heads{};
        heads.headCount = static_cast<std::uint16_t>(n);
        for (int i = 0; i < n; ++i) {
            heads.heads[i].key.id2 = static_cast<std::uint16_t>(100 - i);
            heads.heads[i].key.id64 = 700 + static_cast<std::uint64_t>(i);
            heads.heads[i].key.id4 = 2000000000u;
            std::snprintf(heads.heads[i].name, sizeof heads.heads[i].name, "Activity %d", i);
            heads.heads[i].value2 = static_cast<std::uint16_t>(i % 8);
        }
        model->SetActivityHead(heads);
        for (int i = 0; i < n; ++i) {
            auto body = std::make_unique<PkgCS::CSActivityBodyNtf>();
            std::memset(body.get(), 0, sizeof *body);
            body->key = heads.heads[i].key;
            body->body.value1 = 1;
            std::snprintf(body->body.text2, sizeof body->body.text2, "<y>Activity %d<y> runs all week.", i);
            model->SetActivityContent(*body);
        }
    }
    void OpenCentre() { mLobby->EnterActivityCenter(); }
    void CloseCentre() {
        mCentre->Hide(false);
        mLobby->BackMainWindow();
    }
    VeyGame::MarketingCenterImpl* mCentre = nullptr;
};

// Each iteration times one frame of the lobby with no page open (the baseline) and then the frame
// in which the centre opens, so that both come from the same run and the same state of the caches.
void BM_ActivityCentreOpenFrame(benchmark::State& state) {
    ActivityRun run;
    if (!run.StartOr(state)) return;
    run.HoldActivities(static_cast<int>(state.range(0)));
    run.mLobby->mMainWindow->Hide(false);
    double openTotal = 0.0;
    double emptyTotal = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        run.CloseCentre();
        run.mLobby->mMainWindow->Hide(false);
        run.Run(2);
        const auto empty = std::chrono::steady_clock::now();
        run.Frame();
        emptyTotal += ActivityMs(empty);
        // Every opening sends its check as a first one would.
        run.mCentre->mLastCheckAll = 0;
        state.ResumeTiming();
        const auto open = std::chrono::steady_clock::now();
        run.OpenCentre();
        run.Frame();
        openTotal += ActivityMs(open);
    }
    const double n = state.iterations() > 0 ? static_cast<double>(state.iterations()) : 1.0;
    state.counters["open_ms"] = openTotal / n;
    state.counters["empty_lobby_ms"] = emptyTotal / n;
    if (emptyTotal > 0.0) state.counters["ratio_to_empty"] = openTotal / emptyTotal;
    run.Stop();
}
BENCHMARK(BM_ActivityCentreOpenFrame)->Arg(0)->Arg(32)->Unit(benchmark::kMillisecond)->Iterations(50);

void BM_ActivityCentreRoundTrips(benchmark::State& state) {
    ActivityRun run;
    if (!run.StartOr(state)) return;
    run.HoldActivities(32);
    VeyGame::GiftController* gift = run.mLobby->mMainWindow->mGifts[0].get();
    PageBench::RoundTrips(state, [&] {
        run.mCentre->mLastCheckAll = 0;
        run.OpenCentre();
        run.Run(6);
        run.CloseCentre();
        run.Run(2);
        if (gift != nullptr) {
            gift->OpenGiftBox(0);
            run.Run(6);
            VeyGame::PopupGUI::self->Exit();
            run.Run(4);
        }
    });
    run.Stop();
}
BENCHMARK(BM_ActivityCentreRoundTrips)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
