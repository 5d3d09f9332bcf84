#pragma once

#include <cstdint>
#include <functional>

#include "ZoColor.h"
#include "ZoObjectRef.h"

class ZoCamera;

// The root of the GL ES 2.0 drawing layer: the render resolution in pixels, the camera, the start
// and stop of the rendering services, and the raw frame operations (clear, viewport, scissor) that
// the engine uses instead of calling GL. Main thread only (it owns the GL context).
class ZoRender : public ZoObjectRef {
public:
    static const ZoRTTI sRTTI;

    // Bits of the Clear mask.
    static constexpr uint32_t kClearColor = 1;
    static constexpr uint32_t kClearDepth = 2;
    static constexpr uint32_t kClearStencil = 4;

    // Starts the image loader, the default 2D camera, the default render properties and the
    // texture streaming workers, creates the singleton (480 × 320, no camera) unless it exists,
    // and fills the sine tables. The camera's projection stays the identity until a resolution
    // setter runs.
    static void Init();
    // Stops the same services and deletes the singleton.
    static void ShutDown();
    // Gives the heap that is free back to the system: for the end of a world's load, whose
    // passing needs (decoded files, parsed layouts, the covered frames' draws) the heap would
    // otherwise keep resident for the rest of the run.
    static void ReturnFreeHeap();

    ZoRender();
    const ZoRTTI* GetRTTI() const override;

    uint32_t GetResolutionW() const { return mResolutionW; }
    uint32_t GetResolutionH() const { return mResolutionH; }
    // Store the size and rebuild the camera's projection as the 2D orthographic one: x 0..width to
    // -1..1, y 0 (top)..height to 1..-1, z 0..-1000 to depth -1..1 (z = 0 nearest).
    void SetResolutionW(uint32_t width);
    void SetResolutionH(uint32_t height);

    // The current camera when set, else the default 2D camera.
    ZoCamera* GetCamera() const;

    // Sets the clear colour, stencil and depth values, then clears the buffers the mask selects
    // (kClearColor, kClearDepth, kClearStencil; other bits are ignored, and no bit clears nothing).
    // A clear of depth first asks for a depth buffer (NeedDepthBuffer).
    void Clear(uint32_t mask, const ZoColor& color, float depth, uint32_t stencil);
    void SetViewport(int32_t x, int32_t y, int32_t width, int32_t height);
    // Sets the box only; enabling the scissor test is the caller's business.
    void SetScissor(int32_t x, int32_t y, int32_t width, int32_t height);
    // Starts a frame from a known state before its clear: whatever the last frame left, the
    // scissor test is off and the viewport covers the resolution; the GL state cache starts over.
    void BeginFrame();

    // The frame's backdrop: a plain opaque colour that a scene would otherwise draw first over the
    // box left, top, right, bottom (screen pixels from the top-left corner; a pixel is the box's when
    // its centre is), so that the frame's clear lays it instead. owner names the scene that set it
    // (not owned, only compared); setting again replaces the backdrop, whoever set it.
    void SetFrameBackdrop(const void* owner, const ZoColor& colour, float left, float top, float right, float bottom);
    // Takes owner's backdrop away; another owner's backdrop stays.
    void RemoveFrameBackdrop(const void* owner);
    bool HasFrameBackdrop() const { return mBackdropOwner != nullptr; }
    // Clears the frame's colour at the start of a frame: opaque black, and the backdrop's box in its
    // colour (one clear where the box covers the screen).
    void ClearFrame();

    // The frame's target may go without a depth buffer until a draw asks for one: the hook, set by
    // the platform that owns the target, gives the bound framebuffer one before its first depth
    // clear or depth-tested draw (empty: none to give; the target keeps what it has).
    static void SetDepthBufferHook(std::function<void()> hook);
    // Called before the frame clears depth or turns the depth test on: a bound render texture makes
    // its own depth buffer (ZoRenderTexture::NeedDepthBuffer), the view through the hook.
    static void NeedDepthBuffer();

    static ZoRender* sInstance;

    uint32_t mResolutionW;
    uint32_t mResolutionH;
    // Not owned; null means the default 2D camera.
    ZoCamera* mCamera;

private:
    void RebuildProjection();

    // The backdrop set by SetFrameBackdrop; none while the owner is null.
    const void* mBackdropOwner = nullptr;
    ZoColor mBackdropColour;
    float mBackdropBox[4] = {};
};
