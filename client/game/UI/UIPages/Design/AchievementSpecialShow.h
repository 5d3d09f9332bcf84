#pragma once

#include "PageDesign.h"

namespace VeyGame {
class AchievementSpecialShowImpl;
}  // namespace VeyGame

// The layout binder of the special-achievement show (page type 40).
class AchievementSpecialShow : public VeyGame::PageDesign<AchievementSpecialShow, VeyGame::AchievementSpecialShowImpl> {
public:
    inline static const ZoRTTI sRTTI{"AchievementSpecialShow", &VeyGame::VeyWindow::sRTTI};
    static constexpr const char* kLayout = "UI/Layout/Menu/SpecialShow.zoLayout";

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }
};
