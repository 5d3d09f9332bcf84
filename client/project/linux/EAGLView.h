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
    // The rows a reader of the whole frame reads at a time (160 KB of a 640-pixel frame).
    static constexpr int32_t kReadBandRows = 64;

    // Reads the framebuffer's RGBA rows a band of rows at a time, so that a reader such as the
    // frame's PNG writer holds one band, never the whole frame. A view that fills no pixels draws
    // its last frame again into pixels while a reader lives, as readPixels does.
    class RowReader {
    public:
        RowReader(EAGLView& view, int32_t bandRows);
        ~RowReader();
        RowReader(const RowReader&) = delete;
        RowReader& operator=(const RowReader&) = delete;
        // False without a framebuffer.
        bool ok() const { return mOk; }
        // Row y, 0 the top one, width pixels long; valid until a row of another band is asked.
        // Null outside the frame.
        const uint8_t* row(int32_t y);

    private:
        EAGLView& mView;
        int32_t mBandRows;
        int32_t mBandTop = 0;
        int32_t mBandCount = 0;
        bool mOk = false;
        bool mRedrawn = false;
        std::vector<uint8_t> mBand;
    };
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
