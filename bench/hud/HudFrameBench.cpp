// The level HUD's frame on llvmpipe at the phone's screen size (640 x 960): the page's update and
// its draw (the GUI desktop with only the HUD shown, the render step flushed and the GL finished),
// timed on the wall clock and given as a share of the 33.3 ms frame of the 30 frames-per-second
// loop. Two moments in one run: a quiet HUD (nothing flying, no banner) and a busy one (three
// balloons and two rays in flight and the rollback banner up; flights that land are replaced
// between frames, outside the timing).
#include <GLES2/gl2.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "AppDelegate.h"
#include "GameNetHandler.h"
#include "Player.h"
#include "PuzzleGameUIImpl.h"
#include "ShellBenchSettings.h"
#include "Zo2DSRenderStep.h"
#include "ZoGUIDesktop.h"
#include "ZoGUIPicture.h"
#include "ZoGUIWindow.h"
#include "ZoRender.h"

namespace {

constexpr double kFrameMs = 1000.0 / 30.0;
constexpr float kFrameSeconds = 1.0f / 30.0f;
constexpr int kFrames = 300;

using Clock = std::chrono::steady_clock;

std::unique_ptr<AppDelegate> Launch() {
    setenv("ALSOFT_DRIVERS", "null", 0);
    std::unique_ptr<AppDelegate> delegate(new AppDelegate(HeadlessBenchSettings("/tmp/veygame-hud-bench")));
    delegate->didFinishLaunching();
    return delegate;
}

// The HUD page alone on the desktop, shown, with a player signed in.
VeyGame::PuzzleGameUIImpl* OpenHud() {
    VeyGame::GameNetHandler::GetInstance()->SetPlayer(new VeyGame::Player());
    auto* page = static_cast<VeyGame::PuzzleGameUIImpl*>(VeyGame::PuzzleGameUIImpl::CreateInstance());
    if (!page) return nullptr;
    for (ZoGUIControl* window : ZoGUIDesktop::sInstance->mChildren) {
        if (window != page) window->Hide(false);
    }
    page->Show(false);
    ZoGUIControl* target = page->RecChildByName("picc_PassCondition1");
    if (target && target->GetRTTI()->IsKindOf(&ZoGUIPictureCondition::sRTTI)) {
        page->mBalloonTargetPic = static_cast<ZoGUIPictureCondition*>(target);
    }
    return page;
}

// One HUD frame; its wall time in ms with the GL's work finished.
double HudFrame() {
    glFinish();
    const Clock::time_point start = Clock::now();
    ZoGUIDesktop::sInstance->Update(kFrameSeconds);
    ZoRender::sInstance->BeginFrame();
    ZoRender::sInstance->Clear(ZoRender::kClearColor, ZoColor(0.0f, 0.0f, 0.0f, 1.0f), 1.0f, 0);
    ZoGUIDesktop::sInstance->Render();
    Zo2DSRenderStep::sInstance->RenderImmediate();
    glFinish();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Keeps three balloons and two rays in flight and the rollback banner up.
void KeepBusy(VeyGame::PuzzleGameUIImpl* page, int frame) {
    std::size_t balloons = 0;
    for (VeyGame::FlyingUpBallon* flight : page->mFlights) balloons += flight->mLabel->mUserValue <= 49 ? 1 : 0;
    for (int row = 0; balloons < 3; ++row, ++balloons) {
        VeyGame::GridPosition cell((row + frame) % 8, (row * 3 + frame) % 8);
        page->OnCollectReach(&cell, 0);
    }
    for (int i = int(page->mRayFlights.size()); i < 2; ++i) {
        VeyGame::GridPosition cell((i * 5 + frame) % 8, (i * 2 + frame) % 8);
        page->ShootOneRay(cell);
    }
    if (page->m_pan_Return && !page->m_pan_Return->mVisible) page->PlayRollBackAnim(true, -1);
}

void Report(benchmark::State& state, std::vector<double>& frames) {
    std::sort(frames.begin(), frames.end());
    double sum = 0.0;
    for (double f : frames) sum += f;
    const double mean = frames.empty() ? 0.0 : sum / double(frames.size());
    const double p95 = frames.empty() ? 0.0 : frames[frames.size() * 95 / 100];
    state.counters["mean_ms"] = mean;
    state.counters["p95_ms"] = p95;
    state.counters["worst_ms"] = frames.empty() ? 0.0 : frames.back();
    state.counters["mean_share"] = mean / kFrameMs;
    state.counters["p95_share"] = p95 / kFrameMs;
}

void RunHud(benchmark::State& state, bool busy) {
    std::unique_ptr<AppDelegate> delegate = Launch();
    VeyGame::PuzzleGameUIImpl* page = OpenHud();
    if (!page) {
        state.SkipWithError("the HUD layout did not load");
        return;
    }
    // Warm-up: textures and glyphs of everything the frames draw.
    for (int i = 0; i < 30; ++i) {
        if (busy) KeepBusy(page, i);
        HudFrame();
    }
    std::vector<double> frames;
    int frame = 0;
    for (auto _ : state) {
        for (int i = 0; i < kFrames; ++i, ++frame) {
            if (busy) KeepBusy(page, frame);
            const double ms = HudFrame();
            frames.push_back(ms);
        }
    }
    Report(state, frames);
    state.counters["flights"] = double(page->mFlights.size() + page->mRayFlights.size());
    VeyGame::GameNetHandler::GetInstance()->SetPlayer(nullptr);
    delegate.reset();
}

void BM_HudQuietFrame(benchmark::State& state) { RunHud(state, false); }
void BM_HudBusyFrame(benchmark::State& state) { RunHud(state, true); }

BENCHMARK(BM_HudQuietFrame)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_HudBusyFrame)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
