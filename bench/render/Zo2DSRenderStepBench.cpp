// Quads per second through the 2D batch against the same quads drawn one draw call each, on the
// headless GL context (Mesa llvmpipe), and a frame made of 100 separate batches of 10 quads. All run
// in one program run so that their ratios are meaningful; each frame ends with glFinish so that the
// GL's own work is counted.
#include <cstdint>
#include <cstdio>
#include <vector>

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include "Zo2DSRenderMesh.h"
#include "Zo2DSRenderPool.h"
#include "Zo2DSRenderStep.h"
#include "Zo2DSTextureCache.h"
#include "ZoMBuffer.h"
#include "ZoRectangle.h"
#include "ZoCommonTexture.h"
#include "ZoGLStateCache.h"
#include "ZoRender.h"
#include "ZoBenchScene.h"

namespace {

using Vertex = Zo2DSRenderPool::Vertex;

constexpr int32_t kViewSize = ZoBenchScene::kViewSize;
constexpr float kQuadSize = 8.0f;

using Scene = ZoBenchScene;

Scene& GetScene() { return ZoBenchScene::Get(); }

// count quads of kQuadSize pixels laid out row by row over the view, in the quad order of the step.
std::vector<Vertex> MakeQuads(int64_t count) {
    std::vector<Vertex> vertices;
    const int32_t perRow = static_cast<int32_t>(kViewSize / kQuadSize);
    for (int64_t i = 0; i < count; ++i) {
        const float x = static_cast<float>(i % perRow) * kQuadSize;
        const float y = static_cast<float>((i / perRow) % perRow) * kQuadSize;
        const uint8_t shade = static_cast<uint8_t>(i * 37);
        vertices.push_back({x, y, 0, 0, 0, shade, 255, 255, 255});
        vertices.push_back({x + kQuadSize, y + kQuadSize, 0, 1, 1, shade, 255, 255, 255});
        vertices.push_back({x, y + kQuadSize, 0, 0, 1, shade, 255, 255, 255});
        vertices.push_back({x + kQuadSize, y, 0, 1, 0, shade, 255, 255, 255});
    }
    return vertices;
}

// All quads queued into the batcher and drawn by one RenderImmediate: one draw call per pack.
void DrawBatched(const Scene& scene, const std::vector<Vertex>& quads) {
    Zo2DSRenderStep* step = Zo2DSRenderStep::sInstance;
    for (size_t q = 0; q < quads.size(); q += 4) {
        step->AddNARect(&quads[q], scene.texture, 1, 0);
    }
    step->RenderImmediate();
    glFinish();
}

// A frame of separate batches of 10 quads each: blended quads whose sprite sheet changes from one
// batch to the next, so that each batch is its own draw call.
void DrawBatches(const Scene& scene, const std::vector<Vertex>& quads) {
    Zo2DSRenderStep* step = Zo2DSRenderStep::sInstance;
    for (size_t q = 0; q < quads.size(); q += 4) {
        const uint32_t texture = (q / 40) % 2 == 0 ? scene.texture : scene.otherTexture;
        step->AddHARect(&quads[q], texture, 1, 0, 0, 0, 0, 0, 0, 0, false);
    }
    step->RenderImmediate();
    glFinish();
}

// The same quads, each drawn by its own draw call through the step's quad mesh with the same
// program, texture and states.
void DrawEach(const Scene& scene, const std::vector<Vertex>& quads) {
    Zo2DSRenderStep* step = Zo2DSRenderStep::sInstance;
    Zo2DSRenderMesh* mesh = step->GetQuadMesh();
    const uint32_t stride = sizeof(Vertex);
    ZoRender::sInstance->Clear(ZoRender::kClearDepth, ZoColor::Black, 1.0f, 0);
    ZoGLStateCache::SetScissorTest(false);
    for (size_t q = 0; q < quads.size(); q += 4) {
        // Each quad goes to its own place in the vertex buffer, as separate draws would need.
        const uint32_t first = static_cast<uint32_t>(q % 65532);
        step->GetVertexBuffer()->Upload(first * stride, 4 * stride, &quads[q]);
        mesh->SetVBRegion(static_cast<uint16_t>(first), 4);
        mesh->SetIBRegion(0, 6);
        mesh->SetBaseTexture(Zo2DSTextureCache::sInstance->GetTexture(scene.texture));
        mesh->SetProgram(step->GetProgram(1));
        mesh->SetFilter(0);
        mesh->SetAlphaBlend(false);
        mesh->RenderPoly();
    }
    glFinish();
}

template <void (*Draw)(const Scene&, const std::vector<Vertex>&)>
void BM_Quads(benchmark::State& state) {
    Scene& scene = GetScene();
    if (!scene.ready) {
        state.SkipWithError("no GL context");
        return;
    }
    const std::vector<Vertex> quads = MakeQuads(state.range(0));
    // One untimed frame first: the GL compiles its code for these states on first use.
    Draw(scene, quads);
    for (auto _ : state) {
        Draw(scene, quads);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// GL drawing runs partly on llvmpipe's own threads, so wall-clock time is the measure.
BENCHMARK_TEMPLATE(BM_Quads, DrawBatched)->Name("QuadsThroughTheBatch")->Arg(250)->Arg(1000)->Arg(4000)
    ->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_Quads, DrawEach)->Name("QuadsOneDrawCallEach")->Arg(250)->Arg(1000)->Arg(4000)
    ->UseRealTime()->Unit(benchmark::kMicrosecond);
// 100 batches of 10 quads: the frame's time against the 33 ms a frame may take at 30 per second.
BENCHMARK_TEMPLATE(BM_Quads, DrawBatches)->Name("FrameOfHundredBatchesOfTenQuads")->Arg(1000)->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
