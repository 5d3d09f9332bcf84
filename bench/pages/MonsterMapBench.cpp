// The pet monster map (about 500 controls: 31 boss panels and 32 roads on a tall background) and
// the pet handbook's grid on the sample player in the lobby, against the empty lobby frame of the
// same run. Each frame waits for its drawing to finish, as the display's buffer swap does.
// - BM_MapEmptyLobbyFrame: the baseline, nothing but the lobby's background.
// - BM_MonsterMapOpenFrame: the frame in which the map opens for browsing (rebuilt: roads,
//   standing bosses, silhouettes, friends), with its ratio to the empty frame; the goal is under
//   33 ms.
// - BM_MonsterMapReplay: a replay of 25 bosses from the wait to the leave step: its mean and worst
//   frame.
// - BM_MonsterMapHundredOpenings: the map opened and closed a hundred times; live GL textures and
//   resident memory should stay flat from the tenth opening on ("texture_growth",
//   "rss_growth_kb").
// - BM_HandbookScrollFrame/N: the handbook over N species (the sample's and more, added to the
//   species table for the benchmark only), a frame in which its grid scrolls by a row and back; the
//   goal is that 320 species cost no more a frame than 8.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>

#include <benchmark/benchmark.h>

#include "BossConfig.h"
#include "ConfigCenter.h"
#include "MonsterMapImpl.h"
#include "PageBenchSupport.h"
#include "PanelCenter.h"
#include "PetEvents.h"
#include "PetHomeWindowComp.h"
#include "PetHomeWindowImpl.h"
#include "PetSpeciesHandbookImpl.h"
#include "PetSystem.h"
#include "Player.h"
#include "PlayerData.h"
#include "SignedInPlayer.h"
#include "ZoGUIListBox.h"

namespace {

double sMapEmptyMs = 0.0;

double MapBenchMs(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void MapRatio(benchmark::State& state, double mean, const char* name) {
    state.counters[name] = mean;
    if (sMapEmptyMs > 0.0) state.counters["ratio_to_empty"] = mean / sMapEmptyMs;
}

// The lobby with the monster map fetched (and built) once.
class MapRun : public PageBench::LobbyRun {
public:
    bool StartMap(benchmark::State& state) {
        if (!StartOr(state)) return false;
        mMap = ZoDynamicCast<VeyGame::MonsterMapImpl>(
            VeyGame::PanelCenter::self->GetPanel(VeyGame::PanelType_MonsterMap, true));
        if (mMap == nullptr) {
            state.SkipWithError("no monster map");
            Stop();
            return false;
        }
        mLobby->mMainWindow->Hide(false);
        mMap->BringToFront();
        Run(2);
        return true;
    }
    bool Settled() { return static_cast<bool>(Settle()); }
    // The map hidden without its animation, two frames before it opens again.
    void CloseAtOnce() {
        mMap->ControlHide();
        mMap->Hide(false);
        Run(2);
    }
    // The harness records every game event and the fake server every package it received; a
    // hundred openings' worth is not the game's memory.
    void ForgetRecorded() {
        ClearEvents();
        Server().ForgetReceived();
    }
    VeyGame::MonsterMapImpl* mMap = nullptr;
};

void BM_MapEmptyLobbyFrame(benchmark::State& state) {
    const double mean = PageBench::EmptyLobbyFrameMs(state);
    if (mean > 0.0) sMapEmptyMs = mean;
}
BENCHMARK(BM_MapEmptyLobbyFrame)->Unit(benchmark::kMillisecond)->Iterations(200);

void BM_MonsterMapOpenFrame(benchmark::State& state) {
    MapRun run;
    if (!run.StartMap(state)) return;
    double total = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        run.CloseAtOnce();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        run.mMap->ControlShow(VeyGame::kMonsterMapBrowse);
        run.Frame();
        total += MapBenchMs(start);
    }
    MapRatio(state, state.iterations() > 0 ? total / static_cast<double>(state.iterations()) : 0.0, "open_ms");
    run.Stop();
}
BENCHMARK(BM_MonsterMapOpenFrame)->Unit(benchmark::kMillisecond)->Iterations(40);

void BM_MonsterMapReplay(benchmark::State& state) {
    MapRun run;
    if (!run.StartMap(state)) return;
    VeyGame::ConfigCenter::self->GetBossConfig()->ResetBattleBosses();
    VeyGame::PlayerData::self->userGameVO.bossCount = 25;
    double total = 0.0;
    double worst = 0.0;
    long frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        run.CloseAtOnce();
        state.ResumeTiming();
        run.mMap->ControlShow(VeyGame::kMonsterMapReplay);
        // Without the result scene the leave step ends on the page: the replay is over then.
        for (int i = 0; i < 600 && !run.mMap->mLeft; ++i) {
            const auto start = std::chrono::steady_clock::now();
            run.Frame();
            const double ms = MapBenchMs(start);
            total += ms;
            worst = std::max(worst, ms);
            ++frames;
        }
    }
    state.counters["frames"] = static_cast<double>(frames) / std::max(1.0, static_cast<double>(state.iterations()));
    state.counters["worst_frame_ms"] = worst;
    MapRatio(state, frames > 0 ? total / static_cast<double>(frames) : 0.0, "mean_frame_ms");
    run.Stop();
}
BENCHMARK(BM_MonsterMapReplay)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_MonsterMapHundredOpenings(benchmark::State& state) {
    MapRun run;
    if (!run.StartMap(state)) return;
    PageBench::RoundTrips(state, [&] {
        run.mMap->ControlShow(VeyGame::kMonsterMapBrowse);
        run.Run(3);
        run.mMap->ControlHide();
        run.Run(3);
        run.ForgetRecorded();
    });
    run.Stop();
}
BENCHMARK(BM_MonsterMapHundredOpenings)->Unit(benchmark::kMillisecond)->Iterations(1);

