// The score shop on the sample player in the lobby, with 60 goods received (three goods pages of
// twenty), against the empty lobby frame of the same run. One iteration is one 33 ms frame of the
// whole game, its drawing finished.
// - BM_ScoreShopEmptyLobbyFrame: the baseline, nothing but the lobby's background.
// - BM_ScoreShopOpenFrame: the frame in which the shop opens as the lobby opens it, filling its grid
//   as on its first opening; its mean, worst frame and ratio to the empty frame. The goal is a
//   frame under 33 ms on llvmpipe.
// - BM_ScoreShopRoundTrips: a hundred openings and closings by the lobby and the back button: the
//   growth of resident memory and of live textures after the first ten (flat when nothing leaks).
// - BM_ScoreShopIdleTrips: the same frames with the shop closed, the growth the lobby adds alone.
// - BM_ShieldPageRoundTrips: a hundred openings of the pet shield page from the pet overview's
//   shield button and closings by its back button: memory and textures after the first ten.
#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "GameNetHandlerShop.h"
#include "PageBenchSupport.h"
#include "PanelCenter.h"
#include "ScoreShopBinder.h"
#include "ShieldDetailInfoImpl.h"
#include "ShoppingMallUIImpl.h"
#include "ZoGUIButton.h"

namespace {

constexpr int kShopBenchGoods = 60;

double sShopEmptyMs = 0.0;

class ScoreShopRun : public PageBench::LobbyRun {
public:
    // The lobby with 60 goods in the store list, received once as the shop button asks for them;
    // false (the benchmark skipped) when the shop did not open.
    bool StartOr(benchmark::State& state) {
        SetUp();
        Sample().shopGoods.clear();
        for (int i = 0; i < kShopBenchGoods; ++i) {
            SampleShopGoods goods;
            goods.id = static_cast<std::uint32_t>(1000 + i);
            goods.tag = static_cast<std::uint32_t>(i % 7 == 0 ? 3 + i % 4 : 0);
            goods.kind = static_cast<std::uint32_t>(2 + i % 5);
            goods.item = static_cast<std::uint32_t>(1 + i % 5);
            goods.count = static_cast<std::uint32_t>(1 + i % 3);
            goods.score = static_cast<std::uint32_t>(100 + 37 * i);
            goods.discount = i % 4 == 0 ? 85 : 100;
            goods.name = "Goods " + std::to_string(i);
            Sample().shopGoods.push_back(goods);
        }
        if (!SignIn() || !EnterWorld(VeyGame::LOAD_MAINWINDOW) || !Settle()) {
            state.SkipWithError("the lobby could not be entered");
            Stop();
            return false;
        }
        Talum::Entity* entity = Talum::EntityManager::self->GetLiveEntity("MainWindow");
        Talum::Component* component =
            entity != nullptr ? entity->GetComponent(VeyGame::MainWindowComp::kFamily) : nullptr;
        if (component != nullptr && component->GetRTTI()->IsKindOf(&VeyGame::MainWindowComp::sRTTI)) {
            mLobby = static_cast<VeyGame::MainWindowComp*>(component);
        }
        mShop = ZoDynamicCast<VeyGame::ShoppingMallUIImpl>(
            VeyGame::PanelCenter::self->GetPanel(VeyGame::PanelType_ShoppingMall, false));
        if (mLobby != nullptr && mShop != nullptr && mShown.Bind(mShop)) {
            VeyGame::GameNetHandler::GetInstance()->ReqStoreList();
            if (FramesUntil([this] { return mShop->mVisible; }, 300)) {
                Close();
                return true;
            }
        }
        state.SkipWithError("the score shop did not open");
        Stop();
        return false;
    }
    void Open() {
        mLobby->PushUIStatus(VeyGame::kUIStatusShoppingMall);
        mLobby->ShowShoppingMallWindow();
    }
    void Close() {
        ZoGUIEventArgs args(mShown.btn_back, 0, 0);
        mShop->OnEventButtonClick(args);
        Run(3);
    }
    // The harness records every game event and the fake server every package it received; a hundred
    // trips' worth is not the game's memory.
    void ClearRecorded() {
        ClearEvents();
        Server().ForgetReceived();
    }
    VeyGame::ShoppingMallUIImpl* mShop = nullptr;
    // The shop's controls, bound as the page binds them.
    VeyGame::ScoreShopBinder mShown;
};

void BM_ScoreShopEmptyLobbyFrame(benchmark::State& state) {
    const double mean = PageBench::EmptyLobbyFrameMs(state);
    if (mean > 0.0) sShopEmptyMs = mean;
}
BENCHMARK(BM_ScoreShopEmptyLobbyFrame)->Unit(benchmark::kMillisecond)->Iterations(200);

void BM_ScoreShopOpenFrame(benchmark::State& state) {
    ScoreShopRun run;
    if (!run.StartOr(state)) return;
    double total = 0.0;
    double worst = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        // Each opening fills the grid as the first one does.
        run.mShop->mFilled = false;
        run.mShop->mCurPage = 0;
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        run.Open();
        run.Frame();
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        total += ms;
        worst = std::max(worst, ms);
        state.PauseTiming();
        run.Run(2);
        run.Close();
        state.ResumeTiming();
    }
    const double mean = state.iterations() > 0 ? total / static_cast<double>(state.iterations()) : 0.0;
    state.counters["open_ms"] = mean;
    state.counters["worst_ms"] = worst;
    state.counters["goods"] = static_cast<double>(kShopBenchGoods);
    state.counters["pages"] = static_cast<double>(run.mShop->mPageCount);
    if (sShopEmptyMs > 0.0) state.counters["ratio_to_empty"] = mean / sShopEmptyMs;
    run.Stop();
}
BENCHMARK(BM_ScoreShopOpenFrame)->Unit(benchmark::kMillisecond)->Iterations(40);

