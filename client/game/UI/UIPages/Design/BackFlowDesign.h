#pragma once

#include "PageDesign.h"

namespace VeyGame {
class BackFlowImpl;
}  // namespace VeyGame

// The layout binder of the returning-player reward page (page type 175).
class BackFlowDesign : public VeyGame::PageDesign<BackFlowDesign, VeyGame::BackFlowImpl> {
public:
    inline static const ZoRTTI sRTTI{"BackFlowDesign", &VeyGame::VeyWindow::sRTTI};
    static constexpr const char* kLayout = "UI/Layout/Main/BackFlow.zoLayout";

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }
};
