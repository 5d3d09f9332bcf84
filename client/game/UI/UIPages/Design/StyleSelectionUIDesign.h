#pragma once

#include "PageDesign.h"

namespace VeyGame {
class StyleSelectionUIImpl;
}  // namespace VeyGame

// The layout binder of the board-style page (page type 25).
class StyleSelectionUIDesign : public VeyGame::PageDesign<StyleSelectionUIDesign, VeyGame::StyleSelectionUIImpl> {
public:
    inline static const ZoRTTI sRTTI{"StyleSelectionUIDesign", &VeyGame::VeyWindow::sRTTI};
    static constexpr const char* kLayout = "UI/Layout/Game/VeyUI_StyleChange.zoLayout";

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }
};
