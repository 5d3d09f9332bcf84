// The lobby's frames: the sample player signed in, the lobby world entered. One iteration is one
// 33 ms frame of the whole game (update and drawing) on the headless GL of the test machine.
// - BM_EmptyLobbyFrame: nothing but the lobby's background on screen (the lobby page hidden); the
//   other page benchmarks report their frame as a multiple of this one.
// - BM_LobbyPageOpenFrame: the frame in which the lobby page opens over its background, with its
//   ratio to the empty frame of the same run.
// - BM_LobbySettingsRoundTrip: the lobby to the settings and back, a hundred times, with the growth
//   of resident memory and of live textures over the last ninety (the first ten warm the caches).
// - BM_FriendsPageFrame, BM_NearbyOpenFrame, BM_NearbyScrollFrame: the frame laying out a full
//   friends' page, the frame opening the nearby page over 500 players, and a frame scrolling a
//   list of 500 or of 10 nearby players, each with its ratio to the empty frame.
// - BM_RankPagingAndNearbyTrips: the friends' list paged down and up and the nearby page opened
//   and closed, a hundred times, with the growth of resident memory and live textures.
// - BM_SteadyLobbyFrame, BM_LogInSceneFrame, BM_SignInPromptFrame: a steady frame of the lobby, of
//   the log-in scene and of the daily sign-in prompt over the lobby, with what lies under an opaque
//   control over the whole view left out (/1) and with everything drawn (/0), and the screens the
//   2D batch fills per frame (covers) with its quads.
// Each frame waits for its drawing to finish, as the display's buffer swap does.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include "Entity/Entity.h"
#include "Entity/EntityManager.h"
#include "EveryDayAwardImpl.h"
#include "LBSSystem.h"
#include "MainWindow.h"
#include "MainWindowBinder.h"
#include "MainWindowComp.h"
#include "MainWindowLBSRank.h"
#include "PageBenchSupport.h"
#include "PageHarness.h"
#include "PanelCenter.h"
#include "Player.h"
#include "SignedInPlayer.h"
#include "WorldLoader.h"
#include "Zo2DSRenderStep.h"
#include "ZoGUIButton.h"
#include "ZoGUIDesktop.h"
#include "ZoGUIEvent.h"
#include "ZoGUIListBox.h"
#include "ZoRender.h"

