#pragma once

#include "PageDesign.h"

namespace VeyGame {
class GetMedalImpl;
}  // namespace VeyGame

// The layout binder of the weekly medal page (page type 15).
class GetMedalDesign : public VeyGame::PageDesign<GetMedalDesign, VeyGame::GetMedalImpl> {
public:
    inline static const ZoRTTI sRTTI{"GetMedalDesign", &VeyGame::VeyWindow::sRTTI};
    static constexpr const char* kLayout = "UI/Layout/Game/VeyUI_WeeklyMedal.zoLayout";

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }
};
