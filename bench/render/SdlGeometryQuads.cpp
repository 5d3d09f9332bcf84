/*
 * Draws a fixed set of quads through SDL's renderer and times each frame, while sharing the thread
 * with the engine's GL context. The constructor sets up SDL, SetQuads stores the converted
 * geometry, and Draw and ReadPixel then use it. Both of these switch to SDL's context and give the
 * engine's back before returning, and so does each way out of the constructor. A null renderer
 * marks a failed setup, which makes them return zeros.
 */
#include "SdlGeometryQuads.h"

#include <chrono>
#include <ctime>

#include <GLES2/gl2.h>
#include <SDL2/SDL.h>

#include "ZoTestGLContext.h"

namespace {

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

}  // namespace

SdlGeometryQuads::SdlGeometryQuads(int32_t size, ZoTestGLContext& engine) : mEngine(engine) {
    // No display server: the offscreen driver's windows are EGL surfaces.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // Hints steer the choice of driver and the texture filter, so they are set before the renderer
    // and the sheet are created.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        mError = std::string("SDL video: ") + SDL_GetError();
        mEngine.MakeCurrent();
        return;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    mWindow = SDL_CreateWindow("quads", 0, 0, size, size, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (mWindow) {
        mRenderer = SDL_CreateRenderer(mWindow, -1, SDL_RENDERER_ACCELERATED);
    }
    SDL_RendererInfo info{};
    // The driver hint is only a preference, so the name is checked; a renderer of another kind is
    // destroyed and counts as a failure.
    if (!mRenderer || SDL_GetRendererInfo(mRenderer, &info) != 0 || std::string(info.name) != "opengles2") {
        mError = std::string("no OpenGL ES 2.0 renderer of SDL: ") + SDL_GetError();
        if (mRenderer) SDL_DestroyRenderer(mRenderer);
        mRenderer = nullptr;
        mEngine.MakeCurrent();
        return;
    }
    // Creating the renderer left its context current; it is kept so that later frames can return
    // to it.
    mContext = SDL_GL_GetCurrentContext();
    mSheet = SDL_CreateTexture(mRenderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, 8, 8);
    const std::vector<uint8_t> texels(8 * 8 * 4, 200);
    SDL_UpdateTexture(mSheet, nullptr, texels.data(), 8 * 4);
    SDL_SetTextureBlendMode(mSheet, SDL_BLENDMODE_NONE);
    mEngine.MakeCurrent();
}

// Goes from the texture to the renderer to the window, each before what it depends on. The null
// checks cover a constructor that returned early.
SdlGeometryQuads::~SdlGeometryQuads() {
    if (mSheet) SDL_DestroyTexture(mSheet);
    if (mRenderer) SDL_DestroyRenderer(mRenderer);
    if (mWindow) SDL_DestroyWindow(mWindow);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    mEngine.MakeCurrent();
}

void SdlGeometryQuads::SetQuads(const std::vector<Vertex>& quads) {
    mVertices.clear();
    mIndices.clear();
    // An incomplete quad at the end is dropped: 10 vertices give two quads.
    for (size_t q = 0; q + 3 < quads.size(); q += 4) {
        const int first = static_cast<int>(mVertices.size());
        for (size_t i = q; i < q + 4; ++i) {
            const Vertex& v = quads[i];
            mVertices.push_back(SDL_Vertex{{v.x, v.y}, {v.r, v.g, v.b, v.a}, {v.u, v.v}});
        }
        // Two triangles sharing the diagonal from 0 to 1. The second quad, with first at 4, gets
        // 4, 5, 6, 4, 7, 5.
        for (int i : {0, 1, 2, 0, 3, 1}) mIndices.push_back(first + i);
    }
}

SdlGeometryQuads::Cost SdlGeometryQuads::Draw() {
    Cost cost;
    if (!Ready()) return cost;
    // SDL skips making its context current when it believes it is: the engine's was made current
    // behind its back, so it is told of none first.
    SDL_GL_MakeCurrent(mWindow, nullptr);
    SDL_GL_MakeCurrent(mWindow, static_cast<SDL_GLContext>(mContext));
    // The clocks start after the context switch and are read before the switch back, so neither is
    // counted.
    const double cpu = ThreadSeconds();
    const auto start = std::chrono::steady_clock::now();
    SDL_RenderGeometry(mRenderer, mSheet, mVertices.data(), static_cast<int>(mVertices.size()), mIndices.data(),
                       static_cast<int>(mIndices.size()));
    // SDL may only queue the geometry; the flush passes it to GL and glFinish waits until it is
    // drawn.
    SDL_RenderFlush(mRenderer);
    glFinish();
    cost.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    cost.cpu = ThreadSeconds() - cpu;
    mEngine.MakeCurrent();
    return cost;
}

uint32_t SdlGeometryQuads::ReadPixel(int32_t x, int32_t y) {
    if (!Ready()) return 0;
    SDL_GL_MakeCurrent(mWindow, nullptr);
    SDL_GL_MakeCurrent(mWindow, static_cast<SDL_GLContext>(mContext));
    uint32_t pixel = 0;
    const SDL_Rect one{x, y, 1, 1};
    // The final 4 is the pitch in bytes of a row one pixel wide.
    if (SDL_RenderReadPixels(mRenderer, &one, SDL_PIXELFORMAT_ABGR8888, &pixel, 4) != 0) pixel = 0;
    mEngine.MakeCurrent();
    return pixel;
}
