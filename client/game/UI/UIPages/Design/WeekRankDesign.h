#pragma once

#include "PageDesign.h"

namespace VeyGame {
class WeekRankImpl;
}  // namespace VeyGame

// The layout binder of the weekly ranking page (page type 27).
class WeekRankDesign : public VeyGame::PageDesign<WeekRankDesign, VeyGame::WeekRankImpl> {
public:
    inline static const ZoRTTI sRTTI{"WeekRankDesign", &VeyGame::VeyWindow::sRTTI};
    static constexpr const char* kLayout = "UI/Layout/Game/VeyUI_WeeklyRank.zoLayout";

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }
};
