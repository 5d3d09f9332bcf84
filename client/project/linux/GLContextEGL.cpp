#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <thread>

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>
#include <dlfcn.h>
#include <unistd.h>

#include "GLContext.h"
#include "SanitizerBuild.h"
#include "ZoGLExtensions.h"

namespace {

// The software driver carries a compiler with many thousands of symbols of its own. Loaded as EGL
// loads it, each of them is first looked up through every library of the program; loaded here
// beforehand with its own libraries searched first, the same driver relocates in a fraction of the
// time, and EGL finds it loaded. Best effort: without the driver file nothing changes. Sanitizer
// runtimes refuse that way of loading, so their builds leave it to EGL.
void PreloadSoftwareDriver() {
    if (SanitizerBuild::kRefusesDeepBind) return;
    static bool tried = false;
    if (tried) return;
    tried = true;
    const char* chosen = std::getenv("MESA_LOADER_DRIVER_OVERRIDE");
    if (chosen && *chosen && std::strcmp(chosen, "swrast") != 0) return;
    std::string folders = "/usr/lib/x86_64-linux-gnu/dri:/usr/lib/aarch64-linux-gnu/dri:/usr/lib64/dri:/usr/lib/dri";
    if (const char* set = std::getenv("LIBGL_DRIVERS_PATH")) {
        if (*set) folders = set;
    }
    size_t from = 0;
    while (from <= folders.size()) {
        const size_t colon = folders.find(':', from);
        const std::string folder = folders.substr(from, colon == std::string::npos ? std::string::npos : colon - from);
        const std::string driver = folder + "/swrast_dri.so";
        if (!folder.empty() && access(driver.c_str(), R_OK) == 0) {
            // Kept loaded for the process's life, as EGL keeps it.
            if (dlopen(driver.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_DEEPBIND)) {
                dlopen("libEGL_mesa.so.0", RTLD_NOW | RTLD_LOCAL | RTLD_DEEPBIND);
            }
            return;
        }
        if (colon == std::string::npos) break;
        from = colon + 1;
    }
}

EGLDisplay OpenDisplay() {
    PreloadSoftwareDriver();
    // Surfaceless first: it needs neither a display server nor a device node.
    const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (ZoGLExtensions::ListHas(clientExtensions, "EGL_MESA_platform_surfaceless")) {
        auto getPlatformDisplay =
            reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
        if (getPlatformDisplay) {
            EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
            if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr)) return display;
        }
    }
    EGLDisplay display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr)) return display;
    return EGL_NO_DISPLAY;
}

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
    return eglChooseConfig(display, attributes, config, 1, &count) && count > 0;
}

// Fences of EGL_KHR_fence_sync, when the display has them.
struct FenceCalls {
    PFNEGLCREATESYNCKHRPROC create = nullptr;
    PFNEGLCLIENTWAITSYNCKHRPROC wait = nullptr;
    PFNEGLDESTROYSYNCKHRPROC destroy = nullptr;
};

FenceCalls FindFenceCalls(EGLDisplay display) {
    FenceCalls calls;
    if (!ZoGLExtensions::ListHas(eglQueryString(display, EGL_EXTENSIONS), "EGL_KHR_fence_sync")) return calls;
    ZoGLExtensions::FindEntryPoints({{"eglCreateSyncKHR", &calls.create},
                                     {"eglClientWaitSyncKHR", &calls.wait},
                                     {"eglDestroySyncKHR", &calls.destroy}});
    return calls;
}

EGLContext CreateContext(EGLDisplay display, EGLConfig config) {
    const EGLint attributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    return eglCreateContext(display, config, EGL_NO_CONTEXT, attributes);
}

