// Quads per second through the 2D batch against the same quads drawn one draw call each, on the
// headless GL context (Mesa llvmpipe), and a frame made of 100 separate batches of 10 quads. The
// baseline is the fastest plain OpenGL ES 2.0 allows here: the same quads, shaders and texture
// streamed into one vertex buffer and drawn by one draw call ("QuadsRawOneDraw"). Each batch
// benchmark also draws the raw frame before each of its own frames and reports "share_of_raw", the
// raw frame's time as a share of its own (1 = as fast as raw), so that both sides see the same
// machine load; the frame of separate batches also against raw GL's own separate draws
// ("share_of_raw2"). The batch's frames of quads also race SDL2's own 2D renderer on its OpenGL ES
// 2.0 back-end drawing the same quads by SDL_RenderGeometry in each iteration ("share_of_sdl": its
// time as a share of the batch's, 1 or more = the batch at least as fast; "sdl_share_of_raw": the
// raw frame's time as a share of SDL's). "cpu_us" and "raw_cpu_us" are what the drawing thread itself spent: on a busy
// machine they show the engine's own cost better than wall time. Each frame ends with glFinish so
// that the GL's own work is counted.
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <initializer_list>
#include <vector>

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include "SdlGeometryQuads.h"
#include "Zo2DSRenderMesh.h"
#include "Zo2DSRenderPool.h"
#include "Zo2DSRenderStep.h"
#include "Zo2DSTextureCache.h"
#include "ZoBenchScene.h"
#include "ZoCommonTexture.h"
#include "ZoDefaultShaders.h"
#include "ZoGLStateCache.h"
#include "ZoMBuffer.h"
#include "ZoRectangle.h"
#include "ZoRender.h"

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
    // Each quad goes to its own place in the vertex buffer, as separate draws would need; the
    // buffer goes to GL once, so that what is timed is the draws.
    ZoMBuffer* vertices = step->GetVertexBuffer();
    const uint32_t used = static_cast<uint32_t>(std::min<size_t>(quads.size(), 65532));
    vertices->Upload(0, used * stride, quads.data());
    vertices->SubmitToGL(used * stride);
    for (size_t q = 0; q < quads.size(); q += 4) {
        const uint32_t first = static_cast<uint32_t>(q % 65532);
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

// Plain OpenGL ES 2.0: the step's vertex layout and its modulating shaders, one vertex buffer the
// frame's quads are streamed into with one call, one index buffer made once, one draw call.
class RawQuads {
public:
    static constexpr int64_t kMaxQuads = 16000;

    RawQuads() {
        // The step's own shaders: its vertex shader and its modulating pixel shader.
        const GLuint vertex = Compile(GL_VERTEX_SHADER, DefaultVS);
        const GLuint pixel = Compile(GL_FRAGMENT_SHADER, DefaultPS_Modulate);
        mProgram = glCreateProgram();
        glAttachShader(mProgram, vertex);
        glAttachShader(mProgram, pixel);
        glBindAttribLocation(mProgram, 0, "POSITION");
        glBindAttribLocation(mProgram, 1, "TEXCOORD0");
        glBindAttribLocation(mProgram, 2, "COLOR");
        glLinkProgram(mProgram);
        glDeleteShader(vertex);
        glDeleteShader(pixel);
        // The view in pixels, y downwards, onto clip space.
        const float s = 2.0f / static_cast<float>(kViewSize);
        const float mvp[16] = {s, 0, 0, 0, 0, -s, 0, 0, 0, 0, 1, 0, -1, 1, 0, 1};
        glUseProgram(mProgram);
        glUniformMatrix4fv(glGetUniformLocation(mProgram, "matrixMVP"), 1, GL_FALSE, mvp);
        glUniform1i(glGetUniformLocation(mProgram, "texture0"), 0);
        glUseProgram(0);

        std::vector<uint16_t> indices;
        // 16-bit indices reach 16384 quads; the index pattern repeats over the buffer's windows.
        for (int64_t q = 0; q < kMaxQuads && q * 4 + 3 < 65536; ++q) {
            const uint16_t v = static_cast<uint16_t>(q * 4);
            for (uint16_t i : {0, 1, 2, 0, 3, 1}) indices.push_back(static_cast<uint16_t>(v + i));
        }
        glGenBuffers(1, &mIndices);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mIndices);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint16_t)),
                     indices.data(), GL_STATIC_DRAW);
        glGenBuffers(1, &mVertices);
        glBindBuffer(GL_ARRAY_BUFFER, mVertices);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(kMaxQuads * 4 * sizeof(Vertex)), nullptr, GL_STREAM_DRAW);
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
        // The scene's two grey sheets, the same texels and size, as textures of their own.
        std::vector<uint8_t> texels(8 * 8 * 4, 200);
        glGenTextures(2, mTextures);
        for (GLuint texture : mTextures) {
            glBindTexture(GL_TEXTURE_2D, texture);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 8, 8, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        }
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    ~RawQuads() {
        glDeleteProgram(mProgram);
        glDeleteBuffers(1, &mIndices);
        glDeleteBuffers(1, &mVertices);
        glDeleteTextures(2, mTextures);
    }

    // One frame of the quads. The raw frame sets GL state with plain calls, so the engine's state
    // cache forgets what it knew: the engine's next frame sets everything it needs again.
    // perDraw 0 draws every quad with one call; otherwise blended draws of perDraw quads each, the
    // sheet changing from one draw to the next, as the engine's separate batches are.
    void Draw(const std::vector<Vertex>& quads, GLsizei perDraw = 0) {
        const GLsizei count = static_cast<GLsizei>(std::min<size_t>(quads.size() / 4, kMaxQuads));
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_DEPTH_TEST);
        if (perDraw > 0) {
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        } else {
            glDisable(GL_BLEND);
        }
        glUseProgram(mProgram);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, mTextures[0]);
        glBindBuffer(GL_ARRAY_BUFFER, mVertices);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mIndices);
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(count) * 4 * sizeof(Vertex), quads.data());
        const GLsizei stride = sizeof(Vertex);
        glEnableVertexAttribArray(0);
        glEnableVertexAttribArray(1);
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, x)));
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, u)));
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(Vertex, r)));
        if (perDraw <= 0) {
            glDrawElements(GL_TRIANGLES, count * 6, GL_UNSIGNED_SHORT, nullptr);
        } else {
            for (GLsizei first = 0, n = 0; first < count; first += perDraw, ++n) {
                glBindTexture(GL_TEXTURE_2D, mTextures[n % 2]);
                const GLsizei quadsNow = std::min(perDraw, count - first);
                glDrawElements(GL_TRIANGLES, quadsNow * 6, GL_UNSIGNED_SHORT,
                               reinterpret_cast<const void*>(static_cast<uintptr_t>(first) * 6 * sizeof(uint16_t)));
            }
        }
        glDisable(GL_BLEND);
        glDisableVertexAttribArray(0);
        glDisableVertexAttribArray(1);
        glDisableVertexAttribArray(2);
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
        glBindTexture(GL_TEXTURE_2D, 0);
        glUseProgram(0);
        glFinish();
        ZoGLStateCache::Invalidate();
    }

