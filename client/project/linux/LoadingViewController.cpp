#include "LoadingViewController.h"

void LoadingViewController::FadeInLoading() {
    mViewsShown = true;
    mBackgroundAlpha = 0.0f;
    mAnimating = true;
    mFadeInTime = 0.0f;
    mStatus = kFadingIn;
}

void LoadingViewController::StopLoading() {
    mStatus = kHidden;
    mAnimating = false;
    mViewsShown = false;
}

void LoadingViewController::UpdateLoadingView() {
    switch (mStatus) {
    case kFadingIn:
        mFadeInTime += kTick;
        if (mFadeInTime >= kFadeTime) {
            mBackgroundAlpha = 1.0f;
            mStatus = kShown;
            mFadeInTime = 0.0f;
        } else {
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
