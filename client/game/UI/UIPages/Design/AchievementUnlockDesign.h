#pragma once

#include "PageDesign.h"

namespace VeyGame {
class AchievementUnlockImpl;
}  // namespace VeyGame

// The layout binder of the medals-unlocked pop-up (page type 14).
class AchievementUnlockDesign : public VeyGame::PageDesign<AchievementUnlockDesign, VeyGame::AchievementUnlockImpl> {
public:
    inline static const ZoRTTI sRTTI{"AchievementUnlockDesign", &VeyGame::VeyWindow::sRTTI};
    static constexpr const char* kLayout = "UI/Layout/Game/Vey_Medalshow.zoLayout";

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }
};