EGLSurface CreatePbuffer(EGLDisplay display, EGLConfig config) {
    const EGLint attributes[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
    return eglCreatePbufferSurface(display, config, attributes);
}

class HeadlessContext : public GLContext {
public:
    HeadlessContext(EGLDisplay display, EGLConfig config, EGLContext context, EGLSurface surface)
        : mDisplay(display), mConfig(config), mContext(context), mSurface(surface), mFences(FindFenceCalls(display)) {}
    ~HeadlessContext() override {
        if (mWatcher.joinable()) mWatcher.join();
        if (mFrameDrawn != EGL_NO_SYNC_KHR) mFences.destroy(mDisplay, mFrameDrawn);
        eglMakeCurrent(mDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        if (mSurface != EGL_NO_SURFACE) eglDestroySurface(mDisplay, mSurface);
        eglDestroyContext(mDisplay, mContext);
        // The display stays initialised: other contexts of the process may still use it.
    }
    bool MakeCurrent() override { return eglMakeCurrent(mDisplay, mSurface, mSurface, mContext) == EGL_TRUE; }
    bool Present(unsigned framebuffer, int width, int height) override {
        (void)framebuffer, (void)width, (void)height;
        // Nothing to show on. A window's swap waits while the display is behind; a pbuffer's does
        // not, and an unpaced run would queue frames in the software renderer faster than it draws
        // them (tens of MB of queued commands). As a swap chain does, a frame is handed over only
        // once the one before it is drawn. That wait comes before the next frame's drawing
        // (WaitForLastFrame): its update runs beside the renderer, which holds the commands of one
        // frame at a time. Without fences, each frame is waited for here.
        glFlush();
        WaitForLastFrame();
        if (mFences.create) mFrameDrawn = mFences.create(mDisplay, EGL_SYNC_FENCE_KHR, nullptr);
        if (mFrameDrawn == EGL_NO_SYNC_KHR) glFinish();
        return true;
    }
    void WaitForLastFrame() override {
        if (mFrameDrawn == EGL_NO_SYNC_KHR) return;
        mFences.wait(mDisplay, mFrameDrawn, EGL_SYNC_FLUSH_COMMANDS_BIT_KHR, EGL_FOREVER_KHR);
        mFences.destroy(mDisplay, mFrameDrawn);
        mFrameDrawn = EGL_NO_SYNC_KHR;
    }
    void WhenDrawn(std::function<void()> drawn) override {
        EGLSyncKHR fence = mFences.create ? mFences.create(mDisplay, EGL_SYNC_FENCE_KHR, nullptr) : EGL_NO_SYNC_KHR;
        if (fence == EGL_NO_SYNC_KHR) {
            glFinish();
            drawn();
            return;
        }
        glFlush();
        // One watcher at a time: a later call waits for the one before.
        if (mWatcher.joinable()) mWatcher.join();
        mWatcher = std::thread([this, fence, drawn] {
            mFences.wait(mDisplay, fence, 0, EGL_FOREVER_KHR);
            mFences.destroy(mDisplay, fence);
            drawn();
        });
    }
    bool IsWindow() const override { return false; }
    bool RunInScratchContext(const std::function<void()>& work) override {
        EGLContext scratch = CreateContext(mDisplay, mConfig);
        if (scratch == EGL_NO_CONTEXT) return false;
        // Its own 1 x 1 pbuffer where this context has one, else none, as this context.
        EGLSurface surface = mSurface != EGL_NO_SURFACE ? CreatePbuffer(mDisplay, mConfig) : EGL_NO_SURFACE;
        const bool current = (mSurface == EGL_NO_SURFACE || surface != EGL_NO_SURFACE) &&
                             eglMakeCurrent(mDisplay, surface, surface, scratch) == EGL_TRUE;
        if (current) work();
        MakeCurrent();
        if (surface != EGL_NO_SURFACE) eglDestroySurface(mDisplay, surface);
        eglDestroyContext(mDisplay, scratch);
        return current;
    }

private:
    EGLDisplay mDisplay;
    EGLConfig mConfig;
    EGLContext mContext;
    EGLSurface mSurface;
    FenceCalls mFences;
    // The fence after the last frame handed over, until the next one waits for it.
    EGLSyncKHR mFrameDrawn = EGL_NO_SYNC_KHR;
    // The thread of WhenDrawn, waiting for its fence.
    std::thread mWatcher;
};

}  // namespace

std::unique_ptr<GLContext> GLContext::CreateHeadless(std::string* error) {
    EGLDisplay display = OpenDisplay();
    if (display == EGL_NO_DISPLAY) {
        if (error) *error = "no EGL display";
        return nullptr;
    }
    if (!eglBindAPI(EGL_OPENGL_ES_API)) {
        if (error) *error = "EGL has no OpenGL ES";
        return nullptr;
    }
    EGLConfig config = nullptr;
    const bool withPbuffer = ChooseConfig(display, EGL_PBUFFER_BIT, &config);
    if (!withPbuffer && !ChooseConfig(display, 0, &config)) {
        if (error) *error = "no OpenGL ES 2.0 RGBA8 config";
        return nullptr;
    }
    EGLContext context = CreateContext(display, config);
    if (context == EGL_NO_CONTEXT) {
        if (error) *error = "eglCreateContext failed";
        return nullptr;
    }
    EGLSurface surface = EGL_NO_SURFACE;
    if (withPbuffer) surface = CreatePbuffer(display, config);
    std::unique_ptr<GLContext> made(new HeadlessContext(display, config, context, surface));
    if (!made->MakeCurrent()) {
        if (error) *error = "eglMakeCurrent failed";
        return nullptr;
    }
    return made;
}
