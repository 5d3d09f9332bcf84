#pragma once

#include "PageDesign.h"

namespace VeyGame {
class LBSRankCallYouImp;
}  // namespace VeyGame

// The layout binder of the nearby players' message page (page type 32).
class LBSCallYouDesign : public VeyGame::PageDesign<LBSCallYouDesign, VeyGame::LBSRankCallYouImp> {
public:
    inline static const ZoRTTI sRTTI{"LBSCallYouDesign", &VeyGame::VeyWindow::sRTTI};
    static constexpr const char* kLayout = "UI/Layout/Main/LBSMessage.zoLayout";

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }
};
