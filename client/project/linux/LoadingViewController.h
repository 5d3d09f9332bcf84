#pragma once

#include <cstdint>

// The loading cover over the GL view: a black background that fades in and out over 0.3 s and an
// animation in front of it. Ticks come from a repeating 1/60 s timer; each tick steps the fade by a
// fixed 1/60 s whatever the real interval was. The animation is made by this code: ten frames of a
// ring of ten squares, one of them lit, on a 160 x 160 image drawn for a 640-pixel-wide screen.
class LoadingViewController {
public:
    static constexpr int32_t kHidden = 0;
    static constexpr int32_t kFadingIn = 1;
    static constexpr int32_t kShown = 2;
    static constexpr int32_t kFadingOut = 3;
    static constexpr int32_t kFadedOut = 4;
    static constexpr float kTick = 0.016666668f;
    static constexpr float kFadeTime = 0.3f;
    static constexpr int32_t kFrameCount = 10;
    static constexpr float kAnimationDuration = 1.0f;
    // The animation image's size in pixels and the screen width it was made for.
    static constexpr float kImageSize = 160.0f;
    static constexpr float kImageScreenWidth = 640.0f;

    void FadeInLoading();
    void FadeOutLoading() { mStatus = kFadingOut; }
    void StopLoading();
    int32_t GetStatus() const { return mStatus; }
    // The timer's callback.
    void UpdateLoadingView();

    // Draws the cover over the finished frame with the engine's 2D drawing, for a screen of
    // width x height pixels; nothing while hidden.
    void Draw(float width, float height) const;
    // The animation frame shown, 0 to kFrameCount - 1.
    int32_t animationFrame() const;
    // Centre of the animation's square number `index` (0 at the top, clockwise) and the squares'
    // half size, for a screen of width x height pixels.
    static void SquareAt(int32_t index, float width, float height, float* x, float* y, float* half);

    float backgroundAlpha() const { return mBackgroundAlpha; }
    bool viewsShown() const { return mViewsShown; }
    bool animating() const { return mAnimating; }

private:
    int32_t mStatus = kHidden;
    float mFadeInTime = 0.0f;
    float mFadeOutTime = 0.0f;
    float mBackgroundAlpha = 0.0f;
    // Animation time in seconds, stepped by the timer while animating.
    float mAnimationTime = 0.0f;
    bool mViewsShown = false;
    bool mAnimating = false;
};
