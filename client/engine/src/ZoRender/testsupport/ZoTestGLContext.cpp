/*
 * Sets up, reads back and tears down headless OpenGL ES 2.0 contexts, and writes RGBA pixels out
 * as PNG files. Create opens the shared EGL display, makes a new context current and builds the
 * off-screen framebuffer; Destroy releases it all and leaves the object empty, ready for another
 * Create. Pixel reads first pass CanRead, which refuses while the buffers are shrunk to one pixel,
 * and WritePNG hands the rows from ReadRGBA to ZoTestWritePNG. Create, Destroy and MakeCurrent
 * invalidate ZoGLStateCache, since what it remembers belongs to one context.
 */
#include "ZoTestGLContext.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
#include <png.h>

#include "ZoGLExtensions.h"
#include "ZoGLStateCache.h"

// The bound is inclusive: with tolerance 2, 253 is near 255 and 252 is not. One channel out of
// range fails the whole pixel.
bool ZoTestPixel::Near(const ZoTestPixel& o, int tolerance) const {
    return std::abs(int(r) - int(o.r)) <= tolerance && std::abs(int(g) - int(o.g)) <= tolerance &&
           std::abs(int(b) - int(o.b)) <= tolerance && std::abs(int(a) - int(o.a)) <= tolerance;
}

namespace {

// The EGL display is shared by every context of the process and never terminated: terminating it
// would end the contexts other tests still hold.
struct SharedDisplay {
    // Stays EGL_NO_DISPLAY when opening failed, which Create reports as an error.
    EGLDisplay display = EGL_NO_DISPLAY;
    // Set before the first attempt, so a failure is remembered too and later contexts do not try
    // again.
    bool tried = false;
};

SharedDisplay& GetSharedDisplay() {
    static SharedDisplay shared;
    return shared;
}

// Opens the display on the first call and returns the stored result, good or bad, on later ones.
EGLDisplay OpenDisplay() {
    SharedDisplay& shared = GetSharedDisplay();
    if (shared.tried) {
        return shared.display;
    }
    shared.tried = true;
    // Surfaceless first: it needs neither a display server nor a device node.
    const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (ZoGLExtensions::ListHas(clientExtensions, "EGL_MESA_platform_surfaceless")) {
        // An extension's entry point has to be looked up at run time, and the lookup may give
        // null.
        auto getPlatformDisplay =
            reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
        if (getPlatformDisplay) {
            EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
            if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr)) {
                shared.display = display;
                return display;
            }
        }
    }
    // Reached when the surfaceless platform is not listed, has no entry point or does not
    // initialise.
    EGLDisplay display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr)) {
        // Stored only once initialised, so any display other than EGL_NO_DISPLAY is ready for use.
        shared.display = display;
    }
    return shared.display;
}

// surfaceType is a bit mask that the config must support; 0 demands no surface type at all. The
// channel sizes are minimums.
bool ChooseConfig(EGLDisplay display, EGLint surfaceType, EGLConfig* config) {
    const EGLint attributes[] = {EGL_RENDERABLE_TYPE,
                                 EGL_OPENGL_ES2_BIT,
                                 EGL_SURFACE_TYPE,
                                 surfaceType,
                                 EGL_RED_SIZE,
                                 8,
                                 EGL_GREEN_SIZE,
                                 8,
                                 EGL_BLUE_SIZE,
                                 8,
                                 EGL_ALPHA_SIZE,
                                 8,
                                 EGL_NONE};
    EGLint count = 0;
    // eglChooseConfig also succeeds when nothing matches, so the count has to be checked as well.
    return eglChooseConfig(display, attributes, config, 1, &count) && count > 0;
}

}  // namespace

ZoTestGLContext::~ZoTestGLContext() { Destroy(); }

