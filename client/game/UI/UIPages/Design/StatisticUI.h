#pragma once

#include "PageDesign.h"

namespace VeyGame {
class StatisticImpl;
}  // namespace VeyGame

// The layout binder of the network-traffic page (page type 26).
class StatisticUI : public VeyGame::PageDesign<StatisticUI, VeyGame::StatisticImpl> {
public:
    inline static const ZoRTTI sRTTI{"StatisticUI", &VeyGame::VeyWindow::sRTTI};
    static constexpr const char* kLayout = "UI/Layout/Game/VeyUI_Static.zoLayout";

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }
};
