#pragma once

#include <cstdint>

#include "ZoCommonTexture.h"

// A blank texture with its own framebuffer and 16-bit depth buffer, so that the renderer can draw
// into it. Drawing goes back to the view with UnBindFrameBuffer (framebuffer name 1). The depth
// buffer comes with the first draw that asks for it while the texture is bound (a depth test or a
// depth clear, ZoRender::NeedDepthBuffer), cleared to the farthest depth: the 2D scene draws in
// order, without depth, and a photo's target held none (2 MB at 1024 x 1024).
class ZoRenderTexture : public ZoCommonTexture {
public:
    static const ZoRTTI sRTTI;
    // GL name of the application view's framebuffer.
    static constexpr uint32_t kViewFramebuffer = 1;

    ZoRenderTexture(uint32_t width, uint32_t height, ZoPixelFormat format);
    ~ZoRenderTexture() override;

    const ZoRTTI* GetRTTI() const override;

    // Creates the framebuffer and attaches the texture to it; an incomplete framebuffer is kept as
    // it is. Leaves the view's framebuffer bound.
    void CreateFrameBuffer();
    // Frees the framebuffer and the depth buffer; nothing when there is none.
    void DeleteFrameBuffer();
    // Directs drawing into the texture.
    void DoBindFrameBuffer();
    // Directs drawing back to the view.
    static void UnBindFrameBuffer();
    // Makes the depth buffer of the GL size when there is none, attaches it and clears it to depth 1
    // (whole, whatever the scissor and the depth mask); the texture's framebuffer is bound.
    void NeedDepthBuffer();
    // The render texture whose framebuffer DoBindFrameBuffer bound last, while that framebuffer is
    // still the one bound (until UnBindFrameBuffer, its deletion or another binding); null otherwise.
    static ZoRenderTexture* Bound();

    uint32_t GetFrameBuffer() const { return mFrameBuffer; }
    uint32_t GetDepthBuffer() const { return mDepthBuffer; }

    uint32_t mFrameBuffer;
    uint32_t mDepthBuffer;
};
