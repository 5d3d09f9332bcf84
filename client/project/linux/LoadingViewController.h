#pragma once

#include <cstdint>

// The loading cover over the GL view: a black background that fades in and out over 0.3 s and an
// animation in front of it. Ticks come from a repeating 1/60 s timer; each tick steps the fade by a
// fixed 1/60 s whatever the real interval was.
class LoadingViewController {
public:
    static constexpr int32_t kHidden = 0;
    static constexpr int32_t kFadingIn = 1;
    static constexpr int32_t kShown = 2;
    static constexpr int32_t kFadingOut = 3;
    static constexpr int32_t kFadedOut = 4;
    static constexpr float kTick = 0.016666668f;
    static constexpr float kFadeTime = 0.3f;

    void FadeInLoading();
    void FadeOutLoading() { mStatus = kFadingOut; }
    void StopLoading();
    int32_t GetStatus() const { return mStatus; }
    // The timer's callback.
    void UpdateLoadingView();

    float backgroundAlpha() const { return mBackgroundAlpha; }
    bool viewsShown() const { return mViewsShown; }
    bool animating() const { return mAnimating; }

private:
    int32_t mStatus = kHidden;
    float mFadeInTime = 0.0f;
    float mFadeOutTime = 0.0f;
    float mBackgroundAlpha = 0.0f;
    bool mViewsShown = false;
    bool mAnimating = false;
};