private:
    static GLuint Compile(GLenum kind, const char* text) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &text, nullptr);
        glCompileShader(shader);
        return shader;
    }

    GLuint mProgram = 0;
    GLuint mIndices = 0;
    GLuint mVertices = 0;
    GLuint mTextures[2] = {0, 0};
};

RawQuads& GetRaw() {
    static RawQuads raw;
    return raw;
}

void DrawRaw(const Scene&, const std::vector<Vertex>& quads) { GetRaw().Draw(quads); }

// The peer library, opened on first use next to the scene's context.
SdlGeometryQuads& GetSdl() {
    static SdlGeometryQuads sdl(kViewSize, GetScene().gl);
    return sdl;
}

// The peer's quads, after one untimed frame of them that must show the first quad's grey; false,
// the benchmark skipped, when SDL cannot draw them.
bool PrepareSdl(benchmark::State& state, const std::vector<Vertex>& quads) {
    SdlGeometryQuads& sdl = GetSdl();
    if (!sdl.Ready()) {
        state.SkipWithError(sdl.Error().c_str());
        return false;
    }
    sdl.SetQuads(quads);
    sdl.Draw();
    // The first quad: shade 0 in red, the sheet's grey of 200 in green and blue.
    const uint32_t pixel = sdl.ReadPixel(static_cast<int32_t>(kQuadSize / 2), static_cast<int32_t>(kQuadSize / 2));
    if (pixel != 0xFFC8C800u) {
        std::fprintf(stderr, "SDL drew 0x%08x where 0xffc8c800 belongs\n", static_cast<unsigned>(pixel));
        state.SkipWithError("SDL does not draw the quads");
        return false;
    }
    return true;
}

// The raw GL's own cost of separate draws: blended draws of 10 quads, the sheet changing each time.
void DrawRawTens(const Scene&, const std::vector<Vertex>& quads) { GetRaw().Draw(quads, 10); }

using DrawFn = void (*)(const Scene&, const std::vector<Vertex>&);

// A drawing's wall time and the CPU time of the calling thread (what the caller itself spends; the
// rasteriser's threads are not in it), in seconds.
struct Cost {
    double wall = 0;
    double cpu = 0;
};

double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

Cost CostOf(DrawFn draw, const Scene& scene, const std::vector<Vertex>& quads) {
    const double cpu = ThreadCpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    draw(scene, quads);
    return {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), ThreadCpuSeconds() - cpu};
}

// The benchmark's quads, after one untimed frame of each drawing (the GL compiles its code for these
// states on first use); false, the benchmark skipped, without a GL context.
bool Prepare(benchmark::State& state, std::initializer_list<DrawFn> draws, std::vector<Vertex>* quads) {
    if (!GetScene().ready) {
        state.SkipWithError("no GL context");
        return false;
    }
    *quads = MakeQuads(state.range(0));
    for (DrawFn draw : draws) draw(GetScene(), *quads);
    return true;
}

