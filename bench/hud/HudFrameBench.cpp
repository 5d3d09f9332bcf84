// The level HUD's frame on llvmpipe at the phone's screen size (640 x 960), timed on the wall clock
// with the GL finished and given as a share of the 33.3 ms frame of the 30 frames-per-second loop.
// Three moments: a quiet HUD (nothing flying, no banner) and a busy one (three balloons and two
// rays in flight and the rollback banner up), each the page's update and draw alone (the GUI
// desktop with only the HUD shown, the render step flushed); and the busy HUD over a boss stage
// with five of the boss fight's bullets in flight, timed as the whole frame the player sees (the
// shell's loop: the level's update and the world's draw with board, pet, boss and bullets, then the
// HUD). Flights that land are replaced and bullets shot between frames, outside the timing.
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
#include "Entity/Entity.h"
#include "Entity/EntityManager.h"
#include "FightBossTestSupport.h"
#include "FrameWork.h"
#include "GameNetHandlerSession.h"
#include "PanelCenter.h"
#include "Player.h"
#include "PuzzleBossActorAI.h"
#include "PuzzleBossActorVisual.h"
#include "PuzzleFightBossAI.h"
#include "PuzzleFightBossData.h"
#include "PuzzleFightBossVisual.h"
#include "PuzzleGameManager.h"
#include "PuzzleGameUIImpl.h"
#include "ShellBenchSettings.h"
#include "ViewController.h"
#include "Zo2DSRenderStep.h"
#include "ZoGUIDesktop.h"
#include "ZoGUIPicture.h"
#include "ZoRender.h"

