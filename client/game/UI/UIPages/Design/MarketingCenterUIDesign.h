#pragma once

#include "PageDesign.h"

namespace VeyGame {
class MarketingCenterImpl;
}  // namespace VeyGame

// The layout binder of the activity centre (page type 174).
class MarketingCenterUIDesign : public VeyGame::PageDesign<MarketingCenterUIDesign, VeyGame::MarketingCenterImpl> {
public:
    inline static const ZoRTTI sRTTI{"MarketingCenterUIDesign", &VeyGame::VeyWindow::sRTTI};
    static constexpr const char* kLayout = "UI/Layout/Main/Activity.zoLayout";

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }
};
