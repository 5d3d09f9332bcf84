#pragma once

#include "PageDesign.h"

namespace VeyGame {
class QAGuideImpl;
}  // namespace VeyGame

// The layout binder of the help page (page type 24).
class QAGuideDesign : public VeyGame::PageDesign<QAGuideDesign, VeyGame::QAGuideImpl> {
public:
    inline static const ZoRTTI sRTTI{"QAGuideDesign", &VeyGame::VeyWindow::sRTTI};
    static constexpr const char* kLayout = "UI/Layout/Game/VeyUI_QA.zoLayout";

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }
};
