#include "ZoRender.h"

#include <GLES2/gl2.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "ZoCamera.h"
#include "ZoGLStateCache.h"
#include "ZoImageLoader.h"
#include "ZoImageReader.h"
#include "ZoMathWrap.h"
#include "ZoProperty.h"
#include "ZoStreamingManager.h"
#include "ubxDebug.h"

const ZoRTTI ZoRender::sRTTI("ZoRender", &ZoObjectRef::sRTTI);

ZoRender* ZoRender::sInstance = nullptr;

namespace {

constexpr int kKeptFreeHeapBytes = 32 * 1024 * 1024;

}  // namespace

ZoRender::ZoRender() : mResolutionW(480), mResolutionH(320), mCamera(nullptr) {}

const ZoRTTI* ZoRender::GetRTTI() const { return &sRTTI; }

void ZoRender::Init() {
    ZoGLStateCache::Invalidate();
#if defined(__GLIBC__)
    // Mesa's software rasteriser takes and frees 64 KB blocks at every draw. With the C library's
    // default, freeing them gives the top of the heap back to the system and the next draw faults
    // fresh pages in again: a frame of separate draws then costs tens of milliseconds. Keeping up
    // to 32 MB of freed heap makes the cost of a draw steady and small.
    mallopt(M_TRIM_THRESHOLD, kKeptFreeHeapBytes);
#endif
    ZoImageLoader::Init();
    ZoCamera::Init();
    ZoProperty::Init();
    ZoStreamingManager::Init();
    if (!sInstance) {
        sInstance = new ZoRender();
    }
    // Images larger than a texture may be are refused before they are decoded. Without a current
    // context GL answers nothing and the fixed ceiling stays.
    GLint maxTextureSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSize);
    ZoImageReader::SetMaxDimension(maxTextureSize > 0 ? uint32_t(maxTextureSize) : 0);
    ZoMathWrap::SetupLUT();
}

void ZoRender::ReturnFreeHeap() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void ZoRender::ShutDown() {
    // The streaming workers decode through the image loader: join them before the loader goes.
    ZoStreamingManager::ShutDown();
    ZoImageLoader::ShutDown();
    ZoCamera::ShutDown();
    ZoProperty::ShutDown();
    ZoDeleteThis(sInstance);
    sInstance = nullptr;
    ZoImageReader::SetMaxDimension(0);
}

void ZoRender::SetResolutionW(uint32_t width) {
    mResolutionW = width;
    RebuildProjection();
}

void ZoRender::SetResolutionH(uint32_t height) {
    mResolutionH = height;
    RebuildProjection();
}

void ZoRender::RebuildProjection() {
    ZoCamera* camera = GetCamera();
    if (!camera) {
        ubxLog("ZoRender: no camera to project with");
        return;
    }
    camera->mProjMatrix.Ortho2D(float(mResolutionW), float(mResolutionH), 0.0f, 1000.0f);
}

ZoCamera* ZoRender::GetCamera() const { return mCamera ? mCamera : ZoCamera::sDefault2DCamera; }

void ZoRender::Clear(uint32_t mask, const ZoColor& color, float depth, uint32_t stencil) {
    glClearColor(color.r, color.g, color.b, color.a);
    glClearStencil(GLint(stencil));
    glClearDepthf(depth);
    GLbitfield bits = 0;
    if (mask & kClearColor) {
        bits |= GL_COLOR_BUFFER_BIT;
    }
    if (mask & kClearDepth) {
        bits |= GL_DEPTH_BUFFER_BIT;
    }
    if (mask & kClearStencil) {
        bits |= GL_STENCIL_BUFFER_BIT;
    }
    if (bits != 0) {
        glClear(bits);
    }
}

void ZoRender::SetViewport(int32_t x, int32_t y, int32_t width, int32_t height) { glViewport(x, y, width, height); }

void ZoRender::SetScissor(int32_t x, int32_t y, int32_t width, int32_t height) {
    ZoGLStateCache::Scissor(x, y, width, height);
}

void ZoRender::BeginFrame() {
    // What ran between two frames (a window's present, another library) may have set GL state
    // behind the cache's back.
    ZoGLStateCache::Invalidate();
    ZoGLStateCache::SetScissorTest(false);
    SetViewport(0, 0, int32_t(mResolutionW), int32_t(mResolutionH));
}
