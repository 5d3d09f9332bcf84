#pragma once

// A renderer set up for 2D drawing tests: a headless GL view, the renderer at the view's size,
// the sprite texture cache and the render step; and vertices of quads, triangles and lines.

#include <cstdint>

#include <GLES2/gl2.h>

#include "Zo2DSRenderPool.h"
#include "Zo2DSRenderStep.h"
#include "Zo2DSTextureCache.h"
#include "ZoGLStateCache.h"
#include "ZoGLTest.h"
#include "ZoRender.h"

class Zo2DSTest : public ZoGLTest {
protected:
    using Vertex = Zo2DSRenderPool::Vertex;

    Zo2DSTest() {
        mViewWidth = 128;
        mViewHeight = 128;
    }
    void SetUp() override {
        ZoGLTest::SetUp();
        ZoRender::Init();
        ZoRender::sInstance->SetResolutionW(uint32_t(mViewWidth));
        ZoRender::sInstance->SetResolutionH(uint32_t(mViewHeight));
        Zo2DSTextureCache::Init();
        Zo2DSRenderStep::Init();
        mStep = Zo2DSRenderStep::sInstance;
        ASSERT_NE(nullptr, mStep);
    }
    void TearDown() override {
        Zo2DSRenderStep::ShutDown();
        Zo2DSTextureCache::ShutDown();
        ZoRender::ShutDown();
        ZoGLTest::TearDown();
    }

    static void ClearView() {
        ZoGLStateCache::SetScissorTest(false);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    Zo2DSRenderStep* mStep = nullptr;
};

struct Zo2DSQuad {
    Zo2DSRenderPool::Vertex v[4];
};

// The rectangle (x0, y0)-(x1, y1) in pixels, in the quad order of the render step: corner (0, 0),
// corner (w, h), corner (0, h), corner (w, 0); texture coordinates span (u0, v0)-(u1, v1).
inline Zo2DSQuad MakeQuad(float x0, float y0, float x1, float y1, uint8_t r, uint8_t g, uint8_t b, uint8_t a,
                          float u0 = 0.0f, float v0 = 0.0f, float u1 = 1.0f, float v1 = 1.0f) {
    Zo2DSQuad q;
    q.v[0] = {x0, y0, 0, u0, v0, r, g, b, a};
    q.v[1] = {x1, y1, 0, u1, v1, r, g, b, a};
    q.v[2] = {x0, y1, 0, u0, v1, r, g, b, a};
    q.v[3] = {x1, y0, 0, u1, v0, r, g, b, a};
    return q;
}
