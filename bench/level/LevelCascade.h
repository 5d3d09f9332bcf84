#pragma once

// The level scene's frame while a full cascade plays, shared by the level benchmark and the
// whole-game benchmark: the shell headless on llvmpipe at the device's screen size (phone-retina,
// 640 x 960), the level option on the sample stored stage 6, and one move of the rules' hint chosen
// for its cascade (several rounds and a special piece made). Each frame's update, render and finish
// (glFinish) is timed on the wall clock, from the swipe until the move is resolved and the board
// is still.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include "AnalysisAnimationBatch.h"
#include "AppDelegate.h"
#include "ConfigCenter.h"
#include "Entity/Entity.h"
#include "Entity/EntityManager.h"
#include "FrameWork.h"
#include "LevelPassConfig.h"
#include "PuzzleGameManager.h"
#include "RemoveLogic/GameData/RecordOperate.h"
#include "RemoveLogic/PuzzleBoard/PuzzleBoard.h"
#include "RemoveLogic/PuzzleGameAI.h"
#include "RemoveLogic/Resolver/PuzzleChessResolver.h"
#include "ScreenGeometry.h"
#include "ShellBenchSettings.h"
#include "ViewController.h"

namespace LevelCascade {

constexpr double kFrameMs = 1000.0 / 30.0;
constexpr std::int32_t kStage = 6;

inline std::int64_t gNow = 0;
inline std::int64_t BenchClock() { return gNow; }

using Clock = std::chrono::steady_clock;

inline std::unique_ptr<AppDelegate> Launch(std::int32_t seed) {
    setenv("ALSOFT_DRIVERS", "null", 0);
    ShellSettings settings = StoredLevelBenchSettings("/tmp/veygame-level-bench", kStage, seed);
    gNow = 1000000;
    ubxFrameWorkSetClock(&BenchClock);
    std::unique_ptr<AppDelegate> delegate(new AppDelegate(settings));
    delegate->didFinishLaunching();
    return delegate;
}

inline VeyGame::PuzzleGameManager* Controller() {
    Talum::Entity* level =
        Talum::EntityManager::self ? Talum::EntityManager::self->GetLiveEntity("PuzzleGame") : nullptr;
    Talum::Component* ai = level ? level->GetComponent(Talum::kFamilyAI) : nullptr;
    return ai && ai->GetRTTI()->IsKindOf(&VeyGame::PuzzleGameManager::sRTTI)
               ? static_cast<VeyGame::PuzzleGameManager*>(ai)
               : nullptr;
}

// One frame of the shell's loop; its wall time in ms with the GPU's work finished.
inline double Frame(AppDelegate& delegate) {
    gNow += 33;
    const Clock::time_point start = Clock::now();
    delegate.TickLoadingTimer(gNow * 1000);
    delegate.viewController()->ImpLoop();
    glFinish();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

inline bool Still(VeyGame::PuzzleGameManager* c) {
    return c && c->IsPlayStarted() && c->IsIdle() && !c->GetAnaslysisAnimationBatch()->IsPlaying();
}

inline std::int32_t Specials(VeyGame::PuzzleBoard* board) {
    std::int32_t n = 0;
    for (int r = 0; r < board->GetRows(); ++r)
        for (int c = 0; c < board->GetCols(); ++c) {
            const int attr = board->GetMovingItemAttr(r, c);
            n += (attr >= VeyGame::ATTR_VERTICAL_WAVE && attr <= VeyGame::ATTR_GAS) ? 1 : 0;
        }
    return n;
}

struct Cascade {
    std::int32_t seed = 0;
    std::int32_t rounds = 0;
    bool special = false;
};

// The rules alone on the stored stage: the first seed whose opening hint resolves in at least
// three rounds and makes a special piece.
inline Cascade FindCascade() {
    Cascade best;
    VeyGame::RecordOperate* record = VeyGame::RecordOperate::GetInstance();
    record->SetCloseBatchFlag(true);
    for (std::int32_t seed = 1; seed <= 200; ++seed) {
        VeyGame::PuzzleGameAI ai;
        VeyGame::UserStageParamStruct params;
        if (!ai.Init(1, kStage, false, 0, 0, params, {}, seed, nullptr)) continue;
        for (int guard = 0; guard < 1000 && ai.CycleRunRemoveLogicMachine(1) == 0; ++guard) {
        }
        std::vector<VeyGame::GridPosition> pair, line;
        if (!ai.GetPuzzleChessResolver()->FindActiveItem(pair, &line) || pair.size() < 2) continue;
        const std::int32_t before = Specials(ai.GetPuzzleBoard());
        ai.RunOneSlideStep(pair[0], pair[1]);
        std::int32_t rounds = 1;
        for (; rounds < 1000 && ai.CycleRunRemoveLogicMachine(1) == 0; ++rounds) {
        }
        const bool special = Specials(ai.GetPuzzleBoard()) > before;
        if (rounds > best.rounds || (special && !best.special)) best = {seed, rounds, special};
        if (rounds >= 3 && special) break;
    }
    record->SetCloseBatchFlag(false);
    return best;
}

// The figures of a measurement, in ms.
struct Figures {
    double meanMs = 0;
    double worstMs = 0;
};

// Each iteration launches the level with the cascade's seed, plays the move and times every frame
// until the board is still. Counters: "seed", "rounds" and "special" (the move found), "frames" (a
// move's frames), "mean_ms" and "worst_ms", their shares of the 33.3 ms frame of the 30
// frames-per-second loop ("mean_share", "worst_share") and "worst_first_ms", the slowest of the
// moves' first frames (they load the effects' textures the build-up did not use).
inline Figures Measure(benchmark::State& state) {
    // The stage's configuration comes from the stored stage the first launch loads.
    std::unique_ptr<AppDelegate> probe = Launch(1);
    Frame(*probe);
    const Cascade cascade = FindCascade();
    probe.reset();

    std::vector<double> frames;
    // Each move's first frame separately: it loads the effects' textures the build-up did not use.
    std::vector<double> firsts;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<AppDelegate> delegate = Launch(cascade.seed);
        for (int i = 0; i < 300 && !Still(Controller()); ++i) Frame(*delegate);
        VeyGame::PuzzleGameManager* controller = Controller();
        std::vector<VeyGame::GridPosition> pair, line;
        controller->GetPuzzleGameAI()->GetPuzzleChessResolver()->FindActiveItem(pair, &line);
        state.ResumeTiming();
        // The move through the controller, then every frame until the board is still again.
        controller->ProcessSlide(pair[0], pair[1]);
        for (int i = 0; i < 600; ++i) {
            frames.push_back(Frame(*delegate));
            if (i == 0) firsts.push_back(frames.back());
            if (Still(Controller())) break;
        }
        state.PauseTiming();
        delegate.reset();
        ubxFrameWorkSetClock(nullptr);
        state.ResumeTiming();
    }
    double sum = 0.0;
    for (double f : frames) sum += f;
    const double mean = frames.empty() ? 0.0 : sum / double(frames.size());
    const double worst = frames.empty() ? 0.0 : *std::max_element(frames.begin(), frames.end());
    state.counters["seed"] = cascade.seed;
    state.counters["rounds"] = cascade.rounds;
    state.counters["special"] = cascade.special ? 1 : 0;
    state.counters["frames"] = double(frames.size()) / double(state.iterations());
    state.counters["mean_ms"] = mean;
    state.counters["worst_ms"] = worst;
    state.counters["mean_share"] = mean / kFrameMs;
    double first = 0.0;
    for (double f : firsts) first = std::max(first, f);
    state.counters["worst_first_ms"] = first;
    state.counters["worst_share"] = worst / kFrameMs;
    return {mean, worst};
}

}  // namespace LevelCascade
