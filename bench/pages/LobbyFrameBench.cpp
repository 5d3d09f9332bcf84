// The empty lobby frame: the sample player signed in, the lobby world entered, nothing but the
// lobby's background and its pages' starting state on screen. One iteration is one 33 ms frame of
// the whole game (update and drawing) on the headless GL of the test machine. The other page
// benchmarks report their frame as a multiple of this one.
#include <cstdio>

#include <benchmark/benchmark.h>

#include "PageHarness.h"
#include "WorldLoader.h"

namespace {

// The page harness outside a test: set up, signed in and in the lobby.
class LobbyRun : public PageTest::PageHarness {
public:
    bool Start() {
        SetUp();
        if (!SignIn() || !EnterWorld(VeyGame::LOAD_MAINWINDOW) || !Settle()) return false;
        return true;
    }
    void Stop() { TearDown(); }
    void Frame() { Frames(1); }
    void TestBody() override {}
};

void BM_EmptyLobbyFrame(benchmark::State& state) {
    LobbyRun run;
    if (!run.Start()) {
        state.SkipWithError("the lobby could not be entered");
        run.Stop();
        return;
    }
    for (auto _ : state) run.Frame();
    run.Stop();
}
BENCHMARK(BM_EmptyLobbyFrame)->Unit(benchmark::kMillisecond)->Iterations(300)->Repetitions(3);

}  // namespace