// The engine's frame against raw frames of the same quads: each iteration draws each raw frame and
// then the engine's, the engine's is the one timed. "share_of_raw" is the raw frame in one draw as a
// share of the engine's time (1 = as fast as raw); with a second raw drawing (Raw2), "share_of_raw2"
// is that one's share. With the peer (WithSdl), SDL draws the same quads between the raw frame and
// the engine's. "*_cpu_us" are the calling thread's CPU times per frame.
template <DrawFn Draw, DrawFn Raw2 = nullptr, bool WithSdl = false>
void BM_AgainstRaw(benchmark::State& state) {
    std::vector<Vertex> quads;
    if (!Prepare(state, {Draw, &DrawRaw}, &quads)) return;
    if constexpr (WithSdl) {
        if (!PrepareSdl(state, quads)) return;
    }
    constexpr bool kHasRaw2 = Raw2 != nullptr;
    if constexpr (kHasRaw2) Raw2(GetScene(), quads);
    Cost engine;
    Cost raw;
    Cost raw2;
    Cost sdl;
    for (auto _ : state) {
        const Cost one = CostOf(&DrawRaw, GetScene(), quads);
        raw.wall += one.wall;
        raw.cpu += one.cpu;
        if constexpr (kHasRaw2) {
            const Cost two = CostOf(Raw2, GetScene(), quads);
            raw2.wall += two.wall;
            raw2.cpu += two.cpu;
        }
        if constexpr (WithSdl) {
            const SdlGeometryQuads::Cost peer = GetSdl().Draw();
            sdl.wall += peer.wall;
            sdl.cpu += peer.cpu;
        }
        const Cost mine = CostOf(Draw, GetScene(), quads);
        engine.wall += mine.wall;
        engine.cpu += mine.cpu;
        state.SetIterationTime(mine.wall);
    }
    const double n = static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["raw_us"] = 1e6 * raw.wall / n;
    state.counters["share_of_raw"] = engine.wall > 0 ? raw.wall / engine.wall : 0;
    state.counters["cpu_us"] = 1e6 * engine.cpu / n;
    state.counters["raw_cpu_us"] = 1e6 * raw.cpu / n;
    if constexpr (kHasRaw2) {
        state.counters["raw2_us"] = 1e6 * raw2.wall / n;
        state.counters["share_of_raw2"] = engine.wall > 0 ? raw2.wall / engine.wall : 0;
        state.counters["raw2_cpu_us"] = 1e6 * raw2.cpu / n;
    }
    if constexpr (WithSdl) {
        state.counters["sdl_us"] = 1e6 * sdl.wall / n;
        state.counters["sdl_cpu_us"] = 1e6 * sdl.cpu / n;
        state.counters["share_of_sdl"] = engine.wall > 0 ? sdl.wall / engine.wall : 0;
        state.counters["sdl_share_of_raw"] = sdl.wall > 0 ? raw.wall / sdl.wall : 0;
    }
}

// SDL's frames of the quads alone.
void BM_SdlQuads(benchmark::State& state) {
    std::vector<Vertex> quads;
    if (!Prepare(state, {}, &quads) || !PrepareSdl(state, quads)) return;
    for (auto _ : state) state.SetIterationTime(GetSdl().Draw().wall);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

template <DrawFn Draw>
void BM_Quads(benchmark::State& state) {
    std::vector<Vertex> quads;
    if (!Prepare(state, {Draw}, &quads)) return;
    for (auto _ : state) Draw(GetScene(), quads);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// GL drawing runs partly on llvmpipe's own threads, so wall-clock time is the measure.
BENCHMARK_TEMPLATE(BM_Quads, DrawRaw)
    ->Name("QuadsRawOneDraw")
    ->Arg(250)
    ->Arg(1000)
    ->Arg(4000)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SdlQuads)
    ->Name("QuadsSdlGeometry")
    ->Arg(250)
    ->Arg(1000)
    ->Arg(4000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_AgainstRaw, DrawBatched, nullptr, true)
    ->Name("QuadsThroughTheBatch")
    ->Arg(250)
    ->Arg(1000)
    ->Arg(4000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_Quads, DrawEach)
    ->Name("QuadsOneDrawCallEach")
    ->Arg(250)
    ->Arg(1000)
    ->Arg(4000)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);
// 100 batches of 10 quads: the frame's time against the 33 ms a frame may take at 30 per second.
// "share_of_raw" is of the raw frame drawing the same 1000 quads in one draw call; "share_of_raw2"
// of the raw GL's own 100 draws of 10 with the sheet changing between them (the fastest plain
// OpenGL ES 2.0 draws separate batches), both in the same run.
BENCHMARK_TEMPLATE(BM_Quads, DrawRawTens)
    ->Name("QuadsRawDrawsOfTen")
    ->Arg(1000)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_AgainstRaw, DrawBatches, DrawRawTens)
    ->Name("FrameOfHundredBatchesOfTenQuads")
    ->Arg(1000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
