#include <cmath>
#include <cstring>
#include <functional>
#include <string>

#include <GLES2/gl2.h>
#include <SDL.h>

#include "GLContext.h"
#include "ShellSdl.h"
#include "ShellWindowScale.h"

namespace {

using BlitFn = void (*)(GLint, GLint, GLint, GLint, GLint, GLint, GLint, GLint, GLbitfield, GLenum);
constexpr GLenum kReadFramebuffer = 0x8CA8;
constexpr GLenum kDrawFramebuffer = 0x8CA9;

class WindowContext : public GLContext {
public:
    WindowContext(const ShellSdlApi& sdl, SDL_Window* window, SDL_GLContext context)
        : mSdl(sdl), mWindow(window), mContext(context) {
        // ES 2.0 itself cannot copy between framebuffers; the ES 3 entry Mesa offers does it.
        mBlit = reinterpret_cast<BlitFn>(mSdl.GL_GetProcAddress("glBlitFramebuffer"));
        if (!mBlit) mBlit = reinterpret_cast<BlitFn>(mSdl.GL_GetProcAddress("glBlitFramebufferNV"));
    }
    ~WindowContext() override {
        mSdl.GL_MakeCurrent(mWindow, nullptr);
        mSdl.GL_DeleteContext(mContext);
        mSdl.DestroyWindow(mWindow);
        mSdl.QuitSubSystem(SDL_INIT_VIDEO);
    }
    bool MakeCurrent() override { return mSdl.GL_MakeCurrent(mWindow, mContext) == 0; }
    bool Present(unsigned framebuffer, int width, int height) override {
        if (!mBlit) return false;
        int windowW = 0;
        int windowH = 0;
        mSdl.GL_GetDrawableSize(mWindow, &windowW, &windowH);
        const ShellPictureRect picture = ShellFitPicture(float(windowW), float(windowH), float(width), float(height));
        // The blit is clipped by the scissor box like any drawing: the last clipped batch must
        // not cut the frame.
        glDisable(GL_SCISSOR_TEST);
        glBindFramebuffer(kReadFramebuffer, framebuffer);
        glBindFramebuffer(kDrawFramebuffer, 0);
        // The bars where the window's shape differs from the picture's are black.
        GLfloat clear[4] = {0.0f, 0.0f, 0.0f, 0.0f};
        glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        glClearColor(clear[0], clear[1], clear[2], clear[3]);
        const GLint left = GLint(std::lround(picture.x));
        const GLint bottom = GLint(std::lround(picture.y));
        mBlit(0, 0, width, height, left, bottom, left + GLint(std::lround(picture.width)),
              bottom + GLint(std::lround(picture.height)), GL_COLOR_BUFFER_BIT, GL_LINEAR);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        mSdl.GL_SwapWindow(mWindow);
        return true;
    }
    void WhenDrawn(std::function<void()> drawn) override {
        glFinish();
        drawn();
    }
    bool IsWindow() const override { return true; }
    bool RunInScratchContext(const std::function<void()>& work) override {
        // Made on the same window (nothing is drawn with it) and current once made.
        SDL_GLContext scratch = mSdl.GL_CreateContext(mWindow);
        if (scratch) work();
        MakeCurrent();
        if (scratch) mSdl.GL_DeleteContext(scratch);
        return scratch != nullptr;
    }
    bool GetWindowSize(int* width, int* height) const override {
        mSdl.GetWindowSize(mWindow, width, height);
        return true;
    }

private:
    const ShellSdlApi& mSdl;
    SDL_Window* mWindow;
    SDL_GLContext mContext;
    BlitFn mBlit = nullptr;
};

}  // namespace

std::unique_ptr<GLContext> GLContext::CreateWindow(const char* title, int width, int height, std::string* error) {
    const ShellSdlApi* sdl = ShellSdl(true, error);
    if (!sdl) return nullptr;
    if (sdl->InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (error) *error = sdl->GetError();
        return nullptr;
    }
    // Without a display server SDL falls back to drivers that show nothing and take no input; a
    // window there is no window.
    const char* driver = sdl->GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) {
        if (error)
            *error = std::string("no display server; SDL offers only the \"") + (driver ? driver : "") + "\" driver";
        sdl->QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    sdl->GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    sdl->GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    sdl->GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    // The design size in pixels where the screen is tall enough, else scaled to its usable area.
    SDL_Rect usable = {0, 0, 0, 0};
    if (sdl->GetDisplayUsableBounds(0, &usable) != 0) usable = SDL_Rect{0, 0, 0, 0};
    int windowW = width;
    int windowH = height;
    ShellChooseWindowSize(width, height, usable.w, usable.h, &windowW, &windowH);
    SDL_Window* window = sdl->CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, windowW, windowH,
                                           SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE);
    if (!window) {
        if (error) *error = sdl->GetError();
        sdl->QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // The window manager's frame takes part of the usable height too, where it is known.
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    if (usable.h > 0 && sdl->GetWindowBordersSize(window, &top, &left, &bottom, &right) == 0 && top + bottom > 0) {
        int framedW = windowW;
        int framedH = windowH;
        ShellChooseWindowSize(width, height, usable.w - left - right, usable.h - top - bottom, &framedW, &framedH);
        if (framedH < windowH) sdl->SetWindowSize(window, framedW, framedH);
    }
    SDL_GLContext context = sdl->GL_CreateContext(window);
    if (!context) {
        if (error) *error = sdl->GetError();
        sdl->DestroyWindow(window);
        sdl->QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // Vertical sync where the driver offers it, so that frames do not tear; the display link still
    // paces the game at 30 frames per second.
    if (sdl->GL_SetSwapInterval(1) != 0) sdl->GL_SetSwapInterval(0);
    return std::unique_ptr<GLContext>(new WindowContext(*sdl, window, context));
}
