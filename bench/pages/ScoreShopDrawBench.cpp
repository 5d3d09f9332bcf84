// The score shop's ten-draw reveal on the sample player in the lobby, against the empty lobby frame
// of the same run. One iteration is one whole reveal: the draw's answer handed to the page, then
// the frames until the last entry's reveal animation has ended (each 33 ms of the whole game, its
// drawing finished).
// - BM_DrawEmptyLobbyFrame: the baseline, measured in this program: the mean and the longest frame
//   with nothing but the lobby's background on screen.
// - BM_TenDrawRevealFrames: the reveal's frames, with their mean, 95th percentile and longest in
//   milliseconds and the mean's ratio to the empty frame.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "CommonEvent.h"
#include "Entity/Component/GUI/GUIManager.h"
#include "PageBenchSupport.h"
#include "Player.h"
#include "ScoreShopBinder.h"
#include "ShoppingMallSystem.h"
#include "ShoppingMallUIImpl.h"
#include "SignedInPlayer.h"
#include "ZoGUIButton.h"
#include "ZoGUIPanel.h"

namespace {

double sDrawEmptyMs = 0.0;

class DrawRun : public PageBench::LobbyRun {
public:
    // Signed in, the shop holding ten goods (pets and items) and open over the lobby.
    bool StartOr(benchmark::State& state) {
        if (!LobbyRun::StartOr(state)) return false;
        mMall = mLobby->mShoppingMall;
        if (mMall == nullptr || !mShown.Bind(mMall)) {
            state.SkipWithError("the score shop is missing");
            Stop();
            return false;
        }
        auto page = std::make_unique<PkgCS::CSGoodsListConfigNtf>();
        page->construct();
        page->goodsCount = 10;
        for (std::uint16_t i = 0; i < page->goodsCount; ++i) {
            PkgCS::GoodsInfo& goods = page->goods[i];
            goods.goodsId = 100u + i;
            goods.value2 = i % 3 == 0 ? 1u : 2u + i % 5;  // a pet every third, items otherwise
            goods.value3 = i % 3 == 0 ? 101u + i % 4 : 1u + i % 5;
            goods.value4 = 1;
            goods.scorePrice = 100;
            goods.pricePercent = 100;
            std::snprintf(goods.name, sizeof goods.name, "Prize %u", static_cast<unsigned>(i));
        }
        VeyGame::SignedInPlayer()->GetShoppingMallSystem()->RefreshShoppingMallGoodsList(page.get());
        mLobby->ShowShoppingMallWindow();
        Run(20);
        mDraw.result = 0;
        mDraw.prizeCount = 10;
        for (std::uint32_t i = 0; i < 10; ++i) mDraw.prizeValues1[i] = 100u + i;
        return true;
    }
    // The draw's answer, as the lobby hands it to the page.
    void Answer() {
        VeyGame::CommonEvent event(Talum::kEventTypeEntity, 745, &mDraw, false);
        if (Talum::GUIManager::self != nullptr) Talum::GUIManager::self->OnEvent(&event);
    }
    bool Revealed() const { return !mMall->mChou10Playing && mShown.btn_OK->mVisible; }

    VeyGame::ShoppingMallUIImpl* mMall = nullptr;
    // The shop's controls, bound as the page binds them.
    VeyGame::ScoreShopBinder mShown;
    PkgCS::CSStoreLotteryRes mDraw{};
};

// The mean, the 95th percentile and the longest of frames in milliseconds, as counters.
void FrameCounters(benchmark::State& state, const std::vector<double>& frames) {
    if (frames.empty()) return;
    double total = 0.0;
    for (double ms : frames) total += ms;
    state.counters["frame_ms"] = total / static_cast<double>(frames.size());
    state.counters["longest_ms"] = *std::max_element(frames.begin(), frames.end());
    // The longest but for the slowest twentieth, which a busy machine's pauses fall into.
    std::vector<double> sorted = frames;
    std::sort(sorted.begin(), sorted.end());
    state.counters["p95_ms"] = sorted[std::min(sorted.size() - 1, sorted.size() * 95 / 100)];
}

void BM_DrawEmptyLobbyFrame(benchmark::State& state) {
    PageBench::LobbyRun run;
    if (!run.StartOr(state)) return;
    run.mLobby->mMainWindow->Hide(false);
    run.Run(2);
    std::vector<double> frames;
    for (auto _ : state) frames.push_back(run.TimedFrame() * 1000.0);
    FrameCounters(state, frames);
    if (!frames.empty()) {
        double total = 0.0;
        for (double ms : frames) total += ms;
        sDrawEmptyMs = total / static_cast<double>(frames.size());
    }
    run.Stop();
}
BENCHMARK(BM_DrawEmptyLobbyFrame)->Unit(benchmark::kMillisecond)->Iterations(400);

void BM_TenDrawRevealFrames(benchmark::State& state) {
    DrawRun run;
    if (!run.StartOr(state)) return;
    std::vector<double> frames;
    for (auto _ : state) {
        run.Answer();
        for (int i = 0; i < 90 && !run.Revealed(); ++i) frames.push_back(run.TimedFrame() * 1000.0);
        state.PauseTiming();
        if (!run.Revealed()) {
            state.SkipWithError("the reveal did not end");
            break;
        }
        run.mMall->CloseLotteryPanel(run.mShown.btn_OK);
        run.Run(10);
        state.ResumeTiming();
    }
    if (!frames.empty()) {
        FrameCounters(state, frames);
        state.counters["frames"] = static_cast<double>(frames.size()) / static_cast<double>(state.iterations());
        if (sDrawEmptyMs > 0.0) state.counters["ratio_to_empty"] = state.counters["frame_ms"] / sDrawEmptyMs;
    }
    run.Stop();
}
BENCHMARK(BM_TenDrawRevealFrames)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
