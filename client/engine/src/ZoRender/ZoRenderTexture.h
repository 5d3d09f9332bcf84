#pragma once

#include <cstdint>

#include "ZoCommonTexture.h"

// A blank texture with its own framebuffer and 16-bit depth buffer, so that the renderer can draw
// into it. Drawing goes back to the view with UnBindFrameBuffer (framebuffer name 1).
class ZoRenderTexture : public ZoCommonTexture {
public:
    static const ZoRTTI sRTTI;
    // GL name of the application view's framebuffer.
    static constexpr uint32_t kViewFramebuffer = 1;

    ZoRenderTexture(uint32_t width, uint32_t height, ZoPixelFormat format);
    ~ZoRenderTexture() override;

    const ZoRTTI* GetRTTI() const override;

    // Creates the framebuffer and the depth buffer of the GL size and attaches both; an incomplete
    // framebuffer is kept as it is. Leaves the view's framebuffer bound.
    void CreateFrameBuffer();
    // Frees the framebuffer and the depth buffer; nothing when there is none.
    void DeleteFrameBuffer();
    // Directs drawing into the texture.
    void DoBindFrameBuffer();
    // Directs drawing back to the view.
    static void UnBindFrameBuffer();

    uint32_t GetFrameBuffer() const { return mFrameBuffer; }
    uint32_t GetDepthBuffer() const { return mDepthBuffer; }

    uint32_t mFrameBuffer;
    uint32_t mDepthBuffer;
};
