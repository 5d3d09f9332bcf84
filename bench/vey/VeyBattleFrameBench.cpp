// One frame of a busy moment of a timed boss round, drawn headless on Mesa llvmpipe at a phone's
// 640 x 960: a full 7 x 7 board bursting (49 bursts, a ghost link's dizzy bursts among them), a bomb
// exploding, 50 fruit bullets in flight and a boss being hurt, kept busy from frame to frame. The
// frame is the round's update (rules' AI, visuals) and the drawing, finished with glFinish.
// "budget_share" is the frame's wall time as a share of the 33.3 ms a frame has at 30 frames a
// second; the empty stage's frame is the baseline in the same run.
#include <list>
#include <memory>

#include <benchmark/benchmark.h>

#include "BattleFx.h"
#include "BattleFxEvents.h"
#include "BattleFxTestSupport.h"
#include "BattleStage.h"
#include "BombEffectVisual.h"
#include "BossActorAI.h"
#include "BossEffectAI.h"
#include "BossEffectVisual.h"
#include "CrashEffectVisual.h"
#include "EnhanceActorRef.h"
#include "Entity/Entity.h"
#include "FlyActorRef.h"
#include "PatchDetails.h"
#include "PlayerData.h"
#include "VeyEvents.h"
#include "VeyRound.h"
#include "VeyViewEvents.h"

namespace {

using namespace VeyGame;
using namespace VeyGame::BattleFx;

constexpr float kFrame = 1.0f / 30.0f;
constexpr double kBudgetSeconds = 1.0 / 30.0;

template <class T>
T* Of(Talum::Entity* entity, std::uint32_t family) {
    return entity != nullptr ? dynamic_cast<T*>(entity->GetComponent(family)) : nullptr;
}

// The busy moment: what runs out is started again before each frame.
struct BusyMoment {
    explicit BusyMoment(BattleStage& stage) {
        stage.fx->SetBosses({1000000});
        UserGameVO& values = PlayerData::self->userGameVO;
        values.attacksOn = 1;
        values.myPets.attackPower = 20;
        layerEntity = stage.Create("BossEffectPlayer");
        crashEntity = stage.Create("CrashEffectPlayer");
        bombEntity = stage.Create("BombEffectPlayer");
        layer = Of<BossEffectAI>(layerEntity, Talum::kFamilyAI);
        bullets = Of<BossEffectVisual>(layerEntity, kFamilyJqVisual);
        crash = Of<CrashEffectVisual>(crashEntity, kFamilyJqVisual);
        bomb = Of<BombEffectVisual>(bombEntity, kFamilyJqVisual);
        VeyRound::PostToEntity(layerEntity, kEvtStageStarted);
        for (int r = 0; r < 7; ++r) {
            for (int c = 0; c < 7; ++c) {
                ItemDetails item;
                item.row = r;
                item.col = c;
                // A ghost link across the middle row, a bomb at its centre.
                item.special = r == 3 ? (c == 3 ? BoardItem::Bomb : BoardItem::Ghost) : BoardItem::Plain;
                board.items.push_back(item);
            }
        }
    }

    void KeepBusy() {
        if (crash->GetIdleCount() == static_cast<std::size_t>(crash->GetPoolSize())) {
            VeyRound::PostToEntity(crashEntity, kCrashEffectPatch, &board);
        }
        if (!bomb->mActors[0]->IsVisible()) {
            int burst[3] = {3, 3, 1};
            VeyRound::PostToEntity(bombEntity, kEvtTimeBombBurst, burst);
        }
        const std::size_t flying = bullets->mBullets.size();
        if (flying < 50) bullets->OnBulletsShoot(0.0f, 0.0f, 3, static_cast<int>(50 - flying));
        if (!layer->mBosses.empty()) {
            BossActorAI* boss = Of<BossActorAI>(FindEntity(layer->mBosses.front()), Talum::kFamilyAI);
            if (boss != nullptr && boss->mState != BossActorAI::kHurt) {
                if (boss->mState < BossActorAI::kIdle) boss->ChangeState(BossActorAI::kIdle);
                int hit = 100;
                boss->OnBossGetHurt(&hit);
            }
        }
    }

    Talum::Entity* layerEntity;
    Talum::Entity* crashEntity;
    Talum::Entity* bombEntity;
    BossEffectAI* layer;
    BossEffectVisual* bullets;
    CrashEffectVisual* crash;
    BombEffectVisual* bomb;
    PatchDetails board;
};

void Report(benchmark::State& state) {
    state.counters["budget_share"] = benchmark::Counter(static_cast<double>(state.iterations()) * kBudgetSeconds,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_EmptyStageFrame(benchmark::State& state) {
    BattleStage stage(640, 960);
    if (!stage.IsValid()) {
        state.SkipWithError("no headless GL context");
        return;
    }
    for (auto _ : state) stage.Frame(kFrame);
    Report(state);
}

void BM_BusyBossRoundFrame(benchmark::State& state) {
    BattleStage stage(640, 960);
    if (!stage.IsValid()) {
        state.SkipWithError("no headless GL context");
        return;
    }
    BusyMoment busy(stage);
    for (int i = 0; i < 10; ++i) {  // bullets in the air, bursts running, the boss in
        busy.KeepBusy();
        stage.Frame(kFrame);
    }
    std::size_t bullets = 0;
    for (auto _ : state) {
        busy.KeepBusy();
        bullets += busy.bullets->mBullets.size();
        stage.Frame(kFrame);
    }
    Report(state);
    state.counters["bullets"] = benchmark::Counter(static_cast<double>(bullets), benchmark::Counter::kAvgIterations);
}

}  // namespace

BENCHMARK(BM_EmptyStageFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BusyBossRoundFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
