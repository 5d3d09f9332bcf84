#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

// One RGBA pixel as read back from a framebuffer, 8 bits per channel.
struct ZoTestPixel {
    uint8_t r;
    uint8_t g;
    uint8_t b;
    uint8_t a;

    bool operator==(const ZoTestPixel& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const ZoTestPixel& o) const { return !(*this == o); }
    // True when every channel differs from o's by at most tolerance.
    bool Near(const ZoTestPixel& o, int tolerance) const;
};

// Prints "(r, g, b, a)" in test failure messages.
inline std::ostream& operator<<(std::ostream& out, const ZoTestPixel& p) {
    return out << '(' << int(p.r) << ", " << int(p.g) << ", " << int(p.b) << ", " << int(p.a) << ')';
}

// A headless OpenGL ES 2.0 context for tests and visual scenarios: EGL on Mesa (llvmpipe renders
// in software, no display needed). The view's framebuffer is an off-screen framebuffer object,
// generated first so that it is GL name 1 as on the device, with an RGBA8 colour buffer and a
// 24-bit depth / 8-bit stencil buffer. Only the main (creating) thread may use it.
class ZoTestGLContext {
public:
    // GL name of the view's framebuffer.
    static constexpr uint32_t kViewFramebuffer = 1;

    ZoTestGLContext() = default;
    ~ZoTestGLContext();
    ZoTestGLContext(const ZoTestGLContext&) = delete;
    ZoTestGLContext& operator=(const ZoTestGLContext&) = delete;

    // Creates a fresh context of width x height pixels, makes it current, creates the view's
    // framebuffer (name 1), binds it and sets the viewport to the whole view. False with
    // GetError() telling why (no EGL display, no ES 2.0 config, framebuffer not name 1 or
    // incomplete); the object is then empty.
    bool Create(int32_t width, int32_t height);
    // Releases the context and its framebuffer; nothing when empty. The destructor calls it.
    void Destroy();

    bool IsValid() const { return mContext != nullptr; }
    // Makes this context current again (after another context was made current). False when empty.
    bool MakeCurrent();
    // Binds the view's framebuffer (name 1) and sets the viewport to the whole view.
    void BindViewFramebuffer();

    // Whether drawing fills pixels (the default). A view that fills none keeps its size, its
    // viewport and every draw call, but its buffers hold one pixel, so the software rasteriser
    // shades nothing: for tests that check what the game does, not what it looks like, and
    // switch back before they look. While it fills none, the pixel reads below fail (transparent
    // black, an empty read, no PNG) with GetError() saying so. The view's framebuffer stays name
    // 1 and stays bound as it was. False when empty.
    bool SetFillsPixels(bool fills);
    bool FillsPixels() const { return mFillsPixels; }

    int32_t GetWidth() const { return mWidth; }
    int32_t GetHeight() const { return mHeight; }
    const std::string& GetError() const { return mError; }

    // Reads one pixel of the framebuffer bound now, in GL window coordinates (origin at the
    // bottom left). Transparent black outside the view.
    ZoTestPixel ReadPixelGL(int32_t x, int32_t y) const;
    // Reads one pixel in the engine's 2D pixel coordinates (origin at the top left, y downwards),
    // i.e. window row height - 1 - y, for a drawing made with the default 2D camera at the view's
    // resolution.
    ZoTestPixel ReadPixel2D(int32_t x, int32_t y) const;
    // Reads the whole bound framebuffer (view size) as RGBA rows, top row first.
    std::vector<uint8_t> ReadRGBA() const;
    // Writes the bound framebuffer (view size) as an 8-bit RGBA PNG at path, for a person to look
    // at. False when the file cannot be written.
    bool WritePNG(const std::string& path) const;

    // The first GL error since the last call, as glGetError gives it (0 when none); clears the queue.
    static uint32_t TakeGLError();

private:
    // Sizes the colour and depth-stencil buffers as the view (fills) or one pixel.
    void StoreBuffers(bool fills);
    // False, with the error said, when the pixels cannot be read now.
    bool CanRead() const;

    void* mDisplay = nullptr;
    void* mContext = nullptr;
    void* mSurface = nullptr;
    uint32_t mFramebuffer = 0;
    uint32_t mColorBuffer = 0;
    uint32_t mDepthStencilBuffer = 0;
    int32_t mWidth = 0;
    int32_t mHeight = 0;
    bool mFillsPixels = true;
    mutable std::string mError;
};

// Writes width x height RGBA pixels (rows top first) as an 8-bit RGBA PNG. False on any error.
bool ZoTestWritePNG(const std::string& path, const uint8_t* rgba, int32_t width, int32_t height);
