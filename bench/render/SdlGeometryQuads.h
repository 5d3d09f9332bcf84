#pragma once

// SDL2's own 2D renderer on its OpenGL ES 2.0 back-end drawing the benchmark's quads with
// SDL_RenderGeometry: the library a developer might pick instead of the engine's batch. It draws
// into a hidden window of SDL's offscreen video driver (an EGL surface on Mesa llvmpipe), with a GL
// context of its own; each frame makes that context current and hands the engine's back after.

#include <cstdint>
#include <string>
#include <vector>

#include "Zo2DSRenderPool.h"

class ZoTestGLContext;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;
struct SDL_Vertex;

class SdlGeometryQuads {
public:
    using Vertex = Zo2DSRenderPool::Vertex;

    // A frame's wall time and the calling thread's CPU time, in seconds.
    struct Cost {
        double wall = 0;
        double cpu = 0;
    };

    // Opens the window and its renderer at size x size pixels with an 8 x 8 sheet of the grey the
    // engine's scene uses; engine is the context made current again afterwards. Ready() is false,
    // with Error() saying why, when SDL cannot give an OpenGL ES 2.0 renderer.
    SdlGeometryQuads(int32_t size, ZoTestGLContext& engine);
    ~SdlGeometryQuads();
    SdlGeometryQuads(const SdlGeometryQuads&) = delete;
    SdlGeometryQuads& operator=(const SdlGeometryQuads&) = delete;

    bool Ready() const { return mRenderer != nullptr; }
    const std::string& Error() const { return mError; }

    // The quads to draw (four vertices each in the step's order: 0 and 1 opposite), converted once
    // into SDL's vertex layout and its triangles' indices, as a program using SDL would keep them.
    void SetQuads(const std::vector<Vertex>& quads);
    // One frame of the quads, opaque, modulating the sheet by the vertex colours: one
    // SDL_RenderGeometry, the renderer's flush and glFinish, which alone are timed.
    Cost Draw();
    // The pixel at (x, y), y downwards, of the last frame drawn (red, green, blue, alpha from the
    // lowest byte up); 0 when none can be read.
    uint32_t ReadPixel(int32_t x, int32_t y);

private:
    ZoTestGLContext& mEngine;
    SDL_Window* mWindow = nullptr;
    SDL_Renderer* mRenderer = nullptr;
    SDL_Texture* mSheet = nullptr;
    void* mContext = nullptr;
    std::vector<SDL_Vertex> mVertices;
    std::vector<int> mIndices;
    std::string mError;
};
