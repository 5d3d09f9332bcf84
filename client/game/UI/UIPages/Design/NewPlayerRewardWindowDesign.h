#pragma once

#include "PageDesign.h"

namespace VeyGame {
class NewPlayerRewardWindowImpl;
}  // namespace VeyGame

// The layout binder of the seven-day new-player reward window (page type 180).
class NewPlayerRewardWindowDesign
    : public VeyGame::PageDesign<NewPlayerRewardWindowDesign, VeyGame::NewPlayerRewardWindowImpl> {
public:
    inline static const ZoRTTI sRTTI{"NewPlayerRewardWindowDesign", &VeyGame::VeyWindow::sRTTI};
    static constexpr const char* kLayout = "UI/Layout/Main/SevenReward.zoLayout";

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }
};
