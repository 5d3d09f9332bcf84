#pragma once

#include "PageDesign.h"

namespace VeyGame {
class AchievementImplLBS;
}  // namespace VeyGame

// The layout binder of the profile page of a nearby player (page type 13).
class AchievementDesignLBS : public VeyGame::PageDesign<AchievementDesignLBS, VeyGame::AchievementImplLBS> {
public:
    inline static const ZoRTTI sRTTI{"AchievementDesignLBS", &VeyGame::VeyWindow::sRTTI};
    static constexpr const char* kLayout = "UI/Layout/Menu/LBSPlayerInfo.zoLayout";

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }
};
