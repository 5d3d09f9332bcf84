// Live particles updated and drawn every frame through the batched 2D render step, against the
// same particles drawn one draw call each, on the headless GL context (Mesa llvmpipe); and the
// sample effects' share of a frame. Every frame ends with glFinish so that the GL's own work is
// counted. The "per33ms" counter is how many particles fit in one 33 ms frame at the measured rate;
// the sample effects' "budget" counter is their share of a 33 ms frame.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include "Zo2DSRenderStep.h"
#include "Zo2DSTextureCache.h"
#include "ZoBenchScene.h"
#include "ZoParticleAccelMOD.h"
#include "ZoParticleColorMOD.h"
#include "ZoParticleLifetimeMOD.h"
#include "ZoParticleRotationMOD.h"
#include "ZoParticleSFX.h"
#include "ZoParticleSizeMOD.h"
#include "ZoParticleSpawnMOD.h"
#include "ZoParticleSpriteSRC.h"
#include "ZoRender.h"

namespace {

constexpr int32_t kViewSize = ZoBenchScene::kViewSize;
constexpr float kFrame = 1.0f / 30.0f;
// Particles per effect: four effects fill the render step's vertex buffer once.
constexpr uint32_t kPerEffect = 4000;

using Scene = ZoBenchScene;

Scene& GetScene() { return ZoBenchScene::Get(); }

// An effect whose source bursts count long-lived particles on a ring at its start and then moves,
// turns, resizes and fades them every step: a typical module chain.
std::unique_ptr<ZoParticleSFX> MakeEffect(const Scene& scene, uint32_t count) {
    std::unique_ptr<ZoParticleSFX> fx(new ZoParticleSFX());
    ZoParticleSpriteSRC* src = new ZoParticleSpriteSRC();
    fx->Attach(src, -1);
    src->mTexture = scene.texture;
    src->mSpawnRate = 0.0f;
    src->SetMaxAmount(count);
    src->mMinExtraBurst = src->mMaxExtraBurst = count;
    src->mBlendMode = 1;
    ZoParticleSeedLifetimeMOD* life = new ZoParticleSeedLifetimeMOD();
    life->mMinBaseLifetime = life->mMaxBaseLifetime = 1000.0f;
    src->Attach(life, -1);
    ZoParticleCircleSpawnMOD* ring = new ZoParticleCircleSpawnMOD();
    ring->mCircleRadius = 100.0f;
    ring->mDistributeDelta = 90.0f;
    ring->mMinRadialVelocity = 1.0f;
    ring->mMaxRadialVelocity = 5.0f;
    src->Attach(ring, -1);
    ZoParticleSeedRotation2DMOD* spin = new ZoParticleSeedRotation2DMOD();
    spin->mMaxInitSpin = 360.0f;
    spin->mMinSpinRate = 30.0f;
    spin->mMaxSpinRate = 90.0f;
    src->Attach(spin, -1);
    src->Attach(new ZoParticleDampingAccelMOD(), -1);
    ZoParticleUniformOverLifeSizeMOD* size = new ZoParticleUniformOverLifeSizeMOD();
    size->mMinBaseSize = 4.0f;
    size->mMaxBaseSize = 8.0f;
    src->Attach(size, -1);
    src->Attach(new ZoParticleOverLifeColorMOD(), -1);
    fx->mLocalTransform.SetTranslation(ZoVector3(kViewSize / 2.0f, kViewSize / 2.0f, 0));
    fx->Active();
    fx->Update(kFrame);  // the first step has time 0: the burst is born
    return fx;
}

// Every particle in one queue, flushed whenever the vertex buffer is full: one draw call per pack.
void DrawBatched(std::vector<std::unique_ptr<ZoParticleSFX>>& effects) {
    Zo2DSRenderStep* step = Zo2DSRenderStep::sInstance;
    for (size_t i = 0; i < effects.size(); ++i) {
        effects[i]->Render();
        if (step->GetVertexCount() + kPerEffect * 4 > Zo2DSRenderStep::kMaxVertices) {
            step->RenderImmediate();
        }
    }
    step->RenderImmediate();
}

// The same drawing code, flushed after every particle: one draw call (and its state set-up) each.
void DrawEach(std::vector<std::unique_ptr<ZoParticleSFX>>& effects) {
    Zo2DSRenderStep* step = Zo2DSRenderStep::sInstance;
    for (auto& fx : effects) {
        for (ZoParticleCommonSRC* src : fx->mSources) {
            uint32_t* order = src->mOrder;
            const uint32_t alive = src->mAliveCount;
            src->mAliveCount = 1;
            for (uint32_t i = 0; i < alive; ++i) {
                src->mOrder = order + i;
                src->Render();
                step->RenderImmediate();
            }
            src->mOrder = order;
            src->mAliveCount = alive;
        }
    }
}

template <void (*Draw)(std::vector<std::unique_ptr<ZoParticleSFX>>&)>
void BM_Particles(benchmark::State& state) {
    Scene& scene = GetScene();
    if (!scene.ready) {
        state.SkipWithError("no GL context");
        return;
    }
    const uint32_t total = static_cast<uint32_t>(state.range(0));
    std::vector<std::unique_ptr<ZoParticleSFX>> effects;
    for (uint32_t made = 0; made < total; made += kPerEffect) {
        effects.push_back(MakeEffect(scene, std::min(kPerEffect, total - made)));
    }
    auto frame = [&]() {
        for (auto& fx : effects) {
            fx->Update(kFrame);
        }
        Draw(effects);
        glFinish();
    };
    frame();  // untimed: the GL compiles its code for these states on first use
    double seconds = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        frame();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    // Particles that fit in one 33 ms frame at this rate.
    const double perFrame = seconds / static_cast<double>(state.iterations());
    state.counters["per33ms"] = perFrame > 0.0 ? total * (0.033 / perFrame) : 0.0;
}

// The sample effects, loaded from resources/ and run in their steady state.
void BM_SampleEffects(benchmark::State& state) {
    Scene& scene = GetScene();
    if (!scene.ready || chdir(VEYGAME_RESOURCES_DIR) != 0) {
        state.SkipWithError("no GL context or no resources");
        return;
    }
    std::vector<std::unique_ptr<ZoParticleSFX>> templates;
    std::vector<std::unique_ptr<ZoParticleSFX>> effects;
    for (const char* path : {"Effect/Sparkle.xml", "Effect/Rings.xml"}) {
        std::unique_ptr<ZoParticleSFX> tmpl(new ZoParticleSFX());
        if (!tmpl->LoadFromXML(path)) {
            state.SkipWithError("sample effect missing");
            return;
        }
        effects.emplace_back(tmpl->CreateInstance());
        effects.back()->mLocalTransform.SetTranslation(ZoVector3(kViewSize / 2.0f, kViewSize / 2.0f, 0));
        effects.back()->Active();
        templates.push_back(std::move(tmpl));
    }
    for (int i = 0; i < 60; ++i) {  // two seconds: the effects reach their steady state
        for (auto& fx : effects) {
            fx->Update(kFrame);
        }
    }
    uint64_t quads = 0;
    uint64_t frames = 0;
    double seconds = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (auto& fx : effects) {
            fx->Update(kFrame);
            fx->Render();
        }
        quads += Zo2DSRenderStep::sInstance->GetVertexCount() / 4;
        ++frames;
        Zo2DSRenderStep::sInstance->RenderImmediate();
        glFinish();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["quads"] = frames ? double(quads) / double(frames) : 0.0;
    state.counters["budget"] = frames ? seconds / double(frames) / 0.033 : 0.0;
}

// GL drawing runs partly on llvmpipe's own threads, so wall-clock time is the measure.
BENCHMARK_TEMPLATE(BM_Particles, DrawBatched)
    ->Name("ParticlesThroughTheBatch")
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Arg(8000)
    ->Arg(16000)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Particles, DrawEach)
    ->Name("ParticlesOneDrawCallEach")
    ->Arg(100)
    ->Arg(250)
    ->Arg(1000)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SampleEffects)->Name("SampleEffectsFrame")->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