bool ZoTestGLContext::Create(int32_t width, int32_t height) {
    // A second Create on the same object starts from empty, so the old context and its buffers do
    // not leak.
    Destroy();
    mError.clear();
    if (width <= 0 || height <= 0) {
        mError = "view size must be positive";
        return false;
    }
    EGLDisplay display = OpenDisplay();
    if (display == EGL_NO_DISPLAY) {
        mError = "no EGL display";
        return false;
    }
    if (!eglBindAPI(EGL_OPENGL_ES_API)) {
        mError = "EGL has no OpenGL ES";
        return false;
    }
    // A small pbuffer keeps the context current where surfaceless contexts are not offered;
    // drawing goes to the view's framebuffer object either way.
    EGLConfig config = nullptr;
    bool withPbuffer = ChooseConfig(display, EGL_PBUFFER_BIT, &config);
    if (!withPbuffer && !ChooseConfig(display, 0, &config)) {
        mError = "no OpenGL ES 2.0 RGBA8 config";
        return false;
    }
    const EGLint contextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
    if (context == EGL_NO_CONTEXT) {
        mError = "eglCreateContext failed";
        return false;
    }
    EGLSurface surface = EGL_NO_SURFACE;
    if (withPbuffer) {
        // One pixel is enough because nothing is drawn to this surface. If its creation fails,
        // surface is EGL_NO_SURFACE and eglMakeCurrent decides whether the context works without
        // one.
        const EGLint pbufferAttributes[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
        surface = eglCreatePbufferSurface(display, config, pbufferAttributes);
    }
    // The members are not set yet, so Destroy would do nothing here and the locals are released by
    // hand.
    if (!eglMakeCurrent(display, surface, surface, context)) {
        if (surface != EGL_NO_SURFACE) {
            eglDestroySurface(display, surface);
        }
        eglDestroyContext(display, context);
        mError = "eglMakeCurrent failed";
        return false;
    }
    // From here on Destroy can release everything, which the failures below rely on. The size must
    // also be set before StoreBuffers, which reads it.
    mDisplay = display;
    mContext = context;
    mSurface = surface;
    mWidth = width;
    mHeight = height;

    // The view's framebuffer must be generated before anything else so that it gets name 1.
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    mFramebuffer = framebuffer;
    GLuint renderbuffers[2] = {0, 0};
    glGenRenderbuffers(2, renderbuffers);
    mColorBuffer = renderbuffers[0];
    mDepthStencilBuffer = renderbuffers[1];
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    mFillsPixels = true;
    StoreBuffers(true);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, renderbuffers[0]);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, renderbuffers[1]);
    // One packed buffer serves both depth and stencil. It is attached twice because core ES 2.0
    // has no combined attachment point.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, renderbuffers[1]);
    if (framebuffer != kViewFramebuffer) {
        // Destroy leaves mError alone, so the reason is still there for GetError after the
        // clean-up.
        mError = "the view's framebuffer is not GL name 1";
        Destroy();
        return false;
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        mError = "the view's framebuffer is incomplete";
        Destroy();
        return false;
    }
    glViewport(0, 0, width, height);
    // Alignment 1 means rows without padding: a row of five 3-byte pixels takes 15 bytes, where
    // GL's default alignment of 4 would make it 16.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // A new context starts with GL's defaults, not with what the renderer set in the last one.
    ZoGLStateCache::Invalidate();
    // Drops errors raised by the set-up, so that a test's first check reports only its own.
    TakeGLError();
    return true;
}