namespace {

// The mean empty frame of this run, in milliseconds; 0 until measured.
double sEmptyFrameMs = 0.0;

using PageBench::LobbyRun;
using PageBench::RoundTrips;

void BM_EmptyLobbyFrame(benchmark::State& state) {
    const double mean = PageBench::EmptyLobbyFrameMs(state);
    if (mean > 0.0) sEmptyFrameMs = mean;
}
BENCHMARK(BM_EmptyLobbyFrame)->Unit(benchmark::kMillisecond)->Iterations(300)->Repetitions(3);

void BM_LobbyPageOpenFrame(benchmark::State& state) {
    LobbyRun run;
    if (!run.Start()) {
        state.SkipWithError("the lobby could not be entered");
        run.Stop();
        return;
    }
    VeyGame::MainWindow& page = *run.mLobby->mMainWindow;
    double total = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        page.Hide(false);
        run.Run(2);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        page.Show(true);
        run.Frame();
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    const double mean = state.iterations() > 0 ? total / static_cast<double>(state.iterations()) : 0.0;
    state.counters["open_ms"] = mean;
    if (sEmptyFrameMs > 0.0) state.counters["ratio_to_empty"] = mean / sEmptyFrameMs;
    run.Stop();
}
BENCHMARK(BM_LobbyPageOpenFrame)->Unit(benchmark::kMillisecond)->Iterations(100)->Repetitions(3);

// Steady frames drawn with what lies under an opaque control over the whole view left out
// (argument 1) or with everything drawn (0), in the same run: the mean frame, the area the 2D
// batch draws per frame in screens (covers), its quads and its draw calls per frame.
void SteadyFrames(benchmark::State& state, LobbyRun& run) {
    ZoGUIDesktop::sInstance->mSkipCovered = state.range(0) != 0;
    run.Run(4);
    Zo2DSRenderStep& step = *Zo2DSRenderStep::sInstance;
    step.SetAreaCounting(true);
    step.ResetDrawnArea();
    double total = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        run.Frame();
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    const double frames = std::max<double>(static_cast<double>(state.iterations()), 1.0);
    const double screen = double(ZoRender::sInstance->GetResolutionW()) * double(ZoRender::sInstance->GetResolutionH());
    state.counters["frame_ms"] = total / frames;
    state.counters["covers"] = step.GetDrawnArea() / screen / frames;
    state.counters["quads"] = static_cast<double>(step.GetDrawnQuads()) / frames;
    state.counters["draws"] = static_cast<double>(step.GetDrawnPacks()) / frames;
    step.SetAreaCounting(false);
    ZoGUIDesktop::sInstance->mSkipCovered = true;
}

// The lobby page open and settled.
void BM_SteadyLobbyFrame(benchmark::State& state) {
    LobbyRun run;
    if (!run.StartOr(state)) return;
    SteadyFrames(state, run);
    run.Stop();
}
BENCHMARK(BM_SteadyLobbyFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(200)->Repetitions(3);

// The lobby run, or the log-in scene before the player signs in, settled on demand.
class SteadyRun : public LobbyRun {
public:
    bool StartLogIn() {
        SetUp();
        return Calm();
    }
    // Frames until no animation plays; whether that came.
    bool Calm() { return static_cast<bool>(Settle()); }
};

void BM_LogInSceneFrame(benchmark::State& state) {
    SteadyRun run;
    if (!run.StartLogIn()) {
        state.SkipWithError("the log-in scene did not settle");
        run.Stop();
        return;
    }
    SteadyFrames(state, run);
    run.Stop();
}
BENCHMARK(BM_LogInSceneFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(200)->Repetitions(3);

// The daily sign-in prompt up over the lobby, its animation over.
void BM_SignInPromptFrame(benchmark::State& state) {
    SteadyRun run;
    if (!run.StartOr(state)) return;
    auto* prompt = ZoDynamicCast<VeyGame::EveryDayAwardImpl>(
        VeyGame::PanelCenter::self->GetPanel(VeyGame::PanelType_EveryDayAward, true));
    if (prompt == nullptr) {
        state.SkipWithError("no sign-in prompt");
        run.Stop();
        return;
    }
    prompt->SetLoginDay(3);
    prompt->Show(true);
    prompt->TriggerAnimation();
    run.Calm();
    SteadyFrames(state, run);
    run.Stop();
}
BENCHMARK(BM_SignInPromptFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(200)->Repetitions(3);

void BM_LobbySettingsRoundTrip(benchmark::State& state) {
    LobbyRun run;
    if (!run.Start()) {
        state.SkipWithError("the lobby could not be entered");
        run.Stop();
        return;
    }
    RoundTrips(state, [&] {
        run.mLobby->EnterSetting();
        run.Run(8);
        run.mLobby->BackMainWindow();
        run.Run(8);
    });
    run.Stop();
}
BENCHMARK(BM_LobbySettingsRoundTrip)->Unit(benchmark::kMillisecond)->Iterations(1);

// ---- The rank lists ----

// The lobby with the nearby page at hand and n nearby players in the model.
class RankRun : public LobbyRun {
public:
    // Signed in and in the lobby; otherwise the benchmark is skipped.
    VeyGame::MainWindowLBSRank& Nearby() const { return *mLobby->mLBSRank; }
    void FillNearby(int n) {
        VeyGame::LBSSystem& nearby = VeyGame::SignedInPlayer()->GetLBSSystem();
        nearby.ClearLBSRankInfo();
        for (int i = 0; i < n; ++i) {
            VeyGame::LocalPlayerInfo info;
            info.openId = "NEARBY" + std::to_string(100000 + i);
            info.name = "Player " + std::to_string(i);
            info.detail = 1 + i % 2;
            nearby.SetPlayerInfo(info);
        }
    }
    // The nearby page open over n players, its animations over.
    void OpenNearby(int n) {
        FillNearby(n);
        mLobby->ShowLBSWindow(2);
        Nearby().AddRankList(0, static_cast<unsigned>(n));
        Nearby().mListLoaded = true;
        Settle();
    }
    void Click(ZoGUIControl* control) {
        ZoGUIEventArgs args(control, 0, 0);
        mLobby->mMainWindow->OnEventButtonClick(args);
    }
    // Runs frames until the friends' list takes clicks again (a page arrived); at most 60.
    void AwaitPage() {
        for (int i = 0; i < 60 && !mLobby->mMainWindow->mRankListReady; ++i) Frame();
        Run(2);
    }
};

void Ratio(benchmark::State& state, double totalMs) {
    const double mean = state.iterations() > 0 ? totalMs / static_cast<double>(state.iterations()) : 0.0;
    state.counters["frame_ms"] = mean;
    if (sEmptyFrameMs > 0.0) state.counters["ratio_to_empty"] = mean / sEmptyFrameMs;
}

void BM_FriendsPageFrame(benchmark::State& state) {
    RankRun run;
    if (!run.StartOr(state)) return;
    run.Run(4);
    double total = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        run.mLobby->mMainWindow->RefreshRankList();
        run.Frame();
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    VeyGame::MainWindowBinder lobby;
    if (lobby.Bind(run.mLobby->mMainWindow))
        state.counters["rows"] = static_cast<double>(lobby.ChallengeList->GetItemCount());
    Ratio(state, total);
    run.Stop();
}
BENCHMARK(BM_FriendsPageFrame)->Unit(benchmark::kMillisecond)->Iterations(100)->Repetitions(3);

void BM_NearbyOpenFrame(benchmark::State& state) {
    RankRun run;
    if (!run.StartOr(state)) return;
    run.FillNearby(500);
    double total = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        run.Nearby().Hide(false);
        run.Nearby().ClearRankList();
        run.Run(2);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        run.Nearby().ShowAnim();
        run.Nearby().AddRankList(0, 500);
        run.Frame();
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    Ratio(state, total);
    run.Stop();
}
BENCHMARK(BM_NearbyOpenFrame)->Unit(benchmark::kMillisecond)->Iterations(50)->Repetitions(3);

void BM_NearbyScrollFrame(benchmark::State& state) {
    RankRun run;
    if (!run.StartOr(state)) return;
    const int players = static_cast<int>(state.range(0));
    run.OpenNearby(players);
    VeyGame::LBSRankBinder shown;
    if (!shown.Bind(&run.Nearby())) {
        state.SkipWithError("the nearby page is not bound");
        return;
    }
    ZoGUIListBoxCol& list = *shown.ChallengeList;
    const long range = std::max<long>(list.mVMaxScrollValue, 1);
    long value = 0;
    double total = 0.0;
    for (auto _ : state) {
        value = (value + 37) % (range + 1);
        const auto start = std::chrono::steady_clock::now();
        list.SetVScrollValue(value);
        run.Frame();
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    Ratio(state, total);
    run.Stop();
}
BENCHMARK(BM_NearbyScrollFrame)->Arg(10)->Arg(500)->Unit(benchmark::kMillisecond)->Iterations(200)->Repetitions(3);

void BM_RankPagingAndNearbyTrips(benchmark::State& state) {
    RankRun run;
    if (!run.StartOr(state)) return;
    run.FillNearby(30);
    VeyGame::MainWindow& lobby = *run.mLobby->mMainWindow;
    RoundTrips(state, [&] {
        run.Click(lobby.m_btn_Down);
        run.AwaitPage();
        run.Click(lobby.m_btn_Up);
        run.AwaitPage();
        run.mLobby->ShowLBSWindow(2);
        run.Nearby().AddRankList(0, 30);
        run.Run(8);
        run.Nearby().CloseLBSRankList();
        run.Run(8);
    });
    run.Stop();
}
BENCHMARK(BM_RankPagingAndNearbyTrips)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
