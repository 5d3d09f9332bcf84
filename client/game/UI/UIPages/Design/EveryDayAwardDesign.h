#pragma once

#include "PageDesign.h"

namespace VeyGame {
class EveryDayAwardImpl;
}  // namespace VeyGame

// The layout binder of the daily sign-in page (page type 20).
class EveryDayAwardDesign : public VeyGame::PageDesign<EveryDayAwardDesign, VeyGame::EveryDayAwardImpl> {
public:
    inline static const ZoRTTI sRTTI{"EveryDayAwardDesign", &VeyGame::VeyWindow::sRTTI};
    static constexpr const char* kLayout = "UI/Layout/Game/VeyUI_EveryDayAward.zoLayout";

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }
};
