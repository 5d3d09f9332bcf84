#pragma once

#include <cstdint>
#include <functional>
#include <vector>

class GLContext;

// The GL view: owns the framebuffer everything is drawn into (generated first, so GL name 1),
// with an RGBA8 colour renderbuffer and a 16-bit depth renderbuffer of the layer's size.
class EAGLView {
public:
    EAGLView() = default;
    ~EAGLView();
    EAGLView(const EAGLView&) = delete;
    EAGLView& operator=(const EAGLView&) = delete;

    // context is owned by the view controller and must outlive its use here; null for none.
    void setContext(GLContext* context);
    GLContext* getContext() const { return mContext; }
    // The layer's size in pixels; takes effect at the next framebuffer build.
    void setLayerSize(int32_t width, int32_t height);
    void createFramebuffer();
    void deleteFramebuffer();
    void setFramebuffer();
    bool presentFramebuffer();
    void layoutSubviews();

    uint32_t getFramebuffer() const { return mFramebuffer; }
    int32_t getFramebufferWidth() const { return mFramebufferWidth; }
    int32_t getFramebufferHeight() const { return mFramebufferHeight; }
    // The framebuffer's pixels as RGBA rows, top row first; empty without a framebuffer.
    std::vector<uint8_t> readPixels();
    // Whether drawing fills pixels (the default). A view that fills none keeps its size, its
    // viewport and every draw call, but its buffers hold one pixel, so the software rasteriser
    // shades nothing; readPixels then has redraw draw the last frame again, into pixels.
    void setFillsPixels(bool fills, std::function<void()> redraw);

private:
    // Sizes the colour and depth buffers as the framebuffer (full) or one pixel.
    void storeBuffers(bool full);

    GLContext* mContext = nullptr;
    uint32_t mFramebuffer = 0;
    uint32_t mColorRenderbuffer = 0;
    uint32_t mDepthRenderbuffer = 0;
    int32_t mFramebufferWidth = 0;
    int32_t mFramebufferHeight = 0;
    int32_t mLayerWidth = 0;
    int32_t mLayerHeight = 0;
    bool mFillsPixels = true;
    bool mRedrawing = false;
    std::function<void()> mRedraw;
};
