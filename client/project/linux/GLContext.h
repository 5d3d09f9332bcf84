#pragma once

#include <functional>
#include <memory>
#include <string>

// An OpenGL ES 2.0 context and the surface it shows on: a window on a desktop, or nothing at all
// for headless runs. Drawing always goes to the view's own framebuffer; Present shows it.
class GLContext {
public:
    virtual ~GLContext() {}
    virtual bool MakeCurrent() = 0;
    // Shows framebuffer (width x height pixels) on the surface. False when it could not be shown.
    virtual bool Present(unsigned framebuffer, int width, int height) = 0;
    // Calls drawn once the drawing handed over so far is done, without keeping the caller waiting
    // where the context can tell it on a thread of its own (drawn is then called there, and the
    // context waits for that thread as it goes); else it finishes the drawing first.
    virtual void WhenDrawn(std::function<void()> drawn) = 0;
    // Waits until the frame presented last is drawn, where presenting does not wait for it: called
    // before a frame's drawing, so that the renderer holds the commands of one frame at a time.
    virtual void WaitForLastFrame() {}
    // True for a window, whose events the run loop must take.
    virtual bool IsWindow() const = 0;
    // The window's size in window units (those of mouse positions); false without a window.
    virtual bool GetWindowSize(int* width, int* height) const {
        (void)width;
        (void)height;
        return false;
    }

    // Makes a throwaway context of the same driver and kind current, runs work in it, makes this
    // context current again and releases the throwaway one. False, with work not run, when no such
    // context could be made. What the driver sets up for that context alone goes with it.
    virtual bool RunInScratchContext(const std::function<void()>& work) {
        (void)work;
        return false;
    }

    // EGL on Mesa without a display: surfaceless, or a 1 x 1 pbuffer where that is not offered.
    // Null, with error set, when no ES 2.0 context can be had.
    static std::unique_ptr<GLContext> CreateHeadless(std::string* error);
    // A resizable window with an ES 2.0 context for a picture of width x height pixels: that size
    // where the screen's usable area holds it, else scaled down to fit; Present keeps the picture's
    // aspect with bars. Null, with error set, when there is no display or no such context.
    static std::unique_ptr<GLContext> CreateWindow(const char* title, int width, int height, std::string* error);
};
