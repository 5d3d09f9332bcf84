#pragma once

#include "PageDesign.h"

namespace VeyGame {
class AchievementImpl;
}  // namespace VeyGame

// The layout binder of the profile page of the player or a friend (page type 12).
class AchievementDesign : public VeyGame::PageDesign<AchievementDesign, VeyGame::AchievementImpl> {
public:
    inline static const ZoRTTI sRTTI{"AchievementDesign", &VeyGame::VeyWindow::sRTTI};
    static constexpr const char* kLayout = "UI/Layout/Menu/PlayerInfo.zoLayout";

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }
};
