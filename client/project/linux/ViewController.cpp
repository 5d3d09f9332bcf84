/*
 * Runs the game's frames and feeds it touches. viewDidLoad makes the GL context and must come
 * before viewWillAppear, since it also resets the animation state that starting sets. A display
 * link says when a frame is due; ImpLoop does not ask it, but runs one whole frame per call:
 * hand-overs, update, drawing, present. The view and the program cache's hook use the context
 * without owning it, so both let go of it before it is destroyed.
 */
#include "ViewController.h"

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

#include <GLES2/gl2.h>

#include "App/App.h"
#include "FrameWork.h"
#include "LoadingViewController.h"
#include "MainQueue.h"
#include "ScreenGeometry.h"
#include "ShellWindows.h"
#include "ZoProgramBinaryCache.h"
#include "ZoRender.h"
#include "ubxDebug.h"

// Deadlines advance by whole periods, so a slightly late call does not shift the rhythm. When more
// than a period late, the missed ticks are dropped instead of firing in a burst. With period 33000
// and deadline 100000, a call at 110000 sets 133000, but one at 140000 sets 173000.
bool DisplayLink::Fire(int64_t nowMicros) {
    if (nowMicros < mNextMicros) return false;
    mNextMicros += mPeriod;
    if (mNextMicros <= nowMicros) mNextMicros = nowMicros + mPeriod;
    return true;
}

int64_t ViewController::NowMicros() {
    // The steady clock never runs backwards, so a change of the system time cannot stall or rush
    // the frames.
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

ViewController::ViewController(bool headless) : mHeadless(headless) {}

ViewController::~ViewController() {
    stopAnimation();
    mView.setContext(nullptr);
    if (mContext) ZoProgramBinaryCache::SetScratchContext(nullptr);
}

void ViewController::viewDidLoad() {
    float size[2] = {0.0f, 0.0f};
    GetScreenSizeInPixels(size);
    std::string error;
    if (!mHeadless) {
        mContext = GLContext::CreateWindow("VeyGame", int(size[0]), int(size[1]), &error);
        if (!mContext) {
            // Said on standard error: a run meant for a window must not silently become a
            // headless one.
            std::fprintf(stderr, "veygame: no display found (%s); drawing headless\n", error.c_str());
        }
    }
    // Reached both when headless was asked for and when no window could be made. If this fails
    // too, mContext stays null and loading goes on without it.
    if (!mContext) mContext = GLContext::CreateHeadless(&error);
    if (!mContext) ubxLog("Failed to create ES context");
    // The 2D batch's programs that are not stored yet are compiled in a context of their own, so
    // that the compiler's set-up goes with it instead of staying for the whole run.
    if (GLContext* context = mContext.get()) {
        // The hook holds a plain pointer to the context, so it has to be cleared before the
        // context is freed, as viewDidUnload and the destructor do.
        ZoProgramBinaryCache::SetScratchContext(
            [context](const std::function<void()>& work) { return context->RunInScratchContext(work); });
    }
    mView.setLayerSize(int32_t(size[0]), int32_t(size[1]));
    mView.setContext(mContext.get());
    mView.setFramebuffer();
    mAnimating = false;
    mAnimationFrameInterval = 2;
    mDisplayLink.reset();
    setupGL();
}

void ViewController::viewWillAppear() { startAnimation(); }

void ViewController::viewWillDisappear() { stopAnimation(); }

void ViewController::viewDidUnload() {
    tearDownGL();
    mView.setContext(nullptr);
    ZoProgramBinaryCache::SetScratchContext(nullptr);
    mContext.reset();
}

void ViewController::setupGL() {
    if (mContext) mContext->MakeCurrent();
}

void ViewController::tearDownGL() {
    if (mContext) mContext->MakeCurrent();
}

void ViewController::startAnimation() {
    if (mContext) {
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // A call while already animating still clears the picture but keeps the running link and its
    // next deadline.
    if (!mAnimating) {
        mDisplayLink.reset(new DisplayLink(mAnimationFrameInterval, NowMicros()));
        ++mDisplayLinksMade;
        mAnimating = true;
    }
    mView.setFramebuffer();
}

void ViewController::stopAnimation() {
    if (mAnimating) {
        mDisplayLink.reset();
        mAnimating = false;
    }
}

// A link gets its interval when it is made, so a running one is made anew. While stopped, the
// value waits for the next start, though viewDidLoad sets it back to 2. Values below 1 are
// ignored.
void ViewController::setAnimationFrameInterval(int32_t interval) {
    if (interval < 1) return;
    mAnimationFrameInterval = interval;
    if (mAnimating) {
        stopAnimation();
        startAnimation();
    }
}

bool ViewController::displayLinkFires(int64_t nowMicros) { return mDisplayLink && mDisplayLink->Fire(nowMicros); }

void ViewController::ImpLoop() {
    // Results that workers and timers handed over reach game code here, on the main thread.
    MainQueue::Get()->Pump();
    ubxFrameWorkUpdate();
    drawFrame();
    mView.presentFramebuffer();
}

void ViewController::drawFrame() {
    mView.setFramebuffer();
    if (mContext) mContext->WaitForLastFrame();
    ubxFrameWorkRender();
    if (mCover && ZoRender::sInstance) {
        mCover->Draw(float(ZoRender::sInstance->GetResolutionW()), float(ZoRender::sInstance->GetResolutionH()));
    }
    // The SDKs' windows lie over everything of the game.
    ShellWindowsDraw(GetScreen().scale);
}

// The callback draws the game's present state again without pumping the queue or running an
// update.
void ViewController::setFillsPixels(bool fills) {
    mView.setFillsPixels(fills, [this]() { drawFrame(); });
}

void ViewController::touchedProcess(const ShellTouch* touches, size_t count) {
    const float scale = GetScreen().scale;
    for (size_t i = 0; i < count; ++i) {
        const ShellTouch& touch = touches[i];
        // Asked for each touch on its own, and before the app is looked up, so windows get touches
        // even while there is no app.
        if (ShellWindowsTouch(touch)) continue;
        // Points become pixels here, and ToGamePoint then turns them into the game's coordinates
        // in place.
        float at[2] = {touch.x * scale, touch.y * scale};
        float previous[2] = {touch.prevX * scale, touch.prevY * scale};
        ToGamePoint(at);
        ToGamePoint(previous);
        uint16_t type = 0;
        switch (touch.phase) {
            case kTouchBegan:
                type = Talum::App::kTouchDown;
                break;
            case kTouchMoved:
                type = Talum::App::kTouchMove;
                break;
            case kTouchEnded:
            // A cancelled touch reaches the game as a release, so that it does not keep the finger
            // as held down.
            case kTouchCancelled:
                type = Talum::App::kTouchUp;
                break;
            default:
                continue;
        }
        Talum::App* app = Talum::Singleton<Talum::App>::self;
        if (!app) continue;
        // Fractions are cut off, not rounded: 100.7 arrives as 100.
        app->ProcessInput(type, touch.id, int16_t(int32_t(at[0])), int16_t(int32_t(at[1])),
                          int16_t(int32_t(previous[0])), int16_t(int32_t(previous[1])));
    }
}
