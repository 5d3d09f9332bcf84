#pragma once

#include <cstdint>
#include <functional>
#include <vector>

class GLContext;

// The GL view: owns the framebuffer everything is drawn into (generated first, so GL name 1),
// of the layer's size. Its colour is a BGRA texture where the GL offers one that it can draw into
// (the software rasteriser's own order: its tiles are stored without a swizzle), else an RGBA8
// renderbuffer; which one is settled when the framebuffer is first made, by asking the GL. A 16-bit
// depth renderbuffer is attached only while frames depth-test: a draw asks for it through the
// render layer (ZoRender::NeedDepthBuffer) before its first depth clear or depth-tested draw, and a
// frame that starts after one that asked for none has it taken off and deleted (a rasteriser with a
// depth buffer attached loads and stores it for every tile, tested or not; a buffer kept unattached
// holds its memory for nothing).
class EAGLView {
public:
    enum class ColourTarget { kNone, kBgraTexture, kRgbaRenderbuffer };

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
    // What the framebuffer's colour is; kNone without a framebuffer.
    ColourTarget colourTarget() const { return mFramebuffer ? mColourTarget : ColourTarget::kNone; }
    // Whether a depth buffer is attached now.
    bool hasDepthAttached() const { return mDepthAttached; }
    // Whether the view may take a BGRA texture where the GL offers one (the default); false keeps
    // the RGBA8 renderbuffer. Takes effect at the next framebuffer build.
    void offerBgraTarget(bool offered) { mBgraOffered = offered; }
    // Whether an extensions string (GL_EXTENSIONS) names the BGRA texture format, as a whole name.
    static bool OffersBgraTexture(const char* extensions);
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
    // The colour texture's storage, BGRA of width x height; the texture unit's binding is kept.
    void storeColourTexture(int32_t width, int32_t height);
    // Makes the colour attachment: the BGRA texture where it is offered and complete, else the
    // renderbuffer. False when neither makes a complete framebuffer.
    bool attachColour(int32_t width, int32_t height);
    // The render layer's depth buffer hook: attaches the depth buffer while the view's framebuffer
    // is bound (another target, a render texture, carries its own).
    void needDepthBuffer();

    GLContext* mContext = nullptr;
    uint32_t mFramebuffer = 0;
    uint32_t mColorRenderbuffer = 0;
    uint32_t mColourTexture = 0;
    uint32_t mDepthRenderbuffer = 0;
    ColourTarget mColourTarget = ColourTarget::kNone;
    bool mBgraOffered = true;
    bool mDepthAttached = false;
    // Whether a draw asked for depth since the frame started.
    bool mDepthUsed = false;
    int32_t mFramebufferWidth = 0;
    int32_t mFramebufferHeight = 0;
    int32_t mLayerWidth = 0;
    int32_t mLayerHeight = 0;
    bool mFillsPixels = true;
    // Whether the buffers hold the framebuffer's size (else one pixel).
    bool mStoredFull = true;
    bool mRedrawing = false;
    std::function<void()> mRedraw;
};
