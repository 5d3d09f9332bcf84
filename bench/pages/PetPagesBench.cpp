// The pet home grid's and the pet synthesis page's frames on the sample player in the lobby, with 8
// and with 200 pets in the pack, against the empty lobby frame of the same run. One iteration is
// one 33 ms frame of the whole game, its drawing finished.
// - BM_PetEmptyLobbyFrame: the baseline, nothing but the lobby's background.
// - BM_PetHomeOpenFrame/N, BM_PetSynthesisOpenFrame/N: the frame in which the page opens as the
//   controller opens it over N pets, with its ratio to the empty frame.
// - BM_PetHomeScrollFrame/N, BM_PetSynthesisScrollFrame/N: a frame in which the grid scrolls by a
//   row and back, with its ratio to the empty frame.
// - BM_PetAbsorbAnimation: the synthesis page's absorb animation over 200 pets with eight chosen,
//   from the glide to the unlock: its mean and its worst frame (with the worst frame's number and
//   the worst main-thread processor time of a frame).
#include <algorithm>
#include <chrono>
#include <string>

#include <benchmark/benchmark.h>
#include <time.h>

#include "PageBenchSupport.h"
#include "PanelCenter.h"
#include "PetEvents.h"
#include "PetGrids.h"
#include "PetHomeWindowComp.h"
#include "PetHomeWindowImpl.h"
#include "PetSynthesisImpl.h"
#include "PetSystem.h"
#include "Player.h"
#include "SignedInPlayer.h"
#include "ZoGUIListBox.h"

namespace {

double sPetEmptyMs = 0.0;

// The main thread's processor time in milliseconds: under a loaded machine a steadier measure of a
// frame's own work than the wall clock (the software renderer's threads are not counted).
double ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1.0e6;
}

double PetBenchMs(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The lobby with the pet pages' controller at hand and the pack holding n pets: the sample's three
// and the rest level-1 pets of the sample species in turn.
class PetRun : public PageBench::LobbyRun {
public:
    bool StartWith(benchmark::State& state, int pets) {
        SetUp();
        Sample().petPackCapacity = 250;
        if (!SignIn() || !EnterWorld(VeyGame::LOAD_MAINWINDOW) || !Settle()) return Skip(state);
        VeyGame::PetSystem* model = VeyGame::SignedInPlayer()->GetPetSystem();
        const std::int32_t species[] = {101, 102, 103, 104, 105};
        for (int i = static_cast<int>(Sample().pets.size()); i < pets; ++i) {
            std::string name = "Pet " + std::to_string(i);
            model->AddPetInfo(1000 + i, species[i % 5], 1, 0, name);
        }
        // The level result's pet button: the overview with the home grid over it.
        VeyGame::PostPetEntityEvent(425);
        Settle();
        mHome = ZoDynamicCast<VeyGame::PetHomeWindowImpl>(
            VeyGame::PanelCenter::self->GetPanel(VeyGame::PanelType_PetHome, false));
        mPets = mHome != nullptr ? mHome->mController : nullptr;
        if (mPets == nullptr) return Skip(state);
        mPets->SynData();
        mPets->EnterUpgrade(3, true, 0);
        Settle();
        mSynthesis = ZoDynamicCast<VeyGame::PetSynthesisImpl>(
            VeyGame::PanelCenter::self->GetPanel(VeyGame::PanelType_PetSynthesis, false));
        if (mSynthesis == nullptr) return Skip(state);
        mSynthesis->Hide(false);
        mHome->Hide(false);
        Run(2);
        return true;
    }
    bool Skip(benchmark::State& state) {
        state.SkipWithError("the pet pages could not be opened");
        Stop();
        return false;
    }
    VeyGame::PetHomeWindowImpl* mHome = nullptr;
    VeyGame::PetSynthesisImpl* mSynthesis = nullptr;
    VeyGame::PetHomeWindowComp* mPets = nullptr;
};

void ReportFrame(benchmark::State& state, double total, const char* name) {
    const double mean = state.iterations() > 0 ? total / static_cast<double>(state.iterations()) : 0.0;
    state.counters[name] = mean;
    if (sPetEmptyMs > 0.0) state.counters["ratio_to_empty"] = mean / sPetEmptyMs;
}

void BM_PetEmptyLobbyFrame(benchmark::State& state) {
    const double mean = PageBench::EmptyLobbyFrameMs(state);
    if (mean > 0.0) sPetEmptyMs = mean;
}
BENCHMARK(BM_PetEmptyLobbyFrame)->Unit(benchmark::kMillisecond)->Iterations(200);

// The frame in which open() opens a page hidden two frames before (hide() hides it).
template <class Hide, class Open>
void OpenFrames(benchmark::State& state, PetRun& run, Hide hide, Open open) {
    double total = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        hide();
        run.Run(2);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        open();
        run.Frame();
        total += PetBenchMs(start);
    }
    ReportFrame(state, total, "open_ms");
}

