#pragma once

#include <cstdint>
#include <memory>

#include "EAGLView.h"
#include "GLContext.h"
#include "ShellTouch.h"

class LoadingViewController;

// The frame clock: fires at every frameInterval-th refresh of a 60 Hz display.
class DisplayLink {
public:
    static constexpr int64_t kRefreshMicros = 16667;

    DisplayLink(int32_t frameInterval, int64_t nowMicros)
        : mPeriod(kRefreshMicros * frameInterval), mNextMicros(nowMicros) {}
    // True when a frame is due at nowMicros; the next one is due one period after this one, or one
    // period from now when frames fell behind (missed frames are dropped, not caught up).
    bool Fire(int64_t nowMicros);
    int64_t GetNextMicros() const { return mNextMicros; }
    int64_t GetPeriodMicros() const { return mPeriod; }

private:
    int64_t mPeriod;
    int64_t mNextMicros;
};

// The view controller: owns the GL context and the view, runs the frame clock and hands touches to
// the framework's application. Main thread only.
class ViewController {
public:
    // headless picks the EGL context without a window; otherwise a window is tried first and the
    // headless context taken when there is no display.
    explicit ViewController(bool headless);
    ~ViewController();
    ViewController(const ViewController&) = delete;
    ViewController& operator=(const ViewController&) = delete;

    void viewDidLoad();
    void viewWillAppear();
    void viewWillDisappear();
    void viewDidUnload();

    void startAnimation();
    void stopAnimation();
    bool isAnimating() const { return mAnimating; }
    int32_t animationFrameInterval() const { return mAnimationFrameInterval; }
    void setAnimationFrameInterval(int32_t interval);
    // True when the display link exists and a frame is due now (the run loop asks it).
    bool displayLinkFires(int64_t nowMicros);
    // One frame: update, bind, render, present.
    void ImpLoop();
    // Whether the frames fill pixels (the default); see EAGLView::setFillsPixels. A view that fills
    // none draws its last frame again (without an update) whenever its pixels are read.
    void setFillsPixels(bool fills);
    // Hands each touch, in order, to the framework's application.
    void touchedProcess(const ShellTouch* touches, size_t count);

    // The loading cover shown over the view (not owned); null for none.
    void setCover(const LoadingViewController* cover) { mCover = cover; }

    GLContext* context() const { return mContext.get(); }
    EAGLView& view() { return mView; }
    DisplayLink* displayLink() const { return mDisplayLink.get(); }
    // Number of display links made, so that a restart can be told from a repeated start.
    uint32_t displayLinksMade() const { return mDisplayLinksMade; }

    static int64_t NowMicros();

private:
    void setupGL();
    // A frame's drawing: bind, render, the cover and the SDKs' windows; no update, no present.
    void drawFrame();
    void tearDownGL();

    bool mHeadless;
    std::unique_ptr<GLContext> mContext;
    EAGLView mView;
    std::unique_ptr<DisplayLink> mDisplayLink;
    bool mAnimating = false;
    int32_t mAnimationFrameInterval = 2;
    uint32_t mDisplayLinksMade = 0;
    const LoadingViewController* mCover = nullptr;
};