void ZoTestGLContext::Destroy() {
    if (!mContext) {
        return;
    }
    EGLDisplay display = static_cast<EGLDisplay>(mDisplay);
    // GL deletes names in the current context, so this one must be current first, or another
    // context's objects could go instead. If that fails, the names are left to end with the
    // context.
    if (eglMakeCurrent(display, static_cast<EGLSurface>(mSurface), static_cast<EGLSurface>(mSurface),
                       static_cast<EGLContext>(mContext))) {
        GLuint renderbuffers[2] = {mColorBuffer, mDepthStencilBuffer};
        glDeleteRenderbuffers(2, renderbuffers);
        GLuint framebuffer = mFramebuffer;
        glDeleteFramebuffers(1, &framebuffer);
    }
    // EGL puts off destroying a context that is still current, so it is released from the thread
    // first.
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    ZoGLStateCache::Invalidate();
    if (mSurface) {
        eglDestroySurface(display, static_cast<EGLSurface>(mSurface));
    }
    eglDestroyContext(display, static_cast<EGLContext>(mContext));
    mDisplay = nullptr;
    mContext = nullptr;
    mSurface = nullptr;
    mFramebuffer = mColorBuffer = mDepthStencilBuffer = 0;
    mFillsPixels = true;
    mWidth = mHeight = 0;
}

bool ZoTestGLContext::MakeCurrent() {
    if (!mContext) {
        return false;
    }
    // The cache follows one context: another one made current may hold anything.
    ZoGLStateCache::Invalidate();
    return eglMakeCurrent(static_cast<EGLDisplay>(mDisplay), static_cast<EGLSurface>(mSurface),
                          static_cast<EGLSurface>(mSurface), static_cast<EGLContext>(mContext)) == EGL_TRUE;
}

// New storage keeps the buffer names and their attachments, so the framebuffer needs no
// rebuilding, but the old contents are lost. Both buffers get the same size because ES 2.0 calls a
// framebuffer with unequal attachments incomplete. The caller's renderbuffer binding is put back
// at the end.
void ZoTestGLContext::StoreBuffers(bool fills) {
    const GLsizei width = fills ? mWidth : 1;
    const GLsizei height = fills ? mHeight : 1;
    GLint bound = 0;
    glGetIntegerv(GL_RENDERBUFFER_BINDING, &bound);
    glBindRenderbuffer(GL_RENDERBUFFER, mColorBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8_OES, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, mDepthStencilBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8_OES, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, GLuint(bound));
}

// Works on the current context, so this one must be current. Asking for the state already set
// keeps the pixels drawn so far; a real change leaves them undefined until the next clear or draw.
bool ZoTestGLContext::SetFillsPixels(bool fills) {
    if (!mContext) {
        return false;
    }
    if (fills != mFillsPixels) {
        // Whatever was queued draws into the buffers it was queued for.
        glFinish();
        StoreBuffers(fills);
        mFillsPixels = fills;
    }
    return true;
}

// An empty object fails without touching mError; only the shrunken state sets a message.
bool ZoTestGLContext::CanRead() const {
    if (!mContext) {
        return false;
    }
    if (!mFillsPixels) {
        mError = "the view fills no pixels: SetFillsPixels(true) before drawing what is read";
        return false;
    }
    return true;
}

// Needed after a test has bound its own framebuffer, as the pixel reads take whichever one is
// bound.
void ZoTestGLContext::BindViewFramebuffer() {
    glBindFramebuffer(GL_FRAMEBUFFER, mFramebuffer);
    glViewport(0, 0, mWidth, mHeight);
}

ZoTestPixel ZoTestGLContext::ReadPixelGL(int32_t x, int32_t y) const {
    ZoTestPixel pixel = {0, 0, 0, 0};
    // GL leaves pixels outside the framebuffer undefined, so these coordinates are answered here
    // with transparent black.
    if (!CanRead() || x < 0 || y < 0 || x >= mWidth || y >= mHeight) {
        return pixel;
    }
    uint8_t rgba[4] = {0, 0, 0, 0};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    pixel.r = rgba[0];
    pixel.g = rgba[1];
    pixel.b = rgba[2];
    pixel.a = rgba[3];
    return pixel;
}

// In a view 64 high, y 0 reads GL row 63 and y 63 reads row 0. A y outside the view stays outside
// after the flip.
ZoTestPixel ZoTestGLContext::ReadPixel2D(int32_t x, int32_t y) const { return ReadPixelGL(x, mHeight - 1 - y); }