void BM_PetHomeOpenFrame(benchmark::State& state) {
    PetRun run;
    if (!run.StartWith(state, static_cast<int>(state.range(0)))) return;
    OpenFrames(
        state, run,
        [&] {
            run.mHome->Hide(false);
            run.mSynthesis->Hide(false);
        },
        [&] { run.mPets->EnterPetMainHome(0, false); });
    run.Stop();
}
BENCHMARK(BM_PetHomeOpenFrame)->Arg(8)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(40);

void BM_PetSynthesisOpenFrame(benchmark::State& state) {
    PetRun run;
    if (!run.StartWith(state, static_cast<int>(state.range(0)))) return;
    OpenFrames(
        state, run, [&] { run.mSynthesis->Hide(false); }, [&] { run.mPets->EnterUpgrade(3, false, 0); });
    run.Stop();
}
BENCHMARK(BM_PetSynthesisOpenFrame)->Arg(8)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(40);

// A row down and back up, frame by frame.
template <class Binder>
void ScrollFrames(benchmark::State& state, PetRun& run, ZoGUIControl* page) {
    run.Run(20);
    Binder shown;
    if (!shown.Bind(page)) {
        state.SkipWithError("the page does not bind");
        return;
    }
    double total = 0.0;
    bool down = true;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        shown.ListC_Pet->SetVScrollValue(down ? 150 : 0);
        run.Frame();
        total += PetBenchMs(start);
        down = !down;
    }
    ReportFrame(state, total, "scroll_ms");
}

void BM_PetHomeScrollFrame(benchmark::State& state) {
    PetRun run;
    if (!run.StartWith(state, static_cast<int>(state.range(0)))) return;
    run.mPets->EnterPetMainHome(0, false);
    ScrollFrames<VeyGame::PetBinder>(state, run, run.mHome);
    run.Stop();
}
BENCHMARK(BM_PetHomeScrollFrame)->Arg(8)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(100);

void BM_PetSynthesisScrollFrame(benchmark::State& state) {
    PetRun run;
    if (!run.StartWith(state, static_cast<int>(state.range(0)))) return;
    run.mPets->EnterUpgrade(3, false, 0);
    ScrollFrames<VeyGame::Pet_ComBinder>(state, run, run.mSynthesis);
    run.Stop();
}
BENCHMARK(BM_PetSynthesisScrollFrame)->Arg(8)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(100);

void BM_PetAbsorbAnimation(benchmark::State& state) {
    PetRun run;
    if (!run.StartWith(state, 200)) return;
    run.mPets->EnterUpgrade(3, false, 0);
    run.Run(10);
    double total = 0.0;
    double worst = 0.0;
    double worstCpu = 0.0;
    long worstAt = -1;
    long frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Eight candidates of the first two rows chosen; the server is left out: the page plays
        // the animation as the accepted reply would start it.
        VeyGame::PetUpgradeVirtualInfo& preview = run.mPets->GetUpgradeInfo();
        for (std::size_t i = 0; i < 8 && i < preview.mCandidates.size(); ++i) {
            run.mPets->VicePetPackClickByID(preview.mCandidates[i]->mGridId, false);
        }
        run.mSynthesis->LockScreen(true);
        run.Frame();
        state.ResumeTiming();
        run.mSynthesis->ShowUpgradeAnim(std::vector<int>());
        // Until the unlock; the bounce and the flights may run on past it.
        const VeyGame::PetSynthesisImpl& page = *run.mSynthesis;
        for (int i = 0; i < 400 && (page.mLocked || page.mBounceRunning || page.mFlightRunning); ++i) {
            const auto start = std::chrono::steady_clock::now();
            const double cpuStart = ThreadCpuMs();
            run.Frame();
            const double ms = PetBenchMs(start);
            total += ms;
            if (ms > worst) {
                worst = ms;
                worstAt = i;
            }
            worstCpu = std::max(worstCpu, ThreadCpuMs() - cpuStart);
            ++frames;
        }
    }
    state.counters["frames"] =
        static_cast<double>(frames) / std::max<double>(1.0, static_cast<double>(state.iterations()));
    state.counters["mean_frame_ms"] = frames > 0 ? total / static_cast<double>(frames) : 0.0;
    state.counters["worst_frame_ms"] = worst;
    state.counters["worst_frame_at"] = static_cast<double>(worstAt);
    state.counters["worst_frame_cpu_ms"] = worstCpu;
    if (sPetEmptyMs > 0.0 && frames > 0)
        state.counters["ratio_to_empty"] = total / static_cast<double>(frames) / sPetEmptyMs;
    run.Stop();
}
BENCHMARK(BM_PetAbsorbAnimation)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
