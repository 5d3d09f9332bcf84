#pragma once

#include "PageDesign.h"

namespace VeyGame {
class MaxStarWindowImpl;
}  // namespace VeyGame

// The layout binder of the collect-stars page (page type 176).
class MaxStarWindowDesign : public VeyGame::PageDesign<MaxStarWindowDesign, VeyGame::MaxStarWindowImpl> {
public:
    inline static const ZoRTTI sRTTI{"MaxStarWindowDesign", &VeyGame::VeyWindow::sRTTI};
    static constexpr const char* kLayout = "UI/Layout/Main/CollectStar.zoLayout";

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }
};
