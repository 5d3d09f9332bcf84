#pragma once

#include "PageDesign.h"

namespace VeyGame {
class MainWindowLBSRank;
}  // namespace VeyGame

// The layout binder of the nearby players' rank page (page type 31).
class MainWindowLBSRankUI : public VeyGame::PageDesign<MainWindowLBSRankUI, VeyGame::MainWindowLBSRank> {
public:
    inline static const ZoRTTI sRTTI{"MainWindowLBSRankUI", &VeyGame::VeyWindow::sRTTI};
    static constexpr const char* kLayout = "UI/Layout/Main/LBSRank.zoLayout";

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }
};