// A hundred trips of the shop's run, reporting memory and textures after each; trip(run) returns
// null or what went wrong.
template <class Trip>
void ScoreShopTrips(benchmark::State& state, Trip trip) {
    ScoreShopRun run;
    if (!run.StartOr(state)) return;
    std::vector<long> textures;
    std::vector<long> resident;
    if (!PageBench::RunTrips(
            state, run, 100, textures, resident, [&](int) { return trip(run); }, [] {}))
        return;
    PageBench::ReportTripFigures(state, textures, resident, 10);
    run.Stop();
}

void BM_ScoreShopRoundTrips(benchmark::State& state) {
    ScoreShopTrips(state, [](ScoreShopRun& run) -> const char* {
        run.Open();
        run.Run(3);
        if (!run.mShop->mVisible) return "the shop did not open";
        run.Close();
        return run.mShop->mVisible ? "the shop did not close" : nullptr;
    });
}
BENCHMARK(BM_ScoreShopRoundTrips)->Unit(benchmark::kMillisecond)->Iterations(1);

// The same hundred trips' frames with the shop left closed: what the lobby's frames alone add.
void BM_ScoreShopIdleTrips(benchmark::State& state) {
    ScoreShopTrips(state, [](ScoreShopRun& run) -> const char* {
        run.Run(6);
        return nullptr;
    });
}
BENCHMARK(BM_ScoreShopIdleTrips)->Unit(benchmark::kMillisecond)->Iterations(1);

// The pet overview opened once over the lobby; each trip opens the shield page by the overview's
// shield button and leaves it by its back button.
class ShieldTripRun : public PageBench::LobbyRun {
public:
    static bool Shown(VeyGame::PanelType type) {
        ZoGUIControl* page = VeyGame::PanelCenter::self->GetPanel(type, false);
        return page != nullptr && page->mVisible;
    }
    bool OpenOverview() {
        Post(420);
        return Settle() && Shown(VeyGame::PanelType_PetOverview);
    }
    const char* Trip() {
        // At the highest level the overview offers its top-level shield button instead.
        ZoGUIControl* top = Find(VeyGame::PanelType_PetOverview, "btn_SheldMAXUP");
        const char* button = top != nullptr && top->mVisible ? "btn_SheldMAXUP" : "btn_SheldLevelUP";
        if (!Press(VeyGame::PanelType_PetOverview, button) || !Settle())
            return "the shield button did not open the page";
        if (!Shown(VeyGame::PanelType_ShieldDetailInfo)) return "the shield page did not open";
        if (!Press(VeyGame::PanelType_ShieldDetailInfo, "btn_Back") || !Settle())
            return "the back button did not close the page";
        return Shown(VeyGame::PanelType_ShieldDetailInfo) ? "the shield page did not close" : nullptr;
    }
    void ClearRecorded() {
        ClearEvents();
        Server().ForgetReceived();
    }
};

void BM_ShieldPageRoundTrips(benchmark::State& state) {
    ShieldTripRun run;
    if (!run.StartOr(state)) return;
    if (!run.OpenOverview()) {
        state.SkipWithError("the pet overview did not open");
        run.Stop();
        return;
    }
    std::vector<long> textures;
    std::vector<long> resident;
    if (!PageBench::RunTrips(
            state, run, 100, textures, resident, [&](int) { return run.Trip(); }, [] {}))
        return;
    PageBench::ReportTripFigures(state, textures, resident, 10);
    run.Stop();
}
BENCHMARK(BM_ShieldPageRoundTrips)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