std::vector<uint8_t> ZoTestGLContext::ReadRGBA() const {
    std::vector<uint8_t> rows;
    if (!CanRead()) {
        return rows;
    }
    const size_t rowBytes = size_t(mWidth) * 4;
    std::vector<uint8_t> bottomUp(rowBytes * size_t(mHeight));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, mWidth, mHeight, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    rows.resize(bottomUp.size());
    for (int32_t y = 0; y < mHeight; ++y) {
        // GL gives the bottom row first, so rows are copied in reverse: at height 3, output row 0
        // comes from GL row 2.
        const uint8_t* from = bottomUp.data() + size_t(mHeight - 1 - y) * rowBytes;
        std::copy(from, from + rowBytes, rows.data() + size_t(y) * rowBytes);
    }
    return rows;
}

bool ZoTestGLContext::WritePNG(const std::string& path) const {
    if (!CanRead()) {
        return false;
    }
    const std::vector<uint8_t> rgba = ReadRGBA();
    return ZoTestWritePNG(path, rgba.data(), mWidth, mHeight);
}

// The limit of 16 keeps the loop finite even if glGetError goes on reporting errors, as it may
// without a current context.
uint32_t ZoTestGLContext::TakeGLError() {
    const GLenum first = glGetError();
    if (first != GL_NO_ERROR) {
        // Drain the rest so that the next check starts clean.
        for (int i = 0; i < 16 && glGetError() != GL_NO_ERROR; ++i) {
        }
    }
    return first;
}

namespace {

// Lives in ZoTestWritePNG and is passed by reference, so the handles can still be freed there
// after a longjmp.
struct PngWriteState {
    FILE* file;
    png_structp png;
    png_infop info;
};

// libpng's default error handler aborts; jump back and report failure instead.
void PngError(png_structp png, png_const_charp) { longjmp(png_jmpbuf(png), 1); }
// libpng carries on after a warning, so it does not fail the write.
void PngWarning(png_structp, png_const_charp) {}

// Kept apart from the caller's locals so that longjmp leaves nothing the caller still needs.
bool WriteRows(PngWriteState& state, const uint8_t* rgba, int32_t width, int32_t height) {
    // setjmp gives 0 at first and 1 when PngError jumps back, so any libpng error below ends here
    // as false. No object with a destructor may be created between the two, as the jump would skip
    // it.
    if (setjmp(png_jmpbuf(state.png))) {
        return false;
    }
    png_init_io(state.png, state.file);
    png_set_IHDR(state.png, state.info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGB_ALPHA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(state.png, state.info);
    for (int32_t y = 0; y < height; ++y) {
        // The offset is computed in size_t, so a large image does not overflow 32-bit arithmetic.
        png_write_row(state.png, const_cast<png_bytep>(rgba + size_t(y) * size_t(width) * 4));
    }
    png_write_end(state.png, state.info);
    return true;
}

}  // namespace

bool ZoTestWritePNG(const std::string& path, const uint8_t* rgba, int32_t width, int32_t height) {
    if (!rgba || width <= 0 || height <= 0) {
        return false;
    }
    PngWriteState state = {nullptr, nullptr, nullptr};
    state.file = std::fopen(path.c_str(), "wb");
    if (!state.file) {
        return false;
    }
    state.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, PngError, PngWarning);
    if (state.png) {
        state.info = png_create_info_struct(state.png);
    }
    const bool ok = state.png && state.info && WriteRows(state, rgba, width, height);
    // Runs after success and failure alike; libpng accepts null for a part that was never created.
    png_destroy_write_struct(state.png ? &state.png : nullptr, state.info ? &state.info : nullptr);
    // fclose flushes what is still buffered, so a full disk may show only here and must count as a
    // failure.
    const bool closed = std::fclose(state.file) == 0;
    return ok && closed;
}
