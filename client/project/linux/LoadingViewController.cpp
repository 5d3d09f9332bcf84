/*
 * Steps a loading cover through its fades by timer ticks and draws it over the frame.
 * FadeInLoading starts it, UpdateLoadingView moves the fade and the ring on, and Draw only reads
 * the resulting state, so the frame rate does not change their speed. A finished fade-out leaves
 * the views shown and the ring turning; StopLoading is what ends both.
 */
#include "LoadingViewController.h"

#include <cmath>

#include "Zo2DSRenderStep.h"
#include "Zo2DSRenderUtil.h"
#include "ZoColor.h"
#include "ZoMatrix4x4.h"
#include "ZoVector2.h"

void LoadingViewController::FadeInLoading() {
    mViewsShown = true;
    mBackgroundAlpha = 0.0f;
    mAnimating = true;
    mAnimationTime = 0.0f;
    mFadeInTime = 0.0f;
    mStatus = kFadingIn;
}

// Hides at once, without a fade. The background alpha keeps its last value until FadeInLoading
// resets it.
void LoadingViewController::StopLoading() {
    mStatus = kHidden;
    mAnimating = false;
    mViewsShown = false;
}

void LoadingViewController::UpdateLoadingView() {
    if (mAnimating) mAnimationTime = std::fmod(mAnimationTime + kTick, kAnimationDuration);
    switch (mStatus) {
        case kFadingIn:
            mFadeInTime += kTick;
            if (mFadeInTime >= kFadeTime) {
                mBackgroundAlpha = 1.0f;
                mStatus = kShown;
                mFadeInTime = 0.0f;
            } else {
                // After nine ticks about 0.15 s have passed, so the alpha is about 0.5.
                mBackgroundAlpha = mFadeInTime / kFadeTime;
            }
            break;
        case kFadingOut:
            mFadeOutTime += kTick;
            if (mFadeOutTime >= kFadeTime) {
                mBackgroundAlpha = 0.0f;
                mStatus = kFadedOut;
                mFadeOutTime = 0.0f;
            } else {
                mBackgroundAlpha = 1.0f - mFadeOutTime / kFadeTime;
            }
            break;
        case kFadedOut:
            mBackgroundAlpha = 0.0f;
            break;
        default:
            break;
    }
}

int32_t LoadingViewController::animationFrame() const {
    // Truncates: 0.25 s gives 2.5, so frame 2. The cap below keeps the index inside the ring
    // should rounding reach kFrameCount.
    const int32_t frame = int32_t(mAnimationTime / kAnimationDuration * float(kFrameCount));
    return frame < kFrameCount ? frame : kFrameCount - 1;
}

void LoadingViewController::SquareAt(int32_t index, float width, float height, float* x, float* y, float* half) {
    // Scales with the width alone: 640 pixels give size 160, a ring radius of 56 and a half size
    // of 12.8.
    const float size = width * kImageSize / kImageScreenWidth;
    const float angle = float(index) * 6.2831853f / float(kFrameCount);
    *x = width / 2.0f + 0.35f * size * std::sin(angle);
    *y = height / 2.0f - 0.35f * size * std::cos(angle);
    *half = 0.08f * size;
}

void LoadingViewController::Draw(float width, float height) const {
    Zo2DSRenderUtil* util = Zo2DSRenderUtil::sInstance;
    if (!mViewsShown || !util || !Zo2DSRenderStep::sInstance) return;
    const ZoMatrix4x4 identity;
    if (mBackgroundAlpha > 0.0f) {
        util->DrawRect(ZoVector2(0.0f, 0.0f), ZoVector2(width, height), identity,
                       ZoColor(0.0f, 0.0f, 0.0f, mBackgroundAlpha));
    }
    // The squares stay opaque whatever the background's alpha is.
    if (mAnimating) {
        const int32_t lit = animationFrame();
        for (int32_t i = 0; i < kFrameCount; ++i) {
            float x = 0.0f;
            float y = 0.0f;
            float half = 0.0f;
            SquareAt(i, width, height, &x, &y, &half);
            const float grey = i == lit ? 1.0f : 0.35f;
            util->DrawRect(ZoVector2(x - half, y - half), ZoVector2(x + half, y + half), identity,
                           ZoColor(grey, grey, grey, 1.0f));
        }
    }
    Zo2DSRenderStep::sInstance->RenderImmediate();
}