// The handbook over n species: the sample's and level-1 species of the sample's pictures, added to
// the table in pages of 20 as the server sends them.
void AddSpecies(VeyGame::PetSystem& pets, int n) {
    const int have = pets.GetPetSpeciesCount();
    const int more = std::max(0, n - have);
    PkgCS::CSPetConfigListNtf page{};
    page.totalCount = static_cast<std::uint16_t>(n);
    for (int i = 0; i < more; i += 20) {
        // Pages after the sample's own: the table is added to, not replaced.
        page.pageIndex = static_cast<std::uint8_t>(1 + i / 20);
        page.typeCount = static_cast<std::uint16_t>(std::min(20, more - i));
        for (int k = 0; k < page.typeCount; ++k) {
            PkgCS::PetConfigInfo& type = page.types[k];
            type = PkgCS::PetConfigInfo{};
            type.petType = static_cast<std::uint16_t>(2000 + i + k);
            type.starLevel = static_cast<std::uint16_t>((i + k) % 5 + 1);
            type.value7 = static_cast<std::uint16_t>((i + k) % 24 + 1);
            const std::string name = "Species " + std::to_string(i + k);
            std::snprintf(type.name, sizeof type.name, "%s", name.c_str());
        }
        pets.AddPetTypePage(page);
    }
}

void BM_HandbookScrollFrame(benchmark::State& state) {
    MapRun run;
    if (!run.StartOr(state)) return;
    VeyGame::PetSystem* pets = VeyGame::SignedInPlayer()->GetPetSystem();
    AddSpecies(*pets, static_cast<int>(state.range(0)));
    // The level result's pet button: the overview with the home over it; then the handbook.
    VeyGame::PostPetEntityEvent(425);
    run.Settled();
    auto* home = ZoDynamicCast<VeyGame::PetHomeWindowImpl>(
        VeyGame::PanelCenter::self->GetPanel(VeyGame::PanelType_PetHome, false));
    VeyGame::PetHomeWindowComp* controller = home != nullptr ? home->mController : nullptr;
    if (controller == nullptr) {
        state.SkipWithError("the pet pages could not be opened");
        run.Stop();
        return;
    }
    controller->EnterPetHandBook(true);
    run.Settled();
    auto* handbook = ZoDynamicCast<VeyGame::PetSpeciesHandbookImpl>(
        VeyGame::PanelCenter::self->GetPanel(VeyGame::PanelType_PetSpeciesHandbook, false));
    VeyGame::PetHandBookBinder shown;
    if (handbook == nullptr || !shown.Bind(handbook)) {
        state.SkipWithError("no handbook");
        run.Stop();
        return;
    }
    run.Run(20);
    double total = 0.0;
    bool down = true;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        shown.ListC_Pet->SetVScrollValue(down ? 150 : 0);
        run.Frame();
        total += MapBenchMs(start);
        down = !down;
    }
    state.counters["species"] = static_cast<double>(pets->GetPetSpeciesCount());
    MapRatio(state, state.iterations() > 0 ? total / static_cast<double>(state.iterations()) : 0.0, "scroll_ms");
    run.Stop();
}
BENCHMARK(BM_HandbookScrollFrame)->Arg(8)->Arg(320)->Unit(benchmark::kMillisecond)->Iterations(100);

}  // namespace
