#include "ZoRender.h"

#include <cmath>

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
#include "ZoRenderTexture.h"
#include "ZoStreamingManager.h"
#include "ubxDebug.h"

const ZoRTTI ZoRender::sRTTI("ZoRender", &ZoObjectRef::sRTTI);

ZoRender* ZoRender::sInstance = nullptr;

namespace {

constexpr int kKeptFreeHeapBytes = 32 * 1024 * 1024;

// The first pixel whose centre lies at or after edge, of the pixels 0 to count (count: none).
int32_t FirstPixelFrom(float edge, uint32_t count) {
    const float first = std::ceil(edge - 0.5f);
    if (!(first > 0.0f)) return 0;
    return first < float(count) ? int32_t(first) : int32_t(count);
}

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

namespace {

std::function<void()>& DepthBufferHook() {
    static std::function<void()> hook;
    return hook;
}

}  // namespace

void ZoRender::SetDepthBufferHook(std::function<void()> hook) { DepthBufferHook() = std::move(hook); }

void ZoRender::NeedDepthBuffer() {
    if (ZoRenderTexture* target = ZoRenderTexture::Bound()) {
        target->NeedDepthBuffer();
        return;
    }
    const std::function<void()>& hook = DepthBufferHook();
    if (hook) hook();
}

void ZoRender::Clear(uint32_t mask, const ZoColor& color, float depth, uint32_t stencil) {
    if (mask & kClearDepth) NeedDepthBuffer();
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

void ZoRender::SetFrameBackdrop(const void* owner, const ZoColor& colour, float left, float top, float right,
                                float bottom) {
    mBackdropOwner = owner;
    mBackdropColour = ZoColor(colour.r, colour.g, colour.b, 1.0f);
    mBackdropBox[0] = left;
    mBackdropBox[1] = top;
    mBackdropBox[2] = right;
    mBackdropBox[3] = bottom;
}

void ZoRender::RemoveFrameBackdrop(const void* owner) {
    if (owner != nullptr && owner == mBackdropOwner) mBackdropOwner = nullptr;
}

void ZoRender::ClearFrame() {
    const ZoColor black(0.0f, 0.0f, 0.0f, 1.0f);
    if (mBackdropOwner == nullptr) {
        Clear(kClearColor, black, 1.0f, 0);
        return;
    }
    // The pixels a quad over the box would fill: those whose centres lie inside it.
    const int32_t left = FirstPixelFrom(mBackdropBox[0], mResolutionW);
    const int32_t right = FirstPixelFrom(mBackdropBox[2], mResolutionW);
    const int32_t top = FirstPixelFrom(mBackdropBox[1], mResolutionH);
    const int32_t bottom = FirstPixelFrom(mBackdropBox[3], mResolutionH);
    const int32_t width = int32_t(mResolutionW);
    const int32_t height = int32_t(mResolutionH);
    if (left == 0 && top == 0 && right == width && bottom == height) {
        Clear(kClearColor, mBackdropColour, 1.0f, 0);
        return;
    }
    Clear(kClearColor, black, 1.0f, 0);
    if (right <= left || bottom <= top) return;
    // GL counts the scissor's rows from the bottom.
    ZoGLStateCache::Scissor(left, height - bottom, right - left, bottom - top);
    ZoGLStateCache::SetScissorTest(true);
    Clear(kClearColor, mBackdropColour, 1.0f, 0);
    ZoGLStateCache::SetScissorTest(false);
}

void ZoRender::BeginFrame() {
    // What ran between two frames (a window's present, another library) may have set GL state
    // behind the cache's back.
    ZoGLStateCache::Invalidate();
    ZoGLStateCache::SetScissorTest(false);
    SetViewport(0, 0, int32_t(mResolutionW), int32_t(mResolutionH));
}
