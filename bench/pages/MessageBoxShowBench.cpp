// The frame in which a message box shows over the lobby: the sample player signed in, the lobby world
// entered. Each iteration is one fresh lobby run (not timed) and one timed frame.
// - BM_FirstMessageBoxFrame: the first message of the run; the box is built in this frame.
// - BM_LaterMessageBoxFrame: a message once the box has been built and closed again.
// - BM_EmptyLobbyFrame is the baseline the page benchmarks share (LobbyFrameBench.cpp); each of
//   these reports its own frame and the empty lobby frame of the same run with their ratio.
// Each frame waits for its drawing to finish, as the display's buffer swap does.
#include <chrono>

#include <benchmark/benchmark.h>

#include "MainWindow.h"
#include "PageBenchSupport.h"
#include "PopupGUI.h"

namespace {

// Times the frame that shows one plain message in a fresh lobby, the box built and closed first
// (untimed) when built is set.
void MessageBoxFrame(benchmark::State& state, bool built) {
    double shownMs = 0.0;
    double emptyMs = 0.0;
    double builtAhead = 0.0;
    for (auto _ : state) {
        PageBench::LobbyRun run;
        if (!run.StartOr(state)) return;
        VeyGame::PopupGUI* popup = VeyGame::PopupGUI::self;
        run.mLobby->mMainWindow->Hide(false);
        run.Run(2);
        if (built) {
            popup->ShowMessage(0, {"before"}, 0);
            run.Run(12);
            popup->OnConfirmClicked(0);
            run.Run(12);
        } else {
            // As many frames as the box's round trip takes, so both time a steady lobby.
            run.Run(24);
        }
        builtAhead += popup->HasMessageBox() ? 1.0 : 0.0;
        emptyMs += run.TimedFrame() * 1000.0;
        const auto start = std::chrono::steady_clock::now();
        popup->ShowMessage(0, {"a message"}, 0);
        run.Frame();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        shownMs += seconds * 1000.0;
        const bool open = popup->IsBoxOpen();
        run.Stop();
        if (!open) {
            state.SkipWithError("the message box did not open");
            return;
        }
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["frame_ms"] = shownMs / n;
    state.counters["empty_frame_ms"] = emptyMs / n;
    state.counters["ratio"] = emptyMs > 0.0 ? shownMs / emptyMs : 0.0;
    state.counters["box_built_ahead"] = builtAhead / n;
}

void BM_FirstMessageBoxFrame(benchmark::State& state) { MessageBoxFrame(state, false); }
BENCHMARK(BM_FirstMessageBoxFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

void BM_LaterMessageBoxFrame(benchmark::State& state) { MessageBoxFrame(state, true); }
BENCHMARK(BM_LaterMessageBoxFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

}  // namespace
