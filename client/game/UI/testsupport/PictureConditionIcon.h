#pragma once

// What a picture condition shows at its index, for the page tests whose descriptions list icons of the
// icon table by name. Header only, as PageTouch.h.

#include <cstdint>

#include <gtest/gtest.h>

#include "ZoGUIFrameRef.h"
#include "ZoGUIPicture.h"

namespace PageTest {

// Whether the picture condition draws frame (an icon of the icon table, by its IconId) at its index now,
// at the width the control has on the page: drawn at the size it is shown.
inline ::testing::AssertionResult ShowsIconAtIndex(const ZoGUIPictureCondition* condition, std::uint32_t frame) {
    if (condition == nullptr) return ::testing::AssertionFailure() << "no control";
    if (condition->mIndex >= condition->mRenderDataList.size())
        return ::testing::AssertionFailure() << condition->mName << " has no picture " << condition->mIndex;
    const ZoGUIFrameRef& shown = condition->mRenderDataList[condition->mIndex].mFrame;
    if (shown.mFrameID != frame)
        return ::testing::AssertionFailure() << condition->mName << " shows frame " << shown.mFrameID << " at "
                                             << condition->mIndex << ", not " << frame;
    const auto width = condition->GetOwnRealRTAbs().Width();
    const auto height = condition->GetOwnRealRTAbs().Height();
    const ZoRect drawn = shown.GetFrameBounding();
    if (drawn.Width() != width || drawn.Height() != height)
        return ::testing::AssertionFailure() << condition->mName << " is " << width << " x " << height << ", its icon "
                                             << drawn.Width() << " x " << drawn.Height();
    return ::testing::AssertionSuccess();
}

}  // namespace PageTest