namespace {

constexpr double kFrameMs = 1000.0 / 30.0;
constexpr float kFrameSeconds = 1.0f / 30.0f;
constexpr int kFrames = 300;
// The stored stage of the boss-stage moment (the plain 9 x 9 step stage) and its seed.
constexpr std::int32_t kStage = 1;
constexpr std::int32_t kSeed = 4242;
constexpr std::size_t kBulletsInFlight = 5;
constexpr int kShotFrames = 3;  // a shot every 0.1 s

using Clock = std::chrono::steady_clock;

std::int64_t gNow = 0;
std::int64_t BenchClock() { return gNow; }

std::unique_ptr<AppDelegate> Launch(const ShellSettings& settings) {
    setenv("ALSOFT_DRIVERS", "null", 0);
    std::unique_ptr<AppDelegate> delegate(new AppDelegate(settings));
    delegate->didFinishLaunching();
    return delegate;
}

// The balloons fly on to the first pass condition's picture.
void AimBalloons(VeyGame::PuzzleGameUIImpl* page) {
    ZoGUIControl* target = page->RecChildByName("picc_PassCondition1");
    if (target && target->GetRTTI()->IsKindOf(&ZoGUIPictureCondition::sRTTI)) {
        page->mBalloonTargetPic = static_cast<ZoGUIPictureCondition*>(target);
    }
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
    AimBalloons(page);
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

// One frame of the shell's loop on the bench clock; its wall time in ms with the GL's work finished.
double ShellFrame(AppDelegate& delegate) {
    gNow += 33;
    glFinish();
    const Clock::time_point start = Clock::now();
    delegate.TickLoadingTimer(gNow * 1000);
    delegate.viewController()->ImpLoop();
    glFinish();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The frame as the player sees it, written once for a look.
void WriteFrame(AppDelegate& delegate, const std::string& path) {
    EAGLView& view = delegate.viewController()->view();
    const std::vector<uint8_t> rgba = view.readPixels();
    if (!rgba.empty()) WriteFramePNG(path, rgba.data(), view.getFramebufferWidth(), view.getFramebufferHeight());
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
    ZoGUIControl* banner = page->RecChildByName("pan_Return");
    if (banner != nullptr && !banner->mVisible) page->PlayRollBackAnim(true, -1);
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
    std::unique_ptr<AppDelegate> delegate = Launch(HeadlessBenchSettings("/tmp/veygame-hud-bench"));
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

// The boss stage in the running level: the level scene, its HUD page and its fight.
struct BossStage {
    VeyGame::PuzzleGameManager* controller = nullptr;
    VeyGame::PuzzleGameUIImpl* page = nullptr;
    VeyGame::PuzzleFightBossVisual* bullets = nullptr;
    VeyGame::PuzzleBossActorAI* bossAI = nullptr;
    VeyGame::PuzzleBossActorVisual* boss = nullptr;
    bool Complete() const { return controller && page && bullets && bossAI && boss; }
};

VeyGame::PuzzleGameManager* Controller() {
    Talum::Entity* level = Talum::EntityManager::self->GetLiveEntity("PuzzleGame");
    Talum::Component* ai = level ? level->GetComponent(Talum::kFamilyAI) : nullptr;
    return ai && ai->GetRTTI()->IsKindOf(&VeyGame::PuzzleGameManager::sRTTI)
               ? static_cast<VeyGame::PuzzleGameManager*>(ai)
               : nullptr;
}

// Frames until the stage's build-up and ready-go are over and the board is still.
void PlayUntilStill(AppDelegate& delegate) {
    for (int i = 0; i < 300; ++i) {
        VeyGame::PuzzleGameManager* c = Controller();
        if (c && c->IsPlayStarted() && c->IsIdle() && !c->GetAnaslysisAnimationBatch()->IsPlaying()) return;
        ShellFrame(delegate);
    }
}

// A player who has a pet and meets a boss on the shell's stored stage, signed in before the level
// world loads: the level starts that stage as a boss stage.
void SignInForBossStage() {
    VeyGame::Player* player = FightBossTest::SignIn(FightBossTest::BossStage());
    VeyGame::PuzzleSystem& puzzle = player->GetPuzzleSystem();
    const VeyGame::CSStageSimpleInfo info = *puzzle.GetStageSimpleInfo(puzzle.mCurStageID);
    puzzle.mCurStageID.stageId = kStage;
    LevelWorldFill::Summary(puzzle, puzzle.mCurStageID, info.bossId, info.oneStarScore);
}

// The boss stage in the running level, once its build-up and ready-go are over and the boss has
// run in to stand at its place for the rest of the stage; its HUD page shows over the board.
BossStage StartBossStage(AppDelegate& delegate) {
    BossStage stage;
    PlayUntilStill(delegate);
    stage.controller = Controller();
    Talum::EntityManager* entities = Talum::EntityManager::self;
    Talum::Entity* fight = entities->GetLiveEntity("PuzzleFightBoss");
    auto* fightAI = fight ? dynamic_cast<VeyGame::PuzzleFightBossAI*>(fight->GetComponent(Talum::kFamilyAI)) : nullptr;
    stage.bullets = VeyGame::PuzzleFightBossVisual::Of(fight);
    Talum::Entity* boss = fightAI ? entities->GetEntity(fightAI->mBossEntity) : nullptr;
    stage.bossAI = VeyGame::PuzzleBossActorAI::Of(boss);
    stage.boss = VeyGame::PuzzleBossActorVisual::Of(boss);
    VeyGame::PanelCenter* pages = VeyGame::PanelCenter::self;
    ZoGUIControl* panel = pages ? pages->GetPanel(VeyGame::PanelType_PuzzleGameUI, true) : nullptr;
    stage.page = panel ? ZoDynamicCast<VeyGame::PuzzleGameUIImpl>(panel) : nullptr;
    if (!stage.Complete()) return stage;
    AimBalloons(stage.page);
    for (int i = 0; i < 60 && stage.bossAI->mState != VeyGame::PuzzleBossActorAI::kIdle; ++i) ShellFrame(delegate);
    return stage;
}

// A shot every 0.1 s while fewer than five bullets fly, as the fight's logic fires them.
void KeepShooting(const BossStage& stage, int frame) {
    VeyGame::PuzzleFightBossVisual& visual = *stage.bullets;
    if (frame % kShotFrames != 0 || visual.mBullets.size() >= kBulletsInFlight) return;
    VeyGame::PuzzleFightBossData* fight = VeyGame::PuzzleFightBossData::self;
    VeyGame::Player* player = VeyGame::GameNetHandler::GetInstance()->GetPlayer();
    VeyGame::PuzzleBulletData shot;
    shot.count = 1;
    shot.avatar = player ? player->GetFruitBulletSystem().GetCurLevelAvatarNameIndex() : 0;
    shot.power = fight ? fight->GetCurrentBulletPower() : 0;
    shot.damageSequence = fight ? fight->mDamageSequence : 0;
    visual.OnBulletShot(shot);
}

void BM_HudQuietFrame(benchmark::State& state) { RunHud(state, false); }
void BM_HudBusyFrame(benchmark::State& state) { RunHud(state, true); }

void BM_HudBusyBossStageFrame(benchmark::State& state) {
    const std::string root = "/tmp/veygame-hud-bench-boss";
    gNow = 1000000;
    ubxFrameWorkSetClock(&BenchClock);
    SignInForBossStage();
    std::unique_ptr<AppDelegate> delegate = Launch(StoredLevelBenchSettings(root, kStage, kSeed));
    const BossStage stage = StartBossStage(*delegate);
    if (!stage.Complete()) {
        state.SkipWithError("the boss stage did not start with its HUD, fight and boss");
    } else {
        // Warm-up: textures and glyphs of everything the frames draw.
        int frame = 0;
        for (; frame < 30; ++frame) {
            KeepBusy(stage.page, frame);
            KeepShooting(stage, frame);
            ShellFrame(*delegate);
        }
        std::vector<double> frames;
        double bullets = 0.0;
        for (auto _ : state) {
            for (int i = 0; i < kFrames; ++i, ++frame) {
                KeepBusy(stage.page, frame);
                KeepShooting(stage, frame);
                bullets += double(stage.bullets->mBullets.size());
                frames.push_back(ShellFrame(*delegate));
            }
        }
        WriteFrame(*delegate, root + "/busy_boss_stage.png");
        state.counters["bullets"] = frames.empty() ? 0.0 : bullets / double(frames.size());
        state.counters["flights"] = double(stage.page->mFlights.size() + stage.page->mRayFlights.size());
        state.counters["boss_standing"] = stage.bossAI->mState == VeyGame::PuzzleBossActorAI::kIdle ? 1 : 0;
        Report(state, frames);
    }
    VeyGame::GameNetHandler::GetInstance()->SetPlayer(nullptr);
    delegate.reset();
    ubxFrameWorkSetClock(nullptr);
}

BENCHMARK(BM_HudQuietFrame)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_HudBusyFrame)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_HudBusyBossStageFrame)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
